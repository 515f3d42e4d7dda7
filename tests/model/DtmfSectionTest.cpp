/*
 * Tests the codec that moves eight autodial entries and three timers between the radio image and
 * the node tree. A typical test puts raw bytes into the image, decodes them and reads the nodes,
 * or sets nodes, encodes them and reads the bytes. Encoding over a known fill pattern shows which
 * bits were written and which were left alone. Later tests chain decode and encode to show that
 * valid images survive unchanged and invalid ones settle after one pass, and the final one goes
 * through the hub instead of calling the codec directly.
 */
#include "model/sections/DtmfSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace section_test;

// Each digit byte holds two digits, high nibble first, which limits a code to 24 digits. Entry 7
// starts at 0x0378 + 13 * 7 = 0x03D3 and has its count at 0x03DF.
constexpr uint32_t kDigits = 0x0378; // + 13i: 12 digit bytes, then the count
constexpr uint32_t kNames = 0x2E70;  // + 24i

// Takes entry numbers from 1 to 8 as in the node names, whereas image offsets and the single-entry
// codec count from 0. Image entry i therefore belongs to node AD(i + 1).
struct Fixture : HubFixture {
    CNode& Entry(int n) { return ctx.Node("DTMFAutoD.DTMFDial.AD" + std::to_string(n)); }
    std::string Code(int n) { return ChildOf(Entry(n), "Code").GetText(); }
    std::string Name(int n) { return ChildOf(Entry(n), "Text").GetText(); }
};

TEST(DtmfSection, BuildsEntriesAndTimers) {
    Fixture f;
    EXPECT_EQ(ChildNames(f.ctx.Node("DTMFAutoD")), (std::vector<std::string>{"DTMFDial", "DTMFCom"}));
    std::vector<std::string> entries;
    for (int n = 1; n <= 8; ++n) entries.push_back("AD" + std::to_string(n));
    EXPECT_EQ(ChildNames(f.ctx.Node("DTMFAutoD.DTMFDial")), entries);
    for (int n = 1; n <= 8; ++n) {
        ASSERT_EQ(ChildNames(f.Entry(n)), (std::vector<std::string>{"Code", "Text"}));
        EXPECT_NE(dynamic_cast<CStringNode*>(&ChildOf(f.Entry(n), "Code")), nullptr);
        EXPECT_NE(dynamic_cast<CStringNode*>(&ChildOf(f.Entry(n), "Text")), nullptr);
        EXPECT_EQ(f.Code(n), "");
        EXPECT_EQ(f.Name(n), "");
    }
    const CNode& com = f.ctx.Node("DTMFAutoD.DTMFCom");
    ASSERT_EQ(ChildNames(com), (std::vector<std::string>{"DTMFTim", "1stTim", "MarkTim"}));
    // Each timer must accept the full range of a byte and have no text table, so whatever the
    // image holds can be shown as a plain number.
    for (const CNode* timer : com.Children()) {
        auto* num = dynamic_cast<const CNumNode*>(timer);
        ASSERT_NE(num, nullptr);
        EXPECT_EQ(num->GetMin(), 0);
        EXPECT_EQ(num->GetMax(), 255);
        EXPECT_TRUE(num->Texts().empty());
    }
}

struct DigitDecode {
    std::vector<uint8_t> digits; // from the entry's first byte
    uint8_t count;
    std::string code;
};

class DtmfDigitDecode : public testing::TestWithParam<DigitDecode> {};

