/*
 * Checks how two groups of settings move between a memory image and a tree of named nodes. Most
 * tests take one of two paths: bytes are put in the image, decoded and read back from the nodes,
 * or nodes are set, encoded and the bytes compared. An encode writes from the nodes, so tests that
 * change a single node usually decode first to give its neighbours known values. The later tests
 * treat both groups alike through a table of function pointers and check which bits each encoder
 * may touch and that a second pass changes nothing.
 */
#include "model/sections/CommonSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/CodecText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace section_test;

using Texts = std::vector<std::pair<std::string, int>>;

class CommonSectionTest : public ::testing::Test {
protected:
    // Must stay declared before image: members are initialized in declaration order, and image is
    // a reference obtained through this pointer. GoogleTest constructs the fixture anew for each
    // test, so no bytes or node values carry over from one test to the next.
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CMemoryImage& image = hub->Image();
    // Builds a context on each call. Passed straight to a codec function, the temporary lives
    // until that call returns.
    CodecContext ctx() { return MakeCodecContext(*hub); }
    CNode& node(const std::string& path) { return NodeAtPath(*hub->radioData->GetRoot(), path); }

    void Fill(uint8_t byte) { FillImage(image, byte); }
    void Poke(uint32_t address, const std::vector<uint8_t>& bytes) { PutBytes(image, address, bytes); }
    std::vector<uint8_t> Peek(uint32_t address, size_t n) const { return PeekBytes(image, address, n); }
    // The factory bytes of the common areas.
    void PokeDefaultRows() {
        // Byte 0x0085 here is 0x27, binary 0010 0111, and packs several settings: bits 0-1 are 3,
        // which is scramble group 4; bit 3 is 0, "Rolling"; bits 4-5 are 2, "0.600"; bits 6-7 are
        // 0, "Standard".
        Poke(0x0080, {0x28, 0x01, 0x53, 0x53, 0x49, 0x27, 0x55, 0x11, 0x35, 0x55, 0x85, 0x16, 0x61, 0x18,
                      0x58, 0x61});
        Poke(0x00A0, {0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x1E, 0x1E, 0x1E, 0x50, 0x50, 0x50,
                      0x50, 0x0A});
        Poke(0x00B0, {0x0A, 0x0A, 0x0A, 0x0A, 0x1E, 0x32, 0x1E, 0x10, 0x10, 0x14, 0x0A, 0x0A, 0x1E, 0x14,
                      0x05, 0x0A});
        Poke(0x00C0, {0x1E, 0x00, 0x3C, 0x3C, 0x32, 0x3C, 0x64, 0x00});
        // The 32 blanks cover both comment lines, 16 bytes from 0x0140 and 16 from 0x0150.
        // Trailing blanks are dropped on decode, so both nodes end up as empty texts.
        Poke(0x0140, std::vector<uint8_t>(32, 0x20));
    }
    void RoundTrip1() {
        DecodeCommon1(ctx());
        EncodeCommon1(ctx());
    }
};

TEST_F(CommonSectionTest, CommonSetGroupsComeInTreeOrder) {
    std::vector<std::string> names;
    for (CNode* child : node("CommonSet").Children())
        if (child->GetName() != "KeyDisp") names.push_back(child->GetName()); // built by its own section
    EXPECT_EQ(names, (std::vector<std::string>{"Common1", "Common2", "Expert", "SetMode", "CharEdit"}));
    // The loop above filters KeyDisp out, so the list comparison cannot tell where it stands.
    // These two checks use the unfiltered children and show that it does not come before Common1
    // or Common2.
    EXPECT_EQ(node("CommonSet").Children().at(0)->GetName(), "Common1");
    EXPECT_EQ(node("CommonSet").Children().at(1)->GetName(), "Common2");
}

// One expected child node. An initializer may stop early: {"UsrPswd", true} leaves the numbers at
// 0, and a number without texts expects an empty text list.
struct NodeSpec {
    std::string name;
    bool text; // a text node; otherwise a number with the range below
    int min = 0, max = 0, value = 0;
    Texts texts = {};
};

