/*
 * Runs the tone dialogs against a test document and checks what they show, what they refuse and
 * what OK writes to the node tree. A typical test prepares nodes, passes a dialog and a script to
 * Run, lets the script fill controls by number and press a button, then reads the nodes back. The
 * edition and any node values have to be set before the dialog is made or initialised, because the
 * first expectations in a script already look at loaded values. Expected numbers are stored units,
 * which differ from field to field and often from the typed text.
 */
#include "editors/ui/ToneDialogs.h"
#include "EditorTestSupport.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Members are built in the order they are declared, so document must stay above shell, which is
// made from it. The dialogs take shell in turn, and a test must not let one outlive the fixture.
class ToneDialogs : public ::testing::Test {
protected:
    void UseEdition(int edition) { document.GetHub()->model->SetModel(edition, 1); }
    CNode& Node(const std::string& path) { return NodeAtPath(document.Root(), path); }
    // Opens the dialog through a scripted modal seam, which runs script on it.
    int Run(CTemplateDialog& dialog, std::function<int(CTemplateDialog&)> script) {
        // The seam lives for one run only and holds a single handler, so each call to Run serves
        // exactly one dialog. The script's return value, normally that of Press, ends the dialog
        // and comes back as the result.
        CScriptedModal modal;
        modal.dialogHandlers.push_back(Script(std::move(script)));
        return dialog.DoModal(modal);
    }
    // Every dialog of the tone editors, made for the document's edition.
    std::vector<std::unique_ptr<CTemplateDialog>> AllDialogs() { return ToneEditorDialogs(shell); }

    CTestDocument document;
    ShellContext shell = document.Shell();
};

