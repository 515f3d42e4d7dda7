/*
 * Lets code written for the plain lists work on a live QComboBox, and copies whole lists in both
 * directions. Sorting belongs to AddString alone: CopyFrom keeps the order it is given.
 */
#include "editors/ui/ComboAdapter.h"

#include <QComboBox>

void CComboAdapter::ResetContent() {
    combo_.clear();
}

void CComboAdapter::AddString(const std::string& text) {
    int at = combo_.count();
    if (sorted_) {
        // Equal texts are passed over, so a duplicate goes behind the earlier one: "b" added to
        // "A", "B", "C" lands at index 2.
        at = 0;
        while (at < combo_.count() && CompareNoCase(GetItemText(at), text) <= 0) ++at;
    }
    bool none = combo_.currentIndex() < 0;
    combo_.insertItem(at, QString::fromStdString(text));
    // A list selects nothing by itself (Qt would select the first entry of an empty list).
    if (none) combo_.setCurrentIndex(-1);
}

int CComboAdapter::GetCount() const {
    return combo_.count();
}

std::string CComboAdapter::GetItemText(int index) const {
    return combo_.itemText(index).toStdString();
}

int CComboAdapter::GetCurSel() const {
    return combo_.currentIndex();
}

void CComboAdapter::SetCurSel(int index) {
    // An index outside the list clears the selection.
    combo_.setCurrentIndex(index >= 0 && index < combo_.count() ? index : -1);
}

void CComboAdapter::CopyFrom(const CComboList& list) {
    combo_.clear();
    for (const std::string& entry : list.GetEntries()) combo_.addItem(QString::fromStdString(entry));
    // Set last, because filling an empty combo selects its first entry.
    combo_.setCurrentIndex(list.GetCurSel());
}

CComboList ListOf(const QComboBox& combo) {
    CComboList list;
    for (int i = 0; i < combo.count(); ++i) list.AddString(combo.itemText(i).toStdString());
    list.SetCurSel(combo.currentIndex());
    return list;
}