// Nibbles 0 to 9 and A to D decode to themselves, E to a star and F to a hash: bytes 0x12, 0xEF
// with count 4 give "12*#". Testing the first and the last entry also checks the 13-byte spacing.
TEST_P(DtmfDigitDecode, ReadsCountNibbles) {
    const DigitDecode& p = GetParam();
    for (int i : {0, 7}) {
        Fixture f;
        f.Put(kDigits + 13 * i, p.digits);
        f.ctx.image.SetByte(kDigits + 13 * i + 12, p.count);
        DecodeDtmfEntries(f.ctx);
        EXPECT_EQ(f.Code(i + 1), p.code) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DtmfDigitDecode,
    testing::Values(DigitDecode{{0x12, 0xEF}, 4, "12*#"},
                    DigitDecode{{0x12, 0x3F}, 3, "123"}, // odd: low nibble unread
                    DigitDecode{{0x12, 0xEF}, 0, ""},
                    DigitDecode{{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67},
                                24,
                                "0123456789ABCD*#01234567"},
                    // A count above 24 reads the 24 nibbles there are.
                    DigitDecode{{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67},
                                0x30,
                                "0123456789ABCD*#01234567"},
                    DigitDecode{{0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99},
                                0xFF,
                                std::string(24, '9')}));

struct DigitEncode {
    std::string code;
    uint8_t count;
    std::vector<uint8_t> digits; // the 12 digit bytes after encode, over a fill of 0x5A
};

class DtmfDigitEncode : public testing::TestWithParam<DigitEncode> {};

// The fill makes untouched nibbles visible: a digit byte still reading 0x5A was not written, and a
// low nibble of A after an odd count was preserved.
TEST_P(DtmfDigitEncode, WritesCountAndDigitBytes) {
    const DigitEncode& p = GetParam();
    for (int i : {0, 5}) {
        Fixture f;
        f.Fill(0x5A);
        ChildOf(f.Entry(i + 1), "Code").SetText(p.code);
        EncodeDtmfEntries(f.ctx);
        EXPECT_EQ(f.ctx.image.GetByte(kDigits + 13 * i + 12), p.count) << "entry " << i;
        EXPECT_EQ(f.Get(kDigits + 13 * i, 12), p.digits) << "entry " << i;
    }
}

// Completes an expected digit field with the fill byte, which states that the encoder leaves the
// bytes behind the last digit as they were.
std::vector<uint8_t> Over5A(std::vector<uint8_t> head) {
    head.resize(12, 0x5A);
    return head;
}

// The limit of 24 characters is applied before blanks are removed. The last code has 27
// characters, of which the first 24 hold 12 digits and 12 blanks, so the count is 12 and the final
// "3 4" is lost. Characters that are no digits still take up a place: "1G+2" gives the nibbles 1,
// 0, 0, 2 and a count of 4.
INSTANTIATE_TEST_SUITE_P(
    Codes, DtmfDigitEncode,
    testing::Values(
        DigitEncode{"12*#", 4, Over5A({0x12, 0xEF})},
        DigitEncode{" 9 9 ", 2, Over5A({0x99})}, // blanks removed
        DigitEncode{"12E4F", 5,
                    Over5A({0x12, 0xE4, 0xFA})}, // E and F as typed; odd count keeps the low nibble
        DigitEncode{"abcdef", 6, Over5A({0xAB, 0xCD, 0xEF})}, DigitEncode{"eE*", 3, Over5A({0xEE, 0xEA})},
        DigitEncode{"1G+2", 4, Over5A({0x10, 0x02})}, // not a digit: nibble 0
        DigitEncode{"", 0, Over5A({})},               // nothing of the digits written
        DigitEncode{"   ", 0, Over5A({})},
        // Only the first 24 characters count, blanks included.
        DigitEncode{std::string(24, '1') + "222222", 24, std::vector<uint8_t>(12, 0x11)},
        DigitEncode{"1 2 3 4 5 6 7 8 9 0 1 2 3 4", 12, Over5A({0x12, 0x34, 0x56, 0x78, 0x90, 0x12})}));

// A typed E and a star share nibble 0xE, so the image cannot tell them apart and decoding gives
// the star for both.
TEST(DtmfSection, LetterEIsTheStar) {
    Fixture f;
    ChildOf(f.Entry(3), "Code").SetText("1e2E");
    EncodeDtmfEntries(f.ctx);
    DecodeDtmfEntries(f.ctx);
    EXPECT_EQ(f.Code(3), "1*2*");
}

TEST(DtmfSection, NamesFollowTheTextFieldRule) {
    Fixture f;
    f.PutText(kNames, std::string(24, ' '));
    f.PutText(kNames + 24, Padded("    DTMF2", 24));
    // Covers the byte classes of a name in one field. 0x10 becomes the pair "%A", a percent sign
    // is doubled so that it can't be mistaken for such a pair, 0x7F stays, and 0x05 and 0x80 turn
    // into blanks. The bytes after B also read as blanks and are trimmed, while the two blanks
    // before B remain.
    f.Put(kNames + 48, {'A', 0x10, '%', 0x7F, 0x05, 0x80, 'B', 0xFF, 0x00});
    DecodeDtmfEntries(f.ctx);
    EXPECT_EQ(f.Name(1), "");
    EXPECT_EQ(f.Name(2), "    DTMF2");
    EXPECT_EQ(f.Name(3), std::string("A%A%%\x7F  B"));

    ChildOf(f.Entry(4), "Text").SetText(std::string(30, 'x'));
    // The way back: "%P" shrinks to the single byte 0x1F, 0x7F stays and 0x81 is stored as a
    // blank, as is the unused rest of the field.
    ChildOf(f.Entry(5), "Text").SetText("%P\x7F\x81");
    EncodeDtmfEntries(f.ctx);
    EXPECT_EQ(f.Get(kNames + 72, 24), std::vector<uint8_t>(24, 'x'));
    std::vector<uint8_t> fifth(24, ' ');
    fifth[0] = 0x1F;
    fifth[1] = 0x7F;
    EXPECT_EQ(f.Get(kNames + 96, 24), fifth);
    EXPECT_EQ(f.ctx.image.GetByte(kNames + 120), 0x20); // the next name follows, it is not a terminator
}

struct TimerByte {
    const char* node;
    uint32_t address;
};

TEST(DtmfSection, TimersAreWholeBytes) {
    const TimerByte timers[] = {{"DTMFTim", 0x00B1}, {"1stTim", 0x00B2}, {"MarkTim", 0x00B3}};
    for (const TimerByte& t : timers) {
        for (int value : {0, 1, 0x7F, 0xFF}) {
            Fixture f;
            f.ctx.image.SetByte(t.address, value);
            DecodeDtmfCom(f.ctx);
            EXPECT_EQ(GetChildInt(&f.ctx.Node("DTMFAutoD.DTMFCom"), t.node), value) << t.node;
            // The fill is the complement of the expected byte, so each bit has to be written for
            // the check to pass. The cast is needed because ~ works on int: ~0 is -1, which
            // becomes 0xFF.
            f.Fill(static_cast<uint8_t>(~value));
            EncodeDtmfCom(f.ctx);
            EXPECT_EQ(f.ctx.image.GetByte(t.address), value) << t.node;
        }
    }
}

// The factory contents: no digits, the names "    DTMF1".."    DTMF8", timers of 10.
void PutFactoryContents(Fixture& f) {
    f.Put(0x00B0, {0x0A, 0x0A, 0x0A, 0x0A});
    // Clears more than the entries need: they take 8 * 13 = 104 bytes, and the other 32 up to
    // 0x0400 must also survive the round trip.
    f.Put(0x0378, std::vector<uint8_t>(0x0400 - 0x0378, 0x00));
    for (int i = 0; i < 8; ++i) f.PutText(kNames + 24 * i, Padded("    DTMF" + std::to_string(i + 1), 24));
}

TEST(DtmfSection, FactoryContentsDecodeAndStayUnchanged) {
    Fixture f;
    PutFactoryContents(f);
    std::vector<uint8_t> before = f.All();
    DecodeDtmfEntries(f.ctx);
    DecodeDtmfCom(f.ctx);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(f.Code(n), "");
        EXPECT_EQ(f.Name(n), "    DTMF" + std::to_string(n));
    }
    for (const char* timer : {"DTMFTim", "1stTim", "MarkTim"})
        EXPECT_EQ(GetChildInt(&f.ctx.Node("DTMFAutoD.DTMFCom"), timer), 10);
    EncodeDtmfEntries(f.ctx);
    EncodeDtmfCom(f.ctx);
    EXPECT_EQ(f.All(), before);
}

