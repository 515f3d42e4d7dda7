#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// Maker-reserved settings: "MakerR".
// Adds the section's nodes under its top-level group (already added to the root).
void BuildMakerNodes(CTreeBuilder& builder, CNode* makerR);
void DecodeMaker(const CodecContext& ctx);
void EncodeMaker(const CodecContext& ctx);
// The bits of the image the encoder writes.
std::span<const OwnedBits> MakerOwnedBits();
