#pragma once
// The printer device on Qt's printing: the system's default printer (CUPS) without a dialog, or an
// A4 PDF file when WKT7ZR_PRINT_PDF names one. Logical units of 0.1 mm, y downwards.
#include "docview/print/PrinterDC.h"

#include <QFont>
#include <QPainter>

#include <map>
#include <memory>

class QPrinter;

class CQtPrinterDC : public CPrinterDC {
public:
    explicit CQtPrinterDC(std::unique_ptr<QPrinter> printer);
    ~CQtPrinterDC() override;

    CRect GetPageRect() const override;
    CPrintFont SelectFont(const CPrintFont& font) override;
    CPrintFont GetFont() const override { return font_; }
    CTextMetrics GetTextMetrics() const override;
    int GetCharWidth(char c) const override;
    void DrawText(const CRect& rect, std::string_view text, unsigned format) override;
    void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
    void FrameRect(const CRect& rect, int penWidth) override;

    QPrinter& Printer() const { return *printer_; }

protected:
    bool StartDocument(const std::string& documentName) override;
    void EndDocument() override;
    int StartNewPage() override;
    int EndCurrentPage() override { return painter_.isActive() ? 1 : 0; }

private:
    struct Metrics {
        CTextMetrics text;
        int widths[256];
    };
    const Metrics& MetricsOf(const CPrintFont& font) const;
    QFont MakeFont(const CPrintFont& font) const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    CPrintFont font_ = JobFont();
    bool pageUsed_ = false;
    mutable std::map<std::pair<std::string, int>, Metrics> metrics_;
};

// The environment variable that sends every print job to a PDF file.
inline constexpr char kPrintPdfVariable[] = "WKT7ZR_PRINT_PDF";

// Makes the printer of a job.
class IPrinterFactory {
public:
    virtual ~IPrinterFactory() = default;
    // Null when there is nothing to print on (no default printer): the command then prints nothing
    // and says that no printer is set up.
    virtual std::unique_ptr<CPrinterDC> CreatePrinter() = 0;
};

// A PDF file when WKT7ZR_PRINT_PDF names one, else the system's default printer, else none.
class CQtPrinterFactory : public IPrinterFactory {
public:
    std::unique_ptr<CPrinterDC> CreatePrinter() override;
    // An A4 PDF at path, 5 mm margins.
    static std::unique_ptr<CPrinterDC> CreatePdfPrinter(const QString& path);
};
