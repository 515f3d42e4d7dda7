/*
 * Pins down how a CMemoryImage behaves at its edges, where an address, a word or a block starts to
 * fall outside. The fixture gives each test a new zero-filled image of 0x3000 bytes, so valid
 * addresses end at 0x2FFF and untouched bytes can be expected to be 0. Two rules run through the
 * tests: reading outside yields erased memory, with the bits set, and a write that does not fit
 * completely changes nothing.
 */
#include "model/MemoryImage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kImageSize = 0x3000;

class MemoryImageTest : public ::testing::Test {
protected:
    CMemoryImage image{kImageSize};
};

TEST_F(MemoryImageTest, ConstructorAndResizeZeroFill) {
    EXPECT_EQ(image.GetSize(), kImageSize);
    for (uint32_t a = 0; a < kImageSize; ++a)
        ASSERT_EQ(image.GetByte(a), 0) << a;
    image.SetByte(0x10, 0xAB);
    image.Resize(kImageSize); // same size still clears
    EXPECT_EQ(image.GetByte(0x10), 0);
    image.Resize(16);
    EXPECT_EQ(image.GetSize(), 16u);
    EXPECT_EQ(image.GetByte(16), 0xFF);
}

TEST_F(MemoryImageTest, OutsideReadsAsErasedAndWritesAreDropped) {
    EXPECT_EQ(image.GetByte(0x3000), 0xFF);
    EXPECT_EQ(image.GetByte(0xFFFFFFFFu), 0xFF);
    EXPECT_EQ(image.GetBit(0x3000, 0), 1);
    // The byte at 0x2FFF is 0, yet the result is not 0x00FF: one byte outside makes the whole word
    // read as erased.
    EXPECT_EQ(image.GetWord(0x2FFF, 1), 0xFFFF); // second byte outside
    // The second byte's address would wrap round to 0, which is inside; the word still has to
    // count as outside.
    EXPECT_EQ(image.GetWord(0xFFFFFFFFu, 0), 0xFFFF);
    EXPECT_FALSE(image.IsValidAddress(0x3000));
    EXPECT_TRUE(image.IsValidAddress(0x2FFF));

    image.SetByte(0x3000, 0x12);
    image.SetBit(0x3000, 3, 1);
    image.PutWord(0x2FFF, 0x1234, 1);
    EXPECT_EQ(image.GetSize(), kImageSize);
    EXPECT_EQ(image.GetByte(0x2FFF), 0) << "a word half outside writes nothing";
}

TEST_F(MemoryImageTest, SetByteStoresTheLowEightBits) {
    image.SetByte(5, 0x1A5);
    EXPECT_EQ(image.GetByte(5), 0xA5);
    image.SetByte(6, -1);
    EXPECT_EQ(image.GetByte(6), 0xFF);
}

TEST_F(MemoryImageTest, PutBlockIsAllOrNothing) {
    const std::array<uint8_t, 8> mark{'V', 'O', 'R', 'N', ' ', 'I', 'n', 'c'};
    EXPECT_NE(image.PutBlock(0x2FF8, mark.data(), 8), 0);
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(image.GetByte(0x2FF8 + i), mark[i]);

    // A second image is needed because the first now holds the mark at its end; here zeros show
    // that no leading part of the refused block was written.
    CMemoryImage fresh(kImageSize);
    EXPECT_EQ(fresh.PutBlock(0x2FF9, mark.data(), 8), 0);
    for (uint32_t a = 0x2FF0; a < kImageSize; ++a)
        EXPECT_EQ(fresh.GetByte(a), 0) << a;
}

TEST_F(MemoryImageTest, BlockLengthsCannotWrapAround) {
    // address + length - 1 would wrap to a valid address for these; the block is still outside.
    std::vector<uint8_t> big(16, 0x55);
    // 0x1000 plus the first length wraps to 0x0FFF and plus the second to 0, so a check on the sum
    // alone would accept both; the last two do not wrap and are simply too long.
    const uint32_t lengths[] = {0xFFFFFFFFu, 0xFFFFFFFFu - 0x0FFF, 0x80000000u, kImageSize + 1};
    for (uint32_t length : lengths) {
        EXPECT_FALSE(image.IsValidBlock(0x1000, length)) << length;
        EXPECT_EQ(image.PutBlock(0x1000, big.data(), length), 0) << length;
        std::vector<uint8_t> out(16, 0xEE);
        image.GetBlock(0x1000, out.data(), length);
        EXPECT_EQ(out, std::vector<uint8_t>(16, 0xEE)) << length;
    }
    EXPECT_TRUE(image.IsValidBlock(0, kImageSize));
    EXPECT_FALSE(image.IsValidBlock(1, kImageSize));
}

