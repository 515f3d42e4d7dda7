/*
 * Builds the nodes of the 5-tone settings and moves their values between the node tree and the
 * radio's memory image, in five groups: RX codes, TX codes, tone formats, user tones and common
 * settings. Build5ToneNodes has to run first, because the Decode and Encode functions look the
 * nodes up by the names it gives them. DecodeFiveTone and EncodeFiveTone run the five groups in
 * turn, and each group can also be run by itself. Both directions share the address constants and
 * tables at the top, and kFiveToneOwned declares the bits that the encoders write.
 */
#include "model/sections/FiveToneSection.h"

#include "model/CodecText.h"
#include "model/Decimal.h"
#include "model/FreqNode.h"
#include "model/Hex.h"
#include "model/sections/TwoToneSection.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr int kRxEntries = 9;           // CH1..CH8, CHG
// The RX records begin inside the TX area, which ends at 0x1960 + 32 * 6 = 0x1A20. The first four
// bytes of the CHG record are therefore the last four of TX code CH32, and the RX functions must
// leave them alone.
constexpr uint32_t kRxRecords = 0x1A1C; // 9 bytes per entry, CHG first
constexpr uint32_t kRxRecordSize = 9;
constexpr uint32_t kRxTexts = 0x2D80; // 24 bytes per entry, CHG first
constexpr uint32_t kRxTextWidth = 24;

constexpr int kTxEntries = 32;
constexpr uint32_t kTxRecords = 0x1960; // 6 bytes per code
constexpr uint32_t kTxRecordSize = 6;
constexpr uint32_t kTxTexts = 0x2C00; // 12 bytes per code
constexpr uint32_t kTxTextWidth = 12;

constexpr int kUserTones = 15;
// The areas lie end to end: 15 words fill 0x0160 to 0x017D, and 15 windows fill 0x017E to 0x01B9,
// right before the format bytes at 0x01BA. More tones would run into the next area.
constexpr uint32_t kUserToneWords = 0x0160;   // encoder step words, 2 bytes per tone
constexpr uint32_t kUserToneWindows = 0x017E; // decoder window edges, 4 bytes per tone

constexpr uint32_t kDspDigits = 0x009B;
constexpr uint32_t kCompDigits = 0x009C;
constexpr uint32_t kSpcTonGrp = 0x009D;
constexpr uint32_t kSpcTonRep = 0x009E;
constexpr uint32_t kSpcTonLnk2 = 0x009F;
constexpr uint32_t kPttCallInA = 0x00A3; // bit 6
constexpr uint32_t kBeepRepTim = 0x00BF;

constexpr int kCodeDigits = 7;

const char* const kRxPath = "5ToneCodeCH.RXCodeCH";
const char* const kTxPath = "5ToneCodeCH.TXCodeCH";
const char* const kRxComPath = "5ToneCodeCH.RxCodeCom";
const char* const kTxComPath = "5ToneCodeCH.TxCodeCom";

// The formats and where their timings lie; DTMF has its own bytes and no tone length.
struct FormatLayout {
    const char* name;
    uint32_t period;
    uint32_t noTone;
    // Both directions test for 0 before using this address; without the test, the DTMF length
    // would be exchanged with the byte at address 0.
    uint32_t length; // 0: none
};
// The order of the rows is the order in which the format nodes are added, and the names are the
// keys by which both directions find them again.
const FormatLayout kFormats[] = {
    {"USER", 0x01BA, 0x01C3, 0x01CC},  {"CCIR", 0x01BB, 0x01C4, 0x01CD},  {"ZVEI1", 0x01BC, 0x01C5, 0x01CE},
    {"ZVEI2", 0x01BD, 0x01C6, 0x01CF}, {"DZVEI", 0x01BE, 0x01C7, 0x01D0}, {"EEA", 0x01BF, 0x01C8, 0x01D1},
    {"EEA2", 0x01C0, 0x01C9, 0x01D2},  {"DAPL", 0x01C1, 0x01CA, 0x01D3},  {"EIA", 0x01C2, 0x01CB, 0x01D4},
    {"DTMF", 0x01D5, 0x01D6, 0},
};

// The timers of the common settings that are one plain byte each.
struct ByteField {
    const char* group;
    const char* name;
    uint32_t address;
};
// BeepRepTim is handled apart from these, since its value is limited to 60 and not just to a byte.
const ByteField kComBytes[] = {
    {kRxComPath, "LnkATim", 0x00AE},   {kRxComPath, "IdDecTim", 0x00B7},
    {kRxComPath, "AutTxTim", 0x00C3},  {kTxComPath, "LngTonTim", 0x00AF},
    {kTxComPath, "LnkRTim", 0x00AB},   {kTxComPath, "Lnk1Tim", 0x00AC},
    {kTxComPath, "Lnk2Tim", 0x00AD},   {kTxComPath, "LeadOutDlyTim", 0x00B0},
    {kTxComPath, "ABCDecTim", 0x00B8},
};

