/*
 * Checks how the common setting sheet and the single setting dialogs are built from the registry,
 * run as modal dialogs and followed by a reload of the list. SetUp makes the document and then the
 * dialogs object; tests register their own pages or dialogs afterwards, which works because
 * editors are looked up when a sheet or dialog is made. The frame's modal notes the caption of
 * each dialog that runs, and a queued handler can play the user. The busy flag is global, so a
 * test that sets it also puts it back to 0.
 */
#include "app/SettingDialogs.h"
#include "docview/CommonPropSheet.h"
#include "docview/EditorRegistry.h"
#include "model/NodeAccess.h"
#include "tests/support/ShellRig.h"
#include "tests/support/StandIns.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A page that notes when it is initialised and stored.
class NotingPage : public CPropertyPage {
public:
    NotingPage(QString tab, std::vector<std::string>& log) : CPropertyPage(tab), log_(log) {}
    void OnInitDialog() override { log_.push_back("init " + TabText().toStdString()); }
    void StoreSettings() override {
        // Storing is noted only for a page that was shown, so untouched pages leave no entry in
        // the log.
        if (IsShown()) log_.push_back("store " + TabText().toStdString());
    }

private:
    std::vector<std::string>& log_;
};

class SettingDialogsTest : public ::testing::Test, protected CDocumentRig {
protected:
    void SetUp() override {
        MakeDocument();
        dialogs = std::make_unique<CSettingDialogs>(registry, Context(), nullptr);
    }
    void RegisterNotingPages() {
        for (int page = 0; page < kCommonPageCount; ++page)
            registry.RegisterPage(page, [this, page](CViewContext&) {
                // The page number is captured by value, since the factory runs long after the loop
                // has ended. It also serves as the tab text, which tells the log entries apart.
                return std::make_unique<NotingPage>(QString::number(page), log);
            });
    }
    std::unique_ptr<CSettingDialogs> dialogs;
    std::vector<std::string> log;
};

TEST_F(SettingDialogsTest, TheSheetHoldsItsSixPagesInOrderWithStandInsForMissingEditors) {
    auto sheet = dialogs->MakeCommonSheet();
    EXPECT_EQ(sheet->windowTitle(), "Common Setting");
    ASSERT_EQ(sheet->GetPageCount(), 6);
    // In Qt a double ampersand shows as a single one. The two trailing spaces of the first tab
    // belong to its text and are compared too.
    const char* tabs[] = {"Key && Display Assign  ", "Set Mode", "Common 1", "Common 2", "Expert",
                          "Character Editor"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sheet->Tabs()->tabText(i), tabs[i]);
        EXPECT_NE(dynamic_cast<CStandInPage*>(sheet->GetPage(i)), nullptr);
    }
    // The search goes through all descendants, so a push button inside a page would be counted as
    // well.
    EXPECT_EQ(sheet->findChildren<QPushButton*>().size(), 2) << "OK and Cancel, no Apply, no Help";
}

TEST_F(SettingDialogsTest, EveryTabShowsItsWholeTextWithoutScrolling) {
    auto sheet = dialogs->MakeCommonSheet();
    // The sheet is shown first so that its layout is done and the tab rectangles have their final
    // sizes.
    sheet->show();
    QTabBar* bar = sheet->Tabs()->tabBar();
    EXPECT_LE(bar->width(), sheet->Tabs()->width());
    for (int i = 0; i < bar->count(); ++i) {
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << "tab " << i << " lies outside the bar";
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i).remove('&')))
            << "tab " << i << " cut";
    }
    // A QTabBar owns its scroll buttons even when they are not needed, so the test asks whether
    // they are visible, not whether they exist.
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        EXPECT_FALSE(button->isVisible()) << "no scroll arrows";
}

