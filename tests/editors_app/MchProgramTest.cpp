// The channel editors in the whole program: the shown bank follows a file that is opened and the
// edition that is chosen.
#include "AppTestSupport.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/ListFrame.h"
#include "app/MainFrame.h"
#include "editors/forms/MchNodes.h"
#include "editors/ui/MchSheet.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "tests/support/RecordingBeeper.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Starts the program anew for each test and looks at the channel sheet through the list frame, as
// the active view. The tests change the Mch node or the edition and then compare the sheet with
// the tree.
class MchInProgram : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEditors(registry);
        app = std::make_unique<CT7ZRApp>(
            AppServices{env.Profile(), prompt, modal, printers, registry, nullptr, &beeper});
        ASSERT_TRUE(app->InitInstance({QStringLiteral("-Embedding")}));
    }
    void TearDown() override {
        app->ExitInstance();
        app.reset();
    }
    CNode& Mch() { return NodeAtPath(app->GetDocument()->GetRoot(), "Mch"); }
    CT7ZRListFrame& List() { return *app->GetMainFrame()->GetListFrame(); }
    // The cast is to a reference, so an active view of another type throws std::bad_cast and fails
    // the test.
    CT7ZRMchSheet& Shown() { return dynamic_cast<CT7ZRMchSheet&>(*List().GetActiveView()); }
    bool Run(int id) { return app->GetMainFrame()->Router().Execute(id); }

    CTestEnvironment env;
    CScriptedPrompt prompt;
    CScriptedModal modal;
    CRecordedPrinters printers;
    CEditorRegistry registry;
    CRecordingBeeper beeper;
    std::unique_ptr<CT7ZRApp> app;
};

TEST_F(MchInProgram, TheShownBankFollowsAnOpenedFile) {
    // The sheet has one row more than BnkSet1: 10 gives 11 rows and 3 gives 4. The document holds
    // 10 when the sheet is shown, so a count of 4 can only come from the file opened afterwards.
    SetChildInt(&Mch(), "BnkSet1", 3);
    const std::string path = env.FilePath("three.KDT");
    ASSERT_TRUE(app->GetDocument()->OnSaveDocument(path));
    SetChildInt(&Mch(), "BnkSet1", 10);
    ASSERT_TRUE(app->GetDocument()->OnSaveDocument(env.FilePath("ten.KDT")));
    List().ShowView(kItemBank1LMR);
    ASSERT_EQ(Shown().GetRowCount(), 11);
    ASSERT_TRUE(app->OpenDocumentFile(path));
    EXPECT_EQ(GetChildInt(&Mch(), "BnkSet1"), 3);
    // ShowView is not called again after opening, so the list frame has to bring the new bank size
    // to the active view by itself.
    EXPECT_EQ(Shown().GetRowCount(), 4);
}

TEST_F(MchInProgram, ThePmrEditionShowsThePmrSheet) {
    // The answer must be queued before the command runs, because the question about changing the
    // edition comes up inside Run().
    prompt.answers = {IDYES};
    ASSERT_TRUE(Run(ID_MODEL_PMR));
    ASSERT_EQ(app->GetDocument()->GetHub()->model->GetModel(), kEditionPMR);
    List().ShowView(kItemBank1PMR);
    EXPECT_EQ(Shown().Model().columnCount(), 31);
    EXPECT_EQ(Shown().GetRowCount(), GetChildInt(&Mch(), "BnkSet1") + 1);
}

} // namespace