// The special tones: one hexadecimal digit each, with the highest digit the radio accepts there.
struct SpecialTone {
    const char* name;
    uint32_t address;
    int limit;
};
// Digit 14 is the highest that can stand inside a code, because 15 ends it.
constexpr int kGroupToneLimit = 14;
const SpecialTone kSpecialTones[] = {
    {"SpcTonGrp", kSpcTonGrp, kGroupToneLimit},
    {"SpcTonRep", kSpcTonRep, 14},
    {"SpcTonLnk2", kSpcTonLnk2, 15},
};

std::string EntryName(int n, int count) {
    // n counts from 1: EntryName(3, 9) is "CH3" and EntryName(9, 9) is "CHG".
    return n == count ? std::string("CHG") : "CH" + std::to_string(n);
}

// ch counts from 0 while the node names count from 1, so ch 0 is CH1 and ch 8 is CHG. Other values
// throw before a node is looked up.
CNode& RxEntry(const CodecContext& ctx, int ch) {
    if (ch < 0 || ch >= kRxEntries) throw std::logic_error("5-tone RX code channel " + std::to_string(ch));
    return ChildOf(ctx.Node(kRxPath), EntryName(ch + 1, kRxEntries));
}

CNode& TxEntry(const CodecContext& ctx, int k) {
    if (k < 0 || k >= kTxEntries) throw std::logic_error("5-tone TX code channel " + std::to_string(k));
    return ChildOf(ctx.Node(kTxPath), "CH" + std::to_string(k + 1));
}

// The digit a special tone's text stands for: its first symbol as a hexadecimal digit, at most limit.
int SpecialToneDigit(const std::string& text, int limit) {
    // The limit replaces a digit that is too high instead of rejecting it: "F" with limit 14 gives
    // 14. An empty text counts as 0.
    return text.empty() ? 0 : std::min(HexDigitValue(text[0]), limit);
}

// The group character that "*" and "G" stand for in an entered code. It comes from the node the
// common encoder stores, so a code and a group tone edited together agree; its limit keeps it
// from ever being the terminator F.
char GroupCharacter(const CodecContext& ctx) {
    const std::string text = ChildOf(ctx.Node(kTxComPath), "SpcTonGrp").GetText();
    return kHexDigits[SpecialToneDigit(text, kGroupToneLimit)];
}

