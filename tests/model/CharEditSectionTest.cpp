/*
 * Checks that DecodeCharEdit and EncodeCharEdit move sixteen records correctly between the memory
 * image and the "CommonSet.CharEdit" group of the node tree. A record takes 22 bytes from 0x1800
 * on: one reserved byte, ten big-endian words, one reserved byte. The words travel through the
 * tree, while the reserved bytes bypass it and are refilled from the edition's default image on
 * encoding. The tests prepare the image, decode, sometimes change a node, encode and compare
 * bytes; decoding first brings the tree in line with the image.
 */
#include "model/sections/CharEditSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace section_test;

class CharEditSectionTest : public ::testing::Test {
protected:
    // Must stay above image, because members are initialised in declaration order and image binds
    // to the hub's own memory.
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CMemoryImage& image = hub->Image();
    // Built anew at each call, so an edition set on the descriptor beforehand reaches the next
    // decode or encode.
    CodecContext ctx() { return MakeCodecContext(*hub); }
    CNode& node(const std::string& name) {
        return NodeAtPath(*hub->radioData->GetRoot(), "CommonSet.CharEdit." + name);
    }
    std::vector<uint8_t> Bytes() const { return ImageBytes(image); }
    void Fill(uint8_t byte) { FillImage(image, byte); }
};

// Default images of its own: every restored byte shows which edition's image it came from.
class MarkedDefaults : public CDefaultDataManager {
public:
    // The target has to be the image the codec encodes into, since RestoreByte writes there
    // directly. It must outlive this object, which keeps just a reference.
    explicit MarkedDefaults(CMemoryImage& target) : target_(target) {}
    int RestoreByte(int model, uint32_t address) override {
        calls.emplace_back(model, address);
        target_.SetByte(address, Mark(model, address));
        return 1;
    }
    // The high half tells the edition and the low half repeats the last hex digit of the address:
    // 0x1815 gives 0xA5 for edition 1 and 0x55 for edition 0.
    static int Mark(int model, uint32_t address) { return (model == 1 ? 0xA0 : 0x50) ^ (address & 0x0F); }
    std::vector<std::pair<int, uint32_t>> calls;

private:
    CMemoryImage& target_;
};

TEST_F(CharEditSectionTest, SixteenGlyphsOfTenWordsInOrder) {
    const CNode& group = NodeAtPath(*hub->radioData->GetRoot(), "CommonSet.CharEdit");
    ASSERT_EQ(group.Children().size(), 160u);
    for (int g = 0; g < 16; ++g)
        for (int i = 0; i < 10; ++i) {
            // The group is flat, so word i of glyph g is child 10 * g + i; Char3_4 is child 34.
            auto* word = dynamic_cast<const CNumNode*>(group.Children()[10 * g + i]);
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->GetName(), "Char" + std::to_string(g) + "_" + std::to_string(i));
            EXPECT_EQ(word->GetMin(), 0);
            EXPECT_EQ(word->GetMax(), 65535);
            EXPECT_EQ(word->GetInt(), 0);
        }
}

struct WordCase {
    const char* name;
    uint32_t address; // high byte
};

class CharEditWordTest : public CharEditSectionTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(CharEditWordTest, WordIsBigEndianAtItsPlace) {
    image.SetByte(GetParam().address, 0xAB);
    image.SetByte(GetParam().address + 1, 0xCD);
    DecodeCharEdit(ctx());
    EXPECT_EQ(node(GetParam().name).GetInt(), 0xABCD);

    // Decoding the zeroed image clears the other nodes, so nonzero bytes after the encode can come
    // from the tested word alone. The scan below includes the reserved bytes and so relies on
    // zeros for them in the hub's default image.
    Fill(0x00);
    DecodeCharEdit(ctx());
    node(GetParam().name).SetInt(0x1234);
    EncodeCharEdit(ctx());
    EXPECT_EQ(image.GetByte(GetParam().address), 0x12);
    EXPECT_EQ(image.GetByte(GetParam().address + 1), 0x34);
    for (uint32_t a = 0x1800; a < 0x1960; ++a) {
        if (a != GetParam().address && a != GetParam().address + 1) {
            ASSERT_EQ(image.GetByte(a), 0) << a;
        }
    }
}

// Word i of glyph g starts at 0x1800 + 22 * g + 1 + 2 * i. The cases include both ends of the
// range: Char15_9 gives 0x1800 + 330 + 19 = 0x195D.
INSTANTIATE_TEST_SUITE_P(Words, CharEditWordTest,
                         ::testing::Values(WordCase{"Char0_0", 0x1801}, WordCase{"Char0_9", 0x1813},
                                           WordCase{"Char1_0", 0x1817},
                                           WordCase{"Char7_4", 0x1800 + 22 * 7 + 9},
                                           WordCase{"Char15_9", 0x195D}));

