#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// Common settings: "CommonSet.Common1" and "CommonSet.Common2".
void BuildCommon1Nodes(CTreeBuilder& builder, CNode* commonSet);
void BuildCommon2Nodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeCommon1(const CodecContext& ctx);
void EncodeCommon1(const CodecContext& ctx);
void DecodeCommon2(const CodecContext& ctx);
void EncodeCommon2(const CodecContext& ctx);
