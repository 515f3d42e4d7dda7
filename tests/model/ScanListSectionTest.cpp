/*
 * Checks the scan list codec in both directions: image bytes decoded into the ScanList nodes, and
 * node values encoded back into an image. Each test works on a fresh Fixture, whose hub holds the
 * tree and the image together, so nothing carries over between tests. After the check of the built
 * tree, the tests set bytes or nodes, call a decoder or encoder, and look at the other side.
 * Several encode over both clear and set bytes, so that a lost neighbouring bit shows up as well
 * as a wrong value. The last test goes through the hub's own drivers instead of the section's
 * functions.
 */
#include "model/sections/ScanListSection.h"
#include "SectionTestSupport.h"
#include "model/CloneManager.h"
#include "model/Codec.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace section_test;

constexpr uint32_t kRecords = 0x0220; // + 34j, flags at byte 32
// Ten names of 24 bytes fill 0x1F00 up to 0x1FF0 with no gap, so a name written too long would run
// into the next list's.
constexpr uint32_t kNames = 0x1F00;   // + 24j

// j counts records from 0: the flag byte is at 0x0240 for j = 0 and at 0x0372 for j = 9.
uint32_t Flags(int j) {
    return kRecords + 34 * j + 32;
}

// The accessors take n from 1, as the node names do, while addresses and the codec's index count
// from 0: List(n) belongs to record j = n - 1.
struct Fixture : HubFixture {
    CNode& List(int n) { return ctx.Node("ScanList.ScanModeList.List" + std::to_string(n)); }
    int Int(int n, const char* child) { return ChildOf(List(n), child).GetInt(); }
    std::string Name(int n) { return ChildOf(List(n), "Text").GetText(); }
    CNode& Com() { return ctx.Node("ScanList.ScanCom"); }
};

using Texts = std::vector<std::pair<std::string, int>>;

// The pointer cast gives null for a node of another type, and the ASSERT then returns before num
// is used. It ends this function only; the calling test goes on with its next check.
void ExpectNum(const CNode& node, int max, const Texts& texts) {
    auto* num = dynamic_cast<const CNumNode*>(&node);
    ASSERT_NE(num, nullptr) << node.GetName();
    EXPECT_EQ(num->GetMin(), 0) << node.GetName();
    EXPECT_EQ(num->GetMax(), max) << node.GetName();
    EXPECT_EQ(num->GetInt(), 0) << node.GetName();
    EXPECT_EQ(num->GetDefault(), 0) << node.GetName();
    EXPECT_EQ(Texts(num->Texts().begin(), num->Texts().end()), texts) << node.GetName();
}

TEST(ScanListSection, BuildsListsAndCommonInOrder) {
    Fixture f;
    EXPECT_EQ(ChildNames(f.ctx.Node("ScanList")), (std::vector<std::string>{"ScanModeList", "ScanCom"}));
    std::vector<std::string> lists;
    for (int n = 1; n <= 10; ++n) lists.push_back("List" + std::to_string(n));
    EXPECT_EQ(ChildNames(f.ctx.Node("ScanList.ScanModeList")), lists);
    const Texts modeB = {{"Scan OFF", 0}, {"MODE1", 1}, {"MODE2(Prio-A)", 2}, {"MODE3(Prio-A)", 3}};
    Texts mode = modeB;
    // Mode has the four entries of ModeB plus the two rotary-selector modes, 4 and 5, which ModeB
    // does not offer.
    mode.insert(mode.end(), {{"MODE2(R.Sel)", 4}, {"MODE3(R.Sel)", 5}});
    const Texts onOff = {{"OFF", 0}, {"ON", 1}};
    for (int n = 1; n <= 10; ++n) {
        ASSERT_EQ(ChildNames(f.List(n)),
                  (std::vector<std::string>{"ModeB", "Mode", "Text", "TextOn", "PwrSave"}));
        // The maximum is 255 although the texts stop at 3 and 5, so a node can hold a mode with no
        // text; ScanModeEncode covers what is then written.
        ExpectNum(ChildOf(f.List(n), "ModeB"), 255, modeB);
        ExpectNum(ChildOf(f.List(n), "Mode"), 255, mode);
        EXPECT_NE(dynamic_cast<CStringNode*>(&ChildOf(f.List(n), "Text")), nullptr);
        EXPECT_EQ(f.Name(n), "");
        ExpectNum(ChildOf(f.List(n), "TextOn"), 1, onOff);
        ExpectNum(ChildOf(f.List(n), "PwrSave"), 1, onOff);
    }
    ASSERT_EQ(ChildNames(f.Com()), (std::vector<std::string>{"StopTim", "ResTim", "PwrOnScan", "AutChCal"}));
    ExpectNum(ChildOf(f.Com(), "StopTim"), 255, {});
    ExpectNum(ChildOf(f.Com(), "ResTim"), 255, {});
    ExpectNum(ChildOf(f.Com(), "PwrOnScan"), 1, onOff);
    ExpectNum(ChildOf(f.Com(), "AutChCal"), 1, onOff);
}

