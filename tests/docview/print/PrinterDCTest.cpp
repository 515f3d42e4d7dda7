/*
 * Checks the measuring and drawing helpers of the printer context against a recording version that
 * keeps each page's operations in a list instead of printing. A job is started before a page, and
 * drawing calls then append texts and frames to the current page in call order. The tests read
 * that list back by index, so the order of drawing is part of what they fix. Font metrics are
 * expected as exact integers, because all later positions are built from them.
 */
#include "tests/support/RecordingPrinterDC.h"

#include <gtest/gtest.h>

namespace {

using Op = CRecordingPrinterDC::Op;

TEST(PrinterDC, LinesOfTheJobAndHeaderFontsHaveFixedHeights) {
    CRecordingPrinterDC dc;
    ASSERT_TRUE(dc.StartDoc("WK-T7ZR"));
    EXPECT_EQ(dc.GetFont(), (CPrintFont{"Arial", kJobFontEm}));
    EXPECT_EQ(dc.GetUnitStep(), 1);
    EXPECT_EQ(dc.GetLineStep(), 29 + 1);
    // The header font gives a line step of 61, the height that the header and footer test builds
    // its positions on.
    dc.SelectFont({"Arial", kHeaderFontEm});
    EXPECT_EQ(dc.GetLineStep(), 59 + 2);
    EXPECT_EQ(dc.GetCharWidth('W'), 50) << "1933/2048 of 53";
    EXPECT_EQ(dc.GetTextExtent("WK"), 50 + 35);
}

// With the cell 100, 200, 400, 230 the text area loses 2 units at the left and right and 1 at the
// top and bottom. The text is recorded first and the frame second, and the frame keeps the size
// the cell had before shrinking. An alignment that is none of the three known ones, here 7, is
// drawn as left.
TEST(PrinterDC, DrawCellShrinksTheCellDrawsItsTextAlignedAndFramesTheOldRectangle) {
    struct Case {
        int alignment;
        unsigned format;
    };
    const Case cases[] = {
        {LVCFMT_LEFT, DT_LEFT}, {LVCFMT_RIGHT, DT_RIGHT}, {LVCFMT_CENTER, DT_CENTER}, {7, DT_LEFT}};
    for (const Case& c : cases) {
        CRecordingPrinterDC dc;
        dc.StartDoc("x");
        dc.StartPage();
        CRect cell{100, 200, 400, 230};
        dc.DrawCell(cell, "CH 5", c.alignment);
        EXPECT_EQ(cell, (CRect{102, 201, 398, 229})) << "the caller's rectangle is shrunk";
        ASSERT_EQ(dc.pages[0].ops.size(), 2u);
        const Op& text = dc.pages[0].ops[0];
        EXPECT_EQ(text.kind, Op::kText);
        EXPECT_EQ(text.rect, (CRect{102, 201, 398, 229}));
        EXPECT_EQ(text.text, "CH 5");
        EXPECT_EQ(text.format, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | c.format);
        const Op& frame = dc.pages[0].ops[1];
        EXPECT_EQ(frame.kind, Op::kFrame);
        EXPECT_EQ(frame.rect, (CRect{100, 200, 400, 230}));
        EXPECT_EQ(frame.pen, 1);
    }
}

TEST(PrinterDC, HeaderAndFooterSitAtTheCornersWithRulesTenUnitsInside) {
    CRecordingPrinterDC dc;
    dc.StartDoc("x");
    dc.StartPage();
    CRect page{0, 0, 2000, 2870};
    dc.PrintHeaderFooter(page, "Scan List", "WK-T7ZR Revision.1.0", "", "Vorn Inc.", true);
    const int line = 61;
    // Header and footer each take 2 * (61 + 5) = 132 units, so the body left to the caller runs
    // from 132 to 2738.
    EXPECT_EQ(page, (CRect{0, 2 * (line + 5), 2000, 2870 - 2 * (line + 5)}));
    EXPECT_EQ(dc.GetFont().em, kJobFontEm) << "the job font is selected again";

    const std::vector<Op>& ops = dc.pages[0].ops;
    ASSERT_EQ(ops.size(), 5u) << "three texts (the empty one is not drawn) and two rules";
    // Widths are measured on a second context with the header font selected, because the first one
    // is back on the job font and would give narrower texts.
    CRecordingPrinterDC measure;
    measure.SelectFont({"Arial", kHeaderFontEm});
    const int left = measure.GetTextExtent("Scan List"),
              right = measure.GetTextExtent("WK-T7ZR Revision.1.0"),
              foot = measure.GetTextExtent("Vorn Inc.");
    EXPECT_EQ(ops[0].rect, (CRect{0, 0, left, line}));
    EXPECT_EQ(ops[1].rect, (CRect{2000 - right, 0, 2000, line}));
    EXPECT_EQ(ops[2].rect, (CRect{2000 - foot, 2870 - line, 2000, 2870}));
    EXPECT_EQ(ops[2].text, "Vorn Inc.");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ops[i].font.em, kHeaderFontEm);
        EXPECT_EQ(ops[i].format, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
    }
    // A rule is a rectangle without height: the upper one lies at 61 + 10 = 71 and the lower one
    // at 2870 - 71 = 2799, both across the full width.
    EXPECT_EQ(ops[3].rect, (CRect{0, line + 10, 2000, line + 10}));
    EXPECT_EQ(ops[4].rect, (CRect{0, 2870 - line - 10, 2000, 2870 - line - 10}));
    EXPECT_EQ(ops[3].pen, 5);

    // Without drawing, only the rectangle moves.
    CRect body{0, 0, 2000, 2870};
    // The space is reserved even when all four texts are empty, so a measuring pass and a drawing
    // pass agree on the body. The operation count stays at 5.
    dc.PrintHeaderFooter(body, "", "", "", "", false);
    EXPECT_EQ(body, page);
    EXPECT_EQ(dc.pages[0].ops.size(), 5u);
}

} // namespace
