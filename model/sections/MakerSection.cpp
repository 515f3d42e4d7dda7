#include "model/sections/MakerSection.h"

#include "model/CodecText.h"
#include "model/FreqNode.h"
#include "model/SettingTable.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr uint32_t kIfFreqAddress = 0x0010;
constexpr int kIfFreqLimit = 99975000;
constexpr int kIfSignBit = 7;
// The DTCS decoder setting is stored as 1..12 and shown as 12..23.
constexpr int kDtcsDecOffset = 11;
constexpr int kDtcsDecStoredMax = 12;

// Three BCD bytes of kHz with the sign in bit 7 of the first. Only a last byte on the 25 kHz grid is
// taken as a frequency; anything else is an erased or damaged field and reads as 0.
int DecodeIfFreq(const CMemoryImage& image, uint32_t address) {
    int last = image.GetByte(address + 2);
    if (last != 0x00 && last != 0x25 && last != 0x50 && last != 0x75) return 0;
    const uint8_t bytes[3] = {static_cast<uint8_t>(image.GetByte(address) & 0x0F),
                              static_cast<uint8_t>(image.GetByte(address + 1)), static_cast<uint8_t>(last)};
    int hz = DecodeBcdFrequency(bytes);
    if (hz < 0) return 0;
    return image.GetBit(address, kIfSignBit) ? -hz : hz;
}

void EncodeIfFreq(CMemoryImage& image, uint32_t address, int value) {
    uint8_t bytes[3] = {};
    EncodeBcdFrequency(bytes, value); // the magnitude; the sign goes into bit 7 below
    if (!image.PutBlock(address, bytes, 3)) return;
    image.SetBit(address, kIfSignBit, value < 0);
}

int Inverted(int bit) {
    return bit ? 0 : 1;
}
int DtcsDecFromByte(int byte) {
    return std::clamp(byte, 1, kDtcsDecStoredMax) + kDtcsDecOffset;
}
int DtcsDecToByte(int value) {
    return std::clamp(value - kDtcsDecOffset, 1, kDtcsDecStoredMax);
}

CNode* MakeIfFreq(CTreeBuilder& b, CNode* m, const char* name) {
    return b.Add<CT7ZRIfFreqNode>(m, name, -kIfFreqLimit, -kIfFreqLimit, -kIfFreqLimit, kIfFreqLimit,
                                  1000000);
}

constexpr TextEntry kPolarityTexts[] = {{"+ (Plus)", 0}, {"- (Minus)", 1}};
constexpr TextEntry kPllRefTexts[] = {{"15.6", 0}, {"16.2", 1}};

// In node order; the IF frequency, three bytes, has a codec of its own above.
const SettingRow kMakerRows[] = {
    BitRow({"SqlDelayOn", 0x000B, 7, 1, Inverted, Inverted}, kOffOnTexts),
    NumRow({"SqlDelayTim", 0x001A, 0, 8}, 0, 0, 0, 255),
    NumRow({"SigDetTim", 0x0018, 0, 8}, 0, 0, 0, 255),
    NumRow({"NoisDetTim", 0x0019, 0, 8}, 0, 0, 0, 255),
    NumRow({"CTonAtack", 0x0020, 0, 8}, 0, 0, 0, 255),
    NumRow({"CTonRel", 0x0021, 0, 8}, 0, 0, 0, 255),
    NumRow({"CTonPs", 0x0022, 0, 8}, 0, 0, 0, 255),
    BitRow({"DtcsPolTx", 0x000B, 6, 1}, kPolarityTexts),
    BitRow({"DtcsPolRx", 0x000B, 5, 1}, kPolarityTexts),
    NumRow({"DtcsDec", 0x0023, 0, 8, DtcsDecFromByte, DtcsDecToByte}, 12, 12, 12, 23),
    NumRow({"PwrSavOfTim", 0x0015, 0, 8}, 0, 0, 0, 255),
    NumRow({"PwrSavOnTim1", 0x0016, 0, 8}, 0, 0, 0, 255),
    NumRow({"PwrSavOnTim2", 0x0017, 0, 8}, 0, 0, 0, 255),
    OwnRow({"IfFreq", 0, 0, 0}, MakeIfFreq),
    BitRow({"PllRef", 0x000B, 2, 1}, kPllRefTexts),
    NumRow({"PllFastTimTx", 0x001B, 0, 8}, 0, 0, 0, 255),
    NumRow({"PllFastTimRx", 0x001C, 0, 8}, 0, 0, 0, 255),
    NumRow({"MutTimTx", 0x001D, 0, 8}, 0, 0, 0, 255),
    NumRow({"MutTimRx", 0x001E, 0, 8}, 0, 0, 0, 255),
    BitRow({"SetModeAcs", 0x000B, 3, 1}, kInhibitEnableTexts),
};

const OwnedBits kMakerOwned[] = {
    {0x000B, 1, 0xEC},  // squelch delay, DTCS polarities, set mode access, PLL reference
    {0x0010, 3, 0xFF},  // IF frequency
    {0x0015, 10, 0xFF}, // power-save, detect, squelch delay, PLL and mute timers
    {0x0020, 4, 0xFF},  // CTCSS timing, DTCS decoding
};

} // namespace

void BuildMakerNodes(CTreeBuilder& b, CNode* makerR) {
    BuildSettings(b, makerR, kMakerRows);
}

void DecodeMaker(const CodecContext& ctx) {
    CNode& m = ctx.Node("MakerR");
    DecodeSettings(ctx.image, m, kMakerRows);
    ChildOf(m, "IfFreq").SetInt(DecodeIfFreq(ctx.image, kIfFreqAddress));
}

void EncodeMaker(const CodecContext& ctx) {
    const CNode& m = ctx.Node("MakerR");
    EncodeSettings(ctx.image, m, kMakerRows);
    EncodeIfFreq(ctx.image, kIfFreqAddress, ChildOf(m, "IfFreq").GetInt());
}

std::span<const OwnedBits> MakerOwnedBits() {
    return kMakerOwned;
}
