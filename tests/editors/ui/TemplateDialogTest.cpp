/*
 * Builds dialogs and pages from templates and checks them from the layout up to the document:
 * position, kind, name and focus order of controls, filters on typing, list behaviour and the path
 * of values. InitDialog or InitOnce loads the form from the node tree into the controls,
 * UpdateData moves values between form and controls, and OK or StoreSettings writes them to the
 * tree. Tests use the small example form on one scan list or build their own template in place. A
 * dialog marks the document as modified on OK, while a page leaves that to its sheet.
 */
#include "editors/ui/TemplateDialog.h"
#include "EditorTestSupport.h"
#include "editors/ui/GroupFrame.h"
#include "editors/ui/ToneCodeCombo.h"
#include "model/CloneManager.h"
#include "tests/editors/forms/ExampleForm.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace example;

class ExampleDlg : public CEditorDialog<CExampleForm> {
public:
    ExampleDlg(const ShellContext& shell, int list) : CEditorDialog(kTemplate, shell, nullptr) {
        // The list number must be in the form before InitDialog loads it; with 2 the dialog reads
        // and writes List2.
        GetForm().list = list;
        // The limit of 12 counts symbols, not characters: "%A" takes one place.
        Controls().SetTextFilter(kText, FreeTextFilter(12));
        // Makes the enabling rules run again when this text changes, which
        // RulesFollowTheControlsTheyDependOn checks.
        RefreshOnChange(kText);
    }
    CExampleForm& ExampleForm() { return GetForm(); }
};

class TemplateDialogTest : public ::testing::Test {
protected:
    CTestDocument document;
    ShellContext shell = document.Shell();
    CNode& list2 = NodeAtPath(document.Root(), "ScanList.ScanModeList.List2");
};

TEST_F(TemplateDialogTest, ControlsArePlacedInDialogUnitsOfTheTemplateFont) {
    CTemplateDialog dialog(kTemplate);
    // The expected positions are converted with units of the same font as the dialog, so they hold
    // whatever size the font has on the machine.
    CDialogUnits units(CDialogUnits::TemplateFont("Arial", 9));
    EXPECT_EQ(dialog.font().family(), CDialogUnits::TemplateFont("Arial", 9).family());
    EXPECT_EQ(dialog.size(), units.Size(181, 102));
    EXPECT_EQ(dialog.windowTitle(), "Example");
    EXPECT_EQ(dialog.Controls().Control(kText)->geometry(), units.Rect(40, 30, 133, 12));
    EXPECT_EQ(dialog.Controls().Control(IDOK)->geometry(), units.Rect(89, 84, 40, 14));
    // A drop-down list shows closed; its template height is that of the dropped list.
    EXPECT_EQ(dialog.Controls().Control(kMode)->geometry(), units.Rect(50, 4, 60, kClosedComboHeight));
    EXPECT_GT(dialog.Controls().Combo(kMode)->maxVisibleItems(), 5);
}

TEST_F(TemplateDialogTest, EachControlIsAddressableByIdAsItsKind) {
    CTemplateDialog dialog(kTemplate);
    CDialogControls& c = dialog.Controls();
    EXPECT_NE(qobject_cast<QLineEdit*>(c.Control(kText)), nullptr);
    EXPECT_NE(qobject_cast<QCheckBox*>(c.Control(kTextOn)), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(c.Control(kPowerOn)), nullptr);
    EXPECT_NE(qobject_cast<QGroupBox*>(c.Control(kTextBox)), nullptr);
    EXPECT_TRUE(qobject_cast<QPushButton*>(c.Control(IDOK))->isDefault());
    // An unknown id throws, and so does a known id asked for as the wrong kind: kMode is a
    // drop-down list, neither an edit nor a tone combo. Callers get no null pointer to test for.
    EXPECT_THROW(c.Control(4711), std::logic_error);
    EXPECT_THROW(c.Edit(kMode), std::logic_error);
    EXPECT_THROW(c.ToneCombo(kMode), std::logic_error);
}

