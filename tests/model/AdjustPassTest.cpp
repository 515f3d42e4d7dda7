// The normalisation pass, step by step: each test prepares a small image, runs the pass and reads the
// bytes that the step derives or fixes.
#include "model/AdjustPass.h"
#include "model/CloneManager.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kImageSize = 0x3000;

const char* EditionName(int edition) {
    return edition == kEditionPMR ? "PMR" : "LMR";
}

// A document of one edition whose image and tree hold that edition's defaults.
struct Doc {
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CMemoryImage& image = hub->Image();

    explicit Doc(int edition = kEditionLMR) { hub->model->SetModel(edition, 1); }

    const CMemoryImage& Default() const {
        return dynamic_cast<const CT7ZRDefaultDataManager&>(*hub->defaults)
            .GetDefaultImage(hub->model->GetModel());
    }
    void Adjust() { ASSERT_EQ(hub->adjust->Adjust(), 1); }
    void Put(uint32_t address, const std::vector<int>& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) image.SetByte(address + static_cast<uint32_t>(i), bytes[i]);
    }
    std::vector<int> Get(uint32_t address, uint32_t n) const {
        std::vector<int> bytes;
        for (uint32_t i = 0; i < n; ++i) bytes.push_back(image.GetByte(address + i));
        return bytes;
    }
    int Byte(uint32_t address) const { return image.GetByte(address); }
    CNode& Node(const std::string& path) { return NodeAtPath(*hub->radioData->GetRoot(), path); }

    // Bank b (1-based) gets n channels.
    void Bank(int b, int n) { image.PutWord(0x0100 + 2 * (b - 1), n, 1); }
    // Channel record a (0-based) switched on at 146.520 MHz, inhibited or not.
    void ChannelOn(int a, bool inhibited) { Put(0x0400 + 20 * a, {inhibited ? 0x94 : 0x14, 0x65, 0x20}); }
};

std::vector<int> Text(const std::string& text) {
    return std::vector<int>(text.begin(), text.end());
}

// ---- steps 1 and 2: maker mark and model code ---------------------------------------------------

class AdjustEdition : public ::testing::TestWithParam<int> {};

TEST_P(AdjustEdition, StampsBothMakerMarksAndRestoresTheModelCode) {
    Doc doc(GetParam());
    doc.Put(0x1FF8, Text("vorn inc"));
    doc.Put(0x2FF8, {0, 0, 0, 0, 0, 0, 0, 0});
    doc.Put(0x0000, {0xFF, 0xFF, 0x12, 0x34});
    doc.Put(0x1FF0, {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}); // before the mark: untouched
    doc.Adjust();
    EXPECT_EQ(doc.Get(0x1FF8, 8), Text("VORN Inc"));
    EXPECT_EQ(doc.Get(0x2FF8, 8), Text("VORN Inc"));
    EXPECT_EQ(doc.Get(0x0000, 4), (std::vector<int>{0x23, 0x36, 0x01, 0x00}));
    EXPECT_EQ(doc.Get(0x1FF0, 8), std::vector<int>(8, 0x55));
}

// ---- steps 3 to 6: channels, first usable channel and bank positions ----------------------------

struct ChannelCase {
    const char* name;
    std::vector<int> banks;                     // sizes of banks 1, 2, ...
    std::vector<std::pair<int, bool>> channels; // record index, inhibited
    int firstChannel;                           // 0x00E6
    std::vector<int> positions;                 // 0x00F0.. for the banks given; the rest must be 0
};

