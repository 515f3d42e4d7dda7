/*
 * Paints one character as the editing grid or as a thumbnail, and reports clicks and keys to a
 * handler. The view keeps no pixels: it reads them from the form at each paint and leaves changing
 * them to the handler. After a change to the form, Refresh has to be called to bring the picture
 * and the accessible texts up to date.
 */
#include "editors/ui/GlyphView.h"

#include "model/StringTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

// The form is held by reference and must outlive the view.
CGlyphView::CGlyphView(const CT7ZRCharEditForm& form, int glyph, QWidget* parent)
    : QFrame(parent), form_(form), glyph_(glyph) {
    if (IsGrid())
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A QFrame takes no focus by default, and without focus keyPressEvent would not be called.
    setFocusPolicy(Qt::StrongFocus);
}

const Glyph& CGlyphView::Shown() const {
    return IsGrid() ? form_.Edit() : form_.GlyphOf(glyph_);
}

bool CGlyphView::Marked() const {
    return !IsGrid() && form_.Current() == glyph_;
}

void CGlyphView::Refresh() {
    int letter = IsGrid() ? form_.Current() : glyph_;
    QString name = QString::fromStdString(LoadString(GlyphLetterText(letter)));
    // The grid is told apart from the thumbnail of the character it shows.
    if (IsGrid()) name = QStringLiteral("Glyph ") + name;
    if (accessibleName() != name) setAccessibleName(name);
    // The pixels are only painted, so a screen reader learns them from this text.
    QString rows = QString::fromStdString(GlyphRowsText(Shown()));
    if (accessibleDescription() != rows) setAccessibleDescription(rows);
    update();
}

void CGlyphView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    CGlyphCells cells(width(), height());
    // Too small for cells: only the frame is drawn.
    if (cells.Empty()) return;
    const int w = cells.w, h = cells.h;
    const int right = kGlyphColumns * w, bottom = kGlyphRows * h;
    QPainter painter(this);
    const QColor background = Marked() ? QColor(192, 192, 192) : Qt::white;
    // The background inside the frame, then the grid lines and the pixels.
    if (IsGrid())
        painter.fillRect(QRect(QPoint(1, 1), QPoint(right - 3, bottom - 3)), background);
    else
        painter.fillRect(QRect(QPoint(1, 1), QPoint(right - 2, bottom - 1)), background);
    painter.setPen(QPen(Qt::black, 0));
    for (int i = 1; i <= kGlyphColumns; ++i) painter.drawLine(i * w, 0, i * w, bottom - 1);
    for (int i = 1; i <= kGlyphRows; ++i) painter.drawLine(0, i * h, right - 1, i * h);
    const Glyph& glyph = Shown();
    // An unmarked thumbnail's clear cells are already white from the fill above.
    const bool skipClear = !IsGrid() && !Marked();
    const int inset = IsGrid() ? 1 : 0; // the grid's cells keep a white rim
    for (int p = 0; p < kGlyphPixels; ++p) {
        bool set = glyph[static_cast<size_t>(p)] != 0;
        if (!set && skipClear) continue;
        int x0 = w * (p % kGlyphColumns), y0 = h * (p / kGlyphColumns);
        // Both corners are included. With w = 10, column 2 starts at its line x = 20 and fills 21
        // to 29 in a thumbnail, 21 to 28 in the grid; the next line is at 30.
        QRect cell(QPoint(x0 + 1, y0 + 1), QPoint(x0 + w - 1 - inset, y0 + h - 1 - inset));
        painter.fillRect(cell, set ? QColor(Qt::black) : background);
    }
    if (IsGrid() && hasFocus()) {
        int x0 = w * (focusPixel_ % kGlyphColumns), y0 = h * (focusPixel_ / kGlyphColumns);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // One more than the cell each way, to take in the lines on both sides.
        option.rect = QRect(x0, y0, w + 1, h + 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    } else if (hasFocus()) {
        // A thumbnail's cells fill it to its frame, where the style's focus frame would vanish among the
        // grid lines: the frame itself shows the focus, thick and in the highlight colour.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // A pen two wide centred on this rectangle covers the outermost two pixels and stays
        // inside the widget.
        painter.drawRect(QRect(1, 1, width() - 2, height() - 2));
    }
}

void CGlyphView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    if (!IsGrid()) {
        if (handler_) handler_(glyph_);
        return;
    }
    QPoint at = event->position().toPoint();
    int pixel = CGlyphCells(width(), height()).PixelAt(at.x(), at.y());
    if (pixel < 0) return;
    // Set before the handler runs, so the arrow keys go on from the clicked pixel.
    focusPixel_ = pixel;
    if (handler_) handler_(pixel);
}

void CGlyphView::keyPressEvent(QKeyEvent* event) {
    int row = focusPixel_ / kGlyphColumns, column = focusPixel_ % kGlyphColumns;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning without passing the key on keeps Enter from reaching the dialog's default
        // button.
        if (handler_) handler_(IsGrid() ? focusPixel_ : glyph_);
        return;
    case Qt::Key_Left:
        // The arrows stop at the edges and do not wrap round.
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, kGlyphColumns - 1);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, kGlyphRows - 1);
        break;
    default:
        return QFrame::keyPressEvent(event);
    }
    // Thumbnails have no pixel to move to, so their arrow keys go on to the base class.
    if (!IsGrid()) return QFrame::keyPressEvent(event);
    focusPixel_ = row * kGlyphColumns + column;
    update();
}

void CGlyphView::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    // paintEvent draws the focus mark, so gaining and losing focus both need a repaint.
    update();
}

void CGlyphView::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}