TEST_F(TemplateDialogTest, LabelsComeFromTheStringTableAndNameTheirControls) {
    CTemplateDialog dialog(kTemplate);
    CDialogControls& c = dialog.Controls();
    EXPECT_EQ(c.Label(kTextLabel)->text(), "Cloning");
    EXPECT_EQ(c.Label(kTextLabel)->buddy(), c.Control(kText));
    EXPECT_EQ(c.Label(kModeLabel)->buddy(), c.Control(kMode));
    // An edit or a list has no caption of its own to be read out, so it takes its name from its
    // label ("Cloning" for kText), while buttons and group boxes use their own text.
    const std::pair<int, const char*> names[] = {
        {kMode, "Mode"},  {kText, "Cloning"}, {kTextOn, "ON/OFF"}, {kPowerOff, "OFF"},
        {kPowerOn, "ON"}, {kTextBox, "Text"}, {IDOK, "OK"},        {IDCANCEL, "Cancel"},
    };
    for (auto [id, name] : names) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.Control(id));
        ASSERT_NE(a, nullptr) << id;
        EXPECT_EQ(a->text(QAccessible::Name), name) << id;
    }
}

TEST_F(TemplateDialogTest, ANewTextRenamesTheControlsItNames) {
    CTemplateDialog dialog(kTemplate);
    CDialogControls& c = dialog.Controls();
    // A check box is named by its own text. A label passes its new text on to its buddy, without
    // the ampersand that marks the mnemonic.
    c.SetText(kTextOn, "ID Out (DTMF)");
    c.SetText(kTextLabel, "&Name");
    EXPECT_EQ(c.Control(kTextOn)->accessibleName(), "ID Out (DTMF)");
    EXPECT_EQ(c.Control(kText)->accessibleName(), "Name");
    EXPECT_EQ(c.Label(kTextLabel)->text(), "&Name"); // with its buddy, the mnemonic stays
}

TEST_F(TemplateDialogTest, ALabelThatNamesNoControlShowsItsTextWithoutMnemonics) {
    // Label 1 stands before another label and so gets no buddy. Qt shows an ampersand in such a
    // label as plain text, so "&&" has to be reduced to one here; label 2 belongs to the edit and
    // keeps its mnemonic.
    const CControlTemplate controls[] = {
        {1, ControlKind::Label, 0, 0, 60, 8, 0, "Key && Display"},
        {2, ControlKind::Label, 0, 10, 60, 8, 0, "&Text"},
        {3, ControlKind::Edit, 0, 20, 60, 12},
    };
    CDialogTemplate t{9, "", 100, 60, "Arial", 9, controls};
    CTemplateDialog dialog(t);
    EXPECT_EQ(dialog.Controls().Label(1)->text(), "Key & Display");
    EXPECT_EQ(dialog.Controls().Label(2)->text(), "&Text");
}

TEST_F(TemplateDialogTest, TheKeyboardReachesTheControlsInTableOrder) {
    CTemplateDialog dialog(kTemplate);
    CDialogControls& c = dialog.Controls();
    std::vector<QWidget*> order;
    QWidget* w = c.Control(kMode);
    // The focus chain is a ring that also holds widgets that take no focus, such as labels. They
    // are skipped, and the seven that remain must come in template order.
    for (int i = 0; i < 7; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        order.push_back(w);
    }
    std::vector<QWidget*> expected = {c.Control(kMode),     c.Control(kText),    c.Control(kTextOn),
                                      c.Control(kPowerOff), c.Control(kPowerOn), c.Control(IDOK),
                                      c.Control(IDCANCEL)};
    EXPECT_EQ(order, expected);
}

TEST_F(TemplateDialogTest, GroupBoxesAreSiblingsBehindTheControlsTheyFrame) {
    CTemplateDialog dialog(kTemplate);
    CDialogControls& c = dialog.Controls();
    QWidget* box = c.Control(kTextBox);
    EXPECT_EQ(box->parentWidget(), &dialog);
    EXPECT_EQ(c.Control(kText)->parentWidget(), &dialog);
    c.Enable(kTextBox, false);
    EXPECT_TRUE(c.Control(kText)->isEnabled());
    // Lower in the stacking order: a click inside the box reaches the edit.
    QPoint inside = c.Control(kText)->geometry().center();
    EXPECT_EQ(dialog.childAt(inside), c.Control(kText));
}

