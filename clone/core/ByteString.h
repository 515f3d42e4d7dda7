#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A bounded byte string: frames are built and taken apart with it. It never grows past its capacity;
// bytes beyond it are dropped.
class CByteString {
public:
    static constexpr uint16_t kDefaultCapacity = 255;

    CByteString() = default;
    CByteString(const CByteString& other) = default;
    CByteString& operator=(const CByteString& other) = default;
    // The characters of a zero-terminated string become bytes.
    CByteString& operator=(const char* text);
    CByteString& operator=(uint8_t byte);

    CByteString& Append(uint8_t byte);
    CByteString& Append(const char* text);
    CByteString& Append(const CByteString& other);

    void Empty() { bytes_.clear(); }
    // An index at or past the end gives the last byte; an empty string gives 0.
    uint8_t GetAt(size_t index) const;
    uint16_t GetLength() const { return static_cast<uint16_t>(bytes_.size()); }
    uint16_t GetCapacity() const { return capacity_; }
    const uint8_t* GetBuffer() const { return bytes_.data(); }
    bool Differs(const CByteString& other) const { return bytes_ != other.bytes_; }

    // Keeps the bytes from start on, at most count of them.
    void Mid(size_t start, size_t count);
    // Every byte becomes two upper-case hexadecimal characters, high nibble first.
    void ToHex();
    void SetHexByte(uint8_t byte);
    // Every pair of characters becomes one byte; a lone last character a byte of its own. Only 0-9
    // and A-F carry values; every other character counts as 0.
    void FromHex();

private:
    uint16_t capacity_ = kDefaultCapacity;
    std::vector<uint8_t> bytes_;
};
