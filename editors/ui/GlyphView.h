#pragma once
// One bitmap of the character editor, painted by hand: the enlarged grid of the current character or
// the thumbnail of one character. A click (or Space) on the grid toggles the pixel under the mouse (or
// under the keyboard's cell, moved with the arrow keys); a click (or Space) on a thumbnail picks its
// character. The one that has the focus shows a focus mark. What it shows it also tells a screen
// reader: the character's letter ("Glyph A" for the grid) and its rows.
#include "editors/forms/CharEditForm.h"

#include <QFrame>

#include <functional>

class CGlyphView : public QFrame {
    Q_OBJECT
public:
    // glyph -1 is the grid of the form's current character, 0..15 a thumbnail. The form is read only
    // from the first Refresh (or paint) on.
    CGlyphView(const CT7ZRCharEditForm& form, int glyph, QWidget* parent = nullptr);

    bool IsGrid() const { return glyph_ < 0; }
    // What a click does: the grid passes the pixel, a thumbnail its character.
    void OnClick(std::function<void(int)> handler) { handler_ = std::move(handler); }
    // The cell the keyboard toggles (grid only).
    int FocusPixel() const { return focusPixel_; }
    // Repaints and tells the screen reader what it shows now.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const Glyph& Shown() const;
    bool Marked() const; // the thumbnail of the current character

    const CT7ZRCharEditForm& form_;
    int glyph_;
    int focusPixel_ = 0;
    std::function<void(int)> handler_;
};
