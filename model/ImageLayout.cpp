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
        // TX code: 1st tone period
        {0x00AF, 1, 0xFF, "2-tone"},
        // common: GroupTim
        {0x00B4, 1, 0xFF, "2-tone"},
        // common: BeepRepTim
        {0x00BF, 1, 0xFF, "2-tone"},
        // common: AutTxTim
        {0x00C3, 1, 0xFF, "2-tone"},
        // TX code: tone words
        {0x0160, 4, 0xFF, "2-tone"},
        // RX CH1-CH3 decoder windows
        {0x017E, 24, 0xFF, "2-tone"},
        // TX code: 2nd tone period
        {0x01BA, 1, 0xFF, "2-tone"},
        // common: NoTonTim
        {0x01C3, 1, 0xFF, "2-tone"},
        // TX code: code type
        {0x1960, 1, 0xF0, "2-tone"},
        {0x1961, 3, 0xFF, "2-tone"},
        // RX CHG: ANS, Beep and Scan, Bell, text flag, Stun, AutTx (no Group byte)
        {0x1A21, 1, 0xFF, "2-tone"},
        {0x1A22, 1, 0x37, "2-tone"},
        {0x1A23, 1, 0x3F, "2-tone"},
        // RX CH1: Group, ANS, Beep and Scan, Bell, text flag, Stun, AutTx
        {0x1A25, 1, 0xFF, "2-tone"},
        {0x1A2A, 1, 0xFF, "2-tone"},
        {0x1A2B, 1, 0x37, "2-tone"},
        {0x1A2C, 1, 0x3F, "2-tone"},
        // RX CH2: Group, ANS, Beep and Scan, Bell, text flag, Stun, AutTx
        {0x1A2E, 1, 0xFF, "2-tone"},
        {0x1A33, 1, 0xFF, "2-tone"},
        {0x1A34, 1, 0x37, "2-tone"},
        {0x1A35, 1, 0x3F, "2-tone"},
        // RX CH3: Group, ANS, Beep and Scan, Bell, text flag, Stun, AutTx
        {0x1A37, 1, 0xFF, "2-tone"},
        {0x1A3C, 1, 0xFF, "2-tone"},
        {0x1A3D, 1, 0x37, "2-tone"},
        {0x1A3E, 1, 0x3F, "2-tone"},
        // RX texts CHG, CH1-CH3
        {0x2D80, 96, 0xFF, "2-tone"},

        // -- 5-tone --
        // common: DspDigit1-7, CompDigit1-7
        {0x009B, 2, 0xFE, "5-tone"},
        // common: SpcTonGrp, SpcTonRep, SpcTonLnk2
        {0x009D, 3, 0xFF, "5-tone"},
        // common: PTTCallInA
        {0x00A3, 1, 0x40, "5-tone"},
        // common: LnkRTim, Lnk1Tim, Lnk2Tim, LnkATim, LngTonTim, LeadOutDlyTim
        {0x00AB, 6, 0xFF, "5-tone"},
        // common: IdDecTim, ABCDecTim
        {0x00B7, 2, 0xFF, "5-tone"},
        // common: BeepRepTim
        {0x00BF, 1, 0xFF, "5-tone"},
        // common: AutTxTim
        {0x00C3, 1, 0xFF, "5-tone"},
        // user tones: encoder words
        {0x0160, 30, 0xFF, "5-tone"},
        // user tones: decoder windows
        {0x017E, 60, 0xFF, "5-tone"},
        // formats USER-EIA: TonPeriod, NoTonTim, TonLen
        {0x01BA, 27, 0xFF, "5-tone"},
        // format DTMF: TonPeriod, NoTonTim
        {0x01D5, 2, 0xFF, "5-tone"},
        // TX codes CH1-CH32: code, InpDigit1-7 and UpDate, then ABCDec, ABCAud, text flag, Sel
        {0x1960, 5, 0xFF, "5-tone"},
        {0x1965, 1, 0xF0, "5-tone"},
        {0x1966, 5, 0xFF, "5-tone"},
        {0x196B, 1, 0xF0, "5-tone"},
        {0x196C, 5, 0xFF, "5-tone"},
        {0x1971, 1, 0xF0, "5-tone"},
        {0x1972, 5, 0xFF, "5-tone"},
        {0x1977, 1, 0xF0, "5-tone"},
        {0x1978, 5, 0xFF, "5-tone"},
        {0x197D, 1, 0xF0, "5-tone"},
        {0x197E, 5, 0xFF, "5-tone"},
        {0x1983, 1, 0xF0, "5-tone"},
        {0x1984, 5, 0xFF, "5-tone"},
        {0x1989, 1, 0xF0, "5-tone"},
        {0x198A, 5, 0xFF, "5-tone"},
        {0x198F, 1, 0xF0, "5-tone"},
        {0x1990, 5, 0xFF, "5-tone"},
        {0x1995, 1, 0xF0, "5-tone"},
        {0x1996, 5, 0xFF, "5-tone"},
        {0x199B, 1, 0xF0, "5-tone"},
        {0x199C, 5, 0xFF, "5-tone"},
        {0x19A1, 1, 0xF0, "5-tone"},
        {0x19A2, 5, 0xFF, "5-tone"},
        {0x19A7, 1, 0xF0, "5-tone"},
        {0x19A8, 5, 0xFF, "5-tone"},
        {0x19AD, 1, 0xF0, "5-tone"},
        {0x19AE, 5, 0xFF, "5-tone"},
        {0x19B3, 1, 0xF0, "5-tone"},
        {0x19B4, 5, 0xFF, "5-tone"},
        {0x19B9, 1, 0xF0, "5-tone"},
        {0x19BA, 5, 0xFF, "5-tone"},
        {0x19BF, 1, 0xF0, "5-tone"},
        {0x19C0, 5, 0xFF, "5-tone"},
        {0x19C5, 1, 0xF0, "5-tone"},
        {0x19C6, 5, 0xFF, "5-tone"},
        {0x19CB, 1, 0xF0, "5-tone"},
        {0x19CC, 5, 0xFF, "5-tone"},
        {0x19D1, 1, 0xF0, "5-tone"},
        {0x19D2, 5, 0xFF, "5-tone"},
        {0x19D7, 1, 0xF0, "5-tone"},
        {0x19D8, 5, 0xFF, "5-tone"},
        {0x19DD, 1, 0xF0, "5-tone"},
        {0x19DE, 5, 0xFF, "5-tone"},
        {0x19E3, 1, 0xF0, "5-tone"},
        {0x19E4, 5, 0xFF, "5-tone"},
        {0x19E9, 1, 0xF0, "5-tone"},
        {0x19EA, 5, 0xFF, "5-tone"},
        {0x19EF, 1, 0xF0, "5-tone"},
        {0x19F0, 5, 0xFF, "5-tone"},
        {0x19F5, 1, 0xF0, "5-tone"},
        {0x19F6, 5, 0xFF, "5-tone"},
        {0x19FB, 1, 0xF0, "5-tone"},
        {0x19FC, 5, 0xFF, "5-tone"},
        {0x1A01, 1, 0xF0, "5-tone"},
        {0x1A02, 5, 0xFF, "5-tone"},
        {0x1A07, 1, 0xF0, "5-tone"},
        {0x1A08, 5, 0xFF, "5-tone"},
        {0x1A0D, 1, 0xF0, "5-tone"},
        {0x1A0E, 5, 0xFF, "5-tone"},
        {0x1A13, 1, 0xF0, "5-tone"},
        {0x1A14, 5, 0xFF, "5-tone"},
        {0x1A19, 1, 0xF0, "5-tone"},
        {0x1A1A, 5, 0xFF, "5-tone"},
        {0x1A1F, 1, 0xF0, "5-tone"},
        // RX CHG: ABC, then AudMode, Scan, Beep, IdDec, AutTx, Stun, text flag, Bell, EmrCanc
        {0x1A21, 1, 0xFF, "5-tone"},
        {0x1A22, 1, 0xF7, "5-tone"},
        {0x1A23, 1, 0x7F, "5-tone"},
        {0x1A24, 1, 0x80, "5-tone"},
        // RX CH1-CH8: code, marker bits, ABC, AudMode, Scan, Beep, IdDec, AutTx, Stun, text flag, Bell,
        // EmrCanc
        {0x1A25, 4, 0xFF, "5-tone"},
        {0x1A29, 1, 0xFE, "5-tone"},
        {0x1A2A, 1, 0xFF, "5-tone"},
        {0x1A2B, 1, 0xF7, "5-tone"},
        {0x1A2C, 1, 0x7F, "5-tone"},
        {0x1A2D, 1, 0x80, "5-tone"},
        {0x1A2E, 4, 0xFF, "5-tone"},
        {0x1A32, 1, 0xFE, "5-tone"},
        {0x1A33, 1, 0xFF, "5-tone"},
        {0x1A34, 1, 0xF7, "5-tone"},
        {0x1A35, 1, 0x7F, "5-tone"},
        {0x1A36, 1, 0x80, "5-tone"},
        {0x1A37, 4, 0xFF, "5-tone"},
        {0x1A3B, 1, 0xFE, "5-tone"},
        {0x1A3C, 1, 0xFF, "5-tone"},
        {0x1A3D, 1, 0xF7, "5-tone"},
        {0x1A3E, 1, 0x7F, "5-tone"},
        {0x1A3F, 1, 0x80, "5-tone"},
        {0x1A40, 4, 0xFF, "5-tone"},
        {0x1A44, 1, 0xFE, "5-tone"},
        {0x1A45, 1, 0xFF, "5-tone"},
        {0x1A46, 1, 0xF7, "5-tone"},
        {0x1A47, 1, 0x7F, "5-tone"},
        {0x1A48, 1, 0x80, "5-tone"},
        {0x1A49, 4, 0xFF, "5-tone"},
        {0x1A4D, 1, 0xFE, "5-tone"},
        {0x1A4E, 1, 0xFF, "5-tone"},
        {0x1A4F, 1, 0xF7, "5-tone"},
        {0x1A50, 1, 0x7F, "5-tone"},
        {0x1A51, 1, 0x80, "5-tone"},
        {0x1A52, 4, 0xFF, "5-tone"},
        {0x1A56, 1, 0xFE, "5-tone"},
        {0x1A57, 1, 0xFF, "5-tone"},
        {0x1A58, 1, 0xF7, "5-tone"},
        {0x1A59, 1, 0x7F, "5-tone"},
        {0x1A5A, 1, 0x80, "5-tone"},
        {0x1A5B, 4, 0xFF, "5-tone"},
        {0x1A5F, 1, 0xFE, "5-tone"},
        {0x1A60, 1, 0xFF, "5-tone"},
        {0x1A61, 1, 0xF7, "5-tone"},
        {0x1A62, 1, 0x7F, "5-tone"},
        {0x1A63, 1, 0x80, "5-tone"},
        {0x1A64, 4, 0xFF, "5-tone"},
        {0x1A68, 1, 0xFE, "5-tone"},
        {0x1A69, 1, 0xFF, "5-tone"},
        {0x1A6A, 1, 0xF7, "5-tone"},
        {0x1A6B, 1, 0x7F, "5-tone"},
        {0x1A6C, 1, 0x80, "5-tone"},
        // TX texts CH1-CH32
        {0x2C00, 384, 0xFF, "5-tone"},
        // RX texts CHG, CH1-CH8
        {0x2D80, 216, 0xFF, "5-tone"},

        // -- key and display --
        {0x00A1, 1, 0x0E, "key and display"}, // bit 1 MR/code display, bits 3-2 rotary selector
        {0x00A4, 1, 0x20, "key and display"}, // opening text shown
        {0x00A5, 1, 0x04, "key and display"}, // RF power selection
        {0x00A6, 2, 0xE0, "key and display"}, // option output levels
        {0x00D0, 16, 0xFF, "key and display"}, // conventional and SmarTrunk key functions
        {0x2E58, 24, 0xFF, "key and display"}, // opening text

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
        {0x000B, 1, 0xEC, "maker-reserved"}, // squelch delay, DTCS polarities, set mode access, PLL reference
        {0x0010, 3, 0xFF, "maker-reserved"}, // IF frequency
        {0x0015, 10, 0xFF, "maker-reserved"}, // power-save, detect, squelch delay, PLL and mute timers
        {0x0020, 4, 0xFF, "maker-reserved"}, // CTCSS timing, DTCS decoding
    };
    return table;
}
