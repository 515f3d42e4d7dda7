#include "clone/ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

#include <stdexcept>

namespace {
AccessibleEventSink eventSink = &QAccessible::updateAccessibility;

// A combo box as Qt's own interface describes it, except that an accessible name given to the combo
// is its name. Qt's interface cannot be wrapped (it is made only for the cache that then holds it),
// so this one restates it: the tests hold each property against Qt's.
//
// Named so, a list no longer carries its entry in its name, and Qt's bridge passes no value for a
// combo box: a named list that cannot be typed in tells its entry as read-only text instead, and
// tells a change of entry as a change of that text. (An editable combo's edit tells its own text.)
class CComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CComboBoxAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox), shown(combo->currentText()) {
        entryChanged = QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                                        [this](const QString& now) { EntryChanged(now); });
    }
    ~CComboBoxAccessible() override { QObject::disconnect(entryChanged); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && TellsEntryAsText())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString str;
        switch (t) {
        case QAccessible::Name:
            str = Combo()->accessibleName();
            if (!str.isEmpty()) return str;
            [[fallthrough]]; // unnamed, Qt names a combo by its entry
        case QAccessible::Value:
            str = Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
            break;
        case QAccessible::Accelerator:
            str = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
            break;
        default:
            break;
        }
        return str.isEmpty() ? QAccessibleWidget::text(t) : str;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = PopupShown();
        return s;
    }

    // The dropped list, and the edit of an editable combo.
    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->isEditable())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == Combo()->view()) return 0;
        if (Combo()->isEditable() && child->object() == Combo()->lineEdit()) return 1;
        return -1;
    }

    // The edit where it is on the screen (Qt's own tests the screen point against the edit's local
    // rectangle, and so hardly ever finds it).
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!Combo()->isEditable()) return nullptr;
        QLineEdit* edit = Combo()->lineEdit();
        return QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y) ? child(1) : nullptr;
    }

    // The combo is its edit's focus proxy: the edit never has the focus itself, yet it is what a reader
    // follows.
    QAccessibleInterface* focusChild() const override { return Combo()->isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString& action) const override {
        return IsOpenAction(action) ? QComboBox::tr("Open the combo box selection popup") : QString();
    }

    void doAction(const QString& action) override {
        if (!IsOpenAction(action)) return;
        if (PopupShown())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The entry as text: read only, with no caret, selection or attributes, and no place on the
    // screen told for a single character.
    QString text(int startOffset, int endOffset) const override {
        const QString entry = Combo()->currentText();
        startOffset = qBound(0, startOffset, int(entry.size()));
        endOffset = qBound(startOffset, endOffset, int(entry.size()));
        return entry.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Combo()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(object()); }
    // Where the name is ours (Qt names a list by its entry and so needs no text for it).
    bool TellsEntryAsText() const { return !Combo()->isEditable() && !Combo()->accessibleName().isEmpty(); }
    bool PopupShown() const { return Combo()->view()->isVisible(); }
    static bool IsOpenAction(const QString& action) {
        return action == showMenuAction() || action == pressAction();
    }

    void EntryChanged(const QString& now) {
        if (TellsEntryAsText()) {
            QAccessibleTextUpdateEvent event(Combo(), 0, shown, now);
            eventSink(&event);
        }
        shown = now;
    }

    QString shown; // the entry as last told
    QMetaObject::Connection entryChanged;
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    // Asked with the names of the object's classes from the most derived down: a combo of a class of
    // our own gets this interface when its turn as QComboBox comes.
    if (className == QLatin1String("QComboBox"))
        if (auto* combo = qobject_cast<QComboBox*>(object)) return new CComboBoxAccessible(combo);
    return nullptr;
}
} // namespace

void InstallAccessibleInterfaces() {
    // Installed before the application, Qt's factory would be asked first and this one never.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::logic_error("InstallAccessibleInterfaces needs the QApplication made first");
    RemoveAccessibleInterfaces(); // once, and the last, however often it is called
    QAccessible::installFactory(CreateInterface);
}

void RemoveAccessibleInterfaces() {
    QAccessible::removeFactory(CreateInterface);
}

AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink) {
    AccessibleEventSink replaced = eventSink;
    eventSink = sink ? sink : &QAccessible::updateAccessibility;
    return replaced;
}
