/*
 * Probes the EEPROM image at its borders. Reads outside give 0, while writes outside return 1 and
 * alter nothing, for single bytes and whole blocks alike.
 */
#include "adjust/core/CmcEeprom.h"

#include <gtest/gtest.h>

TEST(AdjustEeprom, ANewImageIsZeroAndReadsOutsideGiveZero) {
    clsCmcEeprom eep;
    EXPECT_EQ(eep.eeSize(), 0x3000);
    for (int32_t a = 0; a < 0x3000; ++a) ASSERT_EQ(eep.ReadByte(a), 0);
    EXPECT_EQ(eep.ReadByte(0x3000), 0);
    EXPECT_EQ(eep.ReadByte(-1), 0);
}

TEST(AdjustEeprom, WritesOutsideAreRefusedAndChangeNothing) {
    clsCmcEeprom eep;
    EXPECT_EQ(eep.WriteByte(0x2FFF, 0x55), 0);
    EXPECT_EQ(eep.ReadByte(0x2FFF), 0x55);
    EXPECT_EQ(eep.WriteByte(0x3000, 0x55), 1);
    EXPECT_EQ(eep.WriteByte(-1, 0x55), 1);
    EXPECT_EQ(eep.ReadByte(0x3000), 0);
}

TEST(AdjustEeprom, BlocksLandWholeOrNotAtAll) {
    clsCmcEeprom eep;
    const ByteString block(16, 0xAA);
    EXPECT_EQ(eep.WriteBlock(0x2FF0, block), 0);
    EXPECT_EQ(eep.ReadBlock(0x2FF0, 16), block);
    // The block would end at 3000h, one byte past the image, so none of its 16 bytes may land.
    EXPECT_EQ(eep.WriteBlock(0x2FF1, ByteString(16, 0xBB)), 1);
    EXPECT_EQ(eep.ReadBlock(0x2FF0, 16), block);
    // The second byte would fall on address 0, which must stay untouched.
    EXPECT_EQ(eep.WriteBlock(-1, ByteString(2, 0xBB)), 1);
    EXPECT_EQ(eep.ReadByte(0), 0);

    EXPECT_EQ(eep.FillBlock(0x2FF0, 0x11, 16), 0);
    EXPECT_EQ(eep.ReadByte(0x2FFF), 0x11);
    EXPECT_EQ(eep.FillBlock(0x2FF0, 0x22, 17), 1);
    EXPECT_EQ(eep.ReadByte(0x2FF0), 0x11);
}

TEST(AdjustEeprom, BitsAndSize) {
    clsCmcEeprom eep;
    eep.WriteByte(10, 0x01);
    eep.WriteByte(11, 0x80);
    // Bit 0 is the lowest: 01h has bit 0 set, 80h bit 7.
    EXPECT_TRUE(eep.ReadBit(10, 0));
    EXPECT_FALSE(eep.ReadBit(10, 1));
    EXPECT_TRUE(eep.ReadBit(11, 7));
    EXPECT_FALSE(eep.ReadBit(0x3000, 0));
    eep.set_eeSize(16);
    EXPECT_EQ(eep.ReadByte(10), 0); // a new size is a new, zeroed image
    EXPECT_EQ(eep.WriteByte(16, 1), 1);
    EXPECT_EQ(eep.ReadBlock(14, 4), (ByteString{0, 0, 0, 0})); // outside reads as 0
}
