#pragma once
#include "clone/core/Profile.h"

#include <map>
#include <string>
#include <string_view>

// Settings kept in memory, under "section/entry"; numbers are read back as the settings file reads them.
class CMemoryProfile : public IProfile {
public:
    int GetProfileInt(std::string_view section, std::string_view entry, int def) const override;
    void WriteProfileInt(std::string_view section, std::string_view entry, int value) override;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view def) const override;
    void WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view value) override;

    static std::string Key(std::string_view section, std::string_view entry);
    std::map<std::string, std::string> values;
};
