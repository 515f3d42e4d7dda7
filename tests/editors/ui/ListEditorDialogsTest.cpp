/*
 * Checks the dialogs that edit the DTMF, tone and scan lists of a test document, in both the LMR
 * and the PMR edition. A test puts values into the document tree, builds a dialog on doc.Shell(),
 * has InitDialog() load the controls, works them and ends with Press(). The outcome is then read
 * back from the nodes or from the encoded memory image. AllDialogs() serves the tests that treat
 * the dialogs alike; the others build their dialog by hand.
 */
#include "editors/ui/ListEditorDialogs.h"
#include "EditorTestSupport.h"
#include "editors/ui/ToneCodeCombo.h"
#include "model/CloneManager.h"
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

using Dialogs =
    std::vector<std::pair<std::string, std::function<std::unique_ptr<CFormDialog>(const ShellContext&)>>>;

// One of each dialog, at the last entry of its table.
Dialogs AllDialogs() {
    // The entries are factories and not dialogs because a dialog needs the ShellContext of the
    // running test's own document. Table numbers count from 1, so 8 is the last of 8 autodial
    // entries.
    return {
        {"Autodial", [](const ShellContext& s) { return std::make_unique<CT7ZRDtmfAutodialDlg>(s, 8); }},
        {"DTMF Setting", [](const ShellContext& s) { return std::make_unique<CT7ZRDtmfSettingDlg>(s); }},
        {"Tone", [](const ShellContext& s) { return std::make_unique<CT7ZRCtoneDlg>(s, 9); }},
        {"Scan list", [](const ShellContext& s) { return std::make_unique<CT7ZRScanListDlg>(s, 10); }},
        {"Scan Setting", [](const ShellContext& s) { return std::make_unique<CT7ZRScanSettingDlg>(s); }},
    };
}

class ListEditorDialogs : public ::testing::TestWithParam<int> {
protected:
    // doc is declared before root, so it exists when root is bound to its tree. The model is set
    // after that, so the tests rely on the root node staying the same object when the edition
    // changes.
    ListEditorDialogs() : root(doc.Root()) { doc.GetHub()->model->SetModel(GetParam(), 1); }
    // Collects the tree into the image before reading it, and returns a copy of the bytes, so a
    // result kept from earlier can be compared with a later one.
    std::vector<uint8_t> Encoded() {
        doc.GetHub()->CollectImage();
        const CMemoryImage& image = doc.GetHub()->Image();
        return {image.Data(), image.Data() + image.GetSize()};
    }
    CNode& Node(const std::string& path) { return NodeAtPath(root, path); }

    CTestDocument doc;
    CNode& root;
};

TEST_P(ListEditorDialogs, TextsShowWholeAndEveryControlIsNamedAndReachable) {
    for (const auto& [name, make] : AllDialogs()) {
        SCOPED_TRACE(name);
        std::unique_ptr<CFormDialog> dialog = make(doc.Shell());
        dialog->InitDialog();
        EXPECT_EQ(dialog->windowTitle().toStdString(), dialog->Controls().Template().caption);
        EXPECT_EQ(dialog->font().family(), "Arial");
        ExpectTextsShowWhole(*dialog);
        ExpectNamedAndReachable(*dialog);
    }
}

TEST_P(ListEditorDialogs, OkAfterOpeningStoresWhatWasShownAndMarksTheDocument) {
    const std::vector<uint8_t> before = Encoded();
    for (const auto& [name, make] : AllDialogs()) {
        SCOPED_TRACE(name);
        // Reset for each dialog, or the flag set by the first OK would hide a later dialog that
        // fails to mark the document.
        doc.modified = false;
        std::unique_ptr<CFormDialog> dialog = make(doc.Shell());
        dialog->InitDialog();
        // The tone combos show their texts once their own set-up is over.
        if (auto* tones = dynamic_cast<CT7ZRCtoneDlg*>(dialog.get())) {
            QComboBox* rx = tones->Controls().Combo(kCtoneRxCombo);
            EXPECT_TRUE(QTest::qWaitFor([&] { return rx->currentText() == "OFF"; }));
        }
        EXPECT_EQ(dialog->Press(IDOK), IDOK);
        EXPECT_TRUE(doc.modified);
        // OK marks the document even though nothing was edited, so equal bytes show that the
        // values came through the controls unaltered.
        EXPECT_EQ(Encoded(), before);
    }
}

