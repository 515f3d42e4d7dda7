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
        {0x0090, 1, 0xFF, "set mode"}, // PerLight..PerMicGain, bits 7-0
        {0x0091, 1, 0xC0, "set mode"}, // PerVoxGain bit 7, PerVoxDelay bit 6
        {0x00A4, 1, 0x0F, "set mode"}, // Light bits 1-0, AudioFilter bits 3-2
        {0x00E0, 6, 0xFF, "set mode"}, // LcdCont, BeepOn/BeepLvl, SqlLvl, AfMinLvl, MicGain, VoxGain/VoxDelay

        // -- common 1 and 2 --
        {0x0080, 5, 0xFF, "common 1"},  // UsrPswd 0x0080-0x0081, DealerPscd 0x0082-0x0084
        {0x0085, 1, 0xFB, "common 2"},  // ScrmGrp 1-0, ScrmType 3, TonStrTim 5-4, SyncCap 7-6
        {0x00A2, 1, 0x18, "common 2"},  // TonBurst 3, ManDnOn 4
        {0x00A3, 1, 0x38, "common 1"},  // SetModeAcs 3, BeepOn 4, IdOut 5
        {0x00A3, 1, 0x04, "common 2"},  // TrDataOut 2
        {0x00A5, 1, 0x20, "common 1"},  // PwrOnPswd 5
        {0x00AA, 1, 0xFF, "common 2"},  // RevBurst
        {0x00BC, 2, 0xFF, "common 1"},  // TotTim, PenaltyTim
        {0x00BE, 1, 0xFF, "common 2"},  // LckOutPenTim
        {0x00C0, 3, 0xFF, "common 1"},  // AutoResTimA, AutoResTimB, InATim
        {0x00C6, 1, 0xFF, "common 2"},  // ManDnTim
        {0x0140, 32, 0xFF, "common 1"}, // Comment1, Comment2

        // -- expert --
        {0x0093, 2, 0xFF, "expert"}, // BeepFreqL, BeepFreqH dividers
        {0x00A1, 1, 0xC0, "expert"}, // DTCSInvRx 6, DTCSInvTx 7
        {0x00A8, 2, 0xFF, "expert"}, // FastScnTim, SlwScnTim
        {0x00B9, 3, 0xFF, "expert"}, // EmrSwOnTim, EmrSwOfTim, EmrStrRepTim
        {0x00C4, 2, 0xFF, "expert"}, // PwrSavTim1, PwrSavTim2
        {0x01DA, 2, 0xFF, "expert"}, // UsrCtcssFreq divider, big-endian

        // -- character editor --
        // 16 records of 22 bytes: ten words, and the first and last byte restored from the default image
        {0x1800, 352, 0xFF, "character editor"},

        // -- maker-reserved --
    };
    return table;
}
