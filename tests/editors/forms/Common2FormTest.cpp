/*
 * Tests the Common 2 page, whose nodes use different units: the lockout penalty counts seconds,
 * the reverse burst hundredths and the man down timer tenths. Load turns them into text and list
 * selections, and Store reads those back, scaling and limiting them to one byte. The same values
 * are then checked on the printout. The form takes no edition, so one document type is enough.
 */
#include "editors/forms/Common2Form.h"
#include "MchFormSupport.h"
#include "PrintRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using V = std::vector<std::string>;

class Common2 : public ::testing::Test {
protected:
    Common2() : doc(kEditionPMR) {}
    CNode& Group() { return NodeAtPath(doc.Root(), "CommonSet.Common2"); }
    int Get(const char* name) { return GetChildInt(&Group(), name); }
    void Set(const char* name, int v) { SetChildInt(&Group(), name, v); }
    // Builds a new form on each call, because a loaded form keeps its own copies and does not
    // notice later changes to the nodes.
    CT7ZRCommon2Form Open() {
        CT7ZRCommon2Form form;
        form.Load(doc.Root());
        return form;
    }
    MchDoc doc;
};

TEST_F(Common2, OpeningShowsTimersListsAndBursts) {
    Set("LckOutPenTim", 0);
    Set("RevBurst", 75);
    Set("ManDnTim", 25);
    // The group code node holds the number shown, so 3 selects the third entry. The tone start
    // timing node below holds an index from 0, so 2 selects the third entry as well, 0.600.
    Set("ScrmGrp", 3);
    Set("TonStrTim", 2);
    Set("TonBurst", 1);
    CT7ZRCommon2Form form = Open();
    EXPECT_EQ(form.lockoutPenalty, "OFF");
    EXPECT_EQ(form.reverseBurst, "0.750");
    EXPECT_EQ(form.manDownTimer, "2.5");
    EXPECT_EQ(Entries(form.toneBurst), (V{"Notone", "Phase"}));
    // This list is the sorted kind, so its entries have to be in alphabetical order for node value
    // and index to agree.
    EXPECT_TRUE(form.toneBurst.IsSorted());
    EXPECT_EQ(SelectedText(form.toneBurst), "Phase");
    EXPECT_EQ(Entries(form.scramblerType), (V{"Rolling", "Non-Rolling"}));
    EXPECT_EQ(Entries(form.groupCode), (V{"1", "2", "3", "4"}));
    EXPECT_EQ(SelectedText(form.groupCode), "3");
    EXPECT_EQ(Entries(form.syncCapture), (V{"Standard", "Continuous"}));
    EXPECT_EQ(Entries(form.toneStartTiming), (V{"OFF", "0.300", "0.600", "1.100"}));
    EXPECT_EQ(SelectedText(form.toneStartTiming), "0.600");
    // The form above still holds 0.750, so only a second one can show that zero reads OFF.
    Set("RevBurst", 0);
    EXPECT_EQ(Open().reverseBurst, "OFF");
}