TEST(DtmfSection, RoundTripOfValidEntriesChangesNothing) {
    Fixture f;
    f.Fill(0xA5);
    for (int i = 0; i < 8; ++i) {
        // Counts 0, 3, 6, ... 21: odd counts leave a stale low nibble, bytes past the count hold garbage.
        f.ctx.image.SetByte(kDigits + 13 * i + 12, 3 * i);
        f.PutText(kNames + 24 * i, Padded("Name %" + std::to_string(i), 24));
    }
    // Replaces the count of 0 set by the loop, so that a full code is covered as well.
    f.ctx.image.SetByte(kDigits + 12, 24); // entry 0: all 24 digits of the fill
    std::vector<uint8_t> before = f.All();
    DecodeDtmfEntries(f.ctx);
    DecodeDtmfCom(f.ctx);
    EXPECT_EQ(f.Code(1), "A5A5A5A5A5A5A5A5A5A5A5A5");
    // Count 3 over the bytes 0xA5, 0xA5 uses three nibbles. The fourth, a 5, is not shown in the
    // code and must still be there after encoding.
    EXPECT_EQ(f.Code(2), "A5A");
    EXPECT_EQ(f.Name(3), "Name %%2");
    EncodeDtmfEntries(f.ctx);
    EncodeDtmfCom(f.ctx);
    EXPECT_EQ(f.All(), before);
}

