/*
 * Pins how numbers are read from typed text and written with fixed decimals, including the results
 * for unusable and oversized input.
 */
#include "editors/forms/NumberText.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(NumberTextTest, WholeNumbersSaturate) {
    // Reading skips leading blanks, takes a sign and digits and stops at the first other
    // character, so 12.9 gives 12 and 1e99 gives 1. No digits give 0, and values beyond int stop
    // at its limits.
    const std::pair<const char*, int> cases[] = {
        {"42", 42},
        {"  -7x", -7},
        {"+3", 3},
        {"12.9", 12},
        {"", 0},
        {"nan", 0},
        {"inf", 0},
        {"1e99", 1},
        {"abc", 0},
        {"-", 0},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (auto [text, value] : cases) EXPECT_EQ(ParseIntSaturated(text), value) << text;
}

TEST(NumberTextTest, FixedDecimalsWithAPoint) {
    EXPECT_EQ(FormatFixed(150 * 0.001, 3), "0.150");
    EXPECT_EQ(FormatFixed(50 * 0.01, 3), "0.500");
    EXPECT_EQ(FormatFixed(255 * 0.1, 1), "25.5");
    EXPECT_EQ(FormatFixed(12, 3), "12.000");
    EXPECT_EQ(FormatFixed(0.0005, 3), "0.001");
}

} // namespace
