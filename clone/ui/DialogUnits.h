#pragma once
#include <QFont>
#include <QRect>
#include <QSize>

// Dialog templates give positions in dialog units of the template's font: a horizontal unit is a
// quarter of the font's average character width, a vertical unit an eighth of its height.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    // The font a template names, e.g. 9 point "Arial".
    static QFont TemplateFont(const char* face, int points);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const;
    int BaseX() const { return baseX_; }
    int BaseY() const { return baseY_; }

private:
    int baseX_;
    int baseY_;
};
