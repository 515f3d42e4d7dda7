/*
 * Exercises the codec that carries the "Mch" node tree to and from the memory image, one direction
 * at a time. Decode tests put bytes into the image, run DecodeMch and read the nodes; encode tests
 * set nodes, run EncodeMch and read the bytes back. The image and the tree are separate state, so
 * a test that plants a record usually decodes it before encoding, or the tree's older values would
 * be written over it. Single record fields are driven by one table of bit positions and expected
 * values, while the closing tests check whole channels, both editions and the section's complete
 * footprint. Channel nodes count from 1 and records from 0, so record a belongs to CH(a + 1).
 */
#include "model/sections/MchSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/DefaultImages.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace section_test;

// Records are 20 bytes each and packed without gaps, so 256 channels fill 0x0400 to 0x17FF.
constexpr uint32_t kRecords = 0x0400;

uint32_t Record(int a) {
    return kRecords + 20 * static_cast<uint32_t>(a);
}
// Names lie outside the 20-byte records: 12 bytes per channel from 0x2000, which for 256 channels
// ends at 0x2BFF. Record 9 has its name at 0x206C.
uint32_t Name(int a) {
    return 0x2000 + 12 * static_cast<uint32_t>(a);
}

// A hub showing the default image of one edition; the section's codec is run on its own.
class MchCodec {
public:
    explicit MchCodec(int edition) : hub_(CreateT7ZRHub()) { hub_->model->SetModel(edition, 1); }

    CMemoryImage& Image() { return hub_->Image(); }
    CNode& Node(const std::string& path) { return NodeAtPath(*hub_->radioData->GetRoot(), path); }
    // n is the 1-based channel number, while Record() and Name() take the 0-based index.
    CNode& Ch(int n, const std::string& child) { return Node("Mch.CH" + std::to_string(n) + "." + child); }
    // The cast is to a reference, so a node of another type throws std::bad_cast and fails the
    // test instead of yielding a null pointer.
    CT7ZRMchNode& Slot(int n) { return dynamic_cast<CT7ZRMchNode&>(Node("Mch.CH" + std::to_string(n))); }
    void SetEdition(int edition) { hub_->model->SetModel(edition, 0); }
    void Decode() { DecodeMch(MakeCodecContext(*hub_)); }
    void Encode() { EncodeMch(MakeCodecContext(*hub_)); }
    CT7ZRCloneManager& Hub() { return *hub_; }

