/*
 * Bounds-checked access to a byte vector that starts out zeroed. Every read or write tests its
 * address or block first, so a bad address never reaches the vector, and multi-byte accesses are
 * all or nothing.
 */
#include "model/MemoryImage.h"

#include <algorithm>
#include <cstring>

CMemoryImage::CMemoryImage(uint32_t size) : data_(size, 0) {}

// Existing contents are lost even when the size stays the same.
void CMemoryImage::Resize(uint32_t n) {
    data_.assign(n, 0);
}

// Takes over the other image's size as well as its bytes.
void CMemoryImage::CopyFrom(const CMemoryImage& other) {
    data_ = other.data_;
}

int CMemoryImage::GetByte(uint32_t address) const {
    return IsValidAddress(address) ? data_[address] : 0xFF;
}

void CMemoryImage::SetByte(uint32_t address, int value) {
    if (IsValidAddress(address)) data_[address] = static_cast<uint8_t>(value & 0xFF);
}

// An invalid block leaves destination untouched rather than filled with 0xFF, and the returned
// pointer does not reveal it.
uint8_t* CMemoryImage::GetBlock(uint32_t address, uint8_t* destination, uint32_t length) const {
    if (length != 0 && IsValidBlock(address, length))
        std::memcpy(destination, data_.data() + address, length);
    return destination;
}

int CMemoryImage::PutBlock(uint32_t address, const uint8_t* source, uint32_t length) {
    if (!IsValidBlock(address, length)) return 0;
    // An empty block inside the image is valid and writes nothing.
    if (length != 0) std::memcpy(data_.data() + address, source, length);
    return 1;
}

// Bytes 0x12, 0x34 read as 0x1234 big-endian and 0x3412 otherwise. A word starting on the last
// byte reads as 0xFFFF.
int CMemoryImage::GetWord(uint32_t address, int bigEndian) const {
    if (!IsValidBlock(address, 2)) return 0xFFFF;
    int first = data_[address], second = data_[address + 1];
    return bigEndian ? (first << 8) | second : (second << 8) | first;
}

void CMemoryImage::PutWord(uint32_t address, int value, int bigEndian) {
    if (!IsValidBlock(address, 2)) return;
    uint8_t high = static_cast<uint8_t>((value >> 8) & 0xFF), low = static_cast<uint8_t>(value & 0xFF);
    data_[address] = bigEndian ? high : low;
    data_[address + 1] = bigEndian ? low : high;
}

// A byte has bits 0-7; any other bit number reads as 0 and writes nothing, so a wrong number can
// never change a neighbouring bit.
int CMemoryImage::GetBit(uint32_t address, int bit) const {
    // The address is tested first, so outside the image even bit 9 reads as 1.
    if (!IsValidAddress(address)) return 1;
    if (bit < 0 || bit > 7) return 0;
    return (data_[address] >> bit) & 1;
}

void CMemoryImage::SetBit(uint32_t address, int bit, int flag) {
    if (!IsValidAddress(address) || bit < 0 || bit > 7) return;
    uint8_t mask = static_cast<uint8_t>(1u << bit);
    // Any nonzero flag sets the bit; the other seven keep their values.
    data_[address] = flag ? (data_[address] | mask) : (data_[address] & ~mask);
}
