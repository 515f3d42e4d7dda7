#pragma once
// The rows a print routine drew on a recording printer: the texts of each row of framed cells, and
// the frames themselves, so the tests read both what was printed and where.
#include "tests/support/RecordingPrinterDC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace print_test {

struct PrintedRows {
    std::vector<std::vector<std::string>> texts; // row by row, the first (blank) row included
    std::vector<std::vector<CRect>> frames;
    int lineStep = 0;
    int w = 0; // the width of "W" in the job font
};

// The rows of framed cells on a page that dc printed.
inline PrintedRows RowsOf(const CRecordingPrinterDC& dc, const CRecordingPrinterDC::Page& page) {
    PrintedRows rows;
    rows.lineStep = dc.GetLineStep();
    rows.w = dc.GetCharWidth('W');
    // Each cell draws its text, then its frame; a new top starts a new row.
    std::string text;
    for (const auto& op : page.ops) {
        if (op.kind == CRecordingPrinterDC::Op::kText) text = op.text;
        if (op.kind != CRecordingPrinterDC::Op::kFrame) continue;
        if (rows.frames.empty() || rows.frames.back().front().top != op.rect.top) {
            rows.texts.emplace_back();
            rows.frames.emplace_back();
        }
        rows.texts.back().push_back(text);
        rows.frames.back().push_back(op.rect);
    }
    return rows;
}

// Runs print on one page of a recording printer, on the body a header and footer leave.
inline PrintedRows PrintOnePage(const std::function<void(CPrinterDC&, CRect)>& print) {
    CRecordingPrinterDC dc;
    dc.StartDoc("test");
    dc.StartPage();
    CRect body = dc.GetPageRect();
    dc.PrintHeaderFooter(body, "", "", "", "", false);
    print(dc, body);
    dc.EndPage();
    dc.EndDoc();
    EXPECT_TRUE(dc.strays.empty());
    return RowsOf(dc, dc.pages.at(0));
}

// The rows after the blank first one.
inline std::vector<std::vector<std::string>> Body(const PrintedRows& rows) {
    return {rows.texts.begin() + (rows.texts.empty() ? 0 : 1), rows.texts.end()};
}

} // namespace print_test
