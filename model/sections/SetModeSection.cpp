#include "model/sections/SetModeSection.h"

#include "model/CodecText.h"
#include "model/SettingTable.h"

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

constexpr TextEntry kLightTexts[] = {{"OFF", 0}, {"Auto", 1}, {"ON", 2}};
constexpr TextEntry kLevelTexts[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}};
constexpr TextEntry kBeepLevelTexts[] = {
    {"1", 0},         {"2", 1},         {"3", 2},         {"4", 3},         {"5", 4},
    {"1(Linked)", 5}, {"2(Linked)", 6}, {"3(Linked)", 7}, {"4(Linked)", 8}, {"5(Linked)", 9}};
constexpr TextEntry kAudioFilterTexts[] = {
    {"300-3000Hz", 0}, {"0-3000Hz", 1}, {"300-3400Hz", 2}, {"0-3400Hz", 3}};
constexpr TextEntry kVoxGainTexts[] = {{"OFF", 0}, {"1", 1}, {"2", 2}, {"3", 3},
                                       {"4", 4},   {"5", 5}, {"6", 6}};
constexpr TextEntry kVoxDelayTexts[] = {{"0.5", 0}, {"1.0", 1}, {"1.5", 2},
                                        {"2.0", 3}, {"2.5", 4}, {"3.0", 5}};

// In node order. Bytes 0x00E0-0x00E5 are written whole.
const SettingRow kSetModeRows[] = {
    NumRow({"Light", 0x00A4, 0, 2, AtMost<2>, AtMost<2>}, 0, 0, 0, 255, kLightTexts),
    NumRow({"LcdCont", 0x00E0, 0, 8, LevelFromByte, LevelToByte}, 0, 0, 0, 255, kLevelTexts),
    BitRow({"BeepOn", 0x00E1, 7, 1}, kOffOnTexts),
    NumRow({"BeepLvl", 0x00E1, 0, 7, BeepLevelFromBits, BeepLevelToBits}, 0, 0, 0, 255, kBeepLevelTexts),
    NumRow({"SqlLvl", 0x00E2, 0, 8}, 0, 0, 0, 255),
    NumRow({"AfMinLvl", 0x00E3, 0, 8}, 0, 0, 0, 255),
    NumRow({"AudioFilter", 0x00A4, 2, 2, nullptr, AtMost<3>}, 0, 0, 0, 255, kAudioFilterTexts),
    NumRow({"MicGain", 0x00E4, 0, 8, LevelFromByte, LevelToByte}, 0, 0, 0, 255, kLevelTexts),
    NumRow({"VoxGain", 0x00E5, 0, 4, AtMost<6>, AtMost<6>}, 0, 0, 0, 255, kVoxGainTexts),
    NumRow({"VoxDelay", 0x00E5, 4, 4, AtMost<5>, AtMost<5>}, 0, 0, 0, 255, kVoxDelayTexts),
    // Which items the user may change in set mode.
    BitRow({"PerLight", 0x0090, 7, 1}, kInhibitEnableTexts),
    BitRow({"PerLcdCont", 0x0090, 6, 1}, kInhibitEnableTexts),
    BitRow({"PerBeepOn", 0x0090, 5, 1}, kInhibitEnableTexts),
    BitRow({"PerBeepLvl", 0x0090, 4, 1}, kInhibitEnableTexts),
    BitRow({"PerSqlLvl", 0x0090, 3, 1}, kInhibitEnableTexts),
    BitRow({"PerAfMinLvl", 0x0090, 2, 1}, kInhibitEnableTexts),
    BitRow({"PerAudioFilter", 0x0090, 1, 1}, kInhibitEnableTexts),
    BitRow({"PerMicGain", 0x0090, 0, 1}, kInhibitEnableTexts),
    BitRow({"PerVoxGain", 0x0091, 7, 1}, kInhibitEnableTexts),
    BitRow({"PerVoxDelay", 0x0091, 6, 1}, kInhibitEnableTexts),
};

const OwnedBits kSetModeOwned[] = {
    {0x0090, 1, 0xFF}, // PerLight..PerMicGain, bits 7-0
    {0x0091, 1, 0xC0}, // PerVoxGain bit 7, PerVoxDelay bit 6
    {0x00A4, 1, 0x0F}, // Light bits 1-0, AudioFilter bits 3-2
    {0x00E0, 6, 0xFF}, // LcdCont, BeepOn/BeepLvl, SqlLvl, AfMinLvl, MicGain, VoxGain/VoxDelay
};

} // namespace

void BuildSetModeNodes(CTreeBuilder& b, CNode* commonSet) {
    BuildSettings(b, b.Group(commonSet, "SetMode"), kSetModeRows);
}

void DecodeSetMode(const CodecContext& ctx) {
    DecodeSettings(ctx.image, ctx.Node("CommonSet.SetMode"), kSetModeRows);
}

void EncodeSetMode(const CodecContext& ctx) {
    EncodeSettings(ctx.image, ctx.Node("CommonSet.SetMode"), kSetModeRows);
}

std::span<const OwnedBits> SetModeOwnedBits() {
    return kSetModeOwned;
}
