/*
 * Keeps profile values in a QSettings INI store, with integers and strings both held as text.
 * Every read and write goes through Key, so a value is found again only under the same section and
 * entry. Changes stay in QSettings until it writes them out itself or Sync is called.
 */
#include "clone/ui/SettingsProfile.h"

namespace {
// QSettings takes the part before the slash as the group: section "Window" and entry "Left" give
// "Window/Left", the entry Left under [Window].
QString Key(std::string_view section, std::string_view entry) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + '/' +
           QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}
} // namespace

CSettingsProfile::CSettingsProfile()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Vorn", "WK-T7ZR")) {}

CSettingsProfile::CSettingsProfile(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

int CSettingsProfile::GetProfileInt(std::string_view section, std::string_view entry, int def) const {
    QVariant value = settings_->value(Key(section, entry));
    // An invalid value means the key is absent; a present one is left to ParseProfileInt, which
    // also gets def.
    if (!value.isValid()) return def;
    return ParseProfileInt(value.toString().toStdString(), def);
}

void CSettingsProfile::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    settings_->setValue(Key(section, entry), QString::number(value));
}

std::string CSettingsProfile::GetProfileString(std::string_view section, std::string_view entry,
                                               std::string_view def) const {
    QVariant value = settings_->value(Key(section, entry));
    if (!value.isValid()) return std::string(def);
    return value.toString().toStdString();
}

void CSettingsProfile::WriteProfileString(std::string_view section, std::string_view entry,
                                          std::string_view value) {
    settings_->setValue(Key(section, entry),
                        QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void CSettingsProfile::Sync() {
    settings_->sync();
}
