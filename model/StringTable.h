#pragma once
#include <string>

// The cloning program's string table: every text the program shows, keyed by its id.
enum StringId : int {
    IDS_CAUTION_MAKER_RESERVE = 5010,
    // (transfer texts)
    IDS_CLONE_PROGRESS_CAPTION = 20002,
    IDS_NOW_READING_TR = 5040,
    IDS_NOW_WRITING_TR = 5041,
};

// The text of id; an unknown id is a programming error (std::logic_error).
const std::string& LoadString(int id);

// Fixed texts of the code.
inline constexpr const char* kChangeModelText = "Change model \n\nAll data will be lost.\n\n      OK? \n";

// (transfer texts) Fixed texts of the transfer dialogs: the progress and Information dialogs and the
// lines of the transceiver's information report.
inline constexpr const char* kProgressPercentText = " 0 %";
inline constexpr const char* kCancelButtonText = "Cancel";
inline constexpr const char* kOkButtonText = "OK";
inline constexpr const char* kInformationCaption = "Information";
inline constexpr const char* kInformationModelLabel = "Model";
inline constexpr const char* kInformationRevisionLabel = "Revision";
inline constexpr const char* kInformationKeyboardLabel = "Keyboard";
inline constexpr const char* kInformationCommentLabel = "Comment";
inline constexpr const char* kInformationPllRefLabel = "PLL Ref";
inline constexpr const char* kInformationColon = ":";
inline constexpr const char* kKeyboardTType = "T-Type";
inline constexpr const char* kKeyboardSType = "S-Type";
inline constexpr const char* kPllRef162 = "16.2MHz";
inline constexpr const char* kPllRef156 = "15.6MHz";
inline constexpr const char* kOptionOptA = "\n ( Option unit OPT-A included. )";
inline constexpr const char* kOptionOptF = "\n ( Option unit OPT-F included. )";
inline constexpr const char* kOptionOptC = "\n ( Option unit OPT-C(Scrambler) included. )";
inline constexpr const char* kOptionOptD = "\n ( Option unit OPT-D(Scrambler) included. )";
inline constexpr const char* kOptionOptB = "\n ( Option unit OPT-B(SmarTrunk) included. )";
inline constexpr const char* kOptionOptE = "\n ( Option unit OPT-E included. )";
inline constexpr const char* kOptionUnknown = "\n ( Unknown Option unit included. )";
inline constexpr const char* kOverVoltageText = "\n  ! ! !  Over voltage supplied.  ! ! !";
