/*
 * Turns drawing calls into lists of operations that a test can inspect. Starting a page adds an
 * entry to the pages, and text, lines and frames go to the newest entry until that page ends; with
 * no page open they go to a separate list. Each operation keeps a copy of the font selected at
 * that moment.
 */
#include "tests/support/RecordingPrinterDC.h"

std::vector<std::string> CRecordingPrinterDC::Page::Texts() const {
    std::vector<std::string> texts;
    for (const Op& op : ops)
        if (op.kind == Op::kText) texts.push_back(op.text);
    return texts;
}

std::vector<std::string> CRecordingPrinterDC::PageTitles() const {
    std::vector<std::string> titles;
    for (const Page& page : pages) {
        std::vector<std::string> texts = page.Texts();
        // A page without text still gets an empty title, so title i belongs to page i.
        titles.push_back(texts.empty() ? std::string() : texts.front());
    }
    return titles;
}

bool CRecordingPrinterDC::StartDocument(const std::string& name) {
    // A refused start leaves the count and the name as they were.
    if (failStartDoc) return false;
    ++startDocs;
    documentName = name;
    return true;
}

int CRecordingPrinterDC::StartNewPage() {
    pages.emplace_back();
    inPage_ = true;
    return 1;
}

int CRecordingPrinterDC::EndCurrentPage() {
    if (!inPage_) return 0;
    inPage_ = false;
    return 1;
}

CPrintFont CRecordingPrinterDC::SelectFont(const CPrintFont& font) {
    CPrintFont previous = font_;
    font_ = font;
    return previous;
}

CTextMetrics CRecordingPrinterDC::GetTextMetrics() const {
    const int em = font_.em;
    // Adding half the divisor makes the integer division round to nearest: 12.6 gives 13, not 12.
    return {(kArialHeightUnits * em + kArialUnitsPerEm / 2) / kArialUnitsPerEm,
            (kArialLeadingUnits * em + kArialUnitsPerEm / 2) / kArialUnitsPerEm};
}

int CRecordingPrinterDC::GetCharWidth(char c) const {
    return ArialCharWidth(static_cast<unsigned char>(c), font_.em);
}

std::vector<CRecordingPrinterDC::Op>& CRecordingPrinterDC::Target() {
    // The reference is good only until the next page is added, which may move the pages.
    return inPage_ ? pages.back().ops : strays;
}

void CRecordingPrinterDC::DrawText(const CRect& rect, std::string_view text, unsigned format) {
    Target().push_back({Op::kText, rect, std::string(text), format, 0, font_});
}

void CRecordingPrinterDC::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
    Target().push_back({Op::kLine, {x1, y1, x2, y2}, {}, 0, penWidth, font_});
}

void CRecordingPrinterDC::FrameRect(const CRect& rect, int penWidth) {
    Target().push_back({Op::kFrame, rect, {}, 0, penWidth, font_});
}
