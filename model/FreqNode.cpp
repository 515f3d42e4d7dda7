/*
 * Turns typed frequency text into integers that fit the grids and dividers of the transceiver.
 * Each ParseText override is const and only computes a value; storing it is left to the SetText
 * path of CFreqValue. Where a text cannot be used, an override returns the present value, so
 * storing the result changes nothing. The two tone rows at the end own their nodes but hand them
 * out through plain pointers that can be redirected.
 */
#include "model/FreqNode.h"

#include "model/Decimal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

CFreqNode::CFreqNode(std::string_view name, int value, int def, int min, int max, int unit)
    : CNode(name), CFreqValue(value, def, min, max, unit) {}

// Drops the in-range result, which SetTextChecked returns instead.
CNode* CFreqNode::SetText(std::string_view text) {
    CFreqValue::SetText(text);
    return this;
}

CNode* CFreqNode::SetInt(int v) {
    CFreqValue::SetValue(v);
    return this;
}

void CFreqNode::CopyFrom(const CNode& source) {
    CNode::CopyFrom(source);
    // The cast gives null for a source that is no CListValue, and no texts are added.
    if (auto* list = dynamic_cast<const CListValue*>(&source)) AddTextsOf(*list);
}

int CT7ZRMchFreqNode::ParseText(std::string_view text) const {
    double real = BaseParseReal(text);
    // A number too large for an int counts as the top of the band.
    long long p = real > static_cast<double>(INT_MAX) ? 799995000LL : static_cast<long long>(real);
    // Digits below 1 kHz are dropped and rebuilt: the first quarter-kHz offset that lands on a
    // grid wins. For p = 145312000, offsets 0 and 25 fit nothing, but 14531250 is a multiple of
    // 625, giving 145312500 Hz.
    for (int off : {0, 25, 50, 75}) {
        long long a = (p / 1000) * 100 + off; // units of 10 Hz
        if (a % 500 == 0 || a % 625 == 0 || a % 750 == 0) return SaturateToInt(static_cast<double>(a * 10));
    }
    return CFreqValue::GetValue(); // fits no grid: the text is ignored
}

std::string CT7ZRMchFreqNode::SnapText() {
    std::string text = FormatText();
    const int before = GetValue();
    CFreqValue::SetText(text);
    // A value already on its grid reads back as itself: its text stays.
    return GetValue() == before ? text : FormatText();
}

int CT7ZRIfFreqNode::ParseText(std::string_view text) const {
    std::string copy(text);
    size_t first = copy.find_first_not_of(" \t");
    bool negative = first != std::string::npos && copy[first] == '-';
    // The sign is set aside so that the limit and grid test work on the magnitude; it returns with
    // the result.
    if (negative) copy[first] = '+';
    double real = BaseParseReal(copy);
    long long p = real > static_cast<double>(INT_MAX) ? 99975000LL : static_cast<long long>(real);
    if (p % 25000 != 0) return CFreqValue::GetValue();
    long long result = (p / 1000) * 1000;
    return SaturateToInt(static_cast<double>(negative ? -result : result));
}

namespace {
// The low 16 (8) bits of x truncated toward zero, as the transceiver's divider registers hold it.
// Going through 64 bits keeps an out-of-range quotient defined.
uint16_t Low16(double x) {
    // The narrowing wraps modulo 65536 instead of saturating, so 65537.0 gives 1.
    return static_cast<uint16_t>(static_cast<long long>(std::clamp(x, -9.0e18, 9.0e18)));
}
uint8_t Low8(double x) {
    return static_cast<uint8_t>(Low16(x));
}
} // namespace

int CT7ZRUsrCtcssFreqNode::ParseText(std::string_view text) const {
    int a = std::clamp(BaseParse(text), 600, 3000);
    double hz = static_cast<double>(a) / unit_;
    // Rounds to the nearest divider. With unit 10, 254.1 Hz gives d = 756, which reads back as
    // 2540, that is 254.0 Hz.
    uint16_t d = Low16(192000.0 / hz + 0.5);
    if (d == 0) return CFreqValue::GetValue();
    return RoundHalfUpToInt(unit_ * (192000.0 / d));
}

