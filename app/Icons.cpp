/*
 * Paints small pictures with plain painter calls on a 16-unit grid, so no image files are needed.
 * Draw hands a transparent pixmap to one of the shape functions and wraps the result in an icon;
 * the public functions choose shape and colours by size, tree image number or command id. Tree
 * icons are kept after the first request, the others are drawn anew for each call.
 * LayOutIconDialog reuses the program icon for a dialog measured in dialog units.
 */
#include "app/Icons.h"

#include "app/TreeView.h"
#include "docview/CommandIds.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace {
QIcon Draw(const std::function<void(QPainter&)>& paint, int size = 16) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Without smoothing, one-pixel lines stay sharp at this small size.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paint(painter);
    // The painter must let go of the pixmap before the icon copies it.
    painter.end();
    return QIcon(pixmap);
}

void Folder(QPainter& p, bool open) {
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(240, 200, 80));
    // An outlined rectangle covers one pixel more than its width and height: this one reaches from
    // x 1 to 14 and y 4 to 14, inside the 16 pixels.
    p.drawRect(1, 4, 13, 10);
    p.drawRect(1, 2, 5, 2);
    if (open) {
        p.setBrush(QColor(255, 230, 140));
        QPolygon lid({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)});
        p.drawPolygon(lid);
    }
}

void Sheet(QPainter& p) {
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 13);
    p.setPen(QColor(96, 96, 160));
    for (int y = 4; y <= 11; y += 2) p.drawLine(5, y, 11, y);
}

void Table(QPainter& p, const QColor& mark) {
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 11);
    p.setPen(QColor(128, 128, 128));
    for (int y = 5; y <= 11; y += 3) p.drawLine(2, y, 13, y);
    p.drawLine(5, 3, 5, 12);
    // An invalid colour, as a default QColor() is, means a table without the round mark.
    if (mark.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawEllipse(QPoint(11, 10), 3, 3);
    }
}

void Radio(QPainter& p, int size) {
    // The shape is laid out for 16 pixels and scaled up: size 48 gives a factor of 3.
    const double s = size / 16.0;
    p.scale(s, s);
    p.setPen(QColor(32, 32, 32));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(4, 4, 8, 11);
    p.drawLine(10, 4, 10, 0);
    p.setBrush(QColor(120, 200, 120));
    p.drawRect(5, 5, 6, 3);
    p.setBrush(QColor(200, 200, 200));
    for (int y = 10; y <= 12; y += 2)
        for (int x = 5; x <= 9; x += 2) p.drawRect(x, y, 1, 1);
}

void Label(QPainter& p, const QString& text, const QColor& back) {
    p.setPen(QColor(48, 48, 48));
    p.setBrush(back);
    p.drawRect(0, 1, 15, 13);
    QFont font(QStringLiteral("Arial"));
    // A pixel size, not points, keeps the letter inside the 16-pixel picture at every screen
    // resolution.
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 1, 16, 14), Qt::AlignCenter, text);
}

void Arrow(QPainter& p, bool toRadio) {
    p.setPen(QColor(0, 64, 160));
    p.setBrush(QColor(60, 120, 220));
    // The two arrows mirror each other: each x becomes 15 - x, so the tip at 14 moves to 1.
    QPolygon arrow = toRadio ? QPolygon({QPoint(1, 6), QPoint(9, 6), QPoint(9, 3), QPoint(14, 8),
                                         QPoint(9, 13), QPoint(9, 10), QPoint(1, 10)})
                             : QPolygon({QPoint(14, 6), QPoint(6, 6), QPoint(6, 3), QPoint(1, 8),
                                         QPoint(6, 13), QPoint(6, 10), QPoint(14, 10)});
    p.drawPolygon(arrow);
}
} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    // One drawing for each size, so none of these three has to be scaled from another.
    for (int size : {16, 32, 48})
        icon.addPixmap(Draw([size](QPainter& p) { Radio(p, size); }, size).pixmap(size));
    return icon;
}

QIcon TreeIcon(int image) {
    // Filled on demand and kept for the whole run. It has no lock, so calls belong on the GUI
    // thread.
    static std::map<int, QIcon> icons;
    auto it = icons.find(image);
    if (it != icons.end()) return it->second;
    QIcon icon;
    switch (image) {
    case kImageFolderClosed:
        icon = Draw([](QPainter& p) { Folder(p, false); });
        break;
    case kImageFolderOpen:
        icon = Draw([](QPainter& p) { Folder(p, true); });
        break;
    case kImagePage:
        icon = Draw(Sheet);
        break;
    case kImageRoot:
        icon = Draw([](QPainter& p) { Radio(p, 16); });
        break;
    case kImageSmarTrunk:
        icon = Draw([](QPainter& p) { Table(p, QColor(200, 40, 40)); });
        break;
    // Any other number gets the plain table and is kept under that number.
    default:
        icon = Draw([](QPainter& p) { Table(p, QColor()); });
        break;
    }
    return icons.emplace(image, icon).first->second;
}

QIcon ToolBarIcon(int id) {
    switch (id) {
    case ID_FILE_NEW_DEFAULTS:
        return Draw(Sheet);
    case ID_FILE_OPEN:
        return Draw([](QPainter& p) { Folder(p, true); });
    case ID_FILE_SAVE:
        return Draw([](QPainter& p) {
            p.setPen(QColor(32, 32, 64));
            p.setBrush(QColor(70, 90, 160));
            p.drawRect(1, 1, 13, 13);
            p.setBrush(Qt::white);
            p.drawRect(4, 2, 7, 5);
            p.setBrush(QColor(180, 180, 180));
            p.drawRect(4, 10, 7, 4);
        });
    case ID_COMMON_SETTING:
        return Draw([](QPainter& p) { Label(p, QStringLiteral("C"), QColor(230, 230, 160)); });
    case ID_CLONE_READ:
        return Draw([](QPainter& p) { Arrow(p, false); });
    case ID_CLONE_WRITE:
        return Draw([](QPainter& p) { Arrow(p, true); });
    case ID_CLONE_INFO:
        return Draw([](QPainter& p) { Label(p, QStringLiteral("i"), QColor(200, 220, 255)); });
    default:
        // The port number comes from the distance to the first id: ID_COM1 + 2 is labelled 3.
        if (id >= ID_COM1 && id <= ID_COM4)
            return Draw(
                [id](QPainter& p) { Label(p, QString::number(id - ID_COM1 + 1), QColor(220, 240, 220)); });
        return {};
    }
}

CDialogUnits LayOutIconDialog(QDialog& dialog, const char* face, int points, QSize size, QPoint iconAt,
                              QPoint textAt, const char* text) {
    const QFont font = CDialogUnits::TemplateFont(face, points);
    dialog.setFont(font);
    // The units depend on the font, so the same font must be set on the dialog and used for
    // measuring.
    CDialogUnits units(font);
    dialog.setFixedSize(units.Size(size.width(), size.height()));
    auto* icon = new QLabel(&dialog);
    icon->setPixmap(ProgramIcon().pixmap(32));
    icon->move(units.X(iconAt.x()), units.Y(iconAt.y()));
    auto* label = new QLabel(QString::fromLatin1(text), &dialog);
    label->move(units.X(textAt.x()), units.Y(textAt.y()));
    // No layout manages the label, so it has to take the size of its text itself.
    label->adjustSize();
    return units;
}
