/*
 * Lets a typed code survive moves through the list of an editable combo box. saved_ holds the last
 * text typed or handed in, and two single-shot timers put it back into the edit field after
 * QComboBox has done its own handling. The restore timer also selects the text, the deferred one
 * does not.
 */
#include "editors/ui/ToneCodeCombo.h"

#include "editors/forms/ToneCode.h"
#include "editors/ui/ComboAdapter.h"

#include <QKeyEvent>
#include <QLineEdit>

CToneCodeCombo::CToneCodeCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    for (QTimer* timer : {&restoreTimer_, &deferredTimer_}) {
        timer->setSingleShot(true);
        timer->setInterval(kTimerMs);
    }
    connect(&restoreTimer_, &QTimer::timeout, this, [this] { ShowSaved(true); });
    connect(&deferredTimer_, &QTimer::timeout, this, [this] { ShowSaved(false); });
    // textEdited comes only from the user's typing, not from setEditText, so showing the saved
    // text does not overwrite saved_.
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { saved_ = text.toStdString(); });
    // An entry chosen from the list is a selection: closing the list then restores nothing.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] { restoreTimer_.stop(); });
}

int CToneCodeCombo::ParseToneCode() const {
    return ParseToneCode(Text());
}

int CToneCodeCombo::ParseToneCode(const std::string& text) const {
    // Without the :: the member functions of the same name would hide the free function.
    return ::ParseToneCode(text, ListOf(*this));
}

std::string CToneCodeCombo::Text() const {
    return currentText().toStdString();
}

void CToneCodeCombo::SetTextDeferred(const std::string& text) {
    saved_ = text;
    setCurrentIndex(-1);
    deferredTimer_.start();
}

void CToneCodeCombo::ShowSaved(bool selectAll) {
    // Dropping the selection can empty the edit field, so the text is set after it.
    setCurrentIndex(-1);
    setEditText(QString::fromStdString(saved_));
    if (selectAll) lineEdit()->selectAll();
}

int CToneCodeCombo::FindEntry(const std::string& text) const {
    return FindStringExact(ListOf(*this), 0, text);
}

void CToneCodeCombo::hidePopup() {
    QComboBox::hidePopup();
    int selected = currentIndex();
    if (selected < 0 || itemText(selected) != currentText()) restoreTimer_.start();
}

void CToneCodeCombo::keyPressEvent(QKeyEvent* event) {
    bool up = event->key() == Qt::Key_Up, down = event->key() == Qt::Key_Down;
    // With Alt held, the arrows keep their normal QComboBox meaning.
    if ((up || down) && !(event->modifiers() & Qt::AltModifier)) {
        int entry = FindEntry(Text());
        // On text that is no entry, Up is swallowed and changes nothing.
        if (entry < 0) {
            if (down) {
                saved_ = Text();
                setCurrentIndex(0);
            }
            return;
        }
        if (up && entry == 0) {
            // Saved text that is itself an entry is no typed code to bring back, so the field ends
            // up empty.
            if (FindEntry(saved_) >= 0) saved_.clear();
            restoreTimer_.start();
            return;
        }
        // Move from the entry shown, also when it was typed rather than chosen.
        if (entry != currentIndex()) setCurrentIndex(entry);
    }
    QComboBox::keyPressEvent(event);
}
