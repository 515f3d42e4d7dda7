/*
 * Names the numbers under which texts are stored and declares the lookup that turns such a number
 * into its text. Texts of the table are reached through LoadString; the constants further down are
 * plain C strings that are used directly and have no id. The enumeration is unscoped with int
 * underneath, so its names pass to LoadString without a cast. The numbers neither rise steadily
 * nor run without gaps, so a loop over a range of them would hit ids that make LoadString throw.
 */
#pragma once
#include <string>

// The cloning program's string table: every text the program shows, keyed by its id.
enum StringId : int {
    // The language accepts two enumerators with one value, so a new id must be checked against the
    // whole list: two rows with the same number would share a single map entry.
    IDS_CAUTION_MAKER_RESERVE = 5010,
    // (transfer texts)
    IDS_CLONE_PROGRESS_CAPTION = 20002,
    // Results of the transfer commands: status-line texts, message boxes and confirmations.
    IDS_CLONE_COMPLETED = 5026,
    IDS_CLONE_READ_ERROR = 5027,
    IDS_CLONE_WRITE_ERROR = 5028,
    IDS_CLONE_ILLEGAL_INFO = 5029,
    // A name ending in _BOX stands for a text of several lines; where the same name exists without
    // the ending, that one is the one-line form, as 5029 is for 5030.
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
    // The numbers step back here, 5040 after 5066, so the end of a group does not show which
    // number is free.
    IDS_NOW_READING_TR = 5040,
    IDS_NOW_WRITING_TR = 5041,
    // (shell texts)
    IDS_APP_TITLE = 57344,
    IDS_IDLE_MESSAGE = 57345,
    IDS_INDICATOR_CAPS = 59137,
    IDS_INDICATOR_NUM = 59138,
    IDS_INDICATOR_SCRL = 59139,
    // Its text is six blanks rather than an empty string, and its number lies apart from the three
    // indicators above.
    IDS_INDICATOR_SPECIAL = 5000,
    IDS_UNTITLED = 61443,
    // Labels of the LMR channel dialog.
    IDS_MCHL_CH_INHIBIT = 21953,
    IDS_MCHL_TOT = 21961,
    IDS_MCHL_PWR_SAVE = 21962,
    // Scan labels 1 to 5 are consecutive, but 6 to 10 do not continue them: IDS_MCHL_SCAN1 + 5 is
    // 21968, which is IDS_MCHL_SCAN_INCLUDE. Code that derives an id from a scan number has to
    // change its base at 6.
    IDS_MCHL_SCAN1 = 21963,
    IDS_MCHL_SCAN2 = 21964,
    IDS_MCHL_SCAN3 = 21965,
    IDS_MCHL_SCAN4 = 21966,
    IDS_MCHL_SCAN5 = 21967,
    IDS_MCHL_SCAN_INCLUDE = 21968,
    IDS_MCHL_SCRM_OFF = 21974,
    IDS_MCHL_SCRM_ON = 21975,
    IDS_MCHL_SCRM_INHIBIT = 21976,
    IDS_MCHL_FREQUENCY = 21978,
    IDS_MCHL_RX = 21979,
    IDS_MCHL_TX = 21980,
    IDS_MCHL_TEXT = 21981,
    IDS_MCHL_CTONE = 21982,
    // Shows the same "RX" as IDS_MCHL_RX under an id of its own, so either label can be reworded
    // alone.
    IDS_MCHL_TONE_RX = 21985,
    IDS_MCHL_TONE_TX = 21986,
    IDS_MCHL_RF_PWR = 21987,
    IDS_MCHL_LOCKOUT = 21988,
    IDS_MCHL_LOG_IN_OFF = 21989,
    IDS_MCHL_SCAN = 21990,
    IDS_MCHL_AUTO_RESET = 21991,
    IDS_MCHL_TWO_TONE = 21993,
    IDS_MCHL_SCRAMBLER = 21994,
    IDS_MCHL_CODE = 21995,
    IDS_MCHL_TX_INHIBIT = 21996,
    IDS_MCHL_SIMPLEX = 21997,
    IDS_MCHL_WIDE_NARROW = 21998,
    IDS_MCHL_COMPANDER = 21999,
    // Second run of scan labels: number n from 6 to 10 is IDS_MCHL_SCAN6 + n - 6, so 8 gives
    // 22002.
    IDS_MCHL_SCAN6 = 22000,
    IDS_MCHL_SCAN7 = 22001,
    IDS_MCHL_SCAN8 = 22002,
    IDS_MCHL_SCAN9 = 22003,
    IDS_MCHL_SCAN10 = 22004,
    // Labels of the PMR channel dialog.
    IDS_MCHP_FREQUENCY = 22602,
    IDS_MCHP_RX = 22603,
    IDS_MCHP_TX = 22605,
    IDS_MCHP_TEXT = 22607,
    IDS_MCHP_CH_INHIBIT = 22609,
    IDS_MCHP_TX_INHIBIT = 22610,
    IDS_MCHP_CTONE = 22611,
    IDS_MCHP_TONE_RX = 22612,
    IDS_MCHP_TONE_TX = 22614,
    IDS_MCHP_SCAN = 22616,
    // The run breaks after 5 here too: 22617 + 5 is IDS_MCHP_SCAN_INCLUDE, and label 6 starts
    // again at 22676.
    IDS_MCHP_SCAN1 = 22617,
    IDS_MCHP_SCAN2 = 22618,
    IDS_MCHP_SCAN3 = 22619,
    IDS_MCHP_SCAN4 = 22620,
    IDS_MCHP_SCAN5 = 22621,
    IDS_MCHP_SCAN_INCLUDE = 22622,
    IDS_MCHP_RF_PWR = 22623,
    IDS_MCHP_LOCKOUT = 22625,
    IDS_MCHP_LOG_IN_OFF = 22627,
    IDS_MCHP_AUTO_RESET = 22629,
    IDS_MCHP_TOT = 22631,
    IDS_MCHP_PWR_SAVE = 22632,
    IDS_MCHP_CH_MUTE = 22633,
    IDS_MCHP_SW_ACTION = 22635,
    IDS_MCHP_SCRAMBLER = 22636,
    IDS_MCHP_SCRM_OFF = 22637,
    IDS_MCHP_SCRM_ON = 22638,
    IDS_MCHP_SCRM_INHIBIT = 22639,
    IDS_MCHP_CODE = 22640,
    IDS_MCHP_MONI = 22642,
    IDS_MCHP_SEL = 22644,
    IDS_MCHP_CALL = 22646,
    IDS_MCHP_PTT = 22648,
    IDS_MCHP_SIGNALING = 22650,
    IDS_MCHP_FORM = 22651,
    IDS_MCHP_RPT = 22653,
    IDS_MCHP_ID = 22655,
    IDS_MCHP_POS = 22657,
    IDS_MCHP_RX_CNO = 22659,
    // Labels 1 to 8 are consecutive, so label n is IDS_MCHP_RX_CNO + n. With 0 the sum is the
    // heading itself, and with 9 it is 22668, IDS_MCHP_FIVE_TONE.
    IDS_MCHP_RX_CNO1 = 22660,
    IDS_MCHP_RX_CNO2 = 22661,
    IDS_MCHP_RX_CNO3 = 22662,
    IDS_MCHP_RX_CNO4 = 22663,
    IDS_MCHP_RX_CNO5 = 22664,
    IDS_MCHP_RX_CNO6 = 22665,
    IDS_MCHP_RX_CNO7 = 22666,
    IDS_MCHP_RX_CNO8 = 22667,
    IDS_MCHP_FIVE_TONE = 22668,
    // This id and the next two share the text "Long"; only the id tells which field the label
    // belongs to.
    IDS_MCHP_RPT_LONG = 22669,
    IDS_MCHP_STN_LONG = 22670,
    IDS_MCHP_ID_LONG = 22671,
    IDS_MCHP_STN = 22672,
    IDS_MCHP_SIMPLEX = 22673,
    IDS_MCHP_SCAN6 = 22676,
    IDS_MCHP_SCAN7 = 22677,
    IDS_MCHP_SCAN8 = 22678,
    IDS_MCHP_SCAN9 = 22679,
    IDS_MCHP_SCAN10 = 22680,
    // Labels of the Maker Reserved dialog.
    IDS_MAKER_SQL = 22503,
    IDS_MAKER_CTCSS = 22504,
    IDS_MAKER_DTCS = 22505,
    IDS_MAKER_POWER_SAVE = 22506,
    IDS_MAKER_PLL = 22507,
    IDS_MAKER_MUTE_TIMER = 22508,
    IDS_MAKER_DELAY = 22509,
    IDS_MAKER_SET_MODE_ACCESS = 22510,
    IDS_MAKER_DELAY_RESET_TIMER = 22511,
    IDS_MAKER_DECODE_ATTACK = 22512,
    IDS_MAKER_DECODE_RELEASE = 22513,
    IDS_MAKER_DECODE_PS = 22514,
    IDS_MAKER_SIGNAL_DETECT_TIMER = 22515,
    IDS_MAKER_NOISE_DETECT_TIMER = 22516,
    IDS_MAKER_TX_POLARITY = 22517,
    IDS_MAKER_RX_POLARITY = 22518,
    IDS_MAKER_DECODE = 22519,
    IDS_MAKER_OFF_TIMER = 22520,
    IDS_MAKER_ON_TIMER1 = 22521,
    IDS_MAKER_ON_TIMER2 = 22522,
    IDS_MAKER_IF_FREQUENCY = 22523,
    IDS_MAKER_REFERENCE = 22524,
    IDS_MAKER_TX_FAST_TIMER = 22525,
    IDS_MAKER_RX_FAST_TIMER = 22526,
    // 22527 is not used, so these two do not follow directly on the timers above.
    IDS_MAKER_MUTE_TX = 22528,
    IDS_MAKER_MUTE_RX = 22529,
    // Labels of the Edit DTMF Autodial dialog.
    IDS_DTMF_CODE = 21929,
    IDS_DTMF_TEXT = 21930,
    // Labels of the DTMF Setting dialog.
    IDS_DTMFSET_DTMF_TIMER = 20815,
    IDS_DTMFSET_1ST_TIMER = 20816,
    IDS_DTMFSET_MARK_TIMER = 20817,
    // Labels of the Edit Continuous Tone dialog.
    IDS_CTONE_RX = 20910,
    IDS_CTONE_TX = 20911,
    IDS_CTONE_SIMPLEX = 20912,
    // Labels of the Edit Scan List dialog.
    IDS_SCANLIST_MODE = 20600,
    IDS_SCANLIST_TEXT = 20602,
    // The text is "ON/OFF", although the name says ON alone.
    IDS_SCANLIST_TEXT_ON = 20604,
    IDS_SCANLIST_PWR_SAVE = 20605,
    // Labels of the Scan Setting dialog.
    IDS_SCANSET_PWR_ON_SCAN = 20703,
    IDS_SCANSET_STOP_TIMER = 20705,
    IDS_SCANSET_RESUME_TIMER = 20706,
    IDS_SCANSET_AUTO_CH_CALL = 20707,
};