// Codes: up to seven tone digits in four bytes of nibbles, first digit in the high nibble, ended by F.
std::string DecodeCode(const CMemoryImage& image, uint32_t address) {
    uint8_t bytes[4];
    for (uint32_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(image.GetByte(address + i));
    std::string code;
    // The eighth nibble is not looked at, so a code of seven digits ends by its length. The
    // hexadecimal bytes 12 34 5F FF give "12345", and a first nibble of F gives an empty code.
    for (int j = 0; j < kCodeDigits; ++j) {
        int nibble = GetNibble(bytes, j);
        if (nibble == 0xF) break;
        code += kHexDigits[nibble];
    }
    return code;
}

// Packs an entered code into bytes and returns the symbols it stored, markers still in place.
// The cut to seven symbols comes before the blanks are removed, so blanks count towards the seven.
std::string PackCode(const std::string& text, char group, uint8_t bytes[4]) {
    // The terminator is added before the cut, so a text of seven or more symbols loses it, and the
    // eighth nibble, still F from the fill below, ends the code. With group A, "12*" becomes
    // "12AF" and the hexadecimal bytes 12 AF FF FF.
    std::string symbols = text + "F";
    // For example "12 34 56" is cut to "12 34 5" here, and the stored code is 12345.
    if (symbols.size() > static_cast<size_t>(kCodeDigits)) symbols.resize(kCodeDigits);
    for (char& c : symbols)
        if (c == '*' || c == 'G') c = group;
    RemoveBlanks(symbols);
    // Filling with F first ends every code shorter than eight nibbles, whatever the caller's
    // buffer held. An F typed inside the text also ends the code on reading: "12F4" comes back as
    // "12".
    std::fill(bytes, bytes + 4, uint8_t{0xFF});
    for (size_t j = 0; j < symbols.size(); ++j)
        SetNibble(bytes, static_cast<int>(j), HexDigitValue(symbols[j]));
    return symbols;
}

void PutCode(CMemoryImage& image, uint32_t address, const uint8_t bytes[4]) {
    for (uint32_t i = 0; i < 4; ++i) image.SetByte(address + i, bytes[i]);
}

int EvenTimerCount(int count) {
    // After limiting, an odd count goes up to the next even one: 7 gives 8, 0 gives 2 and 31 gives
    // 30. Both directions use this, and a count that has been through it once does not change
    // again.
    int a = std::clamp(count, 2, 30);
    return (a + 1) / 2 * 2;
}

// Tone lengths are stored in ticks of 10.9375 ms.
int ToneLengthFromTicks(int ticks) {
    // The tick length is scaled by 10000 to stay in integers, and the 5000 rounds to the nearest
    // millisecond: 9 ticks are 98.4375 ms and give 98.
    return (ticks * 109375 + 5000) / 10000;
}
int TicksFromToneLength(int ms) {
    // The upper limit works out to 255 ticks, so the result fits the one byte it is stored in.
    int v = std::clamp(ms, 10, 2790);
    // The added half millisecond makes up for the rounding in ToneLengthFromTicks, so that a
    // length read from the image returns to its tick count: 98 ms gives 985000 / 109375 = 9, where
    // 980000 would give 8.
    return (v * 10000 + 5000) / 109375;
}

// Tone generator step word (6.4 per hertz) and back.
int ToneFromWord(int word) {
    // 65536 / 10240 is the 6.4 steps per hertz, so word 2560 is 400 Hz.
    return RoundHalfUpToInt(word * 10240.0 / 65536.0);
}
int WordFromTone(int hz) {
    // The top of the node range, 3000 Hz, gives word 19200. The mask keeps the result to the 16
    // bits of an image word.
    return RoundHalfUpToInt(hz * 65536.0 / 10240.0) & 0xFFFF;
}

int DecodeAbc(int byte) {
    // The accepted bytes are the ones that have a text in the ABC table built below, where 0x80 is
    // STN and 0xFF is SGL. Another byte, such as 33, reads as 0, which is OFF.
    if (byte >= 1 && byte <= 32) return byte;
    if (byte == 0x80 || byte == 0xFF) return byte;
    return 0;
}

int EncodeAbc(int value) {
    // Decoding leaves accepted values as they are, so the same check also keeps an unlisted number
    // out of the image.
    return DecodeAbc(value);
}

// Seven per-digit flags in bits 7..1 of a byte, digit 1 in bit 7.
void DecodeDigitFlags(const CMemoryImage& image, uint32_t address, const CNode& parent, const char* prefix) {
    // Flag j sits in bit 7 - j, so bit 0 is left out. TX records use that bit for UpDate.
    for (int j = 0; j < kCodeDigits; ++j)
        ChildOf(parent, prefix + std::to_string(j + 1)).SetInt(image.GetBit(address, 7 - j));
}

void EncodeDigitFlags(CMemoryImage& image, uint32_t address, const CNode& parent, const char* prefix) {
    // Bits are set one at a time, which preserves bit 0 of the byte. A node value other than 1
    // clears its flag.
    for (int j = 0; j < kCodeDigits; ++j)
        image.SetBit(address, 7 - j, ChildOf(parent, prefix + std::to_string(j + 1)).GetInt() == 1);
}

// A row holds address, byte count and bit mask, then for repeated records their number and
// distance. The table has to follow the encoders: a bit that an encoder starts or stops writing
// must change here too. The mask 0xF7, for example, leaves out bit 3 of the byte with AudMode,
// Scan and Beep, which EncodeFiveToneRxCode does not write.
const OwnedBits kFiveToneOwned[] = {
    {0x009B, 2, 0xFE},  // common: DspDigit1-7, CompDigit1-7
    {0x009D, 3, 0xFF},  // common: SpcTonGrp, SpcTonRep, SpcTonLnk2
    {0x00A3, 1, 0x40},  // common: PTTCallInA
    {0x00AB, 6, 0xFF},  // common: LnkRTim, Lnk1Tim, Lnk2Tim, LnkATim, LngTonTim, LeadOutDlyTim
    {0x00B7, 2, 0xFF},  // common: IdDecTim, ABCDecTim
    {0x00BF, 1, 0xFF},  // common: BeepRepTim
    {0x00C3, 1, 0xFF},  // common: AutTxTim
    {0x0160, 30, 0xFF}, // user tones: encoder words
    {0x017E, 60, 0xFF}, // user tones: decoder windows
    {0x01BA, 27, 0xFF}, // formats USER-EIA: TonPeriod, NoTonTim, TonLen
    {0x01D5, 2, 0xFF},  // format DTMF: TonPeriod, NoTonTim
    // TX codes CH1-CH32, 6 bytes apart: code, InpDigit1-7 and UpDate, then ABCDec, ABCAud, text flag, Sel
    {0x1960, 5, 0xFF, 32, 6},
    {0x1965, 1, 0xF0, 32, 6},
    // RX CHG: ABC, then AudMode, Scan, Beep, IdDec, AutTx, Stun, text flag, Bell, EmrCanc
    {0x1A21, 1, 0xFF},
    {0x1A22, 1, 0xF7},
    {0x1A23, 1, 0x7F},
    {0x1A24, 1, 0x80},
    // RX CH1-CH8, 9 bytes apart: code, marker bits, ABC, AudMode, Scan, Beep, IdDec, AutTx, Stun, text
    // flag, Bell, EmrCanc
    {0x1A25, 4, 0xFF, 8, 9},
    {0x1A29, 1, 0xFE, 8, 9},
    {0x1A2A, 1, 0xFF, 8, 9},
    {0x1A2B, 1, 0xF7, 8, 9},
    {0x1A2C, 1, 0x7F, 8, 9},
    {0x1A2D, 1, 0x80, 8, 9},
    {0x2C00, 384, 0xFF}, // TX texts CH1-CH32
    {0x2D80, 216, 0xFF}, // RX texts CHG, CH1-CH8
};

} // namespace

