/*
 * Converts the ten scan lists and the common scan settings between the node tree and the memory
 * image. The tree must be built first, because decoding and encoding look their nodes up by path.
 * Each list has a name and a flags byte whose mode is spread over three separate bits; the channel
 * bits in front of that byte are not touched here. The common settings run from one row table.
 * Encoding a list also reads the rotary selector setting elsewhere in the tree, so that value must
 * be in place beforehand.
 */
#include "model/sections/ScanListSection.h"

#include "model/CodecText.h"
#include "model/NoCase.h"
#include "model/SettingTable.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kScanListCount = 10;

// Record j: 34 bytes at 0x0220 + 34j; bytes 0-31 are the channel bits (the channel codec's), byte 32
// the list's flags, byte 33 unused. Name j: 24 bytes at 0x1F00 + 24j.
constexpr uint32_t kRecordBase = 0x0220;
constexpr uint32_t kRecordStride = 34;
constexpr uint32_t kFlagsOffset = 32;
constexpr uint32_t kNameBase = 0x1F00;
constexpr uint32_t kNameWidth = 24;

// Mode 0..5; ModeB offers the first four, without the rotary-selector modes.
constexpr std::pair<const char*, int> kModeTexts[] = {
    {"Scan OFF", 0},      {"MODE1", 1},        {"MODE2(Prio-A)", 2},
    {"MODE3(Prio-A)", 3}, {"MODE2(R.Sel)", 4}, {"MODE3(R.Sel)", 5},
};
// Counts entries from the start of kModeTexts, so the plain modes must stay ahead of the
// rotary-selector ones.
constexpr int kModeBCount = 4;
constexpr int kModeMax = 5;

// Mode in the flags byte: bits 1-0 the base mode, bit 5 the rotary-selector form of modes 2 and 3.
constexpr int kModeBit1 = 1, kModeBit0 = 0, kModeRotBit = 5;

// The plain bits of a list's flags byte (addresses within the record).
constexpr BitField kListFlags[] = {
    {"TextOn", kFlagsOffset, 7, 1},
    {"PwrSave", kFlagsOffset, 4, 1},
};

// One table drives building, decoding and encoding alike, so a new row also needs its bits in
// kScanListOwned.
const SettingRow kScanComRows[] = {
    NumRow({"StopTim", 0x00B5, 0, 8}, 0, 0, 0, 255),
    NumRow({"ResTim", 0x00B6, 0, 8}, 0, 0, 0, 255),
    BitRow({"PwrOnScan", 0x00A3, 7, 1}, kOffOnTexts),
    BitRow({"AutChCal", 0x00A2, 1, 1}, kOffOnTexts),
};

const OwnedBits kScanListOwned[] = {
    {0x00A2, 1, 0x02},         // AutChCal
    {0x00A3, 1, 0x80},         // PwrOnScan
    {0x00B5, 2, 0xFF},         // StopTim, ResTim
    {0x0240, 1, 0xB3, 10, 34}, // each list's flags: bits 7, 5, 4, 1, 0
    {0x1F00, 240, 0xFF},       // ten names of 24 bytes
};

// A list's flag field at the list's record.
BitField AtRecord(const BitField& f, uint32_t record) {
    // The table's address is an offset: for j = 2 the record starts at 0x0264, so offset 32 gives
    // 0x0284.
    return {f.node, record + f.address, f.low, f.count};
}

// Runs before an address is computed: a negative j would wrap to a huge value in the unsigned
// arithmetic.
void CheckList(int j) {
    if (j < 0 || j >= kScanListCount) throw std::out_of_range("scan list index " + std::to_string(j));
}

CNode& ListNode(const CodecContext& ctx, int j) {
    return ctx.Node("ScanList.ScanModeList.List" + std::to_string(j + 1));
}

} // namespace

// A tree without the node counts as not selecting banks, so the rotary-selector modes are kept.
bool RotarySelectsBanks(CNode& root) {
    const CNode* rotSel = FindByPath(&root, "CommonSet.KeyDisp.RotSel");
    return rotSel && EqualsNoCase(rotSel->GetText(), "Bank");
}

