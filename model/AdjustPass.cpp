#include "model/AdjustPass.h"

#include "model/Codec.h"
#include "model/CodecText.h"
#include "model/ModelManager.h"
#include "model/sections/CommonSection.h"
#include "model/sections/ContToneSection.h"
#include "model/sections/DtmfSection.h"
#include "model/sections/ExpertSection.h"
#include "model/sections/FiveToneSection.h"
#include "model/sections/KeyDispSection.h"
#include "model/sections/MakerSection.h"
#include "model/sections/MchSection.h"
#include "model/sections/ScanListSection.h"
#include "model/sections/SetModeSection.h"
#include "model/sections/TwoToneSection.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace {

// The maker mark, stamped into both halves of the image; no terminator.
constexpr uint8_t kMakerMark[] = {'V', 'O', 'R', 'N', ' ', 'I', 'n', 'c'};
constexpr uint32_t kMakerMarkAddresses[] = {0x1FF8, 0x2FF8};

// Model code and sub-code bytes, restored as two ranges.
constexpr uint32_t kModelCodeAddress = 0x0000, kModelSubCodeAddress = 0x0002, kModelCodeLength = 2;

// Summary bytes.
constexpr uint32_t kFirstChannelAddress = 0x00E6;      // record index 0..255
constexpr uint32_t kFirstScanListAddress = 0x00E9;     // list index 0..9
constexpr uint32_t kFirstAutodialAddress = 0x00EA;     // entry number 1..8
constexpr uint32_t kBankFirstPositionAddress = 0x00F0; // + b: position inside bank b + 1

constexpr int kChannels = 256;
constexpr int kBanks = 16;
constexpr uint32_t kChannelRecords = 0x0400;
constexpr uint32_t kChannelRecordSize = 20;

constexpr int kAutodialEntries = 8;
constexpr int kScanLists = 10;
constexpr uint32_t kScanListRecords = 0x0220;
constexpr uint32_t kScanListStride = 34;
constexpr uint32_t kScanListFlagsOffset = 32; // bits 1-0: the base mode, 0 meaning "Scan OFF"

// The tone code records: receive entry c (c = 0 for the group entry) at 0x1A1C + 9c; bytes 0-3 of the
// group entry are the tail of the last transmit record, so only its bytes 4-8 are restored.
constexpr uint32_t kRxRecordTail = 0x1A20; // + 9c: bytes 4-8 of entry c
constexpr uint32_t kRxRecordStride = 9;
constexpr uint32_t kRxTailLength = 5, kRxHeadLength = 4;
constexpr int kTwoToneRxChannels = 4;  // CH1-CH3, CHG
constexpr int kFiveToneRxChannels = 9; // CH1-CH8, CHG
constexpr int kFiveToneTxChannels = 32;

// LMR keeps no 5-tone transmit codes: records 1..31 get an empty code. Record 0 is the 2-tone
// transmit code's.
constexpr uint32_t kTxRecords = 0x1960, kTxRecordStride = 6;
constexpr int kTxRecordCount = 32;
constexpr uint8_t kEmptyTxCode[] = {0x01, 0xFF, 0xFF, 0xFF};

// Option-port flags: flag i (0..5) is bit 1 + i % 3 of 0x00A6 (OPT1x) or 0x00A7 (OPT2x); its partner,
// the output's level bit, is bit 5 + i % 3 of the same byte.
constexpr uint32_t kOptFlagAddress[] = {0x00A6, 0x00A7};
constexpr int kOptFlagLowBit = 1, kOptLevelLowBit = 5, kOptOutputsPerPort = 3;
constexpr int kOptFirstCode = 0x30, kOptLastCode = 0x3B, kOptSecondPortCode = 0x36;
constexpr uint32_t kConvKeyAddress = 0x00D0;
constexpr int kConvKeys = 8;
// A key with "ID-MR Select" sets bit 0 of 0x00A2.
constexpr int kIdMrSelectCode = 0x20;
constexpr uint32_t kIdMrSelectAddress = 0x00A2;
constexpr int kIdMrSelectBit = 0;

// PLL reference pair for the two reference oscillators ("15.6" = 0, "16.2" = 1).
constexpr uint32_t kPllRefAddress = 0x0013;
constexpr uint8_t kPllRefPair[2][2] = {{0x3B, 0x41}, {0x39, 0x3F}};

// Reserved bits and bytes that get their factory value (restore) or are cleared. bit < 0: the whole
// byte.
enum class Fix { Restore, Clear };
struct ReservedField {
    Fix fix;
    uint32_t address;
    int bit;
};

// LMR only, from the LMR image: the PMR-only settings that LMR hides (PTT call at inaudible, link A
// timer, MR/code display, inactive timer, auto channel call).
constexpr ReservedField kLmrReserved[] = {
    {Fix::Restore, 0x00A3, 6},  {Fix::Restore, 0x00AE, -1}, {Fix::Restore, 0x00A1, 1},
    {Fix::Restore, 0x00C2, -1}, {Fix::Restore, 0x00A2, 1},
};

