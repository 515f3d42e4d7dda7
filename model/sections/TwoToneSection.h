#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// 2-tone signalling: "2ToneCodeCH" (RX code channels, TX code, common settings).
// Adds the section's nodes under its top-level group (already added to the root).
void Build2ToneNodes(CTreeBuilder& builder, CNode* twoToneCodeCh);
void DecodeTwoToneRxCodes(const CodecContext& ctx);
void EncodeTwoToneRxCodes(const CodecContext& ctx);
void DecodeTwoToneTxCode(const CodecContext& ctx);
void EncodeTwoToneTxCode(const CodecContext& ctx);
void DecodeTwoToneCom(const CodecContext& ctx);
void EncodeTwoToneCom(const CodecContext& ctx);
// One RX code channel, ch = 0..3.
void DecodeTwoToneRxCode(const CodecContext& ctx, int ch);
void EncodeTwoToneRxCode(const CodecContext& ctx, int ch);