TEST_F(SettingDialogsTest, OkStoresTheShownPagesInOrderMarksTheDocumentAndReloadsTheList) {
    RegisterNotingPages();
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& sheet = static_cast<CT7ZRCommonPropSheet&>(dialog);
        EXPECT_EQ(sheet.GetActiveIndex(), 5);
        sheet.SetActivePage(2);
        sheet.accept();
        // The answer comes from the dialog's own result, so a sheet that refused to close would be
        // reported as cancelled.
        return dialog.result() == QDialog::Accepted ? IDOK : IDCANCEL;
    });
    EXPECT_EQ(dialogs->OpenCommonSetting(5), 1);
    // Pages are initialised as they are first shown, 5 on opening and then 2, but stored in page
    // order, 2 before 5. The four pages that were never shown appear nowhere.
    EXPECT_EQ(log, (std::vector<std::string>{"init 5", "init 2", "store 2", "store 5"}));
    EXPECT_EQ(frame.modal.dialogs, (std::vector<std::string>{"Common Setting"}));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(frame.refreshes, 1);
    EXPECT_EQ(g_busy, 0);
}

TEST_F(SettingDialogsTest, CancelStoresNothingAndABusyFlagRunsNothing) {
    RegisterNotingPages();
    dialogs->OpenCommonSetting(0); // no handler: cancelled
    // The opening page is still initialised; what cancelling leaves out is the store, the modified
    // mark and the reload.
    EXPECT_EQ(log, (std::vector<std::string>{"init 0"}));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(frame.refreshes, 0);

    log.clear();
    SetBusy(1);
    dialogs->OpenCommonSetting(3);
    SetBusy(0);
    // The one caption is left from the cancelled run above, as the list was not cleared in
    // between.
    EXPECT_EQ(frame.modal.dialogs.size(), 1u) << "the sheet did not run";
    EXPECT_FALSE(document->IsModified());
}

TEST_F(SettingDialogsTest, SettingDialogsRunWhenNotBusyAndTheListReloadsEitherWay) {
    const std::pair<int, const char*> items[] = {{47, "Maker Reserved"}, {51, "DTMF Setting"},
                                                 {52, "Scan Setting"},   {53, "2Tone TX Code"},
                                                 {54, "2Tone Setting"},  {55, "5Tone Setting"}};
    for (auto [item, caption] : items) {
        frame.modal.dialogs.clear();
        dialogs->OpenSettingDialog(item);
        EXPECT_EQ(frame.modal.dialogs, (std::vector<std::string>{caption})) << item;
    }
    // No handler is queued, so all six dialogs end cancelled, and each still reloads the list
    // once.
    EXPECT_EQ(frame.refreshes, 6);
    EXPECT_EQ(g_busy, 0);

    SetBusy(1);
    frame.modal.dialogs.clear();
    dialogs->OpenSettingDialog(51);
    SetBusy(0);
    EXPECT_TRUE(frame.modal.dialogs.empty());
    // The busy flag holds back the dialog but not the reload, which takes the count from 6 to 7.
    EXPECT_EQ(frame.refreshes, 7);

    dialogs->OpenSettingDialog(48);
    EXPECT_EQ(frame.refreshes, 7) << "48-50 open nothing";
}

TEST_F(SettingDialogsTest, RegisteredDialogsReplaceTheStandIns) {
    registry.RegisterSettingDialog(kItemScanSetting, [](CViewContext&) {
        auto dialog = std::make_unique<QDialog>();
        dialog->setWindowTitle("real scan setting");
        return dialog;
    });
    // Item 52 is the scan setting. The factory was registered after the dialogs object was made
    // and is still the one used.
    dialogs->OpenSettingDialog(52);
    EXPECT_EQ(frame.modal.dialogs, (std::vector<std::string>{"real scan setting"}));
}

TEST_F(SettingDialogsTest, APageOrDialogWithoutItsEditorIsAProgrammingError) {
    CEditorRegistry none;
    CSettingDialogs bare(none, Context(), nullptr);
    EXPECT_THROW(bare.MakeCommonSheet(), std::logic_error);
    // A valid item without an editor throws, whereas a number that names no setting dialog gives
    // null, which a caller has to check for.
    EXPECT_THROW(bare.MakeSettingDialog(kItemDtmfSetting), std::logic_error);
    EXPECT_EQ(bare.MakeSettingDialog(48), nullptr) << "48-50 are no setting dialogs";
}

} // namespace
