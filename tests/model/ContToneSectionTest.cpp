#include "model/sections/ContToneSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace section_test;

constexpr uint32_t kBase = 0x0200;

struct Fixture : HubFixture {
    CNode& Tone(int n) { return ctx.Node("ContTon.Tone" + std::to_string(n)); }
};

TEST(ContToneSection, BuildsNineEntriesWithToneTables) {
    Fixture f;
    std::vector<std::string> expected;
    for (int n = 1; n <= 9; ++n) expected.push_back("Tone" + std::to_string(n));
    EXPECT_EQ(ChildNames(f.ctx.Node("ContTon")), expected);
    for (int n = 1; n <= 9; ++n) {
        ASSERT_EQ(ChildNames(f.Tone(n)), (std::vector<std::string>{"CTonRx", "CTonTx"}));
        for (const char* name : {"CTonRx", "CTonTx"}) {
            auto* tone = dynamic_cast<CNumNode*>(&ChildOf(f.Tone(n), name));
            ASSERT_NE(tone, nullptr);
            EXPECT_EQ(tone->GetMin(), 0);
            EXPECT_EQ(tone->GetMax(), 5000);
            ASSERT_EQ(tone->Texts().size(), 53u);
            EXPECT_EQ(tone->Texts().front(), (std::pair<std::string, int>{"67.0", 0}));
            EXPECT_EQ(tone->TextOf(51), "USER");
            EXPECT_EQ(tone->TextOf(1000), "OFF");
        }
    }
}

// Three image bytes of one entry and the RX and TX tone values they stand for.
struct TonePair {
    std::array<uint8_t, 3> bytes;
    int rx, tx;
};

class ContToneCanonical : public testing::TestWithParam<TonePair> {};

// Canonical forms: decode gives the values, encode of the values gives the bytes back.
TEST_P(ContToneCanonical, DecodesAndEncodes) {
    const TonePair& p = GetParam();
    for (int i = 0; i < 9; ++i) {
        Fixture f;
        f.Put(kBase + 3 * i, {p.bytes.begin(), p.bytes.end()});
        DecodeContTones(f.ctx);
        EXPECT_EQ(ChildOf(f.Tone(i + 1), "CTonRx").GetInt(), p.rx) << "entry " << i;
        EXPECT_EQ(ChildOf(f.Tone(i + 1), "CTonTx").GetInt(), p.tx) << "entry " << i;

        Fixture g;
        ChildOf(g.Tone(i + 1), "CTonRx").SetInt(p.rx);
        ChildOf(g.Tone(i + 1), "CTonTx").SetInt(p.tx);
        g.Fill(0x5A);
        EncodeContTones(g.ctx);
        EXPECT_EQ(g.Get(kBase + 3 * i, 3), std::vector<uint8_t>(p.bytes.begin(), p.bytes.end()))
            << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, ContToneCanonical,
                         testing::Values(TonePair{{0x80, 0x08, 0x00}, 1000, 1000}, // both OFF
                                         TonePair{{0x00, 0x06, 0x13}, 0, 3023},    // 67.0, DTCS 023 inverted
                                         TonePair{{0x03, 0x34, 0xA7}, 51, 2247},   // USER, DTCS 247 normal
                                         TonePair{{0x6A, 0x78, 0x00}, 3247, 1000}, // DTCS 247 inverted, OFF
                                         TonePair{{0x7F, 0xF4, 0x00}, 3777, 2000}, // highest and lowest DTCS
                                         TonePair{{0x03, 0x20, 0x32}, 50, 50}));   // 254.1 both ways

class ContToneClamped : public testing::TestWithParam<TonePair> {};

// Image forms that are not canonical decode to clamped values and are written back canonical.
TEST_P(ContToneClamped, DecodesToClampedValueAndSettles) {
    const TonePair& p = GetParam();
    Fixture f;
    f.Put(kBase + 3 * 4, {p.bytes.begin(), p.bytes.end()});
    DecodeContTones(f.ctx);
    EXPECT_EQ(ChildOf(f.Tone(5), "CTonRx").GetInt(), p.rx);
    EXPECT_EQ(ChildOf(f.Tone(5), "CTonTx").GetInt(), p.tx);
    EncodeContTones(f.ctx);
    std::vector<uint8_t> once = f.Get(kBase, 27);
    DecodeContTones(f.ctx);
    EncodeContTones(f.ctx);
    EXPECT_EQ(f.Get(kBase, 27), once);
    EXPECT_EQ(ChildOf(f.Tone(5), "CTonRx").GetInt(), p.rx);
}

INSTANTIATE_TEST_SUITE_P(Codes, ContToneClamped,
                         testing::Values(TonePair{{0x04, 0x00, 0x40}, 51, 51},     // CTCSS index 0x40
                                         TonePair{{0x10, 0xC1, 0x0C}, 12, 12},     // bits 9-8 set: low 8 bits
                                         TonePair{{0xFF, 0xFF, 0xFF}, 1000, 1000}, // kind 11: no tone
                                         TonePair{{0xC0, 0x0C, 0x00}, 1000, 1000}));

// Values the image cannot hold are written as "no tone".
TEST(ContToneSection, ValuesWithoutImageFormEncodeAsNoTone) {
    for (int value : {52, 60, 999, 1000, 1999, 4000, 5000}) {
        Fixture f;
        ChildOf(f.Tone(1), "CTonRx").SetInt(value);
        ChildOf(f.Tone(1), "CTonTx").SetInt(value);
        EncodeContTones(f.ctx);
        EXPECT_EQ(f.Get(kBase, 3), (std::vector<uint8_t>{0x80, 0x08, 0x00})) << value;
    }
}

TEST(ContToneSection, DefaultBytesDecodeToOffAndStayUnchanged) {
    Fixture f;
    for (int i = 0; i < 9; ++i) f.Put(kBase + 3 * i, {0x80, 0x08, 0x00});
    std::vector<uint8_t> before = f.Get(0, f.ctx.image.GetSize());
    DecodeContTones(f.ctx);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(ChildOf(f.Tone(n), "CTonRx").GetText(), "OFF");
        EXPECT_EQ(ChildOf(f.Tone(n), "CTonTx").GetText(), "OFF");
    }
    EncodeContTones(f.ctx);
    EXPECT_EQ(f.Get(0, f.ctx.image.GetSize()), before);
}

