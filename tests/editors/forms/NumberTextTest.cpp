/*
 * Checks the helpers that turn text into numbers and back, mostly with tables of inputs. Parsing
 * takes the leading number, stops at the first character that does not fit, and holds results
 * beyond int at its limits.
 */
#include "editors/forms/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

TEST(NumberTextTest, WholeNumbersSaturate) {
    // Text without digits gives 0, so the caller cannot tell it from a typed zero.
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

TEST(NumberTextTest, DecimalStepsAreCutOnTheDigits) {
    struct Case {
        const char* text;
        int decimals;
        std::optional<int> steps;
    };
    // The result counts steps of the last decimal: "2.60" with 2 decimals is 260. Text without a
    // digit gives nullopt, which a caller can tell from 0.
    const Case cases[] = {
        {"0.58", 2, 58}, // a double would make it 57.99999999999999
        {"0.05", 2, 5},
        {"2.60", 2, 260},
        {"0.35", 1, 3}, // cut, not rounded
        {"25.5", 1, 255},
        {"5.000", 0, 5},
        {"4.96", 0, 4},
        {" +7", 1, 70},
        {"-0.5", 0, 0},
        {"-1.25", 2, -125},
        {".5", 1, 5},
        {"3.", 2, 300},
        {"12x", 1, 120},
        {"1e30", 2, 100}, // an exponent ends the number
        {"99999999999999999999", 0, INT_MAX},
        {"-99999999999999999999", 2, INT_MIN},
        {"0.000000000000000000001", 2, 0},
        {"", 2, std::nullopt},
        {".", 2, std::nullopt},
        {"-", 0, std::nullopt},
        {"nan", 2, std::nullopt},
        {"inf", 1, std::nullopt},
        {"abc", 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDecimalSteps(c.text, c.decimals), c.steps) << c.text;
}

TEST(NumberTextTest, FixedDecimalsWithAPoint) {
    EXPECT_EQ(FormatFixed(150 * 0.001, 3), "0.150");
    EXPECT_EQ(FormatFixed(50 * 0.01, 3), "0.500");
    EXPECT_EQ(FormatFixed(255 * 0.1, 1), "25.5");
    EXPECT_EQ(FormatFixed(12, 3), "12.000");
    // Formatting rounds, while ParseDecimalSteps cuts.
    EXPECT_EQ(FormatFixed(0.0005, 3), "0.001");
}

} // namespace
