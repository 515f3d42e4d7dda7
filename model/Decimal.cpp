#include "model/Decimal.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

std::optional<double> ParseDecimalPrefix(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    size_t start = i;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    std::string_view number = text.substr(start, i - start);
    double value = 0;
    // from_chars never consults the locale; the grammar above already excludes everything it would
    // accept beyond plain decimals.
    auto result =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range is either too large (a non-zero digit before the point) or too small to tell
        // from zero.
        std::string_view whole = number.substr(0, number.find('.'));
        value = whole.find_first_not_of('0') != std::string_view::npos ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

double ParseDecimalOrZero(std::string_view text) {
    return ParseDecimalPrefix(text).value_or(0.0);
}

int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int RoundHalfUpToInt(double value) {
    return SaturateToInt(value + 0.5);
}