// A group's frame line runs through its title, so the first row of controls inside stays clear of it.
TEST(TemplateLayoutTest, EveryControlInsideAGroupStartsBelowItsFrameLine) {
    for (const CDialogTemplate* t : AllDialogTemplates()) {
        CTemplateDialog dialog(*t);
        const CDialogUnits& units = dialog.Controls().Units();
        auto pixels = [&](const CControlTemplate& c) {
            CUnitRect r = LaidOutRect(c);
            return units.Rect(r.x, r.y, r.cx, r.cy);
        };
        const QList<CGroupFrame*> frames = dialog.findChildren<CGroupFrame*>();
        for (const CControlTemplate& g : t->controls) {
            if (g.kind != ControlKind::GroupBox) continue;
            const QRect box = pixels(g);
            // Its size and row: a dialog widened for its title moves its controls sideways.
            auto frame = std::find_if(frames.begin(), frames.end(), [&](CGroupFrame* f) {
                return f->size() == box.size() && f->y() == box.y();
            });
            ASSERT_NE(frame, frames.end()) << t->caption << " group " << g.id;
            const int line = box.top() + (*frame)->FrameTop();
            for (const CControlTemplate& c : t->controls) {
                // Containment is judged in template units: the left and right edges must lie
                // within the group, but of the vertical extent only the top counts, so a control
                // reaching past the bottom is still checked.
                const bool inside =
                    &c != &g && c.x >= g.x && c.x + c.cx <= g.x + g.cx && c.y > g.y && c.y < g.y + g.cy;
                if (!inside) continue;
                EXPECT_GT(pixels(c).top(), line)
                    << t->caption << " " << t->id << " control " << c.id << " in group " << g.id;
            }
        }
    }
}

TEST_F(TemplateDialogTest, AGroupDrawsItsFrameLineThroughItsTitle) {
    CTemplateDialog dialog(kTemplate);
    auto* box = dynamic_cast<CGroupFrame*>(dialog.Controls().Control(kTextBox));
    ASSERT_NE(box, nullptr);
    const QImage image = box->grab().toImage();
    const QColor window = dialog.palette().color(QPalette::Window);
    const int right = box->width() - 3;
    // The line at half the title's height, nothing above it; the title interrupts it on the left.
    EXPECT_EQ(box->FrameTop(), box->fontMetrics().height() / 2);
    EXPECT_NE(image.pixelColor(right, box->FrameTop()), window);
    EXPECT_EQ(image.pixelColor(right, box->FrameTop() - 2), window);
    // This far from the left lies in the gap that the title leaves in the line, so the window
    // colour shows.
    EXPECT_EQ(image.pixelColor(box->fontMetrics().averageCharWidth() + 1, box->FrameTop()), window);
    EXPECT_NE(image.pixelColor(right, box->height() - 2), window); // the bottom line
}

TEST_F(TemplateDialogTest, TypingRunsTheLiveFilterWithTheCaretRule) {
    ExampleDlg dialog(shell, 2);
    dialog.InitDialog();
    QLineEdit* edit = dialog.Controls().Edit(kText);
    // InitDialog has loaded the text of List2, so the field has to be emptied for the counts below
    // to be right.
    edit->clear();
    QTest::keyClicks(edit, "ABCDEFGHIJKL");
    QTest::keyClicks(edit, "M"); // a 13th symbol at the end
    EXPECT_EQ(edit->text(), "ABCDEFGHIJKL");
    EXPECT_EQ(edit->cursorPosition(), 12);
    edit->setCursorPosition(3);
    QTest::keyClicks(edit, "X"); // in the middle: kept, the last symbol dropped, the caret back by one
    EXPECT_EQ(edit->text(), "ABCXDEFGHIJK");
    EXPECT_EQ(edit->cursorPosition(), 3);
    // After Backspace 11 symbols are left, and "%" becomes the 12th. "A" then joins it to form one
    // symbol, so the text has 13 characters but still 12 symbols.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "%");
    QTest::keyClicks(edit, "A"); // "%A" is one symbol, so it fits where "%" did
    EXPECT_EQ(edit->text(), "ABCXDEFGHIJ%A");
}

