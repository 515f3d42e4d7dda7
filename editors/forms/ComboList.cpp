/*
 * Searches, selects and stores drop-down entries without regard to case. The free functions use
 * just the IComboBox interface, while CComboList keeps the entries and the selected index
 * together, with -1 for no selection.
 */
#include "editors/forms/ComboList.h"

namespace {
template <class Match> int Search(const IComboBox& combo, int start, Match match) {
    int count = combo.GetCount();
    if (count <= 0) return -1;
    // With five entries and start 2 the order is 3, 4, 0, 1, 2, so start itself is tried last and
    // can still match. A start outside the list begins at entry 0.
    int first = start < 0 || start >= count ? 0 : start + 1;
    for (int k = 0; k < count; ++k) {
        int i = (first + k) % count;
        if (match(combo.GetItemText(i))) return i;
    }
    return -1;
}
} // namespace

int FindStringExact(const IComboBox& combo, int start, std::string_view text) {
    return Search(combo, start, [&](const std::string& entry) { return EqualsNoCase(entry, text); });
}

int FindStringPrefix(const IComboBox& combo, int start, std::string_view prefix) {
    return Search(combo, start, [&](const std::string& entry) { return StartsWithNoCase(entry, prefix); });
}

int SelectString(IComboBox& combo, int start, std::string_view prefix) {
    int found = FindStringPrefix(combo, start, prefix);
    if (found >= 0) combo.SetCurSel(found);
    return found;
}

std::string SelectedText(const IComboBox& combo) {
    int selected = combo.GetCurSel();
    return selected < 0 ? std::string() : combo.GetItemText(selected);
}

std::vector<std::string> Entries(const IComboBox& combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo.GetCount(); ++i) entries.push_back(combo.GetItemText(i));
    return entries;
}

void CComboList::ResetContent() {
    entries_.clear();
    selected_ = -1;
}

void CComboList::AddString(const std::string& text) {
    auto at = entries_.end();
    // Passing over equal entries as well keeps texts that differ only in case in the order they
    // were added.
    if (sorted_) {
        at = entries_.begin();
        while (at != entries_.end() && CompareNoCase(*at, text) <= 0) ++at;
    }
    int index = static_cast<int>(at - entries_.begin());
    entries_.insert(at, text);
    // The selection stays on the same entry: with entry 1 selected, an insertion at 0 or 1 moves
    // it to 2. An append never shifts it.
    if (selected_ >= index) ++selected_;
}

std::string CComboList::GetItemText(int index) const {
    return index >= 0 && index < GetCount() ? entries_[static_cast<size_t>(index)] : std::string();
}

void CComboList::SetCurSel(int index) {
    selected_ = index >= 0 && index < GetCount() ? index : -1;
}
