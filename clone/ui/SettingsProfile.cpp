/*
 * Keeps integers and byte strings in an INI file through QSettings. Integers are stored as decimal
 * text; strings are stored as text or as raw bytes, and the type of the value read back tells
 * which. A missing key gives the caller's default.
 */
#include "clone/ui/SettingsProfile.h"

namespace {
// The slash makes the section a group: "Port" and "Speed" give "Port/Speed", written as Speed
// under [Port].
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
    // Must come before toString, which would decode the bytes as UTF-8 and lose those that are not
    // valid.
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
    return value.toString().toStdString();
}

void CSettingsProfile::WriteProfileString(std::string_view section, std::string_view entry,
                                          std::string_view value) {
    // A value is kept as text where it is UTF-8, and as its bytes otherwise: a file name need not be
    // valid UTF-8, and the text would lose the bytes that are not.
    const QByteArray bytes(value.data(), static_cast<qsizetype>(value.size()));
    const QString text = QString::fromUtf8(bytes);
    // Invalid bytes decode to U+FFFD, so the round trip exposes them: a lone E9 comes back as EF
    // BF BD, differs, and is stored as bytes.
    if (text.toUtf8() == bytes)
        settings_->setValue(Key(section, entry), text);
    else
        settings_->setValue(Key(section, entry), bytes);
}

void CSettingsProfile::Sync() {
    settings_->sync();
}
