/*
 * Plays a user at the memory channel dialog and the maker reserved dialog and checks what reaches
 * the document's node tree. The channel tests run once for each of two editions, with the model
 * and the dialog set to the same one. Tests that only look at controls call InitDialog; those that
 * follow OK or Cancel queue a script in a CScriptedModal, which DoModal runs and whose Press ends
 * the dialog. Node values are compared after that.
 */
#include "editors/ui/MchDlg.h"
#include "EditorTestSupport.h"
#include "editors/forms/MchNodes.h"
#include "editors/ui/MakerReservedDlg.h"
#include "editors/ui/ToneCodeCombo.h"
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class MchDlgView : public ::testing::TestWithParam<int> {
protected:
    // doc is declared before root and so is constructed first, which root(doc.Root()) needs. The
    // model is set before a test can build a dialog.
    MchDlgView() : root(doc.Root()) { doc.GetHub()->model->SetModel(GetParam(), 1); }
    CNode& F(int n) { return MchFields(NodeAtPath(root, "Mch"), n); }
    int Get(int n, const char* child) { return GetChildInt(&F(n), child); }
    std::unique_ptr<CT7ZRMchDlg> Dialog(int channel, int bank = 1) {
        return std::make_unique<CT7ZRMchDlg>(GetParam(), doc.Shell(), channel, bank);
    }

    CTestDocument doc;
    CNode& root;
};

TEST_P(MchDlgView, EveryControlIsReachedByKeyboardAndNamedByItsLabel) {
    auto dialog = Dialog(1);
    dialog->InitDialog();
    EXPECT_EQ(dialog->windowTitle(), "Edit Memory CH");
    ExpectNamedAndReachable(*dialog);
    ExpectTextsShowWhole(*dialog);
}

TEST_P(MchDlgView, AChannelNotInUseOpensOffAndTypingAFrequencySwitchesItOn) {
    auto dialog = Dialog(2);
    dialog->InitDialog();
    CDialogControls& c = dialog->Controls();
    const MchDlgIds& ids = dialog->MchForm().Ids();
    EXPECT_EQ(c.Edit(ids.rxEdit)->text(), "");
    EXPECT_TRUE(c.Button(ids.freqSimplex)->isChecked());
    // Walking the template instead of a fixed list brings a newly added control under this check
    // too.
    for (const CControlTemplate& control : c.Template().controls) {
        bool always = control.id == ids.rxEdit || control.id == IDOK || control.id == IDCANCEL;
        EXPECT_EQ(c.Control(control.id)->isEnabled(), always) << control.id;
    }
    // Typing into the empty field is what puts the channel in use. Both Simplex boxes start ticked
    // and keep the transmit controls off until they are clicked.
    QTest::keyClicks(c.Edit(ids.rxEdit), "146.52");
    EXPECT_TRUE(c.Control(ids.textEdit)->isEnabled());
    EXPECT_TRUE(c.Control(ids.pwrSave)->isEnabled());
    EXPECT_FALSE(c.Control(ids.txEdit)->isEnabled()); // Simplex stays ticked
    EXPECT_FALSE(c.Control(ids.txTone)->isEnabled());
    c.Button(ids.freqSimplex)->click();
    EXPECT_TRUE(c.Control(ids.txEdit)->isEnabled());
    EXPECT_TRUE(c.Control(ids.txLabel)->isEnabled());
    c.Button(ids.toneSimplex)->click();
    EXPECT_TRUE(c.Control(ids.txTone)->isEnabled());
    c.Edit(ids.rxEdit)->clear();
    // In Qt clear() does not count as an edit by the user (no textEdited), so two key presses
    // follow that end with an empty field again.
    QTest::keyClick(c.Edit(ids.rxEdit), Qt::Key_Space);
    QTest::keyClick(c.Edit(ids.rxEdit), Qt::Key_Backspace);
    EXPECT_FALSE(c.Control(ids.txEdit)->isEnabled());
    EXPECT_FALSE(c.Control(ids.textEdit)->isEnabled());
}

