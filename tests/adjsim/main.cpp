// t7zr-adjsim: an RD-T7ZR for the adjust utility on a pseudo-terminal. Prints the terminal's path
// (name it as the device of the utility's COM port) and serves until interrupted.
#include "tests/adjsim/AdjustSim.h"
#include "tests/sim/SimCommand.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {
// The option and fault words listed here are matched one by one in the handler in main,
// ApplyReadout and ApplyFault, so a new word has to be added in both places.
const char kUsage[] =
    "usage: t7zr-adjsim [options]\n"
    "  --image FILE        serve this image: a clone data file or 12,288 raw bytes\n"
    "                      (default: eight channels and the alignment of a tuned radio)\n"
    "  --model HEX         model code it reports (default 2336)\n"
    "  --subcode HEX       sub-code it reports (default 0100)\n"
    "  --info HEX          its information bytes (default 38 zero bytes)\n"
    "  --readout CH=V      read channel CH answers V (0..255)\n"
    "  --readout CH=peak:C:T:S\n"
    "                      ... answers T - S x |s - C|, s the last value set (a signed byte)\n"
    "  --paced             bytes take their time on the line\n"
    "  --trace             every frame received to standard error as it comes\n"
    "  --log FILE          every frame received to FILE at the end\n"
    "  --fault NAME[=N]    silent[=N], silent-identify[=N], silent-read[=N], silent-readout[=N]\n"
    "                      (N answers left out; without N all), no-echo, split, extra-preamble=N,\n"
    "                      identify-length=N, bad-checksum=K, bad-count=K, out-of-range=K, missing=K,\n"
    "                      gap=K:MS, end-text=TEXT, record-before-answer,\n"
    "                      wrong-answer=KIND[:N] (KIND sub-command, sub-code, not-hex, long, short);\n"
    "                      K counts the records of a clone read from 1\n";

using sim_cmd::HexBytes;
using sim_cmd::Number;

// Splits "a:b:c" into its parts.
std::vector<std::string_view> Parts(std::string_view text) {
    // The parts are views into the caller's text and must not outlive it. There is at least one
    // part, even for empty text, so callers may read p[0] without a check; "12:" gives "12" and an
    // empty part.
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t colon = text.find(':', from);
        parts.push_back(text.substr(from, colon == std::string_view::npos ? colon : colon - from));
        if (colon == std::string_view::npos) return parts;
        from = colon + 1;
    }
}

// Takes CH=V or CH=peak:C:T:S and tells the two apart by the number of parts after the equals
// sign. "4=peak:12:200:10" makes channel 4 answer 200 while the last value set is 12, and 200 - 10
// x 2 = 180 when it is 14. On false the config is unchanged and main reports a bad option.
bool ApplyReadout(std::string_view text, AdjSimConfig& config) {
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return false;
    auto channel = Number(text.substr(0, eq));
    // The range is checked on the number as parsed, before the cast to int, so a huge value can't
    // be cut down to a valid channel.
    if (!channel || *channel < 0 || *channel > 255) return false;
    const std::vector<std::string_view> p = Parts(text.substr(eq + 1));
    if (p.size() == 1) {
        auto v = Number(p[0]);
        if (!v || *v < 0 || *v > 255) return false;
        config.readouts[static_cast<int>(*channel)] = AdjSimConstant(static_cast<int>(*v));
        return true;
    }
    if (p.size() != 4 || p[0] != "peak") return false;
    auto c = Number(p[1]), t = Number(p[2]), s = Number(p[3]);
    if (!c || !t || !s) return false;
    config.readouts[static_cast<int>(*channel)] =
        AdjSimPeak(static_cast<int>(*c), static_cast<int>(*t), static_cast<int>(*s));
    return true;
}

