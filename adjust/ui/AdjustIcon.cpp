#include "adjust/ui/AdjustIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {
// Drawn on a 16-unit grid, scaled to the size.
QPixmap Draw(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, size > 16);
    p.scale(size / 16.0, size / 16.0);
    // Body and antenna.
    p.setPen(QColor(32, 32, 32));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(4, 4, 8, 11));
    p.drawLine(QPointF(10, 4), QPointF(10, 0.5));
    // The display: a meter with its needle.
    p.setBrush(QColor(250, 220, 120));
    p.drawRect(QRectF(5, 5, 6, 4));
    p.setPen(QPen(QColor(200, 40, 40), 0.8));
    p.drawLine(QPointF(8, 8.5), QPointF(9.8, 5.8));
    // The keys.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    for (int x = 5; x <= 9; x += 2) p.drawRect(QRectF(x, 11, 1, 1));
    p.setBrush(QColor(240, 140, 40));
    p.drawRect(QRectF(5, 13, 5, 1));
    return pixmap;
}
} // namespace

QIcon AdjustProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(Draw(size));
    return icon;
}
