// The image the simulated transceiver serves.
#include "clone/core/CloneFileConverter.h"
#include "model/DefaultImages.h"
#include "tests/adjsim/AdjustSim.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {
constexpr size_t kImageSize = 0x3000;
constexpr size_t kChannels = 0x0400; // record r at 0x400 + 20 r
constexpr size_t kRecord = 20;

struct Channel {
    uint8_t rx[3]; // six decimal digits of kHz; bit 7 of the first byte: inhibited
    uint8_t tx[3];
    uint8_t power; // byte 9, bits 1-0: 11 High, 10 Low2, 0x Low1
    bool narrow;   // byte 12, bit 7
};

// Channels 1 to 8, bank 1.
const Channel kChannelTable[] = {
    {{0x45, 0x01, 0x25}, {0x45, 0x01, 0x25}, 3, false}, // 450.125, transmit the same, High, Wide
    {{0x45, 0x02, 0x50}, {0x45, 0x52, 0x50}, 2, true},  // 450.250 / 455.250, Low2, Narrow
    {{0x45, 0x15, 0x00}, {0xC5, 0x15, 0x00}, 0, false}, // 451.500, transmit inhibited, Low1
    {{0xC5, 0x20, 0x00}, {0x45, 0x20, 0x00}, 3, true},  // receive inhibited, transmit 452.000, High
    {{0x46, 0x00, 0x00}, {0x46, 0x50, 0x00}, 3, false}, // 460.000 / 465.000
    {{0x46, 0x25, 0x50}, {0x46, 0x25, 0x50}, 0, false}, // 462.550
    {{0x46, 0x71, 0x25}, {0x46, 0x71, 0x25}, 2, true},  // 467.125
    {{0x46, 0x99, 0x75}, {0x46, 0x99, 0x75}, 3, true},  // 469.975
};

// The alignment bytes of a tuned radio: address, value.
const std::pair<uint16_t, uint8_t> kAlignment[] = {
    {0x30, 0x45},                                                         // base frequency 450 MHz
    {0x31, 0x01}, {0x32, 0x02}, {0x33, 0x00}, {0x34, 0xFF}, {0x35, 0xFE}, // modulation slant per band
    {0x36, 0x00}, {0x37, 0x01}, {0x38, 0x02}, {0x39, 0x03}, {0x3A, 0x04}, // tone slant per band
    {0x3B, 0xFB}, {0x3C, 0xFC}, {0x3D, 0xFD}, {0x3E, 0xFE}, {0x3F, 0xFF}, // power slant per band
    {0x40, 0x03}, {0x41, 0xFD}, {0x42, 0x00},                             // slants by temperature
    {0x43, 0x80},                                                         // REF (transmit frequency)
    {0x44, 0x05}, {0x45, 0xFD}, {0x46, 0x0A}, {0x47, 0x00},               // BPF T1-T4: 5, -3, 10, 0
    {0x48, 0x9C}, {0x49, 0x4E}, {0x4A, 0x80}, {0x4C, 0x64},               // MOD W, MOD N, balance, CTCS/DTCS
    {0x4D, 0x28}, {0x4E, 0x5A}, {0x4F, 0xC8},                             // power L1, L2, HI
    {0x50, 0x80}, {0x51, 0x80}, {0x52, 0x7E}, {0x53, 0x7F}, {0x54, 0x81}, {0x55, 0x82}, // corrections
    {0x56, 0x1E}, {0x57, 0x46},                                                         // RSSI S1, S3
    {0xE2, 0x50},                                                                       // squelch level
};
} // namespace

std::vector<uint8_t> AdjSimDefaultImage() {
    const CMemoryImage factory = BuildT7ZRDefaultImage(0);
    std::vector<uint8_t> image(factory.Data(), factory.Data() + factory.GetSize());
    image.resize(kImageSize, 0xFF);
    const std::vector<uint8_t> blank(image.begin() + kChannels, image.begin() + kChannels + kRecord);
    size_t r = 0;
    for (const Channel& c : kChannelTable) {
        uint8_t* rec = image.data() + kChannels + kRecord * r++;
        std::copy(blank.begin(), blank.end(), rec);
        std::copy(std::begin(c.rx), std::end(c.rx), rec);
        std::copy(std::begin(c.tx), std::end(c.tx), rec + 3);
        rec[9] = static_cast<uint8_t>((rec[9] & ~0x03) | c.power);
        rec[12] = static_cast<uint8_t>(c.narrow ? rec[12] | 0x80 : rec[12] & 0x7F);
    }
    image[0x100] = 0; // bank 1: the eight channels
    image[0x101] = static_cast<uint8_t>(r);
    for (const auto& [address, value] : kAlignment) image[address] = value;
    return image;
}

bool LoadAdjSimImage(const std::string& path, std::vector<uint8_t>& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    CCloneFileConverter file;
    file.SetModelCode(0x2336);
    file.SetImageSize(kImageSize);
    const std::vector<uint8_t> base = AdjSimDefaultImage();
    for (uint32_t a = 0; a < kImageSize; ++a) file.WriteImageByte(a, base[a]);
    std::string status;
    if (file.ParseLines(status, content) == kCloneStatusOk) {
        image.resize(kImageSize);
        for (uint32_t a = 0; a < kImageSize; ++a) image[a] = static_cast<uint8_t>(file.ReadImageByte(a));
        return true;
    }
    if (content.size() == kImageSize) {
        image.assign(content.begin(), content.end());
        return true;
    }
    error = path + ": neither a clone data file of the RD-T7ZR (" + status + ") nor an image of 12,288 bytes";
    return false;
}
