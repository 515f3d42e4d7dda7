#pragma once
// A small INI engine with the semantics of the private-profile functions: section and key names
// ignore case and surrounding blanks, values lose surrounding blanks and one pair of enclosing
// quotes, lines it does not understand are kept, every write goes to the file at once, LF and
// CR LF lines are both read.
#include <string>

namespace privprofile {
// Copies the value of key in section into out, at most size - 1 characters, or the default
// (without its trailing blanks) when the file, section or key is missing. Returns the length copied.
int GetString(const std::string& section, const std::string& key, const std::string& defaultValue,
              std::string& out, int size, const std::string& path);
// Sets key in section to value, creating the folder, file, section and key as needed; other lines
// stay as they were. The file is replaced whole, so a failed write leaves the old one. False when
// the file could not be written.
bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& path);
} // namespace privprofile
