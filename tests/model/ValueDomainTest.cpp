#include "model/ValueDomain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(RangeValue, SetValueClampsResetToDefaultDoesNot) {
    CRangeValue v(0, 0, 0, 256);
    v.SetValue(300);
    EXPECT_EQ(v.GetValue(), 256);
    v.SetValue(-1);
    EXPECT_EQ(v.GetValue(), 0);
    CRangeValue outside(5, 900, 0, 10); // the constructor stores what it is given
    EXPECT_EQ(outside.GetValue(), 5);
    // The default is copied without a range check, so 900 ends up in a value whose maximum is 10.
    outside.ResetToDefault();
    EXPECT_EQ(outside.GetValue(), 900);
}

TEST(RangeValue, NormalizeSearchesForAValidValue) {
    // The candidate is returned when it is in range, otherwise the default is tried: 500 exceeds
    // 256, so the default 0 comes back.
    EXPECT_EQ(CRangeValue(0, 0, 0, 256).Normalize(500), 0);
    EXPECT_EQ(CRangeValue(0, 7, 0, 256).Normalize(-3), 7);
    EXPECT_EQ(CRangeValue(0, 7, 0, 256).Normalize(12), 12);
    EXPECT_EQ(CRangeValue(0, 99, 10, 20).Normalize(50), 10) << "invalid default: first valid from min";
    // With minimum 20 above maximum 10 no number is valid, so the search finds nothing and falls
    // back to the minimum.
    EXPECT_EQ(CRangeValue(0, 99, 20, 10).Normalize(15), 20) << "empty range: min";
}

TEST(ListValue, TextsKeepTheirOrderAndAValueShowsItsFirstText) {
    // The text is the key here: several texts may share a value, but each text maps to only one.
    CListValue v(0, 0, 0, 255);
    v.AddText(2, "Blink");
    v.AddText(0, "OFF");
    v.AddText(1, "ON");
    v.AddText(1, "1");     // second text of 1: never shown while "ON" comes first
    v.AddText(0, "Blink"); // same text again: the value changes, the place stays

    std::vector<std::string> order;
    size_t position = 0;
    // GetNextText moves position forward itself, and an empty string ends the walk.
    for (std::string text = v.GetNextText(position); !text.empty(); text = v.GetNextText(position))
        order.push_back(text);
    EXPECT_EQ(order, (std::vector<std::string>{"Blink", "OFF", "ON", "1"}));
    EXPECT_EQ(v.GetNextText(position), "") << "past the end";

    EXPECT_EQ(v.GetText(), "Blink"); // value 0: "Blink" is now the first text of 0
    v.SetValue(1);
    EXPECT_EQ(v.GetText(), "ON");
    // The preset "x" shows that this overload replaces the caller's string and does not append to
    // it.
    std::string out = "x";
    v.GetText(out);
    EXPECT_EQ(out, "ON");
    // Adding "Blink" again moved it from 2 to 0, so 2 is still accepted as a value but has no text
    // to show.
    v.SetValue(2);
    EXPECT_EQ(v.GetText(), "") << "no text maps to 2 any more";
    // FindText gives a pointer to the mapped value, or null for an unknown text, so the pointer is
    // checked before it is dereferenced. Matching is case-sensitive.
    ASSERT_NE(v.FindText("OFF"), nullptr);
    EXPECT_EQ(*v.FindText("OFF"), 0);
    EXPECT_EQ(v.FindText("off"), nullptr);
}

TEST(ListValue, MadeTablesFollowTheRuleOfAddText) {
    CListValue::SharedTexts made = CListValue::MakeTexts({{"Blink", 2}, {"OFF", 0}, {"ON", 1}, {"Blink", 0}});
    CListValue added(0, 0, 0, 255);
    for (const auto& [text, value] : CListValue::TextTable{{"Blink", 2}, {"OFF", 0}, {"ON", 1}, {"Blink", 0}})
        added.AddText(value, text);
    EXPECT_EQ(*made, added.Texts());
    EXPECT_EQ(*made, (CListValue::TextTable{{"Blink", 0}, {"OFF", 0}, {"ON", 1}}));
}

