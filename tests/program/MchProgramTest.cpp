// The channel editors in the whole program: the shown bank follows a file that is opened and the
// edition that is chosen.
#include "app/App.h"
#include "app/ListFrame.h"
#include "app/MainFrame.h"
#include "docview/CommandIds.h"
#include "editors/forms/MchNodes.h"
#include "editors/ui/MchSheet.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "program/Editors.h"
#include "tests/support/ProgramRig.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MchInProgram : public ::testing::Test, protected CProgramRig {
protected:
    using CProgramRig::Run; // not the test's own
    void SetUp() override {
        RegisterEditors(registry);
        Start({QStringLiteral("-Embedding")});
    }
    void TearDown() override { Stop(); }
    CNode& Mch() { return NodeAtPath(app->GetDocument()->GetRoot(), "Mch"); }
    CT7ZRListFrame& List() { return *Frame().GetListFrame(); }
    CT7ZRMchSheet& Shown() { return dynamic_cast<CT7ZRMchSheet&>(*List().GetActiveView()); }
};

TEST_F(MchInProgram, TheShownBankFollowsAnOpenedFile) {
    SetChildInt(&Mch(), "BnkSet1", 3);
    const std::string path = env.FilePath("three.KDT");
    ASSERT_TRUE(app->GetDocument()->OnSaveDocument(path));
    SetChildInt(&Mch(), "BnkSet1", 10);
    ASSERT_TRUE(app->GetDocument()->OnSaveDocument(env.FilePath("ten.KDT")));
    List().ShowView(kItemBank1LMR);
    ASSERT_EQ(Shown().GetRowCount(), 11);
    ASSERT_TRUE(app->OpenDocumentFile(path));
    EXPECT_EQ(GetChildInt(&Mch(), "BnkSet1"), 3);
    EXPECT_EQ(Shown().GetRowCount(), 4);
}

TEST_F(MchInProgram, ThePmrEditionShowsThePmrSheet) {
    prompt.answers = {IDYES};
    ASSERT_TRUE(Run(ID_MODEL_PMR));
    ASSERT_EQ(app->GetDocument()->GetHub()->model->GetModel(), kEditionPMR);
    List().ShowView(kItemBank1PMR);
    EXPECT_EQ(Shown().Model().columnCount(), 31);
    EXPECT_EQ(Shown().GetRowCount(), GetChildInt(&Mch(), "BnkSet1") + 1);
}

} // namespace