// Bits 1 and 0 give the mode, bit 5 raises modes 2 and 3 to 4 and 5, bit 7 is TextOn and bit 4 is
// PwrSave. For example 0x6E has bits 6, 5, 3, 2 and 1 set: mode 2 with the rotary bit gives 4, and
// both switches are 0.
struct FlagsDecode {
    uint8_t flags;
    int mode, textOn, pwrSave;
};

class ScanFlagsDecode : public testing::TestWithParam<FlagsDecode> {};

TEST_P(ScanFlagsDecode, ReadsModeTextOnAndPwrSave) {
    const FlagsDecode& p = GetParam();
    // The first and the last record, so that a wrong start or a wrong stride is noticed.
    for (int j : {0, 9}) {
        Fixture f;
        f.ctx.image.SetByte(Flags(j), p.flags);
        DecodeScanLists(f.ctx);
        EXPECT_EQ(f.Int(j + 1, "Mode"), p.mode) << "list " << j;
        EXPECT_EQ(f.Int(j + 1, "TextOn"), p.textOn) << "list " << j;
        EXPECT_EQ(f.Int(j + 1, "PwrSave"), p.pwrSave) << "list " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ScanFlagsDecode,
    testing::Values(FlagsDecode{0x00, 0, 0, 0}, FlagsDecode{0x01, 1, 0, 0}, FlagsDecode{0x02, 2, 0, 0},
                    FlagsDecode{0x03, 3, 0, 0}, FlagsDecode{0x22, 4, 0, 0}, FlagsDecode{0x23, 5, 0, 0},
                    FlagsDecode{0x20, 0, 0, 0}, // the rotary bit qualifies modes 2 and 3 only
                    FlagsDecode{0x21, 1, 0, 0}, FlagsDecode{0x91, 1, 1, 1}, FlagsDecode{0x80, 0, 1, 0},
                    FlagsDecode{0x10, 0, 0, 1}, FlagsDecode{0x4C, 0, 0, 0}, // bits 6, 3, 2 are not read
                    FlagsDecode{0x6E, 4, 0, 0}, FlagsDecode{0xFF, 5, 1, 1}));

// The mode's bits 5, 1 and 0 for a node value and the rotary selector's text (null: no such node).
struct ModeEncode {
    int mode;
    const char* rotSel;
    uint8_t bits;
};

class ScanModeEncode : public testing::TestWithParam<ModeEncode> {};

// The rotary selector is a key and display setting: a stand-in node under a root of this test's own
// carries the text to compare with.
TEST_P(ScanModeEncode, WritesModeBits) {
    const ModeEncode& p = GetParam();
    Fixture f;
    CNode root(nullptr), commonSet("CommonSet"), keyDisp("KeyDisp");
    CNumNode rotSel("RotSel", 0, 0, 0, 255);
    // The new root takes the fixture's own ScanList node, so values set through f.List() below are
    // the ones the encoder reads through ctx.
    root.AddChild(&f.ctx.Node("ScanList"));
    if (p.rotSel) {
        rotSel.AddText(0, p.rotSel);
        root.AddChild(&commonSet)->AddChild(&keyDisp)->AddChild(&rotSel);
    }
    // Only the root differs from the fixture's context; the image is shared, which is why the
    // result can be read from f.ctx.image.
    CodecContext ctx{root, f.ctx.image, f.ctx.edition, f.ctx.defaults};
    for (int j : {0, 6}) {
        for (uint8_t fill : {0x00, 0xFF}) {
            // The fill has to come before the encode, because the expected byte keeps the fill's
            // bits outside the mode.
            f.Fill(fill);
            ChildOf(f.List(j + 1), "Mode").SetInt(p.mode);
            // TextOn and PwrSave are set to what the fill already holds in bits 7 and 4, so only
            // the mode bits 0x23 can differ. Mode 4 over 0xFF gives 0xDC | 0x22 = 0xFE.
            ChildOf(f.List(j + 1), "TextOn").SetInt(fill & 1);
            ChildOf(f.List(j + 1), "PwrSave").SetInt(fill & 1);
            EncodeScanLists(ctx);
            EXPECT_EQ(f.ctx.image.GetByte(Flags(j)), (fill & ~0x23) | p.bits)
                << "mode " << p.mode << " list " << j << " over " << int(fill);
        }
    }
}

// The selector's text is compared as a whole and without regard to case: "BANK" and "bank" count
// as "Bank", "Banks" does not. Clamping comes first, so mode 6 on banks becomes 5 and is then
// written as 0x00.
INSTANTIATE_TEST_SUITE_P(
    Modes, ScanModeEncode,
    testing::Values(ModeEncode{0, nullptr, 0x00}, ModeEncode{1, nullptr, 0x01}, ModeEncode{2, nullptr, 0x02},
                    ModeEncode{3, nullptr, 0x03}, ModeEncode{4, nullptr, 0x22}, ModeEncode{5, nullptr, 0x23},
                    // Values above the table are clamped to the last mode.
                    ModeEncode{6, nullptr, 0x23}, ModeEncode{255, nullptr, 0x23},
                    ModeEncode{4, "MR CH", 0x22}, ModeEncode{5, "MR CH(Home)", 0x23},
                    // With the selector on banks the rotary-selector modes become "Scan OFF".
                    ModeEncode{4, "Bank", 0x00}, ModeEncode{5, "Bank", 0x00}, ModeEncode{6, "Bank", 0x00},
                    ModeEncode{3, "Bank", 0x03}, ModeEncode{2, "Bank", 0x02}, ModeEncode{1, "Bank", 0x01},
                    ModeEncode{5, "BANK", 0x00}, ModeEncode{4, "bank", 0x00}, ModeEncode{4, "Banks", 0x22}));

// With the key and display section's own node, once it is part of the tree.
TEST(ScanListSection, RotarySelectorOnBanksTurnsRotaryModesOff) {
    Fixture f;
    CNode* rotSel = FindByPath(&f.ctx.root, "CommonSet.KeyDisp.RotSel");
    if (!rotSel) GTEST_SKIP() << "CommonSet.KeyDisp.RotSel is not in this tree";
    ChildOf(f.List(2), "Mode").SetInt(4);
    ChildOf(f.List(3), "Mode").SetInt(5);
    rotSel->SetInt(2);
    ASSERT_EQ(rotSel->GetText(), "Bank");
    EncodeScanLists(f.ctx);
    EXPECT_EQ(f.ctx.image.GetByte(Flags(1)) & 0x23, 0x00);
    EXPECT_EQ(f.ctx.image.GetByte(Flags(2)) & 0x23, 0x00);
    EXPECT_EQ(f.Int(2, "Mode"), 4); // the setting itself stays
    // Back on another selector text, the same untouched nodes give their rotary patterns again, so
    // the encoder had replaced only the written value.
    rotSel->SetInt(1);
    EncodeScanLists(f.ctx);
    EXPECT_EQ(f.ctx.image.GetByte(Flags(1)) & 0x23, 0x22);
    EXPECT_EQ(f.ctx.image.GetByte(Flags(2)) & 0x23, 0x23);
}

TEST(ScanListSection, NamesFollowTheTextFieldRule) {
    Fixture f;
    // The fixture's PutText writes just the bytes of the text, so Padded supplies the blanks.
    // Padded needs a text no longer than the width, since the difference is unsigned.
    f.PutText(kNames, Padded("    SCAN1", 24));
    f.Put(kNames + 24, {'A', 0x10, '%', 0x7F, 0x05, 0x80, 'B', 0xFF, 0x00});
    f.PutText(kNames + 48, std::string(24, ' '));
    DecodeScanLists(f.ctx);
    EXPECT_EQ(f.Name(1), "    SCAN1");
    // Code 0x10 reads as "%A" and a stored percent sign as "%%", which keeps the two apart. 0x7F
    // stays as it is, 0x05 and 0x80 become one blank each, and the bytes after 'B' add nothing.
    EXPECT_EQ(f.Name(2), std::string("A%A%%\x7F  B"));
    EXPECT_EQ(f.Name(3), "");

    ChildOf(f.List(4), "Text").SetText(std::string(24, 'y') + "zzzzzz");
    // The way back: "%%" is stored as one percent sign, "%C" as 0x12, and 0x90 becomes a blank
    // like the padding. Six characters of text thus take four bytes.
    ChildOf(f.List(10), "Text").SetText("%%%C\x7F\x90");
    EncodeScanLists(f.ctx);
    EXPECT_EQ(f.Get(kNames + 72, 24), std::vector<uint8_t>(24, 'y'));
    EXPECT_EQ(f.ctx.image.GetByte(kNames + 96), ' '); // list 5's name follows at once
    std::vector<uint8_t> tenth(24, ' ');
    tenth[0] = '%';
    tenth[1] = 0x12;
    tenth[2] = 0x7F;
    EXPECT_EQ(f.Get(kNames + 216, 24), tenth);
    EXPECT_EQ(f.ctx.image.GetByte(kNames + 240), 0x00); // nothing past the last name
}

struct ComField {
    const char* node;
    uint32_t address;
    uint8_t mask;
};

TEST(ScanListSection, CommonFieldsTable) {
    const ComField fields[] = {{"StopTim", 0x00B5, 0xFF},
                               {"ResTim", 0x00B6, 0xFF},
                               {"PwrOnScan", 0x00A3, 0x80},
                               {"AutChCal", 0x00A2, 0x02}};
    for (const ComField& c : fields) {
        // A whole-byte field goes up to 255, a single-bit field up to 1, wherever its bit lies in
        // the byte.
        int max = c.mask == 0xFF ? 255 : 1;
        Fixture f;
        f.ctx.image.SetByte(c.address, c.mask);
        DecodeScanCom(f.ctx);
        EXPECT_EQ(GetChildInt(&f.Com(), c.node), max) << c.node;
        // All bits but the field's own are set, so a decoder that read a neighbouring bit would
        // not give 0. The cast is needed because ~ works on int.
        f.ctx.image.SetByte(c.address, static_cast<uint8_t>(~c.mask));
        DecodeScanCom(f.ctx);
        EXPECT_EQ(GetChildInt(&f.Com(), c.node), 0) << c.node;

        SetChildInt(&f.Com(), c.node, max);
        f.ctx.image.SetByte(c.address, 0x00);
        EncodeScanCom(f.ctx);
        EXPECT_EQ(f.ctx.image.GetByte(c.address), c.mask) << c.node;
        SetChildInt(&f.Com(), c.node, 0);
        // Clearing the field over 0xFF must leave the neighbours set: for PwrOnScan the byte
        // becomes 0x7F.
        f.ctx.image.SetByte(c.address, 0xFF);
        EncodeScanCom(f.ctx);
        EXPECT_EQ(f.ctx.image.GetByte(c.address), static_cast<uint8_t>(~c.mask)) << c.node;
    }
    Fixture f;
    // A value between the extremes, to show that the timer is stored as it is, without scaling.
    SetChildInt(&f.Com(), "StopTim", 0x5C);
    EncodeScanCom(f.ctx);
    EXPECT_EQ(f.ctx.image.GetByte(0x00B5), 0x5C);
}

// The factory contents of the section's bytes: every list "MODE1" with its name shown and power save on,
// list 1 holding every channel, names "    SCAN1".."    SCAN10".
void PutFactoryContents(Fixture& f) {
    // The values checked later sit here: 0x00B5 holds 0x32, which is 50, and 0x00B6 holds 0x1E,
    // which is 30. 0x00A3 is 0x04, with bit 7 clear, and 0x00A2 is 0x00.
    f.Put(0x00A0,
          {0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x1E, 0x1E, 0x1E, 0x50, 0x50, 0x50, 0x50, 0x0A,
           0x0A, 0x0A, 0x0A, 0x0A, 0x1E, 0x32, 0x1E, 0x10, 0x10, 0x14, 0x0A, 0x0A, 0x1E, 0x14, 0x05, 0x0A});
    f.Put(0x0220, std::vector<uint8_t>(32, 0xFF));
    for (int j = 0; j < 10; ++j) {
        f.ctx.image.SetByte(Flags(j), 0x91);
        f.PutText(kNames + 24 * j, Padded("    SCAN" + std::to_string(j + 1), 24));
    }
}

TEST(ScanListSection, FactoryContentsDecodeAndStayUnchanged) {
    Fixture f;
    PutFactoryContents(f);
    std::vector<uint8_t> before = f.All();
    DecodeScanLists(f.ctx);
    DecodeScanCom(f.ctx);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(ChildOf(f.List(n), "Mode").GetText(), "MODE1");
        EXPECT_EQ(f.Int(n, "TextOn"), 1);
        EXPECT_EQ(f.Int(n, "PwrSave"), 1);
        EXPECT_EQ(f.Int(n, "ModeB"), 0); // no image field
        EXPECT_EQ(f.Name(n), "    SCAN" + std::to_string(n));
    }
    EXPECT_EQ(GetChildInt(&f.Com(), "StopTim"), 50);
    EXPECT_EQ(GetChildInt(&f.Com(), "ResTim"), 30);
    EXPECT_EQ(GetChildInt(&f.Com(), "PwrOnScan"), 0);
    EXPECT_EQ(GetChildInt(&f.Com(), "AutChCal"), 0);
    EncodeScanLists(f.ctx);
    EncodeScanCom(f.ctx);
    EXPECT_EQ(f.All(), before);
}

