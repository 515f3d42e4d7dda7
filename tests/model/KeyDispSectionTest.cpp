/*
 * Tests the section that carries key functions and display settings between the image and the
 * nodes under CommonSet.KeyDisp. Decode tests put bytes in the image and read nodes; encode tests
 * set nodes and read bytes. A key takes one byte holding a function code, and an option output
 * also has a level bit elsewhere, which the node shows by adding 100 to the code. Which codes are
 * accepted depends on the edition and on conventional or SmarTrunk mode, and a refused code
 * becomes 0. The last tests run the whole section against the ownership table.
 */
#include "model/sections/KeyDispSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace section_test;

constexpr const char* kGroup = "CommonSet.KeyDisp";

class KeyDispTest : public ::testing::Test {
protected:
    void SetUp() override { hub = CreateT7ZRHub(); }

    // Takes the edition as an argument and leaves the hub's model alone, so a test can decode or
    // encode as either edition without running a model change, which would reload the image.
    CodecContext Ctx(int edition) {
        return CodecContext{*hub->radioData->GetRoot(), *hub->eeprom, edition, *hub->defaults};
    }
    CMemoryImage& Image() { return *hub->eeprom; }
    CNode& Group() { return NodeAtPath(*hub->radioData->GetRoot(), kGroup); }
    CNode& Child(const std::string& name) { return ChildOf(Group(), name); }
    void Fill(uint8_t value) { FillImage(Image(), value); }
    void Put(uint32_t address, const std::vector<uint8_t>& bytes) { PutBytes(Image(), address, bytes); }

    std::unique_ptr<CT7ZRCloneManager> hub;
};

// ---- tree ----

TEST_F(KeyDispTest, BuildsNodesInOrder) {
    const std::vector<std::string> expected = {
        "Key_Conv_LMR", "Key_Conv_PMR", "KeyRedConv", "KeyBlkConv", "KeyUpConv",  "KeyDnConv",  "KeyP0Conv",
        "KeyP1Conv",    "KeyP2Conv",    "KeyP3Conv",  "Key_SmTr",   "KeyRedSmTr", "KeyBlkSmTr", "KeyUpSmTr",
        "KeyDnSmTr",    "KeyP0SmTr",    "KeyP1SmTr",  "KeyP2SmTr",  "KeyP3SmTr",  "RFPwrSel",   "MRCodeDisp",
        "RotSel",       "Text",         "OPTOut1",    "OPTOut2",    "OPTOut3"};
    std::vector<std::string> names;
    for (const CNode* child : Group().Children()) names.push_back(child->GetName());
    EXPECT_EQ(names, expected);

    for (const CNode* child : Group().Children()) {
        const std::string name = child->GetName();
        if (name == "Text") {
            EXPECT_NE(dynamic_cast<const CStringNode*>(child), nullptr);
            EXPECT_EQ(child->GetText(), "");
            continue;
        }
        // rfind with start position 0 can match only at the beginning, so this is a prefix test
        // for the three OPTOut nodes.
        bool bit = name == "RFPwrSel" || name == "MRCodeDisp" || name.rfind("OPTOut", 0) == 0;
        auto* num = dynamic_cast<const CNumNode*>(child);
        ASSERT_NE(num, nullptr) << name;
        // A bit node is also a number node, as it must pass the cast above as well. This check
        // therefore separates the two kinds both ways: RotSel, for instance, must not be a bit
        // node, though it has just three texts.
        EXPECT_EQ(dynamic_cast<const CBitNode*>(child) != nullptr, bit) << name;
        EXPECT_EQ(num->GetMin(), 0) << name;
        EXPECT_EQ(num->GetMax(), bit ? 1 : 255) << name;
        EXPECT_EQ(num->GetValue(), 0) << name;
        EXPECT_EQ(num->GetDefault(), 0) << name;
    }
}

// Throws if the node carries no list of values, which fails the test instead of comparing against
// an empty list.
std::vector<std::pair<std::string, int>> TextsOf(const CNode& node) {
    return dynamic_cast<const CListValue&>(node).Texts();
}

TEST_F(KeyDispTest, DisplayNodesHaveTheirTexts) {
    using T = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(TextsOf(Child("RFPwrSel")), (T{{"MR CH individual", 0}, {"Override", 1}}));
    EXPECT_EQ(TextsOf(Child("MRCodeDisp")), (T{{"MR CH", 0}, {"MR CH+TX CODE CH", 1}}));
    EXPECT_EQ(TextsOf(Child("RotSel")), (T{{"MR CH", 0}, {"MR CH(Home)", 1}, {"Bank", 2}}));
    for (const char* opt : {"OPTOut1", "OPTOut2", "OPTOut3"})
        EXPECT_EQ(TextsOf(Child(opt)), (T{{"H", 0}, {"L", 1}}));
}

