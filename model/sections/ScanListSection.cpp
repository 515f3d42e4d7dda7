#include "model/sections/ScanListSection.h"

#include "model/CodecText.h"

#include <cctype>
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
constexpr int kModeBCount = 4;
constexpr int kModeMax = 5;

// Mode in the flags byte: bits 1-0 the base mode, bit 5 the rotary-selector form of modes 2 and 3.
constexpr int kModeBit1 = 1, kModeBit0 = 0, kModeRotBit = 5;

// Plain bit and byte fields: node, address (within the record for list fields), low bit, bit count.
struct Field {
    const char* node;
    uint32_t address;
    int low;
    int count;
};

constexpr Field kListFlags[] = {
    {"TextOn", kFlagsOffset, 7, 1},
    {"PwrSave", kFlagsOffset, 4, 1},
};

constexpr Field kScanCom[] = {
    {"StopTim", 0x00B5, 0, 8},
    {"ResTim", 0x00B6, 0, 8},
    {"PwrOnScan", 0x00A3, 7, 1},
    {"AutChCal", 0x00A2, 1, 1},
};

void CheckList(int j) {
    if (j < 0 || j >= kScanListCount) throw std::out_of_range("scan list index " + std::to_string(j));
}

CNode& ListNode(const CodecContext& ctx, int j) {
    return ctx.Node("ScanList.ScanModeList.List" + std::to_string(j + 1));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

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
        builder.Bit(list, "TextOn", {{"OFF", 0}, {"ON", 1}});
        builder.Bit(list, "PwrSave", {{"OFF", 0}, {"ON", 1}});
    }
    CNode* scanCom = builder.Group(scanList, "ScanCom");
    builder.Num(scanCom, "StopTim", 0, 0, 0, 255);
    builder.Num(scanCom, "ResTim", 0, 0, 0, 255);
    builder.Bit(scanCom, "PwrOnScan", {{"OFF", 0}, {"ON", 1}});
    builder.Bit(scanCom, "AutChCal", {{"OFF", 0}, {"ON", 1}});
}

void DecodeScanList(const CodecContext& ctx, int j) {
    CheckList(j);
    CNode& list = ListNode(ctx, j);
    uint32_t record = kRecordBase + kRecordStride * j, flags = record + kFlagsOffset;
    for (const Field& f : kListFlags)
        ChildOf(list, f.node).SetInt(GetBits(ctx.image, record + f.address, f.low, f.count));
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
    if (mode >= 4 && RotarySelectsBanks(ctx.root)) mode = 0;
    SetBits(ctx.image, flags, kModeRotBit, 1, mode >= 4 ? 1 : 0);
    SetBits(ctx.image, flags, kModeBit1, 1, mode >= 2 ? 1 : 0);
    SetBits(ctx.image, flags, kModeBit0, 1, mode % 2);
    EncodeTextFieldFrom(ctx.image, kNameBase + kNameWidth * j, kNameWidth, ChildOf(list, "Text"));
    for (const Field& f : kListFlags)
        SetBits(ctx.image, record + f.address, f.low, f.count, ChildOf(list, f.node).GetInt());
}

void DecodeScanLists(const CodecContext& ctx) {
    for (int j = 0; j < kScanListCount; ++j) DecodeScanList(ctx, j);
}

void EncodeScanLists(const CodecContext& ctx) {
    for (int j = 0; j < kScanListCount; ++j) EncodeScanList(ctx, j);
}

void DecodeScanCom(const CodecContext& ctx) {
    CNode& com = ctx.Node("ScanList.ScanCom");
    for (const Field& f : kScanCom)
        ChildOf(com, f.node).SetInt(GetBits(ctx.image, f.address, f.low, f.count));
}

void EncodeScanCom(const CodecContext& ctx) {
    const CNode& com = ctx.Node("ScanList.ScanCom");
    for (const Field& f : kScanCom)
        SetBits(ctx.image, f.address, f.low, f.count, ChildOf(com, f.node).GetInt());
}