class FirstUsable : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(FirstUsable, DerivesTheFirstChannelAndEachBanksFirstPosition) {
    const ChannelCase& c = GetParam();
    for (int edition : {kEditionLMR, kEditionPMR}) {
        SCOPED_TRACE(EditionName(edition));
        Doc doc(edition);
        doc.Put(0x00E6, {0x77});
        doc.Put(0x00F0, std::vector<int>(16, 0x77));
        for (int b = 1; b <= 16; ++b) doc.Bank(b, b <= static_cast<int>(c.banks.size()) ? c.banks[b - 1] : 0);
        for (auto [a, inhibited] : c.channels) doc.ChannelOn(a, inhibited);
        doc.Adjust();
        EXPECT_EQ(doc.Byte(0x00E6), c.firstChannel);
        std::vector<int> positions = c.positions;
        positions.resize(16, 0);
        EXPECT_EQ(doc.Get(0x00F0, 16), positions);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Channels, FirstUsable,
    ::testing::Values(
        ChannelCase{"InhibitedBelowUsable", {16}, {{7, true}, {9, false}}, 9, {9}},
        ChannelCase{"NoneSwitchedOn", {16}, {}, 0, {0}},
        ChannelCase{"OnlyInhibited", {16}, {{5, true}, {3, true}}, 3, {3}},
        ChannelCase{"LowestUsableWins", {16}, {{2, true}, {4, false}, {11, false}}, 4, {4}},
        ChannelCase{
            "PositionsCountInsideTheBank", {4, 4, 8}, {{1, true}, {5, false}, {10, false}}, 5, {1, 1, 2}},
        ChannelCase{"EmptyBankBetween", {2, 0, 3}, {{3, false}}, 3, {0, 0, 1}},
        // Channels beyond the sum of the bank sizes do not count.
        ChannelCase{"OutsideTheBanks", {16}, {{20, false}}, 0, {0}},
        // Index and position 255 are real: they are no "none found".
        ChannelCase{"Channel255Alone", {256}, {{255, false}}, 255, {255}},
        ChannelCase{"Channel255UsableAboveInhibited", {256}, {{10, true}, {255, false}}, 255, {255}},
        ChannelCase{"Channel255InhibitedOnly", {256}, {{255, true}}, 255, {255}},
        ChannelCase{"Channel255UsableOverInhibitedInOtherBank",
                    {200, 56},
                    {{100, true}, {255, false}},
                    255,
                    {100, 55}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AdjustEdition, RestoresTheReservedBytesOfChannelsInsideTheBanks) {
    const int edition = GetParam();
    Doc doc(edition);
    doc.Bank(1, 2);
    doc.ChannelOn(0, false);
    doc.ChannelOn(5, false); // outside the banks
    for (int a : {0, 1, 5}) {
        const uint32_t r = 0x0400 + 20 * a;
        doc.Put(r + 13, {0x5A}); // no field
        doc.image.SetByte(r + 12, doc.Byte(r + 12) | 0x0F);
    }
    doc.Put(0x0401, {0x99}); // a field of channel 1: kept
    doc.Adjust();
    const CMemoryImage& def = doc.Default();
    EXPECT_EQ(doc.Byte(0x0400 + 13), def.GetByte(0x0400 + 13));
    EXPECT_EQ(doc.Byte(0x0400 + 12) & 0x0F, def.GetByte(0x0400 + 12) & 0x0F);
    EXPECT_EQ(doc.Get(0x0400, 3), (std::vector<int>{0x14, 0x99, 0x20}));
    // A switched-off channel is the default record with byte 0 erased, whether or not it lies in a bank.
    EXPECT_EQ(doc.Byte(0x0414 + 13), def.GetByte(0x0414 + 13));
    EXPECT_EQ(doc.Byte(0x0414), 0xFF);
    // A switched-on channel outside the banks keeps what no field writes.
    EXPECT_EQ(doc.Byte(0x0464 + 13), 0x5A);
    EXPECT_EQ(doc.Byte(0x0464 + 12) & 0x0F, 0x0F);
}

// ---- step 7: DTMF autodial ----------------------------------------------------------------------

struct AutodialCase {
    const char* name;
    std::vector<int> entries; // 1-based entries that get digits
    int first;                // 0x00EA
};

class FirstAutodial : public ::testing::TestWithParam<AutodialCase> {};

TEST_P(FirstAutodial, IsTheLowestEntryWithDigits) {
    Doc doc(kEditionPMR);
    doc.Put(0x00EA, {0x77});
    for (int n : GetParam().entries) {
        const uint32_t base = 0x0378 + 13 * (n - 1);
        doc.Put(base, {0x12, 0x3F});
        doc.Put(base + 12, {3});
    }
    doc.Adjust();
    EXPECT_EQ(doc.Byte(0x00EA), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Entries, FirstAutodial,
                         ::testing::Values(AutodialCase{"ThreeAndSix", {3, 6}, 3},
                                           AutodialCase{"None", {}, 1}, AutodialCase{"First", {1, 8}, 1},
                                           AutodialCase{"Last", {8}, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdjustAutodial, PassesEntriesThroughTheirCodec) {
    Doc doc;
    doc.Put(0x0378, {0x12, 0xEF});
    doc.Put(0x0384, {0x30});           // count above 24: 24 digits
    doc.Put(0x2E70, {'A', 0x05, 'B'}); // a byte below 0x10 becomes a blank
    doc.Adjust();
    EXPECT_EQ(doc.Byte(0x0384), 24);
    EXPECT_EQ(doc.Get(0x2E70, 4), (std::vector<int>{'A', ' ', 'B', ' '}));
    EXPECT_EQ(doc.Byte(0x00EA), 1);
}

// ---- step 8: continuous tones -------------------------------------------------------------------

TEST(AdjustContTones, RewritesEveryEntry) {
    Doc doc;
    doc.Put(0x0200, {0x04, 0x08, 0x00}); // CTCSS index 0x40 is written back as the user tone 51
    doc.Put(0x0218, {0xC1, 0x2F, 0xFF}); // kind 11 and 10: no tone
    doc.Adjust();
    EXPECT_EQ(doc.Get(0x0200, 3), (std::vector<int>{0x03, 0x38, 0x00}));
    EXPECT_EQ(doc.Get(0x0218, 3), (std::vector<int>{0x80, 0x08, 0x00}));
}

// ---- step 9: scan lists -------------------------------------------------------------------------

constexpr uint32_t ScanFlags(int j) {
    return 0x0220 + 34 * j + 32;
}

struct ScanCase {
    const char* name;
    int rotSel;                             // 0x00A1 bits 3-2
    std::vector<std::pair<int, int>> modes; // 0-based list, mode bits (bit 5, 1, 0) of byte 32
    int first;                              // 0x00E9
};

class FirstScanList : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FirstScanList, IsTheLowestListWithAModeInTheImage) {
    const ScanCase& c = GetParam();
    Doc doc;
    doc.Put(0x00E9, {0x77});
    doc.image.SetByte(0x00A1, (doc.Byte(0x00A1) & ~0x0C) | (c.rotSel << 2));
    for (int j = 0; j < 10; ++j) doc.image.SetByte(ScanFlags(j), doc.Byte(ScanFlags(j)) & ~0x23);
    for (auto [j, bits] : c.modes) doc.image.SetByte(ScanFlags(j), doc.Byte(ScanFlags(j)) | bits);
    doc.Adjust();
    EXPECT_EQ(doc.Byte(0x00E9), c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FirstScanList,
    ::testing::Values(ScanCase{"FourAndEight", 0, {{3, 0x01}, {7, 0x03}}, 3}, ScanCase{"None", 0, {}, 0},
                      ScanCase{"OnlyTheLast", 0, {{9, 0x02}}, 9},
                      // MODE2(R.Sel) and MODE3(R.Sel) count while the rotary selector works on channels
                      ScanCase{"RotarySelectorModeOnChannels", 1, {{2, 0x22}, {6, 0x01}}, 2},
                      // ... but with it on banks they are written as "Scan OFF" and do not count.
                      ScanCase{"RotarySelectorModeOnBanks", 2, {{2, 0x22}, {6, 0x01}}, 6},
                      ScanCase{"OnlyRotarySelectorModesOnBanks", 2, {{2, 0x22}, {4, 0x23}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The rotary selector that decides the scan modes is the one in the image being normalised, not the
// one the tree held before (after a clone read the tree still shows the previous document).
TEST(AdjustScanLists, TakeTheRotarySelectorFromTheImage) {
    struct Case {
        int imageRotSel, treeRotSel, mode;
    };
    for (Case c : {Case{2, 0, 0}, Case{0, 2, 4}, Case{1, 2, 4}, Case{2, 2, 0}}) {
        SCOPED_TRACE("image " + std::to_string(c.imageRotSel) + ", tree " + std::to_string(c.treeRotSel));
        Doc doc;
        doc.Node("CommonSet.KeyDisp.RotSel").SetInt(c.treeRotSel);
        doc.image.SetByte(0x00A1, (doc.Byte(0x00A1) & ~0x0C) | (c.imageRotSel << 2));
        doc.image.SetByte(ScanFlags(0), (doc.Byte(ScanFlags(0)) & ~0x23) | 0x22); // MODE2(R.Sel)
        doc.Adjust();
        const int bits = doc.Byte(ScanFlags(0)) & 0x23;
        EXPECT_EQ(bits, c.mode == 4 ? 0x22 : 0x00);
        EXPECT_EQ(doc.Node("CommonSet.KeyDisp.RotSel").GetInt(), c.imageRotSel);
    }
}

// ---- step 10: tone code areas -------------------------------------------------------------------

// As with the rotary selector: the group tone that the 5-tone code encoders read from the tree is
// the image's.
TEST(AdjustToneAreas, TakeTheGroupToneFromTheImage) {
    Doc doc(kEditionPMR);
    doc.Node("5ToneCodeCH.TxCodeCom.SpcTonGrp").SetText("3");
    doc.Put(0x009D, {0x0A});
    doc.Adjust();
    EXPECT_EQ(doc.Node("5ToneCodeCH.TxCodeCom.SpcTonGrp").GetText(), "A");
    EXPECT_EQ(doc.Byte(0x009D), 0x0A); // the common settings themselves are not rewritten
}

TEST(AdjustToneAreas, LmrEmptiesTheFiveToneTransmitCodes) {
    Doc doc(kEditionLMR);
    for (uint32_t a = 0x1960; a < 0x1A20; ++a) doc.image.SetByte(a, 0x40 + (a & 0x3F));
    const std::vector<int> group0 = doc.Get(0x1960, 6);
    doc.Adjust();
    for (int g = 1; g < 32; ++g) {
        const uint32_t a = 0x1960 + 6 * g;
        SCOPED_TRACE("group " + std::to_string(g));
        EXPECT_EQ(doc.Get(a, 4), (std::vector<int>{0x01, 0xFF, 0xFF, 0xFF}));
        EXPECT_EQ(doc.Get(a + 4, 2),
                  (std::vector<int>{0x40 + int((a + 4) & 0x3F), 0x40 + int((a + 5) & 0x3F)}));
    }
    // Group 31's last two bytes are the head of the group receive entry, which nothing restores.
    // Group 0 is the 2-tone transmit code: its codec writes 0x1961-0x1963, its last two bytes stay.
    EXPECT_EQ(doc.Get(0x1961, 3), (std::vector<int>{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(doc.Get(0x1964, 2), (std::vector<int>{group0[4], group0[5]}));
}

TEST(AdjustToneAreas, PmrKeepsItsTransmitCodes) {
    Doc doc(kEditionPMR);
    doc.Adjust();
    // The PMR default transmit codes stay as they are (a code of digit g in group g).
    EXPECT_EQ(doc.Get(0x1966, 6), (std::vector<int>{0x22, 0x22, 0x2F, 0xFF, 0x19, 0x00}));
}

// Receive records: bytes that no codec writes get the edition's factory value.
TEST_P(AdjustEdition, RestoresTheReservedBytesOfTheReceiveRecords) {
    const int edition = GetParam();
    Doc doc(edition);
    const uint32_t entries = edition == kEditionLMR ? 3 : 8;
    for (uint32_t a = 0x1A1C; a < 0x1A1C + 9 * (entries + 1); ++a) doc.image.SetByte(a, 0xA5);
    doc.Adjust();
    const CMemoryImage& def = doc.Default();
    // Bits that the receive codecs leave alone, by record byte: LMR (2-tone) and PMR (5-tone).
    const std::vector<std::pair<uint32_t, int>> reserved =
        edition == kEditionLMR
            ? std::vector<std::pair<uint32_t, int>>{{1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0xFF},
                                                    {6, 0xC8}, {7, 0xC0}, {8, 0xFF}}
            : std::vector<std::pair<uint32_t, int>>{{4, 0x01}, {6, 0x08}, {7, 0x80}, {8, 0x7F}};
    for (uint32_t c = 1; c <= entries; ++c) {
        const uint32_t r = 0x1A1C + 9 * c;
        for (auto [off, mask] : reserved)
            EXPECT_EQ(doc.Byte(r + off) & mask, def.GetByte(r + off) & mask)
                << "entry " << c << " byte " << off;
    }
    // The group entry: its bytes 4-8 are restored (byte 4 no codec writes) ...
    EXPECT_EQ(doc.Byte(0x1A20), def.GetByte(0x1A20));
    EXPECT_EQ(doc.Byte(0x1A24) & 0x7F, def.GetByte(0x1A24) & 0x7F);
}

// ---- steps 10 and 11: the other sections
// -------------------------------------------------------------------

struct ClampCase {
    const char* name;
    int edition;
    uint32_t address;
    int before, after;
};

class SectionBytes : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SectionBytes, PassThroughTheirCodecs) {
    const ClampCase& c = GetParam();
    Doc doc(c.edition);
    doc.Put(c.address, {c.before});
    doc.Adjust();
    EXPECT_EQ(doc.Byte(c.address), c.after);
}

INSTANTIATE_TEST_SUITE_P(Bytes, SectionBytes,
                         ::testing::Values(
                             // Key and display: a PMR-only function is cleared in LMR and kept in PMR.
                             ClampCase{"KeyLmr", kEditionLMR, 0x00D0, 25, 0},
                             ClampCase{"KeyPmr", kEditionPMR, 0x00D0, 25, 25},
                             ClampCase{"KeyReserved", kEditionPMR, 0x00D3, 34, 0},
                             // Common 2: SyncCap bits 7-6 = 10 read as "Standard" and write back as 00.
                             ClampCase{"SyncCap", kEditionLMR, 0x0085, 0x80, 0x00},
                             // Expert: divider 255 is 375 Hz, limited to 400 Hz, stored as 239.
                             ClampCase{"BeepDivider", kEditionLMR, 0x0093, 255, 239},
                             // Set mode: VoxGain and VoxDelay limited to 6 and 5; LCD contrast 0 stored as 1.
                             ClampCase{"Vox", kEditionPMR, 0x00E5, 0x79, 0x56},
                             ClampCase{"LcdCont", kEditionLMR, 0x00E0, 0, 1},
                             // Common 1: only the comment characters a comment may hold.
                             ClampCase{"Comment", kEditionLMR, 0x0140, 0x15, 0x20},
                             // Receive entry CH1, byte 5: 5-tone ABC 0x21 is "OFF"; 2-tone ANS 0xFE is "OFF".
                             ClampCase{"FiveToneAbc", kEditionPMR, 0x1A2A, 0x21, 0x00},
                             ClampCase{"TwoToneAns", kEditionLMR, 0x1A2A, 0xFE, 0x00},
                             // The tone word's high byte: 0 is raised to the edition's lowest tone, 400 Hz
                             // (5-tone user tone) or 250 Hz (2-tone transmit tone), 6.4 steps a hertz.
                             ClampCase{"FiveToneUserTone", kEditionPMR, 0x0160, 0x00, 0x0A},
                             ClampCase{"TwoToneTxTone", kEditionLMR, 0x0160, 0x00, 0x06},
                             // The USER format's no-tone count goes up to even in PMR; in LMR the byte is
                             // the 2-tone common setting, which the pass leaves alone.
                             ClampCase{"FiveToneFormat", kEditionPMR, 0x01C3, 3, 4},
                             ClampCase{"TwoToneCommonUntouched", kEditionLMR, 0x01C3, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- steps 12 and 13: reserved bits -------------------------------------------------------------

struct ReservedCase {
    const char* name;
    int edition;
    uint32_t address;
    int mask;     // the bits that the step sets
    bool restore; // to the edition's factory value; else cleared (or, for keep, left as set)
    bool keep;
};

class ReservedBits : public ::testing::TestWithParam<ReservedCase> {};

TEST_P(ReservedBits, GetTheirFactoryValueOrAreCleared) {
    const ReservedCase& c = GetParam();
    Doc doc(c.edition);
    doc.image.SetByte(c.address, (doc.Default().GetByte(c.address) & ~c.mask) |
                                     (~doc.Default().GetByte(c.address) & c.mask));
    const int flipped = doc.Byte(c.address) & c.mask;
    doc.Adjust();
    int expected = c.keep ? flipped : c.restore ? doc.Default().GetByte(c.address) & c.mask : 0;
    EXPECT_EQ(doc.Byte(c.address) & c.mask, expected);
}

INSTANTIATE_TEST_SUITE_P(Bits, ReservedBits,
                         ::testing::Values(
                             // LMR only: PMR settings that LMR hides, restored from the LMR image ...
                             ReservedCase{"LmrPttCallInA", kEditionLMR, 0x00A3, 0x40, true, false},
                             ReservedCase{"LmrLinkATimer", kEditionLMR, 0x00AE, 0xFF, true, false},
                             ReservedCase{"LmrMrCodeDisplay", kEditionLMR, 0x00A1, 0x02, true, false},
                             ReservedCase{"LmrInactiveTimer", kEditionLMR, 0x00C2, 0xFF, true, false},
                             ReservedCase{"LmrAutoChannelCall", kEditionLMR, 0x00A2, 0x02, true, false},
                             // ... and kept by PMR.
                             ReservedCase{"PmrPttCallInA", kEditionPMR, 0x00A3, 0x40, false, true},
                             ReservedCase{"PmrLinkATimer", kEditionPMR, 0x00AE, 0xFF, false, true},
                             ReservedCase{"PmrMrCodeDisplay", kEditionPMR, 0x00A1, 0x02, false, true},
                             ReservedCase{"PmrInactiveTimer", kEditionPMR, 0x00C2, 0xFF, false, true},
                             ReservedCase{"PmrAutoChannelCall", kEditionPMR, 0x00A2, 0x02, false, true},
                             // Both editions.
                             ReservedCase{"LmrA1Bit5", kEditionLMR, 0x00A1, 0x20, true, false},
                             ReservedCase{"PmrA1Bit5", kEditionPMR, 0x00A1, 0x20, true, false},
                             ReservedCase{"A5Bit6", kEditionPMR, 0x00A5, 0x40, true, false},
                             ReservedCase{"A5Cleared", kEditionLMR, 0x00A5, 0x1B, false, false},
                             ReservedCase{"A5Cleared", kEditionPMR, 0x00A5, 0x1B, false, false},
                             ReservedCase{"E8", kEditionLMR, 0x00E8, 0xFF, true, false},
                             ReservedCase{"Byte91Low", kEditionPMR, 0x0091, 0x3F, true, false},
                             ReservedCase{"A2Bit0", kEditionLMR, 0x00A2, 0x01, false, false},
                             // Not reserved: power-on password and RF power selection stay.
                             ReservedCase{"A5Settings", kEditionLMR, 0x00A5, 0x24, false, true}),
                         [](const auto& info) {
                             return std::string(info.param.name) + EditionName(info.param.edition);
                         });

// ---- step 14: option-port flags -----------------------------------------------------------------

struct OptionCase {
    const char* name;
    int edition;
    std::vector<int> keys; // conventional key bytes 0x00D0..
    int a6, a7;            // 0x00A6, 0x00A7 afterwards (from 0xFF)
    int idMr;              // 0x00A2 bit 0
};

class OptionPorts : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionPorts, FollowTheKeysThatDriveThem) {
    const OptionCase& c = GetParam();
    Doc doc(c.edition);
    std::vector<int> keys = c.keys;
    keys.resize(8, 0);
    doc.Put(0x00D0, keys);
    doc.Put(0x00A6, {0xFF, 0xFF});
    doc.image.SetBit(0x00A2, 0, 1);
    doc.Adjust();
    EXPECT_EQ(doc.Byte(0x00A6), c.a6);
    EXPECT_EQ(doc.Byte(0x00A7), c.a7);
    EXPECT_EQ(doc.Byte(0x00A2) & 1, c.idMr);
}

// Bits 0 and 4 belong to nobody and stay set; a used output keeps its level bit (read as "/H" by the
// key codec and written back), an unused one loses it.
INSTANTIATE_TEST_SUITE_P(
    Keys, OptionPorts,
    ::testing::Values(
        OptionCase{"NoOptionKeys", kEditionLMR, {}, 0x11, 0x11, 0},
        OptionCase{"Opt22Out", kEditionLMR, {0x37}, 0x11, 0x55, 0},
        OptionCase{"Opt11AndOpt23Momentary", kEditionPMR, {0x30, 0, 0, 0, 0, 0, 0, 0x3B}, 0x33, 0x99, 0},
        OptionCase{"Opt13OutAndMomentary", kEditionLMR, {0x32, 0x35}, 0x99, 0x11, 0},
        OptionCase{"AllSix", kEditionPMR, {0x30, 0x31, 0x32, 0x36, 0x37, 0x38}, 0xFF, 0xFF, 0},
        // "ID-MR Select" is a PMR function: it sets 0x00A2 bit 0 there ...
        OptionCase{"IdMrSelectPmr", kEditionPMR, {0, 0x20}, 0x11, 0x11, 1},
        // ... and is cleared as a key in LMR, so the bit ends clear.
        OptionCase{"IdMrSelectLmr", kEditionLMR, {0x20}, 0x11, 0x11, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- step 15: maker-reserved settings and the PLL reference pair --------------------------------

TEST_P(AdjustEdition, PllReferencePairFollowsTheReference) {
    struct Case {
        int bit;
        std::vector<int> pair;
    };
    for (Case c : {Case{0, {0x3B, 0x41}}, Case{1, {0x39, 0x3F}}}) {
        Doc doc(GetParam());
        doc.image.SetBit(0x000B, 2, c.bit);
        doc.Put(0x0013, {0x00, 0x00});
        doc.Adjust();
        EXPECT_EQ(doc.Get(0x0013, 2), c.pair) << "PllRef " << c.bit;
        EXPECT_EQ(doc.Node("MakerR.PllRef").GetInt(), c.bit);
    }
}

TEST(AdjustMaker, PassesTheSectionThroughItsCodec) {
    Doc doc;
    doc.Put(0x0010, {0x81, 0x07, 0x33}); // not on the 25 kHz grid: no offset
    doc.Put(0x0023, {0});                // DtcsDec 12, written back as 1
    doc.Adjust();
    EXPECT_EQ(doc.Get(0x0010, 3), (std::vector<int>{0x00, 0x00, 0x00}));
    EXPECT_EQ(doc.Byte(0x0023), 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, AdjustEdition, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return EditionName(info.param); });

} // namespace
