#pragma once
// A printer that records what is drawn, for tests: pages of text, line and frame operations in
// logical units, with the metrics of "Arial" (no Qt, no fonts needed).
#include "docview/print/PrinterDC.h"

#include <string>
#include <vector>

class CRecordingPrinterDC : public CPrinterDC {
public:
    struct Op {
        enum Kind { kText, kLine, kFrame } kind;
        CRect rect;          // text rectangle, frame, or the line from (left, top) to (right, bottom)
        std::string text;    // kText
        unsigned format = 0; // kText
        int pen = 0;         // kLine, kFrame
        CPrintFont font;     // the font selected when the operation was drawn
    };
    struct Page {
        std::vector<Op> ops;
        // The texts of the page in drawing order.
        std::vector<std::string> Texts() const;
    };

    // An A4 page with 5 mm margins: 2000 x 2870 units.
    explicit CRecordingPrinterDC(CRect pageRect = {0, 0, 2000, 2870}) : pageRect_(pageRect) {}

    CRect GetPageRect() const override { return pageRect_; }
    CPrintFont SelectFont(const CPrintFont& font) override;
    CPrintFont GetFont() const override { return font_; }
    CTextMetrics GetTextMetrics() const override;
    int GetCharWidth(char c) const override;
    void DrawText(const CRect& rect, std::string_view text, unsigned format) override;
    void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
    void FrameRect(const CRect& rect, int penWidth) override;

    // When set, StartDoc fails (a printer that cannot be opened).
    bool failStartDoc = false;
    std::string documentName;
    int startDocs = 0;
    int endDocs = 0;
    std::vector<Page> pages;
    // Drawing outside a page (a fault of the print routine) lands here.
    std::vector<Op> strays;
    // The first text of every page, in order.
    std::vector<std::string> PageTitles() const;

protected:
    bool StartDocument(const std::string& documentName) override;
    void EndDocument() override { ++endDocs; }
    int StartNewPage() override;
    int EndCurrentPage() override;

private:
    std::vector<Op>& Target();
    CRect pageRect_;
    CPrintFont font_;
    bool inPage_ = false;
};
