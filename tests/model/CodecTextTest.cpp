/*
 * Pins down the conversions between raw memory bytes and editable values: display text, BCD
 * frequencies, nibbles, hex digits, tone codes and bit fields. Most cases are tables of literal
 * input and expected output, often run in both directions to show where encoding and decoding are
 * inverses and where information is lost. The text field tests work on a CMemoryImage and combine
 * escaping with blank replacement, trimming and padding to a fixed width. Inputs that are out of
 * range are included because the helpers answer them with a fixed result.
 */
#include "model/CodecText.h"
#include "model/MemoryImage.h"
#include "model/Node.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

// Codes 0x10 to 0x1F become a percent sign and a letter counted from 'A', so 0x10 is %A and 0x1F
// is %P. A literal percent sign is doubled, which keeps it distinct from an escape on the way
// back.
TEST(DisplayText, EscapesSpecialCodesAndThePercentSign) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"ABC", "ABC"},     {std::string("\x10\x1F", 2), "%A%P"},
        {"50%", "50%%"},    {std::string("A\x10%", 3), "A%A%%"},
        {"\x7F~", "\x7F~"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeDisplayText(c.bytes), c.text) << c.text;
        EXPECT_EQ(UnescapeDisplayText(c.text), c.bytes) << c.text;
    }
    // The byte string ends at its terminator.
    EXPECT_EQ(EscapeDisplayText(std::string("AB\0CD", 5)), "AB");
}

TEST(DisplayText, UnescapeCopiesPercentSignsThatStartNoEscape) {
    // 'Q' is one past the last escape letter 'P', and the letters are case-sensitive, so neither
    // this pair nor "%a" is converted.
    EXPECT_EQ(UnescapeDisplayText("%Q"), "%Q");
    EXPECT_EQ(UnescapeDisplayText("%a"), "%a");
    EXPECT_EQ(UnescapeDisplayText("end%"), "end%");
    // Scanning runs left to right and output is not scanned again: the first two signs give '%',
    // then %A gives 0x10. In the next case %% is used up first, which leaves a plain 'A'.
    EXPECT_EQ(UnescapeDisplayText("%%%A"), "%\x10");
    EXPECT_EQ(UnescapeDisplayText("%%A"), "%A");
}

class TextFieldTest : public ::testing::Test {
protected:
    CMemoryImage image{0x3000};
};

