// The Maker Reserved dialog and its print routine where the program puts them: tree item 47.
#include "app/PrintManager.h"
#include "app/SettingDialogs.h"
#include "editors/ui/TemplateDialog.h"
#include "model/NodeAccess.h"
#include "program/Editors.h"
#include "tests/support/ShellRig.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MakerReservedItem : public ::testing::Test, protected CDocumentRig {
protected:
    void SetUp() override {
        MakeList();
        RegisterEditors(registry);
    }
    CNode& MakerR() { return NodeAtPath(*GetActiveRoot(document->GetShellContext()), "MakerR"); }
};

TEST_F(MakerReservedItem, OpensBusyGuardedStoresMarksAndReloadsTheList) {
    CSettingDialogs dialogs(registry, Context(), nullptr);
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        EXPECT_EQ(d.Controls().Edit(22530)->text(), "0.050"); // loaded before it runs
        d.Controls().Edit(22530)->setText("0.25");
        return d.Press(IDOK);
    });
    dialogs.OpenSettingDialog(kItemMakerReserved);
    EXPECT_EQ(frame.modal.dialogs, (std::vector<std::string>{"Maker Reserved"}));
    EXPECT_EQ(GetChildInt(&MakerR(), "SqlDelayTim"), 250);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(frame.refreshes, 1);
    EXPECT_EQ(g_busy, 0);

    SetBusy(1);
    dialogs.OpenSettingDialog(kItemMakerReserved);
    EXPECT_EQ(frame.modal.dialogs.size(), 1u);
    SetBusy(0);
}

TEST_F(MakerReservedItem, PrintsItsSectionBetweenHeaderAndFooter) {
    CRecordingPrinterDC dc;
    CPrintManager(dc, *list, registry, *GetActiveRoot(document->GetShellContext()))
        .Print(kItemMakerReserved, 0);
    ASSERT_EQ(dc.pages.size(), 1u);
    std::vector<std::string> texts = dc.pages[0].Texts();
    EXPECT_EQ(texts.front(), "Maker Reserved");
    auto at = std::find(texts.begin(), texts.end(), "SQL Delay Reset Timer");
    ASSERT_NE(at, texts.end());
    EXPECT_EQ(*(at + 1), "0.050");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Vorn Inc."), texts.end());
}

} // namespace