// The selection nodes offer their list by position; the key nodes map the same texts to function codes.
TEST_F(KeyDispTest, ListSourcesAndKeyNodesCarryTheLists) {
    struct Source {
        const char* node;
        std::span<const KeyListEntry> list;
    };
    // In these three nodes the value is the position in the list, not the function code. The two
    // differ: "*" stands at position 9 of the SmarTrunk list but has code 1.
    for (const Source& s : {Source{"Key_Conv_LMR", KeyListLmrConv()},
                            Source{"Key_Conv_PMR", KeyListPmrConv()}, Source{"Key_SmTr", KeyListSmTr()}}) {
        auto texts = TextsOf(Child(s.node));
        ASSERT_EQ(texts.size(), s.list.size()) << s.node;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].first, s.list[i].text) << s.node;
            EXPECT_EQ(texts[i].second, static_cast<int>(i)) << s.node;
        }
    }
    for (const char* key : KeyNamesNodeOrder()) {
        // The conventional key nodes carry the PMR list whatever the edition. That is why code 14
        // reads "Moni(Audi)" further down, although the LMR list calls it "Moni".
        for (auto [mode, list] : {std::pair{"Conv", KeyListPmrConv()}, std::pair{"SmTr", KeyListSmTr()}}) {
            const std::string name = std::string("Key") + key + mode;
            auto texts = TextsOf(Child(name));
            ASSERT_EQ(texts.size(), list.size()) << name;
            for (size_t i = 0; i < texts.size(); ++i) {
                EXPECT_EQ(texts[i].first, list[i].text) << name;
                EXPECT_EQ(texts[i].second, list[i].code) << name;
            }
        }
    }
    // 148 is code 48 with 100 added for the high level. The node's list holds such values as
    // entries of their own, so the text names the level too.
    EXPECT_EQ(Child("KeyRedConv").SetInt(148)->GetText(), "OPT11 Out/H");
    EXPECT_EQ(Child("KeyRedConv").SetInt(14)->GetText(), "Moni(Audi)");
    EXPECT_EQ(Child("KeyRedSmTr").SetInt(1)->GetText(), "*");
    EXPECT_EQ(Child("KeyRedSmTr").SetInt(44)->GetText(), "Trunking Group SW");
}

// ---- tables ----

TEST(KeyFunctionTableTest, ListsHaveTheirLengthsAndNoDuplicates) {
    EXPECT_EQ(KeyListLmrConv().size(), 54u);
    EXPECT_EQ(KeyListPmrConv().size(), 60u);
    EXPECT_EQ(KeyListSmTr().size(), 15u);
    // insert reports false in its second member when the value is already there. Both directions
    // matter: a repeated text could not be told apart by the user, and a repeated code would have
    // two texts.
    for (auto list : {KeyListLmrConv(), KeyListPmrConv(), KeyListSmTr()}) {
        std::set<std::string> texts;
        std::set<int> codes;
        for (const KeyListEntry& e : list) {
            EXPECT_TRUE(texts.insert(e.text).second) << e.text;
            EXPECT_TRUE(codes.insert(e.code).second) << e.text;
        }
    }
    EXPECT_STREQ(KeyListLmrConv()[14].text, "Moni");
    EXPECT_STREQ(KeyListPmrConv()[14].text, "Moni(Audi)");
    EXPECT_STREQ(KeyListLmrConv()[28].text, "OPT11 Out/L");
    EXPECT_STREQ(KeyListLmrConv()[53].text, "Sp. Func 2");
    EXPECT_STREQ(KeyListPmrConv()[23].text, "Call A (Code 30)");
    EXPECT_STREQ(KeyListPmrConv()[57].text, "OPT23 Momentary/H");
    EXPECT_STREQ(KeyListSmTr()[9].text, "*");
}

// Every list entry names its function by the function table's text (the LMR list's "Moni" excepted).
TEST(KeyFunctionTableTest, ListTextsAgreeWithTheFunctionTable) {
    for (const KeyListEntry& e : KeyListPmrConv()) {
        const KeyFunction* f = FindKeyFunction(e.code);
        ASSERT_NE(f, nullptr) << e.text;
        // A function can lack a text for a mode, so the pointer is checked before the string
        // comparison reads it.
        ASSERT_NE(f->convText, nullptr) << e.text;
        EXPECT_STREQ(f->convText, e.text);
    }
    for (const KeyListEntry& e : KeyListLmrConv()) {
        const KeyFunction* f = FindKeyFunction(e.code);
        ASSERT_NE(f, nullptr) << e.text;
        EXPECT_STREQ(e.code == 14 ? "Moni(Audi)" : e.text, f->convText);
    }
    for (const KeyListEntry& e : KeyListSmTr()) {
        const KeyFunction* f = FindKeyFunction(e.code);
        ASSERT_NE(f, nullptr) << e.text;
        ASSERT_NE(f->smTrText, nullptr) << e.text;
        EXPECT_STREQ(f->smTrText, e.text);
    }
    // 100 and 160 have no entry, while 159 does: codes of option outputs appear in the function
    // table a second time with 100 added, and 159 belongs to code 59.
    EXPECT_EQ(FindKeyFunction(100), nullptr);
    EXPECT_EQ(FindKeyFunction(160), nullptr);
    EXPECT_STREQ(FindKeyFunction(159)->convText, "OPT23 Momentary/H");
}

