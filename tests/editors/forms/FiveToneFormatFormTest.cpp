/*
 * Tests the dialog and list rows of the 5-tone formats, where typed seconds are not stored as they
 * are. The no-tone timer goes up to an even count of 10 ms, the tone length goes to the nearest
 * tick, and the nodes then apply their own limits. The tests type texts through the fixture, store
 * them and compare the nodes or the row built from them.
 */
#include "editors/forms/FiveToneFormatForm.h"
#include "MchFormSupport.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

class FiveToneFormat : public ::testing::Test {
protected:
    FiveToneFormat() : doc(kEditionPMR) {}
    // Formats count from 0 in the path, the form and the row alike, so one index serves all three.
    CNode& Format(int index) { return NodeAtPath(doc.Root(), FiveToneFormatPath(index)); }
    int Get(int index, const char* name) { return GetChildInt(&Format(index), name); }
    CT7ZR5ToneFormatDlgForm Open(int index) {
        CT7ZR5ToneFormatDlgForm form(index);
        form.Load(doc.Root());
        return form;
    }
    // Store writes all the fields, so a test of one field passes a harmless value for the others.
    void Type(int index, const char* period, const char* noTone, const char* length) {
        CT7ZR5ToneFormatDlgForm form = Open(index);
        form.tonePeriod = period;
        form.noToneTimer = noTone;
        form.toneLength = length;
        form.Store(doc.Root());
    }

    MchDoc doc;
};

TEST_F(FiveToneFormat, NoToneTimerGoesUpToAnEvenCount) {
    // Counts of 10 ms, cut first and then raised to even: 0.05 s is 5 and becomes 6, while 0.0494
    // s is 49 ms, cut to 4, which is even already. The node keeps the result between 2 and 30.
    const std::pair<const char*, int> cases[] = {
        {"0.05", 6},
        {"0.01", 2},
        {"0.30", 30},
        {"0.31", 30}, // 32, limited by the node
        {"0.0495", 6},
        {"0.0494", 4}, // ParseScaled rounds the extra digit
        {"0", 2},
        {"-1", 2},
        {"nan", 2}, // raised to the node's 2
        {"99999999999999999999", 30},
    };
    for (auto [typed, stored] : cases) {
        Type(1, "0.1", typed, "0.1");
        EXPECT_EQ(Get(1, "NoTonTim"), stored) << typed;
    }
}

TEST_F(FiveToneFormat, ToneLengthIsQuantisedToTicks) {
    // (typed seconds, stored milliseconds): n ticks of 10.9375 ms, rounded half up both ways.
    const std::pair<const char*, int> cases[] = {
        {"0.070", 66},   // n = 6
        {"0.100", 98},   // n = 9
        {"0.011", 11},   // n = 1
        {"2.789", 2789}, // n = 255
        {"0.016", 11},   // 1.46 ticks: n = 1
        {"0.017", 22},   // 1.55 ticks: n = 2, 21.875 ms
        {"0.087", 88},   // n = 8, 87.5 ms: the tie goes up
        {"0.0875", 88},  // ParseScaled makes it 87 ms
        {"0.700", 700},  // n = 64
        {"0", 11},       // n = 0 stores 0, raised to the node's 11
        {"9", 2789},     {"99999999999999999999", 2789}, {"-99999999999999999999", 11},
    };
    for (auto [typed, stored] : cases) {
        Type(2, "0.1", "0.1", typed);
        EXPECT_EQ(Get(2, "TonLen"), stored) << typed;
    }
}

TEST_F(FiveToneFormat, PeriodAndRowTexts) {
    Type(3, "0.125", "0.08", "0.070");
    EXPECT_EQ(Get(3, "TonPeriod"), 125);
    EXPECT_EQ(FiveToneFormatRowTexts(doc.Root(), 3), (Texts{"ZVEI2", "0.125", "0.080", "0.066"}));
    // 300 ms is above the period's limit of 255.
    Type(3, "0.3", "0.1", "0.1");
    EXPECT_EQ(Get(3, "TonPeriod"), 255);
    Texts names;
    for (int i = 0; i < k5ToneFormats; ++i) names.push_back(FiveToneFormatRowTexts(doc.Root(), i)[0]);
    EXPECT_EQ(names,
              (Texts{"USER", "CCIR", "ZVEI1", "ZVEI2", "DZVEI", "EEA", "EEA2", "DAPL", "EIA", "DTMF"}));
    EXPECT_EQ(FiveToneFormatStatusText(4), " - DZVEI");
    EXPECT_EQ(FiveToneFormatStatusText(-1), "     ");
}

TEST_F(FiveToneFormat, DtmfHasNoToneLength) {
    // 500 is no whole number of ticks, so it would change if Store wrote the tone length for DTMF.
    // It has to come through untouched even with a text typed in.
    SetChildInt(&Format(9), "TonLen", 500);
    EXPECT_EQ(FiveToneFormatRowTexts(doc.Root(), 9)[3], "-----");
    CT7ZR5ToneFormatDlgForm form = Open(9);
    EXPECT_EQ(form.toneLength, "");
    EXPECT_FALSE(form.IsEnabled(22705));
    EXPECT_FALSE(form.IsEnabled(22702));
    EXPECT_TRUE(form.IsEnabled(22703));
    form.toneLength = "0.1";
    form.noToneTimer = "0.2";
    form.Store(doc.Root());
    EXPECT_EQ(Get(9, "TonLen"), 500);
    EXPECT_EQ(Get(9, "NoTonTim"), 20);
    EXPECT_TRUE(Open(8).IsEnabled(22705));
}

TEST_F(FiveToneFormat, StoringWhatWasOpenedChangesNothing) {
    for (int i = 0; i < k5ToneFormats; ++i) {
        Texts before = FiveToneFormatRowTexts(doc.Root(), i);
        // Rounding must settle after one pass, or opening a format and confirming it would shift
        // its values: a stored 66 reads 0.066, is 6.03 ticks and gives 66 again.
        Open(i).Store(doc.Root());
        EXPECT_EQ(FiveToneFormatRowTexts(doc.Root(), i), before) << i;
    }
    EXPECT_EQ(FiveToneFormatTemplate().id, 29022);
    EXPECT_EQ(AccessibleName(FiveToneFormatTemplate(), ControlIndex(FiveToneFormatTemplate(), 22705)),
              "Tone Length");
}

} // namespace