// Compares the children by position, so a reordered node fails even if all names are present. A
// failed ASSERT leaves only this helper, not the calling test, so checks placed after a call would
// still run.
void ExpectNodes(const CNode& group, const std::vector<NodeSpec>& specs) {
    // Has to be fatal: the loop indexes the children with positions taken from specs, and a
    // shorter group would be read past its end.
    ASSERT_EQ(group.Children().size(), specs.size());
    for (size_t i = 0; i < specs.size(); ++i) {
        const NodeSpec& spec = specs[i];
        const CNode* child = group.Children()[i];
        SCOPED_TRACE(spec.name);
        EXPECT_EQ(child->GetName(), spec.name);
        if (spec.text) {
            ASSERT_NE(dynamic_cast<const CStringNode*>(child), nullptr);
            EXPECT_EQ(child->GetText(), "");
            continue;
        }
        auto* num = dynamic_cast<const CNumNode*>(child);
        ASSERT_NE(num, nullptr);
        EXPECT_EQ(num->GetMin(), spec.min);
        EXPECT_EQ(num->GetMax(), spec.max);
        EXPECT_EQ(num->GetInt(), spec.value);
        // The same expected number serves for the current value and the default, because the tree
        // is examined before any decode has changed it.
        EXPECT_EQ(num->GetDefault(), spec.value);
        EXPECT_EQ(num->Texts(), spec.texts);
    }
}

const Texts kOffOn = {{"OFF", 0}, {"ON", 1}};
const Texts kInhibitEnable = {{"Inhibit", 0}, {"Enable", 1}};

TEST_F(CommonSectionTest, Common1NodesInCreationOrder) {
    ExpectNodes(node("CommonSet.Common1"), {
                                               {"UsrPswd", true},
                                               {"DealerPscd", true},
                                               {"PwrOnPswd", false, 0, 1, 0, kOffOn},
                                               {"SetModeAcs", false, 0, 1, 0, kInhibitEnable},
                                               {"AutoResTimA", false, 0, 255},
                                               {"AutoResTimB", false, 0, 255},
                                               {"InATim", false, 0, 255},
                                               {"SqlLvl", false, 0, 255},
                                               {"TotTim", false, 0, 255},
                                               {"PenaltyTim", false, 0, 255},
                                               {"IdOut", false, 0, 1, 0, kOffOn},
                                               {"BeepOn", false, 0, 1, 0, kOffOn},
                                               {"Comment1", true},
                                               {"Comment2", true},
                                           });
}

// ScrmGrp is the one number here that starts at 1 instead of 0, so its default is 1 as well.
// TonStrTim accepts 0 to 255 although only 0 to 3 have texts; the encoder has to deal with the
// values above 3.
TEST_F(CommonSectionTest, Common2NodesInCreationOrder) {
    ExpectNodes(node("CommonSet.Common2"),
                {
                    {"LckOutPenTim", false, 0, 255},
                    {"TonBurst", false, 0, 1, 0, {{"Notone", 0}, {"Phase", 1}}},
                    {"RevBurst", false, 0, 255},
                    {"ScrmType", false, 0, 1, 0, {{"Rolling", 0}, {"Non-Rolling", 1}}},
                    {"ScrmGrp", false, 1, 4, 1, {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}}},
                    {"SyncCap", false, 0, 1, 0, {{"Standard", 0}, {"Continuous", 1}}},
                    {"ManDnOn", false, 0, 1, 0, kOffOn},
                    {"ManDnTim", false, 0, 255},
                    {"TonStrTim", false, 0, 255, 0, {{"OFF", 0}, {"0.300", 1}, {"0.600", 2}, {"1.100", 3}}},
                    {"TrDataOut", false, 0, 1, 0, kInhibitEnable},
                });
}

