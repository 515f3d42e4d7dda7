/*
 * Checks how the five-tone codecs translate between bytes of the radio's memory image and the node
 * tree. A typical test plants bytes, runs a decode, compares node texts or numbers, changes some
 * nodes, runs an encode and compares the bytes again. The fixture's image reference and codec
 * context come from one hub, so bytes set directly and bytes written by the codecs land in the
 * same memory. The early tests take one entry or one field at a time, with tables of cases for the
 * packed formats. The last ones run the whole section and look for stability and for stray writes.
 */
#include "model/sections/FiveToneSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"
#include "model/sections/TwoToneSection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace section_test;

// Copies raw bytes, zeros included, so a result can be compared with a padded text or passed to
// Hex. The length must be given by the caller because nothing in the data ends the copy.
std::string GetBytes(const CMemoryImage& image, uint32_t address, uint32_t length) {
    std::string out;
    for (uint32_t i = 0; i < length; ++i) out += static_cast<char>(image.GetByte(address + i));
    return out;
}

// Prints two uppercase digits per byte with one space between bytes. The nibbles go out one at a
// time, which keeps leading zeros: 0x04 gives "04". Masking with 0xF also turns the value into an
// int, so the stream prints a number and not a character.
std::string Hex(std::string_view bytes) {
    std::ostringstream out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) out << ' ';
        out << std::uppercase << std::hex << ((static_cast<unsigned char>(bytes[i]) >> 4) & 0xF)
            << (static_cast<unsigned char>(bytes[i]) & 0xF);
    }
    return out.str();
}

// GoogleTest builds a new fixture object for each test, so bytes and nodes changed in one test
// don't reach the next.
class FiveToneTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and both image and
    // ctx are made from the hub. It also owns what image refers to.
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CMemoryImage& image = hub->Image();
    CodecContext ctx = MakeCodecContext(*hub);

    CNode& Node(std::string_view path) { return ctx.Node(path); }
    CNode& Rx(std::string_view name) { return Node("5ToneCodeCH.RXCodeCH." + std::string(name)); }
    // Takes the one-based number used in the node names, while the codecs take a zero-based index.
    // Tx(5) therefore goes with EncodeFiveToneTxCode(ctx, 4).
    CNode& Tx(int n) { return Node("5ToneCodeCH.TXCodeCH.CH" + std::to_string(n)); }
};

// Receive indices run from 0 to 8, where 8 is the group entry CHG, and transmit indices from 0 to
// 31. The values here lie just outside those ranges. EXPECT_THROW also accepts exceptions derived
// from std::logic_error.
TEST_F(FiveToneTest, EntryLevelCodecsRefuseAChannelOutsideTheSection) {
    EXPECT_THROW(DecodeFiveToneRxCode(ctx, 9), std::logic_error);
    EXPECT_THROW(EncodeFiveToneRxCode(ctx, -1), std::logic_error);
    EXPECT_THROW(DecodeFiveToneTxCode(ctx, 32), std::logic_error);
    EXPECT_THROW(EncodeFiveToneTxCode(ctx, -1), std::logic_error);
}

// The getters have to return the very nodes that hang in the tree. If they returned separate
// nodes, a value set by path would not be seen through the getter, and the other way round.
TEST_F(FiveToneTest, UserTonesPointAtTheirChildren) {
    const CNode& tones = Node("5ToneCodeCH.UsrTon");
    // An ASSERT, because the loop indexes the children up to 14 and would read past the end of a
    // shorter list.
    ASSERT_EQ(tones.Children().size(), 15u);
    for (int k = 0; k < 15; ++k) {
        auto* tone = dynamic_cast<CT7ZR5TonUsrTonNode*>(tones.Children()[k]);
        ASSERT_NE(tone, nullptr);
        EXPECT_EQ(tone->GetName(), std::to_string(k));
        EXPECT_EQ(tone->GetEnc(), tone->GetChild("Enc"));
        EXPECT_EQ(tone->GetDecLow(), tone->GetChild("DecL"));
        EXPECT_EQ(tone->GetDecHigh(), tone->GetChild("DecH"));
    }
}

// -- code packing --

struct CodeCase {
    std::string text;  // as entered
    std::string group; // SpcTonGrp
    std::string code;  // the four code bytes, hex
    // The symbol at position i, counted from 0, has its marker in bit 7 - i. In "12+45" the plus
    // is at position 2, which sets bit 5, or 0x20. Seven pluses fill bits 7 to 1, giving 0xFE, and
    // bit 0 is left over.
    int markers;       // receive record byte 4
    std::string back;  // the receive code decoded again
};

// GoogleTest finds this overload by argument type and uses it to describe the failing case instead
// of dumping the struct's bytes.
void PrintTo(const CodeCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" group \"" << c.group << '"';
}

// Both TEST_P bodies below run over the same cases, so a code is packed once as a receive code and
// once as a transmit code.
class FiveToneCodeTest : public FiveToneTest, public ::testing::WithParamInterface<CodeCase> {};

// A plus sign takes up a digit position with the value 0 and is told apart from a real 0 only by
// its marker bit. "12+45" gives the digits 1 2 0 4 5, then F as filler: 12 04 5F FF with markers
// 0x20.
TEST_P(FiveToneCodeTest, ReceiveCodePacksItsDigitsAndMarkers) {
    const CodeCase& c = GetParam();
    // The group tone has to be set before the encode, which is where "G" and "*" are replaced by
    // its digit.
    Node("5ToneCodeCH.TxCodeCom.SpcTonGrp").SetText(c.group);
    image.SetByte(0x1A29, 0x01); // bit 0 is not ours
    ChildOf(Rx("CH1"), "RxCode").SetText(c.text);
    EncodeFiveToneRxCode(ctx, 0);
    EXPECT_EQ(Hex(GetBytes(image, 0x1A25, 4)), c.code);
    EXPECT_EQ(image.GetByte(0x1A29), c.markers | 0x01);
    // The decode overwrites the entered text with what the bytes can express, so "12G45" comes
    // back as "12A45".
    DecodeFiveToneRxCode(ctx, 0);
    EXPECT_EQ(ChildOf(Rx("CH1"), "RxCode").GetText(), c.back);
}

