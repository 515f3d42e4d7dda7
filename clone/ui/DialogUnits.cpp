#include "clone/ui/DialogUnits.h"

#include <QFontMetrics>

namespace {
// a x b / c, rounded to the nearest.
int MulDiv(int a, int b, int c) {
    return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c);
}
} // namespace

CDialogUnits::CDialogUnits(const QFont& font) {
    QFontMetrics metrics(font);
    // The average width over both alphabets, rounded, as dialog managers measure it.
    int alphabet = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = std::max(1, (alphabet / 26 + 1) / 2);
    baseY_ = std::max(1, metrics.height());
}

QFont CDialogUnits::TemplateFont(const char* face, int points) {
    QFont font(QString::fromLatin1(face));
    font.setPointSize(points);
    return font;
}

int CDialogUnits::X(int units) const {
    return MulDiv(units, baseX_, 4);
}
int CDialogUnits::Y(int units) const {
    return MulDiv(units, baseY_, 8);
}
QRect CDialogUnits::Rect(int x, int y, int width, int height) const {
    return {X(x), Y(y), X(width), Y(height)};
}
QSize CDialogUnits::Size(int width, int height) const {
    return {X(width), Y(height)};
}
