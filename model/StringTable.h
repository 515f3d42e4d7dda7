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
    // Labels of the LMR channel dialog.
    IDS_MCHL_CH_INHIBIT = 21953,
    IDS_MCHL_TOT = 21961,
    IDS_MCHL_PWR_SAVE = 21962,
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
    IDS_MCHP_RX_CNO1 = 22660,
    IDS_MCHP_RX_CNO2 = 22661,
    IDS_MCHP_RX_CNO3 = 22662,
    IDS_MCHP_RX_CNO4 = 22663,
    IDS_MCHP_RX_CNO5 = 22664,
    IDS_MCHP_RX_CNO6 = 22665,
    IDS_MCHP_RX_CNO7 = 22666,
    IDS_MCHP_RX_CNO8 = 22667,
    IDS_MCHP_FIVE_TONE = 22668,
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
    IDS_MAKER_MUTE_TX = 22528,
    IDS_MAKER_MUTE_RX = 22529,
    // Labels of the Key & Display Assign page.
    IDS_KEYDISP_KEY_ASSIGN = 20201,
    IDS_KEYDISP_F2 = 20202,
    IDS_KEYDISP_F3 = 20203,
    IDS_KEYDISP_P0 = 20204,
    IDS_KEYDISP_P1 = 20205,
    IDS_KEYDISP_P2 = 20206,
    IDS_KEYDISP_P3 = 20207,
    IDS_KEYDISP_F0 = 20208,
    IDS_KEYDISP_F1 = 20209,
    IDS_KEYDISP_DISPLAY_ASSIGN = 20218,
    IDS_KEYDISP_RF_POWER_SELECTION = 20220,
    IDS_KEYDISP_OPENING_TEXT = 20222,
    IDS_KEYDISP_CONVENTIONAL = 20232,
    IDS_KEYDISP_SMARTRUNK = 20233,
    IDS_KEYDISP_MR_CODE_DISPLAY = 20234,
    IDS_KEYDISP_ROTARY_SELECTOR = 20236,
    // Labels of the Common 2 page.
    IDS_COMMON2_LOCKOUT_PENALTY_TIMER = 20301,
    IDS_COMMON2_TONE_BURST = 20303,
    IDS_COMMON2_REVERSE_BURST = 20305,
    IDS_COMMON2_SCRAMBLER = 20307,
    IDS_COMMON2_TYPE = 20308,
    IDS_COMMON2_GROUP_CODE = 20309,
    IDS_COMMON2_SYNC_CAPTURE = 20312,
    IDS_COMMON2_TONE_START_TIMING = 20313,
    IDS_COMMON2_DATA_OUT = 20316,
    IDS_COMMON2_TIMER = 20317,
    IDS_COMMON2_MAN_DOWN = 20319,
    IDS_COMMON2_ON = 20320,
    // Labels of the Common 1 page.
    IDS_COMMON1_USER_PASSWORD = 20401,
    IDS_COMMON1_DEALER_PASSCODE = 20402,
    IDS_COMMON1_PWR_ON_PASSWORD = 20405,
    IDS_COMMON1_SET_MODE_ACCESS = 20406,
    IDS_COMMON1_AUTO_RESET_TIMER_A = 20408,
    IDS_COMMON1_AUTO_RESET_TIMER_B = 20409,
    IDS_COMMON1_INACTIVE_TIMER = 20412,
    IDS_COMMON1_TOT = 20416,
    IDS_COMMON1_TOT_TIMER = 20417,
    IDS_COMMON1_PENALTY_TIMER = 20418,
    IDS_COMMON1_ID_OUT = 20421,
    IDS_COMMON1_BEEP = 20422,
    IDS_COMMON1_CLONE_COMMENT = 20423,
    IDS_COMMON1_COMMENT1 = 20424,
    IDS_COMMON1_COMMENT2 = 20425,
    // Labels of the Expert page.
    IDS_EXPERT_FAST_SCAN_TIMER = 20500,
    IDS_EXPERT_SLOW_SCAN_TIMER = 20502,
    IDS_EXPERT_PWR_SAVE = 20505,
    IDS_EXPERT_EMERGENCY = 20507,
    IDS_EXPERT_SW_ON_TIMER = 20512,
    IDS_EXPERT_SW_OFF_TIMER = 20514,
    IDS_EXPERT_START_REPEAT_TIMER = 20516,
    IDS_EXPERT_LOW_BEEP_FREQ = 20518,
    IDS_EXPERT_HIGH_BEEP_FREQ = 20520,
    IDS_EXPERT_START_TIMER1 = 20522,
    IDS_EXPERT_START_TIMER2 = 20524,
    IDS_EXPERT_TX_DTCS_INVERSE = 20526,
    IDS_EXPERT_RX_DTCS_INVERSE = 20527,
    IDS_EXPERT_USER_CTCSS_FREQ = 20530,
    // Letters of the Character Editor page.
    IDS_CHAR_A = 22821,
    IDS_CHAR_B = 22822,
    IDS_CHAR_C = 22823,
    IDS_CHAR_D = 22824,
    IDS_CHAR_E = 22825,
    IDS_CHAR_F = 22826,
    IDS_CHAR_G = 22827,
    IDS_CHAR_H = 22828,
    IDS_CHAR_I = 22829,
    IDS_CHAR_J = 22830,
    IDS_CHAR_K = 22831,
    IDS_CHAR_L = 22832,
    IDS_CHAR_M = 22833,
    IDS_CHAR_N = 22834,
    IDS_CHAR_O = 22835,
    IDS_CHAR_P = 22836,
    // Labels of the Set Mode page.
    IDS_SETMODE_SET_MODE = 29123,
    IDS_SETMODE_BACKLIGHT = 29124,
    IDS_SETMODE_LCD_CONTRAST = 29125,
    IDS_SETMODE_BEEP = 29126,
    IDS_SETMODE_BEEP_LEVEL = 29127,
    IDS_SETMODE_SQL_LEVEL = 29128,
    IDS_SETMODE_AF_MIN_LEVEL = 29129,
    IDS_SETMODE_AUDIO_FILTER = 29130,
    IDS_SETMODE_MIC_GAIN = 29131,
    IDS_SETMODE_VOX_GAIN = 29132,
    IDS_SETMODE_VOX_DELAY = 29133,
    IDS_SETMODE_USER_SET_MODE = 29134,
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

// Fixed texts of the Common 1 page and its printout; the printout masks the two passwords.
inline constexpr const char* kIdOutDtmfText = "ID Out (DTMF)";
inline constexpr const char* kPrintCloneComment1 = "Clone Comment(1)";
inline constexpr const char* kPrintCloneComment2 = "Clone Comment(2)";
inline constexpr const char* kPrintUserPasswordMask = "****";
inline constexpr const char* kPrintDealerPasscodeMask = "******";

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