// top has to be the node that the path constants call "5ToneCodeCH", since the coders look for the
// groups added here below that name.
void Build5ToneNodes(CTreeBuilder& b, CNode* top) {
    // The entries' tables, made once for all entries.
    const CListValue::SharedTexts offOn = CTreeBuilder::Texts({{"OFF", 0}, {"ON", 1}});
    const CListValue::SharedTexts bell =
        CTreeBuilder::Texts({{"Null", 0}, {"OFF", 1}, {"ON", 2}, {"Blink", 3}});
    const CListValue::SharedTexts emrCanc = CTreeBuilder::Texts({{"Null", 0}, {"Cancel", 1}});
    // A table keeps the order in which its entries were added, so the three named choices are
    // listed ahead of the numbers 1 to 32.
    const CListValue::SharedTexts abc = [] {
        CListValue::TextTable texts{{"OFF", 0}, {"STN", 128}, {"SGL", 255}};
        for (int i = 1; i <= 32; ++i) texts.emplace_back(std::to_string(i), i);
        return CTreeBuilder::Texts(std::move(texts));
    }();
    const CListValue::SharedTexts& beep = RxBeepTexts();
    const CListValue::SharedTexts audMode = CTreeBuilder::Texts({{"Null", 0}, {"IN_A", 1}, {"Aud", 2}});
    const CListValue::SharedTexts stun = CTreeBuilder::Texts({{"OFF", 0}, {"Kill", 1}, {"Stun", 2}});
    const CListValue::SharedTexts scan = CTreeBuilder::Texts({{"Null", 0}, {"Cancel", 1}, {"Start", 2}});
    // Each digit position needs a table of its own, because the text of a set flag is the
    // position's number: position 3 shows "_" or "3".
    std::array<CListValue::SharedTexts, kCodeDigits> digits;
    for (int d = 1; d <= kCodeDigits; ++d)
        digits[d - 1] = CTreeBuilder::Texts(CListValue::TextTable{{"_", 0}, {std::to_string(d), 1}});

    CNode* rx = b.Group(top, "RXCodeCH");
    for (int n = 1; n <= kRxEntries; ++n) {
        CNode* entry = b.Group(rx, EntryName(n, kRxEntries));
        b.Str(entry, "RxCode");
        b.Str(entry, "Text");
        b.Bit(entry, "IdDec", offOn);
        b.Num(entry, "Bell", 0, 0, 0, 255, bell);
        b.Bit(entry, "EmrCanc", emrCanc);
        b.Num(entry, "ABC", 0, 0, 0, 255, abc);
        b.Num(entry, "Beep", 0, 0, 0, 255, beep);
        b.Bit(entry, "AutTx", offOn);
        b.Num(entry, "AudMode", 0, 0, 0, 255, audMode);
        b.Num(entry, "Stun", 0, 0, 0, 255, stun);
        b.Num(entry, "Scan", 0, 0, 0, 255, scan);
    }

    CNode* tx = b.Group(top, "TXCodeCH");
    for (int n = 1; n <= kTxEntries; ++n) {
        CNode* entry = b.Group(tx, "CH" + std::to_string(n));
        b.Str(entry, "TxCode");
        for (int d = 1; d <= kCodeDigits; ++d) b.Bit(entry, "InpDigit" + std::to_string(d), digits[d - 1]);
        b.Str(entry, "Text");
        b.Bit(entry, "UpDate", offOn);
        b.Bit(entry, "ABCDec", offOn);
        b.Bit(entry, "ABCAud", offOn);
        b.Bit(entry, "Sel", offOn);
    }

    CNode* rxCom = b.Group(top, "RxCodeCom");
    b.Num(rxCom, "LnkATim", 0, 0, 0, 255);
    for (int d = 1; d <= kCodeDigits; ++d) b.Bit(rxCom, "CompDigit" + std::to_string(d));
    b.Num(rxCom, "IdDecTim", 0, 0, 0, 255);
    b.Num(rxCom, "BeepRepTim", 0, 0, 0, 60);
    b.Num(rxCom, "AutTxTim", 0, 0, 0, 255);

    CNode* txCom = b.Group(top, "TxCodeCom");
    b.Num(txCom, "LngTonTim", 0, 0, 0, 255);
    b.Num(txCom, "LnkRTim", 0, 0, 0, 255);
    b.Num(txCom, "Lnk1Tim", 0, 0, 0, 255);
    b.Num(txCom, "Lnk2Tim", 0, 0, 0, 255);
    b.Num(txCom, "LeadOutDlyTim", 0, 0, 0, 255);
    b.Num(txCom, "ABCDecTim", 0, 0, 0, 255);
    for (int d = 1; d <= kCodeDigits; ++d) b.Bit(txCom, "DspDigit" + std::to_string(d));
    b.Str(txCom, "SpcTonGrp");
    b.Str(txCom, "SpcTonRep");
    b.Str(txCom, "SpcTonLnk2");
    CNumNode* str = b.Num(txCom, "SpcTonStr", 0, 0, 0, 255);
    for (int v = 0; v < 16; ++v) str->AddText(v, std::string(1, kHexDigits[v]));
    b.Bit(txCom, "PTTCallInA", {{"OFF", 0}, {"ON", 1}});

    CNode* formats = b.Group(top, "Format");
    for (const FormatLayout& f : kFormats) {
        CNode* format = b.Group(formats, f.name);
        b.Num(format, "TonPeriod", 0, 0, 0, 255);
        // These limits are the ones EvenTimerCount applies, so a decoded count fits the node.
        b.Num(format, "NoTonTim", 2, 2, 2, 30);
        // The limits are one tick, which rounds to 11 ms, and 255 ticks, which round to 2789 ms.
        b.Num(format, "TonLen", 11, 11, 11, 2789);
    }

    CNode* tones = b.Group(top, "UsrTon");
    for (int k = 0; k < kUserTones; ++k) {
        // The tones are named "0" to "14", unlike the entries above that count from 1, and
        // UserTone finds them by these names. It also needs this node type, so a plain group would
        // not do.
        auto* tone = b.Add<CT7ZR5TonUsrTonNode>(tones, std::to_string(k));
        auto* enc = b.Add<CT7ZRUsrTonEncNode>(tone, "Enc", 400, 400, 400, 3000, 1);
        auto* decLow = b.Add<CT7ZRUsrTonDecNode>(tone, "DecL", 400, 400, 400, 3000, 1);
        auto* decHigh = b.Add<CT7ZRUsrTonDecNode>(tone, "DecH", 400, 400, 400, 3000, 1);
        // The user tone coders reach the three frequencies through these pointers and not by name,
        // so they have to be set before anything is decoded or encoded.
        tone->SetEnc(enc);
        tone->SetDecLow(decLow);
        tone->SetDecHigh(decHigh);
    }
}