TEST_P(MchDlgView, OkWritesTheChannelAndMarksTheDocument) {
    auto dialog = Dialog(3);
    const MchDlgIds& ids = dialog->MchForm().Ids();
    CScriptedModal modal;
    modal.dialogHandlers.push_back(Script([&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        // The frequency comes first because the other controls are disabled while the channel is
        // not in use.
        QTest::keyClicks(c.Edit(ids.rxEdit), "433.1");
        EXPECT_TRUE(c.Button(ids.toneSimplex)->isChecked()); // both tones are OFF
        // The tone combos show their text once their own set-up is over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.Combo(ids.txTone)->currentText() == "OFF"; }));
        // "023n" is stored as 2023. "754i" does not reach the node: toneSimplex is still ticked,
        // so CTonTx takes the receive tone.
        c.Combo(ids.rxTone)->setEditText("023n");
        c.Combo(ids.txTone)->setEditText("754i");
        QLineEdit* text = c.Edit(ids.textEdit);
        QTest::keyClicks(text, "ABCDEFGHIJKLMN");
        EXPECT_EQ(text->text(), "ABCDEFGHIJKL");
        // 300 is above the limit and ends up as 255 in the node.
        c.Edit(ids.scrmCode)->setText("300");
        c.Button(ids.scramblerOff + 1)->click();
        return d.Press(IDOK);
    }));
    EXPECT_EQ(dialog->DoModal(modal), IDOK);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(Get(3, "ChOn"), 1);
    // The field is in MHz and the node in Hz: 433.1 becomes 433100000. FreqTx gets the same value
    // because freqSimplex was left ticked.
    EXPECT_EQ(Get(3, "FreqRx"), 433100000);
    EXPECT_EQ(Get(3, "FreqTx"), 433100000);
    EXPECT_EQ(Get(3, "CTonRx"), 2023);
    EXPECT_EQ(Get(3, "CTonTx"), 2023); // tone Simplex
    EXPECT_EQ(ChildOf(F(3), "Text").GetText(), "ABCDEFGHIJKL");
    EXPECT_EQ(Get(3, "ScrmCode"), 255);
    EXPECT_EQ(Get(3, "ScrmOn"), 1);
}

TEST_P(MchDlgView, CancelWritesNothing) {
    auto dialog = Dialog(3);
    const MchDlgIds& ids = dialog->MchForm().Ids();
    CScriptedModal modal;
    modal.dialogHandlers.push_back(Script([&](CTemplateDialog& d) {
        QTest::keyClicks(d.Controls().Edit(ids.rxEdit), "433.1");
        return d.Press(IDCANCEL);
    }));
    EXPECT_EQ(dialog->DoModal(modal), IDCANCEL);
    EXPECT_FALSE(doc.modified);
    EXPECT_EQ(Get(3, "ChOn"), 0);
}

TEST_P(MchDlgView, PwrSaveIsOffInASmarTrunkBank) {
    SetChildInt(&NodeAtPath(root, "Mch"), "SmTr1", 1);
    // The channel is in use and has a frequency, so the disabled pwrSave can only be due to the
    // bank; scrmCode being enabled confirms it.
    SetChildInt(&F(4), "ChOn", 1);
    SetChildText(&F(4), "FreqRx", "146.52");
    auto dialog = Dialog(4);
    dialog->InitDialog();
    const MchDlgIds& ids = dialog->MchForm().Ids();
    EXPECT_FALSE(dialog->Controls().Control(ids.pwrSave)->isEnabled());
    EXPECT_TRUE(dialog->Controls().Control(ids.scrmCode)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Editions, MchDlgView, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

TEST(MakerReservedDlgView, EveryControlIsReachedByKeyboardNamedByItsLabelAndShownWhole) {
    CTestDocument doc;
    CT7ZRMakerReservedDlg dialog(doc.Shell());
    dialog.InitDialog();
    EXPECT_EQ(dialog.windowTitle(), "Maker Reserved");
    ExpectNamedAndReachable(dialog);
    ExpectTextsShowWhole(dialog);
}

TEST(MakerReservedDlgView, OpensTheTimersAndOkStoresAndMarksTheDocument) {
    CTestDocument doc;
    CNode& makerR = NodeAtPath(doc.Root(), "MakerR");
    // The node counts in thousandths of what the field shows: 150 opens as 0.150, and 0.25000 is
    // stored as 250.
    SetChildInt(&makerR, "SqlDelayTim", 150);
    CT7ZRMakerReservedDlg dialog(doc.Shell());
    CScriptedModal modal;
    modal.dialogHandlers.push_back(Script([&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        EXPECT_EQ(d.windowTitle(), "Maker Reserved");
        EXPECT_EQ(c.Edit(22530)->text(), "0.150");
        c.Edit(22530)->selectAll();
        QTest::keyClicks(c.Edit(22530), "0.25000000"); // seven characters at most
        EXPECT_EQ(c.Edit(22530)->text(), "0.25000");
        c.Combo(22562)->setCurrentIndex(1);
        c.Button(22510)->click();
        return d.Press(IDOK);
    }));
    // Read before DoModal, since OK overwrites it. The click on the button flips the value, so 1 -
    // setMode holds for a start of 0 or 1.
    int setMode = GetChildInt(&makerR, "SetModeAcs");
    EXPECT_EQ(dialog.DoModal(modal), IDOK);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(GetChildInt(&makerR, "SqlDelayTim"), 250);
    EXPECT_EQ(GetChildInt(&makerR, "PllRef"), 1);
    EXPECT_EQ(GetChildInt(&makerR, "SetModeAcs"), 1 - setMode);
}

} // namespace
