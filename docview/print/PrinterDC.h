#pragma once
// The printer as the print routines see it: plain C++, no Qt, so that the editors' forms can print
// and be tested without a window. Logical units are 0.1 mm, y grows downwards (GetUnitStep() is +1),
// the page rectangle is (0, 0, width, height) of the printable area. Texts are the model's 8-bit
// (Latin-1) strings.
//
// How an editor plugs in: a page's or setting dialog's print routine implements IPrintSettings
// (docview/print/PrintSettings.h); a table sheet overrides CTableView::PrintList. Both draw rows of framed
// cells with DrawCell, one line (GetLineStep()) per row, cell widths counted in GetCharWidth('W').
// Tests draw on CRecordingPrinterDC (tests/support/RecordingPrinterDC.h) and read back what was drawn.
#include <string>
#include <string_view>

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

// Alignment of a cell: the list columns' formats.
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };

// Text formats of DrawText.
enum : unsigned {
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_SINGLELINE = 0x0020,
    DT_NOCLIP = 0x0100,
    DT_NOPREFIX = 0x0800,
};
inline constexpr unsigned kCellTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;

// A print font: a face and its em height in logical units, fixed whatever the screen.
struct CPrintFont {
    std::string face = "Arial";
    int em = 26;
    bool operator==(const CPrintFont&) const = default;
};
inline constexpr int kJobFontEm = 26;    // the body text of every job
inline constexpr int kHeaderFontEm = 53; // the header and footer lines

// The height of a line of the selected font: height plus external leading.
struct CTextMetrics {
    int tmHeight = 0;
    int tmExternalLeading = 0;
};

class CPrinterDC {
public:
    virtual ~CPrinterDC() = default;

    // The job: false when nothing can be printed (the job then prints nothing). Starting the job and
    // each page selects the job font.
    bool StartDoc(const std::string& documentName);
    void EndDoc() { EndDocument(); }
    // 0 when the page could not be started or ended (the job goes on).
    int StartPage();
    int EndPage() { return EndCurrentPage(); }
    // The printable area: (0, 0, width, height).
    virtual CRect GetPageRect() const = 0;
    // Arial, em 26.
    static CPrintFont JobFont() { return {"Arial", kJobFontEm}; }

    // Selects font and returns the one selected before.
    virtual CPrintFont SelectFont(const CPrintFont& font) = 0;
    virtual CPrintFont GetFont() const = 0;
    virtual CTextMetrics GetTextMetrics() const = 0;
    // The advance width of c in the selected font.
    virtual int GetCharWidth(char c) const = 0;
    // The sum of the character widths of text.
    int GetTextExtent(std::string_view text) const;

    virtual void DrawText(const CRect& rect, std::string_view text, unsigned format) = 0;
    // Solid black lines of penWidth logical units.
    virtual void DrawLine(int x1, int y1, int x2, int y2, int penWidth) = 0;
    virtual void FrameRect(const CRect& rect, int penWidth) = 0;

    // One logical unit downwards.
    int GetUnitStep() const { return 1; }
    // One text line of the selected font: unit step x (tmHeight + tmExternalLeading).
    int GetLineStep() const;
    // Shrinks cell by one unit step at top and bottom and 2 units left and right, draws text in it
    // (single line, vertically centred, aligned as alignment says) and frames cell as it was before.
    void DrawCell(CRect& cell, std::string_view text, int alignment);
    // The header (top left and top right texts and a rule) and the footer (bottom texts and a rule)
    // in the header font; page's top moves down and its bottom up by two header lines and ten units,
    // whether or not anything is drawn.
    void PrintHeaderFooter(CRect& page, std::string_view topLeft, std::string_view topRight,
                           std::string_view bottomLeft, std::string_view bottomRight, bool draw);

protected:
    // What a device does to start and end the job and a page.
    virtual bool StartDocument(const std::string& documentName) = 0;
    virtual void EndDocument() = 0;
    virtual int StartNewPage() = 0;
    virtual int EndCurrentPage() = 0;
};

// The advance widths of the characters 32-255 of "Arial" (metric-compatible Liberation Sans) in
// units of 1/2048 em, and its line metrics: for devices without fonts of their own (tests).
inline constexpr int kArialUnitsPerEm = 2048;
inline constexpr int kArialHeightUnits = 2288; // ascent + descent
inline constexpr int kArialLeadingUnits = 67;
int ArialCharWidth(unsigned char c, int em);