TEST_P(ListEditorDialogs, CancelStoresNothing) {
    CT7ZRDtmfSettingDlg dialog(doc.Shell());
    dialog.InitDialog();
    dialog.Controls().Edit(kDtmfTimerEdit)->setText("1.5");
    EXPECT_EQ(dialog.Press(IDCANCEL), IDCANCEL);
    EXPECT_FALSE(doc.modified);
    // 150 is 1.5 in hundredths. The check needs a document whose own timer value is not 150.
    EXPECT_NE(GetChildInt(&Node("DTMFAutoD.DTMFCom"), "DTMFTim"), 150);
}

TEST_P(ListEditorDialogs, TheCodeEditTakesCapitalsOfTheDtmfSymbolsUpToTwentyFour) {
    CNode& entry = Node(DtmfEntryPath(3));
    SetChildString(&entry, "Code", "12E4F");
    CT7ZRDtmfAutodialDlg dialog(doc.Shell(), 3);
    dialog.InitDialog();
    QLineEdit* code = dialog.Controls().Edit(kDtmfCodeEdit);
    EXPECT_EQ(code->text(), "12E4F"); // the node's text, E and F as they are
    code->setFocus();
    // Position 2 lies between "12" and "E4F". The typed "a" must become "A" there and leave the
    // cursor at 3; a cursor that jumped to the end would break typing in the middle.
    code->setCursorPosition(2);
    QTest::keyClicks(code, "a");
    EXPECT_EQ(code->cursorPosition(), 3);
    EXPECT_EQ(code->text(), "12AE4F");
    // Neither "g" nor "+" is a DTMF symbol, so text and cursor both stay.
    QTest::keyClicks(code, "g");
    QTest::keyClicks(code, "+");
    EXPECT_EQ(code->text(), "12AE4F");
    EXPECT_EQ(code->cursorPosition(), 3);
    // 23 digits leave room for one symbol: "#" makes 24 and "*" is dropped.
    code->setText(QString(23, '1'));
    code->end(false);
    QTest::keyClicks(code, "#*");
    EXPECT_EQ(code->text(), QString(23, '1') + "#");

    QLineEdit* text = dialog.Controls().Edit(kDtmfTextEdit);
    text->clear();
    // "Main gate " is 10 symbols, "%A" the 11th, " and more" brings 20 and " tex" 24, so the
    // stored text is 25 characters long.
    QTest::keyClicks(text, "Main gate %A and more text here"); // 24 symbols, "%A" one of them
    EXPECT_EQ(text->text(), "Main gate %A and more tex");
    EXPECT_EQ(dialog.Press(IDOK), IDOK);
    std::string stored;
    GetChildString(&entry, "Code", stored);
    EXPECT_EQ(stored, std::string(23, '1') + "#");
    GetChildString(&entry, "Text", stored);
    EXPECT_EQ(stored, "Main gate %A and more tex");
}

TEST_P(ListEditorDialogs, SimplexGreysTheTransmitToneAndOkStoresTheReceiveToneIntoBoth) {
    // Equal receive and transmit values are what makes the dialog open with simplex checked.
    CNode& pair = Node(CtoneEntryPath(2));
    SetChildInt(&pair, "CTonRx", 2023);
    SetChildInt(&pair, "CTonTx", 2023);
    CT7ZRCtoneDlg dialog(doc.Shell(), 2);
    dialog.InitDialog();
    CDialogControls& c = dialog.Controls();
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.Combo(kCtoneRxCombo)->currentText() == "023N"; }));
    EXPECT_EQ(c.Combo(kCtoneTxCombo)->currentText(), "023N");
    EXPECT_EQ(c.Combo(kCtoneRxCombo)->currentIndex(), -1); // a DTCS code is not an entry
    EXPECT_TRUE(c.Button(kCtoneSimplex)->isChecked());
    EXPECT_FALSE(c.Control(kCtoneTxCombo)->isEnabled());
    EXPECT_FALSE(c.Control(kCtoneTxLabel)->isEnabled());
    c.Button(kCtoneSimplex)->click();
    EXPECT_TRUE(c.Control(kCtoneTxCombo)->isEnabled());
    // Typed while simplex is off and then overruled: with simplex on again, OK stores the receive
    // tone, USER or 51, into both values.
    c.Combo(kCtoneTxCombo)->setEditText("754I");
    c.Button(kCtoneSimplex)->click();
    EXPECT_FALSE(c.Control(kCtoneTxCombo)->isEnabled());
    c.Combo(kCtoneRxCombo)->setCurrentIndex(c.Combo(kCtoneRxCombo)->findText("USER"));
    EXPECT_EQ(dialog.Press(IDOK), IDOK);
    EXPECT_EQ(GetChildInt(&pair, "CTonRx"), 51);
    EXPECT_EQ(GetChildInt(&pair, "CTonTx"), 51);

    // A second dialog on the same pair opens with 51 in both values, so simplex is checked and the
    // click below turns it off.
    CT7ZRCtoneDlg again(doc.Shell(), 2);
    again.InitDialog();
    CDialogControls& d = again.Controls();
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Combo(kCtoneRxCombo)->currentText() == "USER"; }));
    d.Button(kCtoneSimplex)->click();
    d.Combo(kCtoneRxCombo)->setEditText("88"); // not a tone: the receive tone stays
    // With simplex off the transmit tone is stored for itself. 754i becomes 3754, the code plus
    // 3000, as 023N above is 2023, the code plus 2000.
    d.Combo(kCtoneTxCombo)->setEditText("754i");
    EXPECT_EQ(again.Press(IDOK), IDOK);
    EXPECT_EQ(GetChildInt(&pair, "CTonRx"), 51);
    EXPECT_EQ(GetChildInt(&pair, "CTonTx"), 3754);
}

