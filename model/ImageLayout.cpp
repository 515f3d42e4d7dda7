#include "model/ImageLayout.h"

const std::vector<OwnedBits>& ImageOwnership() {
    static const std::vector<OwnedBits> table = {
        {0x00A1, 1, 0x10, "edition"},

        // -- memory channels --

        // -- continuous tones --
        {0x0200, 27, 0xFF, "continuous tones"}, // nine RX/TX tone pairs, 3 bytes each

        // -- DTMF autodial --
        {0x00B1, 3, 0xFF, "DTMF autodial"},   // DTMFTim, 1stTim, MarkTim
        {0x0378, 104, 0xFF, "DTMF autodial"}, // eight entries: 12 digit bytes and the count
        {0x2E70, 192, 0xFF, "DTMF autodial"}, // eight names of 24 bytes

        // -- scan lists --
        {0x00A2, 1, 0x02, "scan lists"},   // AutChCal
        {0x00A3, 1, 0x80, "scan lists"},   // PwrOnScan
        {0x00B5, 2, 0xFF, "scan lists"},   // StopTim, ResTim
        {0x0240, 1, 0xB3, "scan lists"},   // list 1 flags: bits 7, 5, 4, 1, 0
        {0x0262, 1, 0xB3, "scan lists"},   // list 2 flags: bits 7, 5, 4, 1, 0
        {0x0284, 1, 0xB3, "scan lists"},   // list 3 flags: bits 7, 5, 4, 1, 0
        {0x02A6, 1, 0xB3, "scan lists"},   // list 4 flags: bits 7, 5, 4, 1, 0
        {0x02C8, 1, 0xB3, "scan lists"},   // list 5 flags: bits 7, 5, 4, 1, 0
        {0x02EA, 1, 0xB3, "scan lists"},   // list 6 flags: bits 7, 5, 4, 1, 0
        {0x030C, 1, 0xB3, "scan lists"},   // list 7 flags: bits 7, 5, 4, 1, 0
        {0x032E, 1, 0xB3, "scan lists"},   // list 8 flags: bits 7, 5, 4, 1, 0
        {0x0350, 1, 0xB3, "scan lists"},   // list 9 flags: bits 7, 5, 4, 1, 0
        {0x0372, 1, 0xB3, "scan lists"},   // list 10 flags: bits 7, 5, 4, 1, 0
        {0x1F00, 240, 0xFF, "scan lists"}, // ten names of 24 bytes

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
