#pragma once
// What a section codec works with, and all it needs: the image, the tree with its paths, the edition
// and the default images. A decode runs one way: section, bit fields, paths, nodes.
#include "model/DefaultDataManager.h"
#include "model/Edition.h"
#include "model/MemoryImage.h"
#include "model/Node.h"
#include "model/NodePath.h"

#include <string_view>

class CCloneManager;

struct CodecContext {
    CNode& root;
    CMemoryImage& image;
    int edition; // kEditionLMR or kEditionPMR
    CDefaultDataManager& defaults;

    CNode& Node(std::string_view path) const { return NodeAtPath(root, path); }
};

// The context of a hub's own tree, image, edition and defaults.
CodecContext MakeCodecContext(CCloneManager& hub);