TEST(ContToneSection, RoundTripOfMixedEntriesChangesNothing) {
    Fixture f;
    const std::vector<uint8_t> entries = {0x00, 0x06, 0x13, 0x03, 0x34, 0xA7, 0x6A, 0x78, 0x00,
                                          0x7F, 0xF4, 0x00, 0x80, 0x08, 0x00, 0x01, 0x90, 0x0A,
                                          0x53, 0x24, 0x51, 0x02, 0xA8, 0x00, 0x45, 0x30, 0x33};
    f.Fill(0xC3);
    f.Put(kBase, entries);
    std::vector<uint8_t> before = f.Get(0, f.ctx.image.GetSize());
    DecodeContTones(f.ctx);
    EXPECT_EQ(ChildOf(f.Tone(6), "CTonRx").GetInt(), 25); // "151.4"
    EXPECT_EQ(ChildOf(f.Tone(6), "CTonTx").GetInt(), 10);
    EncodeContTones(f.ctx);
    EXPECT_EQ(f.Get(0, f.ctx.image.GetSize()), before);
}

// The encoder writes exactly the bits listed for the section: none outside, each of them in some case.
TEST(ContToneSection, EncoderWritesExactlyItsOwnedBits) {
    const std::vector<uint8_t> owned = OwnedMask("continuous tones");

    std::vector<uint8_t> written(owned.size(), 0);
    // Over zeros: code 0x7FF (inverted DTCS 777) and 0x800 (no tone) set every bit between them;
    // over ones: code 0x000 (67.0) clears every bit.
    struct Case {
        uint8_t fill;
        std::vector<int> values;
    };
    const Case cases[] = {{0x00, {3777}}, {0x00, {1000}}, {0xFF, {0}}};
    for (const Case& c : cases) {
        for (int value : c.values) {
            Fixture f;
            f.Fill(c.fill);
            DecodeContTones(f.ctx);
            for (int n = 1; n <= 9; ++n) {
                ChildOf(f.Tone(n), "CTonRx").SetInt(value);
                ChildOf(f.Tone(n), "CTonTx").SetInt(value);
            }
            EncodeContTones(f.ctx);
            CollectWritesOverFill(f.ctx.image, c.fill, owned, written);
        }
    }
    EXPECT_EQ(written, owned);
}

// The decode and encode drivers of the hub run this section.
TEST(ContToneSection, HubDriversDecodeAndEncodeTheEntries) {
    Fixture f;
    f.Put(kBase + 3 * 8, {0x00, 0x06, 0x13});
    f.hub->DistributeImage();
    EXPECT_EQ(ChildOf(f.Tone(9), "CTonTx").GetInt(), 3023);
    ChildOf(f.Tone(2), "CTonRx").SetInt(51);
    f.hub->CollectImage();
    EXPECT_EQ(f.Get(kBase + 3, 3), (std::vector<uint8_t>{0x03, 0x30, 0x00}));
}

} // namespace
