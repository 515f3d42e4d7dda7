#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// Key assignments and display: "CommonSet.KeyDisp".
void BuildKeyDispNodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeKeyDisp(const CodecContext& ctx);
void EncodeKeyDisp(const CodecContext& ctx);