    // Writes as many bytes as the vector holds, so it should hold at most 20; a longer one would
    // run into the next channel's record.
    void PutRecord(int a, const std::vector<uint8_t>& bytes) {
        Image().PutBlock(Record(a), bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    // Returns ints so that whole ranges compare directly with literal lists and failures print as
    // numbers, not characters.
    std::vector<int> Bytes(uint32_t address, uint32_t length) {
        std::vector<int> out;
        for (uint32_t i = 0; i < length; ++i) out.push_back(Image().GetByte(address + i));
        return out;
    }

private:
    // Owns the image and the tree, so references handed out by Image(), Node(), Ch() and Slot()
    // are valid only while this object lives.
    std::unique_ptr<CT7ZRCloneManager> hub_;
};

// Being a codec itself, the fixture lets tests call Decode(), Ch() and the rest directly.
// GoogleTest builds a new one for each test, so no image or tree state passes between them.
class MchSection : public ::testing::Test, public MchCodec {
protected:
    MchSection() : MchCodec(kEditionLMR) {}
};

// A switched-on record whose bits alternate, so a field read or written at the wrong place shows.
const std::vector<uint8_t> kBusyRecord = {0x14, 0x65, 0x20, 0x14, 0x65, 0x20, 0x80, 0x08, 0x00, 0xA5,
                                          0x5A, 0xA5, 0x5A, 0xA5, 0x5A, 0xA5, 0x5A, 0xA5, 0x5A, 0xA5};
// Has bytes 9 to 19 inverted against kBusyRecord. Running a case on both shows each neighbouring
// bit once as 0 and once as 1, so a stray read or write can't hide behind a bit that already had
// the right value.
const std::vector<uint8_t> kOtherBusyRecord = {0x14, 0x65, 0x20, 0x14, 0x65, 0x20, 0x80, 0x08, 0x00, 0x5A,
                                               0xA5, 0x5A, 0xA5, 0x5A, 0xA5, 0x5A, 0xA5, 0x5A, 0xA5, 0x5A};

// ---- header -----------------------------------------------------------------------------------

struct BankCase {
    // Raw words as stored from 0x0100 on; the test fills the rest of the sixteen with zero.
    std::vector<int> words;
    // Expected node values for bank 1 onwards; BnkSet0 is checked separately.
    std::vector<int> sizes;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter of a
// failing case.
void PrintTo(const BankCase& c, std::ostream* out) {
    for (int w : c.words) *out << std::hex << w << " ";
}

class MchBanks : public ::testing::TestWithParam<BankCase> {};

// A bank keeps its size only while the sum of the words so far is at most 256; otherwise it
// decodes as 0. A rejected word still counts: 0xF0, 0x20, 0x05 gives 240, then 272 is too much,
// and the 5 is refused as well because the sum is 277, although 240 + 5 would fit.
TEST_P(MchBanks, DecodeKeepsARunningTotal) {
    MchCodec codec(kEditionLMR);
    const BankCase& c = GetParam();
    // All sixteen words are written, so bank sizes from the default image can't add to the total.
    for (int b = 0; b < 16; ++b)
        codec.Image().PutWord(0x0100 + 2 * b, b < static_cast<int>(c.words.size()) ? c.words[b] : 0, 1);
    // A value that must disappear: it shows that decoding sets bank 0 to 0 and doesn't merely
    // leave it alone.
    codec.Node("Mch.BnkSet0").SetInt(5);
    codec.Decode();
    EXPECT_EQ(codec.Node("Mch.BnkSet0").GetInt(), 0);
    for (size_t b = 0; b < c.sizes.size(); ++b)
        EXPECT_EQ(codec.Node("Mch.BnkSet" + std::to_string(b + 1)).GetInt(), c.sizes[b]) << "bank " << b + 1;
}

// The cases sit on the limit of 256: reached by one word, by two halves and by sixteen equal
// banks, and passed by one with 0x0101. In the 0xFFFF case a 16-bit total would wrap to 0 on the
// next word and accept the zero-sum bank, so the 1 after it must still give 0.
INSTANTIATE_TEST_SUITE_P(Words, MchBanks,
                         ::testing::Values(BankCase{{0x00F0, 0x0020, 0x0005}, {240, 0, 0}},
                                           BankCase{{0x0100, 0x0001}, {256, 0}},
                                           BankCase{{0x0080, 0x0080, 0x0001, 0x0000}, {128, 128, 0, 0}},
                                           BankCase{{0xFFFF, 0x0001, 0x0000}, {0, 0, 0}},
                                           BankCase{std::vector<int>(16, 0x0010), std::vector<int>(16, 16)},
                                           BankCase{{0x0000, 0x0101, 0x0001}, {0, 0, 0}}));

TEST_F(MchSection, BankSizesEncodeBigEndianAndBank0IsNotWritten) {
    Image().SetByte(0x0120, 0x77); // the byte after the sixteen words
    // If bank 0 took a word of its own, the 9 would turn up in the first two bytes, where bank 1's
    // 256 is expected as 01 00.
    Node("Mch.BnkSet0").SetInt(9);
    Node("Mch.BnkSet1").SetInt(256);
    Node("Mch.BnkSet2").SetInt(0);
    Node("Mch.BnkSet16").SetInt(3);
    Encode();
    EXPECT_EQ(Bytes(0x0100, 4), (std::vector<int>{0x01, 0x00, 0x00, 0x00}));
    // Bank 16 is the last word, at 0x0100 + 2 * 15 = 0x011E; the 0x77 behind it must survive.
    EXPECT_EQ(Bytes(0x011E, 3), (std::vector<int>{0x00, 0x03, 0x77}));
}

// The byte holds the priority less one, so 256 fits as 0xFF. Priority 0 has no code of its own: it
// is stored as 0x00 like priority 1, and therefore comes back as 1.
TEST_F(MchSection, PrioritiesAreStoredMinusOne) {
    for (const auto& [byte, prio] : std::vector<std::pair<int, int>>{{0x00, 1}, {0x0F, 16}, {0xFF, 256}}) {
        Image().SetByte(0x0099, byte);
        Image().SetByte(0x009A, byte);
        Decode();
        EXPECT_EQ(Node("Mch.PrioA").GetInt(), prio) << byte;
        EXPECT_EQ(Node("Mch.PrioB").GetInt(), prio) << byte;
    }
    for (const auto& [prio, byte] :
         std::vector<std::pair<int, int>>{{0, 0x00}, {1, 0x00}, {16, 0x0F}, {256, 0xFF}}) {
        Node("Mch.PrioA").SetInt(prio);
        Node("Mch.PrioB").SetInt(prio);
        Encode();
        EXPECT_EQ(Image().GetByte(0x0099), byte) << prio;
        EXPECT_EQ(Image().GetByte(0x009A), byte) << prio;
    }
    Node("Mch.PrioA").SetInt(0);
    Encode();
    Decode();
    EXPECT_EQ(Node("Mch.PrioA").GetInt(), 1);
}

// Bit 5 of 0x00A2 says whether an emergency channel is set, and 0x0098 holds its number less one.
// The flag is needed because byte 0x00 already means channel 1; without the flag the byte is
// ignored and the node reads 0.
TEST_F(MchSection, EmergencyChannelNeedsItsFlag) {
    struct Case {
        int flagByte, emrByte, emr;
    };
    // 0xDF has every bit but bit 5 set, so reading any other bit as the flag would give 0x33 + 1 =
    // 52 instead of 0.
    for (const Case& c : {Case{0x00, 0x33, 0}, Case{0xDF, 0x33, 0}, Case{0x20, 0x00, 1},
                          Case{0x20, 0xFF, 256}, Case{0x20, 0x09, 10}}) {
        Image().SetByte(0x00A2, c.flagByte);
        Image().SetByte(0x0098, c.emrByte);
        Decode();
        EXPECT_EQ(Node("Mch.Emr").GetInt(), c.emr) << c.flagByte << " " << c.emrByte;
    }
    // Starting from all ones shows that clearing the flag leaves the other seven bits; the second
    // encode starts from zero to show the same for setting it.
    Image().SetByte(0x00A2, 0xFF);
    Image().SetByte(0x0098, 0x44);
    Node("Mch.Emr").SetInt(0);
    Encode();
    EXPECT_EQ(Image().GetByte(0x00A2), 0xDF); // only bit 5 cleared
    EXPECT_EQ(Image().GetByte(0x0098), 0x00);
    Node("Mch.Emr").SetInt(5);
    Image().SetByte(0x00A2, 0x00);
    Encode();
    EXPECT_EQ(Image().GetByte(0x00A2), 0x20);
    EXPECT_EQ(Image().GetByte(0x0098), 0x04);
}

// Bank i uses bit 7 - (i - 1) % 8 of byte 0x0096 + (i - 1) / 8. Bank 9 is thus the top bit of the
// second byte and bank 16 its lowest, which together give 0x81.
TEST_F(MchSection, SmarTrunkFlagsAreOneBitPerBankHighBitFirst) {
    Node("Mch.SmTr1").SetInt(1);
    Node("Mch.SmTr9").SetInt(1);
    Node("Mch.SmTr16").SetInt(1);
    Encode();
    EXPECT_EQ(Bytes(0x0096, 2), (std::vector<int>{0x80, 0x81}));
    Image().SetByte(0x0096, 0x41); // banks 2 and 8
    Image().SetByte(0x0097, 0x00);
    Decode();
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(Node("Mch.SmTr" + std::to_string(i)).GetInt(), i == 2 || i == 8) << i;
}

// ---- record fields as tables ------------------------------------------------------------------

struct FieldCase {
    // Becomes the test's name suffix, so it must be unique within the table and use only letters,
    // digits and underscores.
    const char* label;
    const char* child;
    std::vector<std::pair<int, int>> bits;   // (record byte, bit) of the code, most significant first
    // Must accept each code that CodesToTry() yields for this field width, including codes the
    // encoder never writes.
    std::function<int(int)> decode;          // code -> value
    int edition;                             // the edition that encodes the field; -1 both
    // Not simply the inverse of decode: several codes may share one value, and values beyond the
    // range are listed with the code they are limited to.
    std::vector<std::pair<int, int>> encode; // node value -> code
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.label;
}

// Needs an entry for each possible code, sixteen for a four-bit field, since at() throws on a code
// past the end.
std::function<int(int)> Table(std::vector<int> table) {
    return [table](int code) { return table.at(static_cast<size_t>(code)); };
}
std::function<int(int)> UpTo(int max) {
    return [max](int code) { return code > max ? max : code; };
}
// The upper end is included, so Identity(32) yields 33 pairs.
std::vector<std::pair<int, int>> Identity(int last) {
    std::vector<std::pair<int, int>> pairs;
    for (int v = 0; v <= last; ++v) pairs.emplace_back(v, v);
    return pairs;
}
// Lists the bits from high to low, the order FieldCase wants: ByteBits(9, 3, 2) gives bit 3 and
// then bit 2 of record byte 9.
std::vector<std::pair<int, int>> ByteBits(int byte, int high, int low) {
    std::vector<std::pair<int, int>> bits;
    for (int b = high; b >= low; --b) bits.emplace_back(byte, b);
    return bits;
}
// A one-bit field stored uninverted, where the child's name also serves as the label.
FieldCase FlagCase(const char* child, int byte, int bit, int edition = -1) {
    return {child, child, {{byte, bit}}, UpTo(1), edition, {{0, 0}, {1, 1}}};
}

// Gathers the code bit by bit with the first listed bit ending up on top, so a field may be
// scattered over several bytes. For Moni, set bits at byte 10 bit 3 and byte 11 bit 4 read as
// binary 0110, which is 6.
int ReadCode(MchCodec& codec, int a, const FieldCase& c) {
    int code = 0;
    for (const auto& [byte, bit] : c.bits) code = code * 2 + codec.Image().GetBit(Record(a) + byte, bit);
    return code;
}

// The counterpart of ReadCode(). The shift starts at the bit count and is lowered before each use,
// so a four-bit code is spread with shifts 3, 2, 1, 0. Bits outside the field are left as they
// were.
void WriteCode(MchCodec& codec, int a, const FieldCase& c, int code) {
    int shift = static_cast<int>(c.bits.size());
    for (const auto& [byte, bit] : c.bits) codec.Image().SetBit(Record(a) + byte, bit, (code >> --shift) & 1);
}

// Fields of up to four bits are tried with all their codes. Wider ones get a sample around the
// places where results change, such as 31, 32 and 33 for the fields limited to 32, and codes too
// large for the field are dropped.
std::vector<int> CodesToTry(const FieldCase& c) {
    std::vector<int> codes;
    const int count = 1 << c.bits.size();
    if (count <= 16) {
        for (int code = 0; code < count; ++code) codes.push_back(code);
    } else {
        for (int code : {0, 1, 2, 3, 4, 9, 31, 32, 33, 63, 64, 100, 127, 128, 200, 254, 255})
            if (code < count) codes.push_back(code);
    }
    return codes;
}

class MchRecordField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(MchRecordField, DecodesEveryCode) {
    const FieldCase& c = GetParam();
    MchCodec codec(kEditionLMR);
    // An index well inside the table, so a wrong record stride or an offset of one channel reads a
    // different record.
    const int a = 37;
    for (const auto* base : {&kBusyRecord, &kOtherBusyRecord}) {
        for (int code : CodesToTry(c)) {
            // The whole record is restored for each code, so only the field under test differs
            // from the pattern.
            codec.PutRecord(a, *base);
            WriteCode(codec, a, c, code);
            codec.Decode();
            EXPECT_EQ(codec.Ch(a + 1, c.child).GetInt(), c.decode(code)) << c.child << " code " << code;
        }
    }
}

TEST_P(MchRecordField, EncodesInItsEdition) {
    const FieldCase& c = GetParam();
    for (int edition : {kEditionLMR, kEditionPMR}) {
        // A field of the other edition is skipped because its bits may be left alone or taken by
        // another field: record byte 19 is 2Ton in one edition and RxCNo1 to RxCNo8 in the other.
        if (c.edition >= 0 && c.edition != edition) continue;
        MchCodec codec(edition);
        const int a = 200;
        for (const auto* base : {&kBusyRecord, &kOtherBusyRecord}) {
            for (const auto& [value, code] : c.encode) {
                codec.PutRecord(a, *base);
                // Brings the tree in line with the planted record before one node is changed. It
                // also makes the channel count as switched on; for a switched-off channel the
                // encoder would write the factory record instead of the field.
                codec.Decode();
                codec.Ch(a + 1, c.child).SetInt(value);
                codec.Encode();
                EXPECT_EQ(ReadCode(codec, a, c), code)
                    << c.child << " value " << value << " edition " << edition;
            }
        }
    }
}

// Sel and ScrmOn keep their low bit in the higher bit position; AutoReset's bit 1 means timer A off.
int AutoResetCode(int v) {
    // Values 0, 1, 2, 3 become codes 2, 0, 3, 1: an even value sets bit 1, and v / 2 supplies bit
    // 0.
    return (v % 2 == 0 ? 2 : 0) + v / 2;
}
int AutoResetValue(int code) {
    // Undoes AutoResetCode(): code 3 has bit 1 set, giving 0, plus 2 for bit 0, so the value is 2.
    return ((code >> 1) & 1 ? 0 : 1) + (code & 1) * 2;
}

// Pairs of rows ending in L and P read the same bits for the two editions with different tables.
// Where codes share a value the encoder picks one: RfPwr decodes 0 and 1 to 0 but writes 1, and
// Form writes 15 for 9 and above while codes 9 to 15 all read as 9.
INSTANTIATE_TEST_SUITE_P(
    Fields, MchRecordField,
    ::testing::Values(
        FlagCase("PwrSave", 9, 7), FlagCase("TOT", 9, 4),
        FieldCase{"LockoutL",
                  "LockoutL",
                  ByteBits(9, 3, 2),
                  UpTo(2),
                  kEditionLMR,
                  {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {255, 2}}},
        FieldCase{"LockoutP",
                  "LockoutP",
                  ByteBits(9, 3, 2),
                  UpTo(3),
                  kEditionPMR,
                  {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}}},
        FieldCase{"RfPwr",
                  "RfPwr",
                  ByteBits(9, 1, 0),
                  Table({0, 0, 1, 2}),
                  -1,
                  {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {200, 1}}},
        FieldCase{"LogInOfL",
                  "LogInOfL",
                  ByteBits(10, 7, 4),
                  Table({0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 3}),
                  kEditionLMR,
                  {{0, 0}, {1, 12}, {2, 3}, {3, 15}, {9, 15}}},
        FieldCase{"LogInOfP",
                  "LogInOfP",
                  ByteBits(10, 7, 4),
                  Table({0, 3, 5, 4, 3, 0, 0, 0, 2, 0, 7, 0, 1, 0, 8, 6}),
                  kEditionPMR,
                  {{0, 0}, {1, 12}, {2, 8}, {3, 4}, {4, 3}, {5, 2}, {6, 15}, {7, 10}, {8, 14}, {20, 14}}},
        FieldCase{"Moni",
                  "Moni",
                  {{9, 6}, {10, 3}, {11, 4}, {11, 5}},
                  Table({0, 1, 2, 5, 0, 0, 3, 6, 0, 0, 0, 0, 0, 0, 4, 7}),
                  kEditionPMR,
                  {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 14}, {5, 3}, {6, 7}, {7, 15}, {9, 15}}},
        FlagCase("ScnInc", 10, 1), FlagCase("Mute", 10, 0, kEditionPMR),
        FieldCase{"Sel", "Sel", {{11, 6}, {11, 7}}, UpTo(2), kEditionPMR, {{0, 0}, {1, 1}, {2, 2}, {3, 2}}},
        FlagCase("Call", 11, 3, kEditionPMR), FlagCase("PTT", 11, 2, kEditionPMR),
        FieldCase{"AutoResetL",
                  "AutoResetL",
                  ByteBits(11, 1, 0),
                  [](int code) { return std::min(AutoResetValue(code), 1); },
                  kEditionLMR,
                  {{0, AutoResetCode(0)}, {1, AutoResetCode(1)}}},
        FieldCase{"AutoResetP",
                  "AutoResetP",
                  ByteBits(11, 1, 0),
                  AutoResetValue,
                  kEditionPMR,
                  {{0, AutoResetCode(0)},
                   {1, AutoResetCode(1)},
                   {2, AutoResetCode(2)},
                   {3, AutoResetCode(3)},
                   {7, AutoResetCode(3)}}},
        FlagCase("WidNar", 12, 7),
        FieldCase{"ScrmOn", "ScrmOn", {{12, 5}, {12, 6}}, UpTo(2), -1, {{0, 0}, {1, 1}, {2, 2}, {3, 2}}},
        FlagCase("Compand", 12, 4),
        FieldCase{"ScrmCode",
                  "ScrmCode",
                  ByteBits(14, 7, 0),
                  [](int code) { return code == 0 ? 1 : code; },
                  -1,
                  {{0, 1}, {1, 1}, {2, 2}, {128, 128}, {255, 255}}},
        FieldCase{"IdPos",
                  "IdPos",
                  ByteBits(15, 7, 6),
                  Table({0, 1, 0, 2}),
                  kEditionPMR,
                  {{0, 0}, {1, 1}, {2, 3}, {3, 0}, {9, 0}}},
        FieldCase{"Form",
                  "Form",
                  ByteBits(15, 3, 0),
                  UpTo(9),
                  kEditionPMR,
                  {{0, 0}, {1, 1}, {5, 5}, {8, 8}, {9, 15}, {10, 15}, {255, 15}}},
        FlagCase("RPTLng", 16, 7, kEditionPMR),
        FieldCase{"RPT", "RPT", ByteBits(16, 6, 0), UpTo(32), kEditionPMR, Identity(32)},
        FlagCase("STNLng", 17, 7, kEditionPMR),
        FieldCase{
            "STN", "STN", ByteBits(17, 6, 0), UpTo(32), kEditionPMR, {{0, 0}, {17, 17}, {32, 32}, {99, 32}}},
        FlagCase("IdLng", 18, 7, kEditionPMR),
        FieldCase{"Id", "Id", ByteBits(18, 6, 0), UpTo(32), kEditionPMR, {{0, 0}, {31, 31}, {32, 32}}},
        FieldCase{"TwoTon",
                  "2Ton",
                  ByteBits(19, 7, 0),
                  UpTo(3),
                  kEditionLMR,
                  {{0, 0}, {1, 1}, {3, 3}, {4, 3}, {200, 3}}},
        FlagCase("RxCNo1", 19, 7, kEditionPMR), FlagCase("RxCNo2", 19, 6, kEditionPMR),
        FlagCase("RxCNo3", 19, 5, kEditionPMR), FlagCase("RxCNo4", 19, 4, kEditionPMR),
        FlagCase("RxCNo5", 19, 3, kEditionPMR), FlagCase("RxCNo6", 19, 2, kEditionPMR),
        FlagCase("RxCNo7", 19, 1, kEditionPMR), FlagCase("RxCNo8", 19, 0, kEditionPMR)),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.label); });

