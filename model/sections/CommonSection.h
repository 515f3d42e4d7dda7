#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

#include <string>

// Common settings: "CommonSet.Common1" and "CommonSet.Common2".
void BuildCommon1Nodes(CTreeBuilder& builder, CNode* commonSet);
void BuildCommon2Nodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeCommon1(const CodecContext& ctx);
void EncodeCommon1(const CodecContext& ctx);
void DecodeCommon2(const CodecContext& ctx);
void EncodeCommon2(const CodecContext& ctx);
// The bits of the image each encoder writes.
std::span<const OwnedBits> Common1OwnedBits();
std::span<const OwnedBits> Common2OwnedBits();

// Width of each clone comment line in the image, and of the comment a clone data file carries.
inline constexpr size_t kCommentWidth = 16;
inline constexpr size_t kCloneFileCommentLength = 32;

// The comment of a clone data file: Comment1 followed at once by Comment2, as the nodes hold them, cut to
// 32 characters.
std::string CloneFileComment(const CNode& root);
