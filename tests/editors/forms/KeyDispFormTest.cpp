/*
 * Checks the key and display settings form and its print routine, once for each of the two
 * editions. Nodes hold each key's function as text, the form offers lists that differ by edition,
 * and Store turns the selections back into node text. Two things happen on that way: a short list
 * text must not replace the longer node text, and keys on the same option output end up with one
 * level. Form lists and printed rows use the same key order, in which the node keys Red and Blk
 * are F0 and F1.
 */
#include "editors/forms/KeyDispForm.h"
#include "MchFormSupport.h"
#include "PrintRows.h"
#include "model/sections/KeyDispSection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;

// The parameter is the edition. It has to go to the document, the form and the print routine
// alike, as the lists and rows they use depend on it.
class KeyDisp : public ::testing::TestWithParam<int> {
protected:
    KeyDisp() : doc(GetParam()) {}
    bool Lmr() const { return GetParam() == kEditionLMR; }
    CNode& Group() { return NodeAtPath(doc.Root(), "CommonSet.KeyDisp"); }
    // Node names are built from the key's short name, so "P2" reads KeyP2Conv. The SmarTrunk
    // functions sit beside them under names ending in SmTr.
    std::string Conv(const char* key) { return GetChildText(&Group(), std::string("Key") + key + "Conv"); }
    void SetConv(const char* key, const char* text) {
        SetChildText(&Group(), std::string("Key") + key + "Conv", text);
    }
    CT7ZRKeyDispForm Open() {
        CT7ZRKeyDispForm form(GetParam());
        form.Load(doc.Root());
        return form;
    }
    MchDoc doc;
};

TEST_P(KeyDisp, ListsComeFromTheEditionsSources) {
    CT7ZRKeyDispForm form = Open();
    auto conv = Lmr() ? KeyListLmrConv() : KeyListPmrConv();
    // Each key has two lists of its own, and ASSERT stops the test before items are read from a
    // list of the wrong length.
    for (size_t k = 0; k < kKeyCount; ++k) {
        ASSERT_EQ(form.conv[k].GetCount(), static_cast<int>(conv.size()));
        ASSERT_EQ(form.smTr[k].GetCount(), static_cast<int>(KeyListSmTr().size()));
    }
    EXPECT_EQ(form.conv[0].GetCount(), Lmr() ? 54 : 60);
    for (size_t i = 0; i < conv.size(); ++i)
        EXPECT_EQ(form.conv[3].GetItemText(static_cast<int>(i)), conv[i].text);
    EXPECT_EQ(Entries(form.rotarySelector), (std::vector<std::string>{"MR CH", "MR CH(Home)", "Bank"}));
    EXPECT_EQ(Entries(form.rfPowerSelection), (std::vector<std::string>{"MR CH individual", "Override"}));
    // The MR/Code display choice exists in the PMR edition only, so its label has to disappear
    // together with the list.
    EXPECT_EQ(form.IsVisible(kKdMrCodeDisplay), !Lmr());
    EXPECT_EQ(form.IsVisible(kKdMrCodeDisplayLabel), !Lmr());
    EXPECT_TRUE(form.IsVisible(kKdRotarySelector));
}

TEST_P(KeyDisp, TheMonitorKeyKeepsItsNodeTextThroughTheLmrList) {
    SetConv("P2", "Moni(Audi)");
    CT7ZRKeyDispForm form = Open();
    // Index 6 is P2. The LMR list shows the short "Moni" for the same function, and writing that
    // text back would change the node although the user changed nothing.
    EXPECT_EQ(SelectedText(form.conv[6]), Lmr() ? "Moni" : "Moni(Audi)");
    form.Store(doc.Root());
    EXPECT_EQ(Conv("P2"), "Moni(Audi)");
    EXPECT_EQ(KeyNodeText("MONI"), "Moni(Audi)");
    EXPECT_EQ(KeyNodeText("Moni(Audi)"), "Moni(Audi)");
    EXPECT_EQ(KeyNodeText("Lock"), "Lock");
}

TEST_P(KeyDisp, KeysSelectTheirFunctionsAndStoreTheChosenOnes) {
    SetConv("Red", "Prio A (Rewrite)");
    SetChildText(&Group(), "KeyUpSmTr", "*");
    SetChildText(&Group(), "Text", "HELLO%A");
    CT7ZRKeyDispForm form = Open();
    EXPECT_EQ(SelectedText(form.conv[0]), "Prio A (Rewrite)");
    EXPECT_EQ(SelectedText(form.smTr[2]), "*");
    EXPECT_EQ(form.openingText, "HELLO%A");
    // Items are looked up by text because the position of a function differs between the editions'
    // lists. Index 1 is the Blk key and index 7 is P3.
    form.conv[1].SetCurSel(FindStringExact(form.conv[1], -1, "Lock"));
    form.smTr[7].SetCurSel(FindStringExact(form.smTr[7], -1, "Turbo SpeeDial B"));
    form.rotarySelector.SetCurSel(2);
    form.openingText = "BYE";
    form.Store(doc.Root());
    EXPECT_EQ(Conv("Blk"), "Lock");
    EXPECT_EQ(GetChildText(&Group(), "KeyP3SmTr"), "Turbo SpeeDial B");
    EXPECT_EQ(GetChildText(&Group(), "RotSel"), "Bank");
    std::string text;
    GetChildString(&Group(), "Text", text);
    EXPECT_EQ(text, "BYE");
}

