/*
 * Converts between typed or stored numbers and the texts of the editors. Parsing works on the
 * digits themselves and saturates at the int range, and formatting uses to_chars, so neither
 * depends on the locale.
 */
#include "editors/forms/NumberText.h"

#include "model/Decimal.h"
#include "model/NodeAccess.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

int ParseIntSaturated(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at INT_MAX + 1 rather than INT_MAX so that a negative text can still reach INT_MIN;
        // it also keeps long digit strings from overflowing value.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// With 2 decimals "1.239" gives 123, "-1.239" gives -123 and ".5" gives 50.
std::optional<int> ParseDecimalSteps(std::string_view text, int decimals) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr long long kBeyond = static_cast<long long>(INT_MAX) + 1;
    long long steps = 0;
    // Counts digits on both sides of the point, including those cut off, so "-" and "." give
    // nothing while "0" gives 0.
    int digits = 0;
    auto take = [&](char digit) { steps = std::min(steps * 10 + (digit - '0'), kBeyond); };
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) take(text[i]);
    int fraction = 0;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
            if (fraction < decimals) take(text[i]), ++fraction;
    if (digits == 0) return std::nullopt;
    // Missing decimals are filled with zeros: "3" with 2 decimals becomes 300.
    for (; fraction < decimals; ++fraction) take('0');
    if (negative) steps = -steps;
    return static_cast<int>(std::clamp<long long>(steps, INT_MIN, INT_MAX));
}

std::string FreqTextCut(const CNode& parent, std::string_view name, int decimals) {
    std::string text;
    GetChildFreqText(&parent, name, text);
    FormatDecimals(text, decimals);
    return text;
}

std::string SecondsText(const CNode& parent, std::string_view name, double unit) {
    return FormatFixed(GetChildInt(&parent, name) * unit, 3);
}

std::string FormatFixed(double value, int decimals) {
    // Infinity and NaN would otherwise come out as words instead of digits.
    if (!std::isfinite(value)) value = 0;
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

std::string WholeSecondsText(int seconds) {
    return std::to_string(seconds) + ".000";
}

std::string TimerText(int seconds) {
    return seconds == 0 ? std::string("OFF") : WholeSecondsText(seconds);
}

bool SetChildScaled(CNode* parent, std::string_view name, std::string_view text, int scale) {
    // Checked first so that a text without a number cannot overwrite the stored value.
    if (!ParseDecimalPrefix(text)) return false;
    SetChildInt(parent, name, ParseScaled(text, scale));
    return true;
}
