#pragma once
// Access to the memory channels under "Mch" that every channel editor shares.
#include <string_view>

class CNode;
class CT7ZRMchNode;
class CT7ZRMchFreqNode;

inline constexpr int kMchChannels = 256;
inline constexpr int kMchBanks = 16;
// Symbols of a channel text; "%A" and the like count as one.
inline constexpr int kMchTextSymbols = 12;

// Slot n of "Mch" (0 the template, 1..256 the channels) and the node that holds its settings: the
// editors always go through the slot, because Delete and Insert re-point the slots.
CT7ZRMchNode& MchSlot(const CNode& mch, int n);
CNode& MchFields(const CNode& mch, int n);
// A child of a channel's fields node by name. Every slot has its children in the same order, so the
// position found once serves all of them (checked by name, and looked up again where it differs).
CNode& MchChild(const CNode& fields, std::string_view name);
// A frequency child of a channel's fields node ("FreqRx", "FreqTx").
CT7ZRMchFreqNode& MchFreq(const CNode& fields, std::string_view name);
// Sum of the sixteen bank sizes.
int MchAssignedChannels(const CNode& mch);