TEST_F(CommonSectionTest, FactoryBytesDecodeToTheirSettingsAndEncodeBackUnchanged) {
    PokeDefaultRows();
    // Copies the whole image, not just the rows written above, so the comparison at the end also
    // catches a write to an unrelated address.
    const std::vector<uint8_t> before(image.Data(), image.Data() + image.GetSize());
    DecodeCommon1(ctx());
    DecodeCommon2(ctx());
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Common1.UsrPswd", "2801"},     {"Common1.DealerPscd", "535349"}, {"Common1.Comment1", ""},
        {"Common1.Comment2", ""},        {"Common2.ScrmGrp", "4"},         {"Common2.TonStrTim", "0.600"},
        {"Common2.SyncCap", "Standard"}, {"Common2.TrDataOut", "Enable"},
    };
    for (const auto& [path, text] : texts) EXPECT_EQ(node("CommonSet." + path).GetText(), text) << path;
    const std::vector<std::pair<std::string, int>> values = {
        {"Common1.PwrOnPswd", 0},    {"Common1.SetModeAcs", 0}, {"Common1.AutoResTimA", 30},
        {"Common1.AutoResTimB", 0},  {"Common1.InATim", 60},    {"Common1.TotTim", 30},
        {"Common1.PenaltyTim", 20},  {"Common1.IdOut", 0},      {"Common1.BeepOn", 0},
        {"Common2.LckOutPenTim", 5}, {"Common2.TonBurst", 0},   {"Common2.RevBurst", 30},
        {"Common2.ScrmType", 0},     {"Common2.ManDnOn", 0},    {"Common2.ManDnTim", 100},
    };
    for (const auto& [path, value] : values) EXPECT_EQ(node("CommonSet." + path).GetInt(), value) << path;
    EncodeCommon1(ctx());
    EncodeCommon2(ctx());
    EXPECT_EQ(std::vector<uint8_t>(image.Data(), image.Data() + image.GetSize()), before);
}

// A setting in bits [low, low + count) of one byte: raw bits and the node value they stand for.
struct FieldCase {
    const char* path;
    uint32_t address;
    int low, count;
    int raw, value;
};

class CommonFieldTest : public CommonSectionTest, public ::testing::WithParamInterface<FieldCase> {};

// Tests each direction separately. First the raw bits go into the image and the decoded node is
// read; then the node is set and the encoded bits are read. A wrong address or shift used by both
// codec directions would cancel out in a plain round trip, but not here.
TEST_P(CommonFieldTest, DecodesAndEncodesItsOwnBits) {
    const FieldCase& c = GetParam();
    // The path prefix selects the codec pair, so a case whose path does not begin with "Common1."
    // runs through the Common2 functions.
    const bool common1 = std::string(c.path).rfind("Common1.", 0) == 0;
    auto decode = common1 ? DecodeCommon1 : DecodeCommon2;
    auto encode = common1 ? EncodeCommon1 : EncodeCommon2;
    SetBits(image, c.address, c.low, c.count, c.raw);
    decode(ctx());
    EXPECT_EQ(node(std::string("CommonSet.") + c.path).GetInt(), c.value);

    // Clears the bits left by the first half and decodes again, so that the raw value found after
    // the encode comes from the SetInt below and not from what was already in the image.
    Fill(0x00);
    decode(ctx());
    node(std::string("CommonSet.") + c.path).SetInt(c.value);
    encode(ctx());
    EXPECT_EQ(GetBits(image, c.address, c.low, c.count), c.raw);
}

