/*
 * Tables of inputs and results for the text, hex and number helpers. Most cases sit where a
 * conversion could go either way: odd digits, characters that are not hex, sign bits and halves in
 * rounding.
 */
#include "adjust/core/Common.h"
#include "adjust/core/NumberForms.h"

#include "AdjustFakes.h"

#include <gtest/gtest.h>

TEST(AdjustHelpers, ExpandNewlinesKeepsTheLength) {
    // The two characters backslash and n become CR and LF, so the length stays. A backslash before
    // anything else, or at the end, is left alone.
    EXPECT_EQ(ExpandNewlines("a\\nb"), "a\r\nb");
    EXPECT_EQ(ExpandNewlines("a\\b"), "a\\b");
    EXPECT_EQ(ExpandNewlines("\\n\\n"), "\r\n\r\n");
    EXPECT_EQ(ExpandNewlines("end\\"), "end\\");
}

TEST(AdjustHelpers, HexTextToBytes) {
    // Digits are taken in pairs and blanks between them skipped; a single digit left over is
    // dropped, as in ABC.
    struct Case {
        const char* text;
        ByteString bytes;
    } cases[] = {
        {"E8 2336", {0xE8, 0x23, 0x36}},
        {"ABC", {0xAB}},
        {"FE FE", {0xFE, 0xFE}},
        {"FEFE", {0xFE, 0xFE}},
        {"ZZ01", {0x00, 0x01}}, // a pair of non-hex characters gives 0
        {"1Z", {0x01}},         // the number ends at the first non-hex character
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HexTextToBytes(c.text), c.bytes) << c.text;
}

TEST(AdjustHelpers, HexBytesToIntIsA16BitPattern) {
    EXPECT_EQ(HexBytesToInt(TextToBytes("1F")), 31);
    EXPECT_EQ(HexBytesToInt(TextToBytes("2336")), 9014);
    // Four digits fill a signed 16-bit value, so FFFF is -1 and 8000 the lowest number. Reading
    // stops at the first character that is not hex.
    EXPECT_EQ(HexBytesToInt(TextToBytes("FFFF")), -1);
    EXPECT_EQ(HexBytesToInt(TextToBytes("8000")), -32768);
    EXPECT_EQ(HexBytesToInt(TextToBytes("")), 0);
    EXPECT_EQ(HexBytesToInt(TextToBytes("G1")), 0);
    EXPECT_EQ(HexBytesToInt(TextToBytes("2G")), 2);
}

TEST(AdjustHelpers, HexForms) {
    EXPECT_EQ(BytesToHexText({0x10, 0x0A, 0xFF}), "100AFF");
    EXPECT_EQ(ByteToHex2(5), "05");
    EXPECT_EQ(ByteToHex2(-1), "FF");
    // Only the low byte counts, which is also why -1 gives FF.
    EXPECT_EQ(ByteToHex2(0x1234), "34");
    EXPECT_EQ(ByteToHexAscii(0), "3030");
    EXPECT_EQ(ByteToHexAscii(9), "3039");
    // 128 is 80h, written as the character codes of '8' and '0'. Adjust commands carry their
    // values in this form.
    EXPECT_EQ(ByteToHexAscii(128), "3830");
    EXPECT_EQ(ByteToHexAscii(255), "4646");
    EXPECT_EQ(ByteToHexAscii(-1), "4646");
}

TEST(AdjustHelpers, ShowMessageUsesTheProgramTitleAndExpandsNewlines) {
    CFakeBox box;
    EXPECT_EQ(ShowMessage(box, "one\\ntwo"), kButtonOk);
    ASSERT_EQ(box.texts.size(), 1u);
    EXPECT_EQ(box.titles[0], "WK-T7ZR ADJ Rev.1.0");
    EXPECT_EQ(box.texts[0], "one\r\ntwo");
}

TEST(AdjustFormats, FixedPoint) {
    struct Case {
        double value;
        // minInt is the least number of digits before the point: 45.1 with 3 becomes 045.100, and
        // 0 leaves the point bare.
        int minInt, decimals;
        const char* text;
    } cases[] = {
        {5.0 * 128 / 255, 1, 2, "2.51"}, // "##0.#0"
        {10.0 * 128 / 255, 1, 2, "5.02"},
        {0.0, 1, 2, "0.00"},
        {0.004, 1, 2, "0.00"},
        {0.005, 1, 2, "0.01"}, // halves away from zero
        {2.675, 1, 2, "2.68"}, // on the decimal digits, not the binary value
        {-2.675, 1, 2, "-2.68"},
        {0.5, 0, 2, ".50"}, // "###.#0": no integer digit below 1
        {-0.5, 0, 2, "-.50"},
        {25.3456, 0, 2, "25.35"},
        {450.125, 3, 3, "450.125"}, // "#000.##0"
        {45.1, 3, 3, "045.100"},
        {450.125, 3, 5, "450.12500"}, // "#000.####0"
        {146.255, 3, 3, "146.255"},
        {99.995, 1, 2, "100.00"},
        {-0.001, 1, 2, "0.00"},
    };
    // In binary 2.675 lies slightly below the half and would round down to 2.67. A result of zero
    // loses its minus sign, as -0.001 shows.
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.minInt, c.decimals), c.text) << c.value;
}

TEST(AdjustFormats, SignedTextAndAlignment) {
    EXPECT_EQ(SignedText(1), " 1");
    EXPECT_EQ(SignedText(0), " 0");
    EXPECT_EQ(SignedText(-1), "-1");
    EXPECT_EQ(RightAlign("5.02V", 7), "  5.02V");
    // Text longer than the width is kept whole, not cut.
    EXPECT_EQ(RightAlign("12345678", 7), "12345678");
}

TEST(AdjustFormats, RoundHalfEven) {
    // The quotient of the two arguments is rounded, and an exact half goes to the even neighbour:
    // 2.5 to 2 but 3.5 to 4.
    EXPECT_EQ(RoundHalfEven(2560, 255), 10); // 10.04
    EXPECT_EQ(RoundHalfEven(5, 2), 2);       // 2.5
    EXPECT_EQ(RoundHalfEven(7, 2), 4);       // 3.5
    EXPECT_EQ(RoundHalfEven(2540, 255), 10); // 9.96
    EXPECT_EQ(RoundHalfEven(0, 255), 0);
    EXPECT_EQ(RoundHalfEven(-5, 2), -2);
}
