#include "model/sections/ContToneSection.h"

#include "model/CodecText.h"

#include <cstdint>
#include <string>

namespace {

// Nine entries of three bytes: RX code in byte 0 and the high nibble of byte 1, TX code in the low
// nibble of byte 1 and byte 2 (the same tone pair form as bytes 6-8 of a channel record).
constexpr int kContToneCount = 9;
constexpr uint32_t kContToneBase = 0x0200;
constexpr uint32_t kContToneStride = 3;

CNode& ToneEntry(const CodecContext& ctx, int i) {
    return ctx.Node("ContTon.Tone" + std::to_string(i + 1));
}

const OwnedBits kContToneOwned[] = {
    {kContToneBase, kContToneCount* kContToneStride, 0xFF}, // nine RX/TX tone pairs, 3 bytes each
};

} // namespace

void BuildContToneNodes(CTreeBuilder& builder, CNode* contTon) {
    for (int i = 1; i <= kContToneCount; ++i) {
        CNode* tone = builder.Group(contTon, "Tone" + std::to_string(i));
        CTreeBuilder::AddToneTable(*builder.Num(tone, "CTonRx", 0, 0, 0, 5000));
        CTreeBuilder::AddToneTable(*builder.Num(tone, "CTonTx", 0, 0, 0, 5000));
    }
}

void DecodeContTones(const CodecContext& ctx) {
    for (int i = 0; i < kContToneCount; ++i) {
        CNode& tone = ToneEntry(ctx, i);
        uint32_t a = kContToneBase + kContToneStride * i;
        int b0 = ctx.image.GetByte(a), b1 = ctx.image.GetByte(a + 1), b2 = ctx.image.GetByte(a + 2);
        ChildOf(tone, "CTonRx").SetInt(ToneCodeDecode(b0 * 16 + (b1 >> 4)));
        ChildOf(tone, "CTonTx").SetInt(ToneCodeDecode((b1 & 0x0F) * 256 + b2));
    }
}

void EncodeContTones(const CodecContext& ctx) {
    for (int i = 0; i < kContToneCount; ++i) {
        const CNode& tone = ToneEntry(ctx, i);
        uint32_t a = kContToneBase + kContToneStride * i;
        int rx = ToneCodeEncode(ChildOf(tone, "CTonRx").GetInt());
        int tx = ToneCodeEncode(ChildOf(tone, "CTonTx").GetInt());
        ctx.image.SetByte(a, rx >> 4);
        ctx.image.SetByte(a + 1, ((rx & 0x0F) << 4) | (tx >> 8));
        ctx.image.SetByte(a + 2, tx & 0xFF);
    }
}

std::span<const OwnedBits> ContToneOwnedBits() {
    return kContToneOwned;
}
