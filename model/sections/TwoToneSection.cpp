/*
 * Moves the 2-tone settings between the node tree and the memory image in both directions.
 * Build2ToneNodes creates the nodes, and the Decode and Encode functions find them again by path
 * and child name, so a name changed in one place must change in the others. The image numbers the
 * group entry first while the tree lists it last, which ImageNumber translates for each record
 * address. An RX tone is not stored itself: the image holds its window, from which decoding works
 * out the tone and then refits the window. The table of owned bits has to match exactly what the
 * encoders write.
 */
#include "model/sections/TwoToneSection.h"

#include "model/CodecText.h"
#include "model/Decimal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tonerecord {

// Undoes EncodeBeep: bits 0-3 become values 1-4, 4 becomes 0, and 5-7 stay as they are. Bits 3
// thus read as 4, "PiRo(single)", and bits 4 as 0, "Null".
int DecodeBeep(int bits) {
    bits &= 7;
    if (bits <= 3) return bits + 1;
    return bits == 4 ? 0 : bits;
}

// Values outside 0-7 are cut to their low three bits without passing through the mapping: 8 is
// stored as 0, which reads back as 1.
int EncodeBeep(int value) {
    if (value == 0) return 4;
    if (value >= 1 && value <= 4) return value - 1;
    return value & 7;
}

int DecodeChoice(int bits) {
    bits &= 3;
    return bits == 3 ? 2 : bits;
}

// Values other than 1 and 2 store 0, so both bits are never set together, although DecodeChoice
// accepts that form.
int EncodeChoice(int value) {
    return (value == 1 ? 1 : 0) | (value == 2 ? 2 : 0);
}

// A text of blanks alone counts as empty. Its flag is then stored clear, and the next decode gives
// an empty text without looking at the text bytes.
bool HasText(std::string_view text) {
    std::string bytes = UnescapeDisplayText(text);
    TrimRightBlanks(bytes);
    return !bytes.empty();
}

} // namespace tonerecord