// Values that read one table never see each other's changes, whichever side changes.
TEST(ListValue, ASharedTableChangesForNoOtherValue) {
    const CListValue::SharedTexts offOn = CListValue::MakeTexts({{"OFF", 0}, {"ON", 1}});
    CListValue a(0, 0, 0, 255), b(1, 0, 0, 255);
    a.ShareTexts(offOn);
    b.ShareTexts(offOn);
    a.AddText(2, "Blink");
    a.AddText(5, "ON");
    EXPECT_EQ(a.Texts(), (CListValue::TextTable{{"OFF", 0}, {"ON", 5}, {"Blink", 2}}));
    EXPECT_EQ(b.Texts(), (CListValue::TextTable{{"OFF", 0}, {"ON", 1}}));
    EXPECT_EQ(*offOn, b.Texts());
    EXPECT_EQ(b.GetText(), "ON");

    // A table a value made itself, once shared, is copied before either side changes it.
    CListValue c(0, 0, 0, 255);
    c.AddTextsOf(a);
    a.AddText(7, "Seven");
    c.AddText(9, "Nine");
    EXPECT_EQ(a.Texts().back(), (std::pair<std::string, int>{"Seven", 7}));
    EXPECT_EQ(c.Texts(), (CListValue::TextTable{{"OFF", 0}, {"ON", 5}, {"Blink", 2}, {"Nine", 9}}));
    CListValue copy = c;
    copy.AddText(0, "Nine");
    EXPECT_EQ(c.Texts().back(), (std::pair<std::string, int>{"Nine", 9}));
    EXPECT_EQ(copy.Texts().back(), (std::pair<std::string, int>{"Nine", 0}));
}

// The range and unit of an ordinary MHz field.
class FreqValueTest : public ::testing::Test {
protected:
    // Text is multiplied by the unit to get the stored integer: "146.5" times 1,000,000 is
    // 146,500,000. The limits are in stored units, 100 to 999 MHz.
    CFreqValue mhz{100000000, 100000000, 100000000, 999000000, 1000000};
};

TEST_F(FreqValueTest, SetTextStoresClampedAndReportsRange) {
    const struct {
        const char* text;
        int stored;
        bool valid;
    } cases[] = {
        {"  146.5", 146500000, true},
        {"\t146.52", 146520000, true},
        {"1000", 999000000, false},
        {"-5", 100000000, false},    // negatives read as 0, then clamped
        {"MHz", 100000000, false},   // no number reads as 0
        {"146,52", 146000000, true}, // the comma ends the number
        {"1e3", 100000000, false},   // no exponents: reads 1
        {"99999999999999", 999000000, false},
    };
    for (const auto& c : cases) {
        mhz.SetValue(500000000);
        EXPECT_EQ(mhz.SetText(c.text), c.valid) << c.text;
        EXPECT_EQ(mhz.GetValue(), c.stored) << c.text;
    }
}

TEST_F(FreqValueTest, OnlyTheFirstFifteenCharactersAreRead) {
    CFreqValue plain(0, 0, 0, 2147483647, 1);
    // The first 15 characters are thirteen zeros and "12"; the "345" behind them is dropped.
    EXPECT_EQ(plain.ParseText("000000000000012345"), 12); // 18 characters, the first 15 read
    // Three blanks and eleven zeros use up 14 characters, which leaves room for just the "1".
    EXPECT_EQ(plain.ParseText("   0000000000012345"), 1); // leading blanks count too
    EXPECT_EQ(plain.ParseText("12345678901234567890"), 2147483647) << "too large saturates";
}

TEST_F(FreqValueTest, ParseRoundsHalfUp) {
    CFreqValue tenths(0, 0, 0, 100000, 10);
    // 67.05 times 10 is 670.5 and goes up to 671, while 670.4 goes down to 670. Cutting off the
    // fraction would give 670 for both.
    EXPECT_EQ(tenths.ParseText("67.05"), 671);
    EXPECT_EQ(tenths.ParseText("67.04"), 670);
    EXPECT_EQ(mhz.ParseText("146.00625"), 146006250);
}

