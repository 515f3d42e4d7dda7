/*
 * Computes cable rate codes and checksums, and turns a record's hexadecimal text into checked
 * bytes.
 */
#include "clone/core/Frame.h"

namespace cable {
uint8_t RateCode(int baud) {
    switch (baud) {
    case 14400:
        return 26;
    case 19200:
        return 19;
    case 28800:
        return 12;
    case 38400:
        return 9;
    default:
        return 39;
    }
}

uint8_t Checksum(const uint8_t* bytes, size_t count) {
    unsigned sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += bytes[i];
    // A sum of 0x1F0 gives 0x10; a sum of 0 gives 0x100, which the cast cuts to 0.
    return static_cast<uint8_t>(0x100 - (sum & 0xFF));
}

bool IsUpperHex(uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool DecodeRecord(const CByteString& characters, CByteString& bytes) {
    // Anything else would be decoded as zeros and stored as such, or shifted by a lost character.
    const uint16_t n = characters.GetLength();
    if (n % 2 != 0) return false;
    for (uint16_t i = 0; i < n; ++i)
        if (!IsUpperHex(characters.GetAt(i))) return false;
    // From here on bytes is overwritten, even when a later test returns false.
    bytes = characters;
    bytes.FromHex();
    const uint16_t length = bytes.GetLength();
    if (length < 4) return false;
    if (Checksum(bytes.GetBuffer(), length) != 0) return false;
    // Two address bytes, count and checksum make the 4: a 6-byte record must hold 2 here.
    return bytes.GetAt(2) == length - 4;
}
} // namespace cable