// Index 4 lies four records of six bytes after 0x1960, which is 0x1978.
TEST_P(FiveToneCodeTest, TransmitCodePacksTheSameWayWithoutMarkers) {
    const CodeCase& c = GetParam();
    Node("5ToneCodeCH.TxCodeCom.SpcTonGrp").SetText(c.group);
    ChildOf(Tx(5), "TxCode").SetText(c.text);
    EncodeFiveToneTxCode(ctx, 4);
    EXPECT_EQ(Hex(GetBytes(image, 0x1978, 4)), c.code);
    DecodeFiveToneTxCode(ctx, 4);
    std::string back = c.back;
    // A transmit code has no marker byte, so a plus is stored as a plain 0 and can't be recovered:
    // "12+45" reads back as "12045".
    for (char& ch : back)
        if (ch == '+') ch = '0';
    EXPECT_EQ(ChildOf(Tx(5), "TxCode").GetText(), back);
}

// Four bytes hold eight digits, but a code uses seven at most, so the last digit stays F. The
// decoder stops at the first F: "12F45" is stored in full as 12 F4 5F FF, yet only "12" is read
// back.
INSTANTIATE_TEST_SUITE_P(Codes, FiveToneCodeTest,
                         ::testing::Values(CodeCase{"12+45", "A", "12 04 5F FF", 0x20, "12+45"},
                                           // The cut to seven symbols comes before the blanks go.
                                           CodeCase{"1 3 5 7 9", "A", "13 57 FF FF", 0x00, "1357"},
                                           CodeCase{"12345678", "A", "12 34 56 7F", 0x00, "1234567"},
                                           CodeCase{"+++++++", "A", "00 00 00 0F", 0xFE, "+++++++"},
                                           CodeCase{"", "A", "FF FF FF FF", 0x00, ""},
                                           // "*" and "G" stand for the group tone digit.
                                           CodeCase{"12G45", "A", "12 A4 5F FF", 0x00, "12A45"},
                                           CodeCase{"*1*", "3", "31 3F FF FF", 0x00, "313"},
                                           // The group digit is at most E: it can never end the code.
                                           CodeCase{"G1", "F", "E1 FF FF FF", 0x00, "E1"},
                                           CodeCase{"G1", "", "01 FF FF FF", 0x00, "01"},
                                           // Other symbols store 0; F ends the code early.
                                           CodeCase{"X9", "A", "09 FF FF FF", 0x00, "09"},
                                           CodeCase{"ab", "A", "AB FF FF FF", 0x00, "AB"},
                                           CodeCase{"12F45", "A", "12 F4 5F FF", 0x00, "12"}));

// 0x7E marks positions 1 to 6, but the code has only two digits. Position 0 is unmarked and gives
// "1"; position 1 is marked and gives "+" whatever its digit, here 2. Encoding "1+" then stores 0
// for the plus and keeps just bit 6, hence 10 and 40.
TEST_F(FiveToneTest, MarkersBeyondTheCodeAreIgnoredAndCleared) {
    PutHex(image, 0x1A25, "12 FF FF FF 7E");
    DecodeFiveToneRxCode(ctx, 0);
    EXPECT_EQ(ChildOf(Rx("CH1"), "RxCode").GetText(), "1+");
    EncodeFiveToneRxCode(ctx, 0);
    EXPECT_EQ(Hex(GetBytes(image, 0x1A25, 5)), "10 FF FF FF 40");
}

TEST_F(FiveToneTest, GroupDigitComesFromTheGroupToneSettingNotFromTheImage) {
    image.SetByte(0x009D, 10);
    // Brings the 10 from the image into the SpcTonGrp node. The code encoder takes the digit from
    // that node, so "12G" becomes 12 AF.
    DecodeFiveToneCom(ctx);
    ChildOf(Tx(1), "TxCode").SetText("12G");
    EncodeFiveToneTxCode(ctx, 0);
    EXPECT_EQ(Hex(GetBytes(image, 0x1960, 4)), "12 AF FF FF");

    // A group tone changed in the same session: the code and the setting written with it agree.
    Node("5ToneCodeCH.TxCodeCom.SpcTonGrp").SetText("B");
    // The TxCode node still holds "12G", since no decode has replaced it. The encode resolves it
    // again with the new node value B, although the image byte still held 10 when the encode
    // began.
    EncodeFiveTone(ctx);
    EXPECT_EQ(image.GetByte(0x009D), 11);
    EXPECT_EQ(Hex(GetBytes(image, 0x1960, 4)), "12 BF FF FF");
}

// -- receive entries --

struct RxFieldCase {
    const char* node;
    uint32_t offset; // in CH1's record
    int stored;
    int value;
    // Differs from the stored byte where that byte holds a value the field doesn't allow or an
    // alternative form.
    int written;
};

void PrintTo(const RxFieldCase& c, std::ostream* out) {
    *out << c.node << " byte " << c.offset << " = " << c.stored;
}

class FiveToneRxFieldTest : public FiveToneTest, public ::testing::WithParamInterface<RxFieldCase> {};