TEST_P(ListEditorDialogs, WithTheRotarySelectorOnBanksTheListOffersNoRotaryModes) {
    // Must be set before the dialog is built, because it decides which modes the list offers.
    SetChildText(&Node("CommonSet.KeyDisp"), "RotSel", "Bank");
    CNode& list = Node(ScanListPath(4));
    SetChildText(&list, "Mode", "MODE3(R.Sel)");
    CT7ZRScanListDlg dialog(doc.Shell(), 4);
    dialog.InitDialog();
    CDialogControls& c = dialog.Controls();
    QComboBox* modes = c.Combo(kScanModeList);
    ASSERT_EQ(modes->count(), 4);
    EXPECT_EQ(modes->itemText(3), "MODE3(Prio-A)");
    // The stored mode is not among the four offered, so the list falls back to "Scan OFF", and OK
    // writes that over the old mode.
    EXPECT_EQ(modes->currentText(), "Scan OFF");
    QLineEdit* text = c.Edit(kScanTextEdit);
    text->setText(QString(24, 'S'));
    text->end(false);
    QTest::keyClicks(text, "T");
    EXPECT_EQ(text->text(), QString(24, 'S'));
    c.Button(kScanPwrSave)->click();
    // Read after the click but before OK. The node still has its old value here because the click
    // changes the control alone, and the last check depends on that.
    const int pwrSave = GetChildInt(&list, "PwrSave");
    EXPECT_EQ(dialog.Press(IDOK), IDOK);
    EXPECT_EQ(GetChildText(&list, "Mode"), "Scan OFF");
    EXPECT_EQ(GetChildText(&list, "Text"), std::string(24, 'S'));
    EXPECT_NE(GetChildInt(&list, "PwrSave"), pwrSave);
}

TEST_P(ListEditorDialogs, TheScanSettingDialogHasAutoChCallOnlyInPmr) {
    CNode& com = Node("ScanList.ScanCom");
    SetChildInt(&com, "AutChCal", 1);
    CT7ZRScanSettingDlg dialog(doc.Shell());
    dialog.InitDialog();
    CDialogControls& c = dialog.Controls();
    // isHidden() tells a control hidden for itself from one whose window is not on screen, which
    // isVisible() would not. In LMR the hidden box still loads the value 1, and OK stores it
    // again.
    EXPECT_EQ(c.Control(kScanAutoChCall)->isHidden(), GetParam() == kEditionLMR);
    EXPECT_TRUE(c.Button(kScanAutoChCall)->isChecked());
    c.Edit(kScanStopTimerEdit)->setText("2.5");
    c.Edit(kScanResumeTimerEdit)->setText("30");
    EXPECT_EQ(dialog.Press(IDOK), IDOK);
    // The timers are stored in tenths: 2.5 gives 25. 30 would give 300 but is stored as 255.
    EXPECT_EQ(GetChildInt(&com, "StopTim"), 25);
    EXPECT_EQ(GetChildInt(&com, "ResTim"), 255);
    EXPECT_EQ(GetChildInt(&com, "AutChCal"), 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, ListEditorDialogs, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace
