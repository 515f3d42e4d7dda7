#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// Expert settings: "CommonSet.Expert".
void BuildExpertNodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeExpert(const CodecContext& ctx);
void EncodeExpert(const CodecContext& ctx);
