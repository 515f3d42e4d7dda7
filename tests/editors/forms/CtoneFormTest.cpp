/*
 * Checks how a pair of continuous tones travels between the number nodes of the tree, the list row
 * and the edit dialog. The dialog tests write CTonRx and CTonTx through the fixture, open a form
 * on the same tree, change its plain members and read the nodes back after Store. One number code
 * runs through all of it: 0 to 50 count the tones from 67.0 to 254.1, 51 is USER, 1000 is OFF,
 * 2000 plus the digits is a code with N and 3000 plus the digits one with I.
 */
#include "editors/forms/CtoneForm.h"
#include "MchFormSupport.h"
#include "editors/forms/DialogTemplate.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

class Ctone : public ::testing::Test {
protected:
    Ctone() : doc(kEditionPMR) {}
    // Entries count from 1 but CtoneRowTexts and CtoneStatusText take a row counted from 0, so
    // entry 9 is row 8.
    CNode& Entry(int n) { return NodeAtPath(doc.Root(), CtoneEntryPath(n)); }
    void SetPair(int n, int rx, int tx) {
        SetChildInt(&Entry(n), "CTonRx", rx);
        SetChildInt(&Entry(n), "CTonTx", tx);
    }
    int Rx(int n) { return GetChildInt(&Entry(n), "CTonRx"); }
    int Tx(int n) { return GetChildInt(&Entry(n), "CTonTx"); }
    CT7ZRCtoneDlgForm Open(int n) {
        CT7ZRCtoneDlgForm form(n);
        form.Load(doc.Root());
        return form;
    }

    MchDoc doc;
};

TEST_F(Ctone, RowsShowTonesAndArrowsForATransmitToneEqualToTheReceiveTone) {
    SetPair(1, 2023, 2023);
    SetPair(2, 0, 3754);
    SetPair(3, 51, 1000);
    SetPair(9, 50, 50);
    EXPECT_EQ(CtoneRowTexts(doc.Root(), 0), (Texts{"1", "023N", "<-----"}));
    EXPECT_EQ(CtoneRowTexts(doc.Root(), 1), (Texts{"2", "67.0", "754i"}));
    EXPECT_EQ(CtoneRowTexts(doc.Root(), 2), (Texts{"3", "USER", "OFF"}));
    EXPECT_EQ(CtoneRowTexts(doc.Root(), 8), (Texts{"9", "254.1", "<-----"}));
    EXPECT_EQ(CtoneRowTexts(doc.Root(), 4), (Texts{"5", "OFF", "<-----"})); // the default pair
    EXPECT_EQ(CtoneStatusText(2), " - No.3");
    EXPECT_EQ(CtoneStatusText(-1), "     ");
}

TEST_F(Ctone, TheDialogOffersOffAndTheTonesAndOpensSimplexForEqualTones) {
    SetPair(4, 2023, 2023);
    CT7ZRCtoneDlgForm form = Open(4);
    for (const CComboList* list : {&form.rxList, &form.txList}) {
        ASSERT_EQ(list->GetCount(), 53);
        EXPECT_EQ(list->GetItemText(0), "OFF");
        EXPECT_EQ(list->GetItemText(1), "67.0");
        EXPECT_EQ(list->GetItemText(52), "USER");
    }
    EXPECT_EQ(form.rxText, "023N");
    EXPECT_EQ(form.txText, "023N");
    EXPECT_EQ(form.simplex, 1);
    EXPECT_FALSE(form.IsEnabled(kCtoneTxCombo));
    EXPECT_FALSE(form.IsEnabled(kCtoneTxLabel));
    EXPECT_TRUE(form.IsEnabled(kCtoneRxCombo));
    // IsEnabled answers from the members as they are now, so clearing simplex frees the TX combo
    // without another Load.
    form.simplex = 0;
    EXPECT_TRUE(form.IsEnabled(kCtoneTxCombo));

    SetPair(4, 9, 3754);
    form = Open(4);
    EXPECT_EQ(form.rxText, "88.5");
    EXPECT_EQ(form.txText, "754i");
    EXPECT_EQ(form.simplex, 0);
    EXPECT_EQ(form.rxList.GetCurSel(), 10);
}

TEST_F(Ctone, TypedTonesAreStoredWhenTheyNameAToneAndKeptOtherwise) {
    struct Case {
        const char* typed;
        int stored;
    };
    const Case cases[] = {
        {"754I", 3754}, {"754i", 3754}, {"131", 2131}, {"023N", 2023}, {" 023n ", 2023}, {"USER", 51},
        {"user", 51},   {"OFF", 1000},  {"67.0", 0},   {"254.1", 50},  {"88", 7},        {"8", 7},
        {"", 7},        {"899", 7},     {"0235", 7},   {"N23N", 7},
    };
    for (const Case& c : cases) {
        // No case stores 7 or 9 itself, so finding them again proves that the text was refused.
        // They also differ, which opens the form with simplex off and lets txText be stored on its
        // own.
        SetPair(2, 7, 9);
        CT7ZRCtoneDlgForm form = Open(2);
        form.rxText = c.typed;
        form.txText = c.typed;
        form.Store(doc.Root());
        EXPECT_EQ(Rx(2), c.stored) << c.typed;
        EXPECT_EQ(Tx(2), c.stored == 7 ? 9 : c.stored) << c.typed;
    }
}

TEST_F(Ctone, SimplexStoresTheReceiveToneIntoBoth) {
    SetPair(6, 2023, 2023);
    // Equal tones open with simplex set, so typing only the receive text changes both nodes.
    CT7ZRCtoneDlgForm form = Open(6);
    form.rxText = "100.0";
    form.Store(doc.Root());
    EXPECT_EQ(Rx(6), 13);
    EXPECT_EQ(Tx(6), 13);

    form = Open(6);
    form.simplex = 1;
    form.rxText = "88"; // no tone: the receive tone stays, and the transmit tone follows it
    form.txText = "OFF";
    form.Store(doc.Root());
    EXPECT_EQ(Rx(6), 13);
    EXPECT_EQ(Tx(6), 13);

    form = Open(6);
    form.simplex = 0;
    // Stored as 3000 + 47; the row pads the code back to three digits.
    form.txText = "047i";
    form.Store(doc.Root());
    EXPECT_EQ(Rx(6), 13);
    EXPECT_EQ(Tx(6), 3047);
    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(CtoneRowTexts(reloaded->Root(), 5), (Texts{"6", "100.0", "047i"}));
}

TEST(CtoneTemplate, TwoToneCombosAndSimplex) {
    const CDialogTemplate& t = CtoneTemplate();
    EXPECT_EQ(t.id, 29015);
    EXPECT_STREQ(t.caption, "Edit Continuous Tone");
    EXPECT_EQ(FindControl(t, kCtoneRxCombo).kind, ControlKind::ToneCombo);
    EXPECT_EQ(FindControl(t, kCtoneTxCombo).kind, ControlKind::ToneCombo);
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, kCtoneRxCombo)), "RX");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, kCtoneTxCombo)), "TX");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, kCtoneSimplex)), "Simplex");
}

} // namespace
