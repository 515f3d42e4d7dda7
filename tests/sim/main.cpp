// t7zr-sim: an RD-T7ZR on a pseudo-terminal. Prints the terminal's path (point the program's port
// at it: "CommPort" "Device1" = the path) and serves until interrupted.
#include "model/DefaultImages.h"
#include "tests/sim/SimCommand.h"
#include "tests/sim/TransceiverSim.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {
// The fault names here have to match the ones ApplyFault compares, since it refuses a name it does
// not know.
const char kUsage[] =
    "usage: t7zr-sim [options]\n"
    "  --image FILE      serve the image of this clone data file (default: the factory LMR image)\n"
    "  --save FILE       store every image written to the transceiver in this clone data file\n"
    "  --model HEX       model code it reports (default 2336)\n"
    "  --subcode HEX     sub-code it reports (default 0100)\n"
    "  --info HEX        its information bytes (default 38 zero bytes)\n"
    "  --rate N          the rate it starts at (default 9600)\n"
    "  --paced           bytes take their time on the line\n"
    "  --fault NAME[=N]  silent, no-echo, stay-9600, split, garbage, extra-preamble=N,\n"
    "                    identify-length=N, high-info-byte, bad-checksum=K, bad-count=K,\n"
    "                    lower-case=K, high-byte=K, end-after=K, end-text=TEXT, refuse-write,\n"
    "                    result-missing, no-result, stray-frame, fd-noise=MS\n";

using sim_cmd::HexBytes;
using sim_cmd::Number;

// Data lines "AAAACCDD..." after the header line; "#" lines are comments.
bool LoadImage(const std::string& path, std::vector<uint8_t>& image) {
    // Lays the file's bytes over what image already holds, so addresses the file does not name
    // keep their values. The image must have its full size beforehand. On false some lines may
    // already have been copied; the caller then exits.
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first line is skipped unread, so the model code in the file does not change the one
        // the simulator reports.
        if (header) {
            header = false;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        auto bytes = HexBytes(line);
        // A line is a two-byte address, a count and that many data bytes, with no checksum.
        // "0010021122" has 5 bytes, 3 + 2, and puts 11 22 at 0x0010.
        if (!bytes || bytes->size() < 3 || bytes->size() != 3u + (*bytes)[2]) return false;
        const size_t address = static_cast<size_t>((*bytes)[0]) << 8 | (*bytes)[1];
        if (address + (*bytes)[2] > image.size()) return false;
        std::copy(bytes->begin() + 3, bytes->end(), image.begin() + static_cast<std::ptrdiff_t>(address));
    }
    return true;
}

// Writes the layout LoadImage reads, so a saved file can be served again with --image. The header
// line is the model code and sub-code, 23360100 by default, and the "#" line counts as a comment.
void SaveImage(const std::string& path, const SimConfig& config, const std::vector<uint8_t>& image) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "t7zr-sim: cannot write %s\n", path.c_str());
        return;
    }
    std::fprintf(f, "%04X%04X\r\n#\r\n", config.modelCode, config.subCode);
    for (size_t a = 0; a < image.size(); a += 16) {
        // The 10 after the address is literal text, the hexadecimal count of 16 bytes. It holds
        // for each line because the image is 0x3000 bytes long, a multiple of 16. Address 0x20
        // starts its line with 002010.
        std::fprintf(f, "%04zX10", a);
        for (size_t i = a; i < a + 16 && i < image.size(); ++i) std::fprintf(f, "%02X", image[i]);
        std::fprintf(f, "\r\n");
    }
    std::fclose(f);
}

