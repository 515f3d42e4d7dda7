/*
 * Exercises the dialog, the sheet rows and the status text of the two-tone receive entries on one
 * document. A form is opened for a row number, loads that entry, and on Store fits the tones and
 * writes the fields back; the sheet rows are then read from the document to see the result. Row
 * numbers for Entry and Open start at 1, while TwoToneRxRowTexts and TwoToneRxStatusText count
 * from 0. Row 4 is the group entry, which has no tones, group call or auto TX to edit.
 */
#include "editors/forms/TwoToneRxForm.h"
#include "MchFormSupport.h"
#include "editors/forms/DialogTemplate.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

class TwoToneRx : public ::testing::Test {
protected:
    TwoToneRx() : doc(kEditionLMR) {}
    // The cast is to a reference, so a path that leads to another node type throws std::bad_cast
    // instead of yielding null.
    CT7ZR2TonRxCodeChNode& Entry(int rowNumber) {
        return dynamic_cast<CT7ZR2TonRxCodeChNode&>(NodeAtPath(doc.Root(), TwoToneRxEntryPath(rowNumber)));
    }
    CT7ZR2ToneRxCodeDlgForm Open(int rowNumber) {
        CT7ZR2ToneRxCodeDlgForm form(rowNumber);
        form.Load(doc.Root());
        return form;
    }
    // Types both tones into the dialog of row 1 and presses OK.
    void TypeTones(const std::string& first, const std::string& second) {
        CT7ZR2ToneRxCodeDlgForm form = Open(1);
        form.first = first;
        form.second = second;
        form.Store(doc.Root());
    }

    MchDoc doc;
};

struct FitCase {
    const char* typed;
    int lo, hi;        // the decoder window stored, whole hertz
    const char* shown; // the tone after the fit
};

// The tone is fitted when the code is confirmed: a window near 97 % and 103 % whose centre lies
// nearest the tone (the later shift winning a tie), and the tone moved to the window's centre.
TEST_F(TwoToneRx, ConfirmingFitsTheDecoderWindows) {
    // Worked through for 1567.3: 97 % is 1520.28 and 103 % is 1614.32, the stored window is 1520
    // to 1615, and its centre (1520 + 1615) / 2 = 1567.5 replaces the typed tone. Since the edges
    // are whole hertz, a centre can only fall on a whole or half hertz.
    const FitCase cases[] = {
        {"1000.0", 970, 1030, "1000.0"}, // deviation 0 from shift 0 to +0.4 Hz, +0.6 Hz stops
        {"1567.3", 1520, 1615, "1567.5"}, {"670.9", 651, 691, "671.0"}, {"250.0", 243, 258, "250.5"},
        {"1357.9", 1317, 1399, "1358.0"},                          // shifts 0 and +0.2 Hz tie: the later wins
        {"3300.2", 3201, 3399, "3300.0"},                          // fitted as 3300.0 Hz, the top of the fit
        {"5000", 3201, 3399, "3300.0"},                            // limited by the tone node first
        {"100", 243, 258, "250.5"},       {"", 243, 258, "250.5"}, // no number reads as 0, limited to 250.0
                                                                   // Hz
    };
    for (const FitCase& c : cases) {
        TypeTones(c.typed, "1000");
        CT7ZR2TonRxCodeChNode& entry = Entry(1);
        EXPECT_EQ(entry.GetFirstLo()->GetValue(), c.lo) << c.typed;
        EXPECT_EQ(entry.GetFirstHi()->GetValue(), c.hi) << c.typed;
        // Cell 0 holds the row label, so the first tone is cell 1.
        EXPECT_EQ(TwoToneRxRowTexts(doc.Root(), 0)[1], c.shown) << c.typed;
        EXPECT_EQ(Open(1).first, c.shown) << c.typed;
    }
}

TEST_F(TwoToneRx, BothTonesAreFittedAndTheImageKeepsThem) {
    TypeTones("1567.3", "670.9");
    CT7ZR2TonRxCodeChNode& entry = Entry(1);
    EXPECT_EQ(entry.GetSecondLo()->GetValue(), 651);
    EXPECT_EQ(entry.GetSecondHi()->GetValue(), 691);
    // The decoder runs the same fit on what the encoder wrote: nothing moves.
    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(TwoToneRxRowTexts(reloaded->Root(), 0), TwoToneRxRowTexts(doc.Root(), 0));
    auto& again = dynamic_cast<CT7ZR2TonRxCodeChNode&>(NodeAtPath(reloaded->Root(), TwoToneRxEntryPath(1)));
    EXPECT_EQ(again.GetFirstLo()->GetValue(), 1520);
    EXPECT_EQ(again.GetFirstHi()->GetValue(), 1615);
    EXPECT_EQ(again.GetSecondLo()->GetValue(), 651);
}

