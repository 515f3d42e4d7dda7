#include "model/sections/MakerSection.h"

#include "model/CodecText.h"
#include "model/FreqNode.h"

#include <algorithm>
#include <cstdint>

namespace {

enum class Kind { Bit, InvertedBit, Byte, IfFreq, DtcsDec };

struct Field {
    const char* name;
    Kind kind;
    uint32_t address;
    int bit; // for the bit kinds
};

// In node order, which is also the order the codec handles them.
constexpr Field kFields[] = {
    {"SqlDelayOn", Kind::InvertedBit, 0x000B, 7},
    {"SqlDelayTim", Kind::Byte, 0x001A, 0},
    {"SigDetTim", Kind::Byte, 0x0018, 0},
    {"NoisDetTim", Kind::Byte, 0x0019, 0},
    {"CTonAtack", Kind::Byte, 0x0020, 0},
    {"CTonRel", Kind::Byte, 0x0021, 0},
    {"CTonPs", Kind::Byte, 0x0022, 0},
    {"DtcsPolTx", Kind::Bit, 0x000B, 6},
    {"DtcsPolRx", Kind::Bit, 0x000B, 5},
    {"DtcsDec", Kind::DtcsDec, 0x0023, 0},
    {"PwrSavOfTim", Kind::Byte, 0x0015, 0},
    {"PwrSavOnTim1", Kind::Byte, 0x0016, 0},
    {"PwrSavOnTim2", Kind::Byte, 0x0017, 0},
    {"IfFreq", Kind::IfFreq, 0x0010, 0},
    {"PllRef", Kind::Bit, 0x000B, 2},
    {"PllFastTimTx", Kind::Byte, 0x001B, 0},
    {"PllFastTimRx", Kind::Byte, 0x001C, 0},
    {"MutTimTx", Kind::Byte, 0x001D, 0},
    {"MutTimRx", Kind::Byte, 0x001E, 0},
    {"SetModeAcs", Kind::Bit, 0x000B, 3},
};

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

int DecodeField(const CMemoryImage& image, const Field& f) {
    switch (f.kind) {
    case Kind::Bit:
        return image.GetBit(f.address, f.bit);
    case Kind::InvertedBit:
        return image.GetBit(f.address, f.bit) ? 0 : 1;
    case Kind::Byte:
        return image.GetByte(f.address);
    case Kind::IfFreq:
        return DecodeIfFreq(image, f.address);
    case Kind::DtcsDec:
        return std::clamp(image.GetByte(f.address), 1, kDtcsDecStoredMax) + kDtcsDecOffset;
    }
    return 0;
}

void EncodeField(CMemoryImage& image, const Field& f, int value) {
    switch (f.kind) {
    case Kind::Bit:
        image.SetBit(f.address, f.bit, value != 0);
        break;
    case Kind::InvertedBit:
        image.SetBit(f.address, f.bit, value == 0);
        break;
    case Kind::Byte:
        image.SetByte(f.address, value & 0xFF);
        break;
    case Kind::IfFreq:
        EncodeIfFreq(image, f.address, value);
        break;
    case Kind::DtcsDec:
        image.SetByte(f.address, std::clamp(value - kDtcsDecOffset, 1, kDtcsDecStoredMax));
        break;
    }
}

} // namespace

void BuildMakerNodes(CTreeBuilder& b, CNode* m) {
    b.Bit(m, "SqlDelayOn", {{"OFF", 0}, {"ON", 1}});
    b.Num(m, "SqlDelayTim", 0, 0, 0, 255);
    b.Num(m, "SigDetTim", 0, 0, 0, 255);
    b.Num(m, "NoisDetTim", 0, 0, 0, 255);
    b.Num(m, "CTonAtack", 0, 0, 0, 255);
    b.Num(m, "CTonRel", 0, 0, 0, 255);
    b.Num(m, "CTonPs", 0, 0, 0, 255);
    b.Bit(m, "DtcsPolTx", {{"+ (Plus)", 0}, {"- (Minus)", 1}});
    b.Bit(m, "DtcsPolRx", {{"+ (Plus)", 0}, {"- (Minus)", 1}});
    b.Num(m, "DtcsDec", 12, 12, 12, 23);
    b.Num(m, "PwrSavOfTim", 0, 0, 0, 255);
    b.Num(m, "PwrSavOnTim1", 0, 0, 0, 255);
    b.Num(m, "PwrSavOnTim2", 0, 0, 0, 255);
    b.Add<CT7ZRIfFreqNode>(m, "IfFreq", -kIfFreqLimit, -kIfFreqLimit, -kIfFreqLimit, kIfFreqLimit, 1000000);
    b.Bit(m, "PllRef", {{"15.6", 0}, {"16.2", 1}});
    b.Num(m, "PllFastTimTx", 0, 0, 0, 255);
    b.Num(m, "PllFastTimRx", 0, 0, 0, 255);
    b.Num(m, "MutTimTx", 0, 0, 0, 255);
    b.Num(m, "MutTimRx", 0, 0, 0, 255);
    b.Bit(m, "SetModeAcs", {{"Inhibit", 0}, {"Enable", 1}});
}

void DecodeMaker(const CodecContext& ctx) {
    CNode& m = ctx.Node("MakerR");
    for (const Field& f : kFields) ChildOf(m, f.name).SetInt(DecodeField(ctx.image, f));
}

void EncodeMaker(const CodecContext& ctx) {
    const CNode& m = ctx.Node("MakerR");
    for (const Field& f : kFields) EncodeField(ctx.image, f, ChildOf(m, f.name).GetInt());
}
