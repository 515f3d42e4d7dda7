// The pages of the Common Setting sheet as a user meets them: in the sheet, loaded when first shown,
// stored after OK only when shown, with their rules, filters and names.
#include "editors/ui/CommonPages.h"
#include "EditorTestSupport.h"
#include "docview/CommonPropSheet.h"
#include "docview/TreeItems.h"
#include "editors/ui/CharEditPage.h"
#include "model/NodeAccess.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Drives the settings pages through the real property sheet, on a document set to the defaults of
// one edition. The tests write nodes of the document's tree, open the sheet on a page, edit its
// controls, let Ok store them and read the nodes back. That order matters: a page takes its values
// when it is first made active, so nodes written later would not reach its controls.
class CommonPagesView : public ::testing::TestWithParam<int> {
protected:
    CommonPagesView() : doc(GetParam()) {}
    bool Lmr() const { return GetParam() == kEditionLMR; }
    // Hands out the live node under CommonSet, so a write before Sheet sets what a page will load
    // and a read after Ok sees what it stored.
    CNode& Group(const char* name) { return NodeAtPath(doc.Root(), std::string("CommonSet.") + name); }
    // The sheet as the main frame makes it, on the given page.
    std::unique_ptr<CT7ZRCommonPropSheet> Sheet(int page) {
        auto sheet = std::make_unique<CT7ZRCommonPropSheet>();
        ShellContext shell = doc.Shell();
        // Pages are looked up by position later on, so the order here has to match the kPage
        // constants. Adding a page does not count as showing it; the SetActivePage call at the end
        // does that, for one page.
        sheet->AddPage(std::make_unique<CT7ZRKeyDispPropPage>(shell));
        sheet->AddPage(std::make_unique<CT7ZRSetModePropPage>(shell));
        sheet->AddPage(std::make_unique<CT7ZRCommon1PropPage>(shell));
        sheet->AddPage(std::make_unique<CT7ZRCommon2PropPage>(shell));
        sheet->AddPage(std::make_unique<CT7ZRExpertPropPage>(shell));
        sheet->AddPage(std::make_unique<CT7ZRCharEditPropPage>(shell));
        sheet->SetActivePage(page);
        return sheet;
    }
    // OK: the pages store in page order.
    void Ok(CT7ZRCommonPropSheet& sheet) {
        // StoreSettings goes to every page, shown or not, so it is the page's own task to leave
        // its nodes alone when it was never shown.
        sheet.accept();
        for (int i = 0; i < sheet.GetPageCount(); ++i) sheet.GetPage(i)->StoreSettings();
    }
    CFormPage& Page(CT7ZRCommonPropSheet& sheet, int i) {
        return dynamic_cast<CFormPage&>(*sheet.GetPage(i));
    }

    CTestDocument doc;
};

TEST_P(CommonPagesView, TheSheetShowsSixPagesWithOneAmpersandInTheFirstTab) {
    auto sheet = Sheet(0);
    // In a Qt tab text "&&" stands for one literal "&", and tabText returns the raw text, so both
    // are expected here along with the two trailing spaces.
    const char* tabs[] = {"Key && Display Assign  ", "Set Mode", "Common 1", "Common 2", "Expert",
                          "Character Editor"};
    ASSERT_EQ(sheet->GetPageCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sheet->Tabs()->tabText(i), tabs[i]);
    // What the tab shows (and tells a screen reader) has one "&".
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(sheet->Tabs()->tabBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->childCount(), 6);
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "Key & Display Assign  ");
}

