// Numbers in the settings file are outside input: only a whole number reads, and it reads exactly.
#include "Fuzz.h"

#include "clone/core/Profile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const int def = -12345;
    int value = ParseProfileInt(text, def);
    if (value == def) return 0;
    // A value that read must be the text's own number: it formats back to the same digits.
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    std::string number = text.substr(first, last - first + 1);
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    bool negative = !number.empty() && number[0] == '-';
    std::string digits = number.substr(negative ? 1 : 0);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() < 10 && std::to_string(value) != (negative && digits != "0" ? "-" : "") + digits)
        FuzzFail("a whole number read as another");
    return 0;
}
