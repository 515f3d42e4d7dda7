/*
 * Tests the codec for the expert settings, which maps plain bytes, two single bits and three tone
 * frequencies stored as dividers. The fixture supplies a hub whose image the tests fill directly;
 * decoding moves it into the nodes and encoding writes it back. Tables cover the divider
 * arithmetic in each direction, including limits and rounding, and sweeps then check that a stored
 * divider stops changing after one decode and encode. Plain fields are tested one by one for
 * position and width.
 */
#include "model/sections/ExpertSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/CodecText.h"
#include "model/FreqNode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace section_test;

class ExpertSectionTest : public ::testing::Test {
protected:
    // Declared ahead of the reference below, which is bound through it during construction.
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CMemoryImage& image = hub->Image();
    CodecContext ctx() { return MakeCodecContext(*hub); }
    CNode& node(const std::string& name) {
        return NodeAtPath(*hub->radioData->GetRoot(), "CommonSet.Expert." + name);
    }
    std::vector<uint8_t> Bytes() const { return ImageBytes(image); }
    void Fill(uint8_t byte) { FillImage(image, byte); }
};

TEST_F(ExpertSectionTest, NodesInCreationOrder) {
    const CNode& group = NodeAtPath(*hub->radioData->GetRoot(), "CommonSet.Expert");
    std::vector<std::string> names;
    for (const CNode* child : group.Children()) names.push_back(child->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"FastScnTim", "SlwScnTim", "EmrSwOnTim", "EmrSwOfTim",
                                               "EmrStrRepTim", "BeepFreqL", "BeepFreqH", "DTCSInvTx",
                                               "DTCSInvRx", "UsrCtcssFreq", "PwrSavTim1", "PwrSavTim2"}));
    for (const char* name : {"BeepFreqL", "BeepFreqH"}) {
        auto* beep = dynamic_cast<CT7ZRBeepFreqNode*>(&node(name));
        ASSERT_NE(beep, nullptr) << name;
        EXPECT_EQ(beep->GetInt(), 400);
        EXPECT_EQ(beep->GetDefault(), 400);
        EXPECT_EQ(beep->GetMin(), 400);
        EXPECT_EQ(beep->GetMax(), 3000);
        // The unit scales the stored integer: beep nodes hold whole Hz, while the tone node
        // further down uses 10 and holds tenths, so its 600 stands for 60.0 Hz.
        EXPECT_EQ(beep->GetUnit(), 1);
        EXPECT_EQ(beep->GetParseLow(), 400);
        EXPECT_EQ(beep->GetParseHigh(), 3000);
    }
    auto* tone = dynamic_cast<CT7ZRUsrCtcssFreqNode*>(&node("UsrCtcssFreq"));
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->GetInt(), 600);
    EXPECT_EQ(tone->GetDefault(), 600);
    EXPECT_EQ(tone->GetMin(), 600);
    EXPECT_EQ(tone->GetMax(), 3000);
    EXPECT_EQ(tone->GetUnit(), 10);
    for (const char* name : {"DTCSInvTx", "DTCSInvRx"}) {
        auto* bit = dynamic_cast<CNumNode*>(&node(name));
        ASSERT_NE(bit, nullptr);
        EXPECT_EQ(bit->Texts(), (CListValue::TextTable{{"Normal", 0}, {"Inverse", 1}}));
    }
    for (const char* name : {"FastScnTim", "SlwScnTim", "EmrSwOnTim", "EmrSwOfTim", "EmrStrRepTim",
                             "PwrSavTim1", "PwrSavTim2"}) {
        auto* num = dynamic_cast<CNumNode*>(&node(name));
        ASSERT_NE(num, nullptr);
        EXPECT_EQ(num->GetMax(), 255) << name;
        EXPECT_TRUE(num->Texts().empty()) << name;
    }
}

