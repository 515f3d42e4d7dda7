/*
 * Plants raw bytes in an EEPROM image and compares what the reader makes of them. The reader is
 * bound to the image once and sees later writes, so a test can change a byte and ask again.
 * Channel fields, the parameter listing and the full dump are covered.
 */
#include "adjust/core/IndEep_RigT7ZR.h"

#include <gtest/gtest.h>

namespace {
// Channel records are 20 bytes long from 0400h on, so channel 2 starts at 0428h.
constexpr int32_t Rec(int r) {
    return 0x400 + 20 * r;
}
} // namespace

TEST(AdjustFieldListing, ChannelFields) {
    clsCmcEeprom eep;
    clsIndEep_RigT7ZR reader(eep);
    // Frequencies are packed decimal digits in kHz, three bytes for receive, then three for
    // transmit: 14 62 50 reads as 146250 kHz.
    eep.WriteBlock(Rec(0), {0x14, 0x62, 0x50, 0x45, 0x01, 0x25});
    EXPECT_EQ(reader.RigT7ZREep_GetChFreqRxReal(0), 146250000);
    EXPECT_EQ(reader.RigT7ZREep_GetChFreqTxReal(0), 450125000);
    eep.WriteBlock(Rec(1), {0x14, 0x6A, 0x50});
    EXPECT_EQ(reader.RigT7ZREep_GetChFreqRxReal(1), 0); // a nibble above 9: no frequency

    struct Power {
        uint8_t byte9;
        // The two lowest bits of byte 9 select the power. FCh has both clear and so gives the same
        // code as 00h.
        int16_t code;
    } powers[] = {{0x00, 2}, {0x01, 2}, {0x02, 1}, {0x03, 0}, {0xFC, 2}};
    for (const Power& p : powers) {
        eep.WriteByte(Rec(2) + 9, p.byte9);
        EXPECT_EQ(reader.RigT7ZREep_GetChRFPower(2), p.code) << int(p.byte9);
    }
    eep.WriteByte(Rec(2) + 12, 0x80);
    EXPECT_TRUE(reader.RigT7ZREep_GetChMode(2));
    eep.WriteByte(Rec(2) + 12, 0x7F);
    EXPECT_FALSE(reader.RigT7ZREep_GetChMode(2));
}

TEST(AdjustFieldListing, PresenceAndInhibit) {
    clsCmcEeprom eep;
    clsIndEep_RigT7ZR reader(eep);
    // A first byte of FFh marks an empty channel, while 80h is a channel that exists but is
    // inhibited. Check_Inh() takes the address of the record, not the channel number.
    eep.WriteByte(Rec(3), 0xFF);
    eep.WriteByte(Rec(4), 0x80);
    EXPECT_FALSE(reader.RigT7ZREep_GetChAppear(3));
    EXPECT_TRUE(reader.RigT7ZREep_GetChAppear(4));
    EXPECT_TRUE(reader.Check_Inh(Rec(4)));
    EXPECT_FALSE(reader.Check_Inh(Rec(5)));
    EXPECT_FALSE(reader.RigT7ZREep_GetChAppear(-1));
    EXPECT_EQ(reader.RigT7ZREep_GetChName(9), "10");
    EXPECT_EQ(reader.RigT7ZREep_GetChName(8), "9");
    EXPECT_EQ(reader.RigT7ZREep_GetChName(0), "1");
}

TEST(AdjustFieldListing, ParameterListing) {
    clsCmcEeprom eep;
    clsIndEep_RigT7ZR reader(eep);
    eep.WriteByte(0x4F, 0xFF);
    eep.WriteByte(0x44, 0xFF);
    eep.WriteByte(0x30, 0x45);
    eep.WriteByte(0x57, 7);
    std::string text = reader.RigT7ZREep_DispPara();
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < text.size();) {
        const size_t end = text.find("\r\n", pos);
        // Every line must end in CR LF. Without this stop a missing end would make pos wrap round
        // and the loop go astray.
        ASSERT_NE(end, std::string::npos);
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[0], "                POW HI Level:  255");
    // The byte FFh reads as -1 here but as 255 in the first line: some levels are signed, others
    // not.
    EXPECT_EQ(lines[8], "                BPF T1 Level:   -1");
    EXPECT_EQ(lines[12], "       MOD Slant(Freq) Band0:    0");
    EXPECT_EQ(lines[36], "              Base Frequency:   450.000MHz");
    EXPECT_EQ(lines[39], "               RSSI S3 Level:    7");
    // Labels are right-aligned in 28 columns, so the colon stands in the same place on each line.
    for (const std::string& l : lines) EXPECT_EQ(l.substr(28, 2), ": ");
    // Unlike the channel frequencies, this byte is not refused for a nibble above 9: 4 * 10 + 10 =
    // 50, shown as 500 MHz.
    eep.WriteByte(0x30, 0x4A);
    text = reader.RigT7ZREep_DispPara();
    EXPECT_NE(text.find("              Base Frequency:   500.000MHz\r\n"), std::string::npos);
}

TEST(AdjustFieldListing, ImageDump) {
    clsCmcEeprom eep;
    eep.WriteByte(0x1000, 0xAB);
    eep.WriteByte(0x2FFF, 0x0C);
    clsIndEep_RigT7ZR reader(eep);
    // The text already there has to survive, as the dump is appended.
    std::string text = "x";
    reader.RigT7ZREep_DispDebug(text);
    EXPECT_EQ(text.substr(0, 23), "x\r\n       EEPROM Data\r\n");
    EXPECT_NE(text.find("       00  01  02  03  04  05  06  07  08  09  0A  0B  0C  0D  0E  0F\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("      -----" + std::string(56, '-') + "---\r\n"), std::string::npos);
    // The label is the low byte of the row number: 1000h is row 100h.
    EXPECT_NE(text.find("\r\n00h |  AB  00"), std::string::npos); // 0x1000 again labelled 00
    EXPECT_NE(text.find("FFh |  00  00  00  00  00  00  00  00  00  00  00  00  00  00  00  0C\r\n"),
              std::string::npos);
    size_t rows = 0;
    for (size_t p = text.find("h |  "); p != std::string::npos; p = text.find("h |  ", p + 1)) ++rows;
    // 3000h bytes at 16 a row.
    EXPECT_EQ(rows, 768u);
}
