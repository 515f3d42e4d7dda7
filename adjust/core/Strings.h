/*
 * Holds the fixed texts of the utility as compile-time constants, with no logic. Texts with
 * several lines use CR LF, which the window turns into LF for display. An '&' in a menu text marks
 * the next letter as its access key.
 */
#pragma once
// The adjust utility's texts, verbatim.
namespace adjstr {
inline constexpr const char* kProgramTitle = "WK-T7ZR ADJ Rev.1.0";
inline constexpr const char* kProgramSubtitle = "Adjust Utility for RD-T7ZR";
inline constexpr const char* kRadioName = "RD-T7ZR";
// Shown by the session start when the single-instance lock cannot be had; the start then ends.
inline constexpr const char* kAlreadyRunning =
    "Cannot execute WK-T7ZR ADJ Rev.1.0 repeatedly.\r\nWK-T7ZR ADJ Rev.1.0 is already executing.";

// Settings file.
inline constexpr const char* kProfileName = "WKT7ZRADJ";
// Begins with the dot, so it can be appended to a name directly.
inline constexpr const char* kProfileExt = ".rs";
inline constexpr const char* kProfileSection = "OPTION";
inline constexpr const char* kKeyComPort = "ComPort";
inline constexpr const char* kKeyComAutoRelease = "ComAutoRelease";
inline constexpr const char* kKeyDevice = "Device"; // followed by the port number

// Error box.
inline constexpr const char* kCannotAccessCom = "Cannot access COM";
inline constexpr const char* kBufferOverflow = "COM buffer Overflow.";
// Ends in a blank so that a name can follow directly.
inline constexpr const char* kNoAnswerFrom = "No answer from ";
inline constexpr const char* kIllegalData = "Illegal data.";
inline constexpr const char* kDataOverflow = "Data Overflow.";
inline constexpr const char* kCommFailed = "Communication failed.";
inline constexpr const char* kVersionMismatch = "Version number does not match";
inline constexpr const char* kForThis = "for this ";
inline constexpr const char* kCannotClone = "Cannot Clone.";
inline constexpr const char* kCheckFollowing = "Check the following:";
inline constexpr const char* kCheckPort = "- The COM port settings.";
inline constexpr const char* kCheckCable = "- Cloning cable connections.";
inline constexpr const char* kCheckPower = "- The RD-T7ZR power is ON.";

// Main window.
inline constexpr const char* kCmdConnect = "Connect";
inline constexpr const char* kCmdReload = "Reload(F5)";
inline constexpr const char* kCmdDispPara = "Disp para";
// The window builds its menus from literals of its own, so a changed menu text has to be changed
// there too.
inline constexpr const char* kMenuFile = "&File";
inline constexpr const char* kMenuExit = "E&xit";
inline constexpr const char* kMenuOption = "&Option";
inline constexpr const char* kMenuPort = "&Port";
inline constexpr const char* kMenuAutoRelease = "&Auto port release";
inline constexpr const char* kMenuReleaseOff = "&OFF";
inline constexpr const char* kPortOpen = ": OPEN";
inline constexpr const char* kPortClose = ": CLOSE";
// This text and the next also appear as literals in the window, as the accessible names of the two
// readout lists.
inline constexpr const char* kReadoutAd = "[A/D]";
inline constexpr const char* kReadoutDa = "[D/A]";
inline constexpr const char* kReadoutNone = "----";
} // namespace adjstr
