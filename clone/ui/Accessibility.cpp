#include "clone/ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

#include <stdexcept>

namespace {
// A combo box as Qt's own interface describes it, except that an accessible name given to the combo
// is its name. Qt's interface cannot be wrapped (it is made only for the cache that then holds it),
// so this one restates it: the tests hold each property against Qt's.
class CComboBoxAccessible : public QAccessibleWidget {
public:
    explicit CComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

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

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(object()); }
    bool PopupShown() const { return Combo()->view()->isVisible(); }
    static bool IsOpenAction(const QString& action) {
        return action == showMenuAction() || action == pressAction();
    }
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
