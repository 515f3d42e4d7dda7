#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

// Expert settings: "CommonSet.Expert".
void BuildExpertNodes(CTreeBuilder& builder, CNode* commonSet);
void DecodeExpert(const CodecContext& ctx);
void EncodeExpert(const CodecContext& ctx);
// The bits of the image the encoder writes.
std::span<const OwnedBits> ExpertOwnedBits();

// Ranges of the frequency nodes: beep tones in Hz, the user CTCSS tone in 0.1 Hz.
inline constexpr int kBeepFreqMin = 400;
inline constexpr int kBeepFreqMax = 3000;
inline constexpr int kUsrCtcssFreqMin = 600;
inline constexpr int kUsrCtcssFreqMax = 3000;

// The image keeps a beep tone as the divider of a 96 kHz clock and the user tone as the divider of a
// 192 kHz clock. Decoding gives the (rounded) frequency before it is limited to the node's range.
int BeepFreqFromDivider(int divider);
int BeepDividerFromFreq(int hz);
int UsrCtcssFreqFromDivider(int divider);
int UsrCtcssDividerFromFreq(int tenthsHz);