// ---- frequencies, tones, names ----------------------------------------------------------------

TEST_F(MchSection, FrequencyBytesAndInhibitBits) {
    struct Case {
        std::vector<uint8_t> bytes;
        int chOn, inhibit, hz;
    };
    for (const Case& c : {Case{{0x94, 0x65, 0x20}, 1, 1, 146520000},
                          Case{{0x14, 0x65, 0x20}, 1, 0, 146520000}, Case{{0x7F, 0xFF, 0xFF}, 1, 0, 0},
                          Case{{0x1A, 0x00, 0x00}, 1, 0, 0}, Case{{0x79, 0x99, 0x99}, 1, 0, 799995000},
                          Case{{0x00, 0x00, 0x00}, 1, 0, 0}, Case{{0xFF, 0x00, 0x00}, 0, 0, 0}}) {
        // The planted bytes replace the receive frequency at the start of the record, where a
        // first byte of 0xFF means that the channel is switched off; flag and frequency then read
        // 0.
        std::vector<uint8_t> record = kBusyRecord;
        std::copy(c.bytes.begin(), c.bytes.end(), record.begin());
        PutRecord(9, record);
        Decode();
        EXPECT_EQ(Ch(10, "ChOn").GetInt(), c.chOn) << int(c.bytes[0]);
        EXPECT_EQ(Ch(10, "InhCh").GetInt(), c.inhibit) << int(c.bytes[0]);
        EXPECT_EQ(Ch(10, "FreqRx").GetInt(), c.hz) << int(c.bytes[0]);
        // The same bytes as the TX frequency; 0xFF there is only an invalid frequency with InhTx set.
        record = kBusyRecord;
        // Offset 3 is the transmit frequency. The receive bytes are valid again, so the channel
        // stays on even when 0xFF is planted here.
        std::copy(c.bytes.begin(), c.bytes.end(), record.begin() + 3);
        PutRecord(9, record);
        Decode();
        EXPECT_EQ(Ch(10, "InhTx").GetInt(), c.bytes[0] >> 7) << int(c.bytes[0]);
        EXPECT_EQ(Ch(10, "FreqTx").GetInt(), c.chOn ? c.hz : 0) << int(c.bytes[0]);
    }
}

