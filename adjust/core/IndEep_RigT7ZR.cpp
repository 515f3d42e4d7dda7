/*
 * Turns bytes of the local EEPROM image into channel fields, a listing of alignment values and a
 * hex dump. A channel field is found at its record's address plus a fixed offset, while the
 * alignment bytes have absolute addresses kept in a table that drives the listing. Bytes are read
 * through eep_ at the time of the call, so results follow the image as it then stands; the image
 * itself is not changed here.
 */
#include "adjust/core/IndEep_RigT7ZR.h"

#include "adjust/core/NumberForms.h"

namespace {

enum class Reading { Unsigned, Signed, BaseFrequency };

struct ParaLine {
    const char* label;
    // An absolute image address, not an offset within a channel record.
    int32_t offset;
    Reading reading;
};

// Table order is the order of the printed lines, not of the addresses. Labels are padded on the
// left so that the values line up in one column.
constexpr ParaLine kParaLines[] = {
    {"                POW HI Level: ", 0x4F, Reading::Unsigned},
    {"                POW L2 Level: ", 0x4E, Reading::Unsigned},
    {"                POW L1 Level: ", 0x4D, Reading::Unsigned},
    {"               Balance Level: ", 0x4A, Reading::Unsigned},
    {"                 MOD W Level: ", 0x48, Reading::Unsigned},
    {"                 MOD N Level: ", 0x49, Reading::Unsigned},
    {"             CTCS/DTCS Level: ", 0x4C, Reading::Unsigned},
    {"                   SQL Level: ", 0xE2, Reading::Unsigned},
    {"                BPF T1 Level: ", 0x44, Reading::Signed},
    {"                BPF T2 Level: ", 0x45, Reading::Signed},
    {"                BPF T3 Level: ", 0x46, Reading::Signed},
    {"                BPF T4 Level: ", 0x47, Reading::Signed},
    {"       MOD Slant(Freq) Band0: ", 0x31, Reading::Signed},
    {"       MOD Slant(Freq) Band1: ", 0x32, Reading::Signed},
    {"       MOD Slant(Freq) Band2: ", 0x33, Reading::Signed},
    {"       MOD Slant(Freq) Band3: ", 0x34, Reading::Signed},
    {"       MOD Slant(Freq) Band4: ", 0x35, Reading::Signed},
    {"      Tone Slant(Freq) Band0: ", 0x36, Reading::Signed},
    {"      Tone Slant(Freq) Band1: ", 0x37, Reading::Signed},
    {"      Tone Slant(Freq) Band2: ", 0x38, Reading::Signed},
    {"      Tone Slant(Freq) Band3: ", 0x39, Reading::Signed},
    {"      Tone Slant(Freq) Band4: ", 0x3A, Reading::Signed},
    {"       POW Slant(Freq) Band0: ", 0x3B, Reading::Signed},
    {"       POW Slant(Freq) Band1: ", 0x3C, Reading::Signed},
    {"       POW Slant(Freq) Band2: ", 0x3D, Reading::Signed},
    {"       POW Slant(Freq) Band3: ", 0x3E, Reading::Signed},
    {"       POW Slant(Freq) Band4: ", 0x3F, Reading::Signed},
    {"        MOD Slant(Temp) Area: ", 0x40, Reading::Signed},
    {"       Tone Slant(Temp) Area: ", 0x41, Reading::Signed},
    {"        SQL Slant(Temp) Area: ", 0x42, Reading::Signed},
    {"       CTCSS Tone Correction: ", 0x50, Reading::Unsigned},
    {"        DTCS Tone Correction: ", 0x51, Reading::Unsigned},
    {"       LTR W Tone Correction: ", 0x52, Reading::Unsigned},
    {"       LTR N Tone Correction: ", 0x53, Reading::Unsigned},
    {"            MOD W Correction: ", 0x54, Reading::Unsigned},
    {"            MOD N Correction: ", 0x55, Reading::Unsigned},
    {"              Base Frequency: ", 0x30, Reading::BaseFrequency},
    {"                   REF Level: ", 0x43, Reading::Unsigned},
    {"               RSSI S1 Level: ", 0x56, Reading::Unsigned},
    {"               RSSI S3 Level: ", 0x57, Reading::Unsigned},
};

} // namespace

