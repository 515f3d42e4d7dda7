#pragma once
// The utility's own copy of the transceiver's memory image. Writes outside it are refused and
// reported; reads outside it give 0.
#include "adjust/core/Common.h"

#include <cstdint>
#include <vector>

class clsCmcEeprom {
public:
    static constexpr int32_t kImageSize = 0x3000;

    clsCmcEeprom() { set_eeSize(kImageSize); }

    // A new size gives a new, zeroed image.
    void set_eeSize(int32_t size);
    int32_t eeSize() const { return eeSize_; }

    int16_t ReadByte(int32_t adr) const;
    int16_t WriteByte(int32_t adr, uint8_t data); // 0 stored, 1 refused
    bool ReadBit(int32_t adr, int bit) const;
    int16_t FillBlock(int32_t adr, uint8_t data, int32_t siz);
    int16_t WriteBlock(int32_t adr, const ByteString& data);
    // Addresses outside the image read as 0.
    ByteString ReadBlock(int32_t adr, int32_t siz) const;

private:
    bool InRange(int64_t adr) const { return adr >= 0 && adr < eeSize_; }
    // Both ends of a block of siz bytes from adr.
    bool BlockInRange(int32_t adr, int64_t siz) const { return InRange(adr) && InRange(adr + siz - 1); }

    int32_t eeSize_ = 0;
    std::vector<uint8_t> bytes_;
};