// Reads the entries in list order, so a comparison checks their order as well as their texts.
Texts EntriesOf(const QComboBox* combo) {
    Texts entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
    return entries;
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Every text shows whole, every control the keyboard reaches is in the tab chain in table order and
// has its label's text as its accessible name.
TEST_F(ToneDialogs, TextsShowWholeAndEveryControlIsNamedAndReachable) {
    for (auto& dialog : AllDialogs()) {
        // No modal run is needed here: InitDialog alone creates and fills the controls that the
        // two checks look at.
        dialog->InitDialog();
        ExpectTextsShowWhole(*dialog);
        ExpectNamedAndReachable(*dialog);
    }
}

TEST_F(ToneDialogs, CancelStoresNothing) {
    for (auto& dialog : AllDialogs()) {
        // All the dialogs share one document, so the flag is cleared before each; otherwise one
        // dialog's change would be blamed on the next.
        document.modified = false;
        EXPECT_EQ(Run(*dialog, [](CTemplateDialog& d) { return d.Press(IDCANCEL); }), IDCANCEL);
        EXPECT_FALSE(document.modified) << dialog->Controls().Template().caption;
    }
}

TEST_F(ToneDialogs, TwoToneRxCodeFitsTheTypedTonesAndMarksTheDocument) {
    // The temporary dialog lives until the whole statement ends, so it is still there while Run
    // works and already gone when the nodes are read below. The number passed counts from 1: 2 is
    // the entry CH2, and 4 in the next test is the group entry after three channels.
    int result = Run(*std::make_unique<CT7ZR2ToneRxCodeDlg>(shell, 2), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        EXPECT_EQ(EntriesOf(c.Combo(21507)), (Texts{"1st", "2nd"}));
        EXPECT_EQ(EntriesOf(c.Combo(21505)), (Texts{"Null", "OFF", "ON", "Blink"}));
        EXPECT_EQ(c.Combo(21504)->count(), 8);
        // Neither frequency is stored as typed. 1567.3 is fitted to 1567.5 and 670.9 to 671.0,
        // which the node keeps in tenths as 15675 and 6710.
        c.Edit(21501)->setText("1567.3");
        c.Edit(21502)->setText("670.9");
        c.Combo(21507)->setCurrentIndex(1);
        c.Combo(21521)->setCurrentIndex(1);
        c.Combo(21505)->setCurrentIndex(3);
        // The filter also has to work on text set in one go, not just on single keys: the tab and
        // the accented letter are dropped and AB stays.
        c.Edit(21503)->setText("A\tB\xc3\xa9"); // pasted: a tab and a letter outside ASCII
        EXPECT_EQ(Text(c.Edit(21503)), "AB");
        c.Edit(21503)->clear();
        // Twenty-six letters are typed and the first 24 stay.
        QTest::keyClicks(c.Edit(21503), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(Text(c.Edit(21503)), "ABCDEFGHIJKLMNOPQRSTUVWX");
        return d.Press(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(document.modified);
    auto& entry = dynamic_cast<CT7ZR2TonRxCodeChNode&>(Node("2ToneCodeCH.RXCodeCH.CH2"));
    EXPECT_EQ(entry.GetFirst()->GetValue(), 15675);
    // The lower limit is kept in whole units rather than tenths: 1567.5 less 3 percent is
    // 1520.475, stored as 1520.
    EXPECT_EQ(entry.GetFirstLo()->GetValue(), 1520);
    EXPECT_EQ(entry.GetSecond()->GetValue(), 6710);
    EXPECT_EQ(GetChildText(&entry, "Group"), "2nd");
    EXPECT_EQ(GetChildText(&entry, "AutTx"), "ON");
    EXPECT_EQ(GetChildText(&entry, "Bell"), "Blink");
    EXPECT_EQ(GetChildText(&entry, "Text"), "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(ToneDialogs, TwoToneRxCodeOfTheGroupEntryHasNoTones) {
    Run(*std::make_unique<CT7ZR2ToneRxCodeDlg>(shell, 4), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        // Tones, group and auto transmit do not apply to the group entry, so their controls and
        // labels are off and the lists stay empty. The text remains editable.
        for (int id : {21510, 21511, 21512, 21501, 21502, 21517, 21507, 21520, 21521})
            EXPECT_FALSE(c.Control(id)->isEnabled()) << id;
        EXPECT_EQ(Text(c.Edit(21501)), "");
        EXPECT_EQ(Text(c.Edit(21502)), "");
        EXPECT_EQ(c.Combo(21507)->count(), 0);
        EXPECT_EQ(c.Combo(21521)->count(), 0);
        EXPECT_TRUE(c.Control(21503)->isEnabled());
        return d.Press(IDOK);
    });
    // OK marks the document even though the script changed nothing.
    EXPECT_TRUE(document.modified);
}

TEST_F(ToneDialogs, FiveToneRxCodeFiltersTypingAndStoresTheGroupTone) {
    UseEdition(kEditionPMR);
    SetChildString(&Node("5ToneCodeCH.TxCodeCom"), "SpcTonGrp", "A");
    // The stored A equals the group tone set above, yet the dialog shows the letter itself. The
    // sheet, by contrast, shows the group tone as an asterisk.
    SetChildString(&Node("5ToneCodeCH.RXCodeCH.CH1"), "RxCode", "1A");
    Run(*std::make_unique<CT7ZR5ToneRxCodeDlg>(shell, 1), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        QLineEdit* code = c.Edit(21300);
        EXPECT_EQ(Text(code), "1A"); // shown as stored
        code->clear();
        QTest::keyClicks(code, "12g");
        EXPECT_EQ(Text(code), "12G"); // capitals as typed
        QTest::keyClicks(code, "x");
        EXPECT_EQ(Text(code), "12G"); // refused, the caret stays
        EXPECT_EQ(code->cursorPosition(), 3);
        // The text already holds three characters, so 4, *, + and one 9 fill it to seven and the
        // other three are refused.
        QTest::keyClicks(code, "4*+9999");
        EXPECT_EQ(Text(code), "12G4*+9"); // seven at most
        EXPECT_EQ(EntriesOf(c.Combo(21304)).size(), 35u);
        EXPECT_EQ(EntriesOf(c.Combo(21304))[2], "SGL");
        // ID-Dec switches the text and its label off and on.
        c.Button(21302)->click();
        EXPECT_FALSE(c.Control(21301)->isEnabled());
        EXPECT_FALSE(c.Control(21312)->isEnabled());
        c.Button(21302)->click();
        EXPECT_TRUE(c.Control(21301)->isEnabled());
        EXPECT_TRUE(c.Control(21312)->isEnabled());
        // This third click leaves ID-Dec on, since it started off; that is why IdDec is 1 after
        // OK.
        c.Button(21302)->click();
        return d.Press(IDOK);
    });
    EXPECT_TRUE(document.modified);
    CNode& ch1 = Node("5ToneCodeCH.RXCodeCH.CH1");
    // On storing, both G and * turn into the group tone A, while + is kept: 12G4*+9 becomes
    // 12A4A+9.
    EXPECT_EQ(GetChildText(&ch1, "RxCode"), "12A4A+9");
    EXPECT_EQ(GetChildInt(&ch1, "IdDec"), 1);
}

TEST_F(ToneDialogs, FiveToneRxCodeOfTheGroupEntryHasNoCode) {
    UseEdition(kEditionPMR);
    // Set before the dialog is made, so that the text control starts disabled without a click.
    SetChildInt(&Node("5ToneCodeCH.RXCodeCH.CHG"), "IdDec", 1);
    // Entry 9 is the group entry, which follows the eight channels.
    auto dialog = std::make_unique<CT7ZR5ToneRxCodeDlg>(shell, 9);
    dialog->InitDialog();
    CDialogControls& c = dialog->Controls();
    for (int id : {21300, 21310, 21304, 21314, 21319, 21322}) EXPECT_FALSE(c.Control(id)->isEnabled()) << id;
    EXPECT_EQ(c.Combo(21304)->count(), 0);
    EXPECT_EQ(c.Combo(21319)->count(), 0);
    EXPECT_FALSE(c.Control(21301)->isEnabled()); // ID-Dec is set
    EXPECT_TRUE(c.Button(21302)->isChecked());
}

TEST_F(ToneDialogs, FiveToneTxCodeRefusesPlusAndLongTexts) {
    UseEdition(kEditionPMR);
    SetChildString(&Node("5ToneCodeCH.TxCodeCom"), "SpcTonGrp", "C");
    Run(*std::make_unique<CT7ZR5ToneTxCodeDlg>(shell, 7), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        c.Edit(21401)->clear();
        // The transmit code refuses +, which the receive code accepts. The small g is again turned
        // into a capital, leaving 1*G.
        QTest::keyClicks(c.Edit(21401), "1+*g");
        EXPECT_EQ(Text(c.Edit(21401)), "1*G");
        c.Edit(21403)->clear();
        QTest::keyClicks(c.Edit(21403), "ABCDEFGHIJKLMN");
        EXPECT_EQ(Text(c.Edit(21403)), "ABCDEFGHIJKL");
        // Sets every listed box but 21415, so a mix-up between Sel and the other flags would show
        // in the stored values.
        for (int id : {21405, 21407, 21412, 21415}) c.Button(id)->setChecked(id != 21415);
        return d.Press(IDOK);
    });
    CNode& ch7 = Node("5ToneCodeCH.TXCodeCH.CH7");
    // With C as the group tone, both * and G are stored as C, so 1*G becomes 1CC.
    EXPECT_EQ(GetChildText(&ch7, "TxCode"), "1CC");
    EXPECT_EQ(GetChildText(&ch7, "Text"), "ABCDEFGHIJKL");
    EXPECT_EQ(GetChildInt(&ch7, "InpDigit1"), 1);
    EXPECT_EQ(GetChildInt(&ch7, "InpDigit3"), 1);
    EXPECT_EQ(GetChildInt(&ch7, "UpDate"), 1);
    EXPECT_EQ(GetChildInt(&ch7, "Sel"), 0);
    EXPECT_TRUE(document.modified);
}

TEST_F(ToneDialogs, FiveToneFormatOfDtmfHasNoToneLength) {
    UseEdition(kEditionPMR);
    CNode& dtmf = Node("5ToneCodeCH.Format.DTMF");
    // Read before the dialog runs, because OK with an empty, disabled length field must leave the
    // stored length alone.
    const int length = GetChildInt(&dtmf, "TonLen");
    // Formats count from 0, unlike the channels: 9 is DTMF and 1, used further down, is CCIR.
    Run(*std::make_unique<CT7ZR5ToneFormatDlg>(shell, 9), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        EXPECT_EQ(Text(c.Edit(22705)), "");
        EXPECT_FALSE(c.Control(22705)->isEnabled());
        EXPECT_FALSE(c.Control(22702)->isEnabled());
        // The same typed time gives 50 in one node and 6 in the other, so the two fields do not
        // share a scale.
        c.Edit(22703)->setText("0.05");
        c.Edit(22704)->setText("0.05");
        return d.Press(IDOK);
    });
    EXPECT_EQ(GetChildInt(&dtmf, "TonPeriod"), 50);
    EXPECT_EQ(GetChildInt(&dtmf, "NoTonTim"), 6);
    EXPECT_EQ(GetChildInt(&dtmf, "TonLen"), length);
    Run(*std::make_unique<CT7ZR5ToneFormatDlg>(shell, 1), [&](CTemplateDialog& d) {
        EXPECT_TRUE(d.Controls().Control(22705)->isEnabled());
        d.Controls().Edit(22705)->setText("0.070");
        return d.Press(IDOK);
    });
    // The length is fitted too, not just scaled: 0.070 ends as 66.
    EXPECT_EQ(GetChildInt(&Node("5ToneCodeCH.Format.CCIR"), "TonLen"), 66);
}

TEST_F(ToneDialogs, FiveToneUserToneAutoDerivesTheWindow) {
    UseEdition(kEditionPMR);
    Run(*std::make_unique<CT7ZR5ToneUserToneDlg>(shell, 12), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        EXPECT_FALSE(c.Button(22806)->isChecked());
        c.Edit(22803)->setText("2222");
        c.Button(22806)->click();
        // With the box checked, only the encode tone can still be edited; the window around it
        // follows from that value.
        for (int id : {22800, 22801, 22802, 22804, 22805}) EXPECT_FALSE(c.Control(id)->isEnabled()) << id;
        EXPECT_TRUE(c.Control(22803)->isEnabled());
        return d.Press(IDOK);
    });
    CNode& tone = Node("5ToneCodeCH.UsrTon.12");
    EXPECT_EQ(GetChildInt(&tone, "Enc"), 2222);
    // The window is 3 percent to either side, rounded: 2222 gives 2155.34 and 2288.66, stored as
    // 2155 and 2289.
    EXPECT_EQ(GetChildInt(&tone, "DecL"), 2155);
    EXPECT_EQ(GetChildInt(&tone, "DecH"), 2289);
}

