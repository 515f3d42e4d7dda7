/*
 * Keeps the paths in a vector, newest first, and maps position 0 to the entry "File1" and the menu
 * number 1.
 */
#include "app/RecentFileList.h"

#include "clone/core/Profile.h"

#include <algorithm>

namespace {
constexpr char kSection[] = "Recent File List";
std::string Entry(int index) {
    return "File" + std::to_string(index + 1);
}
} // namespace

void CRecentFileList::Load(const IProfile& profile) {
    paths_.clear();
    for (int i = 0; i < kSize; ++i) {
        std::string path = profile.GetProfileString(kSection, Entry(i), "");
        // Gaps close up: with only File1 and File3 stored, they become positions 0 and 1.
        if (!path.empty()) paths_.push_back(path);
    }
}

// Unused entries are written as empty, so that removed paths do not return at the next Load.
void CRecentFileList::Save(IProfile& profile) const {
    for (int i = 0; i < kSize; ++i)
        profile.WriteProfileString(kSection, Entry(i), i < GetCount() ? Get(i) : "");
}

void CRecentFileList::Add(const std::string& path) {
    if (path.empty()) return;
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > static_cast<size_t>(kSize)) paths_.resize(kSize);
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < GetCount()) paths_.erase(paths_.begin() + index);
}

std::string CRecentFileList::MenuText(int index) const {
    // Going on by two skips the doubled pair: "/a&b" at index 0 gives "&1 /a&&b".
    std::string text = Get(index);
    // A "&" in a path is shown, not taken for a mnemonic.
    for (size_t at = 0; (at = text.find('&', at)) != std::string::npos; at += 2) text.insert(at, 1, '&');
    return "&" + std::to_string(index + 1) + " " + text;
}