TEST_P(CommonPagesView, APageNeverShownStoresNothing) {
    // Each group gets a value before the sheet exists. A page that stored controls it never filled
    // would overwrite its value and fail the checks at the end.
    SetChildInt(&Group("Common2"), "LckOutPenTim", 7);
    SetChildInt(&Group("Expert"), "FastScnTim", 9);
    SetChildInt(&Group("SetMode"), "SqlLvl", 5);
    SetChildString(&Group("KeyDisp"), "Text", "HELLO");
    SetChildInt(&Group("CharEdit"), "Char4_2", 0x1234);
    SetChildInt(&Group("Common1"), "TotTim", 30);
    auto sheet = Sheet(kPageCommon1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sheet->GetPage(i)->IsShown(), i == kPageCommon1) << i;
    // Only the shown page's controls are filled.
    EXPECT_EQ(Page(*sheet, kPageCommon1).Controls().GetText(kC1TotTimer), "30.000");
    EXPECT_EQ(Page(*sheet, kPageExpert).Controls().GetText(20501), "");
    Page(*sheet, kPageCommon1).Controls().Edit(kC1TotTimer)->setText("45");
    Ok(*sheet);
    EXPECT_EQ(GetChildInt(&Group("Common1"), "TotTim"), 45);
    EXPECT_EQ(GetChildInt(&Group("Common2"), "LckOutPenTim"), 7);
    EXPECT_EQ(GetChildInt(&Group("Expert"), "FastScnTim"), 9);
    EXPECT_EQ(GetChildInt(&Group("SetMode"), "SqlLvl"), 5);
    EXPECT_EQ(GetChildText(&Group("KeyDisp"), "Text"), "HELLO");
    EXPECT_EQ(GetChildInt(&Group("CharEdit"), "Char4_2"), 0x1234);
}

TEST_P(CommonPagesView, VisitedPagesKeepTheirEditsUntilOk) {
    auto sheet = Sheet(kPageCommon2);
    Page(*sheet, kPageCommon2).Controls().Edit(kC2LockoutPenalty)->setText("12");
    sheet->SetActivePage(kPageSetMode);
    Page(*sheet, kPageSetMode).Controls().Edit(29120)->setText("3.96");
    sheet->SetActivePage(kPageCommon2); // shown again: not loaded again
    // The node still holds the old value at this point, so a second load would have replaced the
    // typed 12.
    EXPECT_EQ(Page(*sheet, kPageCommon2).Controls().GetText(kC2LockoutPenalty), "12");
    Ok(*sheet);
    EXPECT_EQ(GetChildInt(&Group("Common2"), "LckOutPenTim"), 12);
    // 3.96 is rounded to 4 on storing; cutting off the fraction would give 3.
    EXPECT_EQ(GetChildInt(&Group("SetMode"), "SqlLvl"), 4);
}

TEST_P(CommonPagesView, Common1FollowsTheEditionAndTheMakerFlag) {
    for (int access : {0, 1}) {
        SetChildInt(&NodeAtPath(doc.Root(), "MakerR"), "SetModeAcs", access);
        auto sheet = Sheet(kPageCommon1);
        CDialogControls& c = Page(*sheet, kPageCommon1).Controls();
        // isHidden reads the control's own flag. isVisible would be false for all of them here,
        // because the sheet itself is not shown.
        for (int id : {kC1DealerPasscodeLabel, kC1DealerPasscode, kC1SetModeAccess})
            EXPECT_EQ(c.Control(id)->isHidden(), access == 0) << id;
        EXPECT_EQ(c.Control(kC1Inactive)->isEnabled(), !Lmr());
        EXPECT_EQ(c.Control(kC1InactiveLabel)->isEnabled(), !Lmr());
        EXPECT_EQ(c.Button(kC1IdOut)->text(), Lmr() ? "ID Out (DTMF)" : "ID Out");
        // Qt keeps the accessible name apart from the button's text, so a page that changes one
        // has to change the other too.
        EXPECT_EQ(c.Button(kC1IdOut)->accessibleName(), Lmr() ? "ID Out (DTMF)" : "ID Out");
    }
}