TEST_F(Common2, TypedTextsAreScaledAndListsStoreTheirTexts) {
    struct Case {
        const char* lockout;
        const char* reverse;
        const char* manDown;
        int lockoutValue, reverseValue, manDownValue;
    };
    // Surplus digits are dropped after scaling: 0.755 is 75.5 hundredths and stores 75, and 2.56
    // is 25.6 tenths and stores 25. The lockout penalty rounds 1.96 up to 2. Too large a value,
    // such as 25.6 with its 256 tenths, stops at 255, a negative one at 0, and the smallest steps
    // 0.01 and 0.1 must survive as 1.
    const Case cases[] = {
        {"5", "0.755", "2.56", 5, 75, 25},
        {"OFF", "OFF", "abc", 0, 0, 0},
        {"1.96", "2.559", "25.6", 2, 255, 255},
        {"-1", "0.01", "0.1", 0, 1, 1},
    };
    for (const Case& c : cases) {
        CT7ZRCommon2Form form = Open();
        form.lockoutPenalty = c.lockout;
        form.reverseBurst = c.reverse;
        form.manDownTimer = c.manDown;
        form.Store(doc.Root());
        EXPECT_EQ(Get("LckOutPenTim"), c.lockoutValue) << c.lockout;
        EXPECT_EQ(Get("RevBurst"), c.reverseValue) << c.reverse;
        EXPECT_EQ(Get("ManDnTim"), c.manDownValue) << c.manDown;
    }
    CT7ZRCommon2Form form = Open();
    // Selecting index 3 stores 4 for the group code but 3 for the start timing, the same offset as
    // when loading.
    form.groupCode.SetCurSel(3);
    form.toneStartTiming.SetCurSel(3);
    form.syncCapture.SetCurSel(1);
    form.scramblerType.SetCurSel(1);
    form.toneBurst.SetCurSel(0);
    form.Store(doc.Root());
    EXPECT_EQ(Get("ScrmGrp"), 4);
    EXPECT_EQ(Get("TonStrTim"), 3);
    EXPECT_EQ(Get("SyncCap"), 1);
    EXPECT_EQ(Get("ScrmType"), 1);
    EXPECT_EQ(Get("TonBurst"), 0);
}

TEST_F(Common2, TheManDownTimerFollowsItsBoxAndStoresGreyedOut) {
    Set("ManDnOn", 1);
    CT7ZRCommon2Form form = Open();
    EXPECT_TRUE(form.IsEnabled(kC2ManDownTimer));
    // Enabling is worked out from the member at the time of the call, so clearing the box takes
    // effect without a new load.
    form.manDownOn = 0;
    EXPECT_FALSE(form.IsEnabled(kC2ManDownTimer));
    EXPECT_FALSE(form.IsEnabled(kC2ManDownTimerLabel));
    EXPECT_TRUE(form.IsEnabled(kC2ReverseBurst));
    // Greying a field out does not stop it from being stored: 4.2 still arrives as 42 tenths.
    form.manDownTimer = "4.2";
    form.Store(doc.Root());
    EXPECT_EQ(Get("ManDnOn"), 0);
    EXPECT_EQ(Get("ManDnTim"), 42);
}

TEST_F(Common2, PrintShowsEveryRowWithItsJoinedLabel) {
    Set("LckOutPenTim", 3);
    Set("TonBurst", 1);
    Set("RevBurst", 0);
    Set("ScrmType", 1);
    Set("ScrmGrp", 2);
    Set("SyncCap", 0);
    Set("TonStrTim", 3);
    Set("ManDnOn", 1);
    // 125 tenths print as 12.5, so paper and page use the same scale.
    Set("ManDnTim", 125);
    Set("TrDataOut", 0);
    auto printed = print_test::PrintOnePage(
        [&](CPrinterDC& dc, CRect area) { CT7ZRCommon2Print(doc.Root()).PrintSettings(dc, area); });
    using Rows = std::vector<std::vector<std::string>>;
    // Labels carry the name of their group in front, such as CTCSS or Scrambler, because a printed
    // row stands without the box around it on the page.
    EXPECT_EQ(print_test::Body(printed), (Rows{{"Lockout Penalty Timer", "3.000"},
                                               {"CTCSS Tone Burst", "Phase"},
                                               {"CTCSS Reverse Burst", "OFF"},
                                               {"Scrambler Type", "Non-Rolling"},
                                               {"Scrambler Group Code", "2"},
                                               {"Scrambler Synchronous Capture", "Standard"},
                                               {"Scrambler Tone Start Timing", "1.100"},
                                               {"Man Down ON", "ON"},
                                               {"Man Down Timer", "12.5"},
                                               {"Transceiver Data Out", "Inhibit"}}));
    // The label column is 20 widths here, wider than the 15 of the Common 1 printout, while the
    // value column is 18 in both.
    EXPECT_EQ(printed.frames[1][0].Width(), 20 * printed.w);
    EXPECT_EQ(printed.frames[1][1].Width(), 18 * printed.w);
}

} // namespace
