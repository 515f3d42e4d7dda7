#pragma once
#include <cstdint>
#include <vector>

// The transceiver's memory as one flat byte array. No accessor ever fails: outside the image a byte
// reads as 0xFF, a word as 0xFFFF and a bit as 1 (the erased state), and a write is dropped.
class CMemoryImage {
public:
    explicit CMemoryImage(uint32_t size = 0);
    virtual ~CMemoryImage() = default;

    void Resize(uint32_t n);
    uint32_t GetSize() const { return static_cast<uint32_t>(data_.size()); }
    void CopyFrom(const CMemoryImage& other);

    bool IsValidAddress(uint32_t address) const { return address < data_.size(); }
    // A block is valid when it starts inside and its length fits in what is left, so no length can wrap.
    bool IsValidBlock(uint32_t address, uint32_t length) const {
        return address < data_.size() && length <= data_.size() - address;
    }

    int GetByte(uint32_t address) const;
    void SetByte(uint32_t address, int value);
    uint8_t* GetBlock(uint32_t address, uint8_t* destination, uint32_t length) const;
    int PutBlock(uint32_t address, const uint8_t* source, uint32_t length);
    int GetWord(uint32_t address, int bigEndian) const;
    void PutWord(uint32_t address, int value, int bigEndian);
    int GetBit(uint32_t address, int bit) const;
    void SetBit(uint32_t address, int bit, int flag);

    const uint8_t* Data() const { return data_.data(); }

private:
    std::vector<uint8_t> data_;
};
