/*
 * Holds the program's texts in one constant map from id to text and hands them out by reference.
 * LoadString is the way in: it asks Table for the map, looks the id up and either returns the
 * stored text or throws. Table sits in the unnamed namespace, so code elsewhere reaches the rows
 * through LoadString alone. The map is built on the first lookup and does not change afterwards,
 * so calls may come in any order. A new text needs two edits that the compiler does not check
 * against each other: an enumerator in StringTable.h and a row here.
 */
#include "model/StringTable.h"

#include <map>
#include <stdexcept>

namespace {
// Keeps the map as a local static, which C++ initialises when control first passes through, even
// if several threads arrive together. A map at namespace scope could still be unbuilt when the
// constructor of another file's static object asked for a text; with this form that caller simply
// triggers the construction. The result is a const reference, so no lookup copies the map and
// callers cannot add to it.
const std::map<int, std::string>& Table() {
    // Adjacent literals in a row are joined by the compiler into one text. The blanks and line
    // breaks inside the quotes are part of the result, as nothing trims them:
    // IDS_INDICATOR_SPECIAL is six blanks, and IDS_CLONE_CHECK_BOX mostly breaks its lines with a
    // carriage return and line feed where the other boxes use a line feed alone. The order of the
    // rows is free, because the map sorts by number. Two rows with the same id would leave just
    // one entry, without an error. One text may stand under several ids, as "RX" does, so a label
    // can be reworded in one dialog alone.
    static const std::map<int, std::string> table = {
        {IDS_CAUTION_MAKER_RESERVE, "\n        CAUTION ! 'Maker reserve' is activated now.        \n\n\n     "
                                    "   Use the original cloning data "
                                    "whitch you read out,        \n\n        otherwise the transceiver will "
                                    "not work properly        \n\n     "
                                    "   and all items must be readjusted.        "},
        // (transfer texts)
        {IDS_CLONE_PROGRESS_CAPTION, "Cloning"},
        {IDS_CLONE_COMPLETED, " Cloning completed."},
        {IDS_CLONE_READ_ERROR, " Err: Cannot read cloning data."},
        {IDS_CLONE_WRITE_ERROR, " Err: Cannot write cloning data."},
        {IDS_CLONE_ILLEGAL_INFO, " Err: Illegal information."},
        {IDS_CLONE_ILLEGAL_INFO_BOX, " The transceiver cannot be programmed. The cause may be:\n\n"
                                     " 1) The transceiver has not been cloned.\n"
                                     " 2) The transceiver's EEPROM is damaged.\n"
                                     " 3) The transceiver's revision number is not compatible\n"
                                     "    with the programming software.\n\n"
                                     " In cases 1 or 2, the transceiver requires factory\n"
                                     " maintenance. In case 3, the transceiver cannot be\n"
                                     " programmed using this program.\n\n"},
        {IDS_CLONE_TERMINATED, " Terminated cloning.  "},
        {IDS_CLONE_PORT_ERROR, " Err: Cannot access RS-232C port."},
        {IDS_CLONE_WRITE_SUCCEEDED_BOX, " Clone writing succeeded. \n\n"
                                        " Turn the transceiver power off and on to use \n"
                                        " the transceiver under its new conditions.\n"},
        {IDS_CLONE_PORT_ERROR_BOX, " Check the following:\n\n"
                                   " - The RS-232C port settings.\n"
                                   " - Cloning cable connections.\n"
                                   " - Transceiver power is ON."},
        {IDS_CONFIRM_READ, " Read from transceiver"},
        {IDS_CONFIRM_READ_EDITED, " Data has been edited."},
        {IDS_CONFIRM_WRITE, "   Write to transceiver     "},
        {IDS_CLONE_VERSION_ERROR, " Err: Version number does not match."},
        {IDS_CLONE_CHECK_BOX, " Check the following:\r\n\r\n"
                              " - The RS-232C port settings.\r\n"
                              " - Cloning cable connections.\r\n"
                              " - Appropriate cloning software for the transceiver is being used.\r\n"
                              " - The revision number of the transceiver.\n"},
        {IDS_CLONE_VERSION_ERROR_BOX, " The transceiver cannot be programmed with the\n"
                                      "current setting. The transceiver's version \n"
                                      "does not match the initial setup.\n"},
        {IDS_NOW_READING_TR, " Now reading <- TR"},
        {IDS_NOW_WRITING_TR, " Now writing -> TR"},
        // (shell texts)
        {IDS_APP_TITLE, "WK-T7ZR"},
        {IDS_IDLE_MESSAGE, "Ready"},
        {IDS_INDICATOR_CAPS, "CAP"},
        {IDS_INDICATOR_NUM, "NUM"},
        {IDS_INDICATOR_SCRL, "SCRL"},
        {IDS_INDICATOR_SPECIAL, "      "},
        {IDS_UNTITLED, "Untitled"},
        // Labels of the LMR channel dialog.
        {IDS_MCHL_CH_INHIBIT, "CH Inhibit"},
        {IDS_MCHL_TOT, "TOT"},
        {IDS_MCHL_PWR_SAVE, "PWR Save"},
        {IDS_MCHL_SCAN1, "1"},
        {IDS_MCHL_SCAN2, "2"},
        {IDS_MCHL_SCAN3, "3"},
        {IDS_MCHL_SCAN4, "4"},
        {IDS_MCHL_SCAN5, "5"},
        {IDS_MCHL_SCAN_INCLUDE, "Scan List Include"},
        {IDS_MCHL_SCRM_OFF, "OFF"},
        {IDS_MCHL_SCRM_ON, "ON"},
        {IDS_MCHL_SCRM_INHIBIT, "Inhibit"},
        {IDS_MCHL_FREQUENCY, "Frequency"},
        {IDS_MCHL_RX, "RX"},
        {IDS_MCHL_TX, "TX"},
        {IDS_MCHL_TEXT, "Text"},
        {IDS_MCHL_CTONE, "C.Tone"},
        {IDS_MCHL_TONE_RX, "RX"},
        {IDS_MCHL_TONE_TX, "TX"},
        {IDS_MCHL_RF_PWR, "RF PWR"},
        {IDS_MCHL_LOCKOUT, "Lockout"},
        {IDS_MCHL_LOG_IN_OFF, "Log IN/OFF"},
        {IDS_MCHL_SCAN, "Scan"},
        {IDS_MCHL_AUTO_RESET, "Auto Reset"},
        {IDS_MCHL_TWO_TONE, "2Tone"},
        {IDS_MCHL_SCRAMBLER, "Scrambler"},
        {IDS_MCHL_CODE, "Code"},
        {IDS_MCHL_TX_INHIBIT, "TX Inhibit"},
        {IDS_MCHL_SIMPLEX, "Simplex"},
        {IDS_MCHL_WIDE_NARROW, "Wide/Narrow"},
        {IDS_MCHL_COMPANDER, "Compander"},
        {IDS_MCHL_SCAN6, "6"},
        {IDS_MCHL_SCAN7, "7"},
        {IDS_MCHL_SCAN8, "8"},
        {IDS_MCHL_SCAN9, "9"},
        {IDS_MCHL_SCAN10, "10"},
        // Labels of the PMR channel dialog.
        {IDS_MCHP_FREQUENCY, "Frequency"},
        {IDS_MCHP_RX, "RX"},
        {IDS_MCHP_TX, "TX"},
        {IDS_MCHP_TEXT, "Text"},
        {IDS_MCHP_CH_INHIBIT, "CH Inhibit"},
        {IDS_MCHP_TX_INHIBIT, "TX Inhibit"},
        {IDS_MCHP_CTONE, "C.Tone"},
        {IDS_MCHP_TONE_RX, "RX"},
        {IDS_MCHP_TONE_TX, "TX"},
        {IDS_MCHP_SCAN, "Scan"},
        {IDS_MCHP_SCAN1, "1"},
        {IDS_MCHP_SCAN2, "2"},
        {IDS_MCHP_SCAN3, "3"},
        {IDS_MCHP_SCAN4, "4"},
        {IDS_MCHP_SCAN5, "5"},
        {IDS_MCHP_SCAN_INCLUDE, "Scan List Include"},
        {IDS_MCHP_RF_PWR, "RF PWR"},
        {IDS_MCHP_LOCKOUT, "Lockout"},
        {IDS_MCHP_LOG_IN_OFF, "Log IN/OFF"},
        {IDS_MCHP_AUTO_RESET, "Auto Reset"},
        {IDS_MCHP_TOT, "TOT"},
        {IDS_MCHP_PWR_SAVE, "PWR Save"},
        {IDS_MCHP_CH_MUTE, "CH Mute"},
        {IDS_MCHP_SW_ACTION, "SW Action"},
        {IDS_MCHP_SCRAMBLER, "Scrambler"},
        {IDS_MCHP_SCRM_OFF, "OFF"},
        {IDS_MCHP_SCRM_ON, "ON"},
        {IDS_MCHP_SCRM_INHIBIT, "Inhibit"},
        {IDS_MCHP_CODE, "Code"},
        {IDS_MCHP_MONI, "Moni"},
        {IDS_MCHP_SEL, "Sel"},
        {IDS_MCHP_CALL, "Call"},
        {IDS_MCHP_PTT, "PTT"},
        {IDS_MCHP_SIGNALING, "5Tone Signaling"},
        {IDS_MCHP_FORM, "Form"},
        {IDS_MCHP_RPT, "RPT"},
        {IDS_MCHP_ID, "ID"},
        {IDS_MCHP_POS, "Pos"},
        {IDS_MCHP_RX_CNO, "RX C-No"},
        {IDS_MCHP_RX_CNO1, "1"},
        {IDS_MCHP_RX_CNO2, "2"},
        {IDS_MCHP_RX_CNO3, "3"},
        {IDS_MCHP_RX_CNO4, "4"},
        {IDS_MCHP_RX_CNO5, "5"},
        {IDS_MCHP_RX_CNO6, "6"},
        {IDS_MCHP_RX_CNO7, "7"},
        {IDS_MCHP_RX_CNO8, "8"},
        {IDS_MCHP_FIVE_TONE, "5Tone"},
        {IDS_MCHP_RPT_LONG, "Long"},
        {IDS_MCHP_STN_LONG, "Long"},
        {IDS_MCHP_ID_LONG, "Long"},
        {IDS_MCHP_STN, "STN"},
        {IDS_MCHP_SIMPLEX, "Simplex"},
        {IDS_MCHP_SCAN6, "6"},
        {IDS_MCHP_SCAN7, "7"},
        {IDS_MCHP_SCAN8, "8"},
        {IDS_MCHP_SCAN9, "9"},
        {IDS_MCHP_SCAN10, "10"},
        // Labels of the Maker Reserved dialog.
        {IDS_MAKER_SQL, "SQL"},
        {IDS_MAKER_CTCSS, "CTCSS"},
        {IDS_MAKER_DTCS, "DTCS"},
        {IDS_MAKER_POWER_SAVE, "Power Save"},
        {IDS_MAKER_PLL, "PLL"},
        {IDS_MAKER_MUTE_TIMER, "Mute Timer"},
        {IDS_MAKER_DELAY, "Delay"},
        {IDS_MAKER_SET_MODE_ACCESS, "Set Mode Access"},
        {IDS_MAKER_DELAY_RESET_TIMER, "Delay Reset Timer"},
        {IDS_MAKER_DECODE_ATTACK, "Decode Attack"},
        {IDS_MAKER_DECODE_RELEASE, "Decode Release"},
        {IDS_MAKER_DECODE_PS, "Decode PS"},
        {IDS_MAKER_SIGNAL_DETECT_TIMER, "Signal Detect Timer"},
        {IDS_MAKER_NOISE_DETECT_TIMER, "Noise Detect Timer"},
        {IDS_MAKER_TX_POLARITY, "TX Polarity"},
        {IDS_MAKER_RX_POLARITY, "RX Polarity"},
        {IDS_MAKER_DECODE, "Decode"},
        {IDS_MAKER_OFF_TIMER, "OFF Timer"},
        {IDS_MAKER_ON_TIMER1, "ON Timer1"},
        {IDS_MAKER_ON_TIMER2, "ON Timer2"},
        {IDS_MAKER_IF_FREQUENCY, "IF Frequency (MHz)"},
        {IDS_MAKER_REFERENCE, "Reference"},
        {IDS_MAKER_TX_FAST_TIMER, "TX Fast Timer"},
        {IDS_MAKER_RX_FAST_TIMER, "RX Fast Timer"},
        {IDS_MAKER_MUTE_TX, "TX"},
        {IDS_MAKER_MUTE_RX, "RX"},
        // Labels of the Edit DTMF Autodial dialog.
        {IDS_DTMF_CODE, "Code"},
        {IDS_DTMF_TEXT, "Text"},
        // Labels of the DTMF Setting dialog.
        {IDS_DTMFSET_DTMF_TIMER, "DTMF Timer"},
        {IDS_DTMFSET_1ST_TIMER, "1st Timer"},
        {IDS_DTMFSET_MARK_TIMER, "[*][#] Timer"},
        // Labels of the Edit Continuous Tone dialog.
        {IDS_CTONE_RX, "RX"},
        {IDS_CTONE_TX, "TX"},
        {IDS_CTONE_SIMPLEX, "Simplex"},
        // Labels of the Edit Scan List dialog.
        {IDS_SCANLIST_MODE, "Mode"},
        {IDS_SCANLIST_TEXT, "Text"},
        {IDS_SCANLIST_TEXT_ON, "ON/OFF"},
        {IDS_SCANLIST_PWR_SAVE, "PWR Save"},
        // Labels of the Scan Setting dialog.
        {IDS_SCANSET_PWR_ON_SCAN, "Power ON Scan"},
        {IDS_SCANSET_STOP_TIMER, "Stop Timer"},
        {IDS_SCANSET_RESUME_TIMER, "Resume Timer"},
        {IDS_SCANSET_AUTO_CH_CALL, "Auto CH Call"},
    };
    // The reference stays good until static objects are destroyed at program exit. The destructor
    // of a static object that runs after the map's own must therefore not look up a text.
    return table;
}
} // namespace

// Takes a plain int, so a StringId converts without a cast, but other numbers compile as well; the
// test below is what catches a number that has no row. For example, IDS_MCHL_TOT searches for
// 21961 and IDS_MCHP_TOT for 22631: two separate rows that both hold "TOT".
const std::string& LoadString(int id) {
    // find leaves the map as it is and reports a miss through end(). The subscript operator is no
    // alternative: it inserts an empty text for an unknown key and so cannot be used on a const
    // map. Calling Table again for the comparison is sound, since both calls yield the same
    // object.
    auto it = Table().find(id);
    // The number goes into the message because it points to the wrong caller or the forgotten row:
    // 5033, which lies between two ids but has no row of its own, gives "no string 5033". Callers
    // thus need no test for a missing text after the call.
    if (it == Table().end()) throw std::logic_error("no string " + std::to_string(id));
    // Refers to the string inside the map, whose entries are neither moved nor erased, so a caller
    // may keep the reference while the program runs instead of copying the text.
    return it->second;
}