TEST_F(MchSection, FrequenciesEncodeAsKilohertzDigits) {
    PutRecord(9, kBusyRecord);
    Decode();
    // Anything below a whole kHz is cut, not rounded: 146520999 Hz is stored as 146520 kHz. The
    // inhibit flag is added to the leading digits, so 43 becomes 0xC3.
    for (const auto& [hz, inhibit, bytes] :
         std::vector<std::tuple<int, int, std::vector<int>>>{{146520999, 1, {0x94, 0x65, 0x20}},
                                                             {0, 0, {0x00, 0x00, 0x00}},
                                                             {799995000, 0, {0x79, 0x99, 0x95}},
                                                             {430012500, 1, {0xC3, 0x00, 0x12}}}) {
        Ch(10, "FreqRx").SetInt(hz);
        Ch(10, "InhCh").SetInt(inhibit);
        Ch(10, "FreqTx").SetInt(hz);
        Ch(10, "InhTx").SetInt(inhibit);
        Encode();
        EXPECT_EQ(Bytes(Record(9), 3), bytes) << hz;
        EXPECT_EQ(Bytes(Record(9) + 3, 3), bytes) << hz;
    }
    // The image keeps whole kHz; the grid brings the fraction back.
    Ch(10, "FreqRx").SetText("146.00625");
    Encode();
    Decode();
    // GetInt() gives what the image could hold, 146006000 Hz, whereas SnapText() gives the
    // 146.00625 that was entered.
    auto& rx = dynamic_cast<CT7ZRMchFreqNode&>(Ch(10, "FreqRx"));
    EXPECT_EQ(rx.GetInt(), 146006000);
    EXPECT_EQ(rx.SnapText(), "146.00625");
}

