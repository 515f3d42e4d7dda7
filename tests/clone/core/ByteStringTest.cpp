/*
 * Pins down CByteString, a byte string that holds at most 255 bytes: how it grows, is read past
 * its end, copied, cut, and turned into hexadecimal text and back. Of and Text convert from and to
 * ordinary strings, so that most expected values can be written as literals.
 */
#include "clone/core/ByteString.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Text(const CByteString& s) {
    // Goes by the stored length, not by a terminator, so zero bytes inside the string are kept.
    return std::string(reinterpret_cast<const char*>(s.GetBuffer()), s.GetLength());
}

CByteString Of(const char* text) {
    CByteString s;
    s = text;
    return s;
}
} // namespace

TEST(ByteString, NeverGrowsPastItsCapacity) {
    CByteString s;
    for (int i = 0; i < 255; ++i) s.Append(static_cast<uint8_t>(i));
    s.Append(uint8_t{0x42}).Append("more").Append(Of("and more"));
    EXPECT_EQ(s.GetLength(), 255);
    EXPECT_EQ(s.GetAt(254), 254);
    // Hexadecimal text of a long string is cut at the capacity as well.
    s.ToHex();
    // 255 bytes would need 510 digits; 127 whole pairs and one more digit fit.
    EXPECT_EQ(s.GetLength(), 255);
    EXPECT_EQ(Text(s).substr(0, 6), "000102");
}

TEST(ByteString, AppendingItselfDoublesIt) {
    CByteString s = Of("AB");
    // Source and target are one object: a loop that read the length again as it grew would not
    // stop at four bytes.
    s.Append(s);
    EXPECT_EQ(Text(s), "ABAB");
}

TEST(ByteString, GetAtPastTheEndGivesTheLastByteAndNothingOnAnEmptyString) {
    CByteString s = Of("xyz");
    EXPECT_EQ(s.GetAt(300), 'z');
    EXPECT_EQ(s.GetAt(0), 'x');
    CByteString empty;
    EXPECT_EQ(empty.GetAt(0), 0);
    EXPECT_EQ(empty.GetAt(5), 0);
}

TEST(ByteString, CopiesTakeTheBytesAndAssignmentReplacesThem) {
    CByteString a = Of("hello");
    CByteString b = a;
    b.Append('!');
    EXPECT_EQ(Text(a), "hello");
    EXPECT_EQ(Text(b), "hello!");
    b = uint8_t{0xEE};
    EXPECT_EQ(b.GetLength(), 1);
    EXPECT_EQ(b.GetAt(0), 0xEE);
    EXPECT_TRUE(a.Differs(b));
    EXPECT_FALSE(a.Differs(Of("hello")));
    // The first of these differs only in its last byte, the second only in its length.
    EXPECT_TRUE(a.Differs(Of("hellp")));
    EXPECT_TRUE(a.Differs(Of("hell")));
}

TEST(ByteString, MidKeepsAtMostCountBytesFromStart) {
    struct Case {
        size_t start, count;
        const char* expected;
    } cases[] = {{0, 3, "abc"}, {2, 100, "cdef"}, {5, 1, "f"}, {6, 1, ""}, {300, 2, ""}, {1, 0, ""}};
    for (const Case& c : cases) {
        CByteString s = Of("abcdef");
        s.Mid(c.start, c.count);
        EXPECT_EQ(Text(s), c.expected) << c.start << "," << c.count;
    }
}

TEST(ByteString, HexConversions) {
    CByteString s;
    s.Append(uint8_t{0xEE}).Append(uint8_t{0x0A});
    s.ToHex();
    EXPECT_EQ(Text(s), "EE0A");

    // Replaces the four digits already there and keeps the leading zero.
    s.SetHexByte(0x09);
    EXPECT_EQ(Text(s), "09");

    struct Case {
        const char* text;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"1F3", {0x1F, 0x03}}, // a lone last character is a byte of its own
        {"1f", {0x10}},        // lower case carries no value
        {"G7", {0x07}},        {"00FFA5", {0x00, 0xFF, 0xA5}}, {"", {}},
    };
    // Characters are taken in pairs, and one that is no digit or capital A to F counts as 0: "G7"
    // gives 07 and "1f" gives 10.
    for (const Case& c : cases) {
        CByteString h = Of(c.text);
        h.FromHex();
        EXPECT_EQ(std::vector<uint8_t>(h.GetBuffer(), h.GetBuffer() + h.GetLength()), c.bytes) << c.text;
    }
}
