/*
 * Edits a bounded byte string in place and converts it between raw bytes and hexadecimal
 * characters. Whatever adds bytes goes through the single-byte Append, which alone checks the
 * capacity. Mid and FromHex can only shorten the string, so they change the vector directly.
 */
#include "clone/core/ByteString.h"

#include "model/Hex.h"

#include <algorithm>

namespace {
// The frames carry upper-case digits only: any other character, a lower-case letter too, counts as 0.
uint8_t NibbleOf(uint8_t c) {
    return c >= 'a' && c <= 'f' ? 0 : static_cast<uint8_t>(std::max(HexDigit(static_cast<char>(c)), 0));
}
} // namespace

CByteString& CByteString::operator=(const char* text) {
    bytes_.clear();
    return Append(text);
}

CByteString& CByteString::operator=(uint8_t byte) {
    bytes_.clear();
    return Append(byte);
}

CByteString& CByteString::Append(uint8_t byte) {
    // A full string drops the byte silently; only the length shows it.
    if (bytes_.size() < capacity_) bytes_.push_back(byte);
    return *this;
}

CByteString& CByteString::Append(const char* text) {
    for (; text != nullptr && *text != '\0'; ++text) Append(static_cast<uint8_t>(*text));
    return *this;
}

CByteString& CByteString::Append(const CByteString& other) {
    // Copied first: other may be this string.
    const std::vector<uint8_t> bytes = other.bytes_;
    for (uint8_t b : bytes) Append(b);
    return *this;
}

uint8_t CByteString::GetAt(size_t index) const {
    // Must come first: size() - 1 would wrap around on an empty string.
    if (bytes_.empty()) return 0;
    return bytes_[std::min(index, bytes_.size() - 1)];
}

void CByteString::Mid(size_t start, size_t count) {
    if (start >= bytes_.size()) {
        bytes_.clear();
        return;
    }
    // Subtracting cannot wrap after the check above: 5 bytes with start 3 and count 9 keep 2.
    const size_t n = std::min(count, bytes_.size() - start);
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(start));
    bytes_.resize(n);
}

void CByteString::ToHex() {
    // Moved out first, because Append refills bytes_. Past 127 bytes the digits exceed the default
    // capacity of 255 and the tail is lost.
    const std::vector<uint8_t> bytes = std::move(bytes_);
    bytes_.clear();
    for (uint8_t b : bytes) {
        Append(static_cast<uint8_t>(kHexDigits[b >> 4]));
        Append(static_cast<uint8_t>(kHexDigits[b & 0x0F]));
    }
}

void CByteString::SetHexByte(uint8_t byte) {
    bytes_.clear();
    Append(static_cast<uint8_t>(kHexDigits[byte >> 4]));
    Append(static_cast<uint8_t>(kHexDigits[byte & 0x0F]));
}

void CByteString::FromHex() {
    std::vector<uint8_t> out;
    // Rounded up for a lone last character: "1A2" gives 1A and 02.
    out.reserve((bytes_.size() + 1) / 2);
    for (size_t i = 0; i < bytes_.size(); i += 2) {
        if (i + 1 < bytes_.size())
            out.push_back(static_cast<uint8_t>(NibbleOf(bytes_[i]) << 4 | NibbleOf(bytes_[i + 1])));
        else
            out.push_back(NibbleOf(bytes_[i]));
    }
    bytes_ = std::move(out);
}
