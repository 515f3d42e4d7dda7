/*
 * Checks the nodes under CommonSet.SetMode against the image bytes that hold them, field by field.
 * Tests plant bytes, call DecodeSetMode and read the nodes, or set nodes, call EncodeSetMode and
 * read the bytes. Both directions limit a value to what its text table covers, because the list
 * nodes themselves accept up to 255. One hub owns both the tree and the image, and googletest
 * builds a new fixture for each case, so nothing carries over from one case to the next.
 */
#include "model/sections/SetModeSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace section_test;

// The hub owns the tree and the image; the other members only reach into it. A misspelt name
// passed to node() throws std::logic_error from NodeAtPath rather than returning null.
class SetModeSectionTest : public ::testing::Test {
protected:
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    // Must stay declared after hub, because members are initialised in declaration order and this
    // reference is taken from it.
    CMemoryImage& image = hub->Image();
    CodecContext ctx() { return MakeCodecContext(*hub); }
    CNode& node(const std::string& name) {
        return NodeAtPath(*hub->radioData->GetRoot(), "CommonSet.SetMode." + name);
    }
    std::vector<uint8_t> Bytes() const { return ImageBytes(image); }
    void Fill(uint8_t byte) { FillImage(image, byte); }
};

// Compares position, name, maximum, initial value and text table for each child. The tables are
// sequences, so the order of the texts counts as well as their values.
TEST_F(SetModeSectionTest, NodesInCreationOrderWithTheirTexts) {
    using Texts = CListValue::TextTable;
    const Texts levels = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}};
    const std::vector<std::pair<std::string, Texts>> expected = {
        {"Light", {{"OFF", 0}, {"Auto", 1}, {"ON", 2}}},
        {"LcdCont", levels},
        {"BeepOn", {{"OFF", 0}, {"ON", 1}}},
        {"BeepLvl",
         {{"1", 0},
          {"2", 1},
          {"3", 2},
          {"4", 3},
          {"5", 4},
          {"1(Linked)", 5},
          {"2(Linked)", 6},
          {"3(Linked)", 7},
          {"4(Linked)", 8},
          {"5(Linked)", 9}}},
        {"SqlLvl", {}},
        {"AfMinLvl", {}},
        {"AudioFilter", {{"300-3000Hz", 0}, {"0-3000Hz", 1}, {"300-3400Hz", 2}, {"0-3400Hz", 3}}},
        {"MicGain", levels},
        {"VoxGain", {{"OFF", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}}},
        {"VoxDelay", {{"0.5", 0}, {"1.0", 1}, {"1.5", 2}, {"2.0", 3}, {"2.5", 4}, {"3.0", 5}}},
        {"PerLight", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerLcdCont", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerBeepOn", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerBeepLvl", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerSqlLvl", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerAfMinLvl", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerAudioFilter", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerMicGain", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerVoxGain", {{"Inhibit", 0}, {"Enable", 1}}},
        {"PerVoxDelay", {{"Inhibit", 0}, {"Enable", 1}}},
    };
    const CNode& group = NodeAtPath(*hub->radioData->GetRoot(), "CommonSet.SetMode");
    // Stops on a wrong count, since the loop below indexes the children up to the size of the
    // expected table.
    ASSERT_EQ(group.Children().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(group.Children()[i]->GetName(), expected[i].first);
        auto* num = dynamic_cast<const CNumNode*>(group.Children()[i]);
        ASSERT_NE(num, nullptr);
        // rfind from position 0 can match only at the start, so this is a prefix test. BeepOn and
        // the Per nodes stop at 1; the rest accept up to 255, more than their texts cover, which
        // leaves the limiting to the codec.
        EXPECT_EQ(num->GetMax(),
                  expected[i].first.rfind("Per", 0) == 0 || expected[i].first == "BeepOn" ? 1 : 255);
        EXPECT_EQ(num->GetInt(), 0);
        EXPECT_EQ(num->Texts(), expected[i].second);
    }
}

