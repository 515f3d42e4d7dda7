/*
 * Turns one frame body from the PC into the transceiver's reaction: a state change, bytes to send
 * back, both or neither. Hear checks the line rate, Take picks a handler by command byte, and the
 * handler returns segments that the line side later puts on the wire. Configuration, counts, sent
 * values and listening rate are references into the simulator, so a fault counter used up here is
 * used up in its configuration too. Adjust values noted along the way feed the readout rules of
 * later requests.
 */
#include "tests/adjsim/AdjustRadio.h"
#include "tests/sim/TransceiverSim.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr uint8_t kFe = 0xFE;
constexpr uint8_t kFd = 0xFD;
constexpr uint8_t kPc = 0xEF;
constexpr uint8_t kRadio = 0xEE;
constexpr int kStartRate = 9600;
constexpr uint32_t kImageSize = 0x3000;
constexpr uint32_t kRecordSize = 16;
constexpr uint32_t kOutOfRangeAddress = 0x2FF8;
constexpr uint8_t kSpeedChange = 1;
constexpr uint8_t kReadout = 3;

// Spends one use of a fault counter: 2 yields true, true, then false, while a negative value is
// left alone and stays true.
bool Counts(int& fault) {
    if (fault == 0) return false;
    if (fault > 0) --fault;
    return true;
}
} // namespace

void AdjSimAppendHex(std::vector<uint8_t>& out, uint8_t byte) {
    static const char digits[] = "0123456789ABCDEF";
    out.push_back(static_cast<uint8_t>(digits[byte >> 4]));
    out.push_back(static_cast<uint8_t>(digits[byte & 15]));
}

