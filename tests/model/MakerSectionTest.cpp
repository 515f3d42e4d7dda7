/*
 * Checks DecodeMaker, which turns EEPROM image bytes into the nodes under "MakerR", and
 * EncodeMaker, which writes those nodes back. The fixture's hub holds both the image and the node
 * tree, so a decode test prepares bytes and then reads nodes, while an encode test prepares nodes
 * and then reads bytes. Filling the image comes first, since it sets the background against which
 * stray or missing writes show up. Parameterised suites cover the packed frequency, the offset
 * DTCS value and the single bits. The closing tests run the whole section and compare the complete
 * image, bit by bit where an ownership mask applies.
 */
#include "model/sections/MakerSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace section_test;

// GoogleTest builds a new fixture object for each test and each parameter, so node values and
// image bytes never carry over from one case to the next. The helpers dereference hub and
// therefore work only once SetUp has run.
class MakerTest : public ::testing::Test {
protected:
    void SetUp() override { hub = CreateT7ZRHub(); }

    CodecContext Ctx() { return MakeCodecContext(*hub); }
    CMemoryImage& Image() { return *hub->eeprom; }
    // The name is relative to the "MakerR" group. The reference points into the tree held by hub,
    // so it must not outlive the fixture.
    CNode& Child(const std::string& name) { return NodeAtPath(*hub->radioData->GetRoot(), "MakerR." + name); }
    void Fill(uint8_t value) { FillImage(Image(), value); }
    void Put(uint32_t address, const std::vector<uint8_t>& bytes) { PutBytes(Image(), address, bytes); }
    std::vector<uint8_t> Get(uint32_t address, uint32_t n) { return PeekBytes(Image(), address, n); }

    std::unique_ptr<CT7ZRCloneManager> hub;
};

// Runs on a hub that has decoded nothing, which is why the current value is expected to equal the
// default. Child order counts too: the table is matched by index, not looked up by name.
TEST_F(MakerTest, BuildsNodesInOrderWithRangesAndTexts) {
    struct Expected {
        const char* name;
        int min, max, def;
        std::vector<std::pair<std::string, int>> texts;
        // True where the node must also be a CBitNode; these are the rows with a 0 to 1 range and
        // two texts.
        bool bit;
    };
    using T = std::vector<std::pair<std::string, int>>;
    const std::vector<Expected> expected = {
        {"SqlDelayOn", 0, 1, 0, T{{"OFF", 0}, {"ON", 1}}, true},
        {"SqlDelayTim", 0, 255, 0, {}, false},
        {"SigDetTim", 0, 255, 0, {}, false},
        {"NoisDetTim", 0, 255, 0, {}, false},
        {"CTonAtack", 0, 255, 0, {}, false},
        {"CTonRel", 0, 255, 0, {}, false},
        {"CTonPs", 0, 255, 0, {}, false},
        {"DtcsPolTx", 0, 1, 0, T{{"+ (Plus)", 0}, {"- (Minus)", 1}}, true},
        {"DtcsPolRx", 0, 1, 0, T{{"+ (Plus)", 0}, {"- (Minus)", 1}}, true},
        {"DtcsDec", 12, 23, 12, {}, false},
        {"PwrSavOfTim", 0, 255, 0, {}, false},
        {"PwrSavOnTim1", 0, 255, 0, {}, false},
        {"PwrSavOnTim2", 0, 255, 0, {}, false},
        {"IfFreq", -99975000, 99975000, -99975000, {}, false},
        {"PllRef", 0, 1, 0, T{{"15.6", 0}, {"16.2", 1}}, true},
        {"PllFastTimTx", 0, 255, 0, {}, false},
        {"PllFastTimRx", 0, 255, 0, {}, false},
        {"MutTimTx", 0, 255, 0, {}, false},
        {"MutTimRx", 0, 255, 0, {}, false},
        {"SetModeAcs", 0, 1, 0, T{{"Inhibit", 0}, {"Enable", 1}}, true},
    };
    const CNode& group = NodeAtPath(*hub->radioData->GetRoot(), "MakerR");
    // Has to be a fatal check, because the loop indexes Children() by the table's size and would
    // run past the end of a shorter group.
    ASSERT_EQ(group.Children().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const CNode* node = group.Children()[i];
        const Expected& e = expected[i];
        EXPECT_EQ(node->GetName(), e.name);
        auto* value = dynamic_cast<const CListValue*>(node);
        // Stops the test before the null pointer from a failed cast is used below.
        ASSERT_NE(value, nullptr) << e.name;
        EXPECT_EQ(value->GetMin(), e.min) << e.name;
        EXPECT_EQ(value->GetMax(), e.max) << e.name;
        EXPECT_EQ(value->GetDefault(), e.def) << e.name;
        EXPECT_EQ(value->GetValue(), e.def) << e.name;
        EXPECT_EQ(value->Texts(), e.texts) << e.name;
        EXPECT_EQ(dynamic_cast<const CBitNode*>(node) != nullptr, e.bit) << e.name;
    }
    // A cast to a reference throws std::bad_cast if the node has another type, so this line also
    // checks the class. Text is in units of 1,000,000 Hz: "-10.7" becomes -10700000.
    auto& ifFreq = dynamic_cast<CT7ZRIfFreqNode&>(Child("IfFreq"));
    EXPECT_EQ(ifFreq.GetUnit(), 1000000);
    ifFreq.SetText("-10.7");
    EXPECT_EQ(ifFreq.GetInt(), -10700000);
}