// A code is valid exactly where a list offers it: the lists and the validity rule agree.
TEST(KeyFunctionTableTest, ValidCodesAreThoseTheListsOffer) {
    struct Mode {
        int edition;
        bool smarTrunk;
        std::span<const KeyListEntry> list;
    };
    for (const Mode& m :
         {Mode{kEditionLMR, false, KeyListLmrConv()}, Mode{kEditionPMR, false, KeyListPmrConv()},
          Mode{kEditionLMR, true, KeyListSmTr()}, Mode{kEditionPMR, true, KeyListSmTr()}}) {
        std::set<int> offered;
        // List entries of 64 and above are node values with the level added, such as 148. They do
        // not occur as valid bytes in the image, so the rule is compared with the plain codes.
        for (const KeyListEntry& e : m.list)
            if (e.code < 64) offered.insert(e.code);
        // Goes through each value a byte can hold. The expected result is the code itself when the
        // list offers it and 0 otherwise, so 0 serves as the answer for refused codes.
        for (int code = 0; code < 256; ++code) {
            int expected = offered.count(code) ? code : 0;
            EXPECT_EQ(KeyFunctionValid(code, m.edition, m.smarTrunk), expected)
                << "code " << code << " edition " << m.edition << " smartrunk " << m.smarTrunk;
        }
    }
}

struct ValidCase {
    int code;
    int edition;
    bool smarTrunk;
    int expected;
};

// GoogleTest finds this function by argument type and uses it to describe a failing case; without
// it the parameter would be printed as raw bytes.
void PrintTo(const ValidCase& c, std::ostream* os) {
    *os << "code " << c.code << (c.edition ? " PMR" : " LMR")
        << (c.smarTrunk ? " SmarTrunk" : " conventional");
}

class KeyFunctionValidTest : public ::testing::TestWithParam<ValidCase> {};

TEST_P(KeyFunctionValidTest, Validates) {
    const ValidCase& c = GetParam();
    EXPECT_EQ(KeyFunctionValid(c.code, c.edition, c.smarTrunk), c.expected);
}

// The groups differ in where a code is accepted. 25 passes for PMR conventional and fails when
// either the edition or the mode changes, while 40 passes in SmarTrunk mode and fails in
// conventional. Values outside 0 to 63, including -1, give 0.
INSTANTIATE_TEST_SUITE_P(Cases, KeyFunctionValidTest,
                         ::testing::Values(ValidCase{25, kEditionLMR, false, 0},  // PMR conventional only
                                           ValidCase{25, kEditionPMR, false, 25}, //
                                           ValidCase{25, kEditionPMR, true, 0},   //
                                           ValidCase{32, kEditionPMR, false, 32}, //
                                           ValidCase{40, kEditionLMR, true, 40},  // SmarTrunk only
                                           ValidCase{40, kEditionPMR, false, 0},  //
                                           ValidCase{44, kEditionPMR, true, 44},  //
                                           ValidCase{4, kEditionLMR, false, 4},   // conventional
                                           ValidCase{4, kEditionLMR, true, 0},    //
                                           ValidCase{59, kEditionPMR, true, 0},   //
                                           ValidCase{1, kEditionLMR, true, 1},    // everywhere
                                           ValidCase{46, kEditionPMR, true, 46},  //
                                           ValidCase{34, kEditionPMR, false, 0},  // nowhere
                                           ValidCase{47, kEditionLMR, false, 0},  //
                                           ValidCase{63, kEditionLMR, false, 0},  //
                                           ValidCase{64, kEditionLMR, false, 0},  // above 63
                                           ValidCase{148, kEditionLMR, false, 0}, //
                                           ValidCase{200, kEditionPMR, false, 0}, //
                                           ValidCase{-1, kEditionLMR, false, 0}));

struct OptCase {
    int code;
    // Byte address and bit number of the output's level; empty when the code drives no output.
    std::optional<std::pair<uint32_t, int>> bit;
};

void PrintTo(const OptCase& c, std::ostream* os) {
    *os << "code " << c.code;
}

class OptOutputTest : public ::testing::TestWithParam<OptCase> {};

TEST_P(OptOutputTest, MapsCodeToLevelBit) {
    const OptCase& c = GetParam();
    const OptOutput* o = OptOutputOf(c.code);
    if (!c.bit) {
        EXPECT_EQ(o, nullptr);
        return;
    }
    // Stops the test before the pointer is read. The address and bit are then compared separately,
    // so a failure tells which one is wrong.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->address, c.bit->first);
    EXPECT_EQ(o->levelBit, c.bit->second);
    // The output's name is the prefix of both its function texts.
    EXPECT_EQ(std::string(FindKeyFunction(c.code)->convText).rfind(o->name, 0), 0u);
}

// The codes in these cases fit one pattern: the bit is 5 + (code - 48) % 3 and the address is
// 0x00A6 + (code - 48) / 6. For 56 that gives 5 + 2 = 7 and 0x00A6 + 1 = 0x00A7. Codes three apart
// within an address, such as 48 and 51, share a bit. 148 has no output, because the lookup expects
// the code without the added 100.
INSTANTIATE_TEST_SUITE_P(Cases, OptOutputTest,
                         ::testing::Values(OptCase{48, {{0x00A6, 5}}}, OptCase{49, {{0x00A6, 6}}},
                                           OptCase{50, {{0x00A6, 7}}}, OptCase{51, {{0x00A6, 5}}},
                                           OptCase{53, {{0x00A6, 7}}}, OptCase{54, {{0x00A7, 5}}},
                                           OptCase{56, {{0x00A7, 7}}}, OptCase{57, {{0x00A7, 5}}},
                                           OptCase{59, {{0x00A7, 7}}}, OptCase{47, std::nullopt},
                                           OptCase{60, std::nullopt}, OptCase{148, std::nullopt}));