namespace {

constexpr int kRxEntries = 4;           // CH1, CH2, CH3, CHG
constexpr uint32_t kRxRecords = 0x1A1C; // 9 bytes per entry, CHG first
constexpr uint32_t kRxRecordSize = 9;
constexpr uint32_t kRxTexts = 0x2D80; // 24 bytes per entry, CHG first
constexpr uint32_t kRxTextWidth = 24;
constexpr uint32_t kWindows = 0x017E; // 8 bytes per individual entry, CH1 first
constexpr uint32_t kWindowSize = 8;

constexpr uint32_t kTone1Period = 0x00AF;
constexpr uint32_t kTone1Word = 0x0160;
constexpr uint32_t kTone2Word = 0x0162;
constexpr uint32_t kTone2Period = 0x01BA;
constexpr uint32_t kCodeType = 0x1960;

constexpr uint32_t kGroupTim = 0x00B4;
constexpr uint32_t kBeepRepTim = 0x00BF;
constexpr uint32_t kAutTxTim = 0x00C3;
constexpr uint32_t kNoTonTim = 0x01C3;

// Wide enough for whatever FitWindow tries on a tone within its own limits: the highest upper edge
// is 3300 Hz x 1.03 + 3 Hz = 3402.
constexpr int kWindowMin = 239, kWindowMax = 3402; // whole hertz
constexpr int kFitMin = 2500, kFitMax = 33000;     // tenths of a hertz

// The image numbers the entries CHG = 0, CH1..CH3 = 1..3; the tree lists CHG last.
int ImageNumber(int ch) {
    return ch < kRxEntries - 1 ? ch + 1 : 0;
}

std::string EntryPath(int ch) {
    return "2ToneCodeCH.RXCodeCH." +
           (ch < kRxEntries - 1 ? "CH" + std::to_string(ch + 1) : std::string("CHG"));
}

// Takes the tree's number, not the image's. A bad number or a node of another type throws
// std::logic_error, so callers can use the reference unchecked.
CT7ZR2TonRxCodeChNode& Entry(const CodecContext& ctx, int ch) {
    if (ch < 0 || ch >= kRxEntries) throw std::logic_error("2-tone RX code channel " + std::to_string(ch));
    std::string path = EntryPath(ch);
    auto* entry = dynamic_cast<CT7ZR2TonRxCodeChNode*>(&ctx.Node(path));
    if (!entry) throw std::logic_error("node \"" + path + "\" is not a 2-tone RX code channel");
    return *entry;
}

// Tone in tenths of a hertz at the centre of a whole-hertz window.
int WindowCentre(const CFreqNode& lo, const CFreqNode& hi) {
    // The edges are whole hertz, so the result is a multiple of 5 tenths: 970 and 1031 give 10005,
    // that is 1000.5 Hz.
    return RoundHalfUpToInt((lo.GetValue() + hi.GetValue()) * 0.5 * 10);
}

void FitWindow(const CFreqNode& tone, CT7ZRUsrTonDecNode& lo, CT7ZRUsrTonDecNode& hi) {
    const int f = std::clamp(tone.GetValue(), kFitMin, kFitMax);
    double best = 99999.0;
    // The tone is in tenths of a hertz and the edges in hertz, hence 0.097 and 0.103 for 97 % and
    // 103 %.
    double bestLo = f * 0.097, bestHi = f * 0.103;
    // Shifts run from -3.0 to +3.0 Hz. For 1000.3 Hz, shift 0 rounds to 970/1030 and misses by
    // 0.3; +0.2 gives 970/1031, off by 0.2; +0.4 gives 971/1031, off by 0.7, and ends the loop
    // with +0.2 chosen.
    for (int i = -30; i <= 30; i += 2) {
        const double l = f * 0.097 + i * 0.1;
        const double h = f * 0.103 + i * 0.1;
        const int wl = std::clamp(RoundHalfUpToInt(l), kWindowMin, kWindowMax);
        const int wh = std::clamp(RoundHalfUpToInt(h), kWindowMin, kWindowMax);
        const double deviation = std::fabs((wl + wh) * 0.5 - f * 0.1);
        // The rounded edges never fall as the shift rises, so once the deviation grows, the centre
        // has passed the tone and no later shift can be better.
        if (deviation > best) break;
        // An equal deviation moves on, so the later shift wins a tie.
        best = deviation;
        // Keeps the unrounded edges; the rounded ones serve only to judge the shift.
        bestLo = l;
        bestHi = h;
    }
    lo.SetRounded(bestLo);
    hi.SetRounded(bestHi);
}

// Limits the count to 2-30 and rounds odd counts up: 0 gives 2, 7 gives 8, 30 stays 30.
int EvenTimerCount(int count) {
    int a = std::clamp(count, 2, 30);
    return (a + 1) / 2 * 2;
}

// Tone generator step word (6.4 per hertz) and back.
int ToneFromWord(int word) {
    // Divides by 6.4: word 6400 gives 1000 Hz. As one hertz spans several words, a whole-hertz
    // tone survives the round trip: 1001 Hz is stored as 6406 and reads back as 1001.
    return RoundHalfUpToInt(word * 10240.0 / 65536.0);
}
int WordFromTone(int hz) {
    return RoundHalfUpToInt(hz * 65536.0 / 10240.0) & 0xFFFF;
}

// Each row gives an address, a length and a bit mask, and for the RX records also a repeat count
// and a distance. A field added to an encoder needs its bits added here too.
const OwnedBits kTwoToneOwned[] = {
    {0x00AF, 1, 0xFF},  // TX code: 1st tone period
    {0x00B4, 1, 0xFF},  // common: GroupTim
    {0x00BF, 1, 0xFF},  // common: BeepRepTim
    {0x00C3, 1, 0xFF},  // common: AutTxTim
    {0x0160, 4, 0xFF},  // TX code: tone words
    {0x017E, 24, 0xFF}, // RX CH1-CH3 decoder windows
    {0x01BA, 1, 0xFF},  // TX code: 2nd tone period
    {0x01C3, 1, 0xFF},  // common: NoTonTim
    {0x1960, 1, 0xF0},  // TX code: code type
    {0x1961, 3, 0xFF},
    // RX CHG: ANS, Beep and Scan, Bell, text flag, Stun, AutTx (no Group byte)
    {0x1A21, 1, 0xFF},
    {0x1A22, 1, 0x37},
    {0x1A23, 1, 0x3F},
    // RX CH1-CH3, 9 bytes apart: Group, ANS, Beep and Scan, Bell, text flag, Stun, AutTx
    {0x1A25, 1, 0xFF, 3, 9},
    {0x1A2A, 1, 0xFF, 3, 9},
    {0x1A2B, 1, 0x37, 3, 9},
    {0x1A2C, 1, 0x3F, 3, 9},
    {0x2D80, 96, 0xFF}, // RX texts CHG, CH1-CH3
};

} // namespace

