#pragma once
#include <string>
#include <string_view>

// The per-user settings of the cloning program, by section and value name. The program keeps them in
// an INI file; tests keep them in memory.
class IProfile {
public:
    virtual ~IProfile() = default;
    // def when the value is missing or not a whole number.
    virtual int GetProfileInt(std::string_view section, std::string_view entry, int def) const = 0;
    virtual void WriteProfileInt(std::string_view section, std::string_view entry, int value) = 0;
    virtual std::string GetProfileString(std::string_view section, std::string_view entry,
                                         std::string_view def) const = 0;
    virtual void WriteProfileString(std::string_view section, std::string_view entry,
                                    std::string_view value) = 0;
    // Writes what was changed to its store now (a setting that must survive an abnormal end).
    virtual void Flush() {}
};

// Where the port settings live.
inline constexpr const char kProfileCommPort[] = "CommPort";
inline constexpr const char kProfilePortNumber[] = "PortNumber"; // 1 to 4: COM1 to COM4
inline constexpr const char kProfilePortBaud[] = "PortBaud";     // 1 normal speed, 2 high speed
// "Device1" to "Device4": the device behind COM1 to COM4; empty or missing means /dev/ttyS0 to /dev/ttyS3.
std::string ProfileDeviceEntry(unsigned port);

// A whole number from the settings limited to min..max, what its use can take, before any arithmetic:
// the settings file is outside input. def when it is missing or no whole number.
int GetProfileIntIn(const IProfile& profile, std::string_view section, std::string_view entry, int def,
                    int min, int max);

// Reads a whole number as it is stored in a settings file: optional blanks, an optional sign, digits,
// optional blanks. Anything else gives def; values beyond the int range give its ends.
int ParseProfileInt(std::string_view text, int def);