TEST(ScanListSection, RoundTripOfValidListsChangesNothing) {
    Fixture f;
    f.Fill(0x5C);
    // Every canonical mode pattern together with the bits the codec does not read (6, 3, 2).
    const uint8_t flags[] = {0x00, 0x01, 0x02, 0x03, 0x22, 0x23, 0xDF, 0x4C, 0x9E, 0x7F};
    for (int j = 0; j < 10; ++j) {
        f.ctx.image.SetByte(Flags(j), flags[j]);
        // The names must already be in the form the encoder writes, blank-padded and with codes it
        // can restore, or the comparison would fail. For j = 2 the bytes are two blanks, 'L', '%',
        // '2' and 0x11, read as "  L%%2%B".
        f.PutText(kNames + 24 * j, Padded(std::string(j, ' ') + "L%" + std::to_string(j) + "\x11", 24));
    }
    std::vector<uint8_t> before = f.All();
    DecodeScanLists(f.ctx);
    DecodeScanCom(f.ctx);
    EXPECT_EQ(f.Name(3), "  L%%2%B");
    EncodeScanLists(f.ctx);
    EncodeScanCom(f.ctx);
    EXPECT_EQ(f.All(), before);
}

TEST(ScanListSection, InvalidPatternsSettleAfterOnePass) {
    Fixture f;
    f.Fill(0xFF);
    // Mode 1 ignores the rotary bit when read and is written without it, so 0x21 becomes 0x01.
    // These bytes cannot survive a round trip, but a second pass must leave the result alone.
    f.ctx.image.SetByte(Flags(4), 0x21); // the rotary bit with mode 1
    f.ctx.image.SetByte(Flags(5), 0x20);
    DecodeScanLists(f.ctx);
    DecodeScanCom(f.ctx);
    EXPECT_EQ(f.Name(1), "");
    EncodeScanLists(f.ctx);
    EncodeScanCom(f.ctx);
    EXPECT_EQ(f.ctx.image.GetByte(Flags(4)), 0x01);
    EXPECT_EQ(f.ctx.image.GetByte(Flags(5)), 0x00);
    EXPECT_EQ(f.Get(kNames, 24), std::vector<uint8_t>(24, ' '));
    std::vector<uint8_t> once = f.All();
    DecodeScanLists(f.ctx);
    EncodeScanLists(f.ctx);
    EXPECT_EQ(f.All(), once);
}

