#pragma once
// Byte strings, hex text and the one message routine of the adjust utility.
#include <cstdint>
#include <string>
#include <vector>

// An ordered sequence of 8-bit values; the utility numbers its bytes from 1 where it names them.
using ByteString = std::vector<uint8_t>;

// The platform's modal message box: warning icon, one OK button. Returns the button code.
class IMessageBoxSeam {
public:
    virtual ~IMessageBoxSeam() = default;
    virtual int Show(const std::string& title, const std::string& text) = 0;
};

// Button code of OK.
constexpr int kButtonOk = 1;

// Every message of the utility: the text with "\n" pairs expanded, under the program title.
int ShowMessage(IMessageBoxSeam& box, const std::string& text);

// Each backslash-n pair becomes CR LF; the length does not change.
std::string ExpandNewlines(std::string text);
// One byte per character.
ByteString TextToBytes(const std::string& text);
// The bytes as hex digits (read from the left up to the first non-digit, at most four), taken as a
// 16-bit pattern: "FFFF" gives -1, "" gives 0.
int16_t HexBytesToInt(const ByteString& bytes);
// One byte per pair of hex digits; a blank standing alone is skipped, a lone last digit ignored.
ByteString HexTextToBytes(const std::string& text);
// Two upper-case digits per byte.
std::string BytesToHexText(const ByteString& bytes);
// The last two hex digits of n (the low byte of a negative n).
std::string ByteToHex2(int n);
// The two digits of ByteToHex2(n), each as the hex digits of its ASCII code: 9 gives "3039".
std::string ByteToHexAscii(int n);

// Bytes from..from+count-1 (numbered from 1), as far as they exist.
ByteString Mid(const ByteString& bytes, size_t from, size_t count = SIZE_MAX);
bool IsHexDigit(uint8_t c);
int HexDigitValue(uint8_t c);
