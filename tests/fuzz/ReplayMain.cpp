/*
 * Drives a fuzz target without a fuzzing engine, passing it the bytes of files named on the
 * command line and then random variations of them. All inputs are loaded before the first run, so
 * an unreadable path ends the program with 2 before the target is called. One generator with a
 * fixed seed picks both the inputs and their edits, so the same inputs in the same order repeat
 * the same sequence.
 */
#include "Fuzz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace {
std::string Mutate(std::string input, std::mt19937& random) {
    int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        // On an empty input this avoids a remainder by zero; then only the insert can change
        // anything.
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
            // The run is clipped at the end: in 10 bytes, 16 from offset 7 removes 3.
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

bool ReadFile(const std::filesystem::path& path, std::string& input) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    input = text.str();
    return true;
}

// A file, or every file of a folder (a corpus) in name order.
bool AddInputs(const char* argument, std::vector<std::string>& inputs) {
    // With an error code a missing path does not throw here; it counts as a file and fails in
    // ReadFile.
    std::error_code error;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(argument, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(argument, error))
            if (entry.is_regular_file(error)) files.push_back(entry.path());
        if (error) return false;
        // Folder iteration order is unspecified, and the seeded picks in main go by index.
        std::sort(files.begin(), files.end());
    } else {
        files.emplace_back(argument);
    }
    for (const auto& file : files) {
        std::string input;
        if (!ReadFile(file, input)) return false;
        inputs.push_back(std::move(input));
    }
    return true;
}
} // namespace

// Usage: fuzz_x [--runs N] [FILE|FOLDER...]. Each input is run as it is, then N mutations of them.
int main(int argc, char** argv) {
    long runs = 1000;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        // A trailing --runs without a number is taken as a path.
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
            continue;
        }
        if (!AddInputs(argv[i], inputs)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
    }
    // The mutation loop takes a remainder by the input count, so it must not be zero.
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs: name the target's corpus\n");
        return 2;
    }
    for (const std::string& input : inputs)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    std::mt19937 random(20261226);
    for (long i = 0; i < runs; ++i) {
        std::string input = Mutate(inputs[random() % inputs.size()], random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    std::printf("%zu inputs and %ld mutations\n", inputs.size(), runs);
    return 0;
}