TEST_F(TextFieldTest, DecodeBlanksEscapesAndTrims) {
    // 0x05 lies below the special codes and turns into a blank, so it is trimmed together with the
    // padding behind it.
    const uint8_t field[12] = {0x41, 0x10, 0x25, 0x05, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    image.PutBlock(0x2000, field, 12);
    EXPECT_EQ(DecodeTextField(image, 0x2000, 12), "A%A%%");

    // A zero byte is a blank here, not a terminator as in EscapeDisplayText, and the leading blank
    // survives because trimming is done on the right side alone.
    const uint8_t inner[6] = {0x00, 0x41, 0x80, 0xFF, 0x7F, 0x42};
    image.PutBlock(0x2100, inner, 6);
    // The literal is split because 'B' is a hex digit and would otherwise be taken into the \x7F
    // escape.
    EXPECT_EQ(DecodeTextField(image, 0x2100, 6), " A  \x7F"
                                                 "B");
    // Bytes past the end of the image read as 0xFF and become blanks.
    image.SetByte(0x2FFE, 'X');
    image.SetByte(0x2FFF, 'Y');
    EXPECT_EQ(DecodeTextField(image, 0x2FFE, 12), "XY");
}

TEST_F(TextFieldTest, EncodeUnescapesBlanksAndPadsToTheWidth) {
    image.SetByte(0x200C, 0x99); // the next field must stay
    // Width counts stored bytes, not typed characters: these five characters unescape to three
    // bytes, and nine blanks fill the rest.
    EncodeTextField(image, 0x2000, 12, "A%A%%");
    const uint8_t expected[12] = {0x41, 0x10, 0x25, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    for (uint32_t i = 0; i < 12; ++i) EXPECT_EQ(image.GetByte(0x2000 + i), expected[i]) << i;
    EXPECT_EQ(image.GetByte(0x200C), 0x99);

    EncodeTextField(image, 0x2000, 4, "ABCDEFG"); // cut to the width, no terminator
    EXPECT_EQ(image.GetByte(0x2003), 'D');
    // Still the padding from the first call, which shows that the four-byte write ended at its
    // width.
    EXPECT_EQ(image.GetByte(0x2004), 0x20);

    // Bytes outside the displayable range are stored as blanks, so they cannot be recovered by a
    // later decode.
    EncodeTextField(image, 0x2000, 3, "\x01\xC0Z");
    EXPECT_EQ(image.GetByte(0x2000), 0x20);
    EXPECT_EQ(image.GetByte(0x2001), 0x20);
    EXPECT_EQ(image.GetByte(0x2002), 'Z');

    EncodeTextField(image, 0x2FFE, 12, "PQRS"); // the part outside is dropped
    EXPECT_EQ(image.GetByte(0x2FFF), 'Q');
}

TEST_F(TextFieldTest, RoundTripThroughATextNode) {
    CStringNode node("Text");
    const uint8_t field[12] = {'C', 'H', ' ', '1', 0x1A, '%', ' ', ' ', ' ', ' ', ' ', ' '};
    image.PutBlock(0x2000, field, 12);
    DecodeTextFieldInto(image, 0x2000, 12, node);
    EXPECT_EQ(node.GetText(), "CH 1%K%%");
    // A separate image proves that the bytes come from the node. The six trailing blanks are
    // trimmed on decoding and put back as padding, while the inner one is kept.
    CMemoryImage copy(0x3000);
    EncodeTextFieldFrom(copy, 0x2000, 12, node);
    for (uint32_t i = 0; i < 12; ++i) EXPECT_EQ(copy.GetByte(0x2000 + i), field[i]) << i;
}

TEST(BcdFrequency, DecodeAndEncode) {
    // Six BCD digits count units of 1000 Hz: 14 65 20 reads as 146520, hence 146520000. A digit
    // above 9 in any of the tested positions makes the whole result -1.
    const std::array<uint8_t, 3> f146{0x14, 0x65, 0x20};
    EXPECT_EQ(DecodeBcdFrequency(f146.data()), 146520000);
    const std::array<uint8_t, 3> bad{0x7F, 0xFF, 0xFF};
    EXPECT_EQ(DecodeBcdFrequency(bad.data()), -1);
    const std::array<uint8_t, 3> lastBad{0x99, 0x99, 0x9A};
    EXPECT_EQ(DecodeBcdFrequency(lastBad.data()), -1);
    const std::array<uint8_t, 3> top{0x99, 0x99, 0x99};
    EXPECT_EQ(DecodeBcdFrequency(top.data()), 999999000);

    const struct {
        int value;
        std::array<uint8_t, 3> bytes;
    } cases[] = {
        {146520999, {0x14, 0x65, 0x20}}, // the Hz below 1000 are cut
        {0, {0x00, 0x00, 0x00}},          {799995000, {0x79, 0x99, 0x95}},
        {2147483647, {0x14, 0x74, 0x83}}, // only the lowest six digits
        {-10700000, {0x01, 0x07, 0x00}},  // the magnitude; signed fields keep the sign apart
    };
    for (const auto& c : cases) {
        // The nonzero filler shows that leading zero digits are written too, as in the case of
        // value 0.
        std::array<uint8_t, 3> out{0xAA, 0xAA, 0xAA};
        EncodeBcdFrequency(out.data(), c.value);
        EXPECT_EQ(out, c.bytes) << c.value;
    }
}

TEST(Nibbles, GetAndSetKeepTheOtherHalf) {
    std::array<uint8_t, 3> bytes{0x12, 0x34, 0x56};
    // Index 0 is the high half of the first byte, so even indexes are high halves and odd ones
    // low; index 3 is the low half of 0x34.
    EXPECT_EQ(GetNibble(bytes.data(), 0), 1);
    EXPECT_EQ(GetNibble(bytes.data(), 3), 4);
    EXPECT_EQ(GetNibble(bytes.data(), 5), 6);
    // Values are clamped to 0..15, not masked: 20 becomes 15 where masking would give 4, and -4
    // becomes 0 where masking would give 12.
    SetNibble(bytes.data(), 3, 20);
    EXPECT_EQ(bytes[1], 0x3F);
    SetNibble(bytes.data(), 2, -4);
    EXPECT_EQ(bytes[1], 0x0F);
    SetNibble(bytes.data(), 4, 9);
    EXPECT_EQ(bytes[2], 0x96);
    EXPECT_EQ(NibblesToHex(bytes.data(), 5), "120F9");
    const std::array<uint8_t, 2> ab{0xAB, 0xCD};
    EXPECT_EQ(NibblesToHex(ab.data(), 4), "ABCD");
}

TEST(Blanks, TrimAndRemove) {
    const struct {
        const char* in;
        const char* right;
        const char* both;
        const char* none;
    } cases[] = {
        {"  a b \t\r\n", "  a b", "a b", "ab"},
        {"\t x", "\t x", "x", "x"},
        {"", "", "", ""},
        {" \t ", "", "", ""},
    };
    for (const auto& c : cases) {
        // The helpers edit their argument in place, so each gets its own copy of the input.
        std::string right = c.in, both = c.in, none = c.in;
        TrimRightBlanks(right);
        TrimBlanks(both);
        RemoveBlanks(none);
        EXPECT_EQ(right, c.right) << '"' << c.in << '"';
        EXPECT_EQ(both, c.both) << '"' << c.in << '"';
        EXPECT_EQ(none, c.none) << '"' << c.in << '"';
    }
}

TEST(HexDigitValue, DigitsAndEverythingElse) {
    const std::string digits = "0123456789ABCDEFabcdef";
    const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(HexDigitValue(digits[i]), values[i]) << digits[i];
    // The characters include the direct neighbours of the digit ranges, such as '/' and ':' around
    // 0 to 9. Since they give 0 as well, a caller cannot tell an invalid character from the digit
    // '0'.
    for (char c : std::string("Gg /:@`\x80")) EXPECT_EQ(HexDigitValue(c), 0) << c;
}

TEST(ToneCode, DecodeAndEncode) {
    const struct {
        int value;
        // Values 0 to 51 are stored unchanged and 1000 is 0x800. For 2xxx and 3xxx the last three
        // digits are packed as octal onto 0x400 or 0x600: 2023 gives 0x400 | 2 << 3 | 3 = 0x413.
        int code;
    } roundTrips[] = {{0, 0x000},    {50, 0x032},   {51, 0x033},   {1000, 0x800},
                      {2023, 0x413}, {2777, 0x5FF}, {3023, 0x613}, {3000, 0x600}};
    for (const auto& c : roundTrips) {
        EXPECT_EQ(ToneCodeEncode(c.value), c.code) << c.value;
        EXPECT_EQ(ToneCodeDecode(c.code), c.value) << c.code;
    }
    EXPECT_EQ(ToneCodeDecode(0x0FF), 51) << "above 51 becomes 51";
    EXPECT_EQ(ToneCodeDecode(0xC00), 1000);
    EXPECT_EQ(ToneCodeDecode(0x9AB), 1000);
    // Values outside the known groups fall back to the code for 1000, so they come back as 1000
    // when decoded.
    for (int value : {52, 999, 1999, 4000, -1}) EXPECT_EQ(ToneCodeEncode(value), 0x800) << value;
    EXPECT_EQ(ToneCodeEncode(2089), 0x400 | (0 << 6) | (0 << 3) | 1) << "digits masked to octal";
}

TEST(Bits, FieldsOfAByte) {
    CMemoryImage image(0x10);
    image.SetByte(3, 0b1010'0110);
    // The arguments after the address are the lowest bit and the width: bits 1 to 3 of 1010'0110
    // are 011.
    EXPECT_EQ(GetBits(image, 3, 1, 3), 0b011);
    SetBits(image, 3, 4, 2, 0b01);
    EXPECT_EQ(image.GetByte(3), 0b1001'0110);
    SetBits(image, 3, 0, 2, 0xFF); // extra bits of the value are dropped
    EXPECT_EQ(image.GetByte(3), 0b1001'0111);
    EXPECT_EQ(GetBits(image, 0x10, 2, 3), 0b111) << "outside reads as erased";
    // Address 0x10 is the first one past the image; the write is dropped and must not enlarge it.
    SetBits(image, 0x10, 0, 8, 0);
    EXPECT_EQ(image.GetSize(), 0x10u);
}

} // namespace