// Raw bits and node value are mostly equal, with two exceptions. ScrmGrp is stored one lower, so
// raw 0 is group 1 and raw 3 is group 4. SyncCap fills two bits with a single choice, so raw 3 is
// value 1. Byte 0x00A3 is shared: bit 2 belongs to Common2 and bits 3 to 5 to Common1, so neither
// encoder may overwrite the whole byte.
INSTANTIATE_TEST_SUITE_P(
    Fields, CommonFieldTest,
    ::testing::Values(
        FieldCase{"Common1.PwrOnPswd", 0x00A5, 5, 1, 1, 1},
        FieldCase{"Common1.SetModeAcs", 0x00A3, 3, 1, 1, 1}, FieldCase{"Common1.BeepOn", 0x00A3, 4, 1, 1, 1},
        FieldCase{"Common1.IdOut", 0x00A3, 5, 1, 1, 1}, FieldCase{"Common1.TotTim", 0x00BC, 0, 8, 0xFE, 254},
        FieldCase{"Common1.PenaltyTim", 0x00BD, 0, 8, 0x81, 129},
        FieldCase{"Common1.AutoResTimA", 0x00C0, 0, 8, 0x7F, 127},
        FieldCase{"Common1.AutoResTimB", 0x00C1, 0, 8, 0xFF, 255},
        FieldCase{"Common1.InATim", 0x00C2, 0, 8, 0x01, 1}, FieldCase{"Common2.ScrmGrp", 0x0085, 0, 2, 0, 1},
        FieldCase{"Common2.ScrmGrp", 0x0085, 0, 2, 3, 4}, FieldCase{"Common2.ScrmType", 0x0085, 3, 1, 1, 1},
        FieldCase{"Common2.TonStrTim", 0x0085, 4, 2, 2, 2},
        FieldCase{"Common2.TonStrTim", 0x0085, 4, 2, 3, 3}, FieldCase{"Common2.SyncCap", 0x0085, 6, 2, 3, 1},
        FieldCase{"Common2.TonBurst", 0x00A2, 3, 1, 1, 1}, FieldCase{"Common2.ManDnOn", 0x00A2, 4, 1, 1, 1},
        FieldCase{"Common2.TrDataOut", 0x00A3, 2, 1, 1, 1},
        FieldCase{"Common2.RevBurst", 0x00AA, 0, 8, 0x80, 128},
        FieldCase{"Common2.LckOutPenTim", 0x00BE, 0, 8, 0x05, 5},
        FieldCase{"Common2.ManDnTim", 0x00C6, 0, 8, 0x64, 100}));

// Patterns that decode to a value that is stored differently, and values without a text.
struct ScrambleCase {
    uint8_t byte;    // 0x0085 before the decode
    int syncCap;     // decoded
    uint8_t encoded; // 0x0085 after the encode of what was decoded
};

class CommonScrambleByteTest : public CommonSectionTest,
                               public ::testing::WithParamInterface<ScrambleCase> {};

TEST_P(CommonScrambleByteTest, DecodeThenEncode) {
    image.SetByte(0x0085, GetParam().byte);
    DecodeCommon2(ctx());
    EXPECT_EQ(node("CommonSet.Common2.SyncCap").GetInt(), GetParam().syncCap);
    EncodeCommon2(ctx());
    EXPECT_EQ(image.GetByte(0x0085), GetParam().encoded);
}

// SyncCap is 1 only when both top bits are set. 0xBF has 10 there, which decodes to 0 and is
// written back as 00, giving 0x3F with the lower six bits kept. 0x04 sets just bit 2, which no
// tested setting uses, and it survives the round trip.
INSTANTIATE_TEST_SUITE_P(Patterns, CommonScrambleByteTest,
                         ::testing::Values(ScrambleCase{0x80, 0, 0x00}, ScrambleCase{0x40, 0, 0x00},
                                           ScrambleCase{0xC0, 1, 0xC0}, ScrambleCase{0x04, 0, 0x04},
                                           ScrambleCase{0xBF, 0, 0x3F}));

TEST_F(CommonSectionTest, ValuesOutsideTheirCodesAreLimitedOnEncode) {
    DecodeCommon2(ctx());
    // The two-bit field must receive the limit, not the low bits of the number: 5 masked with 3
    // would give 1, while the test expects 3.
    node("CommonSet.Common2.TonStrTim").SetInt(5);
    // Group 4 is the highest valid value and is stored as 3. Written without subtracting 1, it
    // would need a third bit.
    node("CommonSet.Common2.ScrmGrp").SetInt(4);
    EncodeCommon2(ctx());
    EXPECT_EQ(GetBits(image, 0x0085, 4, 2), 3);
    EXPECT_EQ(GetBits(image, 0x0085, 0, 2), 3);
}

