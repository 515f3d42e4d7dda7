/*
 * Keeps profile settings in memory, all of them as text under one key made of section and entry.
 * Integers are written in decimal and parsed on reading, so a value stored as a string can be read
 * as a number and the other way round.
 */
#include "tests/support/MemoryProfile.h"

int CMemoryProfile::GetProfileInt(std::string_view section, std::string_view entry, int def) const {
    auto it = values.find(Key(section, entry));
    // def serves a missing entry and is also handed to the parser.
    return it == values.end() ? def : ParseProfileInt(it->second, def);
}

void CMemoryProfile::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    values[Key(section, entry)] = std::to_string(value);
}

std::string CMemoryProfile::GetProfileString(std::string_view section, std::string_view entry,
                                             std::string_view def) const {
    auto it = values.find(Key(section, entry));
    return it == values.end() ? std::string(def) : it->second;
}

void CMemoryProfile::WriteProfileString(std::string_view section, std::string_view entry,
                                        std::string_view value) {
    values[Key(section, entry)] = std::string(value);
}

std::string CMemoryProfile::Key(std::string_view section, std::string_view entry) {
    return std::string(section) + "/" + std::string(entry);
}
