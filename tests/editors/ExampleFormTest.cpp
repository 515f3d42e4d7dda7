/*
 * Runs the example form without any window. Load copies nodes of the tree into the form's members,
 * Exchange moves values between members and controls in the direction set on the exchange object,
 * and Store writes the members back to the tree. The enabling rules depend on the members alone.
 */
#include "editors/ExampleForm.h"
#include "model/CloneManager.h"

#include <gtest/gtest.h>

namespace {

// A form runs on a tree alone: load, exchange with plain values, store.
class ExampleFormTest : public ::testing::Test {
protected:
    // The hub must stay declared first: members are initialised in order of declaration, and both
    // references below point into its tree.
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CNode& root = *hub->radioData->GetRoot();
    CNode& list3 = NodeAtPath(root, "ScanList.ScanModeList.List3");
    example::CExampleForm form;

    void SetUp() override {
        hub->ResetToDefaults();
        form.list = 3;
    }
};

TEST_F(ExampleFormTest, LoadShowsTheNodesAndStoreWritesWhatTheControlsHold) {
    SetChildInt(&list3, "Mode", 2);
    SetChildString(&list3, "Text", "Marina");
    form.Load(root);
    EXPECT_EQ(SelectedText(form.mode), ChildOf(list3, "Mode").GetText());
    EXPECT_EQ(form.mode.GetCount(), 6);

    CValueExchange controls(false);
    form.Exchange(controls);
    EXPECT_EQ(controls.TextOf(example::kText), "Marina");
    EXPECT_EQ(controls.ListOf(example::kMode).GetCurSel(), 2);

    // Switching the direction makes the same Exchange call copy from the controls into the
    // members. Without it the edits below would be overwritten by the loaded values.
    controls.SetSaving(true);
    controls.TextOf(example::kText) = "Harbour";
    controls.ListOf(example::kMode).SetCurSel(1);
    controls.IntOf(example::kTextOn) = 1;
    controls.IntOf(example::kPowerOff) = 1; // the second button of the group
    form.Exchange(controls);
    form.Store(root);
    EXPECT_EQ(ChildOf(list3, "Text").GetText(), "Harbour");
    EXPECT_EQ(GetChildInt(&list3, "Mode"), 1);
    EXPECT_EQ(GetChildInt(&list3, "TextOn"), 1);
    EXPECT_EQ(GetChildInt(&list3, "PwrSave"), 1);
}

TEST_F(ExampleFormTest, RulesArePlainFunctionsOfTheMembers) {
    // An empty text disables kTextOn but not the text field itself, so the user can still type
    // one.
    form.text = "";
    EXPECT_FALSE(form.IsEnabled(example::kTextOn));
    EXPECT_TRUE(form.IsEnabled(example::kText));
    form.text = "A";
    EXPECT_TRUE(form.IsEnabled(example::kTextOn));
}

} // namespace
