#include "model/StringTable.h"

#include <map>
#include <stdexcept>

namespace {
const std::map<int, std::string>& Table() {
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
    };
    return table;
}
} // namespace

const std::string& LoadString(int id) {
    auto it = Table().find(id);
    if (it == Table().end()) throw std::logic_error("no string " + std::to_string(id));
    return it->second;
}
