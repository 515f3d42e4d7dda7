/*
 * Checks the print routine that draws label and value rows, by recording the drawing calls in
 * place of a printer. The routine gets the document root and a function that builds the rows, and
 * draws them as framed cells into a given body rectangle. The tests compare the recorded texts and
 * frames for three dialogs, which covers the layout, rows that depend on a setting, and digit
 * masks.
 */
#include "MchFormSupport.h"
#include "editors/forms/FiveToneSettingForm.h"
#include "editors/forms/SettingRows.h"
#include "editors/forms/TwoToneSettingForm.h"
#include "editors/forms/TwoToneTxCodeForm.h"
#include "model/ModelManager.h"
#include "tests/support/RecordingPrinterDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Op = CRecordingPrinterDC::Op;
using Texts = std::vector<std::string>;

// The page of one print routine, drawn into a body below a header.
CRecordingPrinterDC::Page Printed(IPrintSettings& routine, CRect body) {
    CRecordingPrinterDC dc;
    dc.StartDoc("WK-T7ZR");
    dc.StartPage();
    routine.PrintSettings(dc, body);
    dc.EndPage();
    EXPECT_TRUE(dc.strays.empty());
    // at() throws if no page was recorded, so an empty result fails the test instead of being
    // read.
    return dc.pages.at(0);
}

// Rows of framed cells from the body's top-left corner: one line of the job font each, the label
// 15 "W" wide, the value 18 more; the first row blank.
TEST(LabelValuePrintTest, RowsOfTwoFramedCellsUnderABlankRow) {
    MchDoc doc(kEditionLMR);
    CNode& com = NodeAtPath(doc.Root(), "2ToneCodeCH.RXCodeCom");
    // Each timer prints in seconds by its own unit: 4 hundredths are "0.040", 255 tenths "25.500"
    // and 60 whole seconds "60.000".
    SetChildInt(&com, "NoTonTim", 4);
    SetChildInt(&com, "GroupTim", 255);
    SetChildInt(&com, "BeepRepTim", 60);
    SetChildInt(&com, "AutTxTim", 0);
    CLabelValuePrint routine(doc.Root(), &CT7ZR2ToneSettingDlgForm::PrintRows);
    const CRect body{40, 132, 1960, 2738};
    CRecordingPrinterDC::Page page = Printed(routine, body);
    // The blank row is drawn as two cells with a space each, so the real texts start at index 2.
    EXPECT_EQ(page.Texts(), (Texts{" ", " ", "Notone Timer", "0.040", "Group Timer", "25.500",
                                   "Beep Repeat Timer", "60.000", "Auto TX Timer", "0.000"}));
    const int line = 30, w = 25; // Arial at the job font's em of 26
    std::vector<CRect> frames;
    for (const Op& op : page.ops)
        if (op.kind == Op::kFrame) frames.push_back(op.rect);
    // Five rows of two cells, the blank one included. Each row records its label frame before its
    // value frame, which the indexes 2 * k and 2 * k + 1 rely on.
    ASSERT_EQ(frames.size(), 10u);
    for (int k = 0; k < 5; ++k) {
        // For k = 1 the top is 132 + 30 = 162; the label runs from 40 to 415 and the value from
        // there to 865, so the cells touch without a gap.
        const int top = body.top + k * line;
        EXPECT_EQ(frames[2 * k], (CRect{40, top, 40 + 15 * w, top + line})) << k;
        EXPECT_EQ(frames[2 * k + 1], (CRect{40 + 15 * w, top, 40 + 33 * w, top + line})) << k;
    }
    for (const Op& op : page.ops)
        if (op.kind == Op::kText) {
            // DT_LEFT is 0 and cannot be tested as a flag, so left alignment shows by the two
            // other flags being absent.
            EXPECT_EQ(op.format & (DT_CENTER | DT_RIGHT), 0u) << "left aligned";
        }
}

TEST(LabelValuePrintTest, TheTxCodePrintsTheSecondToneOnlyForAnIndividualCode) {
    MchDoc doc(kEditionLMR);
    CNode& code = NodeAtPath(doc.Root(), "2ToneCodeCH.TXCode");
    SetChildInt(&code, "1stTonFreq", 1000);
    SetChildInt(&code, "1stTonPeriod", 10);
    SetChildInt(&code, "2ndTonFreq", 1500);
    SetChildInt(&code, "2ndTonPeriod", 255);
    CLabelValuePrint routine(doc.Root(), &CT7ZR2ToneTxCodeDlgForm::PrintRows);
    // Set after the routine was built. The same routine prints both code types, so the rows have
    // to be made at print time and not in the constructor.
    SetChildInt(&code, "CodeType", 0);
    EXPECT_EQ(Printed(routine, {0, 0, 2000, 2000}).Texts(),
              (Texts{" ", " ", "Code Type", "Individual", "1st Tone Frequency", "1000.0", "1st Tone Period",
                     "1.000", "2nd Tone Frequency", "1500.0", "2nd Tone Period", "25.500"}));
    // The second tone's values are still in the node; the group type alone leaves its two rows
    // out.
    SetChildInt(&code, "CodeType", 1);
    EXPECT_EQ(
        Printed(routine, {0, 0, 2000, 2000}).Texts(),
        (Texts{" ", " ", "Code Type", "Group", "1st Tone Frequency", "1000.0", "1st Tone Period", "1.000"}));
}

TEST(LabelValuePrintTest, TheFiveToneSettingPrintsItsDigitMasks) {
    MchDoc doc(kEditionPMR);
    CNode& rx = NodeAtPath(doc.Root(), "5ToneCodeCH.RxCodeCom");
    for (int n = 1; n <= 7; ++n)
        SetChildInt(&rx, "CompDigit" + std::to_string(n), n == 1 || n == 2 || n == 7);
    CLabelValuePrint routine(doc.Root(), &CT7ZR5ToneSettingDlgForm::PrintRows);
    Texts texts = Printed(routine, {0, 0, 2000, 2000}).Texts();
    // Two texts per row put the label of row n, counted from 1 after the blank row, at index 2n:
    // Compare Digit is row 5 at 10 and the last label is row 16 at 32.
    ASSERT_EQ(texts.size(), 34u); // the blank row and sixteen rows
    EXPECT_EQ(texts[10], "Compare Digit");
    EXPECT_EQ(texts[11], "12____7");
    EXPECT_EQ(texts[32], "PTT Call at Inaudible");
}

} // namespace
