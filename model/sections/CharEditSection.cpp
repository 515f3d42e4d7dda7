/*
 * Builds, decodes and encodes the user glyphs as 160 number nodes lying flat under one group, ten
 * words to a glyph. The nodes must be built before either codec runs, because both find them by
 * the names that WordName forms. Decoding touches the words alone, while encoding also restores
 * the byte before and the byte after them in each record.
 */
#include "model/sections/CharEditSection.h"

#include <string>

namespace {

std::string WordName(int g, int i) {
    return "Char" + std::to_string(g) + "_" + std::to_string(i);
}

uint32_t RecordAddress(int g) {
    return kCharEditAddress + kCharRecordSize * static_cast<uint32_t>(g);
}

// The 1 skips the reserved first byte: word 2 of glyph 1 lies at 0x1800 + 22 + 1 + 4 = 0x181B.
uint32_t WordAddress(int g, int i) {
    return RecordAddress(g) + 1 + 2 * static_cast<uint32_t>(i);
}

// 16 records of 22 bytes: ten words, and the first and last byte restored from the default image.
const OwnedBits kCharEditOwned[] = {
    {kCharEditAddress, kCharGlyphs* kCharRecordSize, 0xFF},
};

} // namespace

void BuildCharEditNodes(CTreeBuilder& b, CNode* commonSet) {
    CNode* group = b.Group(commonSet, "CharEdit");
    for (int g = 0; g < kCharGlyphs; ++g)
        for (int i = 0; i < kCharWords; ++i) b.Num(group, WordName(g, i), 0, 0, 0, 65535);
}

void DecodeCharEdit(const CodecContext& ctx) {
    CNode& group = ctx.Node("CommonSet.CharEdit");
    for (int g = 0; g < kCharGlyphs; ++g)
        for (int i = 0; i < kCharWords; ++i)
            ChildOf(group, WordName(g, i)).SetInt(ctx.image.GetWord(WordAddress(g, i), 1));
}

void EncodeCharEdit(const CodecContext& ctx) {
    CNode& group = ctx.Node("CommonSet.CharEdit");
    for (int g = 0; g < kCharGlyphs; ++g) {
        // The bytes around the words are the transceiver's; they always get their factory contents.
        ctx.defaults.RestoreByte(ctx.edition, RecordAddress(g));
        for (int i = 0; i < kCharWords; ++i)
            ctx.image.PutWord(WordAddress(g, i), ChildOf(group, WordName(g, i)).GetInt() & 0xFFFF, 1);
        ctx.defaults.RestoreByte(ctx.edition, RecordAddress(g) + kCharRecordSize - 1);
    }
}

std::span<const OwnedBits> CharEditOwnedBits() {
    return kCharEditOwned;
}
