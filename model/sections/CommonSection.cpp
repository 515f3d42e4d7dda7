#include "model/sections/CommonSection.h"

#include "model/CodecText.h"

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

// Common 1 between the two passwords and the two comments, in codec order.
const BitField kCommon1Fields[] = {
    {"PwrOnPswd", 0x00A5, 5, 1},
    {"SetModeAcs", 0x00A3, 3, 1},
    // Timers, in whole steps.
    {"AutoResTimA", 0x00C0, 0, 8},
    {"AutoResTimB", 0x00C1, 0, 8},
    {"InATim", 0x00C2, 0, 8},
    {"TotTim", 0x00BC, 0, 8},
    {"PenaltyTim", 0x00BD, 0, 8},
    // What happens when the time-out timer runs off.
    {"IdOut", 0x00A3, 5, 1},
    {"BeepOn", 0x00A3, 4, 1},
};

// Common 2 in node order.
const BitField kCommon2Fields[] = {
    {"LckOutPenTim", 0x00BE, 0, 8},
    {"TonBurst", 0x00A2, 3, 1},
    {"RevBurst", 0x00AA, 0, 8},
    {"ScrmType", 0x0085, 3, 1},
    // Group codes 1-4 are stored as 0-3.
    {"ScrmGrp", 0x0085, 0, 2, [](int bits) { return bits + 1; },
     [](int value) { return std::clamp(value - 1, 0, 3); }},
    // Continuous capture is both bits set; any other pattern is standard.
    {"SyncCap", 0x0085, 6, 2, [](int bits) { return bits == 3 ? 1 : 0; },
     [](int value) { return value == 1 ? 3 : 0; }},
    {"ManDnOn", 0x00A2, 4, 1},
    {"ManDnTim", 0x00C6, 0, 8},
    {"TonStrTim", 0x0085, 4, 2, nullptr, [](int value) { return std::clamp(value, 0, 3); }},
    {"TrDataOut", 0x00A3, 2, 1},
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
    CNode* g = b.Group(commonSet, "Common1");
    b.Str(g, "UsrPswd");
    b.Str(g, "DealerPscd");
    b.Bit(g, "PwrOnPswd", {{"OFF", 0}, {"ON", 1}});
    b.Bit(g, "SetModeAcs", {{"Inhibit", 0}, {"Enable", 1}});
    b.Num(g, "AutoResTimA", 0, 0, 0, 255);
    b.Num(g, "AutoResTimB", 0, 0, 0, 255);
    b.Num(g, "InATim", 0, 0, 0, 255);
    // No codec reads or writes it: the squelch level in the image is the set mode's.
    b.Num(g, "SqlLvl", 0, 0, 0, 255);
    b.Num(g, "TotTim", 0, 0, 0, 255);
    b.Num(g, "PenaltyTim", 0, 0, 0, 255);
    b.Bit(g, "IdOut", {{"OFF", 0}, {"ON", 1}});
    b.Bit(g, "BeepOn", {{"OFF", 0}, {"ON", 1}});
    b.Str(g, "Comment1");
    b.Str(g, "Comment2");
}

void BuildCommon2Nodes(CTreeBuilder& b, CNode* commonSet) {
    CNode* g = b.Group(commonSet, "Common2");
    b.Num(g, "LckOutPenTim", 0, 0, 0, 255);
    b.Bit(g, "TonBurst", {{"Notone", 0}, {"Phase", 1}});
    b.Num(g, "RevBurst", 0, 0, 0, 255);
    b.Bit(g, "ScrmType", {{"Rolling", 0}, {"Non-Rolling", 1}});
    b.Num(g, "ScrmGrp", 1, 1, 1, 4, {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}});
    b.Bit(g, "SyncCap", {{"Standard", 0}, {"Continuous", 1}});
    b.Bit(g, "ManDnOn", {{"OFF", 0}, {"ON", 1}});
    b.Num(g, "ManDnTim", 0, 0, 0, 255);
    b.Num(g, "TonStrTim", 0, 0, 0, 255, {{"OFF", 0}, {"0.300", 1}, {"0.600", 2}, {"1.100", 3}});
    b.Bit(g, "TrDataOut", {{"Inhibit", 0}, {"Enable", 1}});
}

void DecodeCommon1(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Common1");
    DecodeDigits(ctx, kUsrPswdAddress, kUsrPswdDigits, ChildOf(g, "UsrPswd"));
    DecodeDigits(ctx, kDealerPscdAddress, kDealerPscdDigits, ChildOf(g, "DealerPscd"));
    for (const BitField& f : kCommon1Fields) DecodeBitField(ctx.image, g, f);
    DecodeComment(ctx, kComment1Address, ChildOf(g, "Comment1"));
    DecodeComment(ctx, kComment2Address, ChildOf(g, "Comment2"));
}

void EncodeCommon1(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Common1");
    EncodeDigits(ctx, kUsrPswdAddress, kUsrPswdDigits, ChildOf(g, "UsrPswd"));
    EncodeDigits(ctx, kDealerPscdAddress, kDealerPscdDigits, ChildOf(g, "DealerPscd"));
    for (const BitField& f : kCommon1Fields) EncodeBitField(ctx.image, g, f);
    EncodeComment(ctx, kComment1Address, ChildOf(g, "Comment1"));
    EncodeComment(ctx, kComment2Address, ChildOf(g, "Comment2"));
}

void DecodeCommon2(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Common2");
    for (const BitField& f : kCommon2Fields) DecodeBitField(ctx.image, g, f);
}

void EncodeCommon2(const CodecContext& ctx) {
    CNode& g = ctx.Node("CommonSet.Common2");
    for (const BitField& f : kCommon2Fields) EncodeBitField(ctx.image, g, f);
}

std::string CloneFileComment(const CNode& root) {
    const CNode& common1 = ChildOf(ChildOf(root, "CommonSet"), "Common1");
    std::string comment = ChildOf(common1, "Comment1").GetText() + ChildOf(common1, "Comment2").GetText();
    if (comment.size() > kCloneFileCommentLength) comment.resize(kCloneFileCommentLength);
    return comment;
}
