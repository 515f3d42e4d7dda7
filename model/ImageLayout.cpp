#include "model/ImageLayout.h"

const std::vector<OwnedBits>& ImageOwnership() {
    static const std::vector<OwnedBits> table = {
        {0x00A1, 1, 0x10, "edition"},

        // -- memory channels --
        {0x0096, 2, 0xFF, "memory channels"},  // SmTr1-16
        {0x0098, 3, 0xFF, "memory channels"},  // Emr, PrioA, PrioB
        {0x00A2, 1, 0x20, "memory channels"},  // emergency channel on
        {0x0100, 32, 0xFF, "memory channels"}, // bank sizes
        // Channel membership, the first 32 bytes of each scan list record.
        {0x0220, 32, 0xFF, "memory channels"},
        {0x0242, 32, 0xFF, "memory channels"},
        {0x0264, 32, 0xFF, "memory channels"},
        {0x0286, 32, 0xFF, "memory channels"},
        {0x02A8, 32, 0xFF, "memory channels"},
        {0x02CA, 32, 0xFF, "memory channels"},
        {0x02EC, 32, 0xFF, "memory channels"},
        {0x030E, 32, 0xFF, "memory channels"},
        {0x0330, 32, 0xFF, "memory channels"},
        {0x0352, 32, 0xFF, "memory channels"},
        // Channel records: a switched-off channel gets its whole record from the default image, so
        // even the bits a switched-on channel leaves alone (byte 9 bit 5, byte 12 bits 3-0, byte 13,
        // byte 15 bits 5-4) may change.
        {0x0400, 0x1400, 0xFF, "memory channels"},
        {0x2000, 0x0C00, 0xFF, "memory channels"}, // channel names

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