// Both editions, from the edition's image.
constexpr ReservedField kReserved[] = {
    {Fix::Restore, 0x00A1, 5},  {Fix::Restore, 0x00A5, 6}, {Fix::Clear, 0x00A5, 4},
    {Fix::Clear, 0x00A5, 3},    {Fix::Clear, 0x00A5, 1},   {Fix::Clear, 0x00A5, 0},
    {Fix::Restore, 0x00E8, -1}, {Fix::Restore, 0x0091, 5}, {Fix::Restore, 0x0091, 4},
    {Fix::Restore, 0x0091, 3},  {Fix::Restore, 0x0091, 2}, {Fix::Restore, 0x0091, 1},
    {Fix::Restore, 0x0091, 0},  {Fix::Clear, 0x00A2, 0},
};

template <size_t N> void Apply(const CodecContext& ctx, int model, const ReservedField (&fields)[N]) {
    for (const ReservedField& f : fields) {
        if (f.fix == Fix::Clear)
            ctx.image.SetBit(f.address, f.bit, 0);
        else if (f.bit < 0)
            ctx.defaults.RestoreByte(model, f.address);
        else
            ctx.defaults.RestoreBit(model, f.address, f.bit);
    }
}

// Channels (or bank positions) offered from the highest down: the lowest one that is not inhibited
// wins, and when every offered one is inhibited, the lowest of them. Index 255 is a real channel, so
// "found" is a flag of its own rather than a reserved index.
struct FirstUsable {
    int index = 0;
    bool found = false;
    bool usable = false; // index is not inhibited

    void Offer(int i, bool inhibited) {
        if (inhibited && usable) return;
        index = i;
        found = true;
        usable = usable || !inhibited;
    }
    int Result() const { return found ? index : 0; }
};

// Restores every record inside a bank from the default image (the encoder then writes the channel's
// own fields over it) and derives the first usable channel and the first usable position of each bank.
// Channels beyond the sum of the bank sizes are neither restored nor considered.
void RestoreBanks(const CodecContext& ctx) {
    const CNode& mch = ctx.Node("Mch");
    int start[kBanks], size[kBanks];
    for (int b = 0, total = 0; b < kBanks; ++b) {
        start[b] = total;
        size[b] = ChildOf(mch, "BnkSet" + std::to_string(b + 1)).GetInt();
        total += size[b];
    }
    FirstUsable channel;
    for (int b = kBanks - 1; b >= 0; --b) {
        FirstUsable position;
        for (int pos = size[b] - 1; pos >= 0; --pos) {
            int c = start[b] + pos;
            if (c >= kChannels) continue; // the decoder never lets the banks sum past 256
            ctx.defaults.RestoreRange(ctx.edition, kChannelRecords + kChannelRecordSize * c,
                                      kChannelRecordSize);
            const CNode& slot = ChildOf(mch, "CH" + std::to_string(c + 1));
            if (ChildOf(slot, "ChOn").GetInt() != 1) continue;
            bool inhibited = ChildOf(slot, "InhCh").GetInt() != 0;
            channel.Offer(c, inhibited);
            position.Offer(pos, inhibited);
        }
        ctx.image.SetByte(kBankFirstPositionAddress + b, position.Result());
    }
    ctx.image.SetByte(kFirstChannelAddress, channel.Result());
}

// Entry number (1..8) of the first autodial entry with digits, 1 when none has any.
void PassAutodial(const CodecContext& ctx) {
    int first = 1;
    for (int i = kAutodialEntries - 1; i >= 0; --i) {
        DecodeDtmfEntry(ctx, i);
        EncodeDtmfEntry(ctx, i);
        const CNode& entry = ctx.Node("DTMFAutoD.DTMFDial.AD" + std::to_string(i + 1));
        if (!ChildOf(entry, "Code").GetText().empty()) first = i + 1;
    }
    ctx.image.SetByte(kFirstAutodialAddress, first);
}

// The scan mode as the image holds it after the encode: with the rotary selector on banks the
// rotary-selector modes are written as "Scan OFF" although the node keeps them.
bool ScanListHasMode(const CMemoryImage& image, int j) {
    return GetBits(image, kScanListRecords + kScanListStride * j + kScanListFlagsOffset, 0, 2) != 0;
}

// Index (0..9) of the first scan list with a mode, 0 when none has one.
void PassScanLists(const CodecContext& ctx) {
    // The scan list encoder reads the rotary selector from the tree: take it from this image, not from
    // the document that was open before.
    DecodeKeyDisp(ctx);
    int first = 0;
    for (int j = kScanLists - 1; j >= 0; --j) {
        DecodeScanList(ctx, j);
        EncodeScanList(ctx, j);
        if (ScanListHasMode(ctx.image, j)) first = j;
    }
    ctx.image.SetByte(kFirstScanListAddress, first);
}

