#pragma once
#include "clone/core/Profile.h"

#include <QSettings>

#include <memory>

// The cloning program's per-user settings: an INI file in the user's configuration folder,
// organisation "Vorn", application "WK-T7ZR", one group per section. Strings are bytes: each comes
// back as it was written, also one that is not UTF-8.
class CSettingsProfile : public IProfile {
public:
    CSettingsProfile();
    // The settings in the INI file at path instead (tests).
    explicit CSettingsProfile(const QString& path);

    int GetProfileInt(std::string_view section, std::string_view entry, int def) const override;
    void WriteProfileInt(std::string_view section, std::string_view entry, int value) override;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view def) const override;
    void WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view value) override;

    // Writes what was changed to the file now (otherwise it happens later or at exit).
    void Sync();
    void Flush() override { Sync(); }
    QSettings& Settings() { return *settings_; }

private:
    std::unique_ptr<QSettings> settings_;
};