int CLimitedFreqNode::ClampedParse(std::string_view text) const {
    int a = BaseParse(text);
    if (a < parseLow_) a = parseLow_;
    if (a > parseHigh_) a = parseHigh_;
    return a;
}

int CT7ZRUsrTonEncNode::ParseText(std::string_view text) const {
    int a = ClampedParse(text);
    // One step is 10240 / 65536 = 0.15625 Hz, so for a from 0 to 10239 the rounding below gives a
    // back.
    uint16_t w = Low16(a * 65536.0 / 10240.0 + 0.5);
    return RoundHalfUpToInt(w * 10240.0 / 65536.0);
}

int CT7ZRUsrTonDecNode::ParseText(std::string_view text) const {
    return ClampedParse(text);
}

int CT7ZRUsrTonDecNode::SetRounded(double x) {
    int rounded = RoundHalfUpToInt(x);
    CFreqValue::SetValue(rounded);
    return rounded;
}

int CT7ZRBeepFreqNode::ParseText(std::string_view text) const {
    int c = ClampedParse(text);
    // Keeps zero out of the division.
    if (c <= 0) return CFreqValue::GetValue();
    // The register holds the divider less one: 1100 Hz gives n = 86, and 96000 / 87 rounds to
    // 1103. From 375 Hz up, n fits in 8 bits.
    uint8_t n = Low8(96000.0 / c - 1 + 0.5);
    return RoundHalfUpToInt(96000.0 / (n + 1));
}

CT7ZR2TonRxCodeChNode::CT7ZR2TonRxCodeChNode(std::string_view name)
    : CNode(name), firstLo_(std::make_unique<CT7ZRUsrTonDecNode>("1stFreqLo", 250, 250, 239, 3402, 1)),
      firstHi_(std::make_unique<CT7ZRUsrTonDecNode>("1stFreqHi", 250, 250, 239, 3402, 1)),
      secondLo_(std::make_unique<CT7ZRUsrTonDecNode>("2ndFreqLo", 250, 250, 239, 3402, 1)),
      secondHi_(std::make_unique<CT7ZRUsrTonDecNode>("2ndFreqHi", 250, 250, 239, 3402, 1)),
      ownFirst_(std::make_unique<CFreqNode>("1stFreq", 2500, 2500, 2500, 33000, 10)),
      ownSecond_(std::make_unique<CFreqNode>("2ndFreq", 2500, 2500, 2500, 33000, 10)) {
    // Set here because first_ and second_ are declared, and so initialized, before the owners they
    // point into. A node passed to SetFirst or SetSecond later stays owned by the caller.
    first_ = ownFirst_.get();
    second_ = ownSecond_.get();
}

// The match is exact and case-sensitive, and the row keeps ownership of the node returned.
CT7ZRUsrTonDecNode* CT7ZR2TonRxCodeChNode::GetWindowNode(std::string_view name) const {
    if (name == "1stFreqLo") return firstLo_.get();
    if (name == "1stFreqHi") return firstHi_.get();
    if (name == "2ndFreqLo") return secondLo_.get();
    if (name == "2ndFreqHi") return secondHi_.get();
    return nullptr;
}

// Both window edges start at 400 Hz, equal to the encoder tone. Redirecting a pointer later leaves
// the row's own node alive.
CT7ZR5TonUsrTonNode::CT7ZR5TonUsrTonNode(std::string_view name)
    : CNode(name), ownEnc_(std::make_unique<CT7ZRUsrTonEncNode>("Enc", 400, 400, 400, 3000, 1)),
      ownDecLow_(std::make_unique<CT7ZRUsrTonDecNode>("DecL", 400, 400, 400, 3000, 1)),
      ownDecHigh_(std::make_unique<CT7ZRUsrTonDecNode>("DecH", 400, 400, 400, 3000, 1)) {
    enc_ = ownEnc_.get();
    decLow_ = ownDecLow_.get();
    decHigh_ = ownDecHigh_.get();
}