TEST_F(TwoToneRx, SheetRowsShowEveryCell) {
    CNode& ch2 = Entry(2);
    // Writing the node directly goes round the form and its fit, so 1567.34 shows as 1567.3 and
    // not as the window centre 1567.5.
    SetChildText(&ch2, "1stFreq", "1567.34");
    SetChildText(&ch2, "2ndFreq", "2000");
    SetChildInt(&ch2, "Group", 1);
    SetChildString(&ch2, "Text", "Fire %Aalarm");
    SetChildInt(&ch2, "Bell", 3);
    SetChildInt(&ch2, "ANS", 1);
    SetChildInt(&ch2, "Beep", 6);
    SetChildInt(&ch2, "AutTx", 1);
    SetChildInt(&ch2, "Stun", 1);
    SetChildInt(&ch2, "Scan", 2);
    EXPECT_EQ(TwoToneRxRowTexts(doc.Root(), 1),
              (Texts{"2", "1567.3", "2000.0", "2nd", "Fire %Aalarm", "Blink", "ON", "PiPi(repeat)", "ON",
                     "Kill", "Start"}));
    CNode& chg = Entry(4);
    SetChildString(&chg, "Text", "All");
    SetChildInt(&chg, "Beep", 0);
    // The group entry shows dashes for both tones, the group call and auto TX. Bell, ANS, Stun and
    // Scan are not set here, so their expected texts come from the nodes.
    EXPECT_EQ(
        TwoToneRxRowTexts(doc.Root(), 3),
        (Texts{"G", "-----", "-----", "---", "All", GetChildText(&chg, "Bell"), GetChildText(&chg, "ANS"),
               "Null", "---", GetChildText(&chg, "Stun"), GetChildText(&chg, "Scan")}));
    for (int row = 0; row < k2ToneRxRows; ++row)
        EXPECT_EQ(TwoToneRxRowTexts(doc.Root(), row).size(), TwoToneRxSheetDescriptor().columns.size());
}

TEST_F(TwoToneRx, StatusTextNamesTheEntry) {
    // Row -1 names no entry; it gives five spaces, not an empty text.
    EXPECT_EQ(TwoToneRxStatusText(-1), "     ");
    EXPECT_EQ(TwoToneRxStatusText(0), " - CH 1");
    EXPECT_EQ(TwoToneRxStatusText(2), " - CH 3");
    EXPECT_EQ(TwoToneRxStatusText(3), " - Group");
}

TEST_F(TwoToneRx, OpeningFillsTheListsFromTheNodes) {
    CNode& ch3 = Entry(3);
    SetChildInt(&ch3, "Beep", 4);
    SetChildInt(&ch3, "Group", 1);
    SetChildText(&ch3, "1stFreq", "1234.5");
    CT7ZR2ToneRxCodeDlgForm form = Open(3);
    EXPECT_EQ(form.first, "1234.5");
    EXPECT_EQ(Entries(form.group), (Texts{"1st", "2nd"}));
    EXPECT_EQ(SelectedText(form.group), "2nd");
    EXPECT_EQ(Entries(form.bell), (Texts{"Null", "OFF", "ON", "Blink"}));
    EXPECT_EQ(Entries(form.ans), (Texts{"OFF", "ON"}));
    EXPECT_EQ(Entries(form.beep), (Texts{"Null", "OFF", "Pi(single)", "PiPi(single)", "PiRo(single)",
                                         "Pi(repeat)", "PiPi(repeat)", "PiRo(repeat)"}));
    // The list position matches the node's value: 4 is the fifth entry, counting from Null as 0.
    EXPECT_EQ(SelectedText(form.beep), "PiRo(single)");
    EXPECT_EQ(Entries(form.stun), (Texts{"OFF", "Kill", "Stun"}));
    EXPECT_EQ(Entries(form.scan), (Texts{"Null", "Cancel", "Start"}));
    EXPECT_EQ(Entries(form.autTx), (Texts{"OFF", "ON"}));
    for (int id : {21501, 21502, 21507, 21521, 21510}) EXPECT_TRUE(form.IsEnabled(id)) << id;
}

TEST_F(TwoToneRx, OkStoresEveryList) {
    CT7ZR2ToneRxCodeDlgForm form = Open(2);
    form.text = "Dispatch";
    form.group.SetCurSel(1);
    form.bell.SetCurSel(2);
    form.ans.SetCurSel(1);
    form.beep.SetCurSel(7);
    form.autTx.SetCurSel(1);
    form.stun.SetCurSel(2);
    form.scan.SetCurSel(1);
    form.Store(doc.Root());
    // The tones are taken from the form because this test types none; the other cells are the
    // texts of the entries picked above, such as beep 7 for PiRo(repeat).
    EXPECT_EQ(TwoToneRxRowTexts(doc.Root(), 1), (Texts{"2", form.first, form.second, "2nd", "Dispatch", "ON",
                                                       "ON", "PiRo(repeat)", "ON", "Stun", "Cancel"}));
}

