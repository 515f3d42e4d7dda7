/*
 * Keeps the memory image in a byte vector and checks both ends of a block before touching it, so a
 * refused write changes nothing.
 */
#include "adjust/core/CmcEeprom.h"

#include <algorithm>

void clsCmcEeprom::set_eeSize(int32_t size) {
    eeSize_ = std::max<int32_t>(size, 0);
    // One byte more than eeSize_, which InRange keeps out of reach.
    bytes_.assign(static_cast<size_t>(eeSize_) + 1, 0);
}

int16_t clsCmcEeprom::ReadByte(int32_t adr) const {
    return InRange(adr) ? bytes_[adr] : 0;
}

int16_t clsCmcEeprom::WriteByte(int32_t adr, uint8_t data) {
    if (!InRange(adr)) return 1;
    bytes_[adr] = data;
    return 0;
}

bool clsCmcEeprom::ReadBit(int32_t adr, int bit) const {
    return InRange(adr) && bit >= 0 && bit < 8 && ((bytes_[adr] >> bit) & 1) != 0;
}

int16_t clsCmcEeprom::FillBlock(int32_t adr, uint8_t data, int32_t siz) {
    // An empty block at address 0 is refused, as its last address would be -1; at address 5 it
    // passes and writes nothing.
    if (!BlockInRange(adr, siz)) return 1;
    std::fill_n(bytes_.begin() + adr, siz, data);
    return 0;
}

int16_t clsCmcEeprom::WriteBlock(int32_t adr, const ByteString& data) {
    if (!BlockInRange(adr, static_cast<int64_t>(data.size()))) return 1;
    std::copy(data.begin(), data.end(), bytes_.begin() + adr);
    return 0;
}

ByteString clsCmcEeprom::ReadBlock(int32_t adr, int32_t siz) const {
    ByteString out;
    // 64-bit arithmetic keeps adr + siz from overflowing.
    for (int64_t a = adr; a < static_cast<int64_t>(adr) + siz; ++a)
        out.push_back(static_cast<uint8_t>(ReadByte(static_cast<int32_t>(a))));
    return out;
}
