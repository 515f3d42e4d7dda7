#pragma once
#include <QLineEdit>

#include <string>

// The in-place editor a list sheet shows over one cell. Enter ends the edit and reports it to the
// sheet (EditItemReturn, delivered at once); Escape or leaving the editor ends it without a report.
class CCellEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kControlId = 10;

    explicit CCellEdit(QWidget* parent = nullptr);

    // Shows the editor over cell (in its parent's coordinates) with the stored text, in an "Arial" font
    // one pixel less high than the cell, and gives it the focus.
    void ShowAtCell(const QRect& cell, int row, int column);

    int Row() const { return row_; }
    int Column() const { return column_; }
    // The cell's text when the edit starts; the edited text once Enter ended it.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }

signals:
    void EditItemReturn();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int row_ = -1;
    int column_ = -1;
    std::string text_;
};
