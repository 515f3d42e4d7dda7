#pragma once
#include <cstdint>
#include <vector>

// Which section owns which bits of the memory image. It documents the layout and lets a test prove
// that the codecs write nothing else.
struct OwnedBits {
    uint32_t address;
    uint32_t length; // bytes from address, each with the same mask
    uint8_t mask;    // the bits of each byte that the section's encoder may write
    const char* section;
};

const std::vector<OwnedBits>& ImageOwnership();
