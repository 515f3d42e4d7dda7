/*
 * Checks the scan list rows and the two scan dialogs on a document in memory, mostly once per
 * edition. Load copies the document into a form's members, the tests set those members as a user
 * would, and Store writes them back, so an edit reaches the document only with Store. RotSel
 * affects both the row texts and the dialog: on "Bank", modes that use the rotary selector are not
 * offered and show as "Scan OFF".
 */
#include "editors/forms/ScanListForm.h"
#include "MchFormSupport.h"
#include "editors/forms/DialogTemplate.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

class ScanList : public ::testing::TestWithParam<int> {
protected:
    ScanList() : doc(GetParam()) {}
    // Lists are numbered from 1 but rows from 0, so List(3) is row 2.
    CNode& List(int n) { return NodeAtPath(doc.Root(), ScanListPath(n)); }
    CNode& Com() { return NodeAtPath(doc.Root(), "ScanList.ScanCom"); }
    void SetRotary(const char* text) {
        SetChildText(&NodeAtPath(doc.Root(), "CommonSet.KeyDisp"), "RotSel", text);
    }
    CT7ZRScanListDlgForm Open(int n) {
        CT7ZRScanListDlgForm form(n);
        // RotSel counts as it stands at Load, so a test that changes it opens the form again.
        form.Load(doc.Root());
        return form;
    }

    MchDoc doc;
};

TEST_P(ScanList, RowsShowModeTextSwitches) {
    SetChildText(&List(3), "Mode", "MODE2(Prio-A)");
    SetChildString(&List(3), "Text", "Airport");
    SetChildInt(&List(3), "TextOn", 0);
    SetChildInt(&List(3), "PwrSave", 1);
    EXPECT_EQ(ScanListRowTexts(doc.Root(), 2), (Texts{"3", "MODE2(Prio-A)", "Airport", "OFF", "ON"}));
    EXPECT_EQ(ScanListRowTexts(doc.Root(), 9)[0], "10");
    EXPECT_EQ(ScanListStatusText(9), " - 10");
    EXPECT_EQ(ScanListStatusText(-1), "     ");
}

TEST_P(ScanList, WithTheRotarySelectorOnBanksRotaryModesAreScanOff) {
    SetChildText(&List(2), "Mode", "MODE3(R.Sel)");
    SetChildText(&List(4), "Mode", "MODE2(R.Sel)");
    SetChildText(&List(5), "Mode", "MODE3(Prio-A)");
    SetRotary("Bank");
    EXPECT_EQ(ScanListRowTexts(doc.Root(), 1)[1], "Scan OFF");
    // Only the text differs: list 4 keeps its stored mode, which shows again once RotSel changes
    // below.
    EXPECT_EQ(ScanListRowTexts(doc.Root(), 3)[1], "Scan OFF");
    EXPECT_EQ(ScanListRowTexts(doc.Root(), 4)[1], "MODE3(Prio-A)");

    CT7ZRScanListDlgForm form = Open(2);
    EXPECT_EQ(form.modeList.GetEntries(), (Texts{"Scan OFF", "MODE1", "MODE2(Prio-A)", "MODE3(Prio-A)"}));
    EXPECT_EQ(form.mode, "Scan OFF");
    // Nothing was edited, yet Store writes the mode on show, so list 2 loses its rotary mode for
    // good.
    form.Store(doc.Root());
    EXPECT_EQ(GetChildText(&List(2), "Mode"), "Scan OFF");
    EXPECT_EQ(GetChildInt(&List(2), "ModeB"), 0); // the list offered, never stored

    // Another rotary selector: all six modes, and the rotary mode stays.
    SetRotary("MR CH(Home)");
    EXPECT_EQ(ScanListRowTexts(doc.Root(), 3)[1], "MODE2(R.Sel)");
    form = Open(4);
    EXPECT_EQ(form.modeList.GetCount(), 6);
    EXPECT_EQ(form.modeList.GetItemText(5), "MODE3(R.Sel)");
    EXPECT_EQ(form.mode, "MODE2(R.Sel)");
    form.Store(doc.Root());
    EXPECT_EQ(GetChildInt(&List(4), "Mode"), 4);
}

