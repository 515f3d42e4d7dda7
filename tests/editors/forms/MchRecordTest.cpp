/*
 * Fixes the byte layout of the record that carries one channel through the clipboard, and how
 * blocks from elsewhere are taken in. Read gathers a channel's fields from the tree into the
 * record, GetBytes exposes them, FromBlock makes a record of received bytes, and Write puts a
 * record into a channel. FromBlock checks the length alone; characters and ranges are dealt with
 * when Write stores the fields.
 */
#include "editors/forms/MchRecord.h"
#include "MchFormSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mch_test;

// Lowest byte first: 3247, or 0x0CAF, becomes AF 0C 00 00. The unsigned cast lets a negative value
// be shifted as its bit pattern, so -5 gives FB FF FF FF.
void PutInt(std::vector<uint8_t>& b, size_t offset, int v) {
    for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
// Writes no terminator and does not check the room; the caller's buffer must hold the whole text.
void PutText(std::vector<uint8_t>& b, size_t offset, const std::string& text) {
    std::memcpy(b.data() + offset, text.data(), text.size());
}

// The record of a channel whose every integer field is set to a value of its own: the offsets of
// the clipboard block, written out.
TEST(MchRecord, BytesOfAChannel) {
    MchDoc doc(kEditionLMR);
    CNode& f = doc.F(7);
    const std::vector<std::pair<size_t, std::pair<const char*, int>>> fields = {
        {152, {"ScrmCode", 201}}, {156, {"ScrmOn", 2}},     {160, {"WidNar", 1}},     {164, {"Compand", 0}},
        {168, {"InhCh", 1}},      {172, {"TOT", 0}},        {176, {"PwrSave", 0}},    {180, {"ScnLst1", 0}},
        {184, {"ScnLst2", 1}},    {188, {"ScnLst3", 0}},    {192, {"ScnLst4", 1}},    {196, {"ScnLst5", 1}},
        {200, {"ScnInc", 0}},     {204, {"InhTx", 1}},      {208, {"CTonRx", 3247}},  {212, {"CTonTx", 51}},
        {216, {"2Ton", 2}},       {220, {"AutoResetP", 3}}, {224, {"AutoResetL", 1}}, {228, {"LogInOfP", 7}},
        {232, {"LogInOfL", 3}},   {236, {"LockoutP", 3}},   {240, {"LockoutL", 2}},   {244, {"RfPwr", 2}},
        {248, {"ChOn", 1}},       {252, {"Moni", 7}},       {256, {"Sel", 1}},        {260, {"Call", 1}},
        {264, {"PTT", 1}},        {268, {"Mute", 1}},       {272, {"Form", 8}},       {276, {"RPT", 31}},
        {280, {"RPTLng", 1}},     {284, {"STN", 30}},       {288, {"STNLng", 1}},     {292, {"Id", 29}},
        {296, {"IdLng", 1}},      {300, {"IdPos", 2}},      {304, {"RxCNo1", 0}},     {308, {"RxCNo2", 1}},
        {312, {"RxCNo3", 0}},     {316, {"RxCNo4", 0}},     {320, {"RxCNo5", 1}},     {324, {"RxCNo6", 0}},
        {328, {"RxCNo7", 1}},     {332, {"RxCNo8", 0}},     {336, {"ScnLst6", 1}},    {340, {"ScnLst7", 0}},
        {344, {"ScnLst8", 0}},    {348, {"ScnLst9", 1}},    {352, {"ScnLst10", 1}},
    };
    // Starting from zeros makes the comparison cover the unused rest of each text field as well,
    // which Read has to leave at zero.
    std::vector<uint8_t> expected(CT7ZRMchRecord::kSize, 0);
    for (const auto& [offset, field] : fields) {
        SetChildInt(&f, field.first, field.second);
        PutInt(expected, offset, field.second);
    }
    SetChildText(&f, "FreqRx", "430.0275");
    SetChildText(&f, "FreqTx", "799.995");
    SetChildString(&f, "Text", "%%Z%P 12345678");
    // Frequencies travel as text with five decimals, so "430.0275" is expected as "430.02750".
    PutText(expected, 0, "430.02750");
    PutText(expected, 50, "799.99500");
    PutText(expected, 100, "%%Z%P 12345678");

    EXPECT_EQ(doc.Bytes(7), expected);
}

TEST(MchRecord, WriteGivesTheSameChannel) {
    MchDoc doc(kEditionPMR);
    doc.MakeChannel(5, 11);
    CT7ZRMchRecord::Read(doc.F(5)).Write(doc.F(9));
    EXPECT_EQ(doc.Bytes(9), doc.Bytes(5));
    // Equal bytes alone would not show that the intended channel was copied; seed 11 must give 140
    // + 11 = 151.0125 MHz.
    EXPECT_EQ(doc.Get(9, "FreqRx"), 151012500);
}

TEST(MchRecord, BlocksShorterThanARecordAreNotRecords) {
    // Ten bytes more than a record: the surplus is ignored, while one byte too few, or none, gives
    // no record.
    std::vector<uint8_t> block(CT7ZRMchRecord::kSize + 10, 0x41);
    EXPECT_FALSE(CT7ZRMchRecord::FromBlock({block.data(), CT7ZRMchRecord::kSize - 1}).has_value());
    EXPECT_FALSE(CT7ZRMchRecord::FromBlock({}).has_value());
    auto record = CT7ZRMchRecord::FromBlock(block);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(std::vector<uint8_t>(record->GetBytes().begin(), record->GetBytes().end()),
              std::vector<uint8_t>(CT7ZRMchRecord::kSize, 0x41));
}

// A block another program wrote under the same name: texts without terminators, characters the
// editors never let through, integers beyond every range.
TEST(MchRecord, ForeignBlockIsReadWithinItsFieldsAndClamped) {
    MchDoc doc(kEditionLMR);
    std::vector<uint8_t> block(CT7ZRMchRecord::kSize, 0);
    // The two frequency fields are adjacent, so reading beyond the 50 bytes of the first would run
    // on into the nines of the second.
    std::string rx = "146.52" + std::string(44, '0'); // all 50 bytes, no terminator
    PutText(block, 0, rx);
    std::string tx(50, '9'); // a number far above the band
    PutText(block, 50, tx);
    std::string text = "A\tB\x01%AC\x7F" + std::string(60, 'x'); // runs into the integers
    // 52 characters fill the field from offset 100 right up to the first integer at 152.
    PutText(block, 100, text.substr(0, 52));
    for (size_t offset = 152; offset < CT7ZRMchRecord::kSize; offset += 4) PutInt(block, offset, 0x7FFFFFF0);
    // After the loop, which would otherwise overwrite it: CTonRx is the one integer below its
    // range and must end at 0.
    PutInt(block, 208, -5);

    auto record = CT7ZRMchRecord::FromBlock(block);
    ASSERT_TRUE(record.has_value());
    record->Write(doc.F(4));
    EXPECT_EQ(doc.Get(4, "FreqRx"), 146520000);
    EXPECT_EQ(doc.Get(4, "FreqTx"), 799995000);
    std::string stored;
    GetChildString(&doc.F(4), "Text", stored);
    // The tab and the control characters go; A, B, %A and C are four symbols, which leaves room
    // for eight of the "x".
    EXPECT_EQ(stored, "AB%ACxxxxxxxx"); // printable only, 12 symbols, %A counting as one
    EXPECT_EQ(doc.Get(4, "ChOn"), 1);
    EXPECT_EQ(doc.Get(4, "ScrmCode"), 255);
    EXPECT_EQ(doc.Get(4, "RPT"), 32);
    EXPECT_EQ(doc.Get(4, "CTonRx"), 0);
    EXPECT_EQ(doc.Get(4, "CTonTx"), 5000);
}

} // namespace
