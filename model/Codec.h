#pragma once
#include "model/CloneManager.h"
#include "model/MemoryImage.h"
#include "model/Node.h"
#include "model/NodeAccess.h"

#include <string_view>

// What a section codec works on: the tree, the image, the edition and the default images.
struct CodecContext {
    CNode& root;
    CMemoryImage& image;
    int edition; // 0 LMR, 1 PMR
    CDefaultDataManager& defaults;

    CNode& Node(std::string_view path) const { return NodeAtPath(root, path); }
};

// The context of a hub's own tree, image, edition and defaults.
CodecContext MakeCodecContext(CCloneManager& hub);
