#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// DTMF autodial: the eight "DTMFAutoD.DTMFDial.AD%d" entries and "DTMFAutoD.DTMFCom".
// Adds the section's nodes under its top-level group (already added to the root).
void BuildDtmfNodes(CTreeBuilder& builder, CNode* dtmfAutoD);
void DecodeDtmfEntries(const CodecContext& ctx);
void EncodeDtmfEntries(const CodecContext& ctx);
void DecodeDtmfCom(const CodecContext& ctx);
void EncodeDtmfCom(const CodecContext& ctx);
// The entries, then the common settings.
void DecodeDtmf(const CodecContext& ctx);
void EncodeDtmf(const CodecContext& ctx);
// The bits of the image the encoders write.
std::span<const OwnedBits> DtmfOwnedBits();
// One autodial entry, i = 0..7.
void DecodeDtmfEntry(const CodecContext& ctx, int i);
void EncodeDtmfEntry(const CodecContext& ctx, int i);