// Such an image can't come back unchanged: the count of 255 is stored as 24 and the name bytes as
// blanks. What is required is that a second decode and encode finds nothing more to change.
TEST(DtmfSection, InvalidImageSettlesAfterOnePass) {
    Fixture f;
    f.Fill(0xFF); // counts of 255, names of bytes outside the text range
    DecodeDtmfEntries(f.ctx);
    EXPECT_EQ(f.Code(8), std::string(24, '#'));
    EXPECT_EQ(f.Name(8), "");
    EncodeDtmfEntries(f.ctx);
    EXPECT_EQ(f.ctx.image.GetByte(kDigits + 13 * 7 + 12), 24);
    EXPECT_EQ(f.Get(kNames + 24 * 7, 24), std::vector<uint8_t>(24, ' '));
    std::vector<uint8_t> once = f.All();
    DecodeDtmfEntries(f.ctx);
    EncodeDtmfEntries(f.ctx);
    EXPECT_EQ(f.All(), once);
}

TEST(DtmfSection, SingleEntryCodecTouchesOnlyThatEntry) {
    Fixture f;
    f.Put(kDigits + 13 * 2, {0x12, 0x34});
    f.ctx.image.SetByte(kDigits + 13 * 2 + 12, 4);
    f.Put(kDigits + 13 * 3, {0x56});
    f.ctx.image.SetByte(kDigits + 13 * 3 + 12, 2);
    DecodeDtmfEntry(f.ctx, 2);
    EXPECT_EQ(f.Code(3), "1234");
    EXPECT_EQ(f.Code(4), "");

    ChildOf(f.Entry(3), "Code").SetText("9");
    ChildOf(f.Entry(3), "Text").SetText("Z");
    // This edit is never encoded. If the call below wrote more than entry 2, the changed code of
    // AD5 would show up in the comparison.
    ChildOf(f.Entry(5), "Code").SetText("77");
    std::vector<uint8_t> before = f.All();
    EncodeDtmfEntry(f.ctx, 2);
    std::vector<uint8_t> after = f.All();
    for (size_t a = 0; a < after.size(); ++a) {
        // Entry 2 owns 13 bytes from offset 26 and 24 name bytes from offset 48; all other
        // addresses must be equal before and after.
        bool entry = (a >= kDigits + 26 && a < kDigits + 39) || (a >= kNames + 48 && a < kNames + 72);
        if (!entry) {
            EXPECT_EQ(after[a], before[a]) << "address " << a;
        }
    }
    // The single digit 9 replaces the high nibble of the old 0x12 and leaves its low nibble.
    EXPECT_EQ(after[kDigits + 26], 0x92);
    EXPECT_EQ(after[kDigits + 38], 1);
    EXPECT_EQ(after[kNames + 48], 'Z');

    // Valid indexes run from 0 to 7, so 8 and -1 are the nearest values outside.
    EXPECT_THROW(DecodeDtmfEntry(f.ctx, 8), std::out_of_range);
    EXPECT_THROW(EncodeDtmfEntry(f.ctx, -1), std::out_of_range);
}

