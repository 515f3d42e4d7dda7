/*
 * Drives the two-tone timer dialog over the document node 2ToneCodeCH.RXCodeCom. The form holds
 * seconds as text and the node holds counts: steps of 10 ms for the no-tone timer, 0.1 s for the
 * group timer and whole seconds for the beep repeat and auto TX timers. Store converts from text
 * to count and Load goes the other way. Text that does not begin with a number leaves its node as
 * it was, while a number out of range is limited.
 */
#include "editors/forms/TwoToneSettingForm.h"
#include "MchFormSupport.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mch_test;

class TwoToneSetting : public ::testing::Test {
protected:
    TwoToneSetting() : doc(kEditionLMR) {}
    CNode& Com() { return NodeAtPath(doc.Root(), "2ToneCodeCH.RXCodeCom"); }
    int Get(const char* name) { return GetChildInt(&Com(), name); }
    CT7ZR2ToneSettingDlgForm Open() {
        CT7ZR2ToneSettingDlgForm form;
        form.Load(doc.Root());
        return form;
    }

    MchDoc doc;
};

struct TimerCase {
    const char* typed;
    int before; // the node's value when the dialog opens
    int stored;
};

// The no-tone timer: the count of 10 ms, cut, limited to 2..30, then made even by clearing bit 0.
TEST_F(TwoToneSetting, NoToneTimerIsLimitedBeforeItIsMadeEven) {
    // Traced: 0.05 s is 5 steps, inside 2..30, and clearing bit 0 gives 4; 0.01 s is 1 step and is
    // raised to 2. 2.60 s is 260 steps and has to be limited before it is narrowed to a byte, so
    // it ends at 30. The starting value 10 is never an expected result, so a node left unwritten
    // would show.
    const TimerCase cases[] = {
        {"0.05", 10, 4},
        {"0.01", 10, 2},
        {"3.00", 10, 30},
        {"2.60", 10, 30}, // 260 wraps to 4 in a byte
        {"0.58", 10, 30}, // 58 steps
        {"0.29", 10, 28},
        {"0.299", 10, 28},
        {"0.16", 10, 16},
        {"-1", 10, 2},
        {"99999999999999999999", 10, 30},
        {"", 12, 12},
        {"abc", 12, 12},
        {"nan", 12, 12},
        {"inf", 14, 14},  // no number: unchanged
        {"1e30", 10, 30}, // the number ends at the exponent: 1 s
    };
    for (const TimerCase& c : cases) {
        SetChildInt(&Com(), "NoTonTim", c.before);
        CT7ZR2ToneSettingDlgForm form = Open();
        form.noToneTimer = c.typed;
        form.Store(doc.Root());
        EXPECT_EQ(Get("NoTonTim"), c.stored) << c.typed;
    }
}

TEST_F(TwoToneSetting, OtherTimersAreCutToTheirSteps) {
    struct Case {
        const char* group;
        const char* beep;
        const char* autoTx;
        int groupTim, beepRepTim, autTxTim;
    };
    // The document is not reset between rows, so their order matters: the row without numbers
    // expects 7, 12 and 9 because the row before it stored them. Reading stops at the first
    // character that is no part of the number, which is why 12abc gives 12.
    const Case cases[] = {
        {"0.35", "4.96", "5.000", 3, 4, 5}, // cut, not rounded
        {"0.58", "70", "255", 5, 60, 255},  // limited by the nodes
        {"25.5", "0", "256", 255, 0, 255},
        {"25.6", "-3", "-1", 255, 0, 0},
        {"0.7", "12abc", " 9", 7, 12, 9},
        {"", "x", "", 7, 12, 9}, // no number: unchanged
        {"99999999999999999999", "99999999999999999999", "-99999999999999999999", 255, 60, 0},
    };
    for (const Case& c : cases) {
        CT7ZR2ToneSettingDlgForm form = Open();
        form.groupTimer = c.group;
        form.beepRepeatTimer = c.beep;
        form.autoTxTimer = c.autoTx;
        form.Store(doc.Root());
        EXPECT_EQ(Get("GroupTim"), c.groupTim) << c.group;
        EXPECT_EQ(Get("BeepRepTim"), c.beepRepTim) << c.beep;
        EXPECT_EQ(Get("AutTxTim"), c.autTxTim) << c.autoTx;
    }
}

TEST_F(TwoToneSetting, OpeningShowsSecondsAndPrintRowsMatch) {
    // An even count, as an odd one would lose bit 0 in the store below.
    SetChildInt(&Com(), "NoTonTim", 4);
    SetChildInt(&Com(), "GroupTim", 35);
    SetChildInt(&Com(), "BeepRepTim", 60);
    SetChildInt(&Com(), "AutTxTim", 7);
    CT7ZR2ToneSettingDlgForm form = Open();
    EXPECT_EQ(form.noToneTimer, "0.040");
    EXPECT_EQ(form.groupTimer, "3.500");
    EXPECT_EQ(form.beepRepeatTimer, "60.000");
    EXPECT_EQ(form.autoTxTimer, "7.000");
    EXPECT_EQ(CT7ZR2ToneSettingDlgForm::PrintRows(doc.Root()), (LabelValueRows{
                                                                   {"Notone Timer", "0.040"},
                                                                   {"Group Timer", "3.500"},
                                                                   {"Beep Repeat Timer", "60.000"},
                                                                   {"Auto TX Timer", "7.000"},
                                                               }));
    // What the dialog shows stores back unchanged.
    form.Store(doc.Root());
    EXPECT_EQ(Get("NoTonTim"), 4);
    EXPECT_EQ(Get("GroupTim"), 35);
    EXPECT_EQ(Get("BeepRepTim"), 60);
    EXPECT_EQ(Get("AutTxTim"), 7);
    const CDialogTemplate& t = TwoToneSettingTemplate();
    EXPECT_EQ(t.id, 29009);
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21805)), "Notone Timer");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21809)), "Auto TX Timer");
}

} // namespace
