/*
 * Tests the DTMF autodial entries and the DTMF timers, from tree nodes through rows, status text
 * and dialogs and back. The Dtmf fixture runs its tests once for each edition, because LMR gives
 * names to entries 7 and 8 where PMR shows their numbers. Codes pass through three forms: what the
 * dialog holds, which Store writes unchanged, what the input rule lets through, and the digits a
 * row displays.
 */
#include "editors/forms/DtmfForm.h"
#include "MchFormSupport.h"
#include "editors/forms/DialogTemplate.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

class Dtmf : public ::testing::TestWithParam<int> {
protected:
    Dtmf() : doc(GetParam()) {}
    // Entries count from 1, rows and status positions from 0: entry 7 is row 6.
    CNode& Entry(int n) { return NodeAtPath(doc.Root(), DtmfEntryPath(n)); }
    CNode& Com() { return NodeAtPath(doc.Root(), "DTMFAutoD.DTMFCom"); }
    bool Lmr() const { return GetParam() == kEditionLMR; }

    MchDoc doc;
};

TEST_P(Dtmf, RowsShowTheDigitsEAndFAsStarAndHashAndLmrNamesEntriesSevenAndEight) {
    SetChildString(&Entry(1), "Code", "12E4F");
    SetChildString(&Entry(1), "Text", "Office");
    SetChildString(&Entry(7), "Code", "999");
    SetChildString(&Entry(7), "Text", "Help");
    EXPECT_EQ(DtmfRowTexts(doc.Root(), GetParam(), 0), (Texts{"1", "12*4#", "Office"}));
    EXPECT_EQ(DtmfRowTexts(doc.Root(), GetParam(), 6), (Texts{Lmr() ? "Emergency" : "7", "999", "Help"}));
    EXPECT_EQ(DtmfRowTexts(doc.Root(), GetParam(), 7)[0], Lmr() ? "Log / ID" : "8");
    EXPECT_EQ(DtmfRowTexts(doc.Root(), GetParam(), 5)[0], "6");

    EXPECT_EQ(DtmfStatusText(GetParam(), 0), " - 1");
    EXPECT_EQ(DtmfStatusText(GetParam(), 6), Lmr() ? " - Emergency" : " - 7");
    EXPECT_EQ(DtmfStatusText(GetParam(), 7), Lmr() ? " - Log / ID" : " - 8");
    EXPECT_EQ(DtmfStatusText(GetParam(), -1), "     ");

    // The dialog shows the node's text as it is.
    CT7ZRDtmfAutodialDlgForm form(1);
    form.Load(doc.Root());
    EXPECT_EQ(form.code, "12E4F");
    EXPECT_EQ(form.text, "Office");
}

TEST_P(Dtmf, TheAutodialDialogStoresCodeAndTextAsTypedAndTheEncoderMakesDigitsOfThem) {
    CT7ZRDtmfAutodialDlgForm form(8);
    form.Load(doc.Root());
    form.code = " 1 2*#E";
    form.text = "Log %A";
    form.Store(doc.Root());
    std::string code, text;
    GetChildString(&Entry(8), "Code", code);
    GetChildString(&Entry(8), "Text", text);
    // Store does no clean-up, so the node still holds the blanks and the E. The row read after the
    // reload shows 12*#*, with the blanks gone and E turned into a star.
    EXPECT_EQ(code, " 1 2*#E");
    EXPECT_EQ(text, "Log %A");
    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(DtmfRowTexts(reloaded->Root(), GetParam(), 7),
              (Texts{Lmr() ? "Log / ID" : "8", "12*#*", "Log %A"}));
}

