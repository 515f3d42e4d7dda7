#include "app/MessageView.h"

#include "app/InterfaceFont.h"

#include "docview/print/PrinterDC.h"

#include <QPainter>

CMessageView::CMessageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(1);
    Changed();
}

void CMessageView::SetPrefix(const QString& prefix) {
    if (prefix == prefix_) return;
    prefix_ = prefix;
    Changed();
}

void CMessageView::SetSuffix(const QString& suffix) {
    // A redraw at once costs the whole window's pending drawing: only for a text that changed.
    if (suffix == suffix_) return;
    suffix_ = suffix;
    Changed();
}

void CMessageView::Changed() {
    setAccessibleName(Text());
    // Redrawn at once, as the strip follows every selected row.
    repaint();
}

void CMessageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    const QRect area = rect().adjusted(10, 0, -10, 0);
    if (area.width() <= 0 || height() <= 0) return;
    QFont bold = CaptionFont();
    bold.setBold(true);
    // As high as the strip: the whole cell (ascent and descent) fills it.
    bold.setPixelSize(std::max(1, height() * kArialUnitsPerEm / kArialHeightUnits));
    painter.setFont(bold);
    painter.setPen(QColor(255, 255, 255));
    const QString shown = QFontMetrics(bold).elidedText(Text(), Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