struct DigitsCase {
    const char* node;
    uint32_t address;
    std::string text;
    // The length also decides how much of the image is compared: two bytes for UsrPswd and three
    // for DealerPscd.
    std::vector<uint8_t> bytes;
};

class CommonDigitsTest : public CommonSectionTest, public ::testing::WithParamInterface<DigitsCase> {};

TEST_P(CommonDigitsTest, EncodesOneHexDigitPerNibble) {
    const DigitsCase& c = GetParam();
    // Leaves a non-zero digit in every nibble, so one that the encoder fails to overwrite shows up
    // as E where a padded or invalid digit should be 0.
    Fill(0xEE);
    DecodeCommon1(ctx());
    node(std::string("CommonSet.Common1.") + c.node).SetText(c.text);
    EncodeCommon1(ctx());
    EXPECT_EQ(Peek(c.address, c.bytes.size()), c.bytes);
}

// Digits fill the high nibble first, so "12345" becomes 12 34 50 with the missing sixth digit as
// 0. In the last case the byte 0xE9 counts as one invalid character and gives 0, followed by five
// nines: 09 99 99. That literal is split because a hex escape would otherwise swallow the nines
// after it.
INSTANTIATE_TEST_SUITE_P(
    Passwords, CommonDigitsTest,
    ::testing::Values(DigitsCase{"UsrPswd", 0x0080, "28", {0x28, 0x00}},   // padded with "0"
                      DigitsCase{"UsrPswd", 0x0080, "2G01", {0x20, 0x01}}, // not a digit: 0
                      DigitsCase{"UsrPswd", 0x0080, "abCD", {0xAB, 0xCD}},
                      DigitsCase{"UsrPswd", 0x0080, "123456", {0x12, 0x34}}, // the rest is ignored
                      DigitsCase{"UsrPswd", 0x0080, "", {0x00, 0x00}},
                      DigitsCase{"DealerPscd", 0x0082, "12345", {0x12, 0x34, 0x50}},
                      DigitsCase{"DealerPscd", 0x0082, "987654", {0x98, 0x76, 0x54}},
                      DigitsCase{"DealerPscd",
                                 0x0082,
                                 "\xE9"
                                 "99999",
                                 {0x09, 0x99, 0x99}}));

// The five bytes run across both passwords: two go to UsrPswd and the next three to DealerPscd.
// Zero nibbles keep their place, so 0x0F reads "0F" and 0x00 reads "00".
TEST_F(CommonSectionTest, PasswordsDecodeAsUpperCaseHexDigits) {
    Poke(0x0080, {0xAB, 0x0F, 0x00, 0xC1, 0x9D});
    DecodeCommon1(ctx());
    EXPECT_EQ(node("CommonSet.Common1.UsrPswd").GetText(), "AB0F");
    EXPECT_EQ(node("CommonSet.Common1.DealerPscd").GetText(), "00C19D");
}

struct CommentDecodeCase {
    std::vector<uint8_t> bytes; // the rest of the 16 bytes are blanks
    std::string text;
};

class CommentDecodeTest : public CommonSectionTest,
                          public ::testing::WithParamInterface<CommentDecodeCase> {};

TEST_P(CommentDecodeTest, BlanksWhatIsNotACharacter) {
    // The blanks must go in before the case's bytes, which cover just the start of the second line
    // when there are fewer than 16 of them.
    Poke(0x0140, std::vector<uint8_t>(32, 0x20));
    Poke(0x0150, GetParam().bytes);
    DecodeCommon1(ctx());
    EXPECT_EQ(node("CommonSet.Common1.Comment2").GetText(), GetParam().text);
}

// Bytes 0x20 to 0x7F stay as they are and others turn into blanks; blanks are then cut from the
// end but not from the start. So 10 41 1F becomes blank, A, blank and reads " A", while sixteen
// zero bytes become an empty text.
INSTANTIATE_TEST_SUITE_P(
    Bytes, CommentDecodeTest,
    ::testing::Values(CommentDecodeCase{{0x41, 0x09, 0x42}, "A B"},
                      CommentDecodeCase{{0x10, 0x41, 0x1F}, " A"},         // no display escapes here
                      CommentDecodeCase{{0x25, 0x41}, "%A"},               // "%" stays itself
                      CommentDecodeCase{{0x7E, 0x7F}, "~\x7F"},            // 0x7F is kept
                      CommentDecodeCase{{0x80, 0xE9, 0xFF, 0x5A}, "   Z"}, // 8-bit bytes are blanks
                      CommentDecodeCase{std::vector<uint8_t>(16, 0x78), std::string(16, 'x')},
                      CommentDecodeCase{std::vector<uint8_t>(16, 0x00), ""}));