TEST(ScanListSection, SingleListCodecTouchesOnlyThatList) {
    Fixture f;
    f.ctx.image.SetByte(Flags(3), 0x23);
    f.ctx.image.SetByte(Flags(4), 0x02);
    f.PutText(kNames + 72, "four");
    // The index counts from 0, so 3 is list 4. List 5 has mode 2 in the image but must still read
    // 0 in the tree.
    DecodeScanList(f.ctx, 3);
    EXPECT_EQ(f.Int(4, "Mode"), 5);
    EXPECT_EQ(f.Name(4), "four");
    EXPECT_EQ(f.Int(5, "Mode"), 0);

    ChildOf(f.List(4), "Mode").SetInt(1);
    ChildOf(f.List(4), "TextOn").SetInt(1);
    // List 5 now differs from its image bytes, so an encoder that went beyond list 4 would change
    // them.
    ChildOf(f.List(5), "Mode").SetInt(3);
    ChildOf(f.List(5), "Text").SetText("five");
    std::vector<uint8_t> before = f.All();
    EncodeScanList(f.ctx, 3);
    std::vector<uint8_t> after = f.All();
    for (size_t a = 0; a < after.size(); ++a) {
        bool own = a == Flags(3) || (a >= kNames + 72 && a < kNames + 96);
        if (!own) {
            EXPECT_EQ(after[a], before[a]) << "address " << a;
        }
    }
    // Mode 1 gives 0x01 and TextOn 0x80; the rotary bit of the earlier 0x23 is cleared, and
    // PwrSave was decoded as 0.
    EXPECT_EQ(after[Flags(3)], 0x81);

    // 10 and -1 lie just outside the valid indexes 0 to 9.
    EXPECT_THROW(DecodeScanList(f.ctx, 10), std::out_of_range);
    EXPECT_THROW(EncodeScanList(f.ctx, -1), std::out_of_range);
}

