#pragma once
#include "editors/forms/ComboList.h"

class QComboBox;

// A QComboBox seen through the lists' interface, so the node helpers and the matching functions of
// ComboList.h fill, search and read it. A sorted adapter inserts each text in its sorted place.
class CComboAdapter : public IComboBox {
public:
    explicit CComboAdapter(QComboBox& combo, bool sorted = false) : combo_(combo), sorted_(sorted) {}

    void ResetContent() override;
    void AddString(const std::string& text) override;
    int GetCount() const override;
    std::string GetItemText(int index) const override;
    int GetCurSel() const override;
    void SetCurSel(int index) override;

    // Entries and selection of list replace the combo's.
    void CopyFrom(const CComboList& list);

private:
    QComboBox& combo_;
    bool sorted_;
};

// A copy of a combo's entries and selection.
CComboList ListOf(const QComboBox& combo);
