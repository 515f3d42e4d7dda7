/*
 * Turns a text and a style word into a QMessageBox, runs it modally and translates the button that
 * closed it into a dialog id. Plain strings are wrapped in a CPromptText first, so both kinds of
 * text share one path through Build. Answer reads the same style word again, so the button sets in
 * Build and the fallbacks in Answer must stay in step.
 */
#include "clone/ui/MessageBoxPrompt.h"

#include "clone/ui/CloneProgressDlg.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

namespace {

// The program's texts are 8-bit characters, shown as they are: a label breaks a CR LF like a lone LF,
// and a screen reader gets the box's own text. A name that is not valid in the file system's encoding
// still shows, with replacement characters where it cannot be read.
QString DisplayText(const CPromptText& text) {
    QString shown;
    // Decoded piece by piece, since one text can mix Latin-1 wording with names in the file
    // system's encoding.
    for (const CPromptText::Piece& piece : text.Pieces()) {
        const QByteArray bytes(piece.bytes.data(), static_cast<qsizetype>(piece.bytes.size()));
        shown += piece.name ? QFile::decodeName(bytes) : QString::fromLatin1(bytes);
    }
    return shown;
}

} // namespace

CMessageBoxPrompt::CMessageBoxPrompt(QString title, QWidget* parent)
    : title_(std::move(title)), parent_(parent) {}

std::unique_ptr<QMessageBox> CMessageBoxPrompt::Build(const std::string& text, unsigned style) const {
    return Build(CPromptText(text), style);
}

std::unique_ptr<QMessageBox> CMessageBoxPrompt::Build(const CPromptText& text, unsigned style) const {
    // parent_ is a QPointer and reads null once its widget is destroyed; the main window then
    // takes over.
    QWidget* parent = parent_ ? parent_.data() : FindMainWindow();
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title_.isEmpty() ? QGuiApplication::applicationDisplayName() : title_);
    // Left to itself Qt guesses the format, and a file name that looks like HTML could be rendered
    // as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(DisplayText(text));

    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        box->setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box->setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box->setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }

    using B = QMessageBox;
    QMessageBox::StandardButtons buttons;
    // first is the button Enter presses, escape the one that Esc or the window's close button
    // stands for; with MB_YESNO, Esc therefore answers IDNO.
    QMessageBox::StandardButton first = B::Ok, escape = B::Ok;
    switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        buttons = B::Ok | B::Cancel, escape = B::Cancel;
        break;
    case MB_YESNO:
        buttons = B::Yes | B::No, first = B::Yes, escape = B::No;
        break;
    case MB_YESNOCANCEL:
        buttons = B::Yes | B::No | B::Cancel, first = B::Yes, escape = B::Cancel;
        break;
    default:
        buttons = B::Ok;
        break;
    }
    box->setStandardButtons(buttons);
    box->setDefaultButton(first);
    box->setEscapeButton(escape);
    return box;
}

int CMessageBoxPrompt::Answer(QMessageBox::StandardButton button, unsigned style) {
    switch (button) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        break;
    }
    // Closed without a button: the answer a refusal gives.
    switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

int CMessageBoxPrompt::MessageBox(const std::string& text, unsigned style) {
    return MessageBoxWithNames(CPromptText(text), style);
}

int CMessageBoxPrompt::MessageBoxWithNames(const CPromptText& text, unsigned style) {
    std::unique_ptr<QMessageBox> box = Build(text, style);
    box->exec();
    // Null when no button closed the box; NoButton then leads Answer to its fallback by style. The
    // button belongs to box, so it is read before box goes.
    QAbstractButton* clicked = box->clickedButton();
    return Answer(clicked ? box->standardButton(clicked) : QMessageBox::NoButton, style);
}
