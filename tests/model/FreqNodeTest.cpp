#include "model/FreqNode.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

namespace {

struct ParseCase {
    const char *text;
    int stored;
    bool valid;
};

void ExpectStores(CFreqNode &node, int before, const ParseCase &c) {
    node.SetInt(before);
    EXPECT_EQ(node.SetTextChecked(c.text), c.valid) << c.text;
    EXPECT_EQ(node.GetInt(), c.stored) << c.text;
}

constexpr int kBefore = 100000000; // what the node held before each text

const ParseCase kMchCases[] = {
    {"146.52", 146520000, true},
    {"146.00625", 146006250, true}, // 6.25 kHz grid
    {"146.0025", 146002500, true},  // 7.5 kHz grid
    {"146.001", kBefore, true},     // fits no grid: the text is ignored
    {"146.0062", 146006250, true},  // 0.2 kHz lost like in the image, then back onto the grid
    {"900", 799995000, false},      // on the grid, stored clamped, reported out of range
    {"0", 0, true},
    {"-146", 0, true},                // negatives read as 0
    {"2147.48", 799995000, false},    // fits an int: plain grid arithmetic, then clamped
    {"2147.483648", 799995000, true}, // too large for an int: counts as the top of the band
    {"99999999999999", 799995000, true},
    {"abc", 0, true},
};

TEST(MchFreqNode, SnapsTextsOntoTheChannelGrids) {
    CT7ZRMchFreqNode node("FreqRx");
    EXPECT_EQ(node.GetMax(), 799995000);
    EXPECT_EQ(node.GetUnit(), 1000000);
    for (const ParseCase &c : kMchCases)
        ExpectStores(node, kBefore, c);
}

TEST(MchFreqNode, SnapTextRestoresTheFractionTheImageLost) {
    CT7ZRMchFreqNode node("FreqRx");
    node.SetInt(146006000); // 146.00625 MHz after an encode and a decode
    EXPECT_EQ(node.SnapText(), "146.00625");
    EXPECT_EQ(node.GetInt(), 146006250);
    node.SetInt(146520000);
    EXPECT_EQ(node.SnapText(), "146.52000");
    EXPECT_EQ(node.GetText(), "146.52000");
}

const ParseCase kIfCases[] = {
    {"-10.7", -10700000, true}, {"  -10.7", -10700000, true},    {"10.7", 10700000, true},
    {"+0.025", 25000, true},    {"10.71", 1234000, true},        {"0", 0, true},
    {"-200", -99975000, false}, {"99999999999", 99975000, true}, {"-99999999999", -99975000, true},
};

TEST(IfFreqNode, KeepsTheSignAndThe25kHzGrid) {
    CT7ZRIfFreqNode node("IF", -99975000, -99975000, -99975000, 99975000);
    for (const ParseCase &c : kIfCases)
        ExpectStores(node, 1234000, c);
}

TEST(DividerNodes, SnapToTheirHardwareSteps) {
    CT7ZRBeepFreqNode beep("BeepFreq", 400, 400, 400, 3000);
    ExpectStores(beep, 400, {"1000", 1000, true}); // n = 95
    ExpectStores(beep, 400, {"1100", 1103, true}); // n = 86
    ExpectStores(beep, 1000, {"10", 400, true});   // parse limits first
    ExpectStores(beep, 1000, {"9000", 3000, true});

    CT7ZRUsrTonEncNode enc("Enc", 400, 400, 400, 3000);
    ExpectStores(enc, 400, {"1000", 1000, true}); // w = 6400
    ExpectStores(enc, 400, {"1001", 1001, true}); // w = 6406
    ExpectStores(enc, 400, {"1234", 1234, true});
    ExpectStores(enc, 1000, {"0", 400, true});

    CT7ZRUsrCtcssFreqNode ctcss("UsrCtcss", 600, 600, 600, 3000);
    ExpectStores(ctcss, 600, {"67.0", 670, true});   // d = 2866
    ExpectStores(ctcss, 600, {"254.1", 2540, true}); // d = 756: 254.1 Hz is not on the divider grid
    ExpectStores(ctcss, 670, {"1", 600, true});      // clamped to 600..3000 before the divider

    CT7ZRUsrTonDecNode dec("DecL", 400, 400, 400, 3000);
    ExpectStores(dec, 500, {"1234.4", 1234, true});
    ExpectStores(dec, 500, {"5000", 3000, true});
    EXPECT_EQ(dec.GetParseLow(), 400);
    EXPECT_EQ(dec.GetParseHigh(), 3000);
    EXPECT_EQ(dec.SetRounded(3500.4), 3500);
    EXPECT_EQ(dec.GetInt(), 3000);
    EXPECT_EQ(dec.SetRounded(1e12), 2147483647) << "saturates";
    EXPECT_EQ(dec.SetRounded(812.5), 813);
    EXPECT_EQ(dec.GetInt(), 813);
}

TEST(DividerNodes, HugeParseLimitsStayDefined) {
    // The 16-bit step word wraps like the register it models instead of overflowing an int.
    CT7ZRUsrTonEncNode enc("Enc", 0, 0, 0, 2147483647);
    enc.SetText("999999999");
    EXPECT_GE(enc.GetInt(), 0);
    EXPECT_LE(enc.GetInt(), 10240);
}

TEST(FreqNode, NodePartBehaviour) {
    CFreqNode node("1stFreq", 2500, 2500, 2500, 33002, 10);
    node.SetText("123.4");
    EXPECT_EQ(node.GetInt(), 2500) << "out of range: stored clamped";
    node.SetText("3300.2");
    EXPECT_EQ(node.GetInt(), 33002);
    EXPECT_EQ(node.GetText(), "3300.20000");
    node.SetInt(99999);
    EXPECT_EQ(node.GetInt(), 33002);
    EXPECT_FALSE(node.IsModified());
}

TEST(CompositeNodes, OwnTheirDefaultsUntilPointedAtTheRow) {
    CT7ZR2TonRxCodeChNode row("CH1");
    ASSERT_NE(row.GetFirst(), nullptr);
    EXPECT_EQ(row.GetFirst()->GetName(), "1stFreq");
    EXPECT_EQ(row.GetSecond()->GetName(), "2ndFreq");
    EXPECT_EQ(row.GetFirst()->GetInt(), 2500);
    EXPECT_EQ(row.GetFirst()->GetMax(), 33000);
    EXPECT_EQ(row.GetFirst()->GetUnit(), 10);
    for (const char *name : {"1stFreqLo", "1stFreqHi", "2ndFreqLo", "2ndFreqHi"}) {
        CT7ZRUsrTonDecNode *edge = row.GetWindowNode(name);
        ASSERT_NE(edge, nullptr) << name;
        EXPECT_EQ(edge->GetName(), name);
        EXPECT_EQ(edge->GetInt(), 250);
        EXPECT_EQ(edge->GetMin(), 239);
        EXPECT_EQ(edge->GetParseHigh(), 3402);
    }
    EXPECT_EQ(row.GetWindowNode("Text"), nullptr);
    CFreqNode child("1stFreq", 2500, 2500, 2500, 33002, 10);
    row.SetFirst(&child);
    EXPECT_EQ(row.GetFirst(), &child);
    EXPECT_TRUE(row.Children().empty());
    row.SetInt(4);
    EXPECT_EQ(row.GetText(), "CH1");

    CT7ZR5TonUsrTonNode tone("UsrTon1");
    EXPECT_EQ(tone.GetEnc()->GetName(), "Enc");
    EXPECT_EQ(tone.GetDecLow()->GetName(), "DecL");
    EXPECT_EQ(tone.GetDecHigh()->GetName(), "DecH");
    for (CFreqNode *node : {tone.GetEnc(), tone.GetDecLow(), tone.GetDecHigh()}) {
        EXPECT_EQ(node->GetInt(), 400);
        EXPECT_EQ(node->GetMax(), 3000);
    }
    EXPECT_NE(dynamic_cast<CT7ZRUsrTonEncNode *>(tone.GetEnc()), nullptr);
}

TEST(CompositeNodes, ChannelSlotPointsAtItselfUntilRotated) {
    CT7ZRMchNode slot("CH5"), other("CH6");
    EXPECT_EQ(slot.GetFields(), &slot);
    slot.SetFields(&other);
    EXPECT_EQ(slot.GetFields(), &other);
}

// Numbers are read and written the same way whatever decimal separator the user's locale has.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
        std::locale::global(std::locale("de_DE.UTF-8"));
        // Make sure the locale really uses the comma, or the test would prove nothing.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_STREQ(probe, "1,5");
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(DecimalCommaLocale, FrequencyNodesParseAndFormatWithThePoint) {
    CT7ZRMchFreqNode mch("FreqRx");
    for (const ParseCase &c : kMchCases)
        ExpectStores(mch, kBefore, c);
    mch.SetText("146,52"); // a comma is not our decimal point here either
    EXPECT_EQ(mch.GetInt(), 146000000);
    mch.SetInt(146006250);
    EXPECT_EQ(mch.GetText(), "146.00625");

    CT7ZRIfFreqNode ifNode("IF", -99975000, -99975000, -99975000, 99975000);
    for (const ParseCase &c : kIfCases)
        ExpectStores(ifNode, 1234000, c);
    EXPECT_EQ(ifNode.GetText(), "-99.97500");

    CT7ZRUsrCtcssFreqNode ctcss("UsrCtcss", 600, 600, 600, 3000);
    ctcss.SetText("67.0");
    EXPECT_EQ(ctcss.GetInt(), 670);
    EXPECT_EQ(ctcss.FormatText(), "67.00000");

    CT7ZRUsrTonDecNode dec("DecL", 400, 400, 400, 3000);
    dec.SetText("1234.6");
    EXPECT_EQ(dec.GetInt(), 1235);
}

TEST_F(DecimalCommaLocale, ParseScaledReadsThePoint) {
    EXPECT_EQ(ParseScaled("1.25", 10), 12);
    EXPECT_EQ(ParseScaled("0.36", 10), 3);
    EXPECT_EQ(ParseScaled("1,25", 10), 10);
}

} // namespace
