/*
 * Checks the built-in contents of a blank radio image for the LMR and PMR editions, and the
 * operations that copy them back. Each edition's image is built once and shared as constant
 * reference data, which is compared with the other edition, with literal byte rows and with blocks
 * expected to be zero. Tests that change an image create their own hub, feed in passwords or
 * restore ranges, bytes, bits or everything, and compare the outcome with literals or the shared
 * images. The last suite reads a reset document through the node tree, so the defaults must reach
 * the nodes as well as the bytes.
 */
#include "model/DefaultImages.h"
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The function-local static is built on the first call and kept for the whole run, so loops that
// call this thousands of times pay for one build. It is const because the tests share it.
const CMemoryImage& Lmr() {
    static const CMemoryImage image = BuildT7ZRDefaultImage(kEditionLMR);
    return image;
}

const CMemoryImage& Pmr() {
    static const CMemoryImage image = BuildT7ZRDefaultImage(kEditionPMR);
    return image;
}

// Widens the bytes to int so that they compare directly with brace lists and print as numbers when
// a check fails.
std::vector<int> Bytes(const CMemoryImage& image, uint32_t address, uint32_t length) {
    std::vector<int> bytes;
    for (uint32_t i = 0; i < length; ++i) bytes.push_back(image.GetByte(address + i));
    return bytes;
}

// Gives the expected bytes of a blank-padded text field: "    SCAN1" has 9 characters, so width 24
// adds 15 blanks. Text longer than the width would be cut by the resize. Keep to ASCII, since a
// higher character may turn negative where char is signed.
std::vector<int> Text(const std::string& text, size_t width) {
    std::vector<int> bytes(text.begin(), text.end());
    bytes.resize(width, ' ');
    return bytes;
}

// The areas where the two editions differ, as the description names them.
bool InNamedDifference(uint32_t a) {
    if (a == 0x00A1 || a == 0x00AF || a == 0x01BA || a == 0x01C3) return true;
    if (a >= 0x0160 && a <= 0x0163) return true;
    if (a >= 0x017E && a <= 0x0195) return true;
    // The channel records are 20 bytes each, 256 of them from 0x0400 up to 0x1800. The remainder
    // is the position within a record, so this accepts bytes 15 to 19: 0x040F gives 15 and 0x0414,
    // the start of the next record, gives 0.
    if (a >= 0x0400 && a < 0x1800 && (a - 0x0400) % 20 >= 15) return true;
    return a >= 0x1960 && a <= 0x1A6B;
}

TEST(DefaultImages, AreTheWholeImage) {
    EXPECT_EQ(Lmr().GetSize(), 0x3000u);
    EXPECT_EQ(Pmr().GetSize(), 0x3000u);
}

// Works in both directions: each differing address must lie in a named area, and each address that
// is sure to differ must be in the set. The total closes the gap left by the tone code records,
// where not all bytes differ.
TEST(DefaultImages, EditionsDifferInExactlyTheNamedBytes) {
    std::set<uint32_t> differing;
    for (uint32_t a = 0; a < 0x3000; ++a)
        if (Lmr().GetByte(a) != Pmr().GetByte(a)) differing.insert(a);

    // The single addresses and the two short ranges give 4 + 4 + 24 = 32, and three bytes in each
    // of 256 channel records give 768. That leaves 128 for the tone code area, which fits 32
    // groups with 3 differing bytes and 8 code groups with 4.
    EXPECT_EQ(differing.size(), 928u);
    for (uint32_t a : differing)
        EXPECT_TRUE(InNamedDifference(a)) << "unexpected difference at " << std::hex << a;
    // Outside the channel records and the tone code records every named byte differs; inside them
    // the records' bytes 16 and 18 are 0x00 in both editions.
    std::vector<uint32_t> named = {0x00A1, 0x00AF, 0x01BA, 0x01C3};
    for (uint32_t a = 0x0160; a <= 0x0163; ++a) named.push_back(a);
    for (uint32_t a = 0x017E; a <= 0x0195; ++a) named.push_back(a);
    for (uint32_t r = 0; r < 256; ++r)
        for (uint32_t byte : {15u, 17u, 19u}) named.push_back(0x0400 + 20 * r + byte);
    for (uint32_t a : named) EXPECT_EQ(differing.count(a), 1u) << "no difference at " << std::hex << a;
}