TEST(DtmfRules, TheCodeTakesTheSixteenSymbolsAndTheBlankAndTheTextTwentyFourSymbols) {
    TextFilter code = CT7ZRDtmfAutodialDlgForm::CodeRule();
    std::string typed = "AF09*# G+a";
    // The result tells whether something was removed, not how much: G, + and a are all dropped
    // here and it is still 1. A small a is refused by the rule itself; the edit's kUpperCase
    // style, checked below, is what turns typed letters into capitals.
    EXPECT_EQ(code(typed), 1);
    EXPECT_EQ(typed, "AF09*# ");
    typed = "0123456789ABCDEF*# ";
    EXPECT_EQ(code(typed), 0);

    TextFilter text = CT7ZRDtmfAutodialDlgForm::TextRule();
    // "%A" counts as one symbol, so 23 + 1 fills the limit of 24 and only the y is cut, although
    // the text that stays is 25 characters long.
    typed = std::string(23, 'x') + "%Ay";
    EXPECT_EQ(text(typed), 1);
    EXPECT_EQ(typed, std::string(23, 'x') + "%A");
    // The two bytes of the accented letter and the tab are dropped, so only printable ASCII is
    // left.
    typed = "caf\xC3\xA9\t!";
    EXPECT_EQ(text(typed), 1);
    EXPECT_EQ(typed, "caf!");
    EXPECT_EQ(FindControl(DtmfAutodialTemplate(), kDtmfCodeEdit).limit, 24);
    EXPECT_TRUE(FindControl(DtmfAutodialTemplate(), kDtmfCodeEdit).style & kUpperCase);
}

TEST_P(Dtmf, TheSettingDialogShowsSecondsAndStoresCountsOfTenMilliseconds) {
    SetChildInt(&Com(), "DTMFTim", 15);
    SetChildInt(&Com(), "1stTim", 255);
    SetChildInt(&Com(), "MarkTim", 0);
    CT7ZRDtmfSettingDlgForm form;
    form.Load(doc.Root());
    EXPECT_EQ(form.timers[0], "0.150");
    EXPECT_EQ(form.timers[1], "2.550");
    EXPECT_EQ(form.timers[2], "0.000");

    struct Case {
        const char* typed;
        int stored;
    };
    // The text is rounded to thousandths first and then cut to whole counts: 0.159 is 159 ms and
    // gives 15, while 0.1596 becomes 160 ms and gives 16. Numbers out of range end at 0 or 255.
    const Case cases[] = {
        {"0.156", 15}, {"0.159", 15}, {"0.1596", 16}, {"3", 255},
        {"1.2", 120},  {" 0.5s", 50}, {"-1", 0},      {"99999999999999999999", 255},
        {"1e30", 100}, // an exponent ends the number
        {"", 7},       {"abc", 7},    {"nan", 7},     {"inf", 7},
        {".", 7}, // no number: the node keeps its value
    };
    for (const Case& c : cases) {
        // 7 marks a node that was left alone. It has to be set before Load and again for each
        // case, since the case before has changed it.
        SetChildInt(&Com(), "MarkTim", 7);
        form.Load(doc.Root());
        form.timers[2] = c.typed;
        form.Store(doc.Root());
        EXPECT_EQ(GetChildInt(&Com(), "MarkTim"), c.stored) << c.typed;
        // Store writes the three timers together, so the two untouched ones must survive the way
        // to text and back.
        EXPECT_EQ(GetChildInt(&Com(), "DTMFTim"), 15) << c.typed;
        EXPECT_EQ(GetChildInt(&Com(), "1stTim"), 255) << c.typed;
    }
}

TEST(DtmfTemplates, CaptionsFontsAndNames) {
    const CDialogTemplate& autodial = DtmfAutodialTemplate();
    EXPECT_EQ(autodial.id, 29020);
    EXPECT_STREQ(autodial.caption, "Edit DTMF Autodial");
    EXPECT_EQ(AccessibleName(autodial, ControlIndex(autodial, kDtmfCodeEdit)), "Code");
    EXPECT_EQ(AccessibleName(autodial, ControlIndex(autodial, kDtmfTextEdit)), "Text");
    const CDialogTemplate& setting = DtmfSettingTemplate();
    EXPECT_EQ(setting.id, 29008);
    EXPECT_STREQ(setting.caption, "DTMF Setting");
    EXPECT_STREQ(setting.face, "Arial");
    EXPECT_EQ(setting.points, 9);
    EXPECT_EQ(AccessibleName(setting, ControlIndex(setting, kDtmfMarkTimerEdit)), "[*][#] Timer");
    EXPECT_EQ(FindControl(setting, kDtmfTimerEdit).limit, 0);
}

// The suffix becomes part of each test's name, so a failure tells its edition; names must be
// unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, Dtmf, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
