/*
 * Turns print calls in units of 0.1 mm into QPainter drawing on a QPrinter. StartDocument opens
 * the painter and sets its scale, StartNewPage moves on to the next page and EndDocument closes
 * the painter; the drawing methods do nothing while it is not active. Measuring takes another
 * path, through font_ and a cache of metrics, and so needs no open job. The factory at the end
 * chooses between a PDF file and the default printer.
 */
#include "app/QtPrinterDC.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <cstdlib>

namespace {
// Latin-1 turns each byte into one QChar, so a drawn string has as many characters as the
// byte-indexed width table counts.
QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

CQtPrinterDC::CQtPrinterDC(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

CQtPrinterDC::~CQtPrinterDC() {
    if (painter_.isActive()) painter_.end();
}

CRect CQtPrinterDC::GetPageRect() const {
    const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
    // A4 with 5 mm margins leaves 200 x 287 mm, which gives {0, 0, 2000, 2870}.
    return {0, 0, static_cast<int>(std::lround(area.width() * 10)),
            static_cast<int>(std::lround(area.height() * 10))};
}

bool CQtPrinterDC::StartDocument(const std::string& documentName) {
    printer_->setDocName(Text(documentName));
    if (!painter_.begin(printer_.get())) return false;
    // One logical unit is 0.1 mm; the origin is the printable area's top-left corner.
    const double scale = printer_->resolution() / 254.0;
    // At 1200 dpi the factor is 1200 / 254 = 4.72 device dots per unit, so 254 units make one
    // inch.
    painter_.scale(scale, scale);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    pageUsed_ = false;
    return true;
}

void CQtPrinterDC::EndDocument() {
    if (painter_.isActive()) painter_.end();
}

int CQtPrinterDC::StartNewPage() {
    if (!painter_.isActive()) return 0;
    // The painter's first page is open from the start of the job.
    if (pageUsed_ && !printer_->newPage()) return 0;
    pageUsed_ = true;
    return 1;
}

QFont CQtPrinterDC::MakeFont(const CPrintFont& font) const {
    QFont qfont(QString::fromStdString(font.face));
    // The size is in logical units, which the painter's scale enlarges: an em of 42 comes out as
    // 4.2 mm. Qt does not accept a pixel size below 1.
    qfont.setPixelSize(std::max(1, font.em));
    // Outlines without hinting, so that the metrics are those of the design at any resolution.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setStyleStrategy(QFont::ForceOutline);
    return qfont;
}

CPrintFont CQtPrinterDC::SelectFont(const CPrintFont& font) {
    CPrintFont previous = font_;
    // Recorded even without an open job, because the metrics methods read font_.
    font_ = font;
    if (painter_.isActive()) painter_.setFont(MakeFont(font));
    return previous;
}

const CQtPrinterDC::Metrics& CQtPrinterDC::MetricsOf(const CPrintFont& font) const {
    // MakeFont reads just these two fields, so they are enough to identify a cache entry.
    auto key = std::make_pair(font.face, font.em);
    auto it = metrics_.find(key);
    if (it != metrics_.end()) return it->second;
    const QFontMetricsF fm(MakeFont(font));
    Metrics m{};
    m.text.tmHeight = static_cast<int>(std::lround(fm.ascent() + fm.descent()));
    m.text.tmExternalLeading = static_cast<int>(std::lround(std::max(0.0, fm.leading())));
    for (int c = 0; c < 256; ++c) m.widths[c] = static_cast<int>(std::lround(fm.horizontalAdvance(QChar(c))));
    // References into a std::map survive later insertions, so a returned entry stays valid while
    // other fonts are measured.
    return metrics_.emplace(key, m).first->second;
}

CTextMetrics CQtPrinterDC::GetTextMetrics() const {
    return MetricsOf(font_).text;
}

int CQtPrinterDC::GetCharWidth(char c) const {
    // Where char is signed, byte 0xE4 is -28; the cast makes it index 228.
    return MetricsOf(font_).widths[static_cast<unsigned char>(c)];
}

void CQtPrinterDC::DrawText(const CRect& rect, std::string_view text, unsigned format) {
    if (!painter_.isActive()) return;
    int flags = Qt::TextSingleLine;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    // DT_RIGHT wins when DT_CENTER is set as well.
    flags |= (format & DT_RIGHT) ? Qt::AlignRight : (format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (format & DT_NOCLIP) flags |= Qt::TextDontClip;
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(rect.left, rect.top, rect.Width(), rect.Height()), flags, Text(text));
}

void CQtPrinterDC::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
    if (!painter_.isActive()) return;
    painter_.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void CQtPrinterDC::FrameRect(const CRect& rect, int penWidth) {
    if (!painter_.isActive()) return;
    // The pen is centred on the rectangle's edge, so a width of 4 reaches 2 units outside rect.
    painter_.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(rect.left, rect.top, rect.Width(), rect.Height()));
}

std::unique_ptr<CPrinterDC> CQtPrinterFactory::CreatePdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                       QPageLayout::Millimeter));
    return std::make_unique<CQtPrinterDC>(std::move(printer));
}

std::unique_ptr<CPrinterDC> CQtPrinterFactory::CreatePrinter() {
    const char* pdf = std::getenv(kPrintPdfVariable);
    // An empty variable counts as unset.
    if (pdf && *pdf) return CreatePdfPrinter(QString::fromLocal8Bit(pdf));
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return std::make_unique<CQtPrinterDC>(std::move(printer));
}