// Decoding limits the field and encoding writes the limited value. For Scan, 0x34 has 3 in bits
// 5-4, which reads as 2 and goes back as 0x24; the 4 in the low bits belongs to Beep and returns
// unchanged.
TEST_P(FiveToneRxFieldTest, RecordFieldDecodesAndWritesBackItsCanonicalForm) {
    const RxFieldCase& c = GetParam();
    image.SetByte(0x1A25 + c.offset, c.stored);
    DecodeFiveToneRxCode(ctx, 0);
    EXPECT_EQ(ChildOf(Rx("CH1"), c.node).GetInt(), c.value);
    EncodeFiveToneRxCode(ctx, 0);
    EXPECT_EQ(image.GetByte(0x1A25 + c.offset), c.written);
}

// Beep is not stored as its plain value: a stored 0 reads as 1 and a stored 4 reads as 0, while 6
// stays 6. The two-bit fields AudMode, Scan and Stun turn a stored 3 into 2, as in 0xC4 becoming
// 0x84. Bits that belong to no field must come back as they were, like bit 3 in 0x0E.
INSTANTIATE_TEST_SUITE_P(Fields, FiveToneRxFieldTest,
                         ::testing::Values(
                             // Byte 5: the call numbers 1-32, "STN" and "SGL"; anything else is "OFF".
                             RxFieldCase{"ABC", 5, 0x80, 128, 0x80}, RxFieldCase{"ABC", 5, 0xFF, 255, 0xFF},
                             RxFieldCase{"ABC", 5, 0x20, 32, 0x20}, RxFieldCase{"ABC", 5, 0x01, 1, 0x01},
                             RxFieldCase{"ABC", 5, 0x21, 0, 0x00}, RxFieldCase{"ABC", 5, 0x7F, 0, 0x00},
                             // Byte 6: Beep in bits 2-0, Scan in 5-4, AudMode in 7-6; bit 3 is not ours.
                             RxFieldCase{"Beep", 6, 0x00, 1, 0x00}, RxFieldCase{"Beep", 6, 0x04, 0, 0x04},
                             RxFieldCase{"Beep", 6, 0x0E, 6, 0x0E}, RxFieldCase{"Scan", 6, 0x34, 2, 0x24},
                             RxFieldCase{"AudMode", 6, 0x44, 1, 0x44},
                             RxFieldCase{"AudMode", 6, 0x84, 2, 0x84},
                             RxFieldCase{"AudMode", 6, 0xC4, 2, 0x84},
                             // Byte 7: Bell 1-0, Stun 4-3, AutTx 5, IdDec 6; bit 7 is not ours.
                             RxFieldCase{"Bell", 7, 0x82, 2, 0x82}, RxFieldCase{"Stun", 7, 0x18, 2, 0x10},
                             RxFieldCase{"AutTx", 7, 0x20, 1, 0x20}, RxFieldCase{"IdDec", 7, 0x40, 1, 0x40},
                             // Byte 8: EmrCanc in bit 7, the rest is not ours.
                             RxFieldCase{"EmrCanc", 8, 0x80, 1, 0x80},
                             RxFieldCase{"EmrCanc", 8, 0x7F, 0, 0x7F}));

// The address checked is byte 5 of CH1's record, 0x1A25 + 5. The value 200 is neither 1 to 32 nor
// 128 or 255, so the encoder stores 0, the form of "OFF".
TEST_F(FiveToneTest, AbcTextsNameTheSpecialCalls) {
    CNode& abc = ChildOf(Rx("CH1"), "ABC");
    abc.SetText("STN");
    EXPECT_EQ(abc.GetInt(), 128);
    abc.SetText("32");
    EXPECT_EQ(abc.GetInt(), 32);
    EncodeFiveToneRxCode(ctx, 0);
    EXPECT_EQ(image.GetByte(0x1A2A), 0x20);
    abc.SetInt(200); // no call number
    EncodeFiveToneRxCode(ctx, 0);
    EXPECT_EQ(image.GetByte(0x1A2A), 0x00);
}

// Bit 2 of record byte 7 says that the entry has a text, and bit 6 turns ID decoding on. ID
// decoding wins: the encoder fills the 24 text bytes with blanks and clears the text flag,
// whatever the Text node holds.
TEST_F(FiveToneTest, IdDecodingWritesNoText) {
    CNode& ch3 = Rx("CH3");
    ChildOf(ch3, "Text").SetText("HELLO");
    ChildOf(ch3, "IdDec").SetInt(1);
    // The flag is set beforehand so that the encoder has to clear it: 0x04 becomes 0x40.
    image.SetByte(0x1A37 + 7, 0x04);
    EncodeFiveToneRxCode(ctx, 2);
    EXPECT_EQ(GetBytes(image, 0x2DC8, 24), std::string(24, ' '));
    EXPECT_EQ(image.GetByte(0x1A37 + 7), 0x40);
    DecodeFiveToneRxCode(ctx, 2);
    EXPECT_EQ(ChildOf(ch3, "Text").GetText(), "");

    // A text in the image is not shown while ID decoding is on, even with its flag set.
    PutText(image, 0x2DC8, "HELLO", 24);
    image.SetByte(0x1A37 + 7, 0x44);
    DecodeFiveToneRxCode(ctx, 2);
    EXPECT_EQ(ChildOf(ch3, "Text").GetText(), "");
    image.SetByte(0x1A37 + 7, 0x04);
    DecodeFiveToneRxCode(ctx, 2);
    EXPECT_EQ(ChildOf(ch3, "Text").GetText(), "HELLO");
    ChildOf(ch3, "IdDec").SetInt(0);
    // A text made only of blanks counts as no text, so its flag is cleared even with ID decoding
    // off.
    ChildOf(ch3, "Text").SetText("  ");
    EncodeFiveToneRxCode(ctx, 2);
    EXPECT_EQ(image.GetBit(0x1A37 + 7, 2), 0);
}

