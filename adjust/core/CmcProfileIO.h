#pragma once
// Typed values in the utility's settings file, one key at a time, through the INI engine.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

struct CurrencyValue {
    int64_t scaled = 0; // the amount x 10000
    bool operator==(const CurrencyValue&) const = default;
};
struct DateValue {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    bool operator==(const DateValue&) const = default;
};
// A value that carries its type; monostate stands for the types the settings file does not take.
using ProfileValue = std::variant<std::monostate, int16_t, int32_t, float, double, CurrencyValue, uint8_t,
                                  std::string, bool, DateValue>;

class clsCmcProfileIO {
public:
    // The file name, its folder (ending with "/") and the section every read and write uses.
    const std::string& Name() const { return name_; }
    void set_Name(const std::string& name) { name_ = name; }
    const std::string& Path() const { return path_; }
    void set_Path(const std::string& path) { path_ = path; }
    const std::string& Section() const { return section_; }
    void set_Section(const std::string& section) { section_ = section; }

    // The folder that stands in for the program's own: the settings folder of the user.
    void SetCurrentPath(const std::string& folder);
    std::string GetMyProfile() const { return path_ + name_; }
    std::string FullPath() const { return GetMyProfile(); }
    void SetFullPath(const std::string& value);

    bool saveData(const std::string& sKey, const ProfileValue& sData) const;
    // A missing key reads as the default (the current value of sData when none is given).
    bool loadData(const std::string& sKey, ProfileValue& sData,
                  const std::optional<ProfileValue>& sDefaultData = std::nullopt) const;

    static std::string StripTerminator(const std::string& text);
    static std::string GetFileName(const std::string& text);
    std::string GetPathName(const std::string& text) const;
    static std::string UCase16(const std::string& text) { return text; }

    // The written form of a value; nothing for the types not taken.
    static std::optional<std::string> ValueText(const ProfileValue& v, bool forDefault);
    // Text into a value of the type v holds; false (v unchanged) when it does not convert.
    static bool ConvertText(const std::string& text, ProfileValue& v);

private:
    std::string name_ = "Profile.INI";
    std::string path_;
    std::string section_;
    std::string programFolder_; // without its trailing "/"
};
