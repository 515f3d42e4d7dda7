#pragma once
#include <string>

// The cloning program's string table: every text the program shows, keyed by its id.
enum StringId : int {
    IDS_CAUTION_MAKER_RESERVE = 5010,
    // (transfer texts)
    IDS_CLONE_PROGRESS_CAPTION = 20002,
    // Results of the transfer commands: status-line texts, message boxes and confirmations.
    IDS_CLONE_COMPLETED = 5026,
    IDS_CLONE_READ_ERROR = 5027,
    IDS_CLONE_WRITE_ERROR = 5028,
    IDS_CLONE_ILLEGAL_INFO = 5029,
    IDS_CLONE_ILLEGAL_INFO_BOX = 5030,
    IDS_CLONE_TERMINATED = 5031,
    IDS_CLONE_PORT_ERROR = 5032,
    IDS_CLONE_WRITE_SUCCEEDED_BOX = 5034,
    IDS_CLONE_PORT_ERROR_BOX = 5035,
    IDS_CONFIRM_READ = 5054,
    IDS_CONFIRM_READ_EDITED = 5055,
    IDS_CONFIRM_WRITE = 5056,
    IDS_CLONE_VERSION_ERROR = 5058,
    IDS_CLONE_CHECK_BOX = 5061,
    IDS_CLONE_VERSION_ERROR_BOX = 5066,
    IDS_NOW_READING_TR = 5040,
    IDS_NOW_WRITING_TR = 5041,
    // (shell texts)
    IDS_APP_TITLE = 57344,
    IDS_IDLE_MESSAGE = 57345,
    IDS_INDICATOR_CAPS = 59137,
    IDS_INDICATOR_NUM = 59138,
    IDS_INDICATOR_SCRL = 59139,
    IDS_INDICATOR_SPECIAL = 5000,
    IDS_UNTITLED = 61443,
};

// The text of id; an unknown id is a programming error (std::logic_error).
const std::string& LoadString(int id);

// Fixed texts of the code.
inline constexpr const char* kChangeModelText = "Change model \n\nAll data will be lost.\n\n      OK? \n";

// (shell texts) Fixed texts of the window, the document and the file commands.
inline constexpr const char* kFileAlreadyOpenedText = "The file already opened.";
inline constexpr const char* kUnexpectedFileFormatText = "Unexpected file format.";
inline constexpr const char* kStatusBarFailedText = "Unable to create Statusbar.";
inline constexpr const char* kMakerReservedPaneText = "****** Maker Reserved ******";
inline constexpr const char* kCommonSettingCaption = "Common Setting";
inline constexpr const char* kPrintHeaderRight = "WK-T7ZR Revision.1.0";
inline constexpr const char* kPrintFooterRight = "Vorn Inc.";
inline constexpr const char* kPrintDocumentName = "WK-T7ZR";
inline constexpr const char* kSplashCaption = "Cloning Software For RD-T7ZR";
inline constexpr const char* kSplashText = "WK-T7ZR Rev.1.0";
inline constexpr const char* kAboutCaption = "About WK-T7ZR";
inline constexpr const char* kAboutText = "WK-T7ZR Revision 1.0";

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
// The generic driver's Information report, which knows no model.
inline constexpr const char* kGenericInfoModel = "RD-XXX";
inline constexpr const char* kGenericInfoRevision = "X.X";
inline constexpr const char* kGenericInfoPllRef = "XXX";