// The blocks are chosen to end exactly where described data begins. For example 0x1800 + 0x160 is
// 0x1960, the first tone code group, and 0x2F30 + 0xC8 is 0x2FF8, the second maker mark.
TEST(DefaultImages, BytesNotDescribedAreZero) {
    for (const CMemoryImage* image : {&Lmr(), &Pmr()}) {
        EXPECT_EQ(Bytes(*image, 0x0374, 4), std::vector<int>(4, 0x00));
        EXPECT_EQ(Bytes(*image, 0x01E0, 0x20), std::vector<int>(0x20, 0x00));
        // A scan list takes 34 bytes: 32 members, the mode byte and one more. This run therefore
        // starts with the last byte of list 1 and stops just before the mode byte of list 2 at
        // 0x0262.
        EXPECT_EQ(Bytes(*image, 0x0241, 0x21), std::vector<int>(0x21, 0x00)); // scan list 2's members
        EXPECT_EQ(Bytes(*image, 0x1800, 0x160), std::vector<int>(0x160, 0x00));
        EXPECT_EQ(Bytes(*image, 0x1A6C, 0x1F00 - 0x1A6C), std::vector<int>(0x1F00 - 0x1A6C, 0x00));
        EXPECT_EQ(Bytes(*image, 0x2F30, 0xC8), std::vector<int>(0xC8, 0x00));
    }
}

// One stretch of expected bytes. The length of the vector decides how many bytes are compared, so
// a row checks no further than it lists.
struct ContentCase {
    const char* what;
    uint32_t address;
    std::vector<int> lmr;
    std::vector<int> pmr; // empty: as LMR
};

class DefaultImageContent : public ::testing::TestWithParam<ContentCase> {};

TEST_P(DefaultImageContent, MatchesTheDescription) {
    const ContentCase& c = GetParam();
    EXPECT_EQ(Bytes(Lmr(), c.address, static_cast<uint32_t>(c.lmr.size())), c.lmr) << c.what << " (LMR)";
    const std::vector<int>& pmr = c.pmr.empty() ? c.lmr : c.pmr;
    EXPECT_EQ(Bytes(Pmr(), c.address, static_cast<uint32_t>(pmr.size())), pmr) << c.what << " (PMR)";
}

