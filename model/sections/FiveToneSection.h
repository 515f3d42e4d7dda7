#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// 5-tone signalling: "5ToneCodeCH" (RX and TX codes, formats, user tones, common settings).
// Adds the section's nodes under its top-level group (already added to the root).
void Build5ToneNodes(CTreeBuilder& builder, CNode* fiveToneCodeCh);
void DecodeFiveToneRxCodes(const CodecContext& ctx);
void EncodeFiveToneRxCodes(const CodecContext& ctx);
void DecodeFiveToneTxCodes(const CodecContext& ctx);
void EncodeFiveToneTxCodes(const CodecContext& ctx);
void DecodeFiveToneFormats(const CodecContext& ctx);
void EncodeFiveToneFormats(const CodecContext& ctx);
void DecodeFiveToneUserTones(const CodecContext& ctx);
void EncodeFiveToneUserTones(const CodecContext& ctx);
void DecodeFiveToneCom(const CodecContext& ctx);
void EncodeFiveToneCom(const CodecContext& ctx);
// The RX and TX code channels, formats, user tones, then the common settings.
void DecodeFiveTone(const CodecContext& ctx);
void EncodeFiveTone(const CodecContext& ctx);
// The bits of the image the encoders write.
std::span<const OwnedBits> FiveToneOwnedBits();
// One RX code channel, ch = 0..8 in the tree's order: CH1..CH8, then CHG.
void DecodeFiveToneRxCode(const CodecContext& ctx, int ch);
void EncodeFiveToneRxCode(const CodecContext& ctx, int ch);
// One TX code channel, k = 0..31.
void DecodeFiveToneTxCode(const CodecContext& ctx, int k);
void EncodeFiveToneTxCode(const CodecContext& ctx, int k);
