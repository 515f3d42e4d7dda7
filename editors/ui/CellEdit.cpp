/*
 * Runs one edit at a time in a box that is hidden between edits. SetText has to come before
 * ShowAtCell, which copies the stored text into the box; only Enter copies it back.
 */
#include "editors/ui/CellEdit.h"

#include <QKeyEvent>

CCellEdit::CCellEdit(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QString::number(kControlId));
    setFrame(false);
    hide();
}

void CCellEdit::ShowAtCell(const QRect& cell, int row, int column) {
    row_ = row;
    column_ = column;
    setText(QString::fromStdString(text_));
    QFont font = this->font();
    font.setFamily(QStringLiteral("Arial"));
    // Qt accepts only pixel sizes above 0.
    font.setPixelSize(std::max(1, cell.height() - 1));
    setFont(font);
    setGeometry(cell);
    show();
    setFocus(Qt::OtherFocusReason);
}

void CCellEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        hide();
        // Stored before the signal, so a handler that calls Text gets the new text.
        text_ = text().toStdString();
        emit EditItemReturn();
        return;
    case Qt::Key_Escape:
        hide();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void CCellEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    hide();
}