TEST_F(TwoToneRx, TheGroupEntryKeepsItsTonesGroupCallAndAutoTx) {
    CT7ZR2TonRxCodeChNode& chg = Entry(4);
    chg.GetFirst()->SetInt(12345);
    chg.GetSecond()->SetInt(23456);
    SetChildInt(&chg, "AutTx", 1);
    CT7ZR2ToneRxCodeDlgForm form = Open(4);
    EXPECT_TRUE(form.IsGroupEntry());
    EXPECT_EQ(form.first, "");
    EXPECT_EQ(form.second, "");
    EXPECT_EQ(form.group.GetCount(), 0);
    EXPECT_EQ(form.autTx.GetCount(), 0);
    for (int id : {21510, 21511, 21512, 21501, 21502, 21517, 21507, 21520, 21521})
        EXPECT_FALSE(form.IsEnabled(id)) << id;
    // Id 1 is IDOK, so the dialog can still be confirmed.
    for (int id : {21503, 21505, 21508, 21504, 21506, 21509, 1}) EXPECT_TRUE(form.IsEnabled(id)) << id;

    // A tone put into the form by code is ignored on Store for this entry: the nodes keep 12345
    // and 23456. The group and auto TX lists are empty, so Store must not take a value from them
    // either, and AutTx stays 1.
    form.first = "1000";
    form.text = "Everyone";
    form.bell.SetCurSel(1);
    form.Store(doc.Root());
    EXPECT_EQ(chg.GetFirst()->GetValue(), 12345);
    EXPECT_EQ(chg.GetSecond()->GetValue(), 23456);
    EXPECT_EQ(chg.GetFirstLo()->GetValue(), 250); // never fitted
    EXPECT_EQ(GetChildInt(&chg, "AutTx"), 1);
    EXPECT_EQ(GetChildInt(&chg, "Group"), 0);
    EXPECT_EQ(GetChildText(&chg, "Text"), "Everyone");
    EXPECT_EQ(GetChildText(&chg, "Bell"), "OFF");
}

TEST_F(TwoToneRx, StoringWhatWasOpenedChangesNothing) {
    TypeTones("1567.3", "2222.2");
    // The loop reaches the group entry too. The tones of row 1 were already fitted by TypeTones,
    // so fitting them once more must not move them any further.
    for (int row = 1; row <= k2ToneRxRows; ++row) {
        Texts before = TwoToneRxRowTexts(doc.Root(), row - 1);
        Open(row).Store(doc.Root());
        EXPECT_EQ(TwoToneRxRowTexts(doc.Root(), row - 1), before) << row;
    }
}

TEST_F(TwoToneRx, TextIsPrintableAndAtMost24Symbols) {
    TextFilter rule = CT7ZR2ToneRxCodeDlgForm::TextRule();
    std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    EXPECT_TRUE(rule(text));
    EXPECT_EQ(text, "ABCDEFGHIJKLMNOPQRSTUVWX");
    // The limit counts symbols: in the next text sixteen escapes from %A to %P and the %% make 17,
    // so seven of the eight letters fit and the H goes.
    text = "%A%B%C%D%E%F%G%H%I%J%K%L%M%N%O%P%%ABCDEFGH";
    EXPECT_TRUE(rule(text));
    EXPECT_EQ(text, "%A%B%C%D%E%F%G%H%I%J%K%L%M%N%O%P%%ABCDEFG");
    // The two bytes of the accented letter and the tab are not printable ASCII, so all three go.
    text = "Caf\xc3\xa9\t";
    EXPECT_TRUE(rule(text));
    EXPECT_EQ(text, "Caf");
}

TEST_F(TwoToneRx, TemplateNamesEveryControl) {
    const CDialogTemplate& t = TwoToneRxCodeTemplate();
    EXPECT_EQ(t.id, 29017);
    EXPECT_STREQ(t.caption, "Edit RX Code");
    auto name = [&](int id) { return AccessibleName(t, ControlIndex(t, id)); };
    const std::pair<int, const char*> names[] = {
        {21501, "1st"},  {21502, "2nd"},  {21507, "Group Call"}, {21503, "Text"},
        {21505, "Bell"}, {21508, "ANS"},  {21504, "Beep"},       {21521, "Auto TX"},
        {21506, "Stun"}, {21509, "Scan"}, {21510, "Rx Freq"},    {IDOK, "OK"},
    };
    for (auto [id, text] : names) EXPECT_EQ(name(id), text) << id;
}

} // namespace
