#include "model/sections/CommonSection.h"

#include "model/CodecText.h"
#include "model/SettingTable.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

constexpr uint32_t kUsrPswdAddress = 0x0080;
constexpr int kUsrPswdDigits = 4;
constexpr uint32_t kDealerPscdAddress = 0x0082;
constexpr int kDealerPscdDigits = 6;
constexpr uint32_t kComment1Address = 0x0140;
constexpr uint32_t kComment2Address = 0x0150;

// Common 1 in node order: the passwords and comments have codecs of their own below, and the
// squelch level none (the squelch level in the image is the set mode's).
const SettingRow kCommon1Rows[] = {
    StrRow("UsrPswd"),
    StrRow("DealerPscd"),
    BitRow({"PwrOnPswd", 0x00A5, 5, 1}, kOffOnTexts),
    BitRow({"SetModeAcs", 0x00A3, 3, 1}, kInhibitEnableTexts),
    // Timers, in whole steps.
    NumRow({"AutoResTimA", 0x00C0, 0, 8}, 0, 0, 0, 255),
    NumRow({"AutoResTimB", 0x00C1, 0, 8}, 0, 0, 0, 255),
    NumRow({"InATim", 0x00C2, 0, 8}, 0, 0, 0, 255),
    NumRow({"SqlLvl", 0, 0, 0}, 0, 0, 0, 255),
    NumRow({"TotTim", 0x00BC, 0, 8}, 0, 0, 0, 255),
    NumRow({"PenaltyTim", 0x00BD, 0, 8}, 0, 0, 0, 255),
    // What happens when the time-out timer runs off.
    BitRow({"IdOut", 0x00A3, 5, 1}, kOffOnTexts),
    BitRow({"BeepOn", 0x00A3, 4, 1}, kOffOnTexts),
    StrRow("Comment1"),
    StrRow("Comment2"),
};

const OwnedBits kCommon1Owned[] = {
    {0x0080, 5, 0xFF},  // UsrPswd 0x0080-0x0081, DealerPscd 0x0082-0x0084
    {0x00A3, 1, 0x38},  // SetModeAcs 3, BeepOn 4, IdOut 5
    {0x00A5, 1, 0x20},  // PwrOnPswd 5
    {0x00BC, 2, 0xFF},  // TotTim, PenaltyTim
    {0x00C0, 3, 0xFF},  // AutoResTimA, AutoResTimB, InATim
    {0x0140, 32, 0xFF}, // Comment1, Comment2
};