// CHG's record starts at 0x1A1C, inside the last transmit record, which covers 0x1A1A to 0x1A1F.
// Writing a code here would damage that transmit entry. The encoder therefore starts at byte 5,
// where it stores 0 as the call number even though the node holds 5, and byte 4 also keeps its
// 0x80.
TEST_F(FiveToneTest, GroupEntryHasNoCodeAndNoCallNumber) {
    PutHex(image, 0x1A1C, "12 34 5F FF 80 05");
    DecodeFiveToneRxCode(ctx, 8);
    CNode& chg = Rx("CHG");
    EXPECT_EQ(ChildOf(chg, "RxCode").GetText(), "");
    EXPECT_EQ(ChildOf(chg, "ABC").GetInt(), 0);
    ChildOf(chg, "RxCode").SetText("999");
    ChildOf(chg, "ABC").SetInt(5);
    EncodeFiveToneRxCode(ctx, 8);
    // Its first bytes belong to the last TX code.
    EXPECT_EQ(Hex(GetBytes(image, 0x1A1C, 6)), "12 34 5F FF 80 00");
}

// Receive records are 9 bytes long and their texts 24 bytes. CH8 is at 0x1A25 + 7 * 9 = 0x1A64,
// with its text at 0x2D98 + 7 * 24 = 0x2E40. CHG has index 8 but lies one step before CH1 in both
// areas.
struct RxLayout {
    const char* name;
    int ch;
    uint32_t record;
    uint32_t text;
};

class FiveToneRxLayoutTest : public FiveToneTest, public ::testing::WithParamInterface<RxLayout> {};

TEST_P(FiveToneRxLayoutTest, EntryUsesItsOwnRecordAndText) {
    const RxLayout& e = GetParam();
    // After the code 456 and an empty marker byte come call number 7, Beep 3, a byte with Bell 1
    // and the text flag (0x05), and EmrCanc in bit 7. Without the text flag, "NAME" would not be
    // read.
    PutHex(image, e.record, "45 6F FF FF 00 07 03 05 80");
    PutText(image, e.text, "NAME", 24);
    DecodeFiveToneRxCode(ctx, e.ch);
    CNode& entry = Rx(e.name);
    EXPECT_EQ(ChildOf(entry, "RxCode").GetText(), e.ch == 8 ? "" : "456");
    EXPECT_EQ(ChildOf(entry, "ABC").GetText(), e.ch == 8 ? "OFF" : "7");
    EXPECT_EQ(ChildOf(entry, "Beep").GetText(), "PiRo(single)");
    EXPECT_EQ(ChildOf(entry, "Bell").GetText(), "OFF");
    EXPECT_EQ(ChildOf(entry, "EmrCanc").GetText(), "Cancel");
    EXPECT_EQ(ChildOf(entry, "Text").GetText(), "NAME");

    // Encoding onto a cleared image shows that the expected bytes come from the nodes and are not
    // left over from the input.
    CMemoryImage blank(kImageSize);
    image.CopyFrom(blank);
    EncodeFiveToneRxCode(ctx, e.ch);
    const uint32_t first = e.ch == 8 ? 5 : 0; // the group entry writes from byte 5
    EXPECT_EQ(Hex(GetBytes(image, e.record + first, 9 - first)),
              e.ch == 8 ? "00 03 05 80" : "45 6F FF FF 00 07 03 05 80");
    EXPECT_EQ(GetBytes(image, e.text, 24), "NAME" + std::string(20, ' '));
    // The bytes this entry may write are set to zero in a copy. If the rest is not zero as well,
    // the encoder wrote outside its own record or text.
    std::vector<uint8_t> rest = ImageBytes(image);
    for (uint32_t i = first; i < 9; ++i) rest[e.record + i] = 0;
    for (uint32_t i = 0; i < 24; ++i) rest[e.text + i] = 0;
    EXPECT_EQ(rest, std::vector<uint8_t>(kImageSize, 0));
}

INSTANTIATE_TEST_SUITE_P(Entries, FiveToneRxLayoutTest,
                         ::testing::Values(RxLayout{"CH1", 0, 0x1A25, 0x2D98},
                                           RxLayout{"CH2", 1, 0x1A2E, 0x2DB0},
                                           RxLayout{"CH8", 7, 0x1A64, 0x2E40},
                                           RxLayout{"CHG", 8, 0x1A1C, 0x2D80}),
                         [](const auto& info) { return std::string(info.param.name); });

// -- transmit entries --