bool ApplyFault(std::string_view text, SimFaults& f) {
    std::string_view name = text, arg;
    // Only the first "=" splits, so an end-text may contain more of them. "bad-checksum=3" gives
    // the name "bad-checksum" and the argument "3".
    if (size_t eq = text.find('='); eq != std::string_view::npos) {
        name = text.substr(0, eq);
        arg = text.substr(eq + 1);
    }
    // Parsed for every fault, but a failure matters only to those that go through needsNumber. The
    // plain switches ignore an argument, and end-text takes it as it stands.
    auto n = Number(arg);
    auto needsNumber = [&](int& field) {
        if (!n) return false;
        field = static_cast<int>(*n);
        return true;
    };
    if (name == "silent")
        f.silent = true;
    else if (name == "no-echo")
        f.noEcho = true;
    else if (name == "stay-9600")
        f.stayAt9600 = true;
    else if (name == "split")
        f.splitBytes = true;
    else if (name == "garbage")
        f.garbage = true;
    else if (name == "extra-preamble")
        return needsNumber(f.extraPreamble);
    else if (name == "identify-length")
        return needsNumber(f.identifyLength);
    else if (name == "high-info-byte")
        f.highInfoByte = true;
    else if (name == "bad-checksum")
        return needsNumber(f.badChecksumAt);
    else if (name == "bad-count")
        return needsNumber(f.badCountAt);
    else if (name == "lower-case")
        return needsNumber(f.lowerCaseAt);
    else if (name == "high-byte")
        return needsNumber(f.highByteAt);
    else if (name == "end-after")
        return needsNumber(f.endAfter);
    else if (name == "end-text")
        f.endText = std::string(arg);
    else if (name == "refuse-write")
        f.writeResult = 0x01;
    else if (name == "result-missing")
        f.writeResultMissing = true;
    else if (name == "no-result")
        f.noWriteResult = true;
    else if (name == "stray-frame")
        f.strayPcFrame = true;
    else if (name == "fd-noise")
        return needsNumber(f.fdNoiseMs);
    else
        return false;
    return true;
}
} // namespace

int main(int argc, char** argv) {
    SimConfig config;
    const CMemoryImage factory = BuildT7ZRDefaultImage(0);
    config.image.assign(factory.Data(), factory.Data() + factory.GetSize());
    // Fills up with FF or cuts to 0x3000, the size that the default read range up to 0x2FFF needs.
    // This comes before the options, because LoadImage refuses data beyond the end of the image.
    config.image.resize(0x3000, 0xFF);
    std::string savePath;

    using sim_cmd::OptionResult;
    const int end = sim_cmd::ParseOptions(
        argc, argv, "t7zr-sim", kUsage, {{"--paced", &config.paced}},
        [&](std::string_view opt, const char* value) {
            // Identity options are tried first; the ones below are compared only when
            // ApplyIdentity returns no result.
            if (auto identity = sim_cmd::ApplyIdentity(opt, value, config)) return *identity;
            if (opt == "--image") {
                if (!LoadImage(value, config.image)) {
                    std::fprintf(stderr, "t7zr-sim: %s is not a readable clone data file\n", value);
                    return OptionResult::Exit(1);
                }
            } else if (opt == "--save") {
                savePath = value;
            } else if (opt == "--rate") {
                auto v = Number(value);
                // A rate of zero or less is refused here, before it can reach the terminal setup.
                if (!v || *v <= 0) return OptionResult::Bad();
                config.initialRate = static_cast<int>(*v);
            } else if (opt == "--fault") {
                if (!ApplyFault(value, config.faults)) return OptionResult::Bad();
            } else {
                return OptionResult::Unknown();
            }
            return OptionResult::Taken();
        });
    // Zero or more is an exit status and ends the program here; a negative value means go on and
    // serve.
    if (end >= 0) return end;

    sim_cmd::StopSignals signals;
    CTransceiverSim sim(config);
    if (!savePath.empty())
        sim.OnImageWritten([savePath, config](const std::vector<uint8_t>& image) {
            SaveImage(savePath, config, image);
            std::fprintf(stderr, "t7zr-sim: image written, stored in %s\n", savePath.c_str());
        });
    if (!sim.Start()) return 1; // it has said why
    std::printf("%s\n", sim.SlavePath().c_str());
    // Standard output is fully buffered when it is a pipe; without the flush, a script waiting for
    // the path would not see it while the simulator serves.
    std::fflush(stdout);

    // The simulator works on its own thread, so the main thread has nothing to do until it is told
    // to stop.
    signals.Wait();
    const SimStats stats = sim.Stats();
    sim.Stop();
    std::fprintf(stderr, "t7zr-sim: %d identify, %d read, %d write (%d accepted), %d speed change\n",
                 stats.identifies, stats.reads, stats.writes, stats.writesAccepted, stats.speedChanges);
    return 0;
}
