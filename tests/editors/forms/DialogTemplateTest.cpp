/*
 * Tests the functions that read dialog templates as plain tables, without opening a window: the
 * layout check, the lookup by id, captions, accessible names, radio groups, and the boxes and row
 * labels around a control. Small tables built in place supply the edge cases, and the example
 * dialog supplies a complete template. The naming and placing functions take a control's index in
 * the table, not its id, and the order of the table matters to them, because a label names the
 * control that follows it.
 */
#include "editors/forms/DialogTemplate.h"
#include "tests/editors/forms/ExampleForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every template of the program lies inside its dialog, without overlaps but for frames around
// what they hold, with unique ids and with every text it names in the string table.
TEST(DialogTemplateTest, EveryTemplateIsLaidOutCleanly) {
    // The program's list does not include the example dialog, so a copy is extended with it.
    std::vector<const CDialogTemplate*> all(AllDialogTemplates().begin(), AllDialogTemplates().end());
    all.push_back(&example::kTemplate);
    for (const CDialogTemplate* dialog : all) {
        std::vector<std::string> faults = CheckTemplate(*dialog);
        // The streamed text is evaluated only when the expectation fails, so front() is not
        // reached on an empty vector.
        EXPECT_TRUE(faults.empty()) << dialog->caption << ": " << faults.front();
    }
}

// The number of faults is compared, not their wording, so each faulty layout holds exactly one.
struct LayoutCase {
    const char* what;
    std::vector<CControlTemplate> controls;
    size_t faults;
};

TEST(DialogTemplateTest, TheCheckFindsEachFault) {
    using K = ControlKind;
    // Numbers after the kind are x, y, width and height in a dialog of 100 by 60. Edges may touch:
    // an edit from 0 to 10 and one starting at 10 are apart, while a start at 9 overlaps. A
    // drop-down list's height is that of the opened list, so 40 + 200 passes the bottom without a
    // fault. Closed, it still covers y = 11, where the edit below it begins.
    const LayoutCase cases[] = {
        {"side by side", {{1, K::Edit, 0, 0, 10, 12}, {2, K::Edit, 10, 0, 10, 12}}, 0},
        {"overlap", {{1, K::Edit, 0, 0, 10, 12}, {2, K::Edit, 9, 0, 10, 12}}, 1},
        {"box holds both",
         {{-1, K::GroupBox, 0, 0, 50, 40}, {1, K::Edit, 4, 10, 10, 12}, {2, K::CheckBox, 4, 24, 40, 8}},
         0},
        {"box listed after", {{1, K::Edit, 4, 10, 10, 12}, {-1, K::GroupBox, 0, 0, 50, 40}}, 0},
        {"box cuts a control", {{-1, K::GroupBox, 0, 0, 20, 20}, {1, K::Edit, 15, 10, 10, 12}}, 1},
        {"frames nested", {{-1, K::GroupBox, 0, 0, 90, 50}, {-1, K::EtchedFrame, 4, 10, 40, 20}}, 0},
        {"past the right edge", {{1, K::Edit, 95, 0, 10, 12}}, 1},
        {"past the bottom", {{1, K::Label, 0, 55, 10, 8}}, 1},
        {"dropped list may reach past the bottom", {{1, K::DropDownList, 0, 40, 40, 200}}, 0},
        {"closed list overlaps the edit below",
         {{1, K::DropDownList, 0, 0, 40, 100}, {2, K::Edit, 0, 11, 40, 12}},
         1},
        {"repeated id", {{1, K::Edit, 0, 0, 10, 12}, {1, K::Edit, 20, 0, 10, 12}}, 1},
        {"unaddressed frames may share -1",
         {{-1, K::EtchedFrame, 0, 0, 10, 10}, {-1, K::EtchedFrame, 20, 0, 10, 10}},
         0},
        {"unknown string", {{1, K::Label, 0, 0, 10, 8, 1}}, 1},
    };
    for (const LayoutCase& c : cases) {
        CDialogTemplate dialog{9, c.what, 100, 60, "Arial", 9, c.controls};
        EXPECT_EQ(CheckTemplate(dialog).size(), c.faults) << c.what;
    }
}

TEST(DialogTemplateTest, ControlsAreFoundByIdAndTextsComeFromTheStringTable) {
    EXPECT_EQ(FindControl(example::kTemplate, example::kText).kind, ControlKind::Edit);
    // An id that is not in the template throws instead of returning an empty control, so a
    // mistyped id shows up at once.
    EXPECT_THROW(FindControl(example::kTemplate, 4711), std::logic_error);
    EXPECT_EQ(ControlCaption(FindControl(example::kTemplate, example::kTextLabel)), "Cloning");
    // ControlCaption keeps the "&"; only AccessibleName strips it.
    EXPECT_EQ(ControlCaption(FindControl(example::kTemplate, example::kModeLabel)), "&Mode");
    EXPECT_EQ(ControlCaption(FindControl(example::kTemplate, example::kMode)), "");
}

