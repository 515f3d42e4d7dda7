#include "model/ImageLayout.h"

const std::vector<OwnedBits>& ImageOwnership() {
    static const std::vector<OwnedBits> table = {
        {0x00A1, 1, 0x10, "edition"},

        // -- memory channels --

        // -- continuous tones --

        // -- DTMF autodial --

        // -- scan lists --

        // -- 2-tone --

        // -- 5-tone --

        // -- key and display --

        // -- set mode --

        // -- common 1 and 2 --

        // -- expert --

        // -- character editor --

        // -- maker-reserved --
    };
    return table;
}