TEST_F(FiveToneTest, TransmitEntriesUseTheirRecordsAndTexts) {
    // Checks the first entry, its neighbour and the last one, which is enough to catch a wrong
    // record size. For index 31 the text starts at 0x2D74 and ends at 0x2D7F, directly before
    // CHG's text.
    for (int k : {0, 1, 31}) {
        SCOPED_TRACE(k);
        const uint32_t t = 0x1960 + 6 * k, text = 0x2C00 + 12 * k;
        // The same image serves all three passes, so the bytes of the previous entry are removed
        // first.
        image.CopyFrom(CMemoryImage(kImageSize));
        // InpDigit d is bit 8 - d of the fifth byte, so 0x85 means digits 1 and 6, plus UpDate in
        // bit 0. In 0xEA, bits 7 to 5 are set, bit 4 is clear and the low half is A.
        PutHex(image, t, "98 7F FF FF 85 EA"); // InpDigit1, 6; UpDate; ABCDec, ABCAud, text; bits 3-0 kept
        PutText(image, text, "TX NAME", 12);
        DecodeFiveToneTxCode(ctx, k);
        CNode& entry = Tx(k + 1);
        EXPECT_EQ(ChildOf(entry, "TxCode").GetText(), "987");
        // An input digit that is on shows its own number, and one that is off shows an underscore.
        for (int d = 1; d <= 7; ++d)
            EXPECT_EQ(ChildOf(entry, "InpDigit" + std::to_string(d)).GetText(),
                      d == 1 || d == 6 ? std::to_string(d) : "_");
        EXPECT_EQ(ChildOf(entry, "UpDate").GetText(), "ON");
        EXPECT_EQ(ChildOf(entry, "ABCDec").GetText(), "ON");
        EXPECT_EQ(ChildOf(entry, "ABCAud").GetText(), "ON");
        EXPECT_EQ(ChildOf(entry, "Sel").GetText(), "ON"); // bit 4 clear
        EXPECT_EQ(ChildOf(entry, "Text").GetText(), "TX NAME");

        ChildOf(entry, "Sel").SetText("OFF");
        ChildOf(entry, "UpDate").SetText("OFF");
        ChildOf(entry, "Text").SetText("");
        EncodeFiveToneTxCode(ctx, k);
        // Turning UpDate off takes 0x85 to 0x84. In the last byte the empty text clears bit 5, and
        // Sel, which is stored inverted, sets bit 4 when it is off: 0xEA becomes 0xDA with the low
        // half kept.
        EXPECT_EQ(Hex(GetBytes(image, t, 6)), "98 7F FF FF 84 DA");
        EXPECT_EQ(GetBytes(image, text, 12), std::string(12, ' '));
        DecodeFiveToneTxCode(ctx, k);
        EXPECT_EQ(ChildOf(entry, "Sel").GetText(), "OFF");
    }
}

// The text flag is bit 5 of the record's last byte, 0x1965 for the first entry. While it is clear,
// the text bytes are ignored.
TEST_F(FiveToneTest, TransmitTextIsReadOnlyWhenItsFlagIsSet) {
    PutText(image, 0x2C00, "HIDDEN", 12);
    DecodeFiveToneTxCode(ctx, 0);
    EXPECT_EQ(ChildOf(Tx(1), "Text").GetText(), "");
    ChildOf(Tx(1), "Text").SetText("ABCDEFGHIJKLMNO");
    EncodeFiveToneTxCode(ctx, 0);
    // Fifteen letters are cut to twelve. The thirteenth byte is the start of the next entry's text
    // and has to stay zero.
    EXPECT_EQ(GetBytes(image, 0x2C00, 13), "ABCDEFGHIJKL" + std::string(1, '\0'));
    EXPECT_EQ(image.GetBit(0x1965, 5), 1);
}

// -- formats --

struct ToneLengthCase {
    int stored;
    int ms;
    int written;
};

void PrintTo(const ToneLengthCase& c, std::ostream* out) {
    *out << "ticks " << c.stored;
}

class FiveToneToneLengthTest : public FiveToneTest, public ::testing::WithParamInterface<ToneLengthCase> {};

// One tick is 10.9375 ms and the result is rounded: 15 ticks are 164.06 ms and read as 164. The
// way back has to round too, since 164 / 10.9375 is 14.99 and cutting it off would give 14 ticks.
TEST_P(FiveToneToneLengthTest, ToneLengthCountsTicksOfTenPointNineMilliseconds) {
    const ToneLengthCase& c = GetParam();
    image.SetByte(0x01CC, c.stored);
    DecodeFiveToneFormats(ctx);
    EXPECT_EQ(Node("5ToneCodeCH.Format.USER.TonLen").GetInt(), c.ms);
    EncodeFiveToneFormats(ctx);
    EXPECT_EQ(image.GetByte(0x01CC), c.written);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FiveToneToneLengthTest,
                         ::testing::Values(ToneLengthCase{64, 700, 64}, ToneLengthCase{15, 164, 15},
                                           ToneLengthCase{1, 11, 1}, ToneLengthCase{0, 11, 1}, // raised to 11
                                           ToneLengthCase{255, 2789, 255}));

// The first nine formats keep their periods, pauses and tone lengths in three consecutive runs of
// nine bytes. DTMF follows separately at 0x01D5 and 0x01D6 and has no tone length byte.
TEST_F(FiveToneTest, EveryFormatUsesItsOwnBytes) {
    const char* const names[] = {"USER", "CCIR", "ZVEI1", "ZVEI2", "DZVEI",
                                 "EEA",  "EEA2", "DAPL",  "EIA",   "DTMF"};
    for (int f = 0; f < 10; ++f) {
        const uint32_t period = f < 9 ? 0x01BA + f : 0x01D5, noTone = f < 9 ? 0x01C3 + f : 0x01D6;
        image.SetByte(period, 100 + f);
        image.SetByte(noTone, 2 * f + 3);
        if (f < 9) image.SetByte(0x01CC + f, 10 + f);
    }
    // Neighbours DTMF's two bytes and must play no part: its TonLen still reads 11, and the final
    // comparison expects 0x42 to remain.
    image.SetByte(0x01D7, 0x42);
    DecodeFiveToneFormats(ctx);
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE(names[f]);
        const CNode& format = Node(std::string("5ToneCodeCH.Format.") + names[f]);
        EXPECT_EQ(ChildOf(format, "TonPeriod").GetInt(), 100 + f);
        EXPECT_EQ(ChildOf(format, "NoTonTim").GetInt(), 2 * f + 4); // odd counts go up
        // The same tick conversion in integers, where adding 5000 rounds to the nearest: 10 ticks
        // give 1098750 / 10000 = 109.
        EXPECT_EQ(ChildOf(format, "TonLen").GetInt(), f < 9 ? ((10 + f) * 109375 + 5000) / 10000 : 11);
    }
    const std::vector<uint8_t> before = ImageBytes(image);
    EncodeFiveToneFormats(ctx);
    std::vector<uint8_t> expected = before;
    // The pause bytes are the only ones that change, because the odd counts planted above are
    // written back as even ones: 3 becomes 4 for USER.
    for (int f = 0; f < 10; ++f) expected[f < 9 ? 0x01C3 + f : 0x01D6] = static_cast<uint8_t>(2 * f + 4);
    EXPECT_EQ(ImageBytes(image), expected); // DTMF's tone length is never written
}

