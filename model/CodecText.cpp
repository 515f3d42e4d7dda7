/*
 * Converts between raw image bytes and the values and texts held by tree nodes. Text passes
 * through a range filter and the percent escape, frequencies through packed decimal nibbles, tones
 * through a 12-bit code, and small settings through bit fields. Decoders and encoders come in
 * pairs that must change together, or a read followed by a write would alter the image. Nibble and
 * bit writes keep the neighbouring bits of the byte.
 */
#include "model/CodecText.h"

#include "model/Hex.h"
#include "model/Node.h"
#include "model/NodePath.h"

#include <algorithm>
#include <vector>

// Stops at the first zero byte. Adding 0x31 maps 0x10 to 'A' (0x41) and 0x1F to 'P' (0x50).
std::string EscapeDisplayText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        if (c == '\0') break;
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x10 && b <= 0x1F) {
            out += '%';
            out += static_cast<char>(b + 0x31);
        } else if (c == '%') {
            out += "%%";
        } else {
            out += c;
        }
    }
    return out;
}

// A percent sign that starts no known escape, such as "%a" or one at the end, is kept as typed.
std::string UnescapeDisplayText(std::string_view text) {
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOP";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0') break;
        if (text[i] == '%' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (letters.find(next) != std::string_view::npos) {
                out += static_cast<char>(next - 0x31);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Bytes 14 51 20 (hex) give 145120 kHz, returned as 145120000. The largest result, 999999000,
// still fits an int.
int DecodeBcdFrequency(const uint8_t bytes[3]) {
    int v = 0;
    for (int k = 0; k < 6; ++k) {
        int nibble = GetNibble(bytes, k);
        if (nibble > 9) return -1;
        v = v * 10 + nibble;
    }
    return v * 1000;
}

// Anything below 1 kHz is dropped, so 145120500 stores 145120. The -1 of a failed decode divides
// to 0 and stores six zeros. Digits are filled from the last nibble backwards, and any beyond six
// are lost.
void EncodeBcdFrequency(uint8_t bytes[3], int value) {
    // The digits of the magnitude: a signed field (the IF offset) keeps its sign in a bit of its own.
    int v = value / 1000;
    if (v < 0) v = -v;
    for (int k = 5; k >= 0; --k) {
        SetNibble(bytes, k, static_cast<int>(v % 10));
        v /= 10;
    }
}

// An even k is the high nibble: k = 3 reads the low nibble of bytes[1].
int GetNibble(const uint8_t* bytes, int k) {
    uint8_t b = bytes[k / 2];
    return (k % 2 == 0) ? (b >> 4) : (b & 0x0F);
}

void SetNibble(uint8_t* bytes, int k, int v) {
    // Without the clamp, a larger value would spill into the other nibble or be cut to a wrong
    // digit.
    v = std::clamp(v, 0, 15);
    uint8_t& b = bytes[k / 2];
    b = (k % 2 == 0) ? static_cast<uint8_t>((b & 0x0F) | (v << 4)) : static_cast<uint8_t>((b & 0xF0) | v);
}

void TrimRightBlanks(std::string& text) {
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
}

void TrimBlanks(std::string& text) {
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    text.erase(0, start);
    TrimRightBlanks(text);
}

// Tabs inside the text stay; only spaces are removed there.
void RemoveBlanks(std::string& text) {
    TrimBlanks(text);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

int HexDigitValue(char c) {
    return std::max(HexDigit(c), 0);
}

std::string NibblesToHex(const uint8_t* bytes, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += kHexDigits[GetNibble(bytes, k)];
    return out;
}

namespace {
bool OutsideTextRange(char c) {
    auto b = static_cast<unsigned char>(c);
    return b < 0x10 || b > 0x7F;
}
} // namespace

std::string DecodeTextField(const CMemoryImage& image, uint32_t address, uint32_t width) {
    std::string bytes(width, ' ');
    for (uint32_t i = 0; i < width; ++i) {
        char c = static_cast<char>(image.GetByte(address + i));
        bytes[i] = OutsideTextRange(c) ? ' ' : c;
    }
    // Zero bytes are blanks by now, so the escape does not stop at one and the text behind it is
    // kept. Leading blanks survive too.
    std::string text = EscapeDisplayText(bytes);
    TrimRightBlanks(text);
    return text;
}

void EncodeTextField(CMemoryImage& image, uint32_t address, uint32_t width, std::string_view text) {
    // Unescaping comes before the cut to width, so "%A" takes one byte of the field, not two.
    std::string bytes = UnescapeDisplayText(text);
    for (char& c : bytes)
        if (OutsideTextRange(c)) c = ' ';
    bytes.resize(width, ' ');
    for (uint32_t i = 0; i < width; ++i) image.SetByte(address + i, static_cast<unsigned char>(bytes[i]));
}

void DecodeTextFieldInto(const CMemoryImage& image, uint32_t address, uint32_t width, CNode& node) {
    node.SetText(DecodeTextField(image, address, width));
}

void EncodeTextFieldFrom(CMemoryImage& image, uint32_t address, uint32_t width, const CNode& node) {
    EncodeTextField(image, address, width, node.GetText());
}

// Bits 10 and 11 choose the kind. Kind 0 reads only the low eight bits and limits them to 51. Kind
// 1 holds three octal digits, with bit 9 for the 3000 series: 0x413 gives 2023 and 0x613 gives
// 3023. Other kinds mean no tone.
int ToneCodeDecode(int code) {
    code &= 0x0FFF;
    switch (code >> 10) {
    case 0: {
        int value = code & 0xFF;
        return value > 51 ? 51 : value;
    }
    case 1: {
        bool inverted = (code >> 9) & 1;
        int d1 = (code >> 6) & 7, d2 = (code >> 3) & 7, d3 = code & 7;
        return (inverted ? 3000 : 2000) + d1 * 100 + d2 * 10 + d3;
    }
    default:
        return 1000;
    }
}

// 2023 splits into 0, 2 and 3 and gives 0x400 + 0x10 + 3 = 0x413. Each digit has three bits, so it
// must be 0 to 7. Values outside both ranges, 1000 among them, become 0x800, which decodes to
// 1000.
int ToneCodeEncode(int value) {
    if (value >= 0 && value <= 51) return value;
    if (value >= 2000 && value <= 3999) {
        bool inverted = value >= 3000;
        int r = value - (inverted ? 3000 : 2000);
        int d1 = (r / 100) & 7, d2 = ((r % 100) / 10) & 7, d3 = (r % 10) & 7;
        return 0x400 | (inverted ? 0x200 : 0) | (d1 << 6) | (d2 << 3) | d3;
    }
    return 0x800;
}

int GetBits(const CMemoryImage& image, uint32_t address, int low, int count) {
    return (image.GetByte(address) >> low) & ((1 << count) - 1);
}

void SetBits(CMemoryImage& image, uint32_t address, int low, int count, int v) {
    // An address outside the image is ignored.
    if (!image.IsValidAddress(address)) return;
    int mask = ((1 << count) - 1) << low;
    int byte = image.GetByte(address);
    // Storing 5 at low 2, count 3 in 0xF0 uses mask 0x1C and gives 0xE0 | 0x14 = 0xF4. Bits of v
    // beyond count are cut off.
    image.SetByte(address, (byte & ~mask) | ((v << low) & mask));
}

void DecodeBitField(const CMemoryImage& image, const CNode& group, const BitField& f) {
    int bits = GetBits(image, f.address, f.low, f.count);
    ChildOf(group, f.node).SetInt(f.decode ? f.decode(bits) : bits);
}

// Only the row's own bits change, so several rows can share one byte and be encoded in any order.
void EncodeBitField(CMemoryImage& image, const CNode& group, const BitField& f) {
    int value = ChildOf(group, f.node).GetInt();
    SetBits(image, f.address, f.low, f.count, f.encode ? f.encode(value) : value);
}