struct CommentEncodeCase {
    std::string text;
    std::string bytes; // all 16
};

class CommentEncodeTest : public CommonSectionTest,
                          public ::testing::WithParamInterface<CommentEncodeCase> {};

TEST_P(CommentEncodeTest, WritesSixteenCharacters) {
    // 0xEE lies above 0x7F, so both lines decode to empty texts. It also differs from a blank, so
    // a position the encoder skips is visible in the result.
    Fill(0xEE);
    DecodeCommon1(ctx());
    node("CommonSet.Common1.Comment1").SetText(GetParam().text);
    EncodeCommon1(ctx());
    const std::vector<uint8_t> bytes = Peek(0x0140, 16);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), GetParam().bytes);
    EXPECT_EQ(image.GetByte(0x0150), 0x20); // Comment2 decoded as blanks from 0xEE
}

// Each text is padded with blanks to 16 bytes or cut there. The count is in bytes: the two bytes
// of the accented letter give two blanks. The literal with 0x1F is split because the B after it
// would be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommentEncodeTest,
    ::testing::Values(CommentEncodeCase{"", std::string(16, ' ')},
                      CommentEncodeCase{"FLEET 7", "FLEET 7         "},
                      CommentEncodeCase{"%A%%", "%A%%            "}, // written as typed
                      CommentEncodeCase{"A\x1F"
                                        "B\x7F",
                                        "A B\x7F            "},             // control codes are blanks
                      CommentEncodeCase{"caf\xC3\xA9", "caf             "}, // bytes, no UTF-8
                      CommentEncodeCase{"0123456789ABCDEFGHIJ", "0123456789ABCDEF"})); // cut to 16

struct CloneCommentCase {
    std::string comment1, comment2, expected;
};

class CloneFileCommentTest : public CommonSectionTest,
                             public ::testing::WithParamInterface<CloneCommentCase> {};

// Works on the node texts directly, so no image bytes and no decode are involved.
TEST_P(CloneFileCommentTest, JoinsBothLinesAndCutsTo32) {
    node("CommonSet.Common1.Comment1").SetText(GetParam().comment1);
    node("CommonSet.Common1.Comment2").SetText(GetParam().comment2);
    EXPECT_EQ(CloneFileComment(*hub->radioData->GetRoot()), GetParam().expected);
}

// The second text follows the first without padding or separator, and the limit applies to the
// joined text: 20 a's leave room for 12 of the 20 b's, and 100 a's leave none for the second line.
INSTANTIATE_TEST_SUITE_P(
    Comments, CloneFileCommentTest,
    ::testing::Values(CloneCommentCase{"", "", ""}, CloneCommentCase{"ABC", "DEF", "ABCDEF"},
                      CloneCommentCase{"", "SECOND", "SECOND"},
                      CloneCommentCase{std::string(16, 'a'), std::string(16, 'b'),
                                       std::string(16, 'a') + std::string(16, 'b')},
                      // Nodes longer than a line (only the editors' limits keep them at 16) cannot
                      // overrun the comment.
                      CloneCommentCase{std::string(20, 'a'), std::string(20, 'b'),
                                       std::string(20, 'a') + std::string(12, 'b')},
                      CloneCommentCase{std::string(100, 'a'), "b", std::string(32, 'a')}));