TEST_F(TemplateDialogTest, AFilterMendsTheTextItFindsAndUpperCaseEditsTurnLettersToCapitals) {
    using K = ControlKind;
    const CControlTemplate controls[] = {
        {1, K::Edit, 0, 0, 60, 12},
        {2, K::Edit, 0, 20, 60, 12, 0, nullptr, kUpperCase},
        {3, K::Edit, 0, 40, 60, 12, 0, nullptr, 0, 4},
    };
    CDialogTemplate t{9, "", 100, 60, "Arial", 9, controls};
    CTemplateDialog dialog(t);
    CDialogControls& c = dialog.Controls();
    // The text is there before the filter; attaching the filter mends it at once, not just at the
    // next key press.
    c.Edit(1)->setText("12ab3");
    c.SetTextFilter(1, DigitFilter());
    EXPECT_EQ(c.Edit(1)->text(), "123");
    QTest::keyClicks(c.Edit(2), "ab1*");
    EXPECT_EQ(c.Edit(2)->text(), "AB1*");
    QTest::keyClicks(c.Edit(3), "123456");
    EXPECT_EQ(c.Edit(3)->text(), "1234");
}

TEST_F(TemplateDialogTest, DropDownListsKeepWin32Semantics) {
    CTemplateDialog dialog(kTemplate);
    CComboAdapter list = dialog.Controls().Adapter(kMode);
    list.AddString("Scan OFF");
    list.AddString("MODE1");
    // A QComboBox by itself selects the first item added to an empty list. A Win32 list starts
    // without a selection, so that must not show here.
    EXPECT_EQ(list.GetCurSel(), -1); // filling selects nothing
    // Setting a text selects an entry that begins with it, ignoring case: "mode" finds "MODE1".
    // FindStringExact below also ignores case but wants the whole text, and -1 makes it search
    // from the top.
    dialog.Controls().SetText(kMode, "mode");
    EXPECT_EQ(list.GetCurSel(), 1);
    dialog.Controls().SetText(kMode, "Other");
    EXPECT_EQ(list.GetCurSel(), 1); // a miss keeps the selection
    EXPECT_EQ(FindStringExact(list, -1, "scan off"), 0);
    // The node helpers fill the Qt list as they fill a form's list.
    FillComboFromTextMap(&list2, "Mode", list);
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(SelectedText(list), ChildOf(list2, "Mode").GetText());
}

TEST_F(TemplateDialogTest, ASortedListSortsInTheView) {
    const CControlTemplate controls[] = {{1, ControlKind::DropDownList, 0, 0, 60, 60, 0, nullptr, kSorted}};
    CDialogTemplate t{9, "", 100, 60, "Arial", 9, controls};
    CTemplateDialog dialog(t);
    CComboAdapter list = dialog.Controls().Adapter(1);
    for (const char* text : {"ON", "off", "Auto"}) list.AddString(text);
    // The order ignores case; by character codes "ON" would come before "off".
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Auto", "off", "ON"}));
}

TEST_F(TemplateDialogTest, OpeningLoadsTheFormAndOkStoresWhatTheControlsHold) {
    SetChildString(&list2, "Text", "Pier");
    SetChildInt(&list2, "PwrSave", 1);
    ExampleDlg dialog(shell, 2);
    CScriptedModal modal;
    modal.dialogHandlers.push_back(Script([&](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        EXPECT_EQ(c.Edit(kText)->text(), "Pier");
        EXPECT_TRUE(c.Button(kPowerOn)->isChecked());
        EXPECT_FALSE(c.Button(kPowerOff)->isChecked());
        EXPECT_EQ(c.Combo(kMode)->currentText().toStdString(), ChildOf(list2, "Mode").GetText());
        c.Edit(kText)->setText("Quay");
        c.Button(kPowerOff)->click();
        c.Combo(kMode)->setCurrentIndex(3);
        return d.Press(IDOK);
    }));
    EXPECT_EQ(dialog.DoModal(modal), IDOK);
    EXPECT_TRUE(document.modified);
    EXPECT_EQ(ChildOf(list2, "Text").GetText(), "Quay");
    EXPECT_EQ(GetChildInt(&list2, "PwrSave"), 0);
    EXPECT_EQ(GetChildInt(&list2, "Mode"), 3);
}