// Sets the fields of one fault and returns false for an unknown name or a bad argument. Faults add
// up over several --fault options, but the silent forms share one command and one count, so the
// last of them counts.
bool ApplyFault(std::string_view text, AdjSimFaults& f) {
    std::string_view name = text, arg;
    // Only the first equals sign divides name from argument, so an end-text may contain more of
    // them. Without one, arg stays empty.
    const size_t eq = text.find('=');
    if (eq != std::string_view::npos) {
        name = text.substr(0, eq);
        arg = text.substr(eq + 1);
    }
    // Leaves the field as it was when the argument is no number, and passes the failure on as the
    // result of ApplyFault.
    auto number = [&](int& field) {
        auto n = Number(arg);
        if (!n) return false;
        field = static_cast<int>(*n);
        return true;
    };
    auto silent = [&](uint8_t command) {
        f.silentCommand = command;
        // A count of -1 stands for no limit: "silent-read" leaves out all the answers,
        // "silent-read=2" two of them.
        if (arg.empty()) {
            f.silentAnswers = -1;
            return true;
        }
        return number(f.silentAnswers);
    };
    if (name == "silent") return silent(0);
    if (name == "silent-identify") return silent(0xE0);
    if (name == "silent-read") return silent(0xE2);
    // 0xE8 also carries the speed change and the adjust values, but those get no answer beyond the
    // echo, so the answers held back are those to readouts.
    if (name == "silent-readout") return silent(0xE8);
    // The assignment yields true, so one statement sets the flag and reports the fault as known.
    if (name == "no-echo") return f.noEcho = true;
    if (name == "split") return f.splitBytes = true;
    if (name == "record-before-answer") return f.recordBeforeAnswer = true;
    if (name == "extra-preamble") return number(f.extraPreamble);
    if (name == "identify-length") return number(f.identifyLength);
    if (name == "bad-checksum") return number(f.badChecksumAt);
    if (name == "bad-count") return number(f.badCountAt);
    if (name == "out-of-range") return number(f.outOfRangeAt);
    if (name == "missing") return number(f.missingAt);
    if (name == "end-text") {
        f.endText = std::string(arg);
        return true;
    }
    if (name == "gap") {
        const std::vector<std::string_view> p = Parts(arg);
        // With any other number of parts both stay empty, so p[1] is not touched and the test
        // below refuses the text. "2:150" holds record 2 back for 150 ms; neither field is set
        // unless both numbers parse.
        auto k = p.size() == 2 ? Number(p[0]) : std::nullopt;
        auto ms = p.size() == 2 ? Number(p[1]) : std::nullopt;
        if (!k || !ms) return false;
        f.gapAt = static_cast<int>(*k);
        f.gapMs = static_cast<int>(*ms);
        return true;
    }
    if (name == "wrong-answer") {
        const std::vector<std::string_view> p = Parts(arg);
        // The words must match those in kUsage. "long:2" picks Long for two answers, plain "long"
        // for all of them.
        static const std::pair<std::string_view, AdjSimWrongAnswer> kinds[] = {
            {"sub-command", AdjSimWrongAnswer::SubCommand},
            {"sub-code", AdjSimWrongAnswer::SubCode},
            {"not-hex", AdjSimWrongAnswer::NotHex},
            {"long", AdjSimWrongAnswer::Long},
            {"short", AdjSimWrongAnswer::Short}};
        bool known = false;
        for (const auto& [word, kind] : kinds)
            if (p[0] == word) {
                f.wrongAnswer = kind;
                known = true;
            }
        if (!known || p.size() > 2) return false;
        // Set first as the default without a count; a second part then replaces it.
        f.wrongAnswers = -1;
        if (p.size() == 2) {
            auto n = Number(p[1]);
            if (!n) return false;
            f.wrongAnswers = static_cast<int>(*n);
        }
        return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    AdjSimConfig config;
    bool trace = false;
    std::string logPath;
    using sim_cmd::OptionResult;
    // A result of zero or more is the exit status to end with at once; a negative one means the
    // options are taken and the simulator should run. The two flags are set through the table, and
    // the options with a value go to the lambda.
    const int end = sim_cmd::ParseOptions(
        argc, argv, "t7zr-adjsim", kUsage, {{"--paced", &config.paced}, {"--trace", &trace}},
        [&](std::string_view opt, const char* value) {
            // An empty result means that the option is none of the identity ones, so the search
            // goes on below.
            if (auto identity = sim_cmd::ApplyIdentity(opt, value, config)) return *identity;
            if (opt == "--image") {
                std::string error;
                if (!LoadAdjSimImage(value, config.image, error)) {
                    std::fprintf(stderr, "t7zr-adjsim: %s\n", error.c_str());
                    // The reason has just been printed, so this ends with status 1 instead of
                    // reporting a bad option.
                    return OptionResult::Exit(1);
                }
            } else if (opt == "--readout") {
                if (!ApplyReadout(value, config)) return OptionResult::Bad();
            } else if (opt == "--fault") {
                if (!ApplyFault(value, config.faults)) return OptionResult::Bad();
            } else if (opt == "--log") {
                logPath = value;
            } else {
                return OptionResult::Unknown();
            }
            return OptionResult::Taken();
        });
    if (end >= 0) return end;

    // Declared before sim and so destroyed after it: the signal handling is in place for the
    // simulator's whole life.
    sim_cmd::StopSignals signals;
    CAdjustSim sim(config);
    // Read from the clock in the config that the simulator also gets, and before Start. Trace and
    // log file are both given this same origin, so their times can be compared.
    const AdjSimTime started = config.clock();
    // The callback is set before Start so that the first frame is traced too. Each frame goes into
    // a log of its own, which gives the trace the same text form as --log.
    if (trace)
        sim.OnFrame([started](const AdjSimFrame& frame) {
            AdjSimLog one;
            one.frames.push_back(frame);
            std::fputs(one.Text(started).c_str(), stderr);
        });
    std::string error;
    if (!sim.Start(&error)) {
        std::fprintf(stderr, "t7zr-adjsim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", sim.SlavePath().c_str());
    // Standard output to a pipe is buffered in full, and the program now blocks in Wait. Without
    // the flush a script waiting for the path would not get it.
    std::fflush(stdout);

    signals.Wait();
    sim.Stop();
    // Taken after Stop, so that the file and the summary below come from the same final state.
    const AdjSimLog log = sim.Log();
    if (!logPath.empty()) {
        std::ofstream out(logPath, std::ios::binary);
        out << log.Text(started);
        // A file that could not be opened also leaves the stream failed, so this one test covers
        // opening as well as writing.
        if (!out) std::fprintf(stderr, "t7zr-adjsim: cannot write %s\n", logPath.c_str());
    }
    const AdjSimCounts& c = log.counts;
    std::fprintf(
        stderr,
        "t7zr-adjsim: %d frames (%d unheard), %d identify, %d read, %d speed change, %d adjust value, "
        "%d readout\n",
        c.frames, c.unheard, c.identifies, c.reads, c.speedChanges, c.adjustValues, c.readouts);
    return 0;
}
