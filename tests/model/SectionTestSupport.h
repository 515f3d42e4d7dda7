#pragma once
// Image and tree helpers that the section tests share.
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/MemoryImage.h"
#include "model/Node.h"
#include "model/SectionTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ios>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace section_test {

constexpr uint32_t kImageSize = 0x3000;

inline std::vector<uint8_t> ImageBytes(const CMemoryImage& image) {
    return {image.Data(), image.Data() + image.GetSize()};
}

inline void FillImage(CMemoryImage& image, uint8_t byte) {
    for (uint32_t a = 0; a < image.GetSize(); ++a) image.SetByte(a, byte);
}

inline void FillRandom(CMemoryImage& image, unsigned seed) {
    std::mt19937 random(seed);
    for (uint32_t a = 0; a < image.GetSize(); ++a) image.SetByte(a, static_cast<int>(random() & 0xFF));
}

// The ownership checks' images: pattern 0 all clear, 1 all set, any other random from seed.
inline void FillPattern(CMemoryImage& image, int pattern, unsigned seed) {
    if (pattern == 0)
        FillImage(image, 0x00);
    else if (pattern == 1)
        FillImage(image, 0xFF);
    else
        FillRandom(image, seed);
}

inline void PutBytes(CMemoryImage& image, uint32_t address, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) image.SetByte(address + static_cast<uint32_t>(i), bytes[i]);
}

inline std::vector<uint8_t> PeekBytes(const CMemoryImage& image, uint32_t address, size_t n) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < n; ++i)
        out.push_back(static_cast<uint8_t>(image.GetByte(address + static_cast<uint32_t>(i))));
    return out;
}

// Bytes written as hex pairs, "FF C0 00", from address on.
inline void PutHex(CMemoryImage& image, uint32_t address, std::string_view hex) {
    std::istringstream in{std::string(hex)};
    unsigned value = 0;
    while (in >> std::hex >> value) image.SetByte(address++, static_cast<int>(value));
}

// text, blank-padded to width.
inline void PutText(CMemoryImage& image, uint32_t address, std::string_view text, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i)
        image.SetByte(address + i, i < text.size() ? static_cast<unsigned char>(text[i]) : ' ');
}

inline std::string Padded(const std::string& text, size_t width) {
    return text + std::string(width - text.size(), ' ');
}

inline std::vector<std::string> ChildNames(const CNode& node) {
    std::vector<std::string> names;
    for (const CNode* child : node.Children()) names.push_back(child->GetName());
    return names;
}

// Adds to mask, per byte of the image, the bits that owned gives.
inline void AddOwnedBits(std::vector<uint8_t>& mask, std::span<const OwnedBits> owned) {
    for (const OwnedBits& block : owned)
        for (uint32_t r = 0; r < block.records; ++r)
            for (uint32_t i = 0; i < block.length; ++i)
                mask.at(block.address + r * block.stride + i) |= block.mask;
}

// Per byte of the image, the bits that the named section's encoders may write.
inline std::vector<uint8_t> OwnedMask(std::string_view section) {
    std::vector<uint8_t> mask(kImageSize, 0);
    AddOwnedBits(mask, FindSection(section).owned);
    return mask;
}

// Decode then encode over whatever the image holds changes no bit outside owned. Fatal failures end
// only this call: callers wrap it in ASSERT_NO_FATAL_FAILURE.
inline void ExpectRoundTripChangesOnlyOwnedBits(CMemoryImage& image, const std::vector<uint8_t>& owned,
                                                const std::function<void()>& decode,
                                                const std::function<void()>& encode) {
    const std::vector<uint8_t> before = ImageBytes(image);
    decode();
    encode();
    for (uint32_t a = 0; a < image.GetSize(); ++a)
        ASSERT_EQ((before[a] ^ image.GetByte(a)) & ~owned[a] & 0xFF, 0) << "address " << a;
}

// With the tree decoded from the image as it is, each owned bit flipped on its own is written back by
// encode: no owned bit is left to chance.
inline void ExpectEncodeRewritesEveryOwnedBit(CMemoryImage& image, const std::vector<uint8_t>& owned,
                                              const std::function<void()>& encode) {
    const std::vector<uint8_t> settled = ImageBytes(image);
    for (uint32_t a = 0; a < image.GetSize(); ++a)
        for (int bit = 0; bit < 8; ++bit) {
            if (!(owned[a] & (1 << bit))) continue;
            image.SetByte(a, settled[a] ^ (1 << bit));
            encode();
            ASSERT_EQ(image.GetByte(a), settled[a]) << "address " << a << " bit " << bit;
        }
}

