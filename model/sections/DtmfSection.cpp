#include "model/sections/DtmfSection.h"

#include "model/CodecText.h"
#include "model/SettingTable.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr int kEntryCount = 8;

// Entry i: 24 digit nibbles in 12 bytes at 0x0378 + 13i, high nibble first, then the digit count;
// the name is 24 bytes at 0x2E70 + 24i.
constexpr uint32_t kDigitBase = 0x0378;
constexpr uint32_t kEntryStride = 13;
constexpr uint32_t kDigitBytes = 12;
constexpr uint32_t kCountOffset = 12;
constexpr int kMaxDigits = 24;
constexpr uint32_t kNameBase = 0x2E70;
constexpr uint32_t kNameWidth = 24;

// The symbol of each nibble value. Encode reads the digits as hexadecimal, so the star and the hash
// are stored as the nibbles of "E" and "F".
constexpr char kDtmfSymbols[] = "0123456789ABCD*#";
constexpr char kStar = kDtmfSymbols[14], kHash = kDtmfSymbols[15];

const SettingRow kDtmfComRows[] = {
    NumRow({"DTMFTim", 0x00B1, 0, 8}, 0, 0, 0, 255),
    NumRow({"1stTim", 0x00B2, 0, 8}, 0, 0, 0, 255),
    NumRow({"MarkTim", 0x00B3, 0, 8}, 0, 0, 0, 255),
};

const OwnedBits kDtmfOwned[] = {
    {0x00B1, 3, 0xFF},   // DTMFTim, 1stTim, MarkTim
    {0x0378, 104, 0xFF}, // eight entries: 12 digit bytes and the count
    {0x2E70, 192, 0xFF}, // eight names of 24 bytes
};

void CheckEntry(int i) {
    if (i < 0 || i >= kEntryCount) throw std::out_of_range("DTMF autodial entry index " + std::to_string(i));
}

CNode& EntryNode(const CodecContext& ctx, int i) {
    return ctx.Node("DTMFAutoD.DTMFDial.AD" + std::to_string(i + 1));
}

} // namespace

void BuildDtmfNodes(CTreeBuilder& builder, CNode* dtmfAutoD) {
    CNode* dial = builder.Group(dtmfAutoD, "DTMFDial");
    for (int i = 1; i <= kEntryCount; ++i) {
        CNode* entry = builder.Group(dial, "AD" + std::to_string(i));
        builder.Str(entry, "Code");
        builder.Str(entry, "Text");
    }
    BuildSettings(builder, builder.Group(dtmfAutoD, "DTMFCom"), kDtmfComRows);
}

void DecodeDtmfEntry(const CodecContext& ctx, int i) {
    CheckEntry(i);
    CNode& entry = EntryNode(ctx, i);
    uint32_t base = kDigitBase + kEntryStride * i;
    uint8_t digits[kDigitBytes] = {};
    ctx.image.GetBlock(base, digits, kDigitBytes);
    int count = std::min(ctx.image.GetByte(base + kCountOffset), kMaxDigits);
    std::string code;
    for (int k = 0; k < count; ++k) code += kDtmfSymbols[GetNibble(digits, k)];
    ChildOf(entry, "Code").SetText(code);
    DecodeTextFieldInto(ctx.image, kNameBase + kNameWidth * i, kNameWidth, ChildOf(entry, "Text"));
}

void EncodeDtmfEntry(const CodecContext& ctx, int i) {
    CheckEntry(i);
    const CNode& entry = EntryNode(ctx, i);
    uint32_t base = kDigitBase + kEntryStride * i;
    std::string code = ChildOf(entry, "Code").GetText().substr(0, kMaxDigits);
    std::replace(code.begin(), code.end(), kStar, 'E');
    std::replace(code.begin(), code.end(), kHash, 'F');
    RemoveBlanks(code);
    auto n = static_cast<uint32_t>(code.size());
    // Bytes past the digits, and the free low nibble after an odd count, keep what the image held.
    uint8_t digits[kDigitBytes] = {};
    ctx.image.GetBlock(base, digits, kDigitBytes);
    for (uint32_t k = 0; k < n; ++k) SetNibble(digits, static_cast<int>(k), HexDigitValue(code[k]));
    if (n > 0) ctx.image.PutBlock(base, digits, (n + 1) / 2);
    ctx.image.SetByte(base + kCountOffset, static_cast<int>(n));
    EncodeTextFieldFrom(ctx.image, kNameBase + kNameWidth * i, kNameWidth, ChildOf(entry, "Text"));
}

void DecodeDtmfEntries(const CodecContext& ctx) {
    for (int i = 0; i < kEntryCount; ++i) DecodeDtmfEntry(ctx, i);
}

void EncodeDtmfEntries(const CodecContext& ctx) {
    for (int i = 0; i < kEntryCount; ++i) EncodeDtmfEntry(ctx, i);
}

void DecodeDtmfCom(const CodecContext& ctx) {
    DecodeSettings(ctx.image, ctx.Node("DTMFAutoD.DTMFCom"), kDtmfComRows);
}

void EncodeDtmfCom(const CodecContext& ctx) {
    EncodeSettings(ctx.image, ctx.Node("DTMFAutoD.DTMFCom"), kDtmfComRows);
}

void DecodeDtmf(const CodecContext& ctx) {
    DecodeDtmfEntries(ctx);
    DecodeDtmfCom(ctx);
}

void EncodeDtmf(const CodecContext& ctx) {
    EncodeDtmfEntries(ctx);
    EncodeDtmfCom(ctx);
}

std::span<const OwnedBits> DtmfOwnedBits() {
    return kDtmfOwned;
}