// Two 12-bit codes share bytes 6 to 8: receive takes byte 6 and the high half of byte 7, transmit
// the low half of byte 7 and byte 8. Codes up to 0x033 are their own value, and 0x034 to 0x0FF are
// limited to 51 as the 0x0FF case shows. From 0x400 the low ten bits are written as octal digits
// and added to 2000: 0x6A7 leaves 0x2A7, octal 1247, so the value is 3247. Code 0x800 reads as
// 1000.
TEST_F(MchSection, ToneCodesOfBothTones) {
    for (const auto& [code, value] : std::vector<std::pair<int, int>>{{0x000, 0},
                                                                      {0x032, 50},
                                                                      {0x033, 51},
                                                                      {0x0FF, 51},
                                                                      {0x6A7, 3247},
                                                                      {0x4A7, 2247},
                                                                      {0x400, 2000},
                                                                      {0x7FF, 3777},
                                                                      {0x800, 1000},
                                                                      {0xFFF, 1000}}) {
        std::vector<uint8_t> record = kBusyRecord;
        record[6] = static_cast<uint8_t>(code >> 4);
        // The 8 in the low half is the top digit of the transmit code 0x800, so the other tone
        // must read 1000 whatever the receive code is.
        record[7] = static_cast<uint8_t>((code & 0x0F) << 4 | 0x08);
        record[8] = 0x00;
        PutRecord(9, record);
        Decode();
        EXPECT_EQ(Ch(10, "CTonRx").GetInt(), value) << std::hex << code;
        EXPECT_EQ(Ch(10, "CTonTx").GetInt(), 1000) << std::hex << code;
        record[6] = 0x80;
        record[7] = static_cast<uint8_t>(code >> 8);
        record[8] = static_cast<uint8_t>(code & 0xFF);
        PutRecord(9, record);
        Decode();
        EXPECT_EQ(Ch(10, "CTonRx").GetInt(), 1000) << std::hex << code;
        EXPECT_EQ(Ch(10, "CTonTx").GetInt(), value) << std::hex << code;
    }
    // Values that fit no range are written as 0x800, the code for 1000. That includes 60, although
    // decoding limits a code that is too high to 51 instead.
    for (const auto& [value, code] : std::vector<std::pair<int, int>>{{3247, 0x6A7},
                                                                      {2247, 0x4A7},
                                                                      {0, 0x000},
                                                                      {51, 0x033},
                                                                      {60, 0x800},
                                                                      {1000, 0x800},
                                                                      {1999, 0x800},
                                                                      {2000, 0x400},
                                                                      {3777, 0x7FF},
                                                                      {4000, 0x800},
                                                                      {5000, 0x800}}) {
        Ch(10, "CTonRx").SetInt(value);
        Ch(10, "CTonTx").SetInt(1000);
        Encode();
        // Byte 7 is shared, so the transmit tone's 8 has to remain in its low half while the
        // receive tone changes.
        EXPECT_EQ(Bytes(Record(9) + 6, 3), (std::vector<int>{code >> 4, (code & 0x0F) << 4 | 0x08, 0x00}))
            << value;
        Ch(10, "CTonRx").SetInt(1000);
        Ch(10, "CTonTx").SetInt(value);
        Encode();
        EXPECT_EQ(Bytes(Record(9) + 6, 3), (std::vector<int>{0x80, 0x00 | code >> 8, code & 0xFF})) << value;
    }
}

