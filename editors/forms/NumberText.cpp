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
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string SecondsText(const CNode& parent, std::string_view name, double unit) {
    return FormatFixed(GetChildInt(&parent, name) * unit, 3);
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

bool SetChildScaled(CNode* parent, std::string_view name, std::string_view text, int scale) {
    if (!ParseDecimalPrefix(text)) return false;
    SetChildInt(parent, name, ParseScaled(text, scale));
    return true;
}
