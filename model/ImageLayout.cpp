#include "model/ImageLayout.h"

const std::vector<OwnedBits>& ImageOwnership() {
    static const std::vector<OwnedBits> table = {
        {0x00A1, 1, 0x10, "edition"},

        // -- memory channels --

        // -- continuous tones --

        // -- DTMF autodial --

        // -- scan lists --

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

        // -- set mode --

        // -- common 1 and 2 --

        // -- expert --

        // -- character editor --

        // -- maker-reserved --
    };
    return table;
}