// ---- keys ----

struct KeyDecodeCase {
    int edition;
    uint32_t address;
    int byte;
    std::optional<std::pair<uint32_t, int>> levelBit; // set in the image before the decode
    const char* node;
    int expected;
};

void PrintTo(const KeyDecodeCase& c, std::ostream* os) {
    *os << c.node << " byte " << c.byte << (c.edition ? " PMR" : " LMR");
    if (c.levelBit)
        *os << " with " << std::hex << c.levelBit->first << std::dec << " bit " << c.levelBit->second;
}

// The first base supplies the hub and its helpers, the second supplies GetParam, so the cases run
// on the same fixture as the plain tests.
class KeyDecodeTest : public KeyDispTest, public ::testing::WithParamInterface<KeyDecodeCase> {};

TEST_P(KeyDecodeTest, Decodes) {
    const KeyDecodeCase& c = GetParam();
    // With zeros everywhere the level bits are low unless the case raises one, so a result 100
    // higher can come only from the bit named in the case.
    Fill(0x00);
    Image().SetByte(c.address, c.byte);
    if (c.levelBit) Image().SetBit(c.levelBit->first, c.levelBit->second, 1);
    DecodeKeyDisp(Ctx(c.edition));
    EXPECT_EQ(Child(c.node).GetInt(), c.expected);
}

// Conventional keys lie at 0x00D0 to 0x00D7 and SmarTrunk keys at 0x00D8 to 0x00DF, both in the
// order P0 to P3, Red, Blk, Up, Dn. Byte 0x3B is 59, whose level is bit 7 of 0x00A7: with that bit
// set the node gets 159, but with bit 7 of 0x00A6 set it stays 59. SmarTrunk keys refuse 48,
// whatever the level bit says.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyDecodeTest,
    ::testing::Values(KeyDecodeCase{kEditionLMR, 0x00D0, 25, {}, "KeyP0Conv", 0},
                      KeyDecodeCase{kEditionPMR, 0x00D0, 25, {}, "KeyP0Conv", 25},
                      KeyDecodeCase{kEditionLMR, 0x00D4, 48, {{0x00A6, 5}}, "KeyRedConv", 148},
                      KeyDecodeCase{kEditionLMR, 0x00D4, 48, {{0x00A6, 6}}, "KeyRedConv", 48},
                      KeyDecodeCase{kEditionPMR, 0x00D5, 57, {{0x00A7, 5}}, "KeyBlkConv", 157},
                      KeyDecodeCase{kEditionPMR, 0x00D6, 0x3B, {{0x00A7, 7}}, "KeyUpConv", 159},
                      KeyDecodeCase{kEditionPMR, 0x00D7, 0x3B, {{0x00A6, 7}}, "KeyDnConv", 59},
                      KeyDecodeCase{kEditionLMR, 0x00D2, 14, {}, "KeyP2Conv", 14},
                      KeyDecodeCase{kEditionLMR, 0x00D0, 40, {}, "KeyP0Conv", 0},
                      KeyDecodeCase{kEditionLMR, 0x00D8, 40, {}, "KeyP0SmTr", 40},
                      KeyDecodeCase{kEditionPMR, 0x00D9, 48, {{0x00A6, 5}}, "KeyP1SmTr", 0},
                      KeyDecodeCase{kEditionLMR, 0x00DB, 1, {}, "KeyP3SmTr", 1},
                      KeyDecodeCase{kEditionPMR, 0x00DC, 4, {}, "KeyRedSmTr", 0},
                      KeyDecodeCase{kEditionPMR, 0x00DF, 46, {}, "KeyDnSmTr", 46},
                      KeyDecodeCase{kEditionPMR, 0x00D7, 34, {}, "KeyDnConv", 0},
                      KeyDecodeCase{kEditionPMR, 0x00DA, 34, {}, "KeyP2SmTr", 0},
                      KeyDecodeCase{kEditionPMR, 0x00D3, 0xFF, {}, "KeyP3Conv", 0}));

struct KeyEncodeCase {
    int edition;
    const char* node;
    int value;
    uint32_t address;
    int expectedByte;
    std::optional<std::pair<uint32_t, int>> levelBit; // the bit that must be written, with its state
    // Has a meaning only when levelBit is given; cases without one expect both level bytes to keep
    // the fill.
    bool levelHigh;
};

void PrintTo(const KeyEncodeCase& c, std::ostream* os) {
    *os << c.node << " = " << c.value << (c.edition ? " PMR" : " LMR");
}

class KeyEncodeTest : public KeyDispTest, public ::testing::WithParamInterface<KeyEncodeCase> {};