// The image is loaded with whole rows, including many bytes that belong to other settings, so the
// final comparison also proves that encoding leaves those alone. One case is 0x00A1, which holds
// 0x10: both DTCS bits are clear and bit 4 has to survive.
TEST_F(ExpertSectionTest, FactoryBytesDecodeToTheirSettingsAndEncodeBackUnchanged) {
    const uint8_t rows[][16] = {
        {0xFF, 0xC0, 0x00, 0xBF, 0x5F, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0xF8, 0x0A, 0x0E, 0x0F},
        {0x00, 0x10, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x1E, 0x1E, 0x1E, 0x50, 0x50, 0x50, 0x50, 0x46},
        {0x0A, 0x0A, 0x0A, 0x0A, 0x1E, 0x32, 0x1E, 0x10, 0x10, 0x14, 0x0A, 0x0A, 0x1E, 0x14, 0x05, 0x0A},
        {0x1E, 0x00, 0x3C, 0x3C, 0x32, 0x3C, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    // Row r covers the 16 bytes from 0x0090 + 16 * r, so the last one ends at 0x00CF.
    for (uint32_t r = 0; r < 4; ++r)
        for (uint32_t i = 0; i < 16; ++i) image.SetByte(0x0090 + 16 * r + i, rows[r][i]);
    const uint8_t row1d0[] = {0x0A, 0x06, 0x06, 0x0F, 0x06, 0x32, 0x08, 0x00,
                              0x00, 0x00, 0x08, 0x79, 0x08, 0x79, 0x08, 0x79};
    for (uint32_t i = 0; i < 16; ++i) image.SetByte(0x01D0 + i, row1d0[i]);
    const std::vector<uint8_t> before = Bytes();

    DecodeExpert(ctx());
    const std::vector<std::pair<const char*, int>> expected = {
        {"FastScnTim", 30},   {"SlwScnTim", 30},     {"EmrSwOnTim", 20},  {"EmrSwOfTim", 10},
        {"EmrStrRepTim", 10}, {"BeepFreqL", 500},    {"BeepFreqH", 1000}, {"DTCSInvTx", 0},
        {"DTCSInvRx", 0},     {"UsrCtcssFreq", 885}, {"PwrSavTim1", 50},  {"PwrSavTim2", 60},
    };
    // The tones come from dividers: 0xBF is 191 and gives 96000 / 192 = 500 Hz, and 0x0879 is
    // 2169, which gives 1920000 / 2169, rounded to 885 tenths.
    for (const auto& [name, value] : expected) EXPECT_EQ(node(name).GetInt(), value) << name;
    EXPECT_EQ(node("UsrCtcssFreq").GetText(), "88.50000");
    EncodeExpert(ctx());
    EXPECT_EQ(Bytes(), before);
}

// Pairs a stored divider with a node value, in Hz for the beeps and in tenths of Hz for the user
// tone. The decode suites read it from left to right, the encode suites from right to left.
struct DividerCase {
    int divider;
    int value;
};

class BeepDividerDecodeTest : public ExpertSectionTest, public ::testing::WithParamInterface<DividerCase> {};

// The frequency is 96000 / (divider + 1), rounded and then limited to 400 to 3000. Divider 86
// gives 96000 / 87 = 1103.4, stored as 1103. The added 1 also keeps divider 0 from dividing by
// zero.
TEST_P(BeepDividerDecodeTest, GivesTheFrequencyWithinRange) {
    image.SetByte(0x0093, GetParam().divider);
    image.SetByte(0x0094, GetParam().divider);
    DecodeExpert(ctx());
    EXPECT_EQ(node("BeepFreqL").GetInt(), GetParam().value);
    EXPECT_EQ(node("BeepFreqH").GetInt(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Dividers, BeepDividerDecodeTest,
                         ::testing::Values(DividerCase{95, 1000}, DividerCase{0, 3000}, // 96000 limited
                                           DividerCase{255, 400},                       // 375 limited
                                           DividerCase{86, 1103}, DividerCase{191, 500},
                                           DividerCase{31, 3000}, DividerCase{239, 400}));

class BeepDividerEncodeTest : public ExpertSectionTest, public ::testing::WithParamInterface<DividerCase> {};

// The inverse is 96000 / frequency, rounded, minus 1. For 1100 Hz that is 87.27, rounded to 87 and
// stored as 86.
TEST_P(BeepDividerEncodeTest, StoresTheRoundedDivider) {
    DecodeExpert(ctx());
    node("BeepFreqH").SetInt(GetParam().value);
    EncodeExpert(ctx());
    EXPECT_EQ(image.GetByte(0x0094), GetParam().divider);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, BeepDividerEncodeTest,
                         ::testing::Values(DividerCase{86, 1100}, DividerCase{95, 1000},
                                           DividerCase{239, 400}, DividerCase{31, 3000},
                                           DividerCase{191, 500}));

class UsrCtcssDecodeTest : public ExpertSectionTest, public ::testing::WithParamInterface<DividerCase> {};

// The value is 1920000 / divider without an added 1, so 3200 gives exactly 600. A divider of 0
// therefore needs its own case, and it yields the lower limit.
TEST_P(UsrCtcssDecodeTest, GivesTenthsOfHzWithinRange) {
    image.PutWord(0x01DA, GetParam().divider, 1);
    DecodeExpert(ctx());
    EXPECT_EQ(node("UsrCtcssFreq").GetInt(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Dividers, UsrCtcssDecodeTest,
                         ::testing::Values(DividerCase{2866, 670}, DividerCase{0x0879, 885},
                                           DividerCase{0, 600},      // no division by zero
                                           DividerCase{0xFFFF, 600}, // 29.3 limited
                                           DividerCase{1, 3000}, DividerCase{640, 3000},
                                           DividerCase{3200, 600},
                                           DividerCase{2048, 938})); // 937.5 rounds up

class UsrCtcssEncodeTest : public ExpertSectionTest, public ::testing::WithParamInterface<DividerCase> {};

// Checks the two bytes separately to fix their order: 670 gives 1920000 / 670 = 2865.7, rounded to
// 2866 or 0x0B32, so 0x0B goes to 0x01DA and 0x32 to 0x01DB.
TEST_P(UsrCtcssEncodeTest, StoresTheDividerBigEndian) {
    DecodeExpert(ctx());
    node("UsrCtcssFreq").SetInt(GetParam().value);
    EncodeExpert(ctx());
    EXPECT_EQ(image.GetByte(0x01DA), GetParam().divider >> 8);
    EXPECT_EQ(image.GetByte(0x01DB), GetParam().divider & 0xFF);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, UsrCtcssEncodeTest,
                         ::testing::Values(DividerCase{0x0B32, 670}, DividerCase{3200, 600},
                                           DividerCase{640, 3000}, DividerCase{2169, 885}));

TEST_F(ExpertSectionTest, TypedTonesKeepTheirDividers) {
    // What the nodes' own parsers store is what the image gives back.
    DecodeExpert(ctx());
    node("UsrCtcssFreq").SetText("67.0");
    node("BeepFreqL").SetText("1100");
    EncodeExpert(ctx());
    EXPECT_EQ(image.GetWord(0x01DA, 1), 2866);
    EXPECT_EQ(image.GetByte(0x0093), 86);
    DecodeExpert(ctx());
    EXPECT_EQ(node("UsrCtcssFreq").GetInt(), 670);
    // The typed 1100 doesn't come back, because 86 is the nearest divider and stands for 1103 Hz.
    // From here on it is stable, since 1103 encodes to 86 again.
    EXPECT_EQ(node("BeepFreqL").GetInt(), 1103);
}

TEST_F(ExpertSectionTest, EveryDividerSettlesAfterOneDecodeAndEncode) {
    for (int n = 0; n < 256; ++n) {
        image.SetByte(0x0093, n);
        DecodeExpert(ctx());
        EncodeExpert(ctx());
        const int settled = image.GetByte(0x0093);
        // 31 and 239 are the dividers of 3000 and 400 Hz. Smaller or larger bytes are limited to
        // these on decoding, while those in between must come back exactly.
        EXPECT_GE(settled, 31);
        EXPECT_LE(settled, 239);
        if (n >= 31 && n <= 239) {
            EXPECT_EQ(settled, n) << n;
        }
        DecodeExpert(ctx());
        EncodeExpert(ctx());
        ASSERT_EQ(image.GetByte(0x0093), settled) << n;
    }
    // Takes every seventh word. The result is not compared with w, since tenths of Hz are coarser
    // than the dividers over much of the range: 2867 decodes to 670, which encodes as 2866. What
    // must hold is that the second pass changes nothing.
    for (int w = 0; w < 0x10000; w += 7) {
        image.PutWord(0x01DA, w, 1);
        DecodeExpert(ctx());
        EncodeExpert(ctx());
        const int settled = image.GetWord(0x01DA, 1);
        DecodeExpert(ctx());
        EncodeExpert(ctx());
        ASSERT_EQ(image.GetWord(0x01DA, 1), settled) << w;
    }
}

// Gives the place of a field as its byte address, lowest bit and width in bits.
struct FieldCase {
    const char* name;
    uint32_t address;
    int low, count;
};

class ExpertFieldTest : public ExpertSectionTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ExpertFieldTest, PlainFieldMapsToItsBits) {
    const FieldCase& c = GetParam();
    // The byte value has one zero bit, so a field that simply came out at its maximum of 255 would
    // fail.
    const int raw = (1 << c.count) - 1 - (c.count > 1 ? 2 : 0); // 0xFD for bytes, 1 for bits
    SetBits(image, c.address, c.low, c.count, raw);
    DecodeExpert(ctx());
    EXPECT_EQ(node(c.name).GetInt(), raw);
    // Starts again from zero, and the decode resets the nodes to match, so that the value set next
    // is the one plain field that isn't zero.
    Fill(0x00);
    DecodeExpert(ctx());
    node(c.name).SetInt(raw);
    EncodeExpert(ctx());
    EXPECT_EQ(GetBits(image, c.address, c.low, c.count), raw);
    // Looks at the other bits of this byte and not at the whole image, because a zero beep divider
    // decodes to 3000 Hz and is written back as 31. For the two DTCS bits, which share 0x00A1, it
    // shows that setting one leaves the other clear.
    EXPECT_EQ(image.GetByte(c.address) & ~(((1 << c.count) - 1) << c.low), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ExpertFieldTest,
    ::testing::Values(FieldCase{"FastScnTim", 0x00A8, 0, 8}, FieldCase{"SlwScnTim", 0x00A9, 0, 8},
                      FieldCase{"EmrSwOnTim", 0x00B9, 0, 8}, FieldCase{"EmrSwOfTim", 0x00BA, 0, 8},
                      FieldCase{"EmrStrRepTim", 0x00BB, 0, 8}, FieldCase{"PwrSavTim1", 0x00C4, 0, 8},
                      FieldCase{"PwrSavTim2", 0x00C5, 0, 8}, FieldCase{"DTCSInvTx", 0x00A1, 7, 1},
                      FieldCase{"DTCSInvRx", 0x00A1, 6, 1}));

} // namespace
