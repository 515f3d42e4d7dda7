#include "editors/ui/GroupFrame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

CGroupFrame::CGroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setFocusPolicy(Qt::NoFocus);
}

int CGroupFrame::FrameTop() const {
    return fontMetrics().height() / 2;
}

void CGroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = FrameTop();
    // An etched frame: a dark line with a light one inside.
    qDrawShadeRect(&painter, 0, top, width(), height() - top, palette(), true, 1, 0);
    if (title().isEmpty()) return;
    // The title on the line, a character's width in from the left, with a blank either side.
    const QFontMetrics metrics = fontMetrics();
    const int pad = metrics.horizontalAdvance(QLatin1Char(' '));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    QRect text = metrics.boundingRect(QRect(), flags, title());
    QRect area(metrics.averageCharWidth(), 0, text.width() + 2 * pad, metrics.height());
    painter.fillRect(area.intersected(rect()), palette().window());
    // A pixel up: the descenders keep clear of a control right below the title's line.
    style()->drawItemText(&painter, area.adjusted(pad, -1, 0, -1), flags, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}