// -- user tones --

TEST_F(FiveToneTest, UserToneWordsAndWindowsUseTheirBytes) {
    // The first and last tones mark the ends of both tables. Fifteen two-byte words from 0x0160
    // end right where the four-byte windows begin, at 0x017E.
    for (int k : {0, 14}) {
        SCOPED_TRACE(k);
        image.PutWord(0x0160 + 2 * k, 0x1900, 1);
        image.PutWord(0x017E + 4 * k, 0x0100, 1); // below the range
        image.PutWord(0x0180 + 4 * k, 0x0BB8, 1);
        DecodeFiveToneUserTones(ctx);
        auto& tone = dynamic_cast<CT7ZR5TonUsrTonNode&>(Node("5ToneCodeCH.UsrTon." + std::to_string(k)));
        EXPECT_EQ(tone.GetEnc()->GetInt(), 1000);
        EXPECT_EQ(tone.GetDecLow()->GetInt(), 400);
        EXPECT_EQ(tone.GetDecHigh()->GetInt(), 3000);
        // The encode word is the frequency times 6.4, with the fraction dropped: 1001 gives 6406,
        // or 0x1906. The window limits are stored as plain hertz, high byte first, so the raised
        // lower limit of 400 is written as 01 90.
        tone.GetEnc()->SetText("1001");
        EncodeFiveToneUserTones(ctx);
        EXPECT_EQ(Hex(GetBytes(image, 0x0160 + 2 * k, 2)), "19 06");
        EXPECT_EQ(Hex(GetBytes(image, 0x017E + 4 * k, 4)), "01 90 0B B8");
    }
}

// -- common settings --

struct SpecialToneCase {
    const char* node;
    uint32_t address;
    int stored;
    const char* text;
    const char* typed;
    int written;
};

void PrintTo(const SpecialToneCase& c, std::ostream* out) {
    *out << c.node << " = " << c.stored << ", typed \"" << c.typed << '"';
}

class FiveToneSpecialToneTest : public FiveToneTest, public ::testing::WithParamInterface<SpecialToneCase> {};

// The typed text passes through the node and the encode, so the written byte shows the effect of
// both.
TEST_P(FiveToneSpecialToneTest, SpecialToneIsOneLimitedHexadecimalDigit) {
    const SpecialToneCase& c = GetParam();
    image.SetByte(c.address, c.stored);
    DecodeFiveToneCom(ctx);
    CNode& node = Node(std::string("5ToneCodeCH.TxCodeCom.") + c.node);
    EXPECT_EQ(node.GetText(), c.text);
    node.SetText(c.typed);
    EncodeFiveToneCom(ctx);
    EXPECT_EQ(image.GetByte(c.address), c.written);
}

// SpcTonGrp and SpcTonRep stop at E, while SpcTonLnk2 may be F. Larger stored bytes read as the
// highest digit allowed. Of a typed text only the first character counts, so "C7" gives 12, and an
// empty text or "Z" gives 0.
INSTANTIATE_TEST_SUITE_P(Tones, FiveToneSpecialToneTest,
                         ::testing::Values(SpecialToneCase{"SpcTonGrp", 0x009D, 15, "E", "F", 14},
                                           SpecialToneCase{"SpcTonGrp", 0x009D, 10, "A", "a", 10},
                                           SpecialToneCase{"SpcTonGrp", 0x009D, 0, "0", "", 0},
                                           SpecialToneCase{"SpcTonGrp", 0x009D, 0xFF, "E", "Z", 0},
                                           SpecialToneCase{"SpcTonRep", 0x009E, 15, "E", "F", 14},
                                           SpecialToneCase{"SpcTonRep", 0x009E, 3, "3", "9", 9},
                                           SpecialToneCase{"SpcTonLnk2", 0x009F, 15, "F", "F", 15},
                                           SpecialToneCase{"SpcTonLnk2", 0x009F, 0xFF, "F", "C7", 12}));