TEST_F(FreqValueTest, FormatTextHasFiveDecimals) {
    const struct {
        int value;
        int unit;
        const char* text;
    } cases[] = {
        {146520000, 1000000, "146.52000"},
        {0, 10, "0.00000"},
        {670, 10, "67.00000"},
        {1000, 1, "1000.00000"},
        {146006250, 1000000, "146.00625"},
        {-10700000, 1000000, "-10.70000"},
        {2147483647, 1, "2147483647.00000"},
        {7, 3, "2.33333"},
        {2, 3, "0.66667"},
    };
    for (const auto& c : cases) {
        CFreqValue v(c.value, 0, -2147483647 - 1, 2147483647, c.unit);
        EXPECT_EQ(v.FormatText(), c.text) << c.value << "/" << c.unit;
    }
}

TEST(BlockValue, SetBlockNeverGrowsTheBlock) {
    CBlockValue v(0, 0, 0, 255, 0x2336, 0x0100, 4, 0, 4);
    const std::array<uint8_t, 8> bytes{1, 2, 3, 4, 5, 6, 7, 8};
    // The result is the length asked for, not the length held: 8 comes back although the block
    // stays at 4 bytes.
    EXPECT_EQ(v.SetBlock(bytes.data(), 8), 8);
    EXPECT_EQ(v.GetBlockSize(), 4);
    EXPECT_EQ(v.GetBlockBytes()[0], 0) << "a larger block changes nothing";
    EXPECT_EQ(v.SetBlock(bytes.data(), 3), 3);
    EXPECT_EQ(v.GetBlockSize(), 3);
    EXPECT_EQ(v.GetBlockBytes()[2], 3);
    EXPECT_EQ(v.SetBlock(bytes.data(), -1), 1) << "n < 0 means the default size";
    EXPECT_EQ(v.GetBlockSize(), 1);
    EXPECT_EQ(v.GetCode(), 0x2336);
    EXPECT_EQ(v.GetSubCode(), 0x0100);
}

TEST(BlockValue, PutDataFillsOnlyTheWindow) {
    // The window starts at offset 2 and is 4 long, so it covers bytes 2 to 5 of the 8.
    CBlockValue v(0, 0, 0, 255, 0, 0, 8, 2, 4);
    const std::array<uint8_t, 6> bytes{0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    v.PutData(bytes.data(), 5); // longer than the window: nothing
    EXPECT_EQ(std::vector<uint8_t>(v.GetBlockBytes(), v.GetBlockBytes() + 8), std::vector<uint8_t>(8, 0));
    v.PutData(bytes.data(), 4);
    EXPECT_EQ(std::vector<uint8_t>(v.GetBlockBytes(), v.GetBlockBytes() + 8),
              (std::vector<uint8_t>{0, 0, 0xA1, 0xA2, 0xA3, 0xA4, 0, 0}));
    // The source pointer is at the last array element, so the default length must be 1 here; a
    // longer copy would read past the array.
    v.PutData(bytes.data() + 5, -1); // default length 1
    EXPECT_EQ(v.GetData()[0], 0xA6);
    // GetData points into the block itself, so both getters see the same bytes.
    EXPECT_EQ(v.GetData(), v.GetBlockBytes() + 2);
}

TEST(BlockValue, TheWindowShrinksWithTheBlock) {
    // After the block became smaller than offset + length, the window ends with the block, so
    // neither GetData/GetLength readers nor PutData can reach past it.
    CBlockValue v(0, 0, 0, 255, 0, 0, 38, 0, 32);
    const std::array<uint8_t, 32> bytes{};
    v.SetBlock(bytes.data(), 10);
    EXPECT_EQ(v.GetLength(), 10);
    // The window is now 10 long, so 32 bytes are refused as a whole and 10 fit exactly.
    v.PutData(bytes.data(), 32);
    v.PutData(bytes.data(), 10);
    // The window is already cut at construction: offset 6 in a block of 8 leaves 2 of the 4 bytes
    // asked for.
    CBlockValue offset(0, 0, 0, 255, 0, 0, 8, 6, 4);
    EXPECT_EQ(offset.GetLength(), 2);
    // The block now ends before offset 6, so the window becomes empty and its start moves back to
    // the block's end, byte 4.
    offset.SetBlock(bytes.data(), 4);
    EXPECT_EQ(offset.GetLength(), 0);
    EXPECT_EQ(offset.GetData(), offset.GetBlockBytes() + 4);
    offset.PutData(bytes.data(), 1);
}

} // namespace
