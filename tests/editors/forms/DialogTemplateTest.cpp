#include "editors/forms/DialogTemplate.h"
#include "tests/editors/forms/ExampleForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every template of the program lies inside its dialog, without overlaps but for frames around
// what they hold, with unique ids and with every text it names in the string table.
TEST(DialogTemplateTest, EveryTemplateIsLaidOutCleanly) {
    std::vector<const CDialogTemplate*> all(AllDialogTemplates().begin(), AllDialogTemplates().end());
    all.push_back(&example::kTemplate);
    for (const CDialogTemplate* dialog : all) {
        std::vector<std::string> faults = CheckTemplate(*dialog);
        EXPECT_TRUE(faults.empty()) << dialog->caption << ": " << faults.front();
    }
}

struct LayoutCase {
    const char* what;
    std::vector<CControlTemplate> controls;
    size_t faults;
};

TEST(DialogTemplateTest, TheCheckFindsEachFault) {
    using K = ControlKind;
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
    EXPECT_THROW(FindControl(example::kTemplate, 4711), std::logic_error);
    EXPECT_EQ(ControlCaption(FindControl(example::kTemplate, example::kTextLabel)), "Cloning");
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