TEST_F(CommonSectionTest, CloneFileCommentIsWhatTheImageLinesDecodeTo) {
    Poke(0x0140, {'U', 'N', 'I', 'T', ' ', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
    Poke(0x0150, {'B', 'A', 'S', 'E', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
    DecodeCommon1(ctx());
    // Blanks at the end of the first line are dropped by the decode, so nothing separates "UNIT 1"
    // from "BASE"; the blank inside "UNIT 1" stays.
    EXPECT_EQ(CloneFileComment(*hub->radioData->GetRoot()), "UNIT 1BASE");
}

// One codec pair to run the shared tests on. The name is also the key given to OwnedMask, so it
// has to match the name that the mask is listed under.
struct Section {
    const char* name;
    void (*decode)(const CodecContext&);
    void (*encode)(const CodecContext&);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Section.
// Without it, failures would show the parameter as raw bytes.
void PrintTo(const Section& s, std::ostream* os) {
    *os << s.name;
}

class CommonOwnershipTest : public CommonSectionTest, public ::testing::WithParamInterface<Section> {
protected:
    // The qualification is required: inside the class this member hides the helper of the same
    // name.
    void FillRandom(unsigned seed) { section_test::FillRandom(image, seed); }
    std::vector<uint8_t> Bytes() const { return ImageBytes(image); }
    // The returned function captures the fixture and builds a context at each call, so it must not
    // outlive the running test.
    std::function<void()> Decode() {
        return [this] { GetParam().decode(ctx()); };
    }
    std::function<void()> Encode() {
        return [this] { GetParam().encode(ctx()); };
    }
};

TEST_P(CommonOwnershipTest, WritesNoBitItDoesNotOwn) {
    const std::vector<uint8_t> owned = OwnedMask(GetParam().name);
    for (int pattern = 0; pattern < 5; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        FillPattern(image, pattern, static_cast<unsigned>(pattern));
        // A fatal failure inside the helper only returns from the helper. The wrapper turns it
        // into an end of this test, so the remaining patterns are not run after it.
        ASSERT_NO_FATAL_FAILURE(ExpectRoundTripChangesOnlyOwnedBits(image, owned, Decode(), Encode()));
    }
}

// Random bytes can hold forms the encoder never writes, such as 10 in the top bits of 0x0085. The
// first decode and encode replace them, and the second decode loads the nodes from the settled
// image before the helper checks the encoder.
TEST_P(CommonOwnershipTest, WritesEveryBitItOwns) {
    const Section& s = GetParam();
    FillRandom(7);
    s.decode(ctx());
    s.encode(ctx());
    s.decode(ctx());
    ExpectEncodeRewritesEveryOwnedBit(image, OwnedMask(s.name), Encode());
}

TEST_P(CommonOwnershipTest, DecodedImageEncodesUnchanged) {
    const Section& s = GetParam();
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        FillRandom(seed);
        s.decode(ctx());
        s.encode(ctx());
        // The reference is taken after the first pass, not from the random image, because that
        // pass may legitimately change bytes. From then on another decode and encode must change
        // nothing.
        const std::vector<uint8_t> settled = Bytes();
        s.decode(ctx());
        s.encode(ctx());
        EXPECT_EQ(Bytes(), settled) << "seed " << seed;
    }
}

// Test names cannot contain the blanks found in the section names, so they come from the index. A
// third section would also be named "Common2" and clash, so extend the lambda together with the
// list.
INSTANTIATE_TEST_SUITE_P(Sections, CommonOwnershipTest,
                         ::testing::Values(Section{"common 1", DecodeCommon1, EncodeCommon1},
                                           Section{"common 2", DecodeCommon2, EncodeCommon2}),
                         [](const auto& info) { return info.index == 0 ? "Common1" : "Common2"; });

// The group contains this node, but decoding must not assign it. With the image full of ones, a
// value read from any whole byte would be 255 and from a single bit 1, so 42 shows that it was
// left alone.
TEST_F(CommonSectionTest, Common1LeavesTheSquelchLevelNodeAlone) {
    node("CommonSet.Common1.SqlLvl").SetInt(42);
    Fill(0xFF);
    DecodeCommon1(ctx());
    EXPECT_EQ(node("CommonSet.Common1.SqlLvl").GetInt(), 42);
}

} // namespace
