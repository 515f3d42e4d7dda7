#pragma once
#include "model/Codec.h"
#include "model/FreqNode.h"
#include "model/TreeBuilder.h"

#include <string_view>

// 2-tone signalling: "2ToneCodeCH" (RX code channels, TX code, common settings).
// Adds the section's nodes under its top-level group (already added to the root).
void Build2ToneNodes(CTreeBuilder& builder, CNode* twoToneCodeCh);
void DecodeTwoToneRxCodes(const CodecContext& ctx);
void EncodeTwoToneRxCodes(const CodecContext& ctx);
void DecodeTwoToneTxCode(const CodecContext& ctx);
void EncodeTwoToneTxCode(const CodecContext& ctx);
void DecodeTwoToneCom(const CodecContext& ctx);
void EncodeTwoToneCom(const CodecContext& ctx);
// The RX code channels, the TX code, then the common settings.
void DecodeTwoTone(const CodecContext& ctx);
void EncodeTwoTone(const CodecContext& ctx);
// The bits of the image the encoders write.
std::span<const OwnedBits> TwoToneOwnedBits();
// The beep texts of an RX code channel, 2-tone and 5-tone alike.
const CListValue::SharedTexts& RxBeepTexts();
// One RX code channel, ch = 0..3 in the tree's order: CH1, CH2, CH3, then CHG.
void DecodeTwoToneRxCode(const CodecContext& ctx, int ch);
void EncodeTwoToneRxCode(const CodecContext& ctx, int ch);

// Decoder window fit of an RX code channel. For each tone, picks the whole-hertz window near 97 % and
// 103 % of the tone, shifted in 0.2 Hz steps so that its centre lies as close to the tone as possible,
// stores it in the tone's window nodes, and then moves both tones to the centres of their windows.
// The decoder runs it on every read window, the RX code dialog when a code is confirmed.
void FitTwoToneWindows(CT7ZR2TonRxCodeChNode& entry);

// The receive record fields that the 2-tone and the 5-tone sections share: both lie on the same bytes
// and use the same bit forms.
namespace tonerecord {
// Beep, bits 2-0 of record byte 6: the radio counts "OFF" as 0 and keeps 4 for "Null".
int DecodeBeep(int bits);
int EncodeBeep(int value);
// A three-way choice in two bits (bit 0 for value 1, bit 1 for value 2); both bits set reads as 2.
int DecodeChoice(int bits);
int EncodeChoice(int value);
// Whether a text node's text leaves anything to store once unescaped and trimmed: the record's text flag.
bool HasText(std::string_view text);
} // namespace tonerecord