TEST_F(FiveToneTest, CommonSettingsUseTheirBytesAndBits) {
    // Every byte distinct, so a swapped pair shows.
    struct Byte {
        const char* path;
        uint32_t address;
    };
    const Byte bytes[] = {
        {"RxCodeCom.LnkATim", 0x00AE},   {"RxCodeCom.IdDecTim", 0x00B7},      {"RxCodeCom.AutTxTim", 0x00C3},
        {"TxCodeCom.LngTonTim", 0x00AF}, {"TxCodeCom.LnkRTim", 0x00AB},       {"TxCodeCom.Lnk1Tim", 0x00AC},
        {"TxCodeCom.Lnk2Tim", 0x00AD},   {"TxCodeCom.LeadOutDlyTim", 0x00B0}, {"TxCodeCom.ABCDecTim", 0x00B8},
    };
    // Reset to 200 before each pass over the table, so that address and expected value stay paired
    // by table order.
    int value = 200;
    for (const Byte& b : bytes) image.SetByte(b.address, value++);
    image.SetByte(0x00BF, 61);
    // The digit flags run from bit 7 for digit 1 down to bit 1 for digit 7. 0x83 is therefore
    // digits 1 and 7 plus the foreign bit 0, and 0x41 is digit 2 plus the foreign bit.
    image.SetByte(0x009B, 0x83); // DspDigit1, DspDigit7; bit 0 is not ours
    image.SetByte(0x009C, 0x41); // CompDigit2
    image.SetByte(0x00A3, 0xBF); // PTTCallInA off; the other bits are not ours
    DecodeFiveToneCom(ctx);
    value = 200;
    for (const Byte& b : bytes)
        EXPECT_EQ(Node(std::string("5ToneCodeCH.") + b.path).GetInt(), value++) << b.path;
    EXPECT_EQ(Node("5ToneCodeCH.RxCodeCom.BeepRepTim").GetInt(), 60);
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(Node("5ToneCodeCH.TxCodeCom.DspDigit" + std::to_string(d)).GetInt(),
                  d == 1 || d == 7 ? 1 : 0);
        EXPECT_EQ(Node("5ToneCodeCH.RxCodeCom.CompDigit" + std::to_string(d)).GetInt(), d == 2 ? 1 : 0);
    }
    EXPECT_EQ(Node("5ToneCodeCH.TxCodeCom.PTTCallInA").GetText(), "OFF");

    Node("5ToneCodeCH.TxCodeCom.PTTCallInA").SetText("ON");
    Node("5ToneCodeCH.TxCodeCom.DspDigit7").SetInt(0);
    // Bit 0 is cleared in both bytes after the decode. It must stay clear in the encode, which
    // shows that foreign bits are taken from the image as it is then and not remembered from the
    // decode.
    image.SetByte(0x009B, 0x82);
    image.SetByte(0x009C, 0x40);
    EncodeFiveToneCom(ctx);
    EXPECT_EQ(image.GetByte(0x00A3), 0xFF);
    EXPECT_EQ(image.GetByte(0x009B), 0x80);
    EXPECT_EQ(image.GetByte(0x009C), 0x40);
    EXPECT_EQ(image.GetByte(0x00BF), 60);
    value = 200;
    for (const Byte& b : bytes) EXPECT_EQ(image.GetByte(b.address), value++) << b.path;
}