TEST_F(MemoryImageTest, EmptyBlockIsValidOnlyInsideAndCopiesNothing) {
    uint8_t byte = 0x77;
    EXPECT_NE(image.PutBlock(0x0100, &byte, 0), 0);
    EXPECT_EQ(image.GetByte(0x0100), 0);
    // 0x3000 is one past the end: the start address must be valid even when no byte is to be
    // copied.
    EXPECT_EQ(image.PutBlock(0x3000, &byte, 0), 0);
    EXPECT_EQ(image.GetBlock(0x0100, &byte, 0), &byte);
    EXPECT_EQ(byte, 0x77);
}

TEST_F(MemoryImageTest, GetBlockCopiesOrLeavesTheDestinationAlone) {
    for (uint32_t i = 0; i < 4; ++i)
        image.SetByte(0x2FFC + i, 0x10 + i);
    std::array<uint8_t, 5> out{9, 9, 9, 9, 9};
    // The destination comes back even when nothing was copied, so the return value does not tell
    // success.
    EXPECT_EQ(image.GetBlock(0x2FFC, out.data(), 5), out.data());
    EXPECT_EQ(out, (std::array<uint8_t, 5>{9, 9, 9, 9, 9})) << "end outside: untouched";
    image.GetBlock(0x2FFC, out.data(), 4);
    EXPECT_EQ(out, (std::array<uint8_t, 5>{0x10, 0x11, 0x12, 0x13, 9}));
}

TEST_F(MemoryImageTest, WordsInBothByteOrders) {
    image.PutWord(0x0100, 0x0010, 1);
    EXPECT_EQ(image.GetByte(0x0100), 0x00);
    EXPECT_EQ(image.GetByte(0x0101), 0x10);
    EXPECT_EQ(image.GetWord(0x0100, 0), 0x1000);
    EXPECT_EQ(image.GetWord(0x0100, 1), 0x0010);
    image.PutWord(0x0200, 0x12345, 0); // low 16 bits, little-endian
    EXPECT_EQ(image.GetByte(0x0200), 0x45);
    EXPECT_EQ(image.GetByte(0x0201), 0x23);
    EXPECT_EQ(image.GetWord(0x2FFE, 1), 0x0000) << "last full word is inside";
}

TEST_F(MemoryImageTest, BitsChangeOnlyThemselves) {
    image.SetByte(0x00A1, 0x0F);
    image.SetBit(0x00A1, 7, 2); // any non-zero flag sets
    EXPECT_EQ(image.GetByte(0x00A1), 0x8F);
    image.SetBit(0x00A1, 0, 0);
    EXPECT_EQ(image.GetByte(0x00A1), 0x8E);
    EXPECT_EQ(image.GetBit(0x00A1, 7), 1);
    EXPECT_EQ(image.GetBit(0x00A1, 0), 0);
    EXPECT_EQ(image.GetBit(0x00A1, 4), 0);
    // A bit number outside 0 to 7 reads 0, unlike an address outside the image, whose bits read 1.
    for (int bit : {8, 15, -1}) {
        image.SetBit(0x00A1, bit, 1);
        EXPECT_EQ(image.GetByte(0x00A1), 0x8E) << "no byte has bit " << bit;
        EXPECT_EQ(image.GetBit(0x00A1, bit), 0) << bit;
    }
}

TEST_F(MemoryImageTest, CopyFromTakesSizeAndBytes) {
    CMemoryImage small(4);
    small.SetByte(3, 0x42);
    image.CopyFrom(small);
    EXPECT_EQ(image.GetSize(), 4u);
    EXPECT_EQ(image.GetByte(3), 0x42);
    EXPECT_EQ(image.GetByte(4), 0xFF);
}

} // namespace
