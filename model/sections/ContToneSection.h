#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// Continuous tones: the nine "ContTon.Tone%d" entries.
// Adds the section's nodes under its top-level group (already added to the root).
void BuildContToneNodes(CTreeBuilder& builder, CNode* contTon);
void DecodeContTones(const CodecContext& ctx);
void EncodeContTones(const CodecContext& ctx);
// The bits of the image the encoder writes.
std::span<const OwnedBits> ContToneOwnedBits();