// Many rows run past the value they are about, to pin down its edges: the row at 0x01B9 lists
// 0x7D, 0x14, 0x64 against 0x7D, 0x64, 0x64, so just the middle byte may differ. Rows for the
// first and last member of a repeated record fix the record size too. Tone code groups are 6 bytes
// apart, which puts group 31 at 0x1960 + 6 * 31 = 0x1A1A, and code groups are 9 apart, from 0x1A25
// to 0x1A64 for group 8.
INSTANTIATE_TEST_SUITE_P(
    Areas, DefaultImageContent,
    ::testing::Values(
        ContentCase{"model code", 0x0000, {0x23, 0x36, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA6, 0x9C}, {}},
        ContentCase{"passwords", 0x0080, {0x28, 0x01, 0x53, 0x53, 0x49, 0x27}, {}},
        ContentCase{"edition row", 0x00A0, {0x00, 0x00, 0x00, 0x04}, {0x00, 0x10, 0x00, 0x04}},
        ContentCase{"0x00AF", 0x00AF, {0x0A, 0x0A}, {0x46, 0x0A}},
        ContentCase{"bank sizes", 0x0100, {0x00, 0x10, 0x00, 0x00}, {}},
        ContentCase{"0x0160", 0x0160, {0x06, 0x40, 0x52, 0x80, 0x1D}, {0x31, 0x86, 0x1C, 0x1A, 0x1D}},
        ContentCase{"0x017E", 0x017E, {0x00, 0xF3, 0x01, 0x02}, {0x07, 0x81, 0x07, 0xF9}},
        ContentCase{"0x0194", 0x0194, {0x0D, 0x47, 0x05, 0xD5}, {0x05, 0xD2, 0x05, 0xD5}},
        ContentCase{"0x01BA", 0x01B9, {0x7D, 0x14, 0x64}, {0x7D, 0x64, 0x64}},
        ContentCase{"0x01C3", 0x01C2, {0x21, 0x08, 0x10}, {0x21, 0x10, 0x10}},
        ContentCase{"0x01D0 row end", 0x01DA, {0x08, 0x79, 0x08, 0x79, 0x08, 0x79}, {}},
        ContentCase{"continuous tones", 0x0200, {0x80, 0x08, 0x00, 0x80, 0x08, 0x00}, {}},
        ContentCase{"last continuous tone", 0x0218, {0x80, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {}},
        ContentCase{"scan list 1 members", 0x0220, std::vector<int>(32, 0xFF), {}},
        ContentCase{"scan list 1 mode", 0x0240, {0x91, 0x00, 0x00}, {}},
        ContentCase{"scan list 10 mode", 0x0372, {0x91, 0x00}, {}},
        ContentCase{"first channel",
                    0x0400,
                    {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x08, 0x00, 0x91,
                     0x02, 0x30, 0x00, 0x00, 0x01, 0x00, 0x00, 0x81, 0x00, 0x00},
                    {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x08, 0x00, 0x91,
                     0x02, 0x30, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0xFF}},
        ContentCase{"last channel's end",
                    0x17FA,
                    {0x01, 0x00, 0x00, 0x81, 0x00, 0x00},
                    {0x01, 0x01, 0x00, 0x00, 0x00, 0xFF}},
        ContentCase{"tone code group 0",
                    0x1960,
                    {0x01, 0xFF, 0xFF, 0xFF, 0x19, 0x00},
                    {0x11, 0x11, 0x1F, 0xFF, 0x19, 0x00}},
        ContentCase{"tone code group 8",
                    0x1990,
                    {0x01, 0xFF, 0xFF, 0xFF, 0x19, 0x00},
                    {0x99, 0x99, 0x9F, 0xFF, 0x19, 0x00}},
        ContentCase{"tone code group 9",
                    0x1996,
                    {0x01, 0xFF, 0xFF, 0xFF, 0x19, 0x00},
                    {0x00, 0x00, 0x0F, 0xFF, 0x19, 0x00}},
        ContentCase{"tone code group 28",
                    0x1A08,
                    {0x01, 0xFF, 0xFF, 0xFF, 0x00, 0x30},
                    {0x00, 0x00, 0x0F, 0xFF, 0x00, 0x30}},
        ContentCase{"tone code group 31",
                    0x1A1A,
                    {0x01, 0xFF, 0xFF, 0xFF, 0x00, 0x30},
                    {0x00, 0x00, 0x0F, 0xFF, 0x00, 0x30}},
        ContentCase{"0x1A20", 0x1A20, {0x00, 0x00, 0x82, 0x07, 0x00}, {}},
        ContentCase{"code group 1",
                    0x1A25,
                    {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x83, 0x06, 0x00},
                    {0x11, 0x11, 0x1F, 0xFF, 0x00, 0x00, 0x83, 0x06, 0x00}},
        ContentCase{"code group 8",
                    0x1A64,
                    {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x83, 0x06, 0x00, 0x00},
                    {0x88, 0x88, 0x8F, 0xFF, 0x00, 0x00, 0x83, 0x06, 0x00, 0x00}},
        ContentCase{"scan list 1 name", 0x1F00, Text("    SCAN1", 24), {}},
        ContentCase{"scan list 10 name", 0x1F00 + 24 * 9, Text("    SCAN10", 24), {}},
        ContentCase{"before the maker mark", 0x1FF0, {0, 0, 0, 0, 0, 0, 0, 0x01}, {}},
        ContentCase{"maker mark", 0x1FF8, Text("VORN Inc", 8), {}},
        ContentCase{"first channel name", 0x2000, Text("", 12), {}},
        ContentCase{"blanks before the code names", 0x2C00, Text("", 0x154), {}},
        ContentCase{"short code names", 0x2D54, Text("CAL B       CAL A       RES 2       RES 1", 48), {}},
        ContentCase{"GROUP", 0x2D84, Text("GROUP", 24), {}},
        ContentCase{"CALL8", 0x2D84 + 24 * 8, Text("CALL8", 24), {}},
        ContentCase{"blanks before the DTMF names", 0x2E5C, Text("", 20), {}},
        ContentCase{"DTMF name 1", 0x2E70, Text("    DTMF1", 24), {}},
        ContentCase{"DTMF name 8", 0x2E70 + 24 * 7, Text("    DTMF8", 24), {}},
        ContentCase{"second maker mark", 0x2FF8, Text("VORN Inc", 8), {}}));

// ---- passwords --------------------------------------------------------------------------------

class FixedPasswords : public IPasswordProvider {
public:
    // Hands out fixed strings unchecked, so malformed values reach the code under test exactly as
    // the case lists them.
    FixedPasswords(std::string user, std::string dealer)
        : user_(std::move(user)), dealer_(std::move(dealer)) {}
    std::string UserPassword() const override { return user_; }
    std::string DealerPasscode() const override { return dealer_; }

private:
    std::string user_, dealer_;
};

struct PasswordCase {
    std::string user;
    std::string dealer;
    std::vector<int> bytes; // 0x0080-0x0084
};

class DefaultPasswords : public ::testing::TestWithParam<PasswordCase> {};

// Runs the same strings along two routes, through a hub with a provider and straight into the
// builder, and expects the same five bytes from both.
TEST_P(DefaultPasswords, ComeFromTheProviderOrFallBack) {
    const PasswordCase& c = GetParam();
    // Declared before the hub, which is given its address, so that it is destroyed after the hub.
    FixedPasswords passwords(c.user, c.dealer);
    auto hub = CreateT7ZRHub({}, nullptr, nullptr, &passwords);
    for (int edition : {kEditionLMR, kEditionPMR}) {
        // No ResetToDefaults follows, so the test relies on SetModel with 1 as second argument to
        // put the defaults, passwords included, into the image.
        hub->model->SetModel(edition, 1);
        EXPECT_EQ(Bytes(hub->Image(), 0x0080, 5), c.bytes) << "edition " << edition;
    }
    EXPECT_EQ(Bytes(BuildT7ZRDefaultImage(kEditionLMR, c.user, c.dealer), 0x0080, 5), c.bytes);
}

// Two digits are packed into each byte, first digit high, so "1234" becomes 0x12, 0x34 and letters
// count in either case. The two values are judged separately: in the last row "0000" is valid and
// stored, while the other one falls back. A sign, a leading blank or a "0x" prefix must be refused
// even when the length is right, though common number parsers accept them.
INSTANTIATE_TEST_SUITE_P(
    Values, DefaultPasswords,
    ::testing::Values(PasswordCase{"2801", "535349", {0x28, 0x01, 0x53, 0x53, 0x49}},
                      PasswordCase{"1234", "987654", {0x12, 0x34, 0x98, 0x76, 0x54}},
                      PasswordCase{"abCD", "a1B2c3", {0xAB, 0xCD, 0xA1, 0xB2, 0xC3}},
                      // Anything but exactly 4 (6) hexadecimal digits falls back to the built-in value.
                      PasswordCase{"", "", {0x28, 0x01, 0x53, 0x53, 0x49}},
                      PasswordCase{"123", "12345", {0x28, 0x01, 0x53, 0x53, 0x49}},
                      PasswordCase{"12345", "1234567", {0x28, 0x01, 0x53, 0x53, 0x49}},
                      PasswordCase{"12G4", "12345Z", {0x28, 0x01, 0x53, 0x53, 0x49}},
                      PasswordCase{" 123", "12345 ", {0x28, 0x01, 0x53, 0x53, 0x49}},
                      PasswordCase{"-123", "0x1234", {0x28, 0x01, 0x53, 0x53, 0x49}},
                      PasswordCase{"0000", "zzzzzz", {0x00, 0x00, 0x53, 0x53, 0x49}}));

TEST(DefaultPasswords, BuiltInWithoutProvider) {
    auto hub = CreateT7ZRHub();
    hub->ResetToDefaults();
    EXPECT_EQ(Bytes(hub->Image(), 0x0080, 5), (std::vector<int>{0x28, 0x01, 0x53, 0x53, 0x49}));
}

// ---- restore operations -----------------------------------------------------------------------

class DefaultRestore : public ::testing::Test {
protected:
    // The order of these members matters: the two references below are bound through the hub, so
    // it has to be constructed first. Both stay valid as long as the hub lives.
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CMemoryImage& image = hub->Image();
    CDefaultDataManager& defaults = *hub->defaults;
};

TEST_F(DefaultRestore, RangeCopiesTheEditionsRecord) {
    ASSERT_EQ(image.GetByte(0x0400), 0x00); // freshly attached: all zero
    EXPECT_EQ(defaults.RestoreRange(1, 0x0400, 20), 1);
    // Reads one byte more than was restored; the trailing 0x00 shows that the copy stopped at the
    // end of the record, since the next record's default starts with 0xFF.
    EXPECT_EQ(Bytes(image, 0x0400, 21),
              (std::vector<int>{0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x08, 0x00, 0x91, 0x02,
                                0x30, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x00}));
    EXPECT_EQ(defaults.RestoreRange(0, 0x0400, 20), 1);
    EXPECT_EQ(Bytes(image, 0x040F, 5), (std::vector<int>{0x00, 0x00, 0x81, 0x00, 0x00}));
}

// A range that does not fit is refused as a whole instead of being shortened: 0x2FF9 + 8 is
// 0x3001, past the size of 0x3000, while 0x2FF8 + 8 ends exactly on it and is copied.
TEST_F(DefaultRestore, RangeIsAllOrNothing) {
    defaults.RestoreRange(0, 0x2FF9, 8); // one byte past the end
    EXPECT_EQ(Bytes(image, 0x2FF8, 8), std::vector<int>(8, 0x00));
    defaults.RestoreRange(0, 0x2FF8, 8);
    EXPECT_EQ(Bytes(image, 0x2FF8, 8), Text("VORN Inc", 8));
    defaults.RestoreRange(0, 0x0000, 0); // nothing
    // The default at address 0 is 0x23, so a zero here proves that length 0 copied nothing.
    EXPECT_EQ(image.GetByte(0x0000), 0x00);
}

TEST_F(DefaultRestore, NegativeModelMeansTheCurrentEdition) {
    hub->model->SetModel(kEditionPMR, 0);
    defaults.RestoreByte(-1, 0x00A1);
    EXPECT_EQ(image.GetByte(0x00A1), 0x10);
    hub->model->SetModel(kEditionLMR, 0);
    // Clears the byte first, so that 0x0A can come from nowhere but the restore.
    image.SetByte(0x00AF, 0x00);
    defaults.RestoreByte(-1, 0x00AF);
    EXPECT_EQ(image.GetByte(0x00AF), 0x0A);
    // An explicit model wins over the current edition, which is still LMR here.
    defaults.RestoreByte(1, 0x00AF);
    EXPECT_EQ(image.GetByte(0x00AF), 0x46);
}

TEST_F(DefaultRestore, BitTouchesOnlyThatBit) {
    // 0xEF has all bits set but bit 4, and the LMR default of this byte is 0x00. Copying the whole
    // byte would clear it, so an unchanged 0xEF shows that the other seven bits were left alone.
    image.SetByte(0x00A1, 0xEF);
    defaults.RestoreBit(0, 0x00A1, 4); // LMR: bit 4 clear
    EXPECT_EQ(image.GetByte(0x00A1), 0xEF);
    image.SetByte(0x00A1, 0x00);
    defaults.RestoreBit(1, 0x00A1, 4);
    EXPECT_EQ(image.GetByte(0x00A1), 0x10);
    defaults.RestoreBit(1, 0x3000, 4); // outside: nothing, no fault
    defaults.RestoreByte(1, 0x3000);
}

// Model 7 is no known edition and must give the LMR image. It comes after model 1, so the PMR
// bytes have to be replaced again for the check to hold.
TEST_F(DefaultRestore, AllCopiesTheWholeImage) {
    for (int model : {0, 1, 7}) {
        // This address is byte 16 of a channel record, 0x00 in both editions, so the 0x5A must be
        // overwritten in each round.
        image.SetByte(0x1234, 0x5A);
        defaults.RestoreAll(model);
        const CMemoryImage& expected = model == kEditionPMR ? Pmr() : Lmr();
        EXPECT_EQ(Bytes(image, 0, 0x3000), Bytes(expected, 0, 0x3000)) << "model " << model;
    }
}

// ---- what a new document shows ----------------------------------------------------------------

class NewDocument : public ::testing::TestWithParam<int> {};

TEST_P(NewDocument, DecodesToTheFactoryChannels) {
    const int edition = GetParam();
    auto hub = CreateT7ZRHub();
    // Choose the edition before the reset, because the reset fills the image for the current
    // edition.
    hub->model->SetModel(edition, 0);
    hub->ResetToDefaults();
    CNode& root = *hub->radioData->GetRoot();
    auto value = [&](const std::string& path) { return NodeAtPath(root, path).GetInt(); };

    EXPECT_EQ(hub->model->GetModel(), edition);
    EXPECT_EQ(hub->Image().GetByte(0x00A1), edition == kEditionPMR ? 0x10 : 0x00);
    EXPECT_EQ(value("Mch.BnkSet1"), 16);
    for (int b = 2; b <= 16; ++b) EXPECT_EQ(value("Mch.BnkSet" + std::to_string(b)), 0) << b;
    EXPECT_EQ(value("Mch.PrioA"), 1);
    EXPECT_EQ(value("Mch.PrioB"), 1);
    EXPECT_EQ(value("Mch.Emr"), 0);
    for (int n = 1; n <= 256; ++n) {
        const std::string ch = "Mch.CH" + std::to_string(n) + ".";
        EXPECT_EQ(value(ch + "ChOn"), 0) << n;
        EXPECT_EQ(value(ch + "ScnLst1"), 1) << n;
        for (int k = 2; k <= 10; ++k) EXPECT_EQ(value(ch + "ScnLst" + std::to_string(k)), 0) << n;
        // These nodes are the per-channel difference between the editions: all eight read 1 for
        // PMR and 0 for LMR.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(value(ch + "RxCNo" + std::to_string(k)), edition == kEditionPMR ? 1 : 0) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, NewDocument, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace
