#include "model/sections/SetModeSection.h"

#include "model/CodecText.h"

#include <algorithm>
#include <cstdint>

namespace {

// Levels 1-5 are stored as the level itself; the node counts from 0.
int LevelFromByte(int bits) {
    return std::clamp(bits, 1, 5) - 1;
}
int LevelToByte(int value) {
    return std::clamp((value & 0xFF) + 1, 1, 5);
}

// Bits 6-0 of the beep byte: bit 6 links the beep level to the volume, bits 3-0 hold the level 1-5
// (bits 5-4 are read as nothing and written as 0).
int BeepLevelFromBits(int bits) {
    return std::clamp(bits & 0x0F, 1, 5) + 5 * ((bits >> 6) & 1) - 1;
}
int BeepLevelToBits(int value) {
    int b = std::clamp(value, 0, 9);
    return (b >= 5 ? 0x40 : 0) | (b % 5 + 1);
}

// Every value is limited to the ones with a text before it reaches the image.
template <int Max> int AtMost(int v) {
    return std::clamp(v, 0, Max);
}

// In node order. Bytes 0x00E0-0x00E5 are written whole.
const BitField kSetModeFields[] = {
    {"Light", 0x00A4, 0, 2, AtMost<2>, AtMost<2>},
    {"LcdCont", 0x00E0, 0, 8, LevelFromByte, LevelToByte},
    {"BeepOn", 0x00E1, 7, 1},
    {"BeepLvl", 0x00E1, 0, 7, BeepLevelFromBits, BeepLevelToBits},
    {"SqlLvl", 0x00E2, 0, 8},
    {"AfMinLvl", 0x00E3, 0, 8},
    {"AudioFilter", 0x00A4, 2, 2, nullptr, AtMost<3>},
    {"MicGain", 0x00E4, 0, 8, LevelFromByte, LevelToByte},
    {"VoxGain", 0x00E5, 0, 4, AtMost<6>, AtMost<6>},
    {"VoxDelay", 0x00E5, 4, 4, AtMost<5>, AtMost<5>},
    {"PerLight", 0x0090, 7, 1},
    {"PerLcdCont", 0x0090, 6, 1},
    {"PerBeepOn", 0x0090, 5, 1},
    {"PerBeepLvl", 0x0090, 4, 1},
    {"PerSqlLvl", 0x0090, 3, 1},
    {"PerAfMinLvl", 0x0090, 2, 1},
    {"PerAudioFilter", 0x0090, 1, 1},
    {"PerMicGain", 0x0090, 0, 1},
    {"PerVoxGain", 0x0091, 7, 1},
    {"PerVoxDelay", 0x0091, 6, 1},
};

} // namespace

void BuildSetModeNodes(CTreeBuilder& b, CNode* commonSet) {
    CNode* g = b.Group(commonSet, "SetMode");
    b.Num(g, "Light", 0, 0, 0, 255, {{"OFF", 0}, {"Auto", 1}, {"ON", 2}});
    b.Num(g, "LcdCont", 0, 0, 0, 255, {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}});
    b.Bit(g, "BeepOn", {{"OFF", 0}, {"ON", 1}});
    b.Num(g, "BeepLvl", 0, 0, 0, 255,
          {{"1", 0},
           {"2", 1},
           {"3", 2},
           {"4", 3},
           {"5", 4},
           {"1(Linked)", 5},
           {"2(Linked)", 6},
           {"3(Linked)", 7},
           {"4(Linked)", 8},
           {"5(Linked)", 9}});
    b.Num(g, "SqlLvl", 0, 0, 0, 255);
    b.Num(g, "AfMinLvl", 0, 0, 0, 255);
    b.Num(g, "AudioFilter", 0, 0, 0, 255,
          {{"300-3000Hz", 0}, {"0-3000Hz", 1}, {"300-3400Hz", 2}, {"0-3400Hz", 3}});
    b.Num(g, "MicGain", 0, 0, 0, 255, {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}});
    b.Num(g, "VoxGain", 0, 0, 0, 255,
          {{"OFF", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}});
    b.Num(g, "VoxDelay", 0, 0, 0, 255,
          {{"0.5", 0}, {"1.0", 1}, {"1.5", 2}, {"2.0", 3}, {"2.5", 4}, {"3.0", 5}});
    for (const char* name : {"PerLight", "PerLcdCont", "PerBeepOn", "PerBeepLvl", "PerSqlLvl", "PerAfMinLvl",
                             "PerAudioFilter", "PerMicGain", "PerVoxGain", "PerVoxDelay"})
        b.Bit(g, name, {{"Inhibit", 0}, {"Enable", 1}});
}

void DecodeSetMode(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.SetMode");
    for (const BitField& f : kSetModeFields) DecodeBitField(ctx.image, g, f);
}

void EncodeSetMode(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.SetMode");
    for (const BitField& f : kSetModeFields) EncodeBitField(ctx.image, g, f);
}
