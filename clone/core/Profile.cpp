#include "clone/core/Profile.h"

#include "model/Decimal.h"

std::string ProfileDeviceEntry(unsigned port) {
    return "Device" + std::to_string(port);
}

int ParseProfileInt(std::string_view text, int def) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t first = 0, last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    std::string_view number = text.substr(first, last - first);
    size_t digits = !number.empty() && (number[0] == '+' || number[0] == '-') ? 1 : 0;
    if (digits == number.size()) return def;
    for (size_t i = digits; i < number.size(); ++i)
        if (number[i] < '0' || number[i] > '9') return def;
    std::optional<double> value = ParseDecimalPrefix(number);
    return value ? SaturateToInt(*value) : def;
}