void DecodeFiveToneRxCode(const CodecContext& ctx, int ch) {
    const CNode& entry = RxEntry(ctx, ch);
    const CMemoryImage& image = ctx.image;
    const int n = ch + 1 < kRxEntries ? ch + 1 : 0; // the image keeps CHG first
    // For CH1, ch is 0 and n is 1, which gives 0x1A25. For CHG, ch is 8 and n is 0, which gives
    // 0x1A1C.
    const uint32_t r = kRxRecords + kRxRecordSize * n;

    // The group entry has no code: its first bytes belong to the last TX code.
    std::string code;
    if (n != 0) {
        code = DecodeCode(image, r);
        // A marked digit is stored as a nibble and a bit in byte 4, and the bit overrides the
        // nibble. With the code "120" and bit 5 set, j = 2 matches and the text becomes "12+".
        // Marker bits past the end of the code are ignored.
        for (size_t j = 0; j < code.size(); ++j)
            if (image.GetBit(r + 4, 7 - static_cast<int>(j))) code[j] = '+';
    }
    ChildOf(entry, "RxCode").SetText(code);
    const int idDec = image.GetBit(r + 7, 6);
    ChildOf(entry, "IdDec").SetInt(idDec);
    CNode& text = ChildOf(entry, "Text");
    // The text area counts when its flag is set and ID decoding is off. In the other cases the
    // node is emptied, so that no text from an earlier decode stays in it.
    if (idDec == 0 && image.GetBit(r + 7, 2))
        DecodeTextFieldInto(image, kRxTexts + kRxTextWidth * n, kRxTextWidth, text);
    else
        text.SetText("");
    // Byte 7 packs Bell in bits 1-0, the text flag in 2, Stun in 4-3, AutTx in 5 and IdDec in 6.
    // Byte 6 packs Beep in bits 2-0, Scan in 5-4 and AudMode in 7-6. The encoder uses the same
    // positions.
    ChildOf(entry, "Bell").SetInt(GetBits(image, r + 7, 0, 2));
    ChildOf(entry, "EmrCanc").SetInt(image.GetBit(r + 8, 7));
    ChildOf(entry, "ABC").SetInt(n != 0 ? DecodeAbc(image.GetByte(r + 5)) : 0);
    ChildOf(entry, "Beep").SetInt(tonerecord::DecodeBeep(GetBits(image, r + 6, 0, 3)));
    ChildOf(entry, "AutTx").SetInt(image.GetBit(r + 7, 5));
    ChildOf(entry, "AudMode").SetInt(tonerecord::DecodeChoice(GetBits(image, r + 6, 6, 2)));
    ChildOf(entry, "Stun").SetInt(tonerecord::DecodeChoice(GetBits(image, r + 7, 3, 2)));
    ChildOf(entry, "Scan").SetInt(tonerecord::DecodeChoice(GetBits(image, r + 6, 4, 2)));
}

