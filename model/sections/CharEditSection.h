#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// The sixteen user glyphs: "CommonSet.CharEdit".
void BuildCharEditNodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeCharEdit(const CodecContext& ctx);
void EncodeCharEdit(const CodecContext& ctx);