std::string clsIndEep_RigT7ZR::RigT7ZREep_GetChName(int r) {
    std::string name = std::to_string(r + 1);
    // An r outside 0..40 still gets its number as a name, but is not stored, since names_ has no
    // place for it.
    if (r >= 0 && r < kRecords) names_[r] = name;
    return name;
}

int16_t clsIndEep_RigT7ZR::RigT7ZREep_GetChRFPower(int r) const {
    const int32_t adr = RecordAddress(r) + 9;
    // Bit 1 clear gives 2 whatever bit 0 holds; with bit 1 set, bit 0 chooses between 0 and 1.
    // ChannelLine uses the result as an index into its power names.
    if (!eep_.ReadBit(adr, 1)) return 2;
    return eep_.ReadBit(adr, 0) ? 0 : 1;
}

bool clsIndEep_RigT7ZR::RigT7ZREep_GetChMode(int r) const {
    return eep_.ReadBit(RecordAddress(r) + 12, 7);
}

// Decodes three bytes of two decimal digits each, the most significant first, into Hz. Bytes 44 60
// 25 (hex) grow through 4400 and 446000 to 44602500, and the last factor of 10 makes 446025000.
// The largest block, 99 99 99, gives 999999000, which still fits 32 bits.
int32_t clsIndEep_RigT7ZR::ReadFreqBlock(int32_t adr) const {
    int32_t value = 0;
    for (int32_t a = adr; a < adr + 3; ++a) {
        const int b = eep_.ReadByte(a);
        const int hi = b >> 4, lo = b & 15;
        if (hi > 9 || lo > 9) return 0; // not a frequency
        value = (value + hi * 10 + lo) * 100;
    }
    return value * 10;
}

std::string clsIndEep_RigT7ZR::RigT7ZREep_DispPara() const {
    std::string text;
    for (const ParaLine& line : kParaLines) {
        const int b = eep_.ReadByte(line.offset);
        std::string value;
        switch (line.reading) {
        case Reading::Unsigned:
            value = RightAlign(std::to_string(b), 4);
            break;
        case Reading::Signed:
            // Two's complement by hand: 0xF6 is 246 and prints as -10, while 0x7F stays 127.
            value = RightAlign(std::to_string(b >= 128 ? b - 256 : b), 4);
            break;
        case Reading::BaseFrequency:
            // The byte holds two decimal digits counting tens of MHz, so 0x44 becomes 44 and, with
            // the fixed tail, prints as 440.000MHz.
            value = RightAlign(std::to_string((b >> 4) * 10 + (b & 15)), 4) + "0.000MHz";
            break;
        }
        text += line.label + value + "\r\n";
    }
    return text;
}

void clsIndEep_RigT7ZR::RigT7ZREep_DispDebug(std::string& text) const {
    text += "\r\n       EEPROM Data\r\n";
    text += "       ";
    for (int c = 0; c < 16; ++c) text += ByteToHex2(c) + (c < 15 ? "  " : "\r\n");
    text += "      -----";
    for (int k = 0; k < 14; ++k) text += "----";
    text += "---\r\n";
    for (int32_t a = 0; a < clsCmcEeprom::kImageSize; ++a) {
        // The row label is the address divided by 16, so the byte at 0x43 stands in row 04 under
        // column 03.
        if (a % 16 == 0) text += ByteToHex2(a / 16) + "h |  ";
        text += ByteToHex2(eep_.ReadByte(a)) + (a % 16 == 15 ? "\r\n" : "  ");
    }
}

std::string FreqMHzText(int32_t hz, int decimals) {
    return FormatFixed(hz / 1e6, 3, decimals);
}