// Each list item pairs a shown text with its number; the two items checked sit at the index equal
// to that number.
TEST_F(FiveToneTest, SpecialToneListCarriesTheSixteenDigits) {
    const auto* list = dynamic_cast<const CNumNode*>(&Node("5ToneCodeCH.TxCodeCom.SpcTonStr"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Texts().size(), 16u);
    EXPECT_EQ(list->Texts()[9], (std::pair<std::string, int>("9", 9)));
    EXPECT_EQ(list->Texts()[15], (std::pair<std::string, int>("F", 15)));
}

// -- whole section --

TEST_F(FiveToneTest, FactoryImageDecodesToTheFactorySettings) {
    // The fill must come before the decode, which reads the nodes' values from the image.
    FillPmrToneAreas(image);
    DecodeToneSections(ctx);
    const CNode& ch1 = Rx("CH1");
    EXPECT_EQ(ChildOf(ch1, "RxCode").GetText(), "11111");
    EXPECT_EQ(ChildOf(ch1, "Text").GetText(), "    CALL1");
    EXPECT_EQ(ChildOf(ch1, "Beep").GetText(), "PiRo(single)");
    EXPECT_EQ(ChildOf(ch1, "AudMode").GetText(), "Aud");
    EXPECT_EQ(ChildOf(ch1, "Bell").GetText(), "ON");
    EXPECT_EQ(ChildOf(ch1, "ABC").GetText(), "OFF");
    EXPECT_EQ(ChildOf(Rx("CH8"), "RxCode").GetText(), "88888");
    EXPECT_EQ(ChildOf(Rx("CH8"), "Text").GetText(), "    CALL8");
    EXPECT_EQ(ChildOf(Rx("CHG"), "Text").GetText(), "    GROUP");
    EXPECT_EQ(ChildOf(Rx("CHG"), "Beep").GetText(), "PiPi(single)");
    EXPECT_EQ(ChildOf(Tx(1), "TxCode").GetText(), "11111");
    EXPECT_EQ(ChildOf(Tx(1), "InpDigit4").GetText(), "4");
    EXPECT_EQ(ChildOf(Tx(1), "InpDigit3").GetText(), "_");
    EXPECT_EQ(ChildOf(Tx(1), "UpDate").GetText(), "ON");
    EXPECT_EQ(ChildOf(Tx(1), "Sel").GetText(), "ON");
    EXPECT_EQ(ChildOf(Tx(10), "TxCode").GetText(), "00000");
    EXPECT_EQ(ChildOf(Tx(29), "Text").GetText(), "    CAL B");
    EXPECT_EQ(ChildOf(Tx(29), "Sel").GetText(), "OFF");
    EXPECT_EQ(ChildOf(Tx(32), "Text").GetText(), "    RES 1");
    EXPECT_EQ(Node("5ToneCodeCH.Format.USER.TonPeriod").GetInt(), 100);
    EXPECT_EQ(Node("5ToneCodeCH.Format.USER.NoTonTim").GetInt(), 16);
    // The reading of 15 ticks, rounded from 164.06.
    EXPECT_EQ(Node("5ToneCodeCH.Format.USER.TonLen").GetInt(), 164);
    EXPECT_EQ(Node("5ToneCodeCH.Format.EIA.TonPeriod").GetInt(), 33);
    EXPECT_EQ(Node("5ToneCodeCH.Format.DTMF.TonPeriod").GetInt(), 50);
    EXPECT_EQ(Node("5ToneCodeCH.Format.DTMF.NoTonTim").GetInt(), 8);
    EXPECT_EQ(Node("5ToneCodeCH.UsrTon.0.Enc").GetInt(), 1981);
    // The window lies 60 Hz to either side of the encode frequency 1981.
    EXPECT_EQ(Node("5ToneCodeCH.UsrTon.0.DecL").GetInt(), 1921);
    EXPECT_EQ(Node("5ToneCodeCH.UsrTon.0.DecH").GetInt(), 2041);
    EXPECT_EQ(Node("5ToneCodeCH.TxCodeCom.SpcTonGrp").GetText(), "A");
    EXPECT_EQ(Node("5ToneCodeCH.TxCodeCom.SpcTonRep").GetText(), "E");
    EXPECT_EQ(Node("5ToneCodeCH.TxCodeCom.SpcTonLnk2").GetText(), "F");
    EXPECT_EQ(Node("5ToneCodeCH.TxCodeCom.LngTonTim").GetInt(), 70);
    EXPECT_EQ(Node("5ToneCodeCH.TxCodeCom.DspDigit5").GetInt(), 1);
    EXPECT_EQ(Node("5ToneCodeCH.TxCodeCom.DspDigit6").GetInt(), 0);
}

// This holds only because the factory bytes are already in the form the encoder writes. An odd
// pause count, for example, would come back changed.
TEST_F(FiveToneTest, DecodeThenEncodeOfTheFactoryImageChangesNoByte) {
    FillPmrToneAreas(image);
    const std::vector<uint8_t> before = ImageBytes(image);
    DecodeToneSections(ctx);
    EncodeFiveTone(ctx);
    EXPECT_EQ(ImageBytes(image), before);
}

// The first encode may normalise what was entered, so the entered values are not compared
// directly. What counts is that a second decode and encode reproduce the first result byte for
// byte.
TEST_F(FiveToneTest, AnImageTheEncoderWroteSurvivesDecodeAndEncode) {
    FillPmrToneAreas(image);
    DecodeToneSections(ctx);
    Node("5ToneCodeCH.TxCodeCom.SpcTonGrp").SetText("C");
    for (int n = 1; n <= 8; ++n) {
        CNode& entry = Rx("CH" + std::to_string(n));
        ChildOf(entry, "RxCode").SetText(n % 2 ? "1+G4" : "9876543");
        // Channels 3 and 6 get ID decoding, so the text set for them next is not stored.
        ChildOf(entry, "IdDec").SetInt(n % 3 == 0);
        ChildOf(entry, "Text").SetText(n == 4 ? "" : "%A name");
        // Channel 5 gets the special value 255; the others get multiples of four up to 32, which
        // are valid call numbers.
        ChildOf(entry, "ABC").SetInt(n == 5 ? 255 : n * 4);
        ChildOf(entry, "AudMode").SetInt(n % 3);
        ChildOf(entry, "EmrCanc").SetInt(n % 2);
    }
    for (int n = 1; n <= 32; ++n) {
        CNode& entry = Tx(n);
        ChildOf(entry, "TxCode").SetText(n % 2 ? "*12" : "");
        ChildOf(entry, "InpDigit" + std::to_string(n % 7 + 1)).SetInt(1);
        ChildOf(entry, "Sel").SetInt(n % 2);
        ChildOf(entry, "Text").SetText(n % 4 ? "" : "T" + std::to_string(n));
    }
    Node("5ToneCodeCH.Format.CCIR.TonLen").SetInt(700);
    Node("5ToneCodeCH.Format.EEA.NoTonTim").SetInt(11);
    Node("5ToneCodeCH.UsrTon.3.Enc").SetText("1234");
    Node("5ToneCodeCH.TxCodeCom.PTTCallInA").SetInt(1);
    EncodeFiveTone(ctx);
    const std::vector<uint8_t> written = ImageBytes(image);
    DecodeToneSections(ctx);
    EncodeFiveTone(ctx);
    EXPECT_EQ(ImageBytes(image), written);
    // The image holds only the resolved digit, so after the decode "G" and "*" have turned into
    // the group tone C.
    EXPECT_EQ(ChildOf(Rx("CH1"), "RxCode").GetText(), "1+C4");
    EXPECT_EQ(ChildOf(Tx(1), "TxCode").GetText(), "C12");
}

// Goes through radioData instead of calling the section codecs directly. Both nodes are changed,
// but only the five-tone value 98 may reach the image; the two-tone byte keeps 0x1E despite the 99
// in its node.
TEST_F(FiveToneTest, PmrEncodeWritesTheFiveToneSectionAndLeavesTheTwoToneBytes) {
    FillPmrToneAreas(image);
    hub->radioData->Decode(hub->radioData->GetRoot(), image);
    // The byte checks below are meant for model 1, so the test stops here if the decode produced
    // another.
    ASSERT_EQ(hub->model->GetModel(), 1);
    Node("2ToneCodeCH.RXCodeCom.GroupTim").SetInt(99);
    Node("5ToneCodeCH.TxCodeCom.LnkRTim").SetInt(98);
    hub->radioData->Encode(hub->radioData->GetRoot(), image);
    EXPECT_EQ(image.GetByte(0x00B4), 0x1E);
    EXPECT_EQ(image.GetByte(0x00AB), 98);
}

// Every bit an encoder changes must be one it owns, and every bit it owns must be one it writes: an
// encode of a tree decoded from one random image onto another random image shows both.
TEST_F(FiveToneTest, EncoderWritesExactlyTheBitsItOwns) {
    // The mask must match the encoder bit by bit. A bit the encoder preserves, such as bit 0 of
    // 0x009B, has to lie outside it, and a flag it derives, such as the text flag of a receive
    // entry, inside it.
    ExpectEncodeWritesExactlyOwnedBits(
        image, OwnedMask("5-tone"), 20240612, 66, [&] { DecodeToneSections(ctx); },
        [&] { EncodeFiveTone(ctx); });
}

} // namespace
