/*
 * Builds the box from dialog units and matches typed letters against the word through a sliding
 * window of the latest ones, running the callback on a match.
 */
#include "app/AboutDlg.h"

#include "app/Icons.h"
#include "model/StringTable.h"

#include <QKeyEvent>
#include <QPushButton>

CAboutDlg::CAboutDlg(QString word, std::function<void()> enterMakerReservedMode, QWidget* parent)
    : QDialog(parent), word_(std::move(word)), enter_(std::move(enterMakerReservedMode)) {
    setWindowTitle(QString::fromLatin1(kAboutCaption));
    // Template 100: 235 x 92 units, 8 point "MS Sans Serif".
    const CDialogUnits units =
        LayOutIconDialog(*this, "MS Sans Serif", 8, {235, 92}, {11, 17}, {40, 10}, kAboutText);
    ok_ = new QPushButton(QString::fromLatin1(kOkButtonText), this);
    ok_->setObjectName(QStringLiteral("1"));
    ok_->setGeometry(units.Rect(178, 7, 50, 14));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void CAboutDlg::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // With an empty word, letters too go to QDialog; keys such as Enter and Escape do so in either
    // case.
    if (text.size() == 1 && text[0].isLetter() && !word_.isEmpty()) {
        typed_ += text;
        // Only the latest letters count, so a false start does no harm: for a three-letter word
        // ABC, typing XABC leaves ABC and matches.
        if (typed_.size() > word_.size()) typed_.remove(0, typed_.size() - word_.size());
        if (typed_.compare(word_, Qt::CaseInsensitive) == 0) {
            // Emptied before the callback runs, so another match needs the whole word again.
            typed_.clear();
            if (enter_) enter_();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}
