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
        {IDS_NOW_READING_TR, " Now reading <- TR"},
        {IDS_NOW_WRITING_TR, " Now writing -> TR"},
    };
    return table;
}
} // namespace

const std::string& LoadString(int id) {
    auto it = Table().find(id);
    if (it == Table().end()) throw std::logic_error("no string " + std::to_string(id));
    return it->second;
}