// Both windows must be fitted before the tones move, because FitWindow starts from the tone and
// WindowCentre from the new edges. Each tone is first limited to 250-3300 Hz, so a value outside
// that is replaced.
void FitTwoToneWindows(CT7ZR2TonRxCodeChNode& entry) {
    FitWindow(*entry.GetFirst(), *entry.GetFirstLo(), *entry.GetFirstHi());
    FitWindow(*entry.GetSecond(), *entry.GetSecondLo(), *entry.GetSecondHi());
    entry.GetFirst()->SetInt(WindowCentre(*entry.GetFirstLo(), *entry.GetFirstHi()));
    entry.GetSecond()->SetInt(WindowCentre(*entry.GetSecondLo(), *entry.GetSecondHi()));
}

const CListValue::SharedTexts& RxBeepTexts() {
    // Built on the first call and kept until the program ends, so the reference stays valid. The
    // numbers are the node values that DecodeBeep returns, not the bits in the image.
    static const CListValue::SharedTexts texts = CTreeBuilder::Texts({{"Null", 0},
                                                                      {"OFF", 1},
                                                                      {"Pi(single)", 2},
                                                                      {"PiPi(single)", 3},
                                                                      {"PiRo(single)", 4},
                                                                      {"Pi(repeat)", 5},
                                                                      {"PiPi(repeat)", 6},
                                                                      {"PiRo(repeat)", 7}});
    return texts;
}

void Build2ToneNodes(CTreeBuilder& b, CNode* top) {
    CNode* rx = b.Group(top, "RXCodeCH");
    // The last round adds CHG, which gives the order that ImageNumber and EntryPath expect.
    for (int n = 1; n <= kRxEntries; ++n) {
        auto* entry =
            b.Add<CT7ZR2TonRxCodeChNode>(rx, n == kRxEntries ? std::string("CHG") : "CH" + std::to_string(n));
        // RX tones count tenths of a hertz, as WindowCentre returns them; the TX tones below count
        // whole hertz.
        entry->SetFirst(b.Add<CFreqNode>(entry, "1stFreq", 2500, 2500, 2500, 33002, 10));
        entry->SetSecond(b.Add<CFreqNode>(entry, "2ndFreq", 2500, 2500, 2500, 33002, 10));
        b.Num(entry, "Group", 0, 0, 0, 255, {{"1st", 0}, {"2nd", 1}});
        b.Str(entry, "Text");
        b.Num(entry, "Bell", 0, 0, 0, 255, {{"Null", 0}, {"OFF", 1}, {"ON", 2}, {"Blink", 3}});
        b.Num(entry, "ANS", 0, 0, 0, 255, {{"OFF", 0}, {"ON", 1}});
        b.Num(entry, "Beep", 0, 0, 0, 255, RxBeepTexts());
        b.Bit(entry, "AutTx", {{"OFF", 0}, {"ON", 1}});
        b.Num(entry, "Stun", 0, 0, 0, 255, {{"OFF", 0}, {"Kill", 1}, {"Stun", 2}});
        b.Num(entry, "Scan", 0, 0, 0, 255, {{"Null", 0}, {"Cancel", 1}, {"Start", 2}});
    }

    CNode* tx = b.Group(top, "TXCode");
    b.Add<CT7ZRUsrTonEncNode>(tx, "1stTonFreq", 250, 250, 250, 3300, 1);
    b.Num(tx, "1stTonPeriod", 0, 0, 0, 255);
    b.Add<CT7ZRUsrTonEncNode>(tx, "2ndTonFreq", 250, 250, 250, 3300, 1);
    b.Num(tx, "2ndTonPeriod", 0, 0, 0, 255);
    b.Bit(tx, "CodeType", {{"Individual", 0}, {"Group", 1}});

    CNode* com = b.Group(top, "RXCodeCom");
    b.Num(com, "NoTonTim", 2, 2, 2, 30);
    b.Num(com, "GroupTim", 0, 0, 0, 255);
    b.Num(com, "AutTxTim", 0, 0, 0, 255);
    b.Num(com, "BeepRepTim", 0, 0, 0, 60);
}

