/*
 * Exercises the two-tone section in both directions between setting nodes and image bytes: receive
 * entries, transmit code and common settings. Receive tones are not stored as such; the image
 * holds a window of two edges per tone, and the tone is recovered from their centre and fitted
 * again. The entry codecs handle one channel by index, the section codecs handle the rest, and the
 * closing tests run everything on a factory-like or random image. Several record bytes are shared
 * with the five-tone section, so many tests check which bits stay untouched as well as which
 * change.
 */
#include "model/sections/TwoToneSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"
#include "model/sections/FiveToneSection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

// The context is made once and used for the whole test. The members depend on each other in this
// order: the hub owns the image, and the context is built from the hub. Entry() casts by
// reference, so a node of another class throws std::bad_cast.
class TwoToneTest : public ::testing::Test {
protected:
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CMemoryImage& image = hub->Image();
    CodecContext ctx = MakeCodecContext(*hub);

    CNode& Node(std::string_view path) { return ctx.Node(path); }
    CT7ZR2TonRxCodeChNode& Entry(std::string_view name) {
        return dynamic_cast<CT7ZR2TonRxCodeChNode&>(Node("2ToneCodeCH.RXCodeCH." + std::string(name)));
    }
};

// The order CH1, CH2, CH3, CHG is also the index order 0 to 3 taken by the entry codecs. The four
// window edges are reachable only through GetWindowNode; GetChild must not find them.
TEST_F(TwoToneTest, EntriesPointAtTheirToneChildrenAndKeepTheWindowsOutOfTheTree) {
    const char* const names[] = {"CH1", "CH2", "CH3", "CHG"};
    const CNode& rx = Node("2ToneCodeCH.RXCodeCH");
    ASSERT_EQ(rx.Children().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        auto* entry = dynamic_cast<CT7ZR2TonRxCodeChNode*>(rx.Children()[i]);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetName(), names[i]);
        EXPECT_EQ(entry->GetFirst(), entry->GetChild("1stFreq"));
        EXPECT_EQ(entry->GetSecond(), entry->GetChild("2ndFreq"));
        for (const char* window : {"1stFreqLo", "1stFreqHi", "2ndFreqLo", "2ndFreqHi"}) {
            EXPECT_EQ(entry->GetChild(window), nullptr);
            ASSERT_NE(entry->GetWindowNode(window), nullptr);
            EXPECT_EQ(entry->GetWindowNode(window)->GetName(), window);
        }
    }
}

// Valid indexes are 0 to 3, so 4 and -1 test both sides of the range.
TEST_F(TwoToneTest, EntryLevelCodecsRefuseAChannelOutsideTheSection) {
    EXPECT_THROW(DecodeTwoToneRxCode(ctx, 4), std::logic_error);
    EXPECT_THROW(EncodeTwoToneRxCode(ctx, -1), std::logic_error);
}

// -- decoder window fit --

struct FitCase {
    int tone; // tenths of a hertz, as typed
    int lo, hi;
    int fitted; // the tone after the fit
};

// googletest finds this by argument type and uses it to describe a parameter, which would
// otherwise be printed as raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << "tone " << c.tone;
}

class TwoToneFitTest : public TwoToneTest, public ::testing::WithParamInterface<FitCase> {};

// Tones are in tenths of a hertz and edges in whole hertz, so the centre of a window is 5 * (lo +
// hi) in tone units. The fit moves the tone to that centre because a later decode has only the two
// edges to go by.
TEST_P(TwoToneFitTest, WindowsAreCentredOnTheToneAndTheToneMovesToTheirCentre) {
    const FitCase& c = GetParam();
    CT7ZR2TonRxCodeChNode& entry = Entry("CH2");
    // The second tone gets a different tone so that a mix-up of the two shows.
    entry.GetFirst()->SetInt(c.tone);
    entry.GetSecond()->SetInt(10000);
    // Fits both tones in one call. 10000 has an exact centre, 5 * (970 + 1030), so the second tone
    // stays put.
    FitTwoToneWindows(entry);
    EXPECT_EQ(entry.GetFirstLo()->GetValue(), c.lo);
    EXPECT_EQ(entry.GetFirstHi()->GetValue(), c.hi);
    EXPECT_EQ(entry.GetFirst()->GetValue(), c.fitted);
    EXPECT_EQ(entry.GetSecondLo()->GetValue(), 970);
    EXPECT_EQ(entry.GetSecondHi()->GetValue(), 1030);
    EXPECT_EQ(entry.GetSecond()->GetValue(), 10000);

    // Fitting the fitted tone again changes nothing: an image read back shows the same windows.
    FitTwoToneWindows(entry);
    EXPECT_EQ(entry.GetFirstLo()->GetValue(), c.lo);
    EXPECT_EQ(entry.GetFirstHi()->GetValue(), c.hi);
    EXPECT_EQ(entry.GetFirst()->GetValue(), c.fitted);
}