TEST_F(SetModeSectionTest, FactoryBytesDecodeToTheirSettingsAndEncodeBackUnchanged) {
    image.SetByte(0x0090, 0xFF);
    image.SetByte(0x0091, 0xC0);
    image.SetByte(0x00A4, 0x01);
    // Six bytes from 0x00E0: LcdCont, BeepOn with BeepLvl, SqlLvl, AfMinLvl, MicGain, and VoxDelay
    // with VoxGain. In 0x83 bit 7 switches the beep on and the low bits give level 3, not linked.
    // The last 0x03 is a gain of 3 with delay index 0, which reads "0.5".
    const uint8_t e0[] = {0x03, 0x83, 0x00, 0x00, 0x03, 0x03};
    for (uint32_t i = 0; i < 6; ++i) image.SetByte(0x00E0 + i, e0[i]);
    const std::vector<uint8_t> before = Bytes();
    DecodeSetMode(ctx());
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"Light", "Auto"},
        {"LcdCont", "3"},
        {"BeepOn", "ON"},
        {"BeepLvl", "3"},
        {"AudioFilter", "300-3000Hz"},
        {"MicGain", "3"},
        {"VoxGain", "3"},
        {"VoxDelay", "0.5"},
        {"PerLight", "Enable"},
        {"PerMicGain", "Enable"},
        {"PerVoxGain", "Enable"},
        {"PerVoxDelay", "Enable"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(node(name).GetText(), text) << name;
    EXPECT_EQ(node("SqlLvl").GetInt(), 0);
    EXPECT_EQ(node("AfMinLvl").GetInt(), 0);
    EncodeSetMode(ctx());
    // The whole image is compared, so a stray write outside the section's own bytes fails here
    // too.
    EXPECT_EQ(Bytes(), before);
}

// One planted byte and the nodes it decides. Nodes left out of values are not checked.
struct DecodeCase {
    uint32_t address;
    uint8_t byte;
    std::vector<std::pair<const char*, int>> values;
};

class SetModeDecodeTest : public SetModeSectionTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(SetModeDecodeTest, LimitsWhatTheTextsDoNotCover) {
    image.SetByte(GetParam().address, GetParam().byte);
    DecodeSetMode(ctx());
    for (const auto& [name, value] : GetParam().values) EXPECT_EQ(node(name).GetInt(), value) << name;
}

// Level bytes count from 1 while the nodes count from 0, so a stored 5 reads as 4. In 0x00E1, bit
// 7 is BeepOn, bit 6 selects the linked half of the list and bits 3-0 are the level: 0xC3 gives
// on, linked, level 3, so 5 + 3 - 1 = 7. In 0x00E5 the high nibble is the delay and the low nibble
// the gain, so 0x79 is limited to 5 and 6.
INSTANTIATE_TEST_SUITE_P(
    Bytes, SetModeDecodeTest,
    ::testing::Values(DecodeCase{0x00E1, 0xC3, {{"BeepOn", 1}, {"BeepLvl", 7}}},
                      DecodeCase{0x00E1, 0x08, {{"BeepOn", 0}, {"BeepLvl", 4}}}, // level 8 limited to 5
                      DecodeCase{0x00E1, 0x00, {{"BeepOn", 0}, {"BeepLvl", 0}}}, // level 0 limited to 1
                      DecodeCase{0x00E1, 0x31, {{"BeepLvl", 0}}},                // bits 5-4 are ignored
                      DecodeCase{0x00E1, 0x7F, {{"BeepOn", 0}, {"BeepLvl", 9}}},
                      DecodeCase{0x00E0, 0x00, {{"LcdCont", 0}}}, DecodeCase{0x00E0, 0x01, {{"LcdCont", 0}}},
                      DecodeCase{0x00E0, 0x05, {{"LcdCont", 4}}}, DecodeCase{0x00E0, 0xFF, {{"LcdCont", 4}}},
                      DecodeCase{0x00E4, 0x00, {{"MicGain", 0}}}, DecodeCase{0x00E4, 0x09, {{"MicGain", 4}}},
                      DecodeCase{0x00E5, 0x79, {{"VoxGain", 6}, {"VoxDelay", 5}}},
                      DecodeCase{0x00E5, 0x32, {{"VoxGain", 2}, {"VoxDelay", 3}}},
                      DecodeCase{0x00A4, 0x03, {{"Light", 2}, {"AudioFilter", 0}}},
                      DecodeCase{0x00A4, 0xFC, {{"Light", 0}, {"AudioFilter", 3}}},
                      DecodeCase{0x00A4, 0x06, {{"Light", 2}, {"AudioFilter", 1}}},
                      DecodeCase{0x00E2, 0xFE, {{"SqlLvl", 254}}},
                      DecodeCase{0x00E3, 0x81, {{"AfMinLvl", 129}}}));

// Only the bits in mask are compared. The 0x00A4 cases use 0x0F because Light and AudioFilter
// occupy just its low four bits.
struct EncodeCase {
    std::vector<std::pair<const char*, int>> values;
    uint32_t address;
    uint8_t mask;
    uint8_t byte;
};

class SetModeEncodeTest : public SetModeSectionTest, public ::testing::WithParamInterface<EncodeCase> {};

// Decoding the filled image first gives the nodes that the case does not set a known value. The
// encoder then writes the whole section, not only the nodes under test.
TEST_P(SetModeEncodeTest, StoresOnlyValuesWithText) {
    Fill(0xFF);
    DecodeSetMode(ctx());
    for (const auto& [name, value] : GetParam().values) node(name).SetInt(value);
    EncodeSetMode(ctx());
    EXPECT_EQ(image.GetByte(GetParam().address) & GetParam().mask, GetParam().byte);
}

