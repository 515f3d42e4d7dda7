#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

#include <cstdint>

// The sixteen user glyphs: "CommonSet.CharEdit".
void BuildCharEditNodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeCharEdit(const CodecContext& ctx);
void EncodeCharEdit(const CodecContext& ctx);
// The bits of the image the encoder writes.
std::span<const OwnedBits> CharEditOwnedBits();

// Glyph g is a 22-byte record: a reserved byte, ten big-endian words "Char<g>_<i>" of 8 x 2 pixel
// rows each, and a reserved byte.
inline constexpr int kCharGlyphs = 16;
inline constexpr int kCharWords = 10;
inline constexpr uint32_t kCharEditAddress = 0x1800;
inline constexpr uint32_t kCharRecordSize = 22;