constexpr TextEntry kTonBurstTexts[] = {{"Notone", 0}, {"Phase", 1}};
constexpr TextEntry kScrmTypeTexts[] = {{"Rolling", 0}, {"Non-Rolling", 1}};
constexpr TextEntry kScrmGrpTexts[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
constexpr TextEntry kSyncCapTexts[] = {{"Standard", 0}, {"Continuous", 1}};
constexpr TextEntry kTonStrTimTexts[] = {{"OFF", 0}, {"0.300", 1}, {"0.600", 2}, {"1.100", 3}};

// Common 2 in node order.
const SettingRow kCommon2Rows[] = {
    NumRow({"LckOutPenTim", 0x00BE, 0, 8}, 0, 0, 0, 255),
    BitRow({"TonBurst", 0x00A2, 3, 1}, kTonBurstTexts),
    NumRow({"RevBurst", 0x00AA, 0, 8}, 0, 0, 0, 255),
    BitRow({"ScrmType", 0x0085, 3, 1}, kScrmTypeTexts),
    // Group codes 1-4 are stored as 0-3.
    NumRow({"ScrmGrp", 0x0085, 0, 2, [](int bits) { return bits + 1; },
            [](int value) { return std::clamp(value - 1, 0, 3); }},
           1, 1, 1, 4, kScrmGrpTexts),
    // Continuous capture is both bits set; any other pattern is standard.
    BitRow({"SyncCap", 0x0085, 6, 2, [](int bits) { return bits == 3 ? 1 : 0; },
            [](int value) { return value == 1 ? 3 : 0; }},
           kSyncCapTexts),
    BitRow({"ManDnOn", 0x00A2, 4, 1}, kOffOnTexts),
    NumRow({"ManDnTim", 0x00C6, 0, 8}, 0, 0, 0, 255),
    NumRow({"TonStrTim", 0x0085, 4, 2, nullptr, [](int value) { return std::clamp(value, 0, 3); }}, 0, 0, 0,
           255, kTonStrTimTexts),
    BitRow({"TrDataOut", 0x00A3, 2, 1}, kInhibitEnableTexts),
};

const OwnedBits kCommon2Owned[] = {
    {0x0085, 1, 0xFB}, // ScrmGrp 1-0, ScrmType 3, TonStrTim 5-4, SyncCap 7-6
    {0x00A2, 1, 0x18}, // TonBurst 3, ManDnOn 4
    {0x00A3, 1, 0x04}, // TrDataOut 2
    {0x00AA, 1, 0xFF}, // RevBurst
    {0x00BE, 1, 0xFF}, // LckOutPenTim
    {0x00C6, 1, 0xFF}, // ManDnTim
};

// A password is stored as hexadecimal digits, one per nibble, high nibble first.
void DecodeDigits(const CodecContext& ctx, uint32_t address, int digits, CNode& node) {
    uint8_t bytes[4] = {};
    for (int i = 0; i < (digits + 1) / 2; ++i)
        bytes[i] = static_cast<uint8_t>(ctx.image.GetByte(address + i));
    node.SetText(NibblesToHex(bytes, digits));
}

// Short texts count as padded with "0"; characters after the last digit are ignored, and a character
// that is no hexadecimal digit stores 0.
void EncodeDigits(const CodecContext& ctx, uint32_t address, int digits, const CNode& node) {
    std::string text = node.GetText();
    text.resize(std::max(text.size(), static_cast<size_t>(digits)), '0');
    uint8_t bytes[4] = {};
    for (int k = 0; k < digits; ++k) SetNibble(bytes, k, HexDigitValue(text[k]));
    for (int i = 0; i < (digits + 1) / 2; ++i) ctx.image.SetByte(address + i, bytes[i]);
}

// The comment lines are plain characters: no display escapes, and every control code (0x10-0x1F too)
// and every byte above 0x7F is a blank.
char CommentChar(char c) {
    auto b = static_cast<unsigned char>(c);
    return (b < 0x20 || b > 0x7F) ? ' ' : c;
}

void DecodeComment(const CodecContext& ctx, uint32_t address, CNode& node) {
    std::string text(kCommentWidth, ' ');
    for (size_t i = 0; i < kCommentWidth; ++i)
        text[i] = CommentChar(static_cast<char>(ctx.image.GetByte(address + static_cast<uint32_t>(i))));
    TrimRightBlanks(text);
    node.SetText(text);
}

void EncodeComment(const CodecContext& ctx, uint32_t address, const CNode& node) {
    std::string text = node.GetText();
    text.resize(kCommentWidth, ' ');
    for (size_t i = 0; i < kCommentWidth; ++i)
        ctx.image.SetByte(address + static_cast<uint32_t>(i),
                          static_cast<unsigned char>(CommentChar(text[i])));
}

} // namespace

void BuildCommon1Nodes(CTreeBuilder& b, CNode* commonSet) {
    BuildSettings(b, b.Group(commonSet, "Common1"), kCommon1Rows);
}

void BuildCommon2Nodes(CTreeBuilder& b, CNode* commonSet) {
    BuildSettings(b, b.Group(commonSet, "Common2"), kCommon2Rows);
}

void DecodeCommon1(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Common1");
    DecodeDigits(ctx, kUsrPswdAddress, kUsrPswdDigits, ChildOf(g, "UsrPswd"));
    DecodeDigits(ctx, kDealerPscdAddress, kDealerPscdDigits, ChildOf(g, "DealerPscd"));
    DecodeSettings(ctx.image, g, kCommon1Rows);
    DecodeComment(ctx, kComment1Address, ChildOf(g, "Comment1"));
    DecodeComment(ctx, kComment2Address, ChildOf(g, "Comment2"));
}

void EncodeCommon1(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Common1");
    EncodeDigits(ctx, kUsrPswdAddress, kUsrPswdDigits, ChildOf(g, "UsrPswd"));
    EncodeDigits(ctx, kDealerPscdAddress, kDealerPscdDigits, ChildOf(g, "DealerPscd"));
    EncodeSettings(ctx.image, g, kCommon1Rows);
    EncodeComment(ctx, kComment1Address, ChildOf(g, "Comment1"));
    EncodeComment(ctx, kComment2Address, ChildOf(g, "Comment2"));
}

void DecodeCommon2(const CodecContext& ctx) {
    DecodeSettings(ctx.image, ctx.Node("CommonSet.Common2"), kCommon2Rows);
}

void EncodeCommon2(const CodecContext& ctx) {
    EncodeSettings(ctx.image, ctx.Node("CommonSet.Common2"), kCommon2Rows);
}

std::span<const OwnedBits> Common1OwnedBits() {
    return kCommon1Owned;
}

std::span<const OwnedBits> Common2OwnedBits() {
    return kCommon2Owned;
}

std::string CloneFileComment(const CNode& root) {
    const CNode& common1 = ChildOf(ChildOf(root, "CommonSet"), "Common1");
    std::string comment = ChildOf(common1, "Comment1").GetText() + ChildOf(common1, "Comment2").GetText();
    if (comment.size() > kCloneFileCommentLength) comment.resize(kCloneFileCommentLength);
    return comment;
}