TEST_F(MchSection, NameNeedsItsPresenceBit) {
    std::vector<uint8_t> record = kBusyRecord;
    // The byte 0x10 is shown as the two characters %A and a plain percent sign as %%, so three
    // stored bytes become the five characters of "A%A%%".
    const uint8_t name[12] = {0x41, 0x10, 0x25, 0x05, ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0xC8};
    Image().PutBlock(Name(9), name, 12);
    record[10] |= 0x04;
    PutRecord(9, record);
    Decode();
    EXPECT_EQ(Ch(10, "Text").GetText(), "A%A%%"); // 0x05 and 0xC8 become blanks, trimmed
    // The name bytes are still in the image; with bit 2 of record byte 10 clear they must be
    // ignored.
    record[10] &= ~0x04;
    PutRecord(9, record);
    Decode();
    EXPECT_EQ(Ch(10, "Text").GetText(), "");
}

TEST_F(MchSection, NameEncodesPaddedOrCut) {
    PutRecord(9, kBusyRecord);
    Decode();
    struct Case {
        std::string text;
        std::string bytes;
        int present;
    };
    // Covers padding to twelve bytes, cutting at twelve, an empty text and leading blanks, which
    // are kept. In "%P%%%" the %P becomes 0x1F, %% one percent sign and the single % at the end
    // another. A character above 0x7F is stored as a blank.
    for (const Case& c :
         {Case{"A%A%%", std::string("A\x10%         ", 12), 1}, Case{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL", 1},
          Case{"", std::string(12, ' '), 0}, Case{"  X", "  X         ", 1},
          Case{"%P%%%", std::string("\x1F%%         ", 12), 1}, Case{"\xE9t\xE9", " t          ", 1}}) {
        // The presence bit starts out opposite to the expected result, so the check below passes
        // only if the encoder really writes it.
        Image().SetByte(Record(9) + 10, 0x5A | (c.present ? 0 : 0x04));
        Ch(10, "Text").SetText(c.text);
        Encode();
        const std::vector<int> expected(c.bytes.begin(), c.bytes.end());
        std::vector<int> written = Bytes(Name(9), 12);
        // The expected bytes were widened from char, which may be signed; the same conversion here
        // keeps both sides comparable.
        for (int& b : written) b = static_cast<char>(b);
        EXPECT_EQ(written, expected) << c.text;
        EXPECT_EQ(Image().GetBit(Record(9) + 10, 2), c.present) << c.text;
    }
}

// Each list has 34 bytes, of which the first 32 hold one bit per channel, high bit first. Channel
// index a in list k is bit 7 - a % 8 of byte 0x0220 + 34 * (k - 1) + a / 8. Index 9 in list 3
// gives 0x0220 + 68 + 1 = 0x0265, bit 6.
TEST_F(MchSection, ScanListMembershipBits) {
    struct Case {
        int a, list;
        uint32_t address;
        int bit;
    };
    for (const Case& c :
         {Case{0, 1, 0x0220, 7}, Case{9, 3, 0x0265, 6}, Case{255, 10, 0x0371, 0}, Case{7, 2, 0x0242, 0}}) {
        for (uint32_t k = 0; k < 10; ++k)
            for (uint32_t i = 0; i < 32; ++i) Image().SetByte(0x0220 + 34 * k + i, 0x00);
        Image().SetBit(c.address, c.bit, 1);
        Decode();
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(Ch(c.a + 1, "ScnLst" + std::to_string(k)).GetInt(), k == c.list) << c.a << " " << k;
            // Looks at the next channel as well, to catch a bit read one place off; the last
            // channel has none, so its predecessor is used.
            EXPECT_EQ(Ch(c.a + 2 > 256 ? c.a : c.a + 2, "ScnLst" + std::to_string(k)).GetInt(), 0)
                << c.a << " " << k;
        }
        // Written back only for a switched-on channel.
        Image().SetBit(c.address, c.bit, 0);
        Encode();
        EXPECT_EQ(Image().GetBit(c.address, c.bit), 0) << "switched-off channel " << c.a;
        Ch(c.a + 1, "ChOn").SetInt(1);
        Encode();
        EXPECT_EQ(Image().GetBit(c.address, c.bit), 1) << c.a;
        Ch(c.a + 1, "ScnLst" + std::to_string(c.list)).SetInt(0);
        Encode();
        EXPECT_EQ(Image().GetBit(c.address, c.bit), 0) << c.a;
        // Switching the channel off and encoding puts that state into the image, from which the
        // next round decodes.
        Ch(c.a + 1, "ChOn").SetInt(0);
        Encode();
    }
}

// ---- whole channels ---------------------------------------------------------------------------

class MchEditions : public ::testing::TestWithParam<int> {};

