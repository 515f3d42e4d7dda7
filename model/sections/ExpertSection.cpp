/*
 * Turns the expert settings into nodes and back, mostly through one table of rows that building,
 * decoding and encoding share. The beep tones stay in that table, with the divider conversions
 * below plugged into their rows. The user CTCSS tone fills a 16-bit word, so its row carries no
 * image position and each codec handles it separately after the table pass.
 */
#include "model/sections/ExpertSection.h"

#include "model/CodecText.h"
#include "model/Decimal.h"
#include "model/SettingTable.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr uint32_t kUsrCtcssAddress = 0x01DA; // big-endian divider word

constexpr TextEntry kPolarityTexts[] = {{"Normal", 0}, {"Inverse", 1}};

CNode* MakeBeepFreq(CTreeBuilder& b, CNode* g, const char* name) {
    return b.Add<CT7ZRBeepFreqNode>(g, name, kBeepFreqMin, kBeepFreqMin, kBeepFreqMin, kBeepFreqMax);
}

CNode* MakeUsrCtcssFreq(CTreeBuilder& b, CNode* g, const char* name) {
    return b.Add<CT7ZRUsrCtcssFreqNode>(g, name, kUsrCtcssFreqMin, kUsrCtcssFreqMin, kUsrCtcssFreqMin,
                                        kUsrCtcssFreqMax, 10);
}

// In node order; the user CTCSS tone, a word, has a codec of its own below.
const SettingRow kExpertRows[] = {
    NumRow({"FastScnTim", 0x00A8, 0, 8}, 0, 0, 0, 255),
    NumRow({"SlwScnTim", 0x00A9, 0, 8}, 0, 0, 0, 255),
    NumRow({"EmrSwOnTim", 0x00B9, 0, 8}, 0, 0, 0, 255),
    NumRow({"EmrSwOfTim", 0x00BA, 0, 8}, 0, 0, 0, 255),
    NumRow({"EmrStrRepTim", 0x00BB, 0, 8}, 0, 0, 0, 255),
    OwnRow({"BeepFreqL", 0x0093, 0, 8, BeepFreqFromDivider, BeepDividerFromFreq}, MakeBeepFreq),
    OwnRow({"BeepFreqH", 0x0094, 0, 8, BeepFreqFromDivider, BeepDividerFromFreq}, MakeBeepFreq),
    BitRow({"DTCSInvTx", 0x00A1, 7, 1}, kPolarityTexts),
    BitRow({"DTCSInvRx", 0x00A1, 6, 1}, kPolarityTexts),
    OwnRow({"UsrCtcssFreq", 0, 0, 0}, MakeUsrCtcssFreq),
    NumRow({"PwrSavTim1", 0x00C4, 0, 8}, 0, 0, 0, 255),
    NumRow({"PwrSavTim2", 0x00C5, 0, 8}, 0, 0, 0, 255),
};

// These masks have to follow the rows: 0xC0 covers bits 7 and 6, the two polarity flags, and
// leaves the rest of that byte to others.
const OwnedBits kExpertOwned[] = {
    {0x0093, 2, 0xFF}, // BeepFreqL, BeepFreqH dividers
    {0x00A1, 1, 0xC0}, // DTCSInvRx 6, DTCSInvTx 7
    {0x00A8, 2, 0xFF}, // FastScnTim, SlwScnTim
    {0x00B9, 3, 0xFF}, // EmrSwOnTim, EmrSwOfTim, EmrStrRepTim
    {0x00C4, 2, 0xFF}, // PwrSavTim1, PwrSavTim2
    {0x01DA, 2, 0xFF}, // UsrCtcssFreq divider, big-endian
};

} // namespace

// The stored byte is one less than the real divider: 95 gives 96000 / 96 = 1000 Hz, and 0 is still
// a valid input.
int BeepFreqFromDivider(int divider) {
    return RoundHalfUpToInt(96000.0 / (divider + 1));
}

int BeepDividerFromFreq(int hz) {
    // The range keeps the divider inside a byte (31..239) and away from a division by zero.
    hz = std::clamp(hz, kBeepFreqMin, kBeepFreqMax);
    // Inverse of BeepFreqFromDivider: 1000 Hz gives 96 - 1 = 95.
    return RoundHalfUpToInt(96000.0 / hz - 1);
}

int UsrCtcssFreqFromDivider(int divider) {
    if (divider <= 0) return kUsrCtcssFreqMin; // an erased divider would divide by zero
    // The factor 10 yields tenths of a hertz: divider 1920 gives 100 Hz, returned as 1000.
    return RoundHalfUpToInt(192000.0 / divider * 10);
}

// Takes tenths of a hertz. The clamp holds the divider between 640 (300 Hz) and 3200 (60 Hz), so
// it fits the word and cannot be zero.
int UsrCtcssDividerFromFreq(int tenthsHz) {
    tenthsHz = std::clamp(tenthsHz, kUsrCtcssFreqMin, kUsrCtcssFreqMax);
    return RoundHalfUpToInt(192000.0 / (tenthsHz / 10.0));
}

void BuildExpertNodes(CTreeBuilder& b, CNode* commonSet) {
    BuildSettings(b, b.Group(commonSet, "Expert"), kExpertRows);
}

void DecodeExpert(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Expert");
    DecodeSettings(ctx.image, g, kExpertRows);
    ChildOf(g, "UsrCtcssFreq").SetInt(UsrCtcssFreqFromDivider(ctx.image.GetWord(kUsrCtcssAddress, 1)));
}

void EncodeExpert(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Expert");
    EncodeSettings(ctx.image, g, kExpertRows);
    ctx.image.PutWord(kUsrCtcssAddress, UsrCtcssDividerFromFreq(ChildOf(g, "UsrCtcssFreq").GetInt()), 1);
}

std::span<const OwnedBits> ExpertOwnedBits() {
    return kExpertOwned;
}