TEST_F(CharEditSectionTest, ValuesBeyondSixteenBitsAreLimited) {
    DecodeCharEdit(ctx());
    // Both values are clamped to 0..65535, not cut to 16 bits: cutting would turn 70000 into
    // 0x1170 and -5 into 0xFFFB.
    node("Char3_3").SetInt(70000);
    node("Char3_4").SetInt(-5);
    EncodeCharEdit(ctx());
    EXPECT_EQ(image.GetWord(0x1800 + 22 * 3 + 7, 1), 0xFFFF);
    EXPECT_EQ(image.GetWord(0x1800 + 22 * 3 + 9, 1), 0x0000);
}

TEST_F(CharEditSectionTest, DecodeLeavesTheReservedBytesUnread) {
    // Zeros sit just where no word lies, so a decoder that is off by one byte would read 0x00FF or
    // 0xFF00 for some word.
    Fill(0xFF);
    for (int g = 0; g < 16; ++g) {
        image.SetByte(0x1800 + 22 * g, 0x00);
        image.SetByte(0x1815 + 22 * g, 0x00);
    }
    DecodeCharEdit(ctx());
    for (const CNode* word : NodeAtPath(*hub->radioData->GetRoot(), "CommonSet.CharEdit").Children())
        ASSERT_EQ(word->GetInt(), 0xFFFF) << word->GetName();
}

class CharEditRestoreTest : public CharEditSectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(CharEditRestoreTest, EncodeRestoresFirstAndLastByteOfEachRecordFromTheEdition) {
    const int edition = GetParam();
    FillRandom(image, 11);
    MarkedDefaults defaults(image);
    // Assembled by hand so that the recording defaults and the edition under test replace those of
    // the hub.
    CodecContext context{*hub->radioData->GetRoot(), image, edition, defaults};
    DecodeCharEdit(context);
    EncodeCharEdit(context);
    // Two restores per record, first byte before last, make 32 calls. Asserting the count also
    // keeps the indexing below in range.
    ASSERT_EQ(defaults.calls.size(), 32u);
    for (int g = 0; g < 16; ++g) {
        const uint32_t first = 0x1800 + 22 * g, last = 0x1815 + 22 * g;
        EXPECT_EQ(defaults.calls[2 * g], std::make_pair(edition, first));
        EXPECT_EQ(defaults.calls[2 * g + 1], std::make_pair(edition, last));
        EXPECT_EQ(image.GetByte(first), MarkedDefaults::Mark(edition, first));
        EXPECT_EQ(image.GetByte(last), MarkedDefaults::Mark(edition, last));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CharEditRestoreTest, ::testing::Values(0, 1));

TEST_F(CharEditSectionTest, EncodeTakesTheReservedBytesFromTheHubsDefaultImage) {
    for (int edition : {kEditionLMR, kEditionPMR}) {
        hub->model->GetDescriptor()->SetValue(edition);
        Fill(0xFF);
        DecodeCharEdit(ctx());
        EncodeCharEdit(ctx());
        const CMemoryImage& defaults =
            dynamic_cast<CT7ZRDefaultDataManager&>(*hub->defaults).GetDefaultImage(edition);
        for (int g = 0; g < 16; ++g) {
            EXPECT_EQ(image.GetByte(0x1800 + 22 * g), defaults.GetByte(0x1800 + 22 * g));
            EXPECT_EQ(image.GetByte(0x1815 + 22 * g), defaults.GetByte(0x1815 + 22 * g));
        }
        EXPECT_EQ(image.GetByte(0x195F), defaults.GetByte(0x195F));
        EXPECT_EQ(image.GetByte(0x1960), 0xFF); // the next section's
        EXPECT_EQ(image.GetByte(0x17FF), 0xFF);
    }
}

TEST_F(CharEditSectionTest, WritesExactlyTheBitsItOwns) {
    const std::vector<uint8_t> owned = OwnedMask("character editor");
    const auto decode = [&] { DecodeCharEdit(ctx()); };
    const auto encode = [&] { EncodeCharEdit(ctx()); };
    for (int pattern = 0; pattern < 3; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        FillPattern(image, pattern, 5);
        // A fatal failure inside the helper returns from the helper alone; the wrapper makes it
        // stop this test too.
        ASSERT_NO_FATAL_FAILURE(ExpectRoundTripChangesOnlyOwnedBits(image, owned, decode, encode));
        // The first round trip may replace reserved bytes with their defaults; after that, another
        // one must change nothing.
        const std::vector<uint8_t> settled = Bytes();
        decode();
        encode();
        ASSERT_EQ(Bytes(), settled);
    }
    // Every owned byte is rewritten, from the tree or from the default image.
    const std::vector<uint8_t> settled = Bytes();
    for (uint32_t a = 0; a < image.GetSize(); ++a) {
        if (owned[a] != 0xFF) {
            ASSERT_EQ(owned[a], 0) << a;
            continue;
        }
        // No decode may come between this line and the encode: it would load the inverted byte
        // into the tree, and the old value would be lost. The encode also repairs the byte before
        // the next address is tried.
        image.SetByte(a, settled[a] ^ 0xFF);
        EncodeCharEdit(ctx());
        ASSERT_EQ(image.GetByte(a), settled[a]) << "address " << a;
    }
}

} // namespace