TEST_P(MchEditions, SwitchedOffChannelGetsTheFactoryRecordAndKeepsNameAndLists) {
    const int edition = GetParam();
    MchCodec codec(edition);
    const int a = 4;
    codec.PutRecord(a, kBusyRecord);
    const uint8_t name[12] = {'O', 'L', 'D', ' ', 'N', 'A', 'M', 'E', ' ', ' ', ' ', ' '};
    codec.Image().PutBlock(Name(a), name, 12);
    codec.Decode();
    codec.Ch(a + 1, "ChOn").SetText("OFF");
    // These changes to the lists must not reach the image, since the channel is switched off
    // before encoding.
    codec.Ch(a + 1, "ScnLst1").SetInt(0);
    codec.Ch(a + 1, "ScnLst4").SetInt(1);
    // Taken after the tree was changed and before encoding. Names and lists of all channels are
    // covered, so damage to a neighbour shows too.
    const std::vector<int> names = codec.Bytes(0x2000, 0x0C00);
    const std::vector<int> lists = codec.Bytes(0x0220, 340);
    codec.Encode();

    const CMemoryImage factory = BuildT7ZRDefaultImage(edition);
    std::vector<int> expected;
    // Only the first byte differs from the factory record of the same edition: 0xFF marks the
    // channel as off. Nothing of the planted record may remain in the other 19 bytes.
    for (uint32_t i = 0; i < 20; ++i) expected.push_back(i == 0 ? 0xFF : factory.GetByte(Record(a) + i));
    EXPECT_EQ(codec.Bytes(Record(a), 20), expected);
    EXPECT_EQ(codec.Bytes(0x2000, 0x0C00), names);
    EXPECT_EQ(codec.Bytes(0x0220, 340), lists);
}

// GetFields() names the slot whose settings are encoded into a channel's record and name. The
// pointer is followed one step only: slot 3 points to slot 1 and receives slot 1's own 146.52,
// although slot 1 itself points to slot 2. After decoding, the moved settings belong to their new
// channels, so the pointers must lead back to the slots themselves.
TEST_P(MchEditions, FieldsPointerDecidesWhatIsEncodedAndDecodeResetsIt) {
    MchCodec codec(GetParam());
    codec.PutRecord(0, kBusyRecord);
    codec.PutRecord(1, kOtherBusyRecord);
    codec.Decode();
    codec.Ch(1, "FreqRx").SetText("146.52");
    codec.Ch(1, "Text").SetText("FIRST");
    codec.Ch(2, "FreqRx").SetText("440.1");
    codec.Ch(2, "Text").SetText("SECOND");
    codec.Ch(3, "ChOn").SetInt(0);
    // Channel 3 shows channel 1's settings, channel 1 shows channel 2's, channel 2 is switched off (3's).
    codec.Slot(1).SetFields(&codec.Slot(2));
    codec.Slot(2).SetFields(&codec.Slot(3));
    codec.Slot(3).SetFields(&codec.Slot(1));
    codec.Encode();
    EXPECT_EQ(codec.Bytes(Record(0), 3), (std::vector<int>{0x44, 0x01, 0x00}));
    EXPECT_EQ(codec.Image().GetByte(Record(1)), 0xFF);
    EXPECT_EQ(codec.Bytes(Record(2), 3), (std::vector<int>{0x14, 0x65, 0x20}));

    codec.Decode();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(codec.Slot(n).GetFields(), &codec.Slot(n)) << n;
    EXPECT_EQ(codec.Ch(1, "Text").GetText(), "SECOND");
    EXPECT_EQ(codec.Ch(1, "FreqRx").GetInt(), 440100000);
    EXPECT_EQ(codec.Ch(2, "ChOn").GetInt(), 0);
    EXPECT_EQ(codec.Ch(3, "Text").GetText(), "FIRST");
    EXPECT_EQ(codec.Ch(3, "FreqRx").GetInt(), 146520000);
}

