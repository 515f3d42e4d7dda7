#pragma once
// What a section codec works with, and all it needs: the image, the tree with its paths, the edition
// and the default images. A decode runs one way: section, bit fields, paths, nodes.
#include "model/DefaultDataManager.h"
#include "model/Edition.h"
#include "model/MemoryImage.h"
#include "model/Node.h"
#include "model/NodePath.h"

#include <cstdint>
#include <span>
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

// Bits of the image that a section's encoder writes, declared beside its codec: they document the layout
// and let the tests prove that the encoder writes these and nothing else.
struct OwnedBits {
    uint32_t address;
    uint32_t length; // bytes from address, each with the same mask
    uint8_t mask;    // the bits of each byte that the encoder may write
    // The same bytes in each of records records, stride bytes apart.
    uint32_t records = 1;
    uint32_t stride = 0;
};
