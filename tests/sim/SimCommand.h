#pragma once

// What the simulators' stand-alone commands share: strict numbers and hex strings on the command
// line, the option loop, and the wait for the signal that ends them.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim_cmd {

// The whole text as one number, or nothing.
inline std::optional<long> Number(std::string_view text, int base = 10) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "0A1B..." as bytes, or nothing when a pair is not hexadecimal.
inline std::optional<std::vector<uint8_t>> HexBytes(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size(); i += 2) {
        auto v = Number(text.substr(i, 2), 16);
        if (!v || *v < 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(*v));
    }
    return out;
}

// What an option's handler says: taken, a bad value or an unknown option (the usage follows), or
// end with this status.
struct OptionResult {
    int status = -1;
    static OptionResult Taken() { return {}; }
    static OptionResult Bad() { return {2}; }
    static OptionResult Unknown() { return {-2}; }
    static OptionResult Exit(int status) { return {status}; }
};

// Runs the command line: "--help" prints `usage`, each flag sets its bool, every other option takes
// the next argument as its value. Returns the exit status when the command is to end, else -1.
inline int
ParseOptions(int argc, char** argv, const char* program, const char* usage,
             std::initializer_list<std::pair<std::string_view, bool*>> flags,
             const std::function<OptionResult(std::string_view option, const char* value)>& apply) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view opt = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        auto bad = [&] {
            std::fprintf(stderr, "%s: bad option %s%s%s\n%s", program, std::string(opt).c_str(),
                         value ? " " : "", value ? value : "", usage);
            return 2;
        };
        if (opt == "--help" || opt == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        bool flag = false;
        for (const auto& [name, set] : flags)
            if (opt == name) flag = *set = true;
        if (flag) continue;
        if (value == nullptr) return bad();
        ++i;
        const OptionResult result = apply(opt, value);
        if (result.status == -2) value = nullptr;
        if (result.status == 2 || result.status == -2) return bad();
        if (result.status >= 0) return result.status;
    }
    return -1;
}

// The identity options both transceivers take: "--model HEX", "--subcode HEX", "--info HEX".
// Nothing when `opt` is none of them.
template <class Config>
std::optional<OptionResult> ApplyIdentity(std::string_view opt, const char* value, Config& config) {
    if (opt == "--model" || opt == "--subcode") {
        auto v = Number(value, 16);
        if (!v || *v < 0 || *v > 0xFFFF) return OptionResult::Bad();
        (opt == "--model" ? config.modelCode : config.subCode) = static_cast<uint16_t>(*v);
        return OptionResult::Taken();
    }
    if (opt == "--info") {
        auto bytes = HexBytes(value);
        if (!bytes) return OptionResult::Bad();
        config.info = *bytes;
        return OptionResult::Taken();
    }
    return std::nullopt;
}

// Blocks SIGINT and SIGTERM in the calling thread before any other thread starts, so that only
// Wait() takes them and a simulator's thread is never interrupted.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }
    void Wait() {
        int received = 0;
        sigwait(&signals_, &received);
    }

private:
    sigset_t signals_{};
};

} // namespace sim_cmd