INSTANTIATE_TEST_SUITE_P(Editions, MchEditions, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

// The LMR encoder fills some places that are separate fields in the PMR edition. Byte 17 becomes
// 0x81, the low half of byte 15 becomes 0, and the bits of Mute, Call and PTT are all set when
// 2Ton is not 0 and cleared when it is. The remaining PMR fields keep their old bits, whatever
// their nodes say.
TEST(MchEditionFields, LmrWritesItsOwnFieldsAndLeavesThePmrOnes) {
    MchCodec codec(kEditionLMR);
    const int a = 12;
    for (const auto* base : {&kBusyRecord, &kOtherBusyRecord}) {
        codec.PutRecord(a, *base);
        codec.Decode();
        const std::vector<int> before = codec.Bytes(Record(a), 20);
        // Both values are encoded without decoding in between, while the comparison stays with the
        // record from before the first one; bits to be preserved must survive both passes.
        for (int twoTon : {0, 2}) {
            codec.Ch(a + 1, "2Ton").SetInt(twoTon);
            // These PMR nodes get values that would show in the record if the LMR encoder used
            // them.
            codec.Ch(a + 1, "Moni").SetInt(7);
            codec.Ch(a + 1, "Sel").SetInt(2);
            codec.Ch(a + 1, "IdPos").SetInt(2);
            codec.Ch(a + 1, "RPT").SetInt(9);
            codec.Ch(a + 1, "Id").SetInt(9);
            codec.Ch(a + 1, "Form").SetInt(3);
            codec.Encode();
            const std::vector<int> after = codec.Bytes(Record(a), 20);
            EXPECT_EQ(after[17], 0x81);
            EXPECT_EQ(after[19], twoTon);
            EXPECT_EQ(after[15] & 0x0F, 0);
            EXPECT_EQ(after[10] & 0x01, twoTon != 0 ? 1 : 0);
            EXPECT_EQ(after[11] & 0x0C, twoTon != 0 ? 0x0C : 0);
            // The PMR-only bits stay as they were.
            EXPECT_EQ(after[9] & 0x40, before[9] & 0x40);
            EXPECT_EQ(after[10] & 0x08, before[10] & 0x08);
            EXPECT_EQ(after[11] & 0xF0, before[11] & 0xF0);
            EXPECT_EQ(after[15] & 0xF0, before[15] & 0xF0);
            EXPECT_EQ(after[16], before[16]);
            EXPECT_EQ(after[18], before[18]);
            // And so do the bits no field owns.
            EXPECT_EQ(after[9] & 0x20, before[9] & 0x20);
            EXPECT_EQ(after[12] & 0x0F, before[12] & 0x0F);
            EXPECT_EQ(after[13], before[13]);
        }
    }
}

TEST(MchEditionFields, PmrWritesItsOwnFieldsAndNot2Ton) {
    MchCodec codec(kEditionPMR);
    const int a = 12;
    codec.PutRecord(a, kBusyRecord);
    codec.Decode();
    const std::vector<int> before = codec.Bytes(Record(a), 20);
    // Would give 0x03 in byte 19 if it were written; the alternating RxCNo values set below give
    // binary 10101010 there.
    codec.Ch(a + 1, "2Ton").SetInt(3);
    codec.Ch(a + 1, "Mute").SetInt(0);
    codec.Ch(a + 1, "Call").SetInt(0);
    codec.Ch(a + 1, "PTT").SetInt(0);
    codec.Ch(a + 1, "STN").SetInt(4);
    codec.Ch(a + 1, "STNLng").SetInt(0);
    for (int k = 1; k <= 8; ++k) codec.Ch(a + 1, "RxCNo" + std::to_string(k)).SetInt(k % 2);
    codec.Encode();
    const std::vector<int> after = codec.Bytes(Record(a), 20);
    EXPECT_EQ(after[19], 0xAA); // RxCNo1..8, not 2Ton
    // STN 4 with STNLng off; the fixed 0x81 of the other edition must not appear.
    EXPECT_EQ(after[17], 0x04);
    EXPECT_EQ(after[10] & 0x01, 0);
    EXPECT_EQ(after[11] & 0x0C, 0);
    EXPECT_EQ(after[9] & 0x20, before[9] & 0x20);
    EXPECT_EQ(after[12] & 0x0F, before[12] & 0x0F);
    EXPECT_EQ(after[13], before[13]);
    // Bits 5 and 4 lie between IdPos and Form and belong to neither.
    EXPECT_EQ(after[15] & 0x30, before[15] & 0x30);
}

// Decoding fills the nodes of both editions from the same bits, whichever edition is active.
// Lockout code 3 is limited to 2 in one view and stays 3 in the other, and AutoReset code 1 means
// value 3, which the LMR view limits to 1.
TEST(MchEditionFields, BothEditionsDecodeBothViewsOfAField) {
    MchCodec codec(kEditionLMR);
    std::vector<uint8_t> record = kBusyRecord;
    record[9] = 0x0C;  // lockout code 3
    record[10] = 0x80; // LogInOf code 8
    record[11] = 0x01; // AutoReset code 1
    codec.PutRecord(3, record);
    codec.Decode();
    EXPECT_EQ(codec.Ch(4, "LockoutL").GetInt(), 2);
    EXPECT_EQ(codec.Ch(4, "LockoutP").GetInt(), 3);
    EXPECT_EQ(codec.Ch(4, "LogInOfL").GetInt(), 0);
    EXPECT_EQ(codec.Ch(4, "LogInOfP").GetText(), "L-INA");
    EXPECT_EQ(codec.Ch(4, "AutoResetL").GetText(), "Timer B");
    EXPECT_EQ(codec.Ch(4, "AutoResetP").GetText(), "Timer B Inact");
}

// ---- the section as a whole -------------------------------------------------------------------

// A random image with every third channel switched off, decoded, then random values in the tree.
void Scramble(MchCodec& codec, std::mt19937& random) {
    for (uint32_t a = 0; a < 0x3000; ++a) codec.Image().SetByte(a, static_cast<int>(random() & 0xFF));
    // Random first bytes would seldom be 0xFF, so the switched-off channels are planted to make
    // sure that path is taken as well.
    for (int a = 0; a < 256; a += 3) codec.Image().SetByte(Record(a), 0xFF);
    codec.Decode();
    for (int n = 1; n <= 256; n += 5)
        for (CNode* child : codec.Slot(n).Children())
            if (dynamic_cast<CNumNode*>(child)) child->SetInt(static_cast<int>(random() % 300));
}

TEST_P(MchEditions, EncoderWritesOnlyTheBitsTheLayoutGivesIt) {
    // Holds one byte of permitted bits per image address; a changed bit outside it means that the
    // encoder touched something another owner may rely on.
    const std::vector<uint8_t> allowed = OwnedMask("memory channels");

    MchCodec codec(GetParam());
    // The seed is fixed per edition, so a failure can be repeated with the same data.
    std::mt19937 random(1234 + GetParam());
    for (int round = 0; round < 3; ++round) {
        Scramble(codec, random);
        const std::vector<int> before = codec.Bytes(0, 0x3000);
        codec.Encode();
        const std::vector<int> after = codec.Bytes(0, 0x3000);
        int changed = 0;
        for (uint32_t a = 0; a < 0x3000; ++a) {
            const int bits = before[a] ^ after[a];
            changed += bits != 0;
            EXPECT_EQ(bits & ~allowed[a], 0) << "address " << std::hex << a;
        }
        // An encoder that wrote nothing would satisfy the mask check, so some change is required.
        EXPECT_GT(changed, 0);
    }
}

// The first encode may replace codes by their preferred form, for example RfPwr code 0 by 1. From
// then on, decoding and encoding again must change no byte, or repeated saving would keep altering
// the image.
TEST_P(MchEditions, EncodedImageIsAFixedPoint) {
    MchCodec codec(GetParam());
    std::mt19937 random(99 + GetParam());
    Scramble(codec, random);
    codec.Encode();
    const std::vector<int> once = codec.Bytes(0, 0x3000);
    codec.Decode();
    codec.Encode();
    EXPECT_EQ(codec.Bytes(0, 0x3000), once);
}

TEST(MchSectionErrors, MissingSlotIsAProgrammingError) {
    // A tree without the "Mch" section: the codec names the path instead of crashing.
    CNode root(nullptr);
    CMemoryImage image(0x3000);
    CDefaultDataManager defaults;
    CodecContext ctx{root, image, kEditionLMR, defaults};
    EXPECT_THROW(DecodeMch(ctx), std::logic_error);
    // Now the section exists but has no children, so the lookup gets one level further. BnkSet1 is
    // the first bank the encoder writes, and the message must name it.
    CNode mch("Mch");
    root.AddChild(&mch);
    try {
        EncodeMch(ctx);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("BnkSet1"), std::string::npos) << e.what();
    }
}

} // namespace