// The encoders write exactly the bits listed for the section: none outside, each of them in some case.
TEST(DtmfSection, EncoderWritesExactlyItsOwnedBits) {
    const std::vector<uint8_t> owned = OwnedMask("DTMF autodial");

    struct Case {
        uint8_t fill;
        std::string code, name;
        int timer;
    };
    // A written bit is visible just where it differs from the fill, so both fills are needed. Over
    // 0x00, hashes, 0x7F and 255 reveal the bits set to one; over 0xFF, zeros, blanks and timer 0
    // reveal those cleared. The count needs both as well: 24 is 0x18, which sets two bits and
    // clears six.
    const Case cases[] = {
        {0x00, std::string(24, '#'), std::string(24, '\x7F'), 255},
        {0xFF, std::string(24, '0'), "", 0},
        {0xFF, "", "", 0},
    };
    std::vector<uint8_t> written(owned.size(), 0);
    for (const Case& c : cases) {
        Fixture f;
        f.Fill(c.fill);
        DecodeDtmfEntries(f.ctx);
        DecodeDtmfCom(f.ctx);
        for (int n = 1; n <= 8; ++n) {
            ChildOf(f.Entry(n), "Code").SetText(c.code);
            ChildOf(f.Entry(n), "Text").SetText(c.name);
        }
        for (CNode* timer : f.ctx.Node("DTMFAutoD.DTMFCom").Children()) timer->SetInt(c.timer);
        EncodeDtmfEntries(f.ctx);
        EncodeDtmfCom(f.ctx);
        CollectWritesOverFill(f.ctx.image, c.fill, owned, written);
    }
    // Equality fails both for an owned bit that no case changed and for a written bit that is not
    // owned.
    EXPECT_EQ(written, owned);
}

// Here the hub is the caller, so the test fails if its distribute or collect step leaves the
// section out, even with a correct codec.
TEST(DtmfSection, HubDriversDecodeAndEncodeTheSection) {
    Fixture f;
    f.Put(kDigits + 13 * 6, {0x91, 0x1E});
    f.ctx.image.SetByte(kDigits + 13 * 6 + 12, 4);
    f.ctx.image.SetByte(0x00B3, 42);
    f.hub->DistributeImage();
    EXPECT_EQ(f.Code(7), "911*");
    EXPECT_EQ(GetChildInt(&f.ctx.Node("DTMFAutoD.DTMFCom"), "MarkTim"), 42);
    ChildOf(f.Entry(8), "Code").SetText("#0");
    SetChildInt(&f.ctx.Node("DTMFAutoD.DTMFCom"), "1stTim", 7);
    f.hub->CollectImage();
    EXPECT_EQ(f.ctx.image.GetByte(kDigits + 13 * 7), 0xF0);
    EXPECT_EQ(f.ctx.image.GetByte(kDigits + 13 * 7 + 12), 2);
    EXPECT_EQ(f.ctx.image.GetByte(0x00B2), 7);
}

} // namespace
