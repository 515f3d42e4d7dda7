#pragma once
// Drop-down lists with the matching rules the dialogs rely on. A form keeps each list as a CComboList
// (entries and selection, no Qt); the view copies it into its QComboBox through CComboAdapter, which
// implements the same interface, so the node helpers (FillComboFromRange, SetChildTextFromCombo, ...)
// and the matching functions below work on either.
#include "model/NoCase.h"
#include "model/Shell.h"

#include <string>
#include <string_view>
#include <vector>

// Searches start after entry start (-1: from the first entry) and wrap around to it; texts are
// compared ignoring case. Both give -1 when nothing matches.
int FindStringExact(const IComboBox& combo, int start, std::string_view text);
int FindStringPrefix(const IComboBox& combo, int start, std::string_view prefix);
// Selects the first entry that begins with prefix (searching as above) and returns its index; when
// none does, the selection stays and the result is -1.
int SelectString(IComboBox& combo, int start, std::string_view prefix);
// The selected entry's text, empty when nothing is selected.
std::string SelectedText(const IComboBox& combo);
std::vector<std::string> Entries(const IComboBox& combo);

class CComboList : public IComboBox {
public:
    explicit CComboList(bool sorted = false) : sorted_(sorted) {}

    void ResetContent() override;
    // A sorted list puts the text before the first entry that compares greater (ignoring case).
    void AddString(const std::string& text) override;
    int GetCount() const override { return static_cast<int>(entries_.size()); }
    std::string GetItemText(int index) const override;
    int GetCurSel() const override { return selected_; }
    // An index outside the list clears the selection.
    void SetCurSel(int index) override;

    bool IsSorted() const { return sorted_; }
    const std::vector<std::string>& GetEntries() const { return entries_; }

private:
    bool sorted_;
    std::vector<std::string> entries_;
    int selected_ = -1;
};