TEST(DialogTemplateTest, AControlIsNamedByItsLabelOrItsOwnCaption) {
    auto name = [](int id) {
        return AccessibleName(example::kTemplate, ControlIndex(example::kTemplate, id));
    };
    EXPECT_EQ(name(example::kMode), "Mode");     // the label before it, without "&"
    EXPECT_EQ(name(example::kText), "Cloning");  // from the string table
    EXPECT_EQ(name(example::kTextOn), "ON/OFF"); // its own caption
    EXPECT_EQ(name(example::kPowerOff), "OFF");
    EXPECT_EQ(name(example::kTextBox), "Text");
    EXPECT_EQ(name(IDOK), "OK");

    using K = ControlKind;
    // Ids and indexes differ here: the box takes index 1, so ids 2 and 3 sit at indexes 2 and 3
    // while the label with id 1 is at index 0.
    const CControlTemplate controls[] = {
        {1, K::Label, 0, 0, 10, 8, 0, "&Label"},
        {-1, K::GroupBox, 0, 10, 50, 30, 0, "Box"},
        {2, K::Edit, 4, 20, 10, 12},
        {3, K::Edit, 20, 20, 10, 12},
    };
    CDialogTemplate dialog{9, "", 100, 60, "Arial", 9, controls};
    EXPECT_EQ(AccessibleName(dialog, 2), "Label"); // frames between are skipped
    EXPECT_EQ(AccessibleName(dialog, 3), "");      // another control is in between
}

TEST(DialogTemplateTest, MnemonicsAreStripped) {
    // A doubled "&" becomes one, a single one disappears even at the end of the text, and trailing
    // blanks stay.
    const std::pair<const char*, const char*> cases[] = {
        {"&Edit Memory...", "Edit Memory..."},
        {"Key && Display Assign  ", "Key & Display Assign  "},
        {"Plain", "Plain"},
        {"End&", "End"},
        {"", ""},
    };
    for (auto [text, stripped] : cases) EXPECT_EQ(StripMnemonic(text), stripped) << text;
}

TEST(DialogTemplateTest, ARadioGroupRunsToTheNextGroupStart) {
    using K = ControlKind;
    // A group ends before the next kGroupStart or at the first control that is no radio button. So
    // 1 takes 2 and stops at 3, and 3 takes 4 and stops at the label, which leaves 6 out. Asking
    // for the label itself gives an empty group.
    const CControlTemplate controls[] = {
        {1, K::RadioButton, 0, 0, 10, 8, 0, "a", kGroupStart},
        {2, K::RadioButton, 0, 10, 10, 8},
        {3, K::RadioButton, 0, 20, 10, 8, 0, "c", kGroupStart},
        {4, K::RadioButton, 0, 30, 10, 8},
        {5, K::Label, 0, 40, 10, 8},
        {6, K::RadioButton, 0, 50, 10, 8},
    };
    CDialogTemplate dialog{9, "", 100, 60, "Arial", 9, controls};
    EXPECT_EQ(RadioGroup(dialog, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(RadioGroup(dialog, 3), (std::vector<int>{3, 4}));
    EXPECT_EQ(RadioGroup(dialog, 5), (std::vector<int>{}));
}

} // namespace

namespace {

// Where a control is: the boxes around it, outermost first, but for the box that names it; and the
// row a check box qualifies.
TEST(DialogTemplateTest, AControlIsPlacedByTheBoxesAroundItAndTheRowItQualifies) {
    using K = ControlKind;
    // index, groups and rowLabel are all positions in controls; a rowLabel of -1 means that no
    // label is qualified.
    struct Case {
        const char* what;
        std::vector<CControlTemplate> controls;
        int index;
        std::vector<int> groups;
        int rowLabel;
    };
    // The list would reach y = 76 when open, below both boxes (48 and 60), yet it counts as inside
    // them, so its closed height decides here too.
    const CControlTemplate outer{-1, K::GroupBox, 0, 0, 100, 60, 0, "Outer"};
    const CControlTemplate inner{-1, K::GroupBox, 4, 8, 90, 40, 0, "Inner"};
    const CControlTemplate label{1, K::Label, 8, 16, 20, 8, 0, "RPT"};
    const CControlTemplate list{2, K::DropDownList, 30, 16, 30, 60};
    // In the first case the outer box is at position 1 and the inner at 0, so {1, 0} proves that
    // nesting and not table order sorts the groups. A check box gets a row label only if it stands
    // to the right of a labelled control on the same row: at x = 64, after a list ending at 60, it
    // finds RPT.
    const Case cases[] = {
        {"nested, the inner one listed first", {inner, outer, label, list}, 3, {1, 0}, -1},
        {"the inner box itself", {outer, inner}, 1, {0}, -1},
        {"a box that names its field is left out",
         {outer, {-1, K::GroupBox, 4, 8, 90, 40, 0, "Text"}, {2, K::Edit, 8, 20, 60, 12}},
         2,
         {0},
         -1},
        {"across a box's edge is not inside", {inner, {2, K::Edit, 2, 20, 60, 12}}, 1, {}, -1},
        {"a box beside the labelled list qualifies its row",
         {outer, label, list, {3, K::CheckBox, 64, 16, 28, 8, 0, "Long"}},
         3,
         {0},
         1},
        {"a box on the next row does not",
         {label, list, {3, K::CheckBox, 64, 30, 28, 8, 0, "Long"}},
         2,
         {},
         -1},
        {"nor one left of the list",
         {label, {2, K::Edit, 60, 16, 30, 12}, {3, K::CheckBox, 30, 16, 28, 8, 0, "On"}},
         2,
         {},
         -1},
        {"nor one after a box",
         {{2, K::CheckBox, 8, 16, 20, 8, 0, "A"}, {3, K::CheckBox, 30, 16, 20, 8, 0, "B"}},
         1,
         {},
         -1},
    };
    for (const Case& c : cases) {
        CDialogTemplate dialog{9, c.what, 200, 100, "Arial", 9, c.controls};
        EXPECT_EQ(EnclosingGroups(dialog, c.index), c.groups) << c.what;
        EXPECT_EQ(RowLabelIndex(dialog, c.index), c.rowLabel) << c.what;
    }
}

} // namespace