TEST_P(CommonPagesView, TypedPasswordsKeepTheirDigitsAndTheCaret) {
    SetChildString(&Group("Common1"), "DealerPscd", "123456");
    // With the flag at 0 the passcode field is hidden and could not take the focus.
    SetChildInt(&NodeAtPath(doc.Root(), "MakerR"), "SetModeAcs", 1);
    auto sheet = Sheet(kPageCommon1);
    sheet->show();
    QLineEdit* edit = Page(*sheet, kPageCommon1).Controls().Edit(kC1DealerPasscode);
    edit->setFocus();
    edit->setText("12");
    edit->setCursorPosition(1);
    // The x is dropped and the 9 goes in at the caret: 1|2 becomes 19|2. A filter that put the
    // cleaned text back with setText would move the caret to the end and give 129.
    QTest::keyClicks(edit, "x9");
    EXPECT_EQ(edit->text(), "192");
    EXPECT_EQ(edit->cursorPosition(), 2);
    // From 19|2 the keys 3, 4 and 5 give 193452, which is six characters, so 6 to 9 are refused.
    QTest::keyClicks(edit, "3456789");
    EXPECT_EQ(edit->text(), "193452") << "six characters at most";
    Ok(*sheet);
    std::string stored;
    GetChildString(&Group("Common1"), "DealerPscd", stored);
    EXPECT_EQ(stored, "193452");
}

TEST_P(CommonPagesView, ManDownOnEnablesItsTimer) {
    SetChildInt(&Group("Common2"), "ManDnOn", 0);
    auto sheet = Sheet(kPageCommon2);
    sheet->show();
    CDialogControls& c = Page(*sheet, kPageCommon2).Controls();
    EXPECT_FALSE(c.Control(kC2ManDownTimer)->isEnabled());
    c.Button(kC2ManDownOn)->click();
    EXPECT_TRUE(c.Control(kC2ManDownTimer)->isEnabled());
    EXPECT_TRUE(c.Control(kC2ManDownTimerLabel)->isEnabled());
    c.Button(kC2ManDownOn)->click();
    EXPECT_FALSE(c.Control(kC2ManDownTimer)->isEnabled());
}

TEST_P(CommonPagesView, TheMonitorKeyShowsInTheEditionsWordsAndStoresTheNodes) {
    SetChildText(&Group("KeyDisp"), "KeyP1Conv", "Moni(Audi)");
    auto sheet = Sheet(kPageKeyDisp);
    CDialogControls& c = Page(*sheet, kPageKeyDisp).Controls();
    EXPECT_EQ(c.Combo(20213)->currentText(), Lmr() ? "Moni" : "Moni(Audi)");
    EXPECT_EQ(c.Combo(20216)->count(), Lmr() ? 54 : 60);
    EXPECT_EQ(c.Combo(20230)->count(), 15);
    EXPECT_EQ(c.Control(kKdMrCodeDisplay)->isHidden(), Lmr());
    EXPECT_EQ(c.Control(kKdMrCodeDisplayLabel)->isHidden(), Lmr());
    Ok(*sheet);
    // Storing has to turn the shown text back into the node's word: in LMR the list says Moni, yet
    // Moni(Audi) must be written.
    EXPECT_EQ(GetChildText(&Group("KeyDisp"), "KeyP1Conv"), "Moni(Audi)");
}

TEST_P(CommonPagesView, EveryControlIsReachedByKeyboardAndNamed) {
    auto sheet = Sheet(0);
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        sheet->SetActivePage(i);
        CDialogControls& c = Page(*sheet, i).Controls();
        for (const CControlTemplate& control : c.Template().controls) {
            if (!IsFocusable(control.kind) && control.kind != ControlKind::Custom) continue;
            QWidget* w = c.Control(control.id);
            EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << control.id;
            EXPECT_FALSE(w->accessibleName().isEmpty()) << control.id;
        }
    }
    CDialogControls& keys = Page(*sheet, kPageKeyDisp).Controls();
    EXPECT_EQ(keys.Control(20216)->accessibleName(), "Conventional F0");
    EXPECT_EQ(keys.Control(20229)->accessibleName(), "SmarTrunk P3");
    // The buddy is the control that gets the focus when the label's mnemonic is pressed.
    EXPECT_EQ(keys.Label(20208)->buddy(), keys.Control(20216));
    CDialogControls& setMode = Page(*sheet, kPageSetMode).Controls();
    EXPECT_EQ(setMode.Control(29110)->accessibleName(), "User Set Mode Backlight");
    EXPECT_EQ(setMode.Label(29124)->buddy(), setMode.Control(29100));
}

// Runs each test once per edition; GoogleTest accepts only letters, digits and underscores in the
// names the lambda returns.
INSTANTIATE_TEST_SUITE_P(Editions, CommonPagesView, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
