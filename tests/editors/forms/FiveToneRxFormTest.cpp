/*
 * Checks the dialog that edits one 5-tone receive entry together with the sheet that lists the
 * entries, both working on one document tree. The tests write raw node values, open a form through
 * Load, change its fields and call Store, then read the nodes or the sheet texts back. Both views
 * use the group tone, which is kept on the transmit side: the sheet puts "*" in its place, the
 * dialog shows the character. Entries and forms count from 1 but sheet rows from 0, so entry 9,
 * the group entry, is row 8.
 */
#include "editors/forms/FiveToneRxForm.h"
#include "MchFormSupport.h"
#include "editors/forms/GroupTone.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so edits to doc do not leak from one test to the
// next. The constructor sets the group tone to "A", and the "*" texts expected below rely on it.
class FiveToneRx : public ::testing::Test {
protected:
    FiveToneRx() : doc(kEditionPMR) { SetGroupTone("A"); }
    CNode& Entry(int rowNumber) { return NodeAtPath(doc.Root(), FiveToneRxEntryPath(rowNumber)); }
    // The group tone used by the receive entries sits in the transmit common node, not in the
    // entry.
    void SetGroupTone(const char* c) {
        SetChildString(&NodeAtPath(doc.Root(), "5ToneCodeCH.TxCodeCom"), "SpcTonGrp", c);
    }
    CT7ZR5ToneRxCodeDlgForm Open(int rowNumber) {
        CT7ZR5ToneRxCodeDlgForm form(rowNumber);
        form.Load(doc.Root());
        return form;
    }
    std::string StoredCode(int rowNumber) { return GetChildText(&Entry(rowNumber), "RxCode"); }

    MchDoc doc;
};

// The group tone is "*" on the sheet; "*" and "G" typed in the dialog store its character.
TEST_F(FiveToneRx, TheGroupToneRuleBothWays) {
    SetChildString(&Entry(1), "RxCode", "12A45");
    EXPECT_EQ(FiveToneRxRowTexts(doc.Root(), 0)[1], "12*45");
    CT7ZR5ToneRxCodeDlgForm form = Open(1);
    EXPECT_EQ(form.code, "12A45"); // the dialog shows the character itself
    EXPECT_EQ(form.groupChar, "A");

    // The cases run in order on one form and one entry. The empty code expects "AA+09" because the
    // case before it stored that, and "BCDE" has to stay last because the sheet check after the
    // loop reads it.
    const std::pair<const char*, const char*> typed[] = {
        {"12*45", "12A45"}, {"12G45", "12A45"}, {"G*+09", "AA+09"}, {"", "AA+09"}, // empty: kept
        {"BCDE", "BCDE"},
    };
    for (auto [code, stored] : typed) {
        form.code = code;
        form.Store(doc.Root());
        EXPECT_EQ(StoredCode(1), stored) << code;
    }
    // Another group tone: the same code shows without "*".
    SetGroupTone("B");
    // The node still holds "BCDE"; only the group tone changed, so its first character now turns
    // into "*".
    EXPECT_EQ(FiveToneRxRowTexts(doc.Root(), 0)[1], "*CDE");
}

TEST_F(FiveToneRx, TheCodeSurvivesTheImage) {
    CT7ZR5ToneRxCodeDlgForm form = Open(3);
    form.code = "1G+45";
    form.Store(doc.Root());
    auto reloaded = doc.SaveAndReload();
    // Entry() looks into the fixture's own document, so the reloaded one is searched by path.
    EXPECT_EQ(GetChildText(&NodeAtPath(reloaded->Root(), FiveToneRxEntryPath(3)), "RxCode"), "1A+45");
    // The "*" also needs the group tone to come back from the image; with the code alone the sheet
    // would show "1A+45".
    EXPECT_EQ(FiveToneRxRowTexts(reloaded->Root(), 2)[1], "1*+45");
}

TEST_F(FiveToneRx, SheetRowsShowEveryCell) {
    CNode& ch8 = Entry(8);
    SetChildString(&ch8, "RxCode", "9A9");
    SetChildString(&ch8, "Text", "Depot");
    // The nodes are set in column order. The sheet turns their numbers into texts, for example ABC
    // 128 into "STN" and Beep 3 into "PiPi(single)".
    SetChildInt(&ch8, "Bell", 2);
    SetChildInt(&ch8, "EmrCanc", 1);
    SetChildInt(&ch8, "ABC", 128);
    SetChildInt(&ch8, "Beep", 3);
    SetChildInt(&ch8, "AutTx", 1);
    SetChildInt(&ch8, "AudMode", 1);
    SetChildInt(&ch8, "Stun", 2);
    SetChildInt(&ch8, "Scan", 1);
    EXPECT_EQ(FiveToneRxRowTexts(doc.Root(), 7), (Texts{"8", "9*9", "Depot", "ON", "Cancel", "STN",
                                                        "PiPi(single)", "ON", "IN_A", "Stun", "Cancel"}));
    // ID-Dec shows instead of the text, which stays.
    SetChildInt(&ch8, "IdDec", 1);
    EXPECT_EQ(FiveToneRxRowTexts(doc.Root(), 7)[2], "(ID-Dec)");
    EXPECT_EQ(GetChildText(&ch8, "Text"), "Depot");

    CNode& chg = Entry(9);
    SetChildString(&chg, "Text", "All");
    Texts group = FiveToneRxRowTexts(doc.Root(), 8);
    EXPECT_EQ(group[0], "G");
    EXPECT_EQ(group[1], "-----");
    EXPECT_EQ(group[2], "All");
    // Cells 5 and 7 are ABC and auto TX, the two lists that the dialog leaves empty for the group
    // entry.
    EXPECT_EQ(group[5], "---");
    EXPECT_EQ(group[7], "---");
    // One text too many or too few would put cells under the wrong column, so the count is checked
    // for each row, the group row included.
    for (int row = 0; row < k5ToneRxRows; ++row)
        EXPECT_EQ(FiveToneRxRowTexts(doc.Root(), row).size(), FiveToneRxSheetDescriptor().columns.size());
    EXPECT_EQ(FiveToneRxStatusText(-1), "     ");
    EXPECT_EQ(FiveToneRxStatusText(7), " - CH 8");
    EXPECT_EQ(FiveToneRxStatusText(8), " - Group");
}

