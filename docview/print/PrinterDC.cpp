/*
 * Builds the shared print steps on top of the device's virtual calls: starting a job or page,
 * measuring text, and drawing framed cells, headers and footers. Measurements depend on the font
 * selected at that moment, so a font must be selected before widths or line steps are taken.
 * DrawCell and PrintHeaderFooter also change the rectangle they are given.
 */
#include "docview/print/PrinterDC.h"

namespace {
constexpr int kArialWidths[224] = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196, 1536,
    1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536,
    1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536, 1536,
    569,  682,  1139, 1139, 1139, 1139, 532,  1139, 682,  1509, 758,  1139, 1196, 682,  1509, 1131,
    819,  1124, 682,  682,  682,  1180, 1100, 682,  682,  682,  748,  1139, 1708, 1708, 1708, 1251,
    1366, 1366, 1366, 1366, 1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569,  569,  569,  569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479, 1479, 1366, 1366, 1251,
    1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024, 1139, 1139, 1139, 1139, 569,  569,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024};

// Adding half an em before the division rounds to the nearest unit: 1536 at em 26 is 19.5 and
// gives 20.
int Scale(int units, int em) {
    return (units * em + kArialUnitsPerEm / 2) / kArialUnitsPerEm;
}
} // namespace

// The table starts at character 32, so lower codes get a fixed width instead of a negative index.
// The unsigned parameter keeps 128-255 within the table.
int ArialCharWidth(unsigned char c, int em) {
    return Scale(c < 32 ? 1536 : kArialWidths[c - 32], em);
}

bool CPrinterDC::StartDoc(const std::string& documentName) {
    if (!StartDocument(documentName)) return false;
    SelectFont(JobFont());
    return true;
}

// The job font is selected again on each page that starts, so a font left selected on the page
// before does not carry over.
int CPrinterDC::StartPage() {
    const int started = StartNewPage();
    if (started) SelectFont(JobFont());
    return started;
}

int CPrinterDC::GetTextExtent(std::string_view text) const {
    int width = 0;
    for (char c : text) width += GetCharWidth(c);
    return width;
}

int CPrinterDC::GetLineStep() const {
    const CTextMetrics tm = GetTextMetrics();
    return GetUnitStep() * (tm.tmHeight + tm.tmExternalLeading);
}

// The caller's cell comes back shrunk: (0, 0, 100, 40) becomes (2, 1, 98, 39). Code that lays out
// the next cell from this one has to allow for that or set the edges anew.
void CPrinterDC::DrawCell(CRect& cell, std::string_view text, int alignment) {
    const CRect frame = cell;
    const int step = GetUnitStep();
    cell.top += step;
    cell.bottom -= step;
    cell.left += 2;
    cell.right -= 2;
    // Any value other than right or center is drawn left-aligned.
    const unsigned align = alignment == LVCFMT_RIGHT    ? DT_RIGHT
                           : alignment == LVCFMT_CENTER ? DT_CENTER
                                                        : DT_LEFT;
    DrawText(cell, text, kCellTextFormat | align);
    FrameRect(frame, 1);
}

void CPrinterDC::PrintHeaderFooter(CRect& page, std::string_view topLeft, std::string_view topRight,
                                   std::string_view bottomLeft, std::string_view bottomRight, bool draw) {
    // This must come before GetLineStep and the width measurements below, which would otherwise
    // use the caller's font.
    const CPrintFont previous = SelectFont({"Arial", kHeaderFontEm});
    const int step = GetUnitStep();
    const int line = GetLineStep();
    if (draw) {
        const auto put = [&](std::string_view text, bool right, int top) {
            if (text.empty()) return;
            const int width = GetTextExtent(text);
            // Right-hand texts are placed by their measured width so that they end at the page
            // edge; the format itself carries no right alignment.
            const CRect rect = right ? CRect{page.right - width, top, page.right, top + line}
                                     : CRect{page.left, top, page.left + width, top + line};
            DrawText(rect, text, kCellTextFormat);
        };
        put(topLeft, false, page.top);
        put(topRight, true, page.top);
        put(bottomLeft, false, page.bottom - line);
        put(bottomRight, true, page.bottom - line);
        // With a line step of 60 the rule lies 70 units below the page top and the body starts at
        // 130, which leaves 60 units between them. The footer mirrors this.
        const int headerRule = page.top + line + 10 * step;
        const int footerRule = page.bottom - line - 10 * step;
        DrawLine(page.left, headerRule, page.right, headerRule, 5);
        DrawLine(page.left, footerRule, page.right, footerRule, 5);
    }
    SelectFont(previous);
    // The page is shrunk only after the drawing, which needs its outer edges. It also happens when
    // draw is false, so a caller can measure the body without printing.
    page.top += 2 * (line + 5 * step);
    page.bottom -= 2 * (line + 5 * step);
}
