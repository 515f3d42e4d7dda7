#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// User set-mode items: "CommonSet.SetMode".
void BuildSetModeNodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeSetMode(const CodecContext& ctx);
void EncodeSetMode(const CodecContext& ctx);
// The bits of the image the encoder writes.
std::span<const OwnedBits> SetModeOwnedBits();