TEST_F(ToneDialogs, TwoToneTxCodeTypeSwitchesTheSecondTone) {
    // Starts from type 0, which checks button 21700, so that the first click on 21712 is a real
    // change.
    SetChildInt(&Node("2ToneCodeCH.TXCode"), "CodeType", 0);
    Run(*std::make_unique<CT7ZR2ToneTxCodeDlg>(shell), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        EXPECT_TRUE(c.Button(21700)->isChecked());
        for (int id : {21709, 21710, 21711, 21703, 21704}) EXPECT_TRUE(c.Control(id)->isEnabled()) << id;
        c.Button(21712)->click();
        for (int id : {21709, 21710, 21711, 21703, 21704}) EXPECT_FALSE(c.Control(id)->isEnabled()) << id;
        c.Button(21700)->click();
        EXPECT_TRUE(c.Control(21703)->isEnabled());
        c.Button(21712)->click();
        // Both values lie outside the range: 25.6 would be 256 tenths and is capped at 255, and -1
        // ends as 0. The second field is disabled by now, but setText still works on it.
        c.Edit(21702)->setText("25.6");
        c.Edit(21704)->setText("-1");
        return d.Press(IDOK);
    });
    CNode& code = Node("2ToneCodeCH.TXCode");
    EXPECT_EQ(GetChildText(&code, "CodeType"), "Group");
    EXPECT_EQ(GetChildInt(&code, "1stTonPeriod"), 255);
    EXPECT_EQ(GetChildInt(&code, "2ndTonPeriod"), 0);
    EXPECT_TRUE(document.modified);
}