// ---- IF frequency ----

struct IfDecodeCase {
    std::vector<uint8_t> bytes;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// The cast to int makes each byte print as a number instead of a character.
void PrintTo(const IfDecodeCase& c, std::ostream* os) {
    for (uint8_t b : c.bytes) *os << std::hex << int(b) << " ";
}

class IfFreqDecodeTest : public MakerTest, public ::testing::WithParamInterface<IfDecodeCase> {};

TEST_P(IfFreqDecodeTest, Decodes) {
    Fill(0x00);
    // Starts the node at a value that no case expects. The rejected patterns must then show that
    // the decoder really stores 0 and does not just leave the old value in place.
    Child("IfFreq").SetInt(12345000);
    Put(0x0010, GetParam().bytes);
    DecodeMaker(Ctx());
    EXPECT_EQ(Child("IfFreq").GetInt(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IfFreqDecodeTest,
    ::testing::Values(IfDecodeCase{{0x81, 0x07, 0x00}, -10700000}, IfDecodeCase{{0x01, 0x07, 0x00}, 10700000},
                      IfDecodeCase{{0x84, 0x72, 0x50}, -47250000}, IfDecodeCase{{0x09, 0x99, 0x75}, 99975000},
                      IfDecodeCase{{0x89, 0x99, 0x75}, -99975000}, IfDecodeCase{{0x00, 0x00, 0x25}, 25000},
                      IfDecodeCase{{0xF1, 0x07, 0x00}, -10700000}, // bits 6-4 ignored
                      IfDecodeCase{{0x71, 0x07, 0x00}, 10700000},
                      IfDecodeCase{{0x01, 0x07, 0x30}, 0}, // off the 25 kHz grid
                      IfDecodeCase{{0xFF, 0xFF, 0xFF}, 0}, // erased
                      IfDecodeCase{{0x8A, 0x00, 0x00}, 0}, // not decimal
                      IfDecodeCase{{0x00, 0x0A, 0x50}, 0}, //
                      IfDecodeCase{{0x80, 0x00, 0x00}, 0}));

struct IfEncodeCase {
    int value;
    std::vector<uint8_t> bytes;
};

void PrintTo(const IfEncodeCase& c, std::ostream* os) {
    *os << c.value;
}

class IfFreqEncodeTest : public MakerTest, public ::testing::WithParamInterface<IfEncodeCase> {};

// All 24 bits are written, whatever the image held.
TEST_P(IfFreqEncodeTest, Encodes) {
    // Two opposite backgrounds are needed: a bit left unwritten would match the expected bytes on
    // one fill but not on the other. This includes bits 6-4 of the first byte, which must come out
    // as 0. The bytes on either side, 0x000F and 0x0013, must keep the fill.
    for (uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
        Fill(fill);
        Child("IfFreq").SetInt(GetParam().value);
        EncodeMaker(Ctx());
        EXPECT_EQ(Get(0x0010, 3), GetParam().bytes) << "fill " << int(fill);
        EXPECT_EQ(Image().GetByte(0x000F), fill);
        EXPECT_EQ(Image().GetByte(0x0013), fill);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IfFreqEncodeTest,
    ::testing::Values(IfEncodeCase{-10700000, {0x81, 0x07, 0x00}}, IfEncodeCase{10700000, {0x01, 0x07, 0x00}},
                      IfEncodeCase{0, {0x00, 0x00, 0x00}}, IfEncodeCase{-99975000, {0x89, 0x99, 0x75}},
                      IfEncodeCase{99975000, {0x09, 0x99, 0x75}}, IfEncodeCase{-25000, {0x80, 0x00, 0x25}},
                      IfEncodeCase{-47250999, {0x84, 0x72, 0x50}})); // Hz below 1 kHz cut

// ---- DTCS decoding ----

struct DtcsDecodeCase {
    int byte;
    int value;
};

void PrintTo(const DtcsDecodeCase& c, std::ostream* os) {
    *os << "byte " << c.byte;
}

class DtcsDecDecodeTest : public MakerTest, public ::testing::WithParamInterface<DtcsDecodeCase> {};

TEST_P(DtcsDecDecodeTest, DecodesLimited) {
    Fill(0x00);
    Image().SetByte(0x0023, GetParam().byte);
    DecodeMaker(Ctx());
    EXPECT_EQ(Child("DtcsDec").GetInt(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, DtcsDecDecodeTest,
                         ::testing::Values(DtcsDecodeCase{0, 12}, DtcsDecodeCase{1, 12},
                                           DtcsDecodeCase{3, 14}, DtcsDecodeCase{12, 23},
                                           DtcsDecodeCase{13, 23}, DtcsDecodeCase{15, 23},
                                           DtcsDecodeCase{255, 23}));

struct DtcsEncodeCase {
    int value;
    int byte;
};

void PrintTo(const DtcsEncodeCase& c, std::ostream* os) {
    *os << "value " << c.value;
}

class DtcsDecEncodeTest : public MakerTest, public ::testing::WithParamInterface<DtcsEncodeCase> {};

TEST_P(DtcsDecEncodeTest, EncodesLimited) {
    // Starting from all ones shows that the whole byte is replaced: value 12 must leave exactly 1,
    // with no high bits surviving from the fill.
    Fill(0xFF);
    Child("DtcsDec").SetInt(GetParam().value);
    EncodeMaker(Ctx());
    EXPECT_EQ(Image().GetByte(0x0023), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(Cases, DtcsDecEncodeTest,
                         ::testing::Values(DtcsEncodeCase{12, 1}, DtcsEncodeCase{17, 6},
                                           DtcsEncodeCase{23, 12},
                                           DtcsEncodeCase{0, 1},     // clamped by the node to 12
                                           DtcsEncodeCase{99, 12})); // clamped by the node to 23

// ---- bits and bytes ----

struct BitCase {
    const char* node;
    int bit; // of 0x000B
    // Set when a 1 in the image decodes to 0 in the node.
    bool inverted;
};

void PrintTo(const BitCase& c, std::ostream* os) {
    *os << c.node;
}

class MakerBitTest : public MakerTest, public ::testing::WithParamInterface<BitCase> {};

TEST_P(MakerBitTest, DecodesAndEncodesItsBitOnly) {
    const BitCase& c = GetParam();
    for (int state : {0, 1}) {
        Fill(0x00);
        Image().SetBit(0x000B, c.bit, state);
        DecodeMaker(Ctx());
        EXPECT_EQ(Child(c.node).GetInt(), c.inverted ? !state : state);
    }
    for (uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
        Fill(fill);
        // Decoding first brings the other nodes that share this byte into line with the fill.
        // Without it, the encoder would write their old values and the comparison below would see
        // more than one changed bit.
        DecodeMaker(Ctx());
        int decoded = Child(c.node).GetInt();
        Child(c.node).SetInt(!decoded);
        EncodeMaker(Ctx());
        // Only the node's own bit may flip. For bit 2 the byte goes from 0x00 to 0x04, or from
        // 0xFF to 0xFB.
        EXPECT_EQ(Image().GetByte(0x000B), fill ^ (1 << c.bit)) << c.node;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MakerBitTest,
                         ::testing::Values(BitCase{"SqlDelayOn", 7, true}, BitCase{"DtcsPolTx", 6, false},
                                           BitCase{"DtcsPolRx", 5, false}, BitCase{"SetModeAcs", 3, false},
                                           BitCase{"PllRef", 2, false}));

TEST_F(MakerTest, SqlDelayOnIsOnWhenItsBitIsClear) {
    Fill(0x00);
    DecodeMaker(Ctx());
    EXPECT_EQ(Child("SqlDelayOn").GetText(), "ON");
}

// Each timer reads and writes its own byte: distinct values catch a swapped address.
TEST_F(MakerTest, TimersUseTheirOwnBytes) {
    const std::vector<std::pair<const char*, uint32_t>> timers = {
        {"PwrSavOfTim", 0x15}, {"PwrSavOnTim1", 0x16}, {"PwrSavOnTim2", 0x17}, {"SigDetTim", 0x18},
        {"NoisDetTim", 0x19},  {"SqlDelayTim", 0x1A},  {"PllFastTimTx", 0x1B}, {"PllFastTimRx", 0x1C},
        {"MutTimTx", 0x1D},    {"MutTimRx", 0x1E},     {"CTonAtack", 0x20},    {"CTonRel", 0x21},
        {"CTonPs", 0x22}};
    Fill(0x00);
    for (size_t i = 0; i < timers.size(); ++i) Image().SetByte(timers[i].second, static_cast<int>(0xF0 + i));
    DecodeMaker(Ctx());
    for (size_t i = 0; i < timers.size(); ++i)
        EXPECT_EQ(Child(timers[i].first).GetInt(), static_cast<int>(0xF0 + i)) << timers[i].first;

    Fill(0x00);
    // Nodes are set without a decode, using numbers different from the first half, so values left
    // over from decoding cannot satisfy the checks.
    for (size_t i = 0; i < timers.size(); ++i) Child(timers[i].first).SetInt(static_cast<int>(10 + i));
    EncodeMaker(Ctx());
    for (size_t i = 0; i < timers.size(); ++i)
        EXPECT_EQ(Image().GetByte(timers[i].second), static_cast<int>(10 + i)) << timers[i].first;
    // This address lies between two timer bytes but belongs to none of them, so encoding must
    // leave it at zero.
    EXPECT_EQ(Image().GetByte(0x001F), 0x00);
}

// ---- whole section ----

// Bytes 0x0000-0x002F of both factory images.
const uint8_t kFactory[48] = {0x23, 0x36, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA6, 0x9C, 0x71, 0xC0,
                              0x00, 0x00, 0x00, 0x00, 0x84, 0x72, 0x50, 0x3B, 0x41, 0x0D, 0x32, 0x64,
                              0x0A, 0x14, 0x32, 0x05, 0x05, 0x0A, 0x0F, 0x0F, 0x8C, 0x05, 0x19, 0x03,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Byte 0x000B is 0xC0 here: bit 7 set means SqlDelayOn is 0 through its inversion, and bit 6 set
// means DtcsPolTx is 1. The non-zero bytes at 0x0013, 0x0014 and 0x001F feed none of the listed
// timers or fields, and must survive the round trip.
TEST_F(MakerTest, FactoryAreaDecodesAndEncodesBackUnchanged) {
    Fill(0x00);
    Image().PutBlock(0, kFactory, sizeof kFactory);
    // A separate copy is needed because encoding modifies the hub's image in place.
    CMemoryImage before;
    before.CopyFrom(Image());
    DecodeMaker(Ctx());
    const std::vector<std::pair<const char*, int>> values = {
        {"SqlDelayOn", 0},     {"SqlDelayTim", 50},   {"SigDetTim", 10},   {"NoisDetTim", 20},
        {"CTonAtack", 140},    {"CTonRel", 5},        {"CTonPs", 25},      {"DtcsPolTx", 1},
        {"DtcsPolRx", 0},      {"DtcsDec", 14},       {"PwrSavOfTim", 13}, {"PwrSavOnTim1", 50},
        {"PwrSavOnTim2", 100}, {"IfFreq", -47250000}, {"PllRef", 0},       {"PllFastTimTx", 5},
        {"PllFastTimRx", 5},   {"MutTimTx", 10},      {"MutTimRx", 15},    {"SetModeAcs", 0}};
    for (const auto& [name, value] : values) EXPECT_EQ(Child(name).GetInt(), value) << name;
    EXPECT_EQ(Child("IfFreq").GetText(), "-47.25000");
    EncodeMaker(Ctx());
    for (uint32_t a = 0; a < kImageSize; ++a)
        ASSERT_EQ(Image().GetByte(a), before.GetByte(a)) << std::hex << a;
}

// Whatever the image holds, decode + encode writes only the section's bits, and a second pass
// changes nothing.
TEST_F(MakerTest, EncoderWritesOnlyOwnedBitsAndSettles) {
    const std::vector<uint8_t> mask = OwnedMask("maker-reserved");
    // The fixed seed repeats the same images on every run, so a failure can be reproduced.
    std::mt19937 random(11);
    std::vector<std::vector<uint8_t>> images = {std::vector<uint8_t>(kImageSize, 0x00),
                                                std::vector<uint8_t>(kImageSize, 0xFF)};
    for (int n = 0; n < 6; ++n) {
        std::vector<uint8_t> bytes(kImageSize);
        for (auto& b : bytes) b = static_cast<uint8_t>(random());
        // A number ending in 75 is always a multiple of 25, so the grid check cannot reject it.
        // The three digits above stay random.
        if (n % 2) bytes[0x0012] = 0x75; // a frequency the decoder takes
        images.push_back(bytes);
    }
    for (const auto& bytes : images) {
        Image().PutBlock(0, bytes.data(), kImageSize);
        // A fatal failure inside a helper only returns from that helper; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(ExpectRoundTripChangesOnlyOwnedBits(
            Image(), mask, [&] { DecodeMaker(Ctx()); }, [&] { EncodeMaker(Ctx()); }));
        // The first pass may change owned bits, as when DTCS byte 255 decodes to 23 and is written
        // back as 12. From then on 12 gives 23 and 23 gives 12, so the image must stay the same.
        const std::vector<uint8_t> once = ImageBytes(Image());
        DecodeMaker(Ctx());
        EncodeMaker(Ctx());
        EXPECT_EQ(ImageBytes(Image()), once);
    }
}

// Every bit the table gives the section is one the encoder does write.
TEST_F(MakerTest, OwnershipListsNoBitTheEncoderLeavesAlone) {
    const std::vector<uint8_t> mask = OwnedMask("maker-reserved");
    // Collects, over all four runs, each bit that ended up different from its fill.
    std::vector<uint8_t> changed(kImageSize, 0);
    // Both fills are needed because a bit that is always written as 0, such as bits 6-4 of 0x0010,
    // differs only from the 0xFF background. Both range ends are needed for bits that follow the
    // value.
    for (uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
        for (bool atMax : {false, true}) {
            Fill(fill);
            DecodeMaker(Ctx());
            // Every node to one end of its range.
            for (const CNode* node : NodeAtPath(*hub->radioData->GetRoot(), "MakerR").Children()) {
                auto* range = dynamic_cast<const CRangeValue*>(node);
                ASSERT_NE(range, nullptr) << node->GetName();
                Child(node->GetName()).SetInt(atMax ? range->GetMax() : range->GetMin());
            }
            EncodeMaker(Ctx());
            for (uint32_t a = 0; a < kImageSize; ++a)
                changed[a] |= static_cast<uint8_t>(Image().GetByte(a) ^ fill);
        }
    }
    // Checks one direction only: owned bits must have changed at least once. Changes outside the
    // mask are left to the preceding test.
    for (uint32_t a = 0; a < kImageSize; ++a) EXPECT_EQ(changed[a] & mask[a], mask[a]) << std::hex << a;
}

} // namespace