// Out-of-range values are stored as the last choice: BeepLvl 200 counts as 9, which is linked
// level 5, so 0x40 | 0x05 = 0x45. Bits 5-4 of 0x00E1 come out clear although the image was filled
// with ones, so the encoder does write them.
INSTANTIATE_TEST_SUITE_P(Values, SetModeEncodeTest,
                         ::testing::Values(EncodeCase{{{"BeepOn", 1}, {"BeepLvl", 7}}, 0x00E1, 0xFF, 0xC3},
                                           EncodeCase{{{"BeepOn", 0}, {"BeepLvl", 4}}, 0x00E1, 0xFF, 0x05},
                                           EncodeCase{
                                               {{"BeepOn", 0}, {"BeepLvl", 200}}, 0x00E1, 0xFF, 0x45}, // as 9
                                           EncodeCase{{{"LcdCont", 7}}, 0x00E0, 0xFF, 0x05},
                                           EncodeCase{{{"LcdCont", 0}}, 0x00E0, 0xFF, 0x01},
                                           EncodeCase{{{"MicGain", 255}}, 0x00E4, 0xFF, 0x05},
                                           EncodeCase{{{"MicGain", 2}}, 0x00E4, 0xFF, 0x03},
                                           EncodeCase{{{"VoxGain", 2}, {"VoxDelay", 3}}, 0x00E5, 0xFF, 0x32},
                                           EncodeCase{{{"VoxGain", 9}, {"VoxDelay", 9}}, 0x00E5, 0xFF, 0x56},
                                           EncodeCase{{{"Light", 3}, {"AudioFilter", 7}}, 0x00A4, 0x0F, 0x0E},
                                           EncodeCase{{{"Light", 1}, {"AudioFilter", 2}}, 0x00A4, 0x0F, 0x09},
                                           EncodeCase{{{"SqlLvl", 17}}, 0x00E2, 0xFF, 17}));

struct PermissionCase {
    const char* name;
    uint32_t address;
    int bit;
};

class SetModePermissionTest : public SetModeSectionTest,
                              public ::testing::WithParamInterface<PermissionCase> {};

// Goes both ways: a set bit must reach its node, and the node alone must produce exactly that bit.
// Both permission bytes are compared in full, so a bit landing in a neighbour's place or in the
// other byte fails.
TEST_P(SetModePermissionTest, EachPermissionIsItsOwnBit) {
    image.SetBit(GetParam().address, GetParam().bit, 1);
    DecodeSetMode(ctx());
    EXPECT_EQ(node(GetParam().name).GetInt(), 1);
    // Decoding an all-zero image clears the permissions that the first half may have loaded, so
    // only the one set next can appear in the bytes.
    Fill(0x00);
    DecodeSetMode(ctx());
    node(GetParam().name).SetInt(1);
    EncodeSetMode(ctx());
    EXPECT_EQ(image.GetByte(0x0090), GetParam().address == 0x0090 ? 1 << GetParam().bit : 0);
    EXPECT_EQ(image.GetByte(0x0091), GetParam().address == 0x0091 ? 1 << GetParam().bit : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bits, SetModePermissionTest,
    ::testing::Values(PermissionCase{"PerLight", 0x0090, 7}, PermissionCase{"PerLcdCont", 0x0090, 6},
                      PermissionCase{"PerBeepOn", 0x0090, 5}, PermissionCase{"PerBeepLvl", 0x0090, 4},
                      PermissionCase{"PerSqlLvl", 0x0090, 3}, PermissionCase{"PerAfMinLvl", 0x0090, 2},
                      PermissionCase{"PerAudioFilter", 0x0090, 1}, PermissionCase{"PerMicGain", 0x0090, 0},
                      PermissionCase{"PerVoxGain", 0x0091, 7}, PermissionCase{"PerVoxDelay", 0x0091, 6}));

// Covers the list nodes with texts that accept values beyond their table. SqlLvl and AfMinLvl are
// left out because they have no texts. For example, LcdCont 8 is stored as 5 and comes back as 4,
// which reads "5".
TEST_F(SetModeSectionTest, EncodeThenDecodeAlwaysGivesAValueWithText) {
    const char* names[] = {"Light", "LcdCont", "BeepLvl", "AudioFilter", "MicGain", "VoxGain", "VoxDelay"};
    for (int v = 0; v <= 255; ++v) {
        for (const char* name : names) node(name).SetInt(v);
        EncodeSetMode(ctx());
        DecodeSetMode(ctx());
        for (const char* name : names) ASSERT_FALSE(node(name).GetText().empty()) << name << " " << v;
    }
}

} // namespace
