#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// Memory channels: the "Mch" subtree, the channel header and the 256 channel records.
// Adds the section's nodes under its top-level group (already added to the root).
void BuildMchNodes(CTreeBuilder& builder, CNode* mch);
void DecodeMch(const CodecContext& ctx);
void EncodeMch(const CodecContext& ctx);
// The bits of the image the encoder writes.
std::span<const OwnedBits> MchOwnedBits();