// The text of id; an unknown id is a programming error (std::logic_error).
const std::string& LoadString(int id);

// Fixed texts of the code.
inline constexpr const char* kChangeModelText = "Change model \n\nAll data will be lost.\n\n      OK? \n";

// (shell texts) Fixed texts of the window, the document and the file commands.
inline constexpr const char* kFileAlreadyOpenedText = "The file already opened.";
// These constants are not in the map, so LoadString cannot find them. With inline, the files that
// include this header share one definition of each.
inline constexpr const char* kUnexpectedFileFormatText = "Unexpected file format.";
inline constexpr const char* kStatusBarFailedText = "Unable to create Statusbar.";
inline constexpr const char* kMakerReservedPaneText = "****** Maker Reserved ******";
inline constexpr const char* kCommonSettingCaption = "Common Setting";
// The revision is written out here, in kSplashText and in kAboutText, each time in another
// spelling, so a new revision means changing all three.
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
// The labels above hold no colon, so a line built from a label alone has none.
inline constexpr const char* kInformationColon = ":";
inline constexpr const char* kKeyboardTType = "T-Type";
inline constexpr const char* kKeyboardSType = "S-Type";
inline constexpr const char* kPllRef162 = "16.2MHz";
inline constexpr const char* kPllRef156 = "15.6MHz";
// The option texts begin with a line break, so each can be appended to existing text without a
// separator.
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
// Stands where a number would, so this text must not be parsed as one.
inline constexpr const char* kGenericInfoRevision = "X.X";
inline constexpr const char* kGenericInfoPllRef = "XXX";