// On an image of 0xFF and 0x00, only the key's byte and (for an option output) its level bit change
// among the key bytes and the level bytes.
TEST_P(KeyEncodeTest, Encodes) {
    const KeyEncodeCase& c = GetParam();
    // Both fills are needed for the level bits: setting one is invisible on 0xFF and clearing one
    // is invisible on 0x00.
    for (uint8_t fill : {uint8_t{0xFF}, uint8_t{0x00}}) {
        Fill(fill);
        DecodeKeyDisp(Ctx(c.edition)); // every key node to what the fill decodes to
        // Sets the keys to 0 so that the node under test is the only one with a function. Another
        // key with an option output could otherwise change a level byte as well.
        for (const char* key : KeyNamesNodeOrder()) {
            Child(std::string("Key") + key + "Conv").SetInt(0);
            Child(std::string("Key") + key + "SmTr").SetInt(0);
        }
        Child(c.node).SetInt(c.value);
        EncodeKeyDisp(Ctx(c.edition));
        // The other key bytes must be 0 even on the 0xFF image, because the encoder writes a byte
        // for each key and not just for those with a function.
        for (uint32_t a = 0x00D0; a < 0x00E0; ++a)
            EXPECT_EQ(Image().GetByte(a), a == c.address ? c.expectedByte : 0) << std::hex << a;
        for (uint32_t a : {0x00A6u, 0x00A7u}) {
            int expected = fill;
            if (c.levelBit && c.levelBit->first == a) {
                int mask = 1 << c.levelBit->second;
                // Starts from the fill and changes the one bit, so the comparison also proves that
                // the other seven bits were kept. For bit 5 set low on 0xFF the expected byte is
                // 0xDF.
                expected = c.levelHigh ? (expected | mask) : (expected & ~mask);
            }
            EXPECT_EQ(Image().GetByte(a), expected) << std::hex << a << " fill " << int(fill);
        }
    }
}

// Values of 100 and more lose 100 before they are validated. So 148 writes 48 and raises the level
// bit, and 103 writes 3 with no level bit. 140 becomes 40, which a SmarTrunk key accepts and a
// conventional key turns into 0. 148 on a SmarTrunk key becomes 48, which is refused there, so
// neither a code nor a level is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyEncodeTest,
    ::testing::Values(KeyEncodeCase{kEditionLMR, "KeyRedConv", 148, 0x00D4, 48, {{0x00A6, 5}}, true},
                      KeyEncodeCase{kEditionLMR, "KeyRedConv", 49, 0x00D4, 49, {{0x00A6, 6}}, false},
                      KeyEncodeCase{kEditionPMR, "KeyP0Conv", 159, 0x00D0, 59, {{0x00A7, 7}}, true},
                      KeyEncodeCase{kEditionPMR, "KeyP1Conv", 57, 0x00D1, 57, {{0x00A7, 5}}, false},
                      KeyEncodeCase{
                          kEditionLMR, "KeyP0Conv", 25, 0x00D0, 0, {}, false}, // other edition's key
                      KeyEncodeCase{kEditionPMR, "KeyP0Conv", 25, 0x00D0, 25, {}, false},
                      KeyEncodeCase{kEditionPMR, "KeyUpConv", 200, 0x00D6, 0, {}, false},
                      KeyEncodeCase{kEditionPMR, "KeyDnConv", 140, 0x00D7, 0, {}, false},
                      KeyEncodeCase{kEditionPMR, "KeyDnConv", 103, 0x00D7, 3, {}, false}, // minus 100
                      KeyEncodeCase{kEditionPMR, "KeyBlkConv", 34, 0x00D5, 0, {}, false},
                      KeyEncodeCase{kEditionLMR, "KeyP0SmTr", 40, 0x00D8, 40, {}, false},
                      KeyEncodeCase{kEditionLMR, "KeyP1SmTr", 140, 0x00D9, 40, {}, false},
                      KeyEncodeCase{kEditionLMR, "KeyRedSmTr", 148, 0x00DC, 0, {}, false}, // no level bit
                      KeyEncodeCase{kEditionPMR, "KeyDnSmTr", 4, 0x00DF, 0, {}, false},
                      KeyEncodeCase{kEditionPMR, "KeyUpSmTr", 2, 0x00DE, 2, {}, false}));

// Out and Momentary of one output share the level bit; the key written last (image order) sets it.
TEST_F(KeyDispTest, KeysSharingAnOutputShareItsLevelBit) {
    Fill(0x00);
    Child("KeyP0Conv").SetInt(148); // OPT11 Out/H, written first
    Child("KeyDnConv").SetInt(51);  // OPT11 Momentary/L, written last
    EncodeKeyDisp(Ctx(kEditionLMR));
    // The byte for KeyP0Conv at 0x00D0 comes before the one for KeyDnConv at 0x00D7, so the low
    // level of 51 overwrites the high level of 148. Decoding therefore returns 48 for the first
    // key: a conflicting level is lost in the round trip.
    EXPECT_EQ(Image().GetBit(0x00A6, 5), 0);
    DecodeKeyDisp(Ctx(kEditionLMR));
    EXPECT_EQ(Child("KeyP0Conv").GetInt(), 48);
    EXPECT_EQ(Child("KeyDnConv").GetInt(), 51);
}

// ---- display ----

struct RotCase {
    int bits; // bits 3-2 of 0x00A1
    int decoded;
};

void PrintTo(const RotCase& c, std::ostream* os) {
    *os << "bits " << c.bits;
}