// Over patterns 0 to patterns - 1 (FillPattern, seeded with the pattern): decode then encode changes
// only owned bits, a second pass changes nothing, and every owned bit is rewritten from the tree.
inline void ExpectSettlesWritingExactlyOwnedBits(CMemoryImage& image, const std::vector<uint8_t>& owned,
                                                 int patterns, const std::function<void()>& decode,
                                                 const std::function<void()>& encode) {
    for (int pattern = 0; pattern < patterns; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        FillPattern(image, pattern, static_cast<unsigned>(pattern));
        ASSERT_NO_FATAL_FAILURE(ExpectRoundTripChangesOnlyOwnedBits(image, owned, decode, encode));
        const std::vector<uint8_t> settled = ImageBytes(image);
        decode();
        encode();
        ASSERT_EQ(ImageBytes(image), settled);
        ASSERT_NO_FATAL_FAILURE(ExpectEncodeRewritesEveryOwnedBit(image, owned, encode));
    }
}

// An encode of a tree decoded from one image onto another changes only owned bits, and over all
// trials every owned bit changes: trials 0 and 1 decode and encode over all 0x00 / all 0xFF, the
// rest decode one random image and encode onto the next.
inline void ExpectEncodeWritesExactlyOwnedBits(CMemoryImage& image, const std::vector<uint8_t>& owned,
                                               unsigned seed, int trials, const std::function<void()>& decode,
                                               const std::function<void()>& encode) {
    std::vector<uint8_t> changed(kImageSize, 0);
    std::mt19937 random(seed);
    auto fill = [&](int kind) {
        for (uint32_t a = 0; a < kImageSize; ++a)
            image.SetByte(a, kind == 0 ? 0x00 : kind == 1 ? 0xFF : static_cast<int>(random() & 0xFF));
    };
    for (int trial = 0; trial < trials; ++trial) {
        const int kind = trial < 2 ? trial : 2;
        fill(kind);
        decode();
        if (kind == 2) fill(2);
        const std::vector<uint8_t> before = ImageBytes(image);
        encode();
        const uint8_t* after = image.Data();
        for (uint32_t a = 0; a < kImageSize; ++a) {
            const uint8_t diff = before[a] ^ after[a];
            ASSERT_EQ(diff & ~owned[a], 0) << "unowned bits written at 0x" << std::hex << a;
            changed[a] |= diff;
        }
    }
    for (uint32_t a = 0; a < kImageSize; ++a)
        EXPECT_EQ(changed[a], owned[a]) << "owned bits never written at 0x" << std::hex << a;
}

// Adds to written the bits of the image that differ from fill, and fails where one is not owned.
inline void CollectWritesOverFill(const CMemoryImage& image, uint8_t fill, const std::vector<uint8_t>& owned,
                                  std::vector<uint8_t>& written) {
    for (uint32_t a = 0; a < image.GetSize(); ++a) {
        const uint8_t changed = static_cast<uint8_t>(image.GetByte(a) ^ fill);
        EXPECT_EQ(changed & ~owned[a], 0) << "address " << a;
        written[a] |= changed;
    }
}

// A hub of its own, the context of its tree and byte access to its image.
struct HubFixture {
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CodecContext ctx = MakeCodecContext(*hub);

    void Put(uint32_t address, const std::vector<uint8_t>& bytes) {
        ctx.image.PutBlock(address, bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    void PutText(uint32_t address, const std::string& text) {
        Put(address, std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::vector<uint8_t> Get(uint32_t address, uint32_t n) {
        std::vector<uint8_t> bytes(n);
        ctx.image.GetBlock(address, bytes.data(), n);
        return bytes;
    }
    std::vector<uint8_t> All() { return Get(0, ctx.image.GetSize()); }
    void Fill(uint8_t value) { Put(0, std::vector<uint8_t>(ctx.image.GetSize(), value)); }
};

// The factory bytes of each edition wherever the tone sections keep something.
void FillLmrToneAreas(CMemoryImage& image);
void FillPmrToneAreas(CMemoryImage& image);

// Every decoder of the 2-tone and 5-tone sections.
void DecodeToneSections(const CodecContext& ctx);

} // namespace section_test
