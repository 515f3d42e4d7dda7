#pragma once
// The four most recent files, most recent first, kept in the settings ("Recent File List",
// "File1".."File4").
#include <string>
#include <vector>

class IProfile;

class CRecentFileList {
public:
    static constexpr int kSize = 4;

    void Load(const IProfile& profile);
    void Save(IProfile& profile) const;
    // path moves (or comes) to the top; the oldest falls off.
    void Add(const std::string& path);
    void Remove(int index);
    int GetCount() const { return static_cast<int>(paths_.size()); }
    const std::string& Get(int index) const { return paths_.at(static_cast<size_t>(index)); }
    // "&1 <path>": the menu text of entry index.
    std::string MenuText(int index) const;

private:
    std::vector<std::string> paths_;
};
