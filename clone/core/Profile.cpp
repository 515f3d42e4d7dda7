#include "clone/core/Profile.h"

#include <algorithm>
#include <charconv>
#include <limits>

std::string ProfileDeviceEntry(unsigned port) {
    return "Device" + std::to_string(port);
}

int GetProfileIntIn(const IProfile& profile, std::string_view section, std::string_view entry, int def,
                    int min, int max) {
    return std::clamp(profile.GetProfileInt(section, entry, def), min, std::max(min, max));
}

int ParseProfileInt(std::string_view text, int def) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t first = 0, last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    std::string_view number = text.substr(first, last - first);
    const size_t sign = !number.empty() && (number[0] == '+' || number[0] == '-') ? 1 : 0;
    // Catches both an empty text (0 equals 0) and a lone sign (1 equals 1), so number[0] below
    // exists.
    if (sign == number.size()) return def;
    for (size_t i = sign; i < number.size(); ++i)
        if (number[i] < '0' || number[i] > '9') return def;
    if (number[0] == '+') number.remove_prefix(1); // from_chars takes a minus sign only
    int value = 0;
    // The loop above lets only digits through, so overflow is the one error left: 99999999999
    // gives the int maximum.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec ==
        std::errc::result_out_of_range)
        return number[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}