void EncodeFiveToneRxCode(const CodecContext& ctx, int ch) {
    const CNode& entry = RxEntry(ctx, ch);
    CMemoryImage& image = ctx.image;
    const int n = ch + 1 < kRxEntries ? ch + 1 : 0;
    const uint32_t r = kRxRecords + kRxRecordSize * n;

    // CHG is skipped because writing four code bytes at its record would overwrite the end of TX
    // code CH32.
    if (n != 0) {
        uint8_t bytes[4];
        // The symbols are needed besides the packed bytes, since a "+" can no longer be told from
        // a 0 once it is a nibble.
        const std::string symbols = PackCode(ChildOf(entry, "RxCode").GetText(), GroupCharacter(ctx), bytes);
        PutCode(image, r, bytes);
        // A "+" is kept as its own bit per digit; its nibble holds 0.
        for (int j = 0; j < kCodeDigits; ++j)
            image.SetBit(r + 4, 7 - j, j < static_cast<int>(symbols.size()) && symbols[j] == '+');
    }

    // With ID decoding on, the radio shows the caller's ID instead of a text.
    const bool idDec = ChildOf(entry, "IdDec").GetInt() == 1;
    image.SetBit(r + 7, 6, idDec);
    const uint32_t textAddress = kRxTexts + kRxTextWidth * n;
    if (idDec) {
        // The area is written with an empty text and the flag cleared, so that the entry's former
        // text does not remain in the image.
        EncodeTextField(image, textAddress, kRxTextWidth, "");
        image.SetBit(r + 7, 2, 0);
    } else {
        const std::string text = ChildOf(entry, "Text").GetText();
        EncodeTextField(image, textAddress, kRxTextWidth, text);
        image.SetBit(r + 7, 2, tonerecord::HasText(text));
    }
    SetBits(image, r + 7, 0, 2, ChildOf(entry, "Bell").GetInt());
    image.SetBit(r + 8, 7, ChildOf(entry, "EmrCanc").GetInt() == 1);
    // CHG gets a fixed 0 here, just as the decoder gives its node a 0 without reading the byte.
    image.SetByte(r + 5, n != 0 ? EncodeAbc(ChildOf(entry, "ABC").GetInt()) : 0x00);
    SetBits(image, r + 6, 0, 3, tonerecord::EncodeBeep(ChildOf(entry, "Beep").GetInt()));
    image.SetBit(r + 7, 5, ChildOf(entry, "AutTx").GetInt() == 1);
    SetBits(image, r + 6, 6, 2, tonerecord::EncodeChoice(ChildOf(entry, "AudMode").GetInt()));
    SetBits(image, r + 7, 3, 2, tonerecord::EncodeChoice(ChildOf(entry, "Stun").GetInt()));
    SetBits(image, r + 6, 4, 2, tonerecord::EncodeChoice(ChildOf(entry, "Scan").GetInt()));
}

void DecodeFiveToneTxCode(const CodecContext& ctx, int k) {
    const CNode& entry = TxEntry(ctx, k);
    const CMemoryImage& image = ctx.image;
    const uint32_t t = kTxRecords + kTxRecordSize * k;

    ChildOf(entry, "TxCode").SetText(DecodeCode(image, t));
    // The seven flags take bits 7 to 1 of byte 4, and UpDate below takes the remaining bit 0.
    DecodeDigitFlags(image, t + 4, entry, "InpDigit");
    CNode& text = ChildOf(entry, "Text");
    if (image.GetBit(t + 5, 5))
        DecodeTextFieldInto(image, kTxTexts + kTxTextWidth * k, kTxTextWidth, text);
    else
        text.SetText("");
    ChildOf(entry, "UpDate").SetInt(image.GetBit(t + 4, 0));
    ChildOf(entry, "ABCDec").SetInt(image.GetBit(t + 5, 7));
    ChildOf(entry, "ABCAud").SetInt(image.GetBit(t + 5, 6));
    // Sel is stored inverted: a clear bit 4 reads as 1 and a set one as 0. The encoder has to keep
    // the same inversion.
    ChildOf(entry, "Sel").SetInt(image.GetBit(t + 5, 4) ? 0 : 1);
}

