/*
 * Exercises the maker settings form against the tree of one LMR document, and then its printed
 * list. A test writes nodes under "MakerR", opens a form that loads them, edits its texts, checks
 * and lists, and reads the nodes again after Store. Those three arrays share one index, the
 * position of a setting in MakerSettings(), so a control id has to be turned into that position
 * first. The print test needs no form object: it hands the form's PrintRows function to the label
 * and value printer and checks the drawing recorded on the page.
 */
#include "editors/forms/MakerReservedForm.h"
#include "MchFormSupport.h"
#include "editors/forms/DialogTemplate.h"
#include "tests/support/RecordingPrinterDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace mch_test;

class MakerReserved : public ::testing::Test {
protected:
    MakerReserved() : doc(kEditionLMR) {}
    CNode& MakerR() { return NodeAtPath(doc.Root(), "MakerR"); }
    int Get(const char* name) { return GetChildInt(&MakerR(), name); }
    void Set(const char* name, int v) { SetChildInt(&MakerR(), name, v); }
    // An unknown id is reported but does not stop the test: the search falls back to position 0,
    // so later expectations then speak of the first setting.
    size_t Index(int id) {
        auto settings = MakerSettings();
        for (size_t i = 0; i < settings.size(); ++i)
            if (settings[i].id == id) return i;
        ADD_FAILURE() << "no setting " << id;
        return 0;
    }
    // The reference points into the form, so the form has to outlive it.
    std::string& Text(CT7ZRMakerReservedForm& form, int id) { return form.texts[Index(id)]; }
    CT7ZRMakerReservedForm Open() {
        CT7ZRMakerReservedForm form;
        form.Load(doc.Root());
        return form;
    }

    MchDoc doc;
};

TEST_F(MakerReserved, TemplateNamesAndLimits) {
    const CDialogTemplate& t = MakerReservedTemplate();
    EXPECT_EQ(t.id, 29021);
    EXPECT_STREQ(t.caption, "Maker Reserved");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 22530)), "Delay Reset Timer");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 22560)), "RX");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 22562)), "Reference");
    EXPECT_EQ(FindControl(t, 22530).limit, 7);
    EXPECT_EQ(FindControl(t, 22546).limit, 5);
    EXPECT_EQ(FindControl(t, 22555).limit, 10);
}

TEST_F(MakerReserved, OpeningShowsScaledTimers) {
    // Each timer has its own scale: 150 shows as "0.150" in thousandths, 50 as "0.500" in
    // hundredths, while CTonAtack is shown as the plain number 7.
    Set("SqlDelayTim", 150);
    Set("PwrSavOfTim", 50);
    Set("CTonAtack", 7);
    Set("DtcsPolRx", 1);
    Set("PllRef", 1);
    Set("SqlDelayOn", 1);
    SetChildText(&MakerR(), "IfFreq", "-10.7");
    CT7ZRMakerReservedForm form = Open();
    EXPECT_EQ(Text(form, 22530), "0.150");
    EXPECT_EQ(Text(form, 22552), "0.500");
    EXPECT_EQ(Text(form, 22546), "7");
    // The frequency is padded to five decimals, whatever number of them was set.
    EXPECT_EQ(Text(form, 22555), "-10.70000");
    EXPECT_EQ(form.checks[Index(22509)], 1);
    using V = std::vector<std::string>;
    EXPECT_EQ(Entries(form.lists[Index(22531)]), (V{"+ (Plus)", "- (Minus)"}));
    EXPECT_EQ(SelectedText(form.lists[Index(22561)]), "- (Minus)");
    EXPECT_EQ(Entries(form.lists[Index(22562)]), (V{"15.6", "16.2"}));
    EXPECT_EQ(SelectedText(form.lists[Index(22562)]), "16.2");
}

TEST_F(MakerReserved, StoringWhatWasOpenedChangesNothing) {
    // The step of 17 gives each number setting a value of its own (20, 37, 54 and so on), so two
    // settings swapped by Store would show up.
    int v = 3;
    for (const MakerSetting& s : MakerSettings())
        if (s.kind == MakerKind::Scaled || s.kind == MakerKind::Integer) Set(s.node, v += 17);
    // Set after the loop to replace the running value with one inside the 12 to 23 that DtcsDec
    // accepts.
    Set("DtcsDec", 19);
    Set("SetModeAcs", 1);
    SetChildText(&MakerR(), "IfFreq", "21.4");
    // Read back from the nodes instead of remembered from the loop, so the comparison starts from
    // what the tree really holds.
    std::vector<int> before;
    for (const MakerSetting& s : MakerSettings()) before.push_back(Get(s.node));
    Open().Store(doc.Root());
    std::vector<int> after;
    for (const MakerSetting& s : MakerSettings()) after.push_back(Get(s.node));
    EXPECT_EQ(after, before);
}