class RotSelDecodeTest : public KeyDispTest, public ::testing::WithParamInterface<RotCase> {};

TEST_P(RotSelDecodeTest, Decodes) {
    Fill(0x00);
    // Shifts the two bits into place: 3 becomes 0x0C. The value 3 has no text in the node's list
    // and decodes as 2, the last choice.
    Image().SetByte(0x00A1, GetParam().bits << 2);
    DecodeKeyDisp(Ctx(kEditionLMR));
    EXPECT_EQ(Child("RotSel").GetInt(), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotSelDecodeTest,
                         ::testing::Values(RotCase{0, 0}, RotCase{1, 1}, RotCase{2, 2}, RotCase{3, 2}));

struct RotEncodeCase {
    int value;
    int bits;
};

void PrintTo(const RotEncodeCase& c, std::ostream* os) {
    *os << "value " << c.value;
}

class RotSelEncodeTest : public KeyDispTest, public ::testing::WithParamInterface<RotEncodeCase> {};

TEST_P(RotSelEncodeTest, EncodesLimitedToBank) {
    // The zero image shows that bits are set and the 0xFF image shows that they are cleared, so
    // together they prove that both bits of the field are written.
    for (uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
        Fill(fill);
        // Loads the neighbouring display node from the fill. Otherwise the encoder would write
        // that node's older value into the same byte, and the check on the remaining bits would
        // fail.
        DecodeKeyDisp(Ctx(kEditionPMR));
        Child("RotSel").SetInt(GetParam().value);
        EncodeKeyDisp(Ctx(kEditionPMR));
        EXPECT_EQ(Image().GetByte(0x00A1) & 0x0C, GetParam().bits << 2);
        EXPECT_EQ(Image().GetByte(0x00A1) & ~0x0C, fill & ~0x0C); // MR/code display kept what it decoded
    }
}

// Values above 2 are limited to 2 and not cut to two bits: 255 gives 2, so the field in the byte
// is 0x08, where masking would have given 3.
INSTANTIATE_TEST_SUITE_P(Cases, RotSelEncodeTest,
                         ::testing::Values(RotEncodeCase{0, 0}, RotEncodeCase{1, 1}, RotEncodeCase{2, 2},
                                           RotEncodeCase{3, 2}, RotEncodeCase{255, 2}));

TEST_F(KeyDispTest, DisplayBitsRoundTrip) {
    for (int v : {0, 1}) {
        Fill(0x00);
        Image().SetBit(0x00A5, 2, v);
        // The two settings get opposite values, so code that mixed them up would fail in both
        // rounds.
        Image().SetBit(0x00A1, 1, !v);
        DecodeKeyDisp(Ctx(kEditionPMR));
        EXPECT_EQ(Child("RFPwrSel").GetInt(), v);
        EXPECT_EQ(Child("MRCodeDisp").GetInt(), !v);
        // Wipes the image so that the bits checked below can come only from the nodes. With v = 1
        // the bytes are 0x04 and 0x00, with v = 0 they are 0x00 and 0x02.
        Fill(0x00);
        EncodeKeyDisp(Ctx(kEditionPMR));
        EXPECT_EQ(Image().GetByte(0x00A5), v << 2);
        EXPECT_EQ(Image().GetByte(0x00A1), (!v) << 1);
    }
}

// ---- opening text ----

TEST_F(KeyDispTest, TextIsEmptyWhenItsFlagIsClear) {
    Fill(0x00);
    Put(kOpeningTextAddress, {'H', 'E', 'L', 'L', 'O'});
    // An earlier text is placed in the node to show that decoding overwrites it with an empty one,
    // although the field still holds letters.
    Child("Text").SetText("old");
    DecodeKeyDisp(Ctx(kEditionLMR));
    EXPECT_EQ(Child("Text").GetText(), "");
}

TEST_F(KeyDispTest, TextFollowsTheTextFieldRule) {
    // 0x20 is a blank, so the field is padded from the start, and the same value has bit 5 set,
    // which is the flag at 0x00A4.
    Fill(0x20);
    Image().SetByte(0x00A4, 0x20);
    // 0x7F is one of the transceiver's characters and passes; 0x05 and 0xFF become blanks.
    Put(kOpeningTextAddress, {'H', 'I', 0x7F, 0x10, '%', 0x05, 0xFF, 'Z'});
    // The last of the 24 positions gets a byte that is no valid character. It turns into a blank
    // and is then dropped with the other trailing blanks, so the decoded text ends at Z.
    Image().SetByte(kOpeningTextAddress + 23, 0x80);
    DecodeKeyDisp(Ctx(kEditionLMR));
    // A control byte is shown as a percent sign and a letter, so 0x10 becomes %A, and a real
    // percent sign is doubled to keep the two apart. Blanks in the middle stay.
    EXPECT_EQ(Child("Text").GetText(), std::string("HI\x7F%A%%  Z"));

    Fill(0x00);
    EncodeKeyDisp(Ctx(kEditionLMR));
    EXPECT_EQ(Image().GetBit(0x00A4, 5), 1);
    // The bytes that decoded to blanks come back as 0x20 and not as 0x05 and 0xFF: unreadable
    // characters are not restored by the round trip.
    std::vector<uint8_t> expected = {'H', 'I', 0x7F, 0x10, '%', ' ', ' ', 'Z'};
    expected.resize(kOpeningTextWidth, ' ');
    for (uint32_t i = 0; i < kOpeningTextWidth; ++i)
        EXPECT_EQ(Image().GetByte(kOpeningTextAddress + i), expected[i]) << i;
    EXPECT_EQ(Image().GetByte(kOpeningTextAddress + kOpeningTextWidth), 0x00); // exactly 24 bytes
}

struct TextEncodeCase {
    std::string text;
    int flag;
    std::string bytes; // the field as written, before padding to 24 blanks
};

void PrintTo(const TextEncodeCase& c, std::ostream* os) {
    *os << "text \"" << c.text << "\"";
}

class TextEncodeTest : public KeyDispTest, public ::testing::WithParamInterface<TextEncodeCase> {};

TEST_P(TextEncodeTest, WritesFlagAndField) {
    const TextEncodeCase& c = GetParam();
    // The fill of 0xFF makes two things visible: the flag byte falls to 0xDF when bit 5 is
    // cleared, and the byte after the field must still be 0xFF, so a write past position 24 is
    // caught.
    Fill(0xFF);
    DecodeKeyDisp(Ctx(kEditionLMR));
    Child("Text").SetText(c.text);
    EncodeKeyDisp(Ctx(kEditionLMR));
    EXPECT_EQ(Image().GetByte(0x00A4), c.flag ? 0xFF : 0xDF);
    std::string field;
    for (uint32_t i = 0; i < kOpeningTextWidth; ++i)
        field += static_cast<char>(Image().GetByte(kOpeningTextAddress + i));
    std::string expected = c.bytes;
    expected.resize(kOpeningTextWidth, ' ');
    EXPECT_EQ(field, expected);
    EXPECT_EQ(Image().GetByte(kOpeningTextAddress + kOpeningTextWidth), 0xFF);
}

// A text of nothing but blanks counts as no text and clears the flag, while leading blanks before
// a word are kept. Escapes shrink before they are stored: %A takes one byte and 50%% takes three.
// The 26 letters are cut after the 24th.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEncodeTest,
    ::testing::Values(TextEncodeCase{"", 0, ""}, TextEncodeCase{"   ", 0, ""},
                      TextEncodeCase{"%A", 1, "\x10"}, TextEncodeCase{"  WELCOME", 1, "  WELCOME"},
                      TextEncodeCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, "ABCDEFGHIJKLMNOPQRSTUVWX"},
                      TextEncodeCase{"50%%", 1, "50%"}));