// Keys on one option output share its level bit: the first key in row order decides.
TEST_P(KeyDisp, OneOptionOutputGetsOneLevel) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> keys; // node key, text
        std::vector<std::pair<const char*, const char*>> stored;
    };
    // In the first case Blk comes first with H, so P1 and P3 change from L to H but keep Momentary
    // and Out. In the second, Red comes before Dn and sets L for OPT23.
    const Case cases[] = {
        {{{"Blk", "OPT11 Out/H"}, {"P1", "OPT11 Momentary/L"}, {"P3", "OPT11 Out/L"}},
         {{"Blk", "OPT11 Out/H"}, {"P1", "OPT11 Momentary/H"}, {"P3", "OPT11 Out/H"}}},
        {{{"Red", "OPT23 Momentary/L"}, {"Dn", "OPT23 Out/H"}},
         {{"Red", "OPT23 Momentary/L"}, {"Dn", "OPT23 Out/L"}}},
        // Other outputs keep their own levels.
        {{{"Red", "OPT12 Out/H"}, {"Up", "OPT13 Out/L"}, {"P0", "OPT22 Momentary/H"}},
         {{"Red", "OPT12 Out/H"}, {"Up", "OPT13 Out/L"}, {"P0", "OPT22 Momentary/H"}}},
    };
    for (const Case& c : cases) {
        // All keys are cleared first, as an output left over from the case before could come
        // earlier in the order and decide the level.
        for (const char* key : KeyNamesNodeOrder()) SetConv(key, "Null(Light)");
        for (auto [key, text] : c.keys) SetConv(key, text);
        // No field is changed: opening and storing alone is enough to bring the levels into line.
        Open().Store(doc.Root());
        for (auto [key, text] : c.stored) EXPECT_EQ(Conv(key), text) << key;
        // The image holds exactly that: decoding it again shows the same keys.
        doc.Hub().CollectImage();
        // Collecting comes first, so the nodes are filled again from an image that already has the
        // new levels.
        doc.Hub().DistributeImage();
        for (auto [key, text] : c.stored) EXPECT_EQ(Conv(key), text) << key << " after a round trip";
    }
}

TEST_P(KeyDisp, TheOpeningTextKeeps24Symbols) {
    auto filters = CT7ZRKeyDispForm::Filters();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].first, kKdOpeningText);
    // 25 letters with the cursor behind the last one. The filter drops the "B" and moves the
    // cursor back to 24, inside the shortened text.
    CEditState state{std::string(24, 'A') + "B", 25, 25};
    EXPECT_TRUE(ApplyLiveFilter(filters[0].second, state));
    EXPECT_EQ(state.text, std::string(24, 'A'));
    EXPECT_EQ(state.start, 24);
    // "%A" counts as one symbol, so these 25 characters are 24 symbols; the text fits and the
    // filter reports no change.
    state = {"%A" + std::string(23, 'x'), 25, 25};
    EXPECT_FALSE(ApplyLiveFilter(filters[0].second, state));
}

TEST_P(KeyDisp, KeyListsAreNamedByColumnAndRow) {
    auto names = KeyListNames();
    ASSERT_EQ(names.size(), 16u);
    // Each of the eight keys has a Conventional and a SmarTrunk list, which makes sixteen names.
    EXPECT_EQ(names[0], (std::pair<int, std::string>{20216, "Conventional F0"}));
    EXPECT_EQ(names[15], (std::pair<int, std::string>{20229, "SmarTrunk P3"}));
}

TEST_P(KeyDisp, PrintShowsTheKeysAsTheNodesHoldThemAndTheEditionsDisplayRows) {
    SetConv("P2", "Moni(Audi)");
    SetConv("Red", "OPT11 Out/H");
    SetChildText(&Group(), "KeyBlkSmTr", "#");
    SetChildString(&Group(), "Text", "WELCOME");
    SetChildInt(&Group(), "RotSel", 1);
    auto printed = print_test::PrintOnePage([&](CPrinterDC& dc, CRect area) {
        CT7ZRKeyDispPrint(doc.Root(), GetParam()).PrintSettings(dc, area);
    });
    auto rows = print_test::Body(printed);
    // Sixteen key rows, the opening text, the RF power and the rotary selector make 19; PMR adds
    // the MR/Code row.
    ASSERT_EQ(rows.size(), Lmr() ? 19u : 20u);
    const char* keys[] = {"F0", "F1", "F2", "F3", "P0", "P1", "P2", "P3"};
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(rows[k][0], std::string("Key Assign Conventional ") + keys[k]);
        EXPECT_EQ(rows[8 + k][0], std::string("Key Assign SmarTrunk ") + keys[k]);
    }
    EXPECT_EQ(rows[0][1], "OPT11 Out/H");
    EXPECT_EQ(rows[6][1], "Moni(Audi)"); // as stored, also in LMR
    // Row 9 is the second SmarTrunk row, F1, which is the Blk key set above.
    EXPECT_EQ(rows[9][1], "#");
    EXPECT_EQ(rows[16], (std::vector<std::string>{"Opening Text", "WELCOME"}));
    EXPECT_EQ(rows[17][0], "RF Power Selection");
    if (!Lmr()) {
        EXPECT_EQ(rows[18][0], "MR/Code Display");
    }
    // Read from the end because the row before it is printed in one edition only.
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"Rotary Selector", "MR CH(Home)"}));
    // Widths are given in units of printed.w, so the check does not depend on the font's size in
    // pixels.
    EXPECT_EQ(printed.frames[1][0].Width(), 15 * printed.w);
    EXPECT_EQ(printed.frames[1][1].Width(), 41 * printed.w);
}

// The lambda names the runs, so a failure shows LMR or PMR instead of a parameter index.
INSTANTIATE_TEST_SUITE_P(Editions, KeyDisp, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