// Edges lie about 3 % either side of the tone. For 2500 they are 243 and 258, whose centre is 5 *
// 501 = 2505, so the lowest typed tone moves up by half a hertz. For 33002 the edges 3201 and 3399
// bring it back to 33000.
INSTANTIATE_TEST_SUITE_P(Tones, TwoToneFitTest,
                         ::testing::Values(FitCase{10000, 970, 1030, 10000},  // exact centre, held to +0.4 Hz
                                           FitCase{13579, 1317, 1399, 13580}, // tie: the later shift wins
                                           FitCase{15673, 1520, 1615, 15675}, FitCase{6709, 651, 691, 6710},
                                           FitCase{2500, 243, 258, 2505},     // lowest tone
                                           FitCase{33002, 3201, 3399, 33000}, // above the fit's limit
                                           FitCase{30000, 2910, 3090, 30000}));

// -- receive entries --

struct EntryLayout {
    const char* name;
    int ch;          // entry-level index
    uint32_t record; // 9-byte receive record
    uint32_t window; // 8-byte window record, 0 for none
    uint32_t text;   // 24-byte text
};

class TwoToneEntryTest : public TwoToneTest, public ::testing::WithParamInterface<EntryLayout> {};

// Decodes one entry from known bytes, then encodes it into an image of 0xA5 and compares every
// byte, so both missing and stray writes show.
TEST_P(TwoToneEntryTest, EntryReadsAndWritesItsOwnBytes) {
    const EntryLayout& e = GetParam();
    CT7ZR2TonRxCodeChNode& entry = Entry(e.name);
    if (e.window) PutHex(image, e.window, "03 CA 04 06 05 14 05 64"); // 970..1030, 1300..1380
    // Byte 0 selects the second group and byte 5 the answer. Byte 6 holds beep code 3. Byte 7,
    // 0x37, splits into Bell 3 in bits 1-0, the text flag in bit 2, Stun 2 in bits 4-3 and AutTx
    // in bit 5.
    PutHex(image, e.record, "01 00 00 00 00 FF 03 37 00");
    PutText(image, e.text, "    CALL", 24);
    DecodeTwoToneRxCode(ctx, e.ch);

    if (e.window) {
        EXPECT_EQ(entry.GetFirst()->GetValue(), 10000);
        EXPECT_EQ(entry.GetSecond()->GetValue(), 13400);
        EXPECT_EQ(ChildOf(entry, "Group").GetText(), "2nd");
    } else {
        // The group entry has neither windows nor a Group byte.
        EXPECT_EQ(entry.GetFirst()->GetValue(), 2500);
        EXPECT_EQ(ChildOf(entry, "Group").GetInt(), 0);
    }
    // Leading spaces belong to the text and survive; the padding after it, up to 24 bytes, is
    // dropped on reading.
    EXPECT_EQ(ChildOf(entry, "Text").GetText(), "    CALL");
    EXPECT_EQ(ChildOf(entry, "ANS").GetText(), "ON");
    EXPECT_EQ(ChildOf(entry, "Beep").GetText(), "PiRo(single)");
    EXPECT_EQ(ChildOf(entry, "Bell").GetText(), "Blink");
    EXPECT_EQ(ChildOf(entry, "Stun").GetText(), "Stun");
    EXPECT_EQ(ChildOf(entry, "AutTx").GetText(), "ON");

    // Written into an image of other bytes, only this entry's bytes take the values.
    CMemoryImage before(kImageSize);
    // 0xA5 mixes ones and zeros, so a kept bit can be told from one that was cleared or set.
    for (uint32_t a = 0; a < kImageSize; ++a) before.SetByte(a, 0xA5);
    image.CopyFrom(before);
    EncodeTwoToneRxCode(ctx, e.ch);
    std::vector<uint8_t> expected = ImageBytes(before);
    auto put = [&](uint32_t address, std::vector<uint8_t> bytes) {
        std::memcpy(expected.data() + address, bytes.data(), bytes.size());
    };
    // The window words are stored high byte first: 0x03CA is 970 and 0x0406 is 1030. Record bytes
    // 1 to 4 and 8 are not expected to change for any entry.
    if (e.window) {
        put(e.window, {0x03, 0xCA, 0x04, 0x06, 0x05, 0x14, 0x05, 0x64});
        put(e.record, {0x01});
    }
    // Bytes 5-7 with the 5-tone bits of bytes 6 and 7 kept from the image.
    put(e.record + 5, {0xFF, 0x83, 0xB7});
    std::string text = "    CALL" + std::string(16, ' ');
    put(e.text, std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(ImageBytes(image), expected);
}

// Records are 9 bytes apart, windows 8 and texts 24. The group entry has the last index but sits
// before CH1, both among the records and among the texts.
INSTANTIATE_TEST_SUITE_P(Entries, TwoToneEntryTest,
                         ::testing::Values(EntryLayout{"CH1", 0, 0x1A25, 0x017E, 0x2D98},
                                           EntryLayout{"CH2", 1, 0x1A2E, 0x0186, 0x2DB0},
                                           EntryLayout{"CH3", 2, 0x1A37, 0x018E, 0x2DC8},
                                           EntryLayout{"CHG", 3, 0x1A1C, 0, 0x2D80}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no windows in the image, the group entry's tones exist only in the tree. Neither decode nor
// encode may change or refit them, and the first five record bytes stay as they were.
TEST_F(TwoToneTest, GroupEntryKeepsItsTonesAndIgnoresItsFirstByte) {
    CT7ZR2TonRxCodeChNode& chg = Entry("CHG");
    chg.GetFirst()->SetInt(12340);
    chg.GetSecond()->SetInt(23450);
    PutHex(image, 0x1A1C, "01 02 03 04 05");
    DecodeTwoToneRxCode(ctx, 3);
    EXPECT_EQ(ChildOf(chg, "Group").GetInt(), 0);
    ChildOf(chg, "Group").SetInt(1);
    EncodeTwoToneRxCode(ctx, 3);
    EXPECT_EQ(chg.GetFirst()->GetValue(), 12340);
    EXPECT_EQ(chg.GetSecond()->GetValue(), 23450);
    for (uint32_t a = 0; a < 5; ++a) EXPECT_EQ(image.GetByte(0x1A1C + a), static_cast<int>(a + 1));
}

// stored and written differ where several byte values mean the same setting: the encoder leaves
// one canonical form.
struct FieldCase {
    const char* node;
    uint32_t offset; // in CH1's record
    int stored;      // the byte in the image
    int value;       // what it decodes to
    int written;     // the byte the encoder leaves
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.node << " byte " << c.offset << " = " << c.stored;
}

class TwoToneFieldTest : public TwoToneTest, public ::testing::WithParamInterface<FieldCase> {};

// Decode followed by encode with no edit in between. Where stored and written are equal, the test
// also shows that the bits belonging to others in that byte were kept.
TEST_P(TwoToneFieldTest, RecordFieldDecodesAndWritesBackItsCanonicalForm) {
    const FieldCase& c = GetParam();
    image.SetByte(0x1A25 + c.offset, c.stored);
    DecodeTwoToneRxCode(ctx, 0);
    EXPECT_EQ(ChildOf(Entry("CH1"), c.node).GetInt(), c.value);
    EncodeTwoToneRxCode(ctx, 0);
    EXPECT_EQ(image.GetByte(0x1A25 + c.offset), c.written);
}

// Beep is renumbered between byte and node: 0 reads as 1, 2 as 3 and 3 as 4, while 4 reads as 0
// and 5 and 7 stay the same. 0xCA has 2 in its low bits and reads as 3; its bits 7, 6 and 3 must
// come back unchanged. For Scan, 0x34 has both bits set, reads as 2 and is written as 0x24.
INSTANTIATE_TEST_SUITE_P(
    Fields, TwoToneFieldTest,
    ::testing::Values(
        // Byte 0: only 0x01 is the second group.
        FieldCase{"Group", 0, 0x01, 1, 0x01}, FieldCase{"Group", 0, 0x02, 0, 0x00},
        FieldCase{"Group", 0, 0xFF, 0, 0x00},
        // Byte 5: only 0xFF answers.
        FieldCase{"ANS", 5, 0xFF, 1, 0xFF}, FieldCase{"ANS", 5, 0xFE, 0, 0x00},
        // Byte 6 bits 2-0: the radio keeps "OFF" as 0 and "Null" as 4; bits 7, 6 and 3 are not ours.
        FieldCase{"Beep", 6, 0x00, 1, 0x00}, FieldCase{"Beep", 6, 0x04, 0, 0x04},
        FieldCase{"Beep", 6, 0x03, 4, 0x03}, FieldCase{"Beep", 6, 0x05, 5, 0x05},
        FieldCase{"Beep", 6, 0x07, 7, 0x07}, FieldCase{"Beep", 6, 0xCA, 3, 0xCA},
        // Byte 6 bits 5-4 and byte 7 bits 4-3: both bits set reads as the last choice.
        FieldCase{"Scan", 6, 0x14, 1, 0x14}, FieldCase{"Scan", 6, 0x24, 2, 0x24},
        FieldCase{"Scan", 6, 0x34, 2, 0x24}, FieldCase{"Stun", 7, 0x08, 1, 0x08},
        FieldCase{"Stun", 7, 0x10, 2, 0x10}, FieldCase{"Stun", 7, 0x18, 2, 0x10},
        // Byte 7 bits 1-0 and 5; bits 7 and 6 are not ours.
        FieldCase{"Bell", 7, 0x03, 3, 0x03}, FieldCase{"Bell", 7, 0xC1, 1, 0xC1},
        FieldCase{"AutTx", 7, 0x20, 1, 0x20}));

// The node can hold 7 although its table ends at 1, so the encoder has to bring the value into
// range itself.
TEST_F(TwoToneTest, GroupValuesAboveTheTableWriteTheSecondGroup) {
    ChildOf(Entry("CH1"), "Group").SetInt(7);
    EncodeTwoToneRxCode(ctx, 0);
    EXPECT_EQ(image.GetByte(0x1A25), 0x01);
}

// flag is the state expected in bit 2 of record byte 7, which tells the decoder whether the text
// field counts.
struct TextCase {
    std::string text;
    std::string field; // the 24 bytes written
    bool flag;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class TwoToneTextTest : public TwoToneTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TwoToneTextTest, TextWritesItsFieldAndItsFlag) {
    const TextCase& c = GetParam();
    // Starting from the opposite state proves that the encoder both sets and clears the flag.
    // 0x1A2C is CH1's record at 0x1A25 plus 7.
    image.SetByte(0x1A2C, c.flag ? 0x00 : 0x04); // the opposite flag
    ChildOf(Entry("CH1"), "Text").SetText(c.text);
    EncodeTwoToneRxCode(ctx, 0);
    std::string field;
    for (uint32_t i = 0; i < 24; ++i) field += static_cast<char>(image.GetByte(0x2D98 + i));
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(image.GetBit(0x1A2C, 2), c.flag ? 1 : 0);
    EXPECT_EQ(image.GetByte(0x2D98 + 24), 0); // CH2's text is left alone
}

// The field is padded with spaces and cut at 24 characters. An empty text and one made of spaces
// alone both clear the flag. The percent sign is an escape: %A becomes the single byte 0x10 and %%
// a plain percent sign, so the four characters "%A%%" take two bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, TwoToneTextTest,
    ::testing::Values(TextCase{"CALL", "CALL" + std::string(20, ' '), true},
                      TextCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "ABCDEFGHIJKLMNOPQRSTUVWX", true},
                      TextCase{"      ", std::string(24, ' '), false},
                      TextCase{"", std::string(24, ' '), false},
                      TextCase{"%A%%", std::string("\x10%") + std::string(22, ' '), true}));

// The text bytes stay in the image throughout; with the flag clear the node still reads as empty.
TEST_F(TwoToneTest, TextIsReadOnlyWhenItsFlagIsSet) {
    PutText(image, 0x2D98, "HELLO", 24);
    image.SetByte(0x1A2C, 0x00);
    DecodeTwoToneRxCode(ctx, 0);
    EXPECT_EQ(ChildOf(Entry("CH1"), "Text").GetText(), "");
    image.SetByte(0x1A2C, 0x04);
    DecodeTwoToneRxCode(ctx, 0);
    EXPECT_EQ(ChildOf(Entry("CH1"), "Text").GetText(), "HELLO");
}

TEST_F(TwoToneTest, WindowWordsAreClampedBeforeTheFit) {
    // Four words: edges 0 and 65535 for the first tone, and 0 and 0 for the second. They are
    // limited to 239 and 3402 before the centre is taken.
    PutHex(image, 0x017E, "00 00 FF FF 00 00 00 00");
    DecodeTwoToneRxCode(ctx, 0);
    const CT7ZR2TonRxCodeChNode& ch1 = Entry("CH1");
    // 239..3402 has its centre at 1820.5 Hz, which the fit then windows.
    EXPECT_EQ(ch1.GetFirst()->GetValue(), 18205);
    EXPECT_EQ(ch1.GetFirstLo()->GetValue(), 1766);
    EXPECT_EQ(ch1.GetFirstHi()->GetValue(), 1875);
    // Both edges at the lowest edge give the lowest tone.
    EXPECT_EQ(ch1.GetSecond()->GetValue(), 2505);
    EXPECT_EQ(ch1.GetSecondLo()->GetValue(), 243);
    EXPECT_EQ(ch1.GetSecondHi()->GetValue(), 258);
}

// -- transmit code --

struct ToneWordCase {
    int word;
    int hz; // decoded
    int written;
};

void PrintTo(const ToneWordCase& c, std::ostream* out) {
    *out << "word " << c.word;
}

class TwoToneWordTest : public TwoToneTest, public ::testing::WithParamInterface<ToneWordCase> {};

// Runs each word through both transmit tones. Both are zeroed first, so a decoder reading the
// wrong address would give 250 instead of the expected tone.
TEST_P(TwoToneWordTest, ToneWordsConvertAtTheGeneratorStep) {
    const ToneWordCase& c = GetParam();
    for (uint32_t address : {0x0160u, 0x0162u}) {
        SCOPED_TRACE(address);
        image.PutWord(0x0160, 0, 1);
        image.PutWord(0x0162, 0, 1);
        image.PutWord(address, c.word, 1);
        DecodeTwoToneTxCode(ctx);
        EXPECT_EQ(Node(address == 0x0160 ? "2ToneCodeCH.TXCode.1stTonFreq" : "2ToneCodeCH.TXCode.2ndTonFreq")
                      .GetInt(),
                  c.hz);
        EncodeTwoToneTxCode(ctx);
        EXPECT_EQ(image.GetWord(address, 1), c.written);
    }
}

// A word is the frequency times 6.4: 0x1900 is 6400, which is 1000 Hz. 0x1906 is 6406, about
// 1000.9, and reads as 1001; going back, 1001 * 6.4 = 6406.4 gives 0x1906 again. Words beyond
// either end are limited and written back as 0x0640 or 0x5280.
INSTANTIATE_TEST_SUITE_P(Words, TwoToneWordTest,
                         ::testing::Values(ToneWordCase{0x1900, 1000, 0x1900},
                                           ToneWordCase{0x1906, 1001, 0x1906},
                                           ToneWordCase{0x0640, 250, 0x0640},
                                           ToneWordCase{0x5280, 3300, 0x5280},
                                           ToneWordCase{0x0000, 250, 0x0640}, // below the range
                                           ToneWordCase{0xFFFF, 3300, 0x5280}));

// Shows the byte order of the word, high byte first, and that a frequency typed as text takes the
// same conversion.
TEST_F(TwoToneTest, TypedToneFrequencyEncodesItsStepWord) {
    auto& tone = dynamic_cast<CFreqNode&>(Node("2ToneCodeCH.TXCode.1stTonFreq"));
    tone.SetText("1001");
    EncodeTwoToneTxCode(ctx);
    EXPECT_EQ(image.GetByte(0x0160), 0x19);
    EXPECT_EQ(image.GetByte(0x0161), 0x06);
}

// The two periods are not next to each other in the image: the first is at 0x00AF and the second
// at 0x01BA. Both are stored without scaling.
TEST_F(TwoToneTest, TonePeriodsUseTheirBytes) {
    image.SetByte(0x00AF, 12);
    image.SetByte(0x01BA, 34);
    DecodeTwoToneTxCode(ctx);
    EXPECT_EQ(Node("2ToneCodeCH.TXCode.1stTonPeriod").GetInt(), 12);
    EXPECT_EQ(Node("2ToneCodeCH.TXCode.2ndTonPeriod").GetInt(), 34);
    Node("2ToneCodeCH.TXCode.1stTonPeriod").SetInt(200);
    Node("2ToneCodeCH.TXCode.2ndTonPeriod").SetInt(7);
    EncodeTwoToneTxCode(ctx);
    EXPECT_EQ(image.GetByte(0x00AF), 200);
    EXPECT_EQ(image.GetByte(0x01BA), 7);
}

// One round trip: the byte as found, the text it gives, the text then chosen and the byte that
// must result.
struct CodeTypeCase {
    int stored;
    const char* decoded;
    const char* set; // the value written back
    int written;
};

void PrintTo(const CodeTypeCase& c, std::ostream* out) {
    *out << c.stored << " set " << c.set;
}

class TwoToneCodeTypeTest : public TwoToneTest, public ::testing::WithParamInterface<CodeTypeCase> {};

// Only a high nibble of 0xF means Group, so 0xE1 still reads as Individual. The low nibble is kept
// when the type changes: 0xF5 set to Individual becomes 0x05, and 0x01 set to Group becomes 0xF1.
TEST_P(TwoToneCodeTypeTest, CodeTypeLivesInTheHighBitsOfTheFirstRecordByte) {
    const CodeTypeCase& c = GetParam();
    image.SetByte(0x1960, c.stored);
    DecodeTwoToneTxCode(ctx);
    CNode& codeType = Node("2ToneCodeCH.TXCode.CodeType");
    EXPECT_EQ(codeType.GetText(), c.decoded);
    codeType.SetText(c.set);
    EncodeTwoToneTxCode(ctx);
    EXPECT_EQ(image.GetByte(0x1960), c.written);
    // The encoder also fills the next three bytes with 0xFF, whichever type is chosen.
    for (uint32_t a = 0x1961; a <= 0x1963; ++a) EXPECT_EQ(image.GetByte(a), 0xFF);
    EXPECT_EQ(image.GetByte(0x1964), 0x00); // the record's other bytes are not ours
    DecodeTwoToneTxCode(ctx);
    EXPECT_EQ(codeType.GetText(), c.set);
}

INSTANTIATE_TEST_SUITE_P(Types, TwoToneCodeTypeTest,
                         ::testing::Values(CodeTypeCase{0x01, "Individual", "Individual", 0x01},
                                           CodeTypeCase{0x01, "Individual", "Group", 0xF1},
                                           CodeTypeCase{0xF5, "Group", "Individual", 0x05},
                                           CodeTypeCase{0xE1, "Individual", "Group", 0xF1},
                                           CodeTypeCase{0xFF, "Group", "Group", 0xFF}));

// -- common settings --

struct NoToneCase {
    int stored;
    int value;
};

void PrintTo(const NoToneCase& c, std::ostream* out) {
    *out << "count " << c.stored;
}

class TwoToneNoToneTest : public TwoToneTest, public ::testing::WithParamInterface<NoToneCase> {};

// Odd counts go up to the next even one and the result is held between 2 and 30: 7 becomes 8, 0
// and 1 become 2, and 31 becomes 30 rather than 32. After decoding, the byte written equals the
// node's value.
TEST_P(TwoToneNoToneTest, NoToneTimeIsAnEvenCountFromTwoToThirty) {
    image.SetByte(0x01C3, GetParam().stored);
    DecodeTwoToneCom(ctx);
    EXPECT_EQ(Node("2ToneCodeCH.RXCodeCom.NoTonTim").GetInt(), GetParam().value);
    EncodeTwoToneCom(ctx);
    EXPECT_EQ(image.GetByte(0x01C3), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Counts, TwoToneNoToneTest,
                         ::testing::Values(NoToneCase{7, 8}, NoToneCase{8, 8}, NoToneCase{0, 2},
                                           NoToneCase{1, 2}, NoToneCase{31, 30}, NoToneCase{255, 30}));

// The node itself accepts an odd count; the encoder applies the rounding again for values set in
// the tree.
TEST_F(TwoToneTest, OddNoToneTimeIsWrittenAsTheNextEvenCount) {
    Node("2ToneCodeCH.RXCodeCom.NoTonTim").SetInt(9);
    EncodeTwoToneCom(ctx);
    EXPECT_EQ(image.GetByte(0x01C3), 10);
}

// GroupTim and AutTxTim pass through as they are. BeepRepTim is limited to 60 on decode, so a
// stored 200 is replaced by 60 when the image is encoded.
TEST_F(TwoToneTest, CommonTimersUseTheirBytes) {
    PutHex(image, 0x00B4, "21");
    PutHex(image, 0x00BF, "C8"); // 200: beyond the repeat time's range
    PutHex(image, 0x00C3, "FE");
    DecodeTwoToneCom(ctx);
    EXPECT_EQ(Node("2ToneCodeCH.RXCodeCom.GroupTim").GetInt(), 0x21);
    EXPECT_EQ(Node("2ToneCodeCH.RXCodeCom.BeepRepTim").GetInt(), 60);
    EXPECT_EQ(Node("2ToneCodeCH.RXCodeCom.AutTxTim").GetInt(), 0xFE);
    EncodeTwoToneCom(ctx);
    EXPECT_EQ(image.GetByte(0x00B4), 0x21);
    EXPECT_EQ(image.GetByte(0x00BF), 60);
    EXPECT_EQ(image.GetByte(0x00C3), 0xFE);
}

// -- whole section --

TEST_F(TwoToneTest, FactoryImageDecodesToTheFactorySettings) {
    FillLmrToneAreas(image);
    DecodeToneSections(ctx);
    const CT7ZR2TonRxCodeChNode& ch1 = Entry("CH1");
    EXPECT_EQ(ch1.GetFirst()->GetValue(), 2505);
    EXPECT_EQ(ch1.GetSecond()->GetValue(), 33000);
    EXPECT_EQ(ChildOf(ch1, "Text").GetText(), "    CALL1");
    EXPECT_EQ(ChildOf(ch1, "Group").GetText(), "2nd");
    EXPECT_EQ(ChildOf(ch1, "Bell").GetText(), "ON");
    EXPECT_EQ(ChildOf(ch1, "Beep").GetText(), "PiRo(single)");
    EXPECT_EQ(ChildOf(Entry("CH3"), "Text").GetText(), "    CALL3");
    const CT7ZR2TonRxCodeChNode& chg = Entry("CHG");
    EXPECT_EQ(ChildOf(chg, "Text").GetText(), "    GROUP");
    EXPECT_EQ(ChildOf(chg, "Bell").GetText(), "Blink");
    EXPECT_EQ(ChildOf(chg, "Beep").GetText(), "PiPi(single)");
    EXPECT_EQ(Node("2ToneCodeCH.TXCode.CodeType").GetText(), "Individual");
    EXPECT_EQ(Node("2ToneCodeCH.TXCode.1stTonFreq").GetInt(), 250);
    EXPECT_EQ(Node("2ToneCodeCH.TXCode.2ndTonFreq").GetInt(), 3300);
    EXPECT_EQ(Node("2ToneCodeCH.TXCode.1stTonPeriod").GetInt(), 10);
    EXPECT_EQ(Node("2ToneCodeCH.TXCode.2ndTonPeriod").GetInt(), 20);
    EXPECT_EQ(Node("2ToneCodeCH.RXCodeCom.NoTonTim").GetInt(), 8);
    EXPECT_EQ(Node("2ToneCodeCH.RXCodeCom.GroupTim").GetInt(), 30);
    EXPECT_EQ(Node("2ToneCodeCH.RXCodeCom.AutTxTim").GetInt(), 60);
    EXPECT_EQ(Node("2ToneCodeCH.RXCodeCom.BeepRepTim").GetInt(), 10);
}

// Stored windows must survive being turned into tones and fitted again. If the fit did not
// reproduce the edges it started from, merely reading and writing a radio's image would alter it.
TEST_F(TwoToneTest, DecodeThenEncodeOfTheFactoryImageChangesNoByte) {
    FillLmrToneAreas(image);
    const std::vector<uint8_t> before = ImageBytes(image);
    DecodeToneSections(ctx);
    EncodeTwoTone(ctx);
    EXPECT_EQ(ImageBytes(image), before);
}

// Sets values that the encoder has to adjust, encodes, and then requires a second decode and
// encode to change nothing. The first encode must therefore leave only canonical forms behind.
TEST_F(TwoToneTest, AnImageTheEncoderWroteSurvivesDecodeAndEncode) {
    FillLmrToneAreas(image);
    DecodeToneSections(ctx);
    const char* const tones[][2] = {{"1357.9", "2000"}, {"1567.3", "670.9"}, {"3300.2", "250"}};
    for (int ch = 0; ch < 3; ++ch) {
        CT7ZR2TonRxCodeChNode& entry = Entry("CH" + std::to_string(ch + 1));
        entry.GetFirst()->SetText(tones[ch][0]);
        entry.GetSecond()->SetText(tones[ch][1]);
        // SetText alone does not move the windows, and it is the windows that are written, so they
        // have to be fitted after the tones are set.
        FitTwoToneWindows(entry);
        ChildOf(entry, "Group").SetInt(ch % 2);
        ChildOf(entry, "Stun").SetInt(ch);
        ChildOf(entry, "Scan").SetInt(2 - ch);
        ChildOf(entry, "Beep").SetInt(ch * 3);
        ChildOf(entry, "AutTx").SetInt(1);
        // CH2 gets an empty text so that the cleared flag takes part in the round trip; the others
        // carry escapes that must come back as typed.
        ChildOf(entry, "Text").SetText(ch == 1 ? "" : "%P code %%");
    }
    ChildOf(Entry("CHG"), "ANS").SetInt(1);
    Node("2ToneCodeCH.TXCode.CodeType").SetInt(1);
    Node("2ToneCodeCH.TXCode.1stTonFreq").SetText("1234");
    // An odd count, written as 14, so the tree and the image differ until the next decode.
    Node("2ToneCodeCH.RXCodeCom.NoTonTim").SetInt(13);
    EncodeTwoTone(ctx);
    const std::vector<uint8_t> written = ImageBytes(image);
    DecodeToneSections(ctx);
    EncodeTwoTone(ctx);
    EXPECT_EQ(ImageBytes(image), written);
    EXPECT_EQ(ChildOf(Entry("CH1"), "Text").GetText(), "%P code %%");
    // 1357.9 Hz has moved to the centre of its window, (1317 + 1399) / 2 = 1358.
    EXPECT_EQ(Entry("CH1").GetFirst()->GetText(), "1358.00000");
}

// Goes through the radio data manager instead of the section functions. Nodes of both sections are
// changed, but only the two-tone change may reach the image; the five-tone bytes must keep what
// was there before.
TEST_F(TwoToneTest, LmrEncodeWritesTheTwoToneSectionAndLeavesTheFiveToneBytes) {
    FillLmrToneAreas(image);
    hub->radioData->Decode(hub->radioData->GetRoot(), image);
    // The expectations below are for model value 0, so the test stops here if the decode left
    // another model selected.
    ASSERT_EQ(hub->model->GetModel(), 0);
    Node("2ToneCodeCH.RXCodeCom.GroupTim").SetInt(99);
    Node("5ToneCodeCH.TxCodeCom.LnkRTim").SetInt(98);
    Node("5ToneCodeCH.TXCodeCH.CH32.Text").SetText("NOT WRITTEN");
    hub->radioData->Encode(hub->radioData->GetRoot(), image);
    EXPECT_EQ(image.GetByte(0x00B4), 99);
    EXPECT_EQ(image.GetByte(0x00AB), 0x50);
    EXPECT_EQ(image.GetByte(0x2D78), 'R');
}

// Every bit an encoder changes must be one it owns, and every bit it owns must be one it writes: an
// encode of a tree decoded from one random image onto another random image shows both.
TEST_F(TwoToneTest, EncoderWritesExactlyTheBitsItOwns) {
    // The decode step loads all tone sections while the encode step runs the two-tone encoder
    // alone, so a write to a five-tone bit falls outside the mask and fails.
    ExpectEncodeWritesExactlyOwnedBits(
        image, OwnedMask("2-tone"), 20240611, 66, [&] { DecodeToneSections(ctx); },
        [&] { EncodeTwoTone(ctx); });
}

} // namespace
