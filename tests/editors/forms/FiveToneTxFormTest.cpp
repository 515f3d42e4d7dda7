/*
 * Checks the dialog that edits one 5-tone transmit code and the sheet that lists the codes. A form
 * loads the code with its number, is changed through its fields and stored, and the result is read
 * from the node, the sheet or a second form. The group tone is shown as "*" on the sheet, while
 * the node and the dialog hold its character. Code numbers start at 1 and sheet rows at 0.
 */
#include "editors/forms/FiveToneTxForm.h"
#include "MchFormSupport.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

class FiveToneTx : public ::testing::Test {
protected:
    // Group tone "E" is set for all tests here; it is why "E1E2" shows as "*1*2" and "1*G2" is
    // stored as "1EE2".
    FiveToneTx() : doc(kEditionPMR) {
        SetChildString(&NodeAtPath(doc.Root(), "5ToneCodeCH.TxCodeCom"), "SpcTonGrp", "E");
    }
    CNode& Code(int rowNumber) { return NodeAtPath(doc.Root(), FiveToneTxCodePath(rowNumber)); }
    CT7ZR5ToneTxCodeDlgForm Open(int rowNumber) {
        CT7ZR5ToneTxCodeDlgForm form(rowNumber);
        form.Load(doc.Root());
        return form;
    }

    MchDoc doc;
};

TEST_F(FiveToneTx, SheetRowsShowEveryCell) {
    CNode& ch32 = Code(32);
    SetChildString(&ch32, "TxCode", "E1E2");
    SetChildString(&ch32, "Text", "Base");
    // Only digits 1 and 3 are set, which the sheet shows as "1_3____".
    for (int n = 1; n <= 7; ++n) SetChildInt(&ch32, "InpDigit" + std::to_string(n), n == 1 || n == 3);
    SetChildInt(&ch32, "UpDate", 1);
    SetChildInt(&ch32, "ABCDec", 0);
    SetChildInt(&ch32, "ABCAud", 1);
    SetChildInt(&ch32, "Sel", 1);
    EXPECT_EQ(FiveToneTxRowTexts(doc.Root(), 31),
              (Texts{"32", "*1*2", "1_3____", "Base", "ON", "OFF", "ON", "ON"}));
    for (int row = 0; row < k5ToneTxRows; ++row)
        EXPECT_EQ(FiveToneTxRowTexts(doc.Root(), row).size(), FiveToneTxSheetDescriptor().columns.size());
}

TEST_F(FiveToneTx, OkStoresTheCodeTextAndBoxes) {
    CT7ZR5ToneTxCodeDlgForm form = Open(5);
    EXPECT_EQ(form.groupChar, "E");
    form.code = "1*G2";
    form.text = "Yard";
    // The first seven boxes are the input digits, here 2 and 7. The last four are UpDate, ABCDec,
    // ABCAud and Sel, in the order of the sheet's last four cells.
    form.checks = {0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 1};
    form.Store(doc.Root());
    EXPECT_EQ(GetChildText(&Code(5), "TxCode"), "1EE2");
    EXPECT_EQ(FiveToneTxRowTexts(doc.Root(), 4),
              (Texts{"5", "1**2", "_2____7", "Yard", "ON", "ON", "OFF", "ON"}));
    CT7ZR5ToneTxCodeDlgForm again = Open(5);
    EXPECT_EQ(again.checks, form.checks);
    EXPECT_EQ(again.code, "1EE2");
    // An empty code keeps the stored one.
    again.code = "";
    again.Store(doc.Root());
    EXPECT_EQ(GetChildText(&Code(5), "TxCode"), "1EE2");
    // Through the image.
    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(FiveToneTxRowTexts(reloaded->Root(), 4), FiveToneTxRowTexts(doc.Root(), 4));
}

TEST_F(FiveToneTx, EditRules) {
    TextFilter code = CT7ZR5ToneTxCodeDlgForm::CodeRule();
    std::string typed = "12+3";
    EXPECT_TRUE(code(typed)); // no "+" in a transmit code
    EXPECT_EQ(typed, "123");
    TextFilter text = CT7ZR5ToneTxCodeDlgForm::TextRule();
    typed = "ABCDEFGHIJKLMN";
    // Fourteen characters are cut to the first twelve; the rule changes the string it is given.
    EXPECT_TRUE(text(typed));
    EXPECT_EQ(typed, "ABCDEFGHIJKL");
    const CDialogTemplate& t = FiveToneTxCodeTemplate();
    EXPECT_EQ(t.id, 29016);
    EXPECT_STREQ(t.caption, "Edit TX Code");
    EXPECT_EQ(FindControl(t, 21401).limit, 7);
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21401)), "TX Code");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21403)), "Text");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21411)), "7");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21413)), "Dec");
}

} // namespace
