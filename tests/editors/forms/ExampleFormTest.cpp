#include "tests/editors/forms/ExampleForm.h"
#include "model/CloneManager.h"
#include "tests/support/RecordingPrinterDC.h"

#include <gtest/gtest.h>

namespace {

// A form runs on a tree alone: load, exchange with plain values, store.
class ExampleFormTest : public ::testing::Test {
protected:
    // The order of these members matters: root refers into hub and list3 is found through root.
    // Both are bound before SetUp resets the hub, so the tests rely on the reset keeping the nodes
    // in place.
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

    // With false, Exchange copies the form's members to the controls; after SetSaving(true) the
    // same call copies them back. The tree does not change until Store.
    CValueExchange controls(false);
    form.Exchange(controls);
    EXPECT_EQ(controls.TextOf(example::kText), "Marina");
    EXPECT_EQ(controls.ListOf(example::kMode).GetCurSel(), 2);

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
    form.text = "";
    EXPECT_FALSE(form.IsEnabled(example::kTextOn));
    EXPECT_TRUE(form.IsEnabled(example::kText));
    form.text = "A";
    EXPECT_TRUE(form.IsEnabled(example::kTextOn));
}

TEST_F(ExampleFormTest, ThePrintRoutineDrawsFramedRowsUnderABlankOne) {
    SetChildString(&list3, "Text", "Marina");
    CRecordingPrinterDC dc;
    ASSERT_TRUE(dc.StartDoc("WK-T7ZR"));
    dc.StartPage();
    CRect area{100, 200, 1900, 2700};
    example::CExamplePrint(root, 3).PrintSettings(dc, area);
    dc.EndPage();
    ASSERT_EQ(dc.pages.size(), 1u);
    EXPECT_EQ(
        dc.pages[0].Texts(),
        (std::vector<std::string>{" ", " ", "Mode", ChildOf(list3, "Mode").GetText(), "Text", "Marina"}));
    // Columns are 15 and 18 widths of W, so the second runs from 15 to 33. Three rows of two cells
    // make six frames, with the blank row first; frame 5 is the right cell of the third row.
    int line = dc.GetLineStep(), w = dc.GetCharWidth('W');
    std::vector<CRect> frames;
    for (const auto& op : dc.pages[0].ops)
        if (op.kind == CRecordingPrinterDC::Op::kFrame) frames.push_back(op.rect);
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0], (CRect{100, 200, 100 + 15 * w, 200 + line}));
    EXPECT_EQ(frames[1], (CRect{100 + 15 * w, 200, 100 + 33 * w, 200 + line}));
    EXPECT_EQ(frames[5], (CRect{100 + 15 * w, 200 + 2 * line, 100 + 33 * w, 200 + 3 * line}));
}

} // namespace