void DecodeTwoToneRxCode(const CodecContext& ctx, int ch) {
    CT7ZR2TonRxCodeChNode& entry = Entry(ctx, ch);
    const CMemoryImage& image = ctx.image;
    const int c = ImageNumber(ch);
    // CHG starts at 0x1A1C, CH1 at 0x1A25, CH2 at 0x1A2E and CH3 at 0x1A37.
    const uint32_t r = kRxRecords + kRxRecordSize * c;

    // The group entry has no window record: its tones keep their values.
    if (c != 0) {
        // The windows skip CHG, so CH1 (c = 1) takes the first record at 0x017E and CH2 the next
        // at 0x0186.
        const uint32_t w = kWindows + kWindowSize * (c - 1);
        entry.GetFirstLo()->SetInt(image.GetWord(w, 1));
        entry.GetFirstHi()->SetInt(image.GetWord(w + 2, 1));
        entry.GetSecondLo()->SetInt(image.GetWord(w + 4, 1));
        entry.GetSecondHi()->SetInt(image.GetWord(w + 6, 1));
        // The tones must be set from the stored edges before the fit, which starts from them. The
        // fit then overwrites the edges: a stored 900-1100 Hz gives a 1000 Hz tone and ends near
        // 970-1030 Hz.
        entry.GetFirst()->SetInt(WindowCentre(*entry.GetFirstLo(), *entry.GetFirstHi()));
        entry.GetSecond()->SetInt(WindowCentre(*entry.GetSecondLo(), *entry.GetSecondHi()));
        FitTwoToneWindows(entry);
    }

    // Only 0x01 means "2nd"; other bytes read as "1st". CHG gets 0 whatever its first byte holds,
    // since that byte is not its own.
    ChildOf(entry, "Group").SetInt(c != 0 && image.GetByte(r) == 0x01 ? 1 : 0);
    CNode& text = ChildOf(entry, "Text");
    // Bit 2 of byte 7 decides whether the text bytes count at all; what they hold while it is
    // clear is ignored.
    if (image.GetBit(r + 7, 2))
        DecodeTextFieldInto(image, kRxTexts + kRxTextWidth * c, kRxTextWidth, text);
    else
        text.SetText("");
    ChildOf(entry, "Bell").SetInt(GetBits(image, r + 7, 0, 2));
    ChildOf(entry, "ANS").SetInt(image.GetByte(r + 5) == 0xFF ? 1 : 0);
    ChildOf(entry, "Beep").SetInt(tonerecord::DecodeBeep(GetBits(image, r + 6, 0, 3)));
    ChildOf(entry, "AutTx").SetInt(image.GetBit(r + 7, 5));
    ChildOf(entry, "Stun").SetInt(tonerecord::DecodeChoice(GetBits(image, r + 7, 3, 2)));
    ChildOf(entry, "Scan").SetInt(tonerecord::DecodeChoice(GetBits(image, r + 6, 4, 2)));
}

void EncodeTwoToneRxCode(const CodecContext& ctx, int ch) {
    const CT7ZR2TonRxCodeChNode& entry = Entry(ctx, ch);
    CMemoryImage& image = ctx.image;
    const int c = ImageNumber(ch);
    const uint32_t r = kRxRecords + kRxRecordSize * c;

    if (c != 0) {
        // Only the window edges are stored. A tone changed in the tree without a following
        // FitTwoToneWindows is lost at the next decode.
        const uint32_t w = kWindows + kWindowSize * (c - 1);
        image.PutWord(w, entry.GetFirstLo()->GetValue(), 1);
        image.PutWord(w + 2, entry.GetFirstHi()->GetValue(), 1);
        image.PutWord(w + 4, entry.GetSecondLo()->GetValue(), 1);
        image.PutWord(w + 6, entry.GetSecondHi()->GetValue(), 1);
        // The group entry's first byte belongs to the TX code records.
        image.SetByte(r, std::min(ChildOf(entry, "Group").GetInt(), 1));
    }

    const std::string text = ChildOf(entry, "Text").GetText();
    // The text field is written even when the flag below ends up clear, so an earlier text does
    // not stay in the image.
    EncodeTextField(image, kRxTexts + kRxTextWidth * c, kRxTextWidth, text);
    image.SetBit(r + 7, 2, tonerecord::HasText(text));
    SetBits(image, r + 7, 0, 2, ChildOf(entry, "Bell").GetInt());
    image.SetByte(r + 5, ChildOf(entry, "ANS").GetInt() == 1 ? 0xFF : 0x00);
    SetBits(image, r + 6, 0, 3, tonerecord::EncodeBeep(ChildOf(entry, "Beep").GetInt()));
    image.SetBit(r + 7, 5, ChildOf(entry, "AutTx").GetInt() == 1);
    SetBits(image, r + 7, 3, 2, tonerecord::EncodeChoice(ChildOf(entry, "Stun").GetInt()));
    SetBits(image, r + 6, 4, 2, tonerecord::EncodeChoice(ChildOf(entry, "Scan").GetInt()));
}

void DecodeTwoToneRxCodes(const CodecContext& ctx) {
    for (int ch = 0; ch < kRxEntries; ++ch) DecodeTwoToneRxCode(ctx, ch);
}

