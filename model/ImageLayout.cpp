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
        {0x00A1, 1, 0x0E, "key and display"}, // bit 1 MR/code display, bits 3-2 rotary selector
        {0x00A4, 1, 0x20, "key and display"}, // opening text shown
        {0x00A5, 1, 0x04, "key and display"}, // RF power selection
        {0x00A6, 2, 0xE0, "key and display"}, // option output levels
        {0x00D0, 16, 0xFF, "key and display"}, // conventional and SmarTrunk key functions
        {0x2E58, 24, 0xFF, "key and display"}, // opening text

        // -- set mode --

        // -- common 1 and 2 --

        // -- expert --

        // -- character editor --

        // -- maker-reserved --
        {0x000B, 1, 0xEC, "maker-reserved"}, // squelch delay, DTCS polarities, set mode access, PLL reference
        {0x0010, 3, 0xFF, "maker-reserved"}, // IF frequency
        {0x0015, 10, 0xFF, "maker-reserved"}, // power-save, detect, squelch delay, PLL and mute timers
        {0x0020, 4, 0xFF, "maker-reserved"}, // CTCSS timing, DTCS decoding
    };
    return table;
}