TEST_F(FiveToneRx, TheAbcListHasTheSpecialValuesFirst) {
    SetChildInt(&Entry(2), "ABC", 255);
    CT7ZR5ToneRxCodeDlgForm form = Open(2);
    Texts expected = {"OFF", "STN", "SGL"};
    // Number n sits at list index n + 2, behind the three words. Index 34 is therefore "32" and
    // stores 32, while "SGL" is the node value 255.
    for (int n = 1; n <= 32; ++n) expected.push_back(std::to_string(n));
    EXPECT_EQ(Entries(form.abc), expected);
    EXPECT_EQ(SelectedText(form.abc), "SGL");
    form.abc.SetCurSel(34);
    form.Store(doc.Root());
    EXPECT_EQ(GetChildInt(&Entry(2), "ABC"), 32);
    EXPECT_EQ(Entries(form.emrCanc), (Texts{"Null", "Cancel"}));
    EXPECT_EQ(Entries(form.audMode), (Texts{"Null", "IN_A", "Aud"}));
}

TEST_F(FiveToneRx, IdDecSwitchesTheTextOff) {
    CT7ZR5ToneRxCodeDlgForm form = Open(1);
    EXPECT_TRUE(form.IsEnabled(21301));
    EXPECT_TRUE(form.IsEnabled(21312));
    // IsEnabled follows the field at once, with no Store in between. The ID-Dec box itself, 21302,
    // stays enabled, as otherwise it could not be cleared again.
    form.idDec = 1;
    EXPECT_FALSE(form.IsEnabled(21301));
    EXPECT_FALSE(form.IsEnabled(21312));
    EXPECT_TRUE(form.IsEnabled(21302));
    // The text is stored even while its edit is disabled, so switching ID-Dec on does not wipe it.
    form.text = "kept";
    form.Store(doc.Root());
    EXPECT_EQ(GetChildInt(&Entry(1), "IdDec"), 1);
    EXPECT_EQ(GetChildText(&Entry(1), "Text"), "kept");
    EXPECT_EQ(Open(1).idDec, 1);
}

TEST_F(FiveToneRx, TheGroupEntryKeepsItsCodeAbcAndAutoTx) {
    CNode& chg = Entry(9);
    // Nonzero values, so that a Store writing 0 from the empty lists would show.
    SetChildInt(&chg, "AutTx", 1);
    SetChildInt(&chg, "ABC", 5);
    CT7ZR5ToneRxCodeDlgForm form = Open(9);
    EXPECT_EQ(form.code, "");
    EXPECT_EQ(form.abc.GetCount(), 0);
    EXPECT_EQ(form.autTx.GetCount(), 0);
    for (int id : {21300, 21310, 21304, 21314, 21319, 21322}) EXPECT_FALSE(form.IsEnabled(id)) << id;
    for (int id : {21301, 21303, 21308, 21307, 21305, 21320, 21306}) EXPECT_TRUE(form.IsEnabled(id)) << id;
    // A code placed in the field must not reach the group entry's node, while the beep chosen
    // beside it is stored by the same call.
    form.code = "123";
    form.beep.SetCurSel(5);
    form.Store(doc.Root());
    EXPECT_EQ(GetChildText(&chg, "RxCode"), "");
    EXPECT_EQ(GetChildInt(&chg, "AutTx"), 1);
    EXPECT_EQ(GetChildInt(&chg, "ABC"), 5);
    EXPECT_EQ(GetChildText(&chg, "Beep"), "Pi(repeat)");
}

TEST_F(FiveToneRx, StoringWhatWasOpenedChangesNothing) {
    SetChildString(&Entry(4), "RxCode", "A1+");
    SetChildInt(&Entry(4), "ABC", 17);
    // The form takes the one-based row and the sheet takes row - 1; mixing them up would compare a
    // neighbouring entry.
    for (int row = 1; row <= k5ToneRxRows; ++row) {
        Texts before = FiveToneRxRowTexts(doc.Root(), row - 1);
        Open(row).Store(doc.Root());
        EXPECT_EQ(FiveToneRxRowTexts(doc.Root(), row - 1), before) << row;
    }
}

TEST_F(FiveToneRx, TheCodeEditKeepsToneCharacters) {
    TextFilter rule = CT7ZR5ToneRxCodeDlgForm::CodeRule();
    // The rule edits the string in place: "F", "#" and both bytes of the UTF-8 character at the
    // end go, while digits, "+", "*" and "G" stay.
    std::string code = "1F2+3*G#\xc3\xa9";
    EXPECT_TRUE(rule(code));
    EXPECT_EQ(code, "12+3*G");
    const CDialogTemplate& t = FiveToneRxCodeTemplate();
    EXPECT_EQ(t.id, 29014);
    EXPECT_EQ(FindControl(t, 21300).limit, 7);
    EXPECT_TRUE(FindControl(t, 21300).style & kUpperCase);
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21300)), "RX Code");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21308)), "Emer Cancel");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21319)), "Auto TX");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21302)), "ID-Dec");
}

} // namespace
