#include "model/sections/ExpertSection.h"

#include "model/CodecText.h"
#include "model/Decimal.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr uint32_t kUsrCtcssAddress = 0x01DA; // big-endian divider word

// In node order; the user CTCSS tone, a word, is handled between DTCSInvRx and PwrSavTim1.
const BitField kFieldsBeforeUsrCtcss[] = {
    {"FastScnTim", 0x00A8, 0, 8},
    {"SlwScnTim", 0x00A9, 0, 8},
    {"EmrSwOnTim", 0x00B9, 0, 8},
    {"EmrSwOfTim", 0x00BA, 0, 8},
    {"EmrStrRepTim", 0x00BB, 0, 8},
    {"BeepFreqL", 0x0093, 0, 8, BeepFreqFromDivider, BeepDividerFromFreq},
    {"BeepFreqH", 0x0094, 0, 8, BeepFreqFromDivider, BeepDividerFromFreq},
    {"DTCSInvTx", 0x00A1, 7, 1},
    {"DTCSInvRx", 0x00A1, 6, 1},
};

const BitField kFieldsAfterUsrCtcss[] = {
    {"PwrSavTim1", 0x00C4, 0, 8},
    {"PwrSavTim2", 0x00C5, 0, 8},
};

} // namespace

int BeepFreqFromDivider(int divider) {
    return RoundHalfUpToInt(96000.0 / (divider + 1));
}

int BeepDividerFromFreq(int hz) {
    // The range keeps the divider inside a byte (31..239) and away from a division by zero.
    hz = std::clamp(hz, kBeepFreqMin, kBeepFreqMax);
    return RoundHalfUpToInt(96000.0 / hz - 1);
}

int UsrCtcssFreqFromDivider(int divider) {
    if (divider <= 0) return kUsrCtcssFreqMin; // an erased divider would divide by zero
    return RoundHalfUpToInt(192000.0 / divider * 10);
}

int UsrCtcssDividerFromFreq(int tenthsHz) {
    tenthsHz = std::clamp(tenthsHz, kUsrCtcssFreqMin, kUsrCtcssFreqMax);
    return RoundHalfUpToInt(192000.0 / (tenthsHz / 10.0));
}

void BuildExpertNodes(CTreeBuilder& b, CNode* commonSet) {
    CNode* g = b.Group(commonSet, "Expert");
    b.Num(g, "FastScnTim", 0, 0, 0, 255);
    b.Num(g, "SlwScnTim", 0, 0, 0, 255);
    b.Num(g, "EmrSwOnTim", 0, 0, 0, 255);
    b.Num(g, "EmrSwOfTim", 0, 0, 0, 255);
    b.Num(g, "EmrStrRepTim", 0, 0, 0, 255);
    b.Add<CT7ZRBeepFreqNode>(g, "BeepFreqL", kBeepFreqMin, kBeepFreqMin, kBeepFreqMin, kBeepFreqMax);
    b.Add<CT7ZRBeepFreqNode>(g, "BeepFreqH", kBeepFreqMin, kBeepFreqMin, kBeepFreqMin, kBeepFreqMax);
    b.Bit(g, "DTCSInvTx", {{"Normal", 0}, {"Inverse", 1}});
    b.Bit(g, "DTCSInvRx", {{"Normal", 0}, {"Inverse", 1}});
    b.Add<CT7ZRUsrCtcssFreqNode>(g, "UsrCtcssFreq", kUsrCtcssFreqMin, kUsrCtcssFreqMin, kUsrCtcssFreqMin,
                                 kUsrCtcssFreqMax, 10);
    b.Num(g, "PwrSavTim1", 0, 0, 0, 255);
    b.Num(g, "PwrSavTim2", 0, 0, 0, 255);
}

void DecodeExpert(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Expert");
    for (const BitField& f : kFieldsBeforeUsrCtcss) DecodeBitField(ctx.image, g, f);
    ChildOf(g, "UsrCtcssFreq").SetInt(UsrCtcssFreqFromDivider(ctx.image.GetWord(kUsrCtcssAddress, 1)));
    for (const BitField& f : kFieldsAfterUsrCtcss) DecodeBitField(ctx.image, g, f);
}

void EncodeExpert(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Expert");
    for (const BitField& f : kFieldsBeforeUsrCtcss) EncodeBitField(ctx.image, g, f);
    ctx.image.PutWord(kUsrCtcssAddress, UsrCtcssDividerFromFreq(ChildOf(g, "UsrCtcssFreq").GetInt()), 1);
    for (const BitField& f : kFieldsAfterUsrCtcss) EncodeBitField(ctx.image, g, f);
}
