#pragma once
// Continuous tone values as the editors show and read them: 0-50 the CTCSS tones, 51 "USER", 1000
// "OFF", 2000 + n the DTCS code n (three octal digits read as a decimal number) of normal polarity,
// 3000 + n the same inverted.
#include "model/Shell.h"

#include <string>
#include <string_view>

class CNode;

inline constexpr int kToneOff = 1000;
inline constexpr int kToneDtcsNormal = 2000;
inline constexpr int kToneDtcsInverted = 3000;

// The text of a tone node: its table text up to 1000, "%03dN" and "%03di" for the DTCS codes, and
// nothing for a value that has no text (which only a foreign clipboard block can bring).
std::string ToneText(const CNode& tone);

// The tone value of what a tone combo holds, or -1. After removing blanks at both ends, a text that is
// a list entry (ignoring case) gives 1000 for "OFF" and index - 1 for any other entry; otherwise the
// text in capitals, with "N" appended when it holds neither "N" nor "I", must be three octal digits
// and N or I: "023" gives 2023, "754i" 3754; "88", "0235", "N23N" give -1.
int ParseToneCode(std::string_view text, const IComboBox& list);

// Fills a tone combo's list from the tone node parent.name: "OFF" first, then the texts of the tones
// 0..51 in value order, the current tone selected when it is one of them.
void FillToneList(CNode& parent, std::string_view name, IComboBox& list);
// What a tone combo holds into the tone node parent.name, when it is longer than two characters and
// names a tone (ParseToneCode over list); otherwise the node keeps its value.
void StoreToneText(CNode& parent, std::string_view name, std::string_view text, const IComboBox& list);
