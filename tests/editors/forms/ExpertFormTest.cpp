/*
 * Tests the Expert settings form and its printout on an LMR document. A timer is shown in seconds,
 * but its node counts steps whose size depends on the timer, so the same number can mean different
 * times. The tests set nodes, open a form, edit its texts, store it and read the nodes again; the
 * print test goes from the nodes straight to recorded rows.
 */
#include "editors/forms/ExpertForm.h"
#include "MchFormSupport.h"
#include "PrintRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mch_test;

class Expert : public ::testing::Test {
protected:
    Expert() : doc(kEditionLMR) {}
    CNode& Group() { return NodeAtPath(doc.Root(), "CommonSet.Expert"); }
    int Get(const char* name) { return GetChildInt(&Group(), name); }
    void Set(const char* name, int v) { SetChildInt(&Group(), name, v); }
    // Finds a timer's place by its node name, because form.timers follows the order of
    // ExpertTimers(). An unknown name fails the test and returns 0, so the caller still has an
    // index to go on with.
    size_t Timer(const char* node) {
        for (size_t i = 0; i < ExpertTimers().size(); ++i)
            if (std::string(ExpertTimers()[i].node) == node) return i;
        ADD_FAILURE() << node;
        return 0;
    }
    CT7ZRExpertForm Open() {
        CT7ZRExpertForm form;
        form.Load(doc.Root());
        return form;
    }
    MchDoc doc;
};

TEST_F(Expert, OpeningShowsSecondsAndFrequencies) {
    // The four timers show the four step sizes: 250 steps of 1 ms, 7 of 10 ms, 5 of 1 s and 255 of
    // 100 ms. The user tone is kept in tenths of a hertz, so 679 reads 67.9, while beeps are whole
    // hertz.
    Set("FastScnTim", 250);
    Set("SlwScnTim", 7);
    Set("EmrStrRepTim", 5);
    Set("PwrSavTim1", 255);
    Set("BeepFreqL", 1000);
    Set("BeepFreqH", 1103);
    Set("UsrCtcssFreq", 679);
    Set("DTCSInvRx", 1);
    CT7ZRExpertForm form = Open();
    EXPECT_EQ(form.timers[Timer("FastScnTim")], "0.250");
    EXPECT_EQ(form.timers[Timer("SlwScnTim")], "0.070");
    EXPECT_EQ(form.timers[Timer("EmrStrRepTim")], "5.000");
    EXPECT_EQ(form.timers[Timer("PwrSavTim1")], "25.500");
    EXPECT_EQ(form.beepLow, "1000");
    EXPECT_EQ(form.beepHigh, "1103");
    EXPECT_EQ(form.userCtcss, "67.9");
    EXPECT_EQ(SelectedText(form.dtcsInvRx), "Inverse");
    EXPECT_EQ(SelectedText(form.dtcsInvTx), "Normal");
}

TEST_F(Expert, TypedTimersAreScaledByTheirStep) {
    struct Case {
        const char* node;
        const char* text;
        int value;
    };
    // Parts of a step are cut off: 1.234 s is 123 steps of 10 ms, and 2.55 s is 25 steps of 100
    // ms. 99 s would be 990 steps and stops at 255. In "1e30" only the 1 before the exponent
    // counts.
    const Case cases[] = {
        {"FastScnTim", "0.2505", 250}, {"FastScnTim", "0.25", 250}, {"FastScnTim", "abc", 0},
        {"SlwScnTim", "1.234", 123},   {"EmrSwOnTim", "2.55", 25},  {"EmrSwOfTim", "99", 255},
        {"EmrStrRepTim", "5", 5},      {"PwrSavTim2", "1e30", 1},   {"PwrSavTim1", "-4", 0},
    };
    for (const Case& c : cases) {
        // The 9 shows that a text without a number is not ignored here: "abc" stores 0. The
        // frequencies in the next test keep their value instead.
        Set(c.node, 9);
        CT7ZRExpertForm form = Open();
        form.timers[Timer(c.node)] = c.text;
        form.Store(doc.Root());
        EXPECT_EQ(Get(c.node), c.value) << c.node << " " << c.text;
    }
}

TEST_F(Expert, FrequenciesAreClampedByTheirNodesAndATextWithoutANumberChangesNothing) {
    struct Case {
        const char* low;
        const char* ctcss;
        int lowValue, ctcssValue;
    };
    // The tone is scaled by ten before the limits apply: 400 becomes 4000 and is lowered to 3000,
    // and 12 becomes 120 and is raised to 600. The beep is limited to 400 and 3000 as typed.
    const Case cases[] = {
        {"1200", "67.0", 1200, 670}, {"5000", "400", 3000, 3000},
        {"12", "12", 400, 600},      {"abc", "", 1200, 670}, // the previous case's values stay
        {"nan", "-", 1200, 670},
    };
    Set("BeepFreqL", 1200);
    Set("UsrCtcssFreq", 670);
    for (const Case& c : cases) {
        CT7ZRExpertForm form = Open();
        form.beepLow = c.low;
        form.userCtcss = c.ctcss;
        form.Store(doc.Root());
        EXPECT_EQ(Get("BeepFreqL"), c.lowValue) << c.low;
        EXPECT_EQ(Get("UsrCtcssFreq"), c.ctcssValue) << c.ctcss;
        // Puts the starting values back. Without this the cases that change nothing would find the
        // 400 and 600 stored by the case before them.
        Set("BeepFreqL", 1200);
        Set("UsrCtcssFreq", 670);
    }
}

TEST_F(Expert, PrintPutsTheUserToneThirdAndJoinsGroupLabels) {
    Set("FastScnTim", 250);
    Set("SlwScnTim", 30);
    Set("EmrSwOnTim", 20);
    Set("EmrSwOfTim", 10);
    Set("EmrStrRepTim", 10);
    Set("BeepFreqL", 500);
    Set("BeepFreqH", 1103);
    Set("DTCSInvTx", 1);
    Set("UsrCtcssFreq", 885);
    Set("PwrSavTim1", 50);
    Set("PwrSavTim2", 60);
    auto printed = print_test::PrintOnePage(
        [&](CPrinterDC& dc, CRect area) { CT7ZRExpertPrint(doc.Root()).PrintSettings(dc, area); });
    using Rows = std::vector<std::vector<std::string>>;
    // The rows have their own fixed order, with the user tone between the scan and emergency
    // timers and TX before RX. Timers print with three decimals whatever their step: 20 steps of
    // 100 ms give 2.000 and 60 of 1 s give 60.000.
    EXPECT_EQ(print_test::Body(printed), (Rows{{"Fast Scan Timer", "0.250"},
                                               {"Slow Scan Timer", "0.300"},
                                               {"User CTCSS Freq(Hz)", "88.5"},
                                               {"Emergency SW ON Timer", "2.000"},
                                               {"Emergency SW OFF Timer", "1.000"},
                                               {"Emergency Start/Repeat Timer", "10.000"},
                                               {"Low Beep Frequency", "500"},
                                               {"High Beep Frequency", "1103"},
                                               {"TX DTCS Inverse", "Inverse"},
                                               {"RX DTCS Inverse", "Normal"},
                                               {"PWR Save Start Timer (1st)", "5.000"},
                                               {"PWR Save Start Timer (2nd)", "60.000"}}));
    EXPECT_EQ(printed.frames[1][0].Width(), 18 * printed.w);
    EXPECT_EQ(printed.frames[1][1].Width(), 18 * printed.w);
}

} // namespace
