/*
 * Converts between bytes, hex text and message text. ReadHex is the one reader behind both hex
 * parsers, and BytesToHexText is the one writer on which ByteToHex2 and ByteToHexAscii build. The
 * conversions report no errors: bad digits end a number early, and a Mid position out of range
 * gives an empty result.
 */
#include "adjust/core/Common.h"

#include "adjust/core/Strings.h"

#include <algorithm>
#include <cstddef>

int ShowMessage(IMessageBoxSeam& box, const std::string& text) {
    return box.Show(adjstr::kProgramTitle, ExpandNewlines(text));
}

std::string ExpandNewlines(std::string text) {
    // Testing i + 1 rather than size() - 1 keeps an empty text from underflowing; a lone backslash
    // at the end stays as it is.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\\' && text[i + 1] == 'n') {
            text[i] = '\r';
            text[i + 1] = '\n';
        }
    }
    return text;
}

ByteString TextToBytes(const std::string& text) {
    return ByteString(text.begin(), text.end());
}

bool IsHexDigit(uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int HexDigitValue(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

namespace {
// Hex digits from the left up to the first other character, at most `limit` of them.
unsigned ReadHex(const uint8_t* p, size_t n, size_t limit) {
    unsigned value = 0;
    for (size_t i = 0; i < n && i < limit && IsHexDigit(p[i]); ++i) value = value * 16 + HexDigitValue(p[i]);
    return value;
}
} // namespace

int16_t HexBytesToInt(const ByteString& bytes) {
    return static_cast<int16_t>(static_cast<uint16_t>(ReadHex(bytes.data(), bytes.size(), 4)));
}

ByteString HexTextToBytes(const std::string& text) {
    ByteString out;
    size_t i = 0;
    while (text.size() - i >= 2) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // Both characters are used up even when one is no digit: "4G" gives 4 and "G4" gives 0.
        out.push_back(static_cast<uint8_t>(ReadHex(reinterpret_cast<const uint8_t*>(text.data()) + i, 2, 2)));
        i += 2;
    }
    return out;
}

std::string BytesToHexText(const ByteString& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::string ByteToHex2(int n) {
    return BytesToHexText({static_cast<uint8_t>(n & 0xFF)});
}

std::string ByteToHexAscii(int n) {
    return BytesToHexText(TextToBytes(ByteToHex2(n)));
}

ByteString Mid(const ByteString& bytes, size_t from, size_t count) {
    if (from < 1 || from > bytes.size()) return {};
    const size_t start = from - 1;
    // The count is cut to what remains before it is added to start, so the default SIZE_MAX cannot
    // overflow.
    const size_t n = std::min(count, bytes.size() - start);
    return ByteString(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                      bytes.begin() + static_cast<std::ptrdiff_t>(start + n));
}