// Rounding does not turn at one half: 12.94 stays 12 and 12.96 becomes 13, and "0.0019", which is
// 1.9 thousandths, is stored as 1. Reading stops at the first character that cannot belong to a
// plain decimal, so "1e99" gives 1, and "nan" and "inf" give 0.
TEST_F(MakerReserved, TypedNumbersAreScaledRoundedAndClamped) {
    struct Case {
        int id;
        const char* text;
        const char* node;
        int value;
    };
    const Case cases[] = {
        {22530, "0.25", "SqlDelayTim", 250},
        {22552, "1.2", "PwrSavOfTim", 120},
        {22546, "12.96", "CTonAtack", 13},
        {22546, "12.94", "CTonAtack", 12},
        {22560, "0.0019", "MutTimRx", 1},
        {22557, "9", "PllFastTimRx", 255},
        {22549, "nan", "SigDetTim", 0},
        {22549, "inf", "SigDetTim", 0},
        {22550, "99999999999999999999", "NoisDetTim", 255},
        {22547, "-3", "CTonRel", 0},
        {22548, "1e99", "CTonPs", 1},
        {22551, "5", "DtcsDec", 12},
        {22551, "30", "DtcsDec", 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CT7ZRMakerReservedForm form = Open();
        Text(form, c.id) = c.text;
        form.Store(doc.Root());
        EXPECT_EQ(Get(c.node), c.value);
    }
    CT7ZRMakerReservedForm form = Open();
    Text(form, 22555) = "-10.7";
    form.checks[Index(22510)] = 1;
    form.lists[Index(22531)].SetCurSel(1);
    form.Store(doc.Root());
    EXPECT_EQ(Get("IfFreq"), -10700000);
    EXPECT_EQ(Get("SetModeAcs"), 1);
    EXPECT_EQ(Get("DtcsPolTx"), 1);
    // 10.7 MHz is 428 steps of 25 kHz, but 10.71 MHz is 428.4, so the stored value stays.
    Text(form, 22555) = "10.71"; // off the 25 kHz grid: unchanged
    form.Store(doc.Root());
    EXPECT_EQ(Get("IfFreq"), -10700000);
}

} // namespace

namespace {

TEST_F(MakerReserved, PrintsTwentySettingsUnderABlankRow) {
    // These three nodes are set for the print; the other expected values, such as the IF
    // frequency, come from the edition's default image.
    Set("MutTimRx", 15);
    Set("SetModeAcs", 1);
    Set("DtcsPolTx", 1);
    CRecordingPrinterDC dc;
    ASSERT_TRUE(dc.StartDoc("WK-T7ZR"));
    dc.StartPage();
    const CRect area{100, 200, 1900, 2700};
    CLabelValuePrint(doc.Root(), &CT7ZRMakerReservedForm::PrintRows).PrintSettings(dc, area);
    dc.EndPage();
    dc.EndDoc();
    ASSERT_EQ(dc.pages.size(), 1u);
    EXPECT_TRUE(dc.strays.empty());

    std::vector<std::string> texts = dc.pages[0].Texts();
    // One blank row and twenty settings make 21 rows of two cells, so 42 texts, with the label at
    // the even index and its value right after it.
    ASSERT_EQ(texts.size(), 42u);
    EXPECT_EQ(texts[0], " ");
    EXPECT_EQ(texts[1], " ");
    const std::vector<std::pair<std::string, std::string>> some = {
        {"SQL Delay", "OFF"},
        {"SQL Delay Reset Timer", "0.050"},
        {"DTCS TX Polarity", "- (Minus)"},
        {"IF Frequency (MHz)", "-47.25000"},
        {"Mute Timer RX", "0.015"},
        {"Set Mode Access", "Enable"},
    };
    for (const auto& [label, value] : some) {
        auto at = std::find(texts.begin(), texts.end(), label);
        ASSERT_NE(at, texts.end()) << label;
        // Keeps the next line from reading past the end if a label were the last text.
        ASSERT_NE(at + 1, texts.end());
        EXPECT_EQ(*(at + 1), value) << label;
    }
    EXPECT_EQ(texts[40], "Set Mode Access");

    // Framed cells of 15 and 18 "W" widths, one line each, from the area's corner.
    const int w = dc.GetCharWidth('W');
    const int line = dc.GetLineStep();
    std::vector<CRect> frames;
    for (const auto& op : dc.pages[0].ops)
        if (op.kind == CRecordingPrinterDC::Op::kFrame) frames.push_back(op.rect);
    ASSERT_EQ(frames.size(), 42u);
    EXPECT_EQ(frames[0], (CRect{100, 200, 100 + 15 * w, 200 + line}));
    EXPECT_EQ(frames[1], (CRect{100 + 15 * w, 200, 100 + 33 * w, 200 + line}));
    // The last frame is the value cell of row 20, counted from 0: its top lies 20 lines below the
    // area's top, and its right edge at 15 + 18 = 33 widths.
    EXPECT_EQ(frames[41], (CRect{100 + 15 * w, 200 + 20 * line, 100 + 33 * w, 200 + 21 * line}));
}

} // namespace