// Receive entries: the record's reserved bytes come from the default image, then the entry is written
// over them. Entry ch of count is record ch + 1, the last one (the group entry) record 0.
template <typename Decode, typename Encode>
void PassRxEntries(const CodecContext& ctx, int model, int count, Decode decode, Encode encode) {
    for (int ch = 0; ch < count; ++ch) {
        decode(ctx, ch);
        bool group = ch == count - 1;
        uint32_t tail = kRxRecordTail + kRxRecordStride * (group ? 0 : ch + 1);
        ctx.defaults.RestoreRange(model, tail, kRxTailLength);
        if (!group) ctx.defaults.RestoreRange(model, tail - kRxHeadLength, kRxHeadLength);
        encode(ctx, ch);
    }
}

void PassToneSections(const CodecContext& ctx) {
    if (ctx.edition == kEditionLMR) {
        PassRxEntries(ctx, kEditionLMR, kTwoToneRxChannels, DecodeTwoToneRxCode, EncodeTwoToneRxCode);
        DecodeTwoToneTxCode(ctx);
        EncodeTwoToneTxCode(ctx);
        for (int a = 1; a < kTxRecordCount; ++a)
            ctx.image.PutBlock(kTxRecords + kTxRecordStride * a, kEmptyTxCode, sizeof kEmptyTxCode);
    } else {
        // The code encoders take the group tone from the common settings in the tree: take those from
        // this image too, not from the document that was open before.
        DecodeFiveToneCom(ctx);
        PassRxEntries(ctx, ctx.edition, kFiveToneRxChannels, DecodeFiveToneRxCode, EncodeFiveToneRxCode);
        for (int k = 0; k < kFiveToneTxChannels; ++k) {
            DecodeFiveToneTxCode(ctx, k);
            EncodeFiveToneTxCode(ctx, k);
        }
        DecodeFiveToneUserTones(ctx);
        EncodeFiveToneUserTones(ctx);
        DecodeFiveToneFormats(ctx);
        EncodeFiveToneFormats(ctx);
    }
}

using SectionCodec = void (*)(const CodecContext&);
struct SectionPass {
    SectionCodec decode, encode;
};

constexpr SectionPass kCommonSections[] = {
    {DecodeKeyDisp, EncodeKeyDisp}, {DecodeCommon1, EncodeCommon1}, {DecodeCommon2, EncodeCommon2},
    {DecodeExpert, EncodeExpert},   {DecodeSetMode, EncodeSetMode},
};

// Marks the outputs that some conventional key drives, and clears the level bit of every other output.
void DeriveOptionPorts(const CodecContext& ctx) {
    CMemoryImage& image = ctx.image;
    for (uint32_t address : kOptFlagAddress)
        for (int i = 0; i < kOptOutputsPerPort; ++i) image.SetBit(address, kOptFlagLowBit + i, 0);
    bool used[std::size(kOptFlagAddress)][kOptOutputsPerPort] = {};
    for (int k = 0; k < kConvKeys; ++k) {
        int v = image.GetByte(kConvKeyAddress + k);
        if (v >= kOptFirstCode && v <= kOptLastCode) {
            int port = v >= kOptSecondPortCode ? 1 : 0, output = (v - kOptFirstCode) % kOptOutputsPerPort;
            used[port][output] = true;
            image.SetBit(kOptFlagAddress[port], kOptFlagLowBit + output, 1);
        } else if (v == kIdMrSelectCode) {
            image.SetBit(kIdMrSelectAddress, kIdMrSelectBit, 1);
        }
    }
    for (size_t port = 0; port < std::size(kOptFlagAddress); ++port)
        for (int output = 0; output < kOptOutputsPerPort; ++output)
            if (!used[port][output]) image.SetBit(kOptFlagAddress[port], kOptLevelLowBit + output, 0);
}

void PassMaker(const CodecContext& ctx) {
    DecodeMaker(ctx);
    EncodeMaker(ctx);
    int pll = ChildOf(ctx.Node("MakerR"), "PllRef").GetInt() == 0 ? 0 : 1;
    ctx.image.PutBlock(kPllRefAddress, kPllRefPair[pll], sizeof kPllRefPair[pll]);
}

} // namespace

int CT7ZRAdjustDataManager::Adjust() {
    const CodecContext ctx = MakeCodecContext(*GetHub());
    const int e = ctx.edition;

    for (uint32_t address : kMakerMarkAddresses) ctx.image.PutBlock(address, kMakerMark, sizeof kMakerMark);
    ctx.defaults.RestoreRange(e, kModelCodeAddress, kModelCodeLength);
    ctx.defaults.RestoreRange(e, kModelSubCodeAddress, kModelCodeLength);

    DecodeMch(ctx);
    RestoreBanks(ctx);
    EncodeMch(ctx);

    PassAutodial(ctx);

    DecodeContTones(ctx);
    EncodeContTones(ctx);

    PassScanLists(ctx);
    PassToneSections(ctx);

    for (const SectionPass& s : kCommonSections) {
        s.decode(ctx);
        s.encode(ctx);
    }

    if (e == kEditionLMR) Apply(ctx, kEditionLMR, kLmrReserved);
    Apply(ctx, e, kReserved);
    DeriveOptionPorts(ctx);

    PassMaker(ctx);
    return 1;
}
