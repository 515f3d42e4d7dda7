/*
 * Runs the set mode form over the CommonSet.SetMode group of a document: values go into nodes,
 * Open loads a form from them, a test edits the form's lists and texts, and Store writes them
 * back. Beside its value an item has an offer list, Inhibit or Enable, kept in a second node such
 * as PerLight for Light. The printing test needs no form and takes its rows straight from the
 * document.
 */
#include "editors/forms/SetModeForm.h"
#include "MchFormSupport.h"
#include "PrintRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using V = std::vector<std::string>;

class SetMode : public ::testing::Test {
protected:
    SetMode() : doc(kEditionPMR) {}
    CNode& Group() { return NodeAtPath(doc.Root(), "CommonSet.SetMode"); }
    int Get(const char* name) { return GetChildInt(&Group(), name); }
    void Set(const char* name, int v) { SetChildInt(&Group(), name, v); }
    // Turns a node name into the item's index, so the tests do not depend on the order of the item
    // table; the same index serves form.values, form.texts and form.offers. An unknown name
    // records a failure but does not stop the test, which goes on with item 0.
    size_t Item(const char* node) {
        for (size_t i = 0; i < SetModeItems().size(); ++i)
            if (std::string(SetModeItems()[i].node) == node) return i;
        ADD_FAILURE() << node;
        return 0;
    }
    CT7ZRSetModeForm Open() {
        CT7ZRSetModeForm form;
        form.Load(doc.Root());
        return form;
    }
    MchDoc doc;
};

TEST_F(SetMode, OpeningFillsValueAndOfferLists) {
    Set("Light", 1);
    Set("BeepLvl", 7);
    Set("SqlLvl", 42);
    Set("PerVoxDelay", 1);
    CT7ZRSetModeForm form = Open();
    EXPECT_EQ(Entries(form.values[Item("Light")]), (V{"OFF", "Auto", "ON"}));
    EXPECT_EQ(SelectedText(form.values[Item("Light")]), "Auto");
    EXPECT_EQ(form.values[Item("BeepLvl")].GetCount(), 10);
    EXPECT_EQ(SelectedText(form.values[Item("BeepLvl")]), "3(Linked)");
    EXPECT_EQ(Entries(form.values[Item("AudioFilter")]),
              (V{"300-3000Hz", "0-3000Hz", "300-3400Hz", "0-3400Hz"}));
    EXPECT_EQ(form.texts[Item("SqlLvl")], "42");
    EXPECT_EQ(form.texts[Item("AfMinLvl")], "0");
    for (const CComboList& offer : form.offers) EXPECT_EQ(Entries(offer), (V{"Inhibit", "Enable"}));
    EXPECT_EQ(SelectedText(form.offers[Item("VoxDelay")]), "Enable");
}

TEST_F(SetMode, LevelsAreReadAsRoundedNumbersAndClamped) {
    struct Case {
        const char* text;
        int value;
    };
    // The expected numbers fit rounding to one decimal and then cutting the fraction: 3.6 stays
    // 3.6 and gives 3, while 3.96 becomes 4.0 and gives 4. Text without a number gives 0 rather
    // than leaving the node alone, since the case before it stored 4.
    const Case cases[] = {{"3.6", 3}, {"3.96", 4}, {"abc", 0}, {"300", 255}, {"-2", 0}, {"12", 12}};
    for (const Case& c : cases) {
        CT7ZRSetModeForm form = Open();
        form.texts[Item("SqlLvl")] = c.text;
        form.texts[Item("AfMinLvl")] = c.text;
        form.Store(doc.Root());
        EXPECT_EQ(Get("SqlLvl"), c.value) << c.text;
        EXPECT_EQ(Get("AfMinLvl"), c.value) << c.text;
    }
}

TEST_F(SetMode, ListsAndOffersStoreTheirTexts) {
    // Starts at 1 so that picking entry 0, Inhibit, is seen to change the node.
    Set("PerMicGain", 1);
    CT7ZRSetModeForm form = Open();
    form.offers[Item("MicGain")].SetCurSel(0);
    form.values[Item("VoxGain")].SetCurSel(6);
    form.values[Item("LcdCont")].SetCurSel(4);
    form.offers[Item("Light")].SetCurSel(1);
    form.offers[Item("AfMinLvl")].SetCurSel(1);
    form.Store(doc.Root());
    EXPECT_EQ(Get("VoxGain"), 6);
    EXPECT_EQ(Get("LcdCont"), 4);
    EXPECT_EQ(Get("PerLight"), 1);
    EXPECT_EQ(Get("PerAfMinLvl"), 1);
    EXPECT_EQ(Get("PerMicGain"), 0);
}

TEST_F(SetMode, OfferListsAreNamedByColumnAndRow) {
    auto names = SetModeOfferNames();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], (std::pair<int, std::string>{29110, "User Set Mode Backlight"}));
    const CDialogTemplate& t = SetModeTemplate();
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 29120)), "SQL Level");
    EXPECT_EQ(FindControl(t, 29120).limit, 5);
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 29109)), "VOX Delay");
}

TEST_F(SetMode, PrintShowsValueAndOfferOfEveryItem) {
    Set("Light", 2);
    Set("SqlLvl", 42);
    Set("AfMinLvl", 7);
    Set("VoxDelay", 5);
    Set("PerVoxDelay", 0);
    Set("PerLight", 1);
    auto printed = print_test::PrintOnePage(
        [&](CPrinterDC& dc, CRect area) { CT7ZRSetModePrint(doc.Root()).PrintSettings(dc, area); });
    auto rows = print_test::Body(printed);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(printed.texts[0], (V{" ", " ", " "}));
    EXPECT_EQ(rows[0], (V{"Backlight", "ON", "Enable"}));
    // PerSqlLvl is not set in this test, so its expected text is read from the node instead of
    // being spelled out.
    EXPECT_EQ(rows[4], (V{"SQL Level", "42", GetChildText(&Group(), "PerSqlLvl")}));
    EXPECT_EQ(rows[5][1], "7");
    EXPECT_EQ(rows[9], (V{"VOX Delay", "3.0", "Inhibit"}));
    const V labels = {"Backlight",    "LCD Contrast", "Beep",     "Beep Level", "SQL Level",
                      "AF Min Level", "Audio Filter", "Mic Gain", "VOX Gain",   "VOX Delay"};
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(rows[i][0], labels[i]);
    // The first column is 15 times printed.w wide, the other two 18 times.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(printed.frames[2][static_cast<size_t>(k)].Width(), (k ? 18 : 15) * printed.w);
}

} // namespace