// Lower-case digits are refused, and -1 cannot be mistaken for a byte. "1A" gives 1 * 16 + 10 =
// 26.
int AdjSimHexPair(uint8_t high, uint8_t low) {
    auto digit = [](uint8_t c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    const int h = digit(high), l = digit(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

bool AdjSimRadio::Hears(const std::vector<uint8_t>& body, int lineRate) const {
    return lineRate == rate || (lineRate == kStartRate && body.size() > 2 && body[2] == 0xE0);
}

AdjSimAnswer AdjSimRadio::Hear(const std::vector<uint8_t>& body, int lineRate) {
    if (!Hears(body, lineRate)) return {};
    AdjSimAnswer answer = Take(body, lineRate);
    // Set here because Take's refusals return an empty answer: a frame can be heard without being
    // understood.
    answer.heard = true;
    return answer;
}

AdjSimAnswer AdjSimRadio::Take(const std::vector<uint8_t>& body, int lineRate) {
    if (body.size() < 3 || body[0] != kRadio || body[1] != kPc) return {};
    const std::vector<uint8_t> payload(body.begin() + 3, body.end());
    switch (body[2]) {
    case 0xE0:
        // The rate moves before the silence check, so even an unanswered identify brings the
        // transceiver to the line's rate.
        rate = lineRate;
        if (Silenced(0xE0)) return {false, true, {}};
        ++counts.identifies;
        return Identify();
    case 0xE2:
        // Tested before Silenced, so a request with other codes does not use up a silent answer.
        if (!OwnCodes(payload) || payload.size() != 4) return {};
        if (Silenced(0xE2)) return {false, true, {}};
        ++counts.reads;
        return CloneRead();
    case 0xE8:
        return Adjust(payload);
    default:
        return {};
    }
}

bool AdjSimRadio::OwnCodes(const std::vector<uint8_t>& p) const {
    return p.size() >= 4 && p[0] == (config.modelCode >> 8) && p[1] == (config.modelCode & 0xFF) &&
           p[2] == (config.subCode >> 8) && p[3] == (config.subCode & 0xFF);
}

bool AdjSimRadio::Silenced(uint8_t command) {
    AdjSimFaults& f = config.faults;
    // The command is compared first; a request of another command must not spend the counter.
    return (f.silentCommand == 0 || f.silentCommand == command) && Counts(f.silentAnswers);
}

std::vector<uint8_t> AdjSimRadio::Frame(const std::vector<uint8_t>& body) const {
    std::vector<uint8_t> frame(static_cast<size_t>(2 + std::max(0, config.faults.extraPreamble)), kFe);
    frame.insert(frame.end(), body.begin(), body.end());
    frame.push_back(kFd);
    return frame;
}

AdjSimAnswer AdjSimRadio::Identify() const {
    std::vector<uint8_t> reply = {kPc,
                                  kRadio,
                                  0xE1,
                                  static_cast<uint8_t>(config.modelCode >> 8),
                                  static_cast<uint8_t>(config.modelCode & 0xFF),
                                  static_cast<uint8_t>(config.subCode >> 8),
                                  static_cast<uint8_t>(config.subCode & 0xFF)};
    reply.insert(reply.end(), config.info.begin(), config.info.end());
    const int cut = config.faults.identifyLength;
    // The cut counts from the EF byte: 6 keeps EF EE E1, the model code and the sub-code's high
    // byte. A negative or too large value leaves the reply whole.
    if (cut >= 0 && static_cast<size_t>(cut) < reply.size()) reply.resize(static_cast<size_t>(cut));
    return {false, true, {{Frame(reply)}}};
}

// Builds the whole read at once, 0x3000 / 16 = 768 records before faults, so a later configuration
// change does not alter records already queued.
AdjSimAnswer AdjSimRadio::CloneRead() {
    const AdjSimFaults& f = config.faults;
    AdjSimAnswer answer{false, true, {}};
    int k = 0;
    for (uint32_t address = 0; address < kImageSize; address += kRecordSize) {
        // Counted before the skip, so k stays tied to the address; it starts at 1, which is why a
        // fault set to 0 matches no record.
        ++k;
        if (f.missingAt == k) continue;
        const uint32_t at = f.outOfRangeAt == k ? kOutOfRangeAddress : address;
        std::vector<uint8_t> bytes = {static_cast<uint8_t>(at >> 8), static_cast<uint8_t>(at & 0xFF),
                                      static_cast<uint8_t>(kRecordSize)};
        for (uint32_t i = 0; i < kRecordSize; ++i) {
            const uint32_t a = at + i;
            // For a record at 0x2FF8 with a full image, eight bytes come from the image and the
            // last eight read FF.
            bytes.push_back(a < config.image.size() ? config.image[a] : 0xFF);
        }
        // Dropped before summing, so the checksum fits the 15 bytes left while the count byte
        // still says 16.
        if (f.badCountAt == k) bytes.pop_back();
        unsigned sum = 0;
        for (uint8_t b : bytes) sum += b;
        // Makes the record's bytes and checksum add up to 0 modulo 256: a sum of 0x123 gives 0x100
        // - 0x23 = 0xDD. It covers the binary bytes, not their hex characters.
        uint8_t checksum = static_cast<uint8_t>(0x100 - (sum & 0xFF));
        if (f.badChecksumAt == k) checksum ^= 0x01;
        bytes.push_back(checksum);

        std::vector<uint8_t> body = {kPc, kRadio, 0xE4};
        for (uint8_t b : bytes) AdjSimAppendHex(body, b);
        answer.segments.push_back({Frame(body), f.gapAt == k ? std::max(0, f.gapMs) : 0});
        ++counts.recordsSent;
    }
    std::vector<uint8_t> end = {kPc, kRadio, 0xE5};
    end.insert(end.end(), f.endText.begin(), f.endText.end());
    // The rate travels with the segment instead of being set here, because the records still have
    // to leave at the current rate.
    answer.segments.push_back({Frame(end), 0, kStartRate});
    return answer;
}

AdjSimAnswer AdjSimRadio::Adjust(const std::vector<uint8_t>& payload) {
    // Four code bytes, the sub-command and two hex characters make exactly 7.
    if (!OwnCodes(payload) || payload.size() != 7) return {};
    const uint8_t n = payload[4];
    const int value = AdjSimHexPair(payload[5], payload[6]);
    if (value < 0) return {};
    if (n == kSpeedChange) {
        const int newRate = sim_pty::RateOfCode(value);
        if (newRate == 0) return {};
        // Takes effect at once, as no answer has to leave at the old rate first.
        rate = newRate;
        ++counts.speedChanges;
        return {false, true, {}};
    }
    if (n == kReadout) {
        // Only readouts reach this check; speed changes and adjust values leave the silent counter
        // untouched.
        if (Silenced(0xE8)) return {false, true, {}};
        ++counts.readouts;
        AdjSimAnswer answer{false, true, {}};
        if (config.faults.recordBeforeAnswer) {
            std::vector<uint8_t> record = {kPc, kRadio, 0xE4};
            for (uint8_t b : {0x00, 0x00, 0x01, 0x00, 0xFF}) AdjSimAppendHex(record, b);
            answer.segments.push_back({Frame(record)});
        }
        answer.segments.push_back({Frame(ReadoutAnswer(value))});
        return answer;
    }
    sent.Note(n, value);
    ++counts.adjustValues;
    return {false, true, {}};
}

std::vector<uint8_t> AdjSimRadio::ReadoutAnswer(int channel) {
    const auto rule = config.readouts.find(channel);
    // An empty rule falls back to the default. Clamping precedes the cast to a byte, so 300
    // reports 255 rather than wrapping to 44.
    const int value = std::clamp(
        rule != config.readouts.end() && rule->second ? rule->second(sent) : AdjSimDefaultReadout(channel), 0,
        255);
    uint8_t sub = kReadout;
    uint16_t subCode = config.subCode;
    std::vector<uint8_t> text;
    AdjSimAppendHex(text, static_cast<uint8_t>(value));
    // Each fault spoils one part of the finished answer; for value 100, "64" becomes "640" when
    // Long and "6" when Short.
    if (Counts(config.faults.wrongAnswers)) {
        switch (config.faults.wrongAnswer) {
        case AdjSimWrongAnswer::SubCommand:
            sub = kReadout + 1;
            break;
        case AdjSimWrongAnswer::SubCode:
            subCode = static_cast<uint16_t>(subCode + 1);
            break;
        case AdjSimWrongAnswer::NotHex:
            text = {'G', '0'};
            break;
        case AdjSimWrongAnswer::Long:
            text.push_back('0');
            break;
        case AdjSimWrongAnswer::Short:
            text.pop_back();
            break;
        }
    }
    std::vector<uint8_t> body = {kPc,
                                 kRadio,
                                 0xE8,
                                 static_cast<uint8_t>(config.modelCode >> 8),
                                 static_cast<uint8_t>(config.modelCode & 0xFF),
                                 static_cast<uint8_t>(subCode >> 8),
                                 static_cast<uint8_t>(subCode & 0xFF),
                                 sub};
    body.insert(body.end(), text.begin(), text.end());
    return body;
}

// ---- values and readouts

std::optional<int> AdjSimSent::Signed(int n) const {
    const int b = Byte(n);
    if (b < 0) return std::nullopt;
    return b >= 128 ? b - 256 : b;
}

void AdjSimSent::Note(int n, int value) {
    // Keeps lastSub_ either -1 or a valid index, which LastByte relies on.
    if (n < 0 || n > 255) return;
    values_[static_cast<size_t>(n)] = value & 0xFF;
    lastSub_ = n;
}

AdjSimReadout AdjSimConstant(int value) {
    return [value](const AdjSimSent&) { return value; };
}

AdjSimReadout AdjSimPeak(int centre, int top, int slope, int floor) {
    return [=](const AdjSimSent& sent) {
        // With nothing set, LastSubCommand is -1 and Signed yields nullopt, hence floor. For
        // centre 12, top 200, slope 10, a last value of 15 gives 170; 40 gives -80, which
        // ReadoutAnswer clamps to 0.
        const std::optional<int> s = sent.Signed(sent.LastSubCommand());
        return s ? top - slope * std::abs(*s - centre) : floor;
    };
}

int AdjSimDefaultReadout(int channel) {
    switch (channel) {
    case 0:
        return 189;
    case 1:
        return 120;
    case 3:
        return 174;
    case 4:
        return 100;
    case 5:
        return 128;
    default:
        // Channel 13 gives 0x50 + 2 * 8 = 96.
        return channel >= 11 && channel <= 19 ? 0x50 + (channel - 11) * 8 : 0;
    }
}