TEST_F(TemplateDialogTest, CancelAndEscapeStoreNothing) {
    SetChildString(&list2, "Text", "Pier");
    for (bool escape : {false, true}) {
        ExampleDlg dialog(shell, 2);
        CScriptedModal modal;
        modal.dialogHandlers.push_back(Script([&](CTemplateDialog& d) {
            d.Controls().Edit(kText)->setText("Quay");
            if (!escape) return d.Press(IDCANCEL);
            // Escape closes the dialog by itself, so the script only returns the result that this
            // left behind; it does not press a button.
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.Result();
        }));
        EXPECT_EQ(dialog.DoModal(modal), IDCANCEL);
        EXPECT_FALSE(document.modified);
        EXPECT_EQ(ChildOf(list2, "Text").GetText(), "Pier");
    }
}

TEST_F(TemplateDialogTest, RulesFollowTheControlsTheyDependOn) {
    ExampleDlg dialog(shell, 2);
    dialog.InitDialog();
    CDialogControls& c = dialog.Controls();
    // setText() from code is enough to start the refresh; no key press is needed.
    c.Edit(kText)->setText("Pier");
    EXPECT_TRUE(c.Control(kTextOn)->isEnabled());
    c.Edit(kText)->clear();
    EXPECT_FALSE(c.Control(kTextOn)->isEnabled());
    // No UpdateData is called here, so the refresh itself must have carried the empty text into
    // the form.
    EXPECT_EQ(dialog.ExampleForm().text, "");
}

TEST_F(TemplateDialogTest, ARadioGroupCanHoldNoChoice) {
    ExampleDlg dialog(shell, 2);
    dialog.InitDialog();
    // -1 means that neither button is chosen; 0 and 1 stand for kPowerOff and kPowerOn.
    // UpdateData(false) writes the form to the controls and UpdateData(true) reads them back.
    dialog.ExampleForm().power = -1;
    dialog.UpdateData(false);
    EXPECT_FALSE(dialog.Controls().Button(kPowerOff)->isChecked());
    EXPECT_FALSE(dialog.Controls().Button(kPowerOn)->isChecked());
    dialog.Controls().Button(kPowerOn)->click();
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.ExampleForm().power, 1);
}

} // namespace

namespace {

using namespace example;

class ExamplePage : public CFormPage {
public:
    // form_ is handed to the base class before it is constructed, so the base constructor may keep
    // the reference but must not use the form. The list number is set once form_ exists and before
    // InitOnce loads it.
    ExamplePage(const ShellContext& shell, int list) : CFormPage(kTemplate, form_, shell) {
        form_.list = list;
    }

private:
    CExampleForm form_;
};

TEST(TemplatePageTest, APageStoresItsFormOnlyWhenItWasShown) {
    CTestDocument document;
    CNode& list4 = NodeAtPath(document.Root(), "ScanList.ScanModeList.List4");
    SetChildString(&list4, "Text", "Pier");
    // This page gets no InitOnce, so its controls were not loaded, and storing them would
    // overwrite "Pier". StoreSettings must therefore leave the node alone.
    ExamplePage never(document.Shell(), 4);
    EXPECT_EQ(never.TabText(), "Example");
    never.StoreSettings();
    EXPECT_EQ(ChildOf(list4, "Text").GetText(), "Pier");

    ExamplePage shown(document.Shell(), 4);
    shown.InitOnce();
    EXPECT_EQ(shown.Controls().Edit(kText)->text(), "Pier");
    EXPECT_EQ(shown.size(), shown.Controls().ClientSize());
    shown.Controls().Edit(kText)->setText("Quay");
    shown.StoreSettings();
    EXPECT_EQ(ChildOf(list4, "Text").GetText(), "Quay");
    EXPECT_FALSE(document.modified); // the sheet marks the document, not its pages
}

} // namespace