// ---- whole section ----

// Bytes 0x00A0-0x00AF and 0x00D0-0x00DF of the factory images, and a blank opening text.
void PutFactoryAreas(CMemoryImage& image, int edition) {
    // Within these two areas the editions differ in the second and the last byte; the second, at
    // 0x00A1, carries the edition in bit 4. The flag bit 0x20 at 0x00A4 is clear in both, so the
    // opening text is off.
    const uint8_t a0Lmr[16] = {0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00,
                               0x1E, 0x1E, 0x1E, 0x50, 0x50, 0x50, 0x50, 0x0A};
    const uint8_t a0Pmr[16] = {0x00, 0x10, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00,
                               0x1E, 0x1E, 0x1E, 0x50, 0x50, 0x50, 0x50, 0x46};
    // The three bytes that are not zero fall on 0x00D5 to 0x00D7, the Blk, Up and Dn keys, with
    // codes 14, 1 and 2. The test below expects exactly these.
    const uint8_t d0[16] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0};
    image.PutBlock(0x00A0, edition == kEditionPMR ? a0Pmr : a0Lmr, 16);
    image.PutBlock(0x00D0, d0, 16);
    for (uint32_t i = 0; i < kOpeningTextWidth; ++i) image.SetByte(kOpeningTextAddress + i, ' ');
}

TEST_F(KeyDispTest, FactoryAreasDecodeAndEncodeBackUnchanged) {
    for (int edition : {kEditionLMR, kEditionPMR}) {
        Fill(0x00);
        PutFactoryAreas(Image(), edition);
        // A full copy is needed because encoding writes into the live image, and the comparison at
        // the end covers each address and not just these two areas.
        CMemoryImage before;
        before.CopyFrom(Image());
        Child("Text").SetText("stale");
        DecodeKeyDisp(Ctx(edition));
        for (const char* key : KeyNamesNodeOrder()) {
            std::string k = key;
            int conv = k == "Blk" ? 14 : k == "Up" ? 1 : k == "Dn" ? 2 : 0;
            EXPECT_EQ(Child("Key" + k + "Conv").GetInt(), conv) << key;
            EXPECT_EQ(Child("Key" + k + "SmTr").GetInt(), 0) << key;
        }
        EXPECT_EQ(Child("KeyBlkConv").GetText(), "Moni(Audi)");
        EXPECT_EQ(Child("RFPwrSel").GetText(), "MR CH individual");
        EXPECT_EQ(Child("MRCodeDisp").GetText(), "MR CH");
        EXPECT_EQ(Child("RotSel").GetText(), "MR CH");
        EXPECT_EQ(Child("Text").GetText(), "");
        EncodeKeyDisp(Ctx(edition));
        for (uint32_t a = 0; a < kImageSize; ++a)
            ASSERT_EQ(Image().GetByte(a), before.GetByte(a)) << std::hex << a;
    }
}