// The encoders write exactly the bits listed for the section: none outside, each of them in some case.
TEST(ScanListSection, EncoderWritesExactlyItsOwnedBits) {
    const std::vector<uint8_t> owned = OwnedMask("scan lists");

    struct Case {
        uint8_t fill;
        int mode, bit, timer;
        std::string name;
    };
    // The two cases complement each other, as a bit counts as written only where it differs from
    // the fill. Name bytes of 0x7F over 0x00 change bits 6 to 0, which leaves bit 7 to the case
    // over 0xFF.
    const Case cases[] = {{0x00, 5, 1, 255, std::string(24, '\x7F')}, {0xFF, 0, 0, 0, ""}};
    std::vector<uint8_t> written(owned.size(), 0);
    for (const Case& c : cases) {
        Fixture f;
        f.Fill(c.fill);
        DecodeScanLists(f.ctx);
        DecodeScanCom(f.ctx);
        for (int n = 1; n <= 10; ++n) {
            // ModeB has no image field; it is set along with Mode so that a write made for it
            // would show up as a bit not owned.
            for (const char* child : {"ModeB", "Mode"}) ChildOf(f.List(n), child).SetInt(c.mode);
            for (const char* child : {"TextOn", "PwrSave"}) ChildOf(f.List(n), child).SetInt(c.bit);
            ChildOf(f.List(n), "Text").SetText(c.name);
        }
        for (const char* child : {"StopTim", "ResTim"}) SetChildInt(&f.Com(), child, c.timer);
        for (const char* child : {"PwrOnScan", "AutChCal"}) SetChildInt(&f.Com(), child, c.bit);
        EncodeScanLists(f.ctx);
        EncodeScanCom(f.ctx);
        CollectWritesOverFill(f.ctx.image, c.fill, owned, written);
    }
    EXPECT_EQ(written, owned);
}

TEST(ScanListSection, HubDriversDecodeAndEncodeTheSection) {
    Fixture f;
    f.ctx.image.SetByte(Flags(2), 0x23);
    f.PutText(kNames + 48, "Third");
    f.ctx.image.SetByte(0x00B6, 9);
    f.hub->DistributeImage();
    EXPECT_EQ(ChildOf(f.List(3), "Mode").GetText(), "MODE3(R.Sel)");
    EXPECT_EQ(f.Name(3), "Third");
    EXPECT_EQ(GetChildInt(&f.Com(), "ResTim"), 9);
    // SetText picks the value by its text, here 4, which is encoded as 0x22.
    ChildOf(f.List(4), "Mode").SetText("MODE2(R.Sel)");
    SetChildInt(&f.Com(), "PwrOnScan", 1);
    f.hub->CollectImage();
    EXPECT_EQ(f.ctx.image.GetByte(Flags(3)), 0x22);
    // Only bit 7 is compared, because the rest of this byte is not the section's.
    EXPECT_EQ(f.ctx.image.GetByte(0x00A3) & 0x80, 0x80);
}

} // namespace
