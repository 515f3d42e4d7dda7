#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

#include <array>

// Memory channels: the "Mch" subtree, the channel header and the 256 channel records.
// Adds the section's nodes under its top-level group (already added to the root).
void BuildMchNodes(CTreeBuilder& builder, CNode* mch);
void DecodeMch(const CodecContext& ctx);
void EncodeMch(const CodecContext& ctx);
// The bits of the image the encoder writes.
std::span<const OwnedBits> MchOwnedBits();

// The 54 children of a channel slot "CH%d", in construction order.
namespace mchslot {
enum Child : int {
    kChOn,
    kFreqRx,
    kInhCh,
    kFreqTx,
    kInhTx,
    kCTonRx,
    kCTonTx,
    kText,
    kWidNar,
    kCompand,
    kPwrSave,
    kTOT,
    kRfPwr,
    kLockoutL,
    kLockoutP,
    kScnLst1,
    kScnInc = kScnLst1 + 10,
    kAutoResetL,
    kAutoResetP,
    k2Ton,
    kLogInOfL,
    kLogInOfP,
    kScrmOn,
    kScrmCode,
    kMoni,
    kSel,
    kCall,
    kPTT,
    kMute,
    kForm,
    kRPT,
    kRPTLng,
    kSTN,
    kSTNLng,
    kId,
    kIdLng,
    kIdPos,
    kRxCNo1,
    kCount = kRxCNo1 + 8,
};
} // namespace mchslot

// The setting nodes of a channel's fields node (its slot, or the slot Delete and Insert re-pointed it
// to), resolved at once: each child is taken from its construction position and checked by name (a
// missing one is a std::logic_error).
using MchSlotFields = std::array<CNode*, mchslot::kCount>;
MchSlotFields ResolveMchFields(const CNode& fields);
