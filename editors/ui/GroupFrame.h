#pragma once
// The group box of the dialog templates. Its frame line runs through the middle of its title, half a
// text line below the box's top, where the templates' positions expect it: a style that draws the
// line below the title would run it through the first row of controls inside.
#include <QGroupBox>

class CGroupFrame : public QGroupBox {
    Q_OBJECT
public:
    CGroupFrame(const QString& title, QWidget* parent);

    // The frame's top line, from the box's top.
    int FrameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
