/*
 * Converts tone values to text and back, and connects tone combos to their nodes. The list that
 * FillToneList builds fixes the index arithmetic of ParseToneCode, so the two must change
 * together.
 */
#include "editors/forms/ToneCode.h"

#include "editors/forms/ComboList.h"
#include "model/Node.h"
#include "model/NodeAccess.h"

#include <cctype>
#include <cstdio>

std::string ToneText(const CNode& tone) {
    int v = tone.GetInt();
    // Values up to 1000 have texts of their own; 1001 to 1999 and those from 4000 match no branch
    // and give an empty text.
    if (v <= kToneOff) return tone.GetText();
    char text[16] = "";
    if (v >= kToneDtcsNormal && v < kToneDtcsInverted)
        std::snprintf(text, sizeof text, "%03dN", v - kToneDtcsNormal);
    else if (v >= kToneDtcsInverted && v < kToneDtcsInverted + 1000)
        std::snprintf(text, sizeof text, "%03di", v - kToneDtcsInverted);
    return text;
}

int ParseToneCode(std::string_view text, const IComboBox& list) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    int entry = FindStringExact(list, -1, text);
    // "OFF" occupies index 0, so tone 0 is entry 1 and tone 51 entry 52.
    if (entry >= 0) return EqualsNoCase(list.GetItemText(entry), "OFF") ? kToneOff : entry - 1;

    std::string code(text);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The suffix comes before the length test: "023" becomes "023N" and passes, "88" becomes "88N"
    // and fails.
    if (code.find_first_of("NI") == std::string::npos) code += 'N';
    if (code.size() != 4) return -1;
    for (int i = 0; i < 3; ++i)
        if (code[i] < '0' || code[i] > '7') return -1;
    if (code[3] != 'N' && code[3] != 'I') return -1;
    int n = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
    return n + (code[3] == 'N' ? kToneDtcsNormal : kToneDtcsInverted);
}

void FillToneList(CNode& parent, std::string_view name, IComboBox& list) {
    FillComboFromRange(&parent, name, list, kToneOff, kToneOff, 1);
    // The final 0 adds these entries after "OFF" instead of starting the list again.
    FillComboFromRange(&parent, name, list, 0, 51, 0);
}

void StoreToneText(CNode& parent, std::string_view name, std::string_view text, const IComboBox& list) {
    if (text.size() < 3) return;
    int value = ParseToneCode(text, list);
    if (value != -1) SetChildInt(&parent, name, value);
}