void EncodeFiveToneTxCode(const CodecContext& ctx, int k) {
    const CNode& entry = TxEntry(ctx, k);
    CMemoryImage& image = ctx.image;
    const uint32_t t = kTxRecords + kTxRecordSize * k;

    uint8_t bytes[4];
    // The returned symbols are not used, because byte 4 of a TX record holds the InpDigit flags
    // and not the "+" markers of an RX record.
    PackCode(ChildOf(entry, "TxCode").GetText(), GroupCharacter(ctx), bytes);
    PutCode(image, t, bytes);
    EncodeDigitFlags(image, t + 4, entry, "InpDigit");
    const std::string text = ChildOf(entry, "Text").GetText();
    image.SetBit(t + 5, 5, tonerecord::HasText(text));
    EncodeTextField(image, kTxTexts + kTxTextWidth * k, kTxTextWidth, text);
    image.SetBit(t + 4, 0, ChildOf(entry, "UpDate").GetInt() == 1);
    image.SetBit(t + 5, 7, ChildOf(entry, "ABCDec").GetInt() == 1);
    image.SetBit(t + 5, 6, ChildOf(entry, "ABCAud").GetInt() == 1);
    // This is the inverse of the other flags: the bit is set when Sel is 0.
    image.SetBit(t + 5, 4, ChildOf(entry, "Sel").GetInt() == 0);
}

void DecodeFiveToneRxCodes(const CodecContext& ctx) {
    for (int ch = 0; ch < kRxEntries; ++ch) DecodeFiveToneRxCode(ctx, ch);
}

void EncodeFiveToneRxCodes(const CodecContext& ctx) {
    for (int ch = 0; ch < kRxEntries; ++ch) EncodeFiveToneRxCode(ctx, ch);
}

void DecodeFiveToneTxCodes(const CodecContext& ctx) {
    for (int k = 0; k < kTxEntries; ++k) DecodeFiveToneTxCode(ctx, k);
}

void EncodeFiveToneTxCodes(const CodecContext& ctx) {
    for (int k = 0; k < kTxEntries; ++k) EncodeFiveToneTxCode(ctx, k);
}

void DecodeFiveToneFormats(const CodecContext& ctx) {
    const CNode& formats = ctx.Node("5ToneCodeCH.Format");
    for (const FormatLayout& f : kFormats) {
        const CNode& format = ChildOf(formats, f.name);
        ChildOf(format, "TonPeriod").SetInt(ctx.image.GetByte(f.period));
        ChildOf(format, "NoTonTim").SetInt(EvenTimerCount(ctx.image.GetByte(f.noTone)));
        // DTMF has no length byte, so its node gets 11, the lower limit given in Build5ToneNodes.
        ChildOf(format, "TonLen").SetInt(f.length ? ToneLengthFromTicks(ctx.image.GetByte(f.length)) : 11);
    }
}

void EncodeFiveToneFormats(const CodecContext& ctx) {
    const CNode& formats = ctx.Node("5ToneCodeCH.Format");
    for (const FormatLayout& f : kFormats) {
        const CNode& format = ChildOf(formats, f.name);
        ctx.image.SetByte(f.period, ChildOf(format, "TonPeriod").GetInt() & 0xFF);
        ctx.image.SetByte(f.noTone, EvenTimerCount(ChildOf(format, "NoTonTim").GetInt()) & 0xFF);
        if (f.length) ctx.image.SetByte(f.length, TicksFromToneLength(ChildOf(format, "TonLen").GetInt()));
    }
}

namespace {
CT7ZR5TonUsrTonNode& UserTone(const CNode& tones, int k) {
    // The cast checks that the node has the pointers to Enc, DecL and DecH. A node of another type
    // ends in the exception below instead of a null pointer being used.
    auto* tone = dynamic_cast<CT7ZR5TonUsrTonNode*>(&ChildOf(tones, std::to_string(k)));
    if (!tone)
        throw std::logic_error("node \"5ToneCodeCH.UsrTon." + std::to_string(k) + "\" is not a user tone");
    return *tone;
}
} // namespace