TEST_P(ScanList, TheListDialogStoresModeTextAndSwitches) {
    CT7ZRScanListDlgForm form = Open(7);
    form.mode = "MODE1";
    // A percent sign must pass unchanged through Store, the save and the reload.
    form.text = "Night %B";
    form.textOn = 1;
    form.pwrSave = 0;
    form.Store(doc.Root());
    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(ScanListRowTexts(reloaded->Root(), 6), (Texts{"7", "MODE1", "Night %B", "ON", "OFF"}));

    CT7ZRScanListDlgForm again(7);
    again.Load(reloaded->Root());
    EXPECT_EQ(again.text, "Night %B");
    EXPECT_EQ(again.textOn, 1);
    EXPECT_EQ(again.pwrSave, 0);

    TextFilter rule = CT7ZRScanListDlgForm::TextRule();
    std::string typed = std::string(24, 'n') + "x";
    // The rule shortens the string in place to 24 characters and returns 1 for this input, which
    // is one too long.
    EXPECT_EQ(rule(typed), 1);
    EXPECT_EQ(typed, std::string(24, 'n'));
}

TEST_P(ScanList, TheSettingDialogShowsSecondsStoresTenthsAndHidesAutoChCallInLmr) {
    // Times are stored in tenths of a second: 25 shows as "2.500".
    SetChildInt(&Com(), "StopTim", 25);
    SetChildInt(&Com(), "ResTim", 3);
    SetChildInt(&Com(), "PwrOnScan", 1);
    SetChildInt(&Com(), "AutChCal", 1);
    CT7ZRScanSettingDlgForm form(GetParam());
    form.Load(doc.Root());
    EXPECT_EQ(form.stopTimer, "2.500");
    EXPECT_EQ(form.resumeTimer, "0.300");
    EXPECT_EQ(form.pwrOnScan, 1);
    EXPECT_EQ(form.autoChCall, 1);
    EXPECT_EQ(form.IsVisible(kScanAutoChCall), GetParam() == kEditionPMR);
    EXPECT_TRUE(form.IsVisible(kScanPwrOnScan));

    struct Case {
        const char* typed;
        int stored;
    };
    // Seconds are cut to tenths and kept within 0-255: "0.36" gives 3, "30" would be 300 and gives
    // 255, "-2" gives 0. "1e30" is read as 1, so 10. Text without a number leaves the stored 9
    // alone.
    const Case cases[] = {
        {"2.5", 25},  {"30", 255}, {"0.36", 3}, {"1.25", 12}, {"-2", 0},  {"99999999999999999999", 255},
        {"1e30", 10}, {"", 9},     {"abc", 9},  {"nan", 9},   {"inf", 9},
    };
    for (const Case& c : cases) {
        // Each pass starts again from 9, so a value left alone can be told from one stored by the
        // case before.
        SetChildInt(&Com(), "ResTim", 9);
        form.Load(doc.Root());
        form.resumeTimer = c.typed;
        form.pwrOnScan = 0;
        form.Store(doc.Root());
        EXPECT_EQ(GetChildInt(&Com(), "ResTim"), c.stored) << c.typed;
        // The untouched "2.500" must go back as 25, with no drift from the conversion to seconds.
        EXPECT_EQ(GetChildInt(&Com(), "StopTim"), 25) << c.typed;
        EXPECT_EQ(GetChildInt(&Com(), "PwrOnScan"), 0);
        EXPECT_EQ(GetChildInt(&Com(), "AutChCal"), 1); // hidden in LMR, stored as loaded
    }
}

TEST(ScanListTemplates, CaptionsFontsAndNames) {
    const CDialogTemplate& list = ScanListTemplate();
    EXPECT_EQ(list.id, 29013);
    EXPECT_STREQ(list.caption, "Edit Scan List");
    // AccessibleName wants a position in the template, so ControlIndex first looks up the
    // control's id.
    EXPECT_EQ(AccessibleName(list, ControlIndex(list, kScanModeList)), "Mode");
    EXPECT_EQ(AccessibleName(list, ControlIndex(list, kScanTextEdit)), "Text"); // named by its group box
    EXPECT_EQ(AccessibleName(list, ControlIndex(list, kScanTextOn)), "ON/OFF");
    const CDialogTemplate& setting = ScanSettingTemplate();
    EXPECT_EQ(setting.id, 29007);
    EXPECT_STREQ(setting.caption, "Scan Setting");
    EXPECT_STREQ(setting.face, "Arial");
    EXPECT_EQ(setting.points, 9);
    EXPECT_EQ(AccessibleName(setting, ControlIndex(setting, kScanResumeTimerEdit)), "Resume Timer");
    EXPECT_EQ(AccessibleName(setting, ControlIndex(setting, kScanAutoChCall)), "Auto CH Call");
}

INSTANTIATE_TEST_SUITE_P(Editions, ScanList, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
