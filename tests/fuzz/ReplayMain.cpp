/*
 * Runs a fuzz target from an ordinary main, without libFuzzer. Named files go in first and
 * unchanged, then each seed, then random mutations of the seeds. A broken invariant aborts the
 * process inside the target, so reaching the final count means that no input broke one.
 */
#include "Fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {
// Applies 1 to 8 edits, each to the result of the one before. On an empty input only the inserted
// byte has an effect.
std::string Mutate(std::string input, std::mt19937& random) {
    int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 6) {
        case 0: // flip a bit
            if (!input.empty()) input[at] = static_cast<char>(input[at] ^ (1 << (random() % 8)));
            break;
        case 1: // a random byte
            if (!input.empty()) input[at] = static_cast<char>(random());
            break;
        case 2: // insert a byte
            input.insert(input.begin() + static_cast<long>(at), static_cast<char>(random()));
            break;
        case 3: // delete a run
            // The run is clipped at the end: in 10 bytes, erasing 16 from position 8 removes 2.
            if (!input.empty()) input.erase(at, 1 + random() % 16);
            break;
        case 4: // cut the end
            input.resize(at);
            break;
        default: // repeat a run
            if (!input.empty()) input.insert(at, input.substr(at, 1 + random() % 32));
            break;
        }
    }
    return input;
}
} // namespace

// Usage: fuzz_x [--runs N] [FILE...]. Files are run as they are; then the seeds and N mutations.
int main(int argc, char** argv) {
    long runs = 1000;
    for (int i = 1; i < argc; ++i) {
        // As the last argument, --runs has no number after it and is taken as a file name.
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
            continue;
        }
        std::FILE* file = std::fopen(argv[i], "rb");
        if (!file) {
            std::fprintf(stderr, "cannot open %s\n", argv[i]);
            return 2;
        }
        std::string input;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) input.append(buffer, n);
        std::fclose(file);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    std::vector<std::string> seeds = FuzzSeeds();
    for (const std::string& seed : seeds)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
    // The fixed seed makes every run with the same seeds produce the same mutations, so a failure
    // can be repeated.
    std::mt19937 random(20261226);
    for (long i = 0; i < runs && !seeds.empty(); ++i) {
        std::string input = Mutate(seeds[random() % seeds.size()], random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    std::printf("%ld inputs\n", runs + static_cast<long>(seeds.size()));
    return 0;
}
