#include "clone/core/Frame.h"

#include <gtest/gtest.h>

TEST(Frame, ChecksumMakesTheSumZero) {
    // Record 0080 04 01020304 goes out with the checksum 72.
    const uint8_t record[] = {0x00, 0x80, 0x04, 0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(cable::Checksum(record, sizeof record), 0x72);
    const uint8_t zero[] = {0x00, 0x00, 0x00};
    EXPECT_EQ(cable::Checksum(zero, sizeof zero), 0x00);
}

TEST(Frame, RateCodes) {
    const std::pair<int, int> cases[] = {{14400, 26}, {19200, 19}, {28800, 12},
                                         {38400, 9},  {9600, 39},  {57600, 39}};
    for (auto [baud, code] : cases) EXPECT_EQ(cable::RateCode(baud), code) << baud;
}

TEST(Frame, DecodeRecordAcceptsOnlyWhatASenderProduces) {
    struct Case {
        const char* characters;
        bool valid;
    } cases[] = {
        {"0080040102030472", true},
        {"0080040102030473", false}, // checksum
        {"00800401020372", false},   // count says 4, three bytes follow
        {"00000000", true},          // count 0: still a well-formed record
        {"0000", false},             // fewer than 4 bytes
        {"008004010203047", false},  // odd: a character got lost
        {"00800A01020304AAAAAAAAAAAA70", true},
        {"00800a01020304aaaaaaaaaaaa70", false}, // lower case would be read as zeros
        {"0080040102 30472", false},
    };
    for (const Case& c : cases) {
        CByteString characters, bytes;
        characters = c.characters;
        EXPECT_EQ(cable::DecodeRecord(characters, bytes), c.valid) << c.characters;
    }
    CByteString characters, bytes;
    characters = "0080040102030472";
    ASSERT_TRUE(cable::DecodeRecord(characters, bytes));
    EXPECT_EQ(bytes.GetLength(), 8);
    EXPECT_EQ(bytes.GetAt(1), 0x80);
    EXPECT_EQ(bytes.GetAt(7), 0x72);
}