void BuildScanListNodes(CTreeBuilder& builder, CNode* scanList) {
    CNode* modeList = builder.Group(scanList, "ScanModeList");
    for (int j = 1; j <= kScanListCount; ++j) {
        CNode* list = builder.Group(modeList, "List" + std::to_string(j));
        CNumNode* modeB = builder.Num(list, "ModeB", 0, 0, 0, 255);
        for (int m = 0; m < kModeBCount; ++m) modeB->AddText(kModeTexts[m].second, kModeTexts[m].first);
        CNumNode* mode = builder.Num(list, "Mode", 0, 0, 0, 255);
        for (const auto& [text, value] : kModeTexts) mode->AddText(value, text);
        builder.Str(list, "Text");
        for (const BitField& f : kListFlags)
            CTreeBuilder::AddTextTable(*builder.Bit(list, f.node), kOffOnTexts);
    }
    BuildSettings(builder, builder.Group(scanList, "ScanCom"), kScanComRows);
}

void DecodeScanList(const CodecContext& ctx, int j) {
    CheckList(j);
    CNode& list = ListNode(ctx, j);
    uint32_t record = kRecordBase + kRecordStride * j, flags = record + kFlagsOffset;
    for (const BitField& f : kListFlags) DecodeBitField(ctx.image, list, AtRecord(f, record));
    // Flags 0x22 has bit 1 set and bit 0 clear, giving 2; bit 5 then lifts it to 4, MODE2(R.Sel).
    int mode = GetBits(ctx.image, flags, kModeBit1, 1) * 2 + GetBits(ctx.image, flags, kModeBit0, 1);
    // The rotary-selector bit only qualifies modes 2 and 3.
    if (mode >= 2) mode += GetBits(ctx.image, flags, kModeRotBit, 1) * 2;
    ChildOf(list, "Mode").SetInt(mode > kModeMax ? kModeMax : mode);
    DecodeTextFieldInto(ctx.image, kNameBase + kNameWidth * j, kNameWidth, ChildOf(list, "Text"));
}

void EncodeScanList(const CodecContext& ctx, int j) {
    CheckList(j);
    const CNode& list = ListNode(ctx, j);
    uint32_t record = kRecordBase + kRecordStride * j, flags = record + kFlagsOffset;
    int mode = ChildOf(list, "Mode").GetInt();
    if (mode < 0) mode = 0;
    if (mode > kModeMax) mode = kModeMax;
    // Tested after clamping, so an oversized value that became 5 is caught too. Such a mode is
    // stored as Scan OFF, not as its plain form, and the tree node keeps its value.
    if (mode >= 4 && RotarySelectsBanks(ctx.root)) mode = 0;
    // Mode 5 sets all three bits, mode 4 leaves bit 0 clear. Below mode 4, bit 5 is written as 0,
    // which clears a leftover bit that decoding ignores for modes 0 and 1.
    SetBits(ctx.image, flags, kModeRotBit, 1, mode >= 4 ? 1 : 0);
    SetBits(ctx.image, flags, kModeBit1, 1, mode >= 2 ? 1 : 0);
    SetBits(ctx.image, flags, kModeBit0, 1, mode % 2);
    EncodeTextFieldFrom(ctx.image, kNameBase + kNameWidth * j, kNameWidth, ChildOf(list, "Text"));
    for (const BitField& f : kListFlags) EncodeBitField(ctx.image, list, AtRecord(f, record));
}

void DecodeScanLists(const CodecContext& ctx) {
    for (int j = 0; j < kScanListCount; ++j) DecodeScanList(ctx, j);
}

void EncodeScanLists(const CodecContext& ctx) {
    for (int j = 0; j < kScanListCount; ++j) EncodeScanList(ctx, j);
}

void DecodeScanCom(const CodecContext& ctx) {
    DecodeSettings(ctx.image, ctx.Node("ScanList.ScanCom"), kScanComRows);
}

void EncodeScanCom(const CodecContext& ctx) {
    EncodeSettings(ctx.image, ctx.Node("ScanList.ScanCom"), kScanComRows);
}

void DecodeScan(const CodecContext& ctx) {
    DecodeScanLists(ctx);
    DecodeScanCom(ctx);
}

// The two parts write separate bytes, so their order does not affect the image.
void EncodeScan(const CodecContext& ctx) {
    EncodeScanLists(ctx);
    EncodeScanCom(ctx);
}

std::span<const OwnedBits> ScanListOwnedBits() {
    return kScanListOwned;
}