TEST_F(ToneDialogs, TwoToneSettingReadsItsOwnWay) {
    SetChildInt(&Node("2ToneCodeCH.RXCodeCom"), "AutTxTim", 9);
    Run(*std::make_unique<CT7ZR2ToneSettingDlg>(shell), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        EXPECT_EQ(Text(c.Edit(21809)), "9.000");
        // Each field has its own way of reading: 2.60 is stored as 30, 0.35 as 3, and 4.96 is cut
        // to 4. A text that is no number, like abc, leaves the stored 9 in place.
        c.Edit(21805)->setText("2.60");
        c.Edit(21806)->setText("0.35");
        c.Edit(21807)->setText("4.96");
        c.Edit(21809)->setText("abc");
        return d.Press(IDOK);
    });
    CNode& com = Node("2ToneCodeCH.RXCodeCom");
    EXPECT_EQ(GetChildInt(&com, "NoTonTim"), 30);
    EXPECT_EQ(GetChildInt(&com, "GroupTim"), 3);
    EXPECT_EQ(GetChildInt(&com, "BeepRepTim"), 4);
    EXPECT_EQ(GetChildInt(&com, "AutTxTim"), 9);
    EXPECT_TRUE(document.modified);
}

TEST_F(ToneDialogs, FiveToneSettingSelectsTheSpecialTonesByPrefix) {
    UseEdition(kEditionPMR);
    CNode& tx = Node("5ToneCodeCH.TxCodeCom");
    SetChildString(&tx, "SpcTonGrp", "D");
    Run(*std::make_unique<CT7ZR5ToneSettingDlg>(shell), [&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        EXPECT_EQ(c.Combo(21614)->count(), 15);
        EXPECT_EQ(c.Combo(21615)->count(), 15);
        EXPECT_EQ(c.Combo(21616)->count(), 16);
        EXPECT_EQ(c.Combo(21614)->currentText(), "D");
        // Index 14 is the last of the 15 entries and stands for E.
        c.Combo(21614)->setCurrentIndex(14);
        c.Edit(21601)->setText("1.5");
        // This dialog rounds: 4.96 is stored as 5, while the two-tone setting stores 4 for the
        // same text. The long tone time is kept in hundredths, so 1.5 becomes 150.
        c.Edit(21621)->setText("4.96");
        c.Button(21651)->setChecked(true);
        return d.Press(IDOK);
    });
    EXPECT_EQ(GetChildText(&tx, "SpcTonGrp"), "E");
    EXPECT_EQ(GetChildInt(&tx, "LngTonTim"), 150);
    EXPECT_EQ(GetChildInt(&Node("5ToneCodeCH.RxCodeCom"), "BeepRepTim"), 5);
    EXPECT_EQ(GetChildInt(&Node("5ToneCodeCH.RxCodeCom"), "CompDigit7"), 1);
    EXPECT_TRUE(document.modified);
}

} // namespace