void DecodeFiveToneUserTones(const CodecContext& ctx) {
    const CNode& tones = ctx.Node("5ToneCodeCH.UsrTon");
    for (int k = 0; k < kUserTones; ++k) {
        CT7ZR5TonUsrTonNode& tone = UserTone(tones, k);
        // Enc is converted from step words to hertz, while the two window edges are passed on as
        // the image holds them. For the last tone, k = 14, the word is at 0x017C and the edges are
        // at 0x01B6 and 0x01B8.
        tone.GetEnc()->SetInt(ToneFromWord(ctx.image.GetWord(kUserToneWords + 2 * k, 1)));
        tone.GetDecLow()->SetInt(ctx.image.GetWord(kUserToneWindows + 4 * k, 1));
        tone.GetDecHigh()->SetInt(ctx.image.GetWord(kUserToneWindows + 4 * k + 2, 1));
    }
}

void EncodeFiveToneUserTones(const CodecContext& ctx) {
    const CNode& tones = ctx.Node("5ToneCodeCH.UsrTon");
    for (int k = 0; k < kUserTones; ++k) {
        const CT7ZR5TonUsrTonNode& tone = UserTone(tones, k);
        // As in decoding, the encoder tone alone is converted; the window edges go back as the
        // numbers their nodes give.
        ctx.image.PutWord(kUserToneWords + 2 * k, WordFromTone(tone.GetEnc()->GetInt()), 1);
        ctx.image.PutWord(kUserToneWindows + 4 * k, tone.GetDecLow()->GetInt(), 1);
        ctx.image.PutWord(kUserToneWindows + 4 * k + 2, tone.GetDecHigh()->GetInt(), 1);
    }
}

void DecodeFiveToneCom(const CodecContext& ctx) {
    const CMemoryImage& image = ctx.image;
    const CNode& rxCom = ctx.Node(kRxComPath);
    const CNode& txCom = ctx.Node(kTxComPath);
    for (const ByteField& field : kComBytes)
        ChildOf(ctx.Node(field.group), field.name).SetInt(image.GetByte(field.address));
    // The node's range ends at 60, so a byte of 255 reads as 60.
    ChildOf(rxCom, "BeepRepTim").SetInt(std::min(image.GetByte(kBeepRepTim), 60));
    DecodeDigitFlags(image, kCompDigits, rxCom, "CompDigit");
    DecodeDigitFlags(image, kDspDigits, txCom, "DspDigit");
    // The limit also keeps the index inside the sixteen hexadecimal symbols: a byte of 0xFF gives
    // the symbol for 14 in SpcTonGrp and for 15 in SpcTonLnk2.
    for (const SpecialTone& tone : kSpecialTones)
        ChildOf(txCom, tone.name)
            .SetText(std::string(1, kHexDigits[std::min(image.GetByte(tone.address), tone.limit)]));
    ChildOf(txCom, "PTTCallInA").SetInt(image.GetBit(kPttCallInA, 6));
}

void EncodeFiveToneCom(const CodecContext& ctx) {
    CMemoryImage& image = ctx.image;
    const CNode& rxCom = ctx.Node(kRxComPath);
    const CNode& txCom = ctx.Node(kTxComPath);
    for (const ByteField& field : kComBytes)
        image.SetByte(field.address, ChildOf(ctx.Node(field.group), field.name).GetInt() & 0xFF);
    image.SetByte(kBeepRepTim, std::clamp(ChildOf(rxCom, "BeepRepTim").GetInt(), 0, 60));
    EncodeDigitFlags(image, kCompDigits, rxCom, "CompDigit");
    EncodeDigitFlags(image, kDspDigits, txCom, "DspDigit");
    // SpcTonGrp goes through the same function and limit as in GroupCharacter, so the stored group
    // tone equals the digit packed into the codes.
    for (const SpecialTone& tone : kSpecialTones)
        image.SetByte(tone.address, SpecialToneDigit(ChildOf(txCom, tone.name).GetText(), tone.limit));
    image.SetBit(kPttCallInA, 6, ChildOf(txCom, "PTTCallInA").GetInt() == 1);
}

void DecodeFiveTone(const CodecContext& ctx) {
    DecodeFiveToneRxCodes(ctx);
    DecodeFiveToneTxCodes(ctx);
    DecodeFiveToneFormats(ctx);
    DecodeFiveToneUserTones(ctx);
    DecodeFiveToneCom(ctx);
}

void EncodeFiveTone(const CodecContext& ctx) {
    // The codes take their group character from the node and not from the image, so they can be
    // encoded before EncodeFiveToneCom has stored the group tone.
    EncodeFiveToneRxCodes(ctx);
    EncodeFiveToneTxCodes(ctx);
    EncodeFiveToneFormats(ctx);
    EncodeFiveToneUserTones(ctx);
    EncodeFiveToneCom(ctx);
}

std::span<const OwnedBits> FiveToneOwnedBits() {
    // The span views a constant table that lasts as long as the program, so a caller may keep it.
    return kFiveToneOwned;
}