// Whatever the image holds, decode + encode writes only the bits the ownership table gives the section,
// and a second pass changes nothing.
TEST_F(KeyDispTest, EncoderWritesOnlyOwnedBitsAndSettles) {
    const std::vector<uint8_t> mask = OwnedMask("key and display");
    // The fixed seed makes the images the same in each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::vector<uint8_t>> images = {std::vector<uint8_t>(kImageSize, 0x00),
                                                std::vector<uint8_t>(kImageSize, 0xFF)};
    // Purely random key bytes would seldom name an option output, so one key per image gets such a
    // code. The codes run 48, 50, 52 up to 58 at 0x00D0 to 0x00D5, and their level bits stay
    // random. Setting 0x20 at 0x00A4 makes the text field take part as well.
    for (int n = 0; n < 6; ++n) {
        std::vector<uint8_t> bytes(kImageSize);
        for (auto& b : bytes) b = static_cast<uint8_t>(random());
        // Some valid option keys with their level bits, and a shown text.
        bytes[0x00D0 + n] = static_cast<uint8_t>(48 + 2 * n);
        bytes[0x00A4] |= 0x20;
        images.push_back(bytes);
    }
    for (int edition : {kEditionLMR, kEditionPMR}) {
        for (const auto& bytes : images) {
            // Reloads the whole image for each edition, since the previous pass has already
            // rewritten parts of it.
            Image().PutBlock(0, bytes.data(), kImageSize);
            ASSERT_NO_FATAL_FAILURE(ExpectRoundTripChangesOnlyOwnedBits(
                Image(), mask, [&] { DecodeKeyDisp(Ctx(edition)); }, [&] { EncodeKeyDisp(Ctx(edition)); }));
            // The first pass may still alter bits, for example by turning a refused key code into
            // 0. From then on the image must be stable, so the second pass is compared with this
            // copy.
            const std::vector<uint8_t> once = ImageBytes(Image());
            DecodeKeyDisp(Ctx(edition));
            EncodeKeyDisp(Ctx(edition));
            EXPECT_EQ(ImageBytes(Image()), once);
        }
    }
}

// The ownership table names, for every bit it gives the section, a bit the encoder can write.
TEST_F(KeyDispTest, OwnershipListsNoBitTheEncoderLeavesAlone) {
    const std::vector<uint8_t> mask = OwnedMask("key and display");
    // Collects, over the four runs, the bits that differed from the fill at least once. A bit that
    // no run changed is one the encoder has not been shown to write.
    std::vector<uint8_t> changed(kImageSize, 0);
    for (uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
        for (int high : {0, 1}) {
            Fill(fill);
            DecodeKeyDisp(Ctx(kEditionPMR));
            // Every output, both levels; opening text and display settings both ways.
            const char* keys[] = {"KeyP0Conv", "KeyP1Conv",  "KeyP2Conv",
                                  "KeyP3Conv", "KeyRedConv", "KeyBlkConv"};
            // Gives 48, 49, 50 and then 54, 55, 56, one code for each of the six level bits, plus
            // 100 in the high round. For i = 4 and high = 1 the value is 48 + 4 + 3 + 100 = 155.
            // Writing the same byte over 0x00 and over 0xFF changes, between them, all eight bits.
            for (int i = 0; i < 6; ++i) Child(keys[i]).SetInt(48 + i + (i >= 3 ? 3 : 0) + 100 * high);
            Child("KeyUpConv").SetInt(fill ? 0 : 33);
            Child("KeyDnConv").SetInt(fill ? 0 : 33);
            for (const char* key : KeyNamesNodeOrder())
                Child(std::string("Key") + key + "SmTr").SetInt(fill ? 0 : 47 - 1);
            // On zeros the settings are raised and on 0xFF they are lowered, so that the bits
            // change. RotSel is limited to 2, which sets just the upper bit of its pair; the lower
            // one is covered when 0 is written over 0xFF.
            Child("RFPwrSel").SetInt(fill ? 0 : 1);
            Child("MRCodeDisp").SetInt(fill ? 0 : 1);
            Child("RotSel").SetInt(fill ? 0 : 3);
            // On zeros each tilde is 0x7E and changes those bits. On 0xFF the empty text writes
            // blanks, 0x20, which changes 0xDF. Together the two reach all eight bits of each
            // position, and the flag is set once and cleared once.
            Child("Text").SetText(fill ? "" : "~~~~~~~~~~~~~~~~~~~~~~~~");
            EncodeKeyDisp(Ctx(kEditionPMR));
            for (uint32_t a = 0; a < kImageSize; ++a)
                changed[a] |= static_cast<uint8_t>(Image().GetByte(a) ^ fill);
        }
    }
    // Requires that each owned bit was seen to change. Changed bits outside the mask pass here;
    // they are the concern of the test before this one.
    for (uint32_t a = 0; a < kImageSize; ++a) EXPECT_EQ(changed[a] & mask[a], mask[a]) << std::hex << a;
}

} // namespace
