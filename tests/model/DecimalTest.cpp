/*
 * Pins down how text is read as a decimal number and how doubles become ints at the edges of their
 * ranges. The parser takes the longest plain decimal at the start of a text and reports separately
 * when there is none; the conversions clamp to the int range instead of overflowing.
 */
#include "model/Decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct PrefixCase {
    std::string text;
    // Empty means that no number was found, which differs from a parsed zero: "0x1A" gives 0.0,
    // "abc" gives nothing.
    std::optional<double> expected;
};

void PrintTo(const PrefixCase &c, std::ostream *os) {
    *os << '"' << c.text << '"';
}

class ParseDecimalPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(ParseDecimalPrefixTest, ReadsOnlyPlainDecimals) {
    const PrefixCase &c = GetParam();
    std::optional<double> got = ParseDecimalPrefix(c.text);
    // Must be fatal, since a result without an expected value would make the comparison below
    // dereference an empty optional.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (got) {
        EXPECT_DOUBLE_EQ(*got, *c.expected) << '"' << c.text << '"';
    }
}

// Leading blanks and one sign are accepted, but a digit or a point with digits must follow
// directly, so "- 5" fails. "1.2.3" stops at the second point.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalPrefixTest,
    ::testing::Values(PrefixCase{"146.52", 146.52}, PrefixCase{"  \t-3", -3.0}, PrefixCase{"+4.", 4.0},
                      PrefixCase{".5", 0.5}, PrefixCase{"-.25", -0.25}, PrefixCase{"007", 7.0},
                      PrefixCase{"1.2.3", 1.2}, PrefixCase{"12abc", 12.0},
                      // An exponent, a hexadecimal prefix and a decimal comma all end the number.
                      PrefixCase{"1e5", 1.0}, PrefixCase{"2E-3", 2.0}, PrefixCase{"0x1A", 0.0},
                      PrefixCase{"1,5", 1.0},
                      // Not numbers at all.
                      PrefixCase{"", std::nullopt}, PrefixCase{"   ", std::nullopt},
                      PrefixCase{"-", std::nullopt}, PrefixCase{".", std::nullopt},
                      PrefixCase{"+.", std::nullopt}, PrefixCase{"inf", std::nullopt},
                      PrefixCase{"-infinity", std::nullopt}, PrefixCase{"nan", std::nullopt},
                      PrefixCase{"NAN(1)", std::nullopt}, PrefixCase{"abc", std::nullopt},
                      PrefixCase{"- 5", std::nullopt}));

TEST(ParseDecimalPrefix, NumbersBeyondTheDoubleRangeAreInfiniteOrZero) {
    std::string huge(400, '9');
    ASSERT_TRUE(ParseDecimalPrefix(huge).has_value());
    EXPECT_TRUE(std::isinf(*ParseDecimalPrefix(huge)));
    EXPECT_LT(*ParseDecimalPrefix("-" + huge), 0);
    // Too small to tell from zero is zero, not infinity.
    std::string tiny = "0." + std::string(400, '0') + "1";
    ASSERT_TRUE(ParseDecimalPrefix(tiny).has_value());
    EXPECT_EQ(*ParseDecimalPrefix(tiny), 0.0);
    // Replaces the single leading zero with three, so the text starts "000.0" and still has to
    // come out as zero.
    EXPECT_EQ(*ParseDecimalPrefix("000" + tiny.substr(1)), 0.0);
}

TEST(ParseDecimalOrZero, NoNumberReadsAsZero) {
    EXPECT_EQ(ParseDecimalOrZero("nan"), 0.0);
    EXPECT_EQ(ParseDecimalOrZero("MHz"), 0.0);
    EXPECT_DOUBLE_EQ(ParseDecimalOrZero(" 10.7"), 10.7);
}

// Fractions are cut toward zero. 2147483648.0 is one above INT_MAX, where a plain cast would be
// undefined behaviour; NaN becomes 0.
TEST(SaturateToInt, ClampsInsteadOfOverflowing) {
    const struct {
        double in;
        int out;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, INT_MAX},
        {2147483647.9, INT_MAX},
        {2147483648.0, INT_MAX},
        {1e20, INT_MAX},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-2147483648.0, INT_MIN},
        {-2147483649.5, INT_MIN},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SaturateToInt(c.in), c.out) << c.in;
}

// Negative values show the effect: -1.7 plus 0.5 is -1.2, which truncates to -1 although -2 is
// nearer.
TEST(RoundHalfUpToInt, AddsOneHalfAndTruncatesTowardZero) {
    EXPECT_EQ(RoundHalfUpToInt(2.5), 3);
    EXPECT_EQ(RoundHalfUpToInt(2.49), 2);
    EXPECT_EQ(RoundHalfUpToInt(-0.7), 0); // -0.2 truncated
    EXPECT_EQ(RoundHalfUpToInt(-1.7), -1);
    EXPECT_EQ(RoundHalfUpToInt(1e300), INT_MAX);
    EXPECT_EQ(RoundHalfUpToInt(2147483647.0), INT_MAX);
}

} // namespace
