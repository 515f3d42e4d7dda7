/*
 * Runs ParseProfileInt over a table of texts, expecting the caller's default wherever the text,
 * apart from surrounding blanks, is not one decimal whole number with at most one sign.
 */
#include "clone/core/Profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Whole numbers only, read exactly; beyond the int range they saturate at its ends.
TEST(ProfileTest, SettingsNumbersReadAsWholeNumbers) {
    // No row spells this number, so a fallback cannot be mistaken for a parsed 0 or a saturated
    // INT_MIN.
    const int def = -12345;
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"1", 1},
        {" 4 \t", 4},
        {"+38400", 38400},
        {"-7", -7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
        {"", def},
        {"  ", def},
        {"+", def},
        {"-", def},
        {"+-1", def},
        {"1.5", def},
        {"1e3", def},
        {"0x10", def},
        {"1 2", def},
        {"COM2", def},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseProfileInt(c.text, def), c.value) << '"' << c.text << '"';
}

} // namespace