void EncodeTwoToneRxCodes(const CodecContext& ctx) {
    for (int ch = 0; ch < kRxEntries; ++ch) EncodeTwoToneRxCode(ctx, ch);
}

void DecodeTwoToneTxCode(const CodecContext& ctx) {
    const CNode& tx = ctx.Node("2ToneCodeCH.TXCode");
    const CMemoryImage& image = ctx.image;
    ChildOf(tx, "CodeType").SetInt(GetBits(image, kCodeType, 4, 4) == 0xF ? 1 : 0);
    ChildOf(tx, "1stTonFreq").SetInt(ToneFromWord(image.GetWord(kTone1Word, 1)));
    ChildOf(tx, "1stTonPeriod").SetInt(image.GetByte(kTone1Period));
    ChildOf(tx, "2ndTonFreq").SetInt(ToneFromWord(image.GetWord(kTone2Word, 1)));
    ChildOf(tx, "2ndTonPeriod").SetInt(image.GetByte(kTone2Period));
}

void EncodeTwoToneTxCode(const CodecContext& ctx) {
    const CNode& tx = ctx.Node("2ToneCodeCH.TXCode");
    CMemoryImage& image = ctx.image;
    // The code type lives in the high four bits, which the decoder reads as "Group" when all are set;
    // the low four bits are not ours.
    SetBits(image, kCodeType, 4, 4, ChildOf(tx, "CodeType").GetInt() == 1 ? 0xF : 0x0);
    // These three bytes get a fixed fill that DecodeTwoToneTxCode does not read, so they have no
    // node.
    for (uint32_t a = kCodeType + 1; a <= kCodeType + 3; ++a) image.SetByte(a, 0xFF);
    image.PutWord(kTone1Word, WordFromTone(ChildOf(tx, "1stTonFreq").GetInt()), 1);
    // Masked, not limited: a period of 256 would be stored as 0.
    image.SetByte(kTone1Period, ChildOf(tx, "1stTonPeriod").GetInt() & 0xFF);
    image.PutWord(kTone2Word, WordFromTone(ChildOf(tx, "2ndTonFreq").GetInt()), 1);
    image.SetByte(kTone2Period, ChildOf(tx, "2ndTonPeriod").GetInt() & 0xFF);
}

void DecodeTwoToneCom(const CodecContext& ctx) {
    const CNode& com = ctx.Node("2ToneCodeCH.RXCodeCom");
    const CMemoryImage& image = ctx.image;
    // The same rounding runs on reading and writing, so the node holds an even count from 2 to 30
    // even if the byte is 0 or 255.
    ChildOf(com, "NoTonTim").SetInt(EvenTimerCount(image.GetByte(kNoTonTim)));
    ChildOf(com, "GroupTim").SetInt(image.GetByte(kGroupTim));
    ChildOf(com, "BeepRepTim").SetInt(std::min(image.GetByte(kBeepRepTim), 60));
    ChildOf(com, "AutTxTim").SetInt(image.GetByte(kAutTxTim));
}

void EncodeTwoToneCom(const CodecContext& ctx) {
    const CNode& com = ctx.Node("2ToneCodeCH.RXCodeCom");
    CMemoryImage& image = ctx.image;
    image.SetByte(kNoTonTim, EvenTimerCount(ChildOf(com, "NoTonTim").GetInt()) & 0xFF);
    image.SetByte(kGroupTim, ChildOf(com, "GroupTim").GetInt() & 0xFF);
    image.SetByte(kAutTxTim, ChildOf(com, "AutTxTim").GetInt() & 0xFF);
    // Limited where the two timers above are masked: 61 becomes 60 here, and the decoder applies
    // the same upper limit.
    image.SetByte(kBeepRepTim, std::clamp(ChildOf(com, "BeepRepTim").GetInt(), 0, 60));
}

void DecodeTwoTone(const CodecContext& ctx) {
    DecodeTwoToneRxCodes(ctx);
    DecodeTwoToneTxCode(ctx);
    DecodeTwoToneCom(ctx);
}

// The parts write separate bits, and CHG leaves its first byte alone, so no part undoes another.
void EncodeTwoTone(const CodecContext& ctx) {
    EncodeTwoToneRxCodes(ctx);
    EncodeTwoToneTxCode(ctx);
    EncodeTwoToneCom(ctx);
}

// A view of the constant table, valid for the whole run; nothing is copied.
std::span<const OwnedBits> TwoToneOwnedBits() {
    return kTwoToneOwned;
}
