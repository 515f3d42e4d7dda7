#include "model/sections/KeyDispSection.h"

#include "model/CodecText.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using C = KeyFunctionClass;

// Index = code for 0..63; the high-level option forms follow.
constexpr std::array<KeyFunction, 76> kFunctions = {{
    {0, "Null(Light)", "Null(Light)", C::Everywhere},
    {1, "CH Up", "*", C::Everywhere},
    {2, "CH Down", "#", C::Everywhere},
    {3, "Bank", "Bank", C::Everywhere},
    {4, "Scan A Start/Stop", nullptr, C::Conv},
    {5, "Scan B Start/Stop", nullptr, C::Conv},
    {6, "Scan Add/Del(Tag)", nullptr, C::Conv},
    {7, "Prio A", nullptr, C::Conv},
    {8, "Prio A (Rewrite)", nullptr, C::Conv},
    {9, "Prio B", nullptr, C::Conv},
    {10, "MR-CH 1", nullptr, C::Conv},
    {11, "MR-CH 2", nullptr, C::Conv},
    {12, "MR-CH 3", nullptr, C::Conv},
    {13, "MR-CH 4", nullptr, C::Conv},
    {14, "Moni(Audi)", nullptr, C::Conv},
    {15, "Lock", "Lock", C::Everywhere},
    {16, "High/Low", "High/Low", C::Everywhere},
    {17, "Wide/Narrow", nullptr, C::Conv},
    {18, "Compander", "Compander", C::Everywhere},
    {19, "C.Tone CH Ent", nullptr, C::Conv},
    {20, "Talk Around", nullptr, C::Conv},
    {21, "Scrambler", "Scrambler", C::Everywhere},
    {22, "Re-dial", nullptr, C::Conv},
    {23, "DTMF Autodial", nullptr, C::Conv},
    {24, "Call", nullptr, C::Conv},
    {25, "Call A (Code 30)", nullptr, C::PmrConv},
    {26, "Call B (Code 29)", nullptr, C::PmrConv},
    {27, "Emergency Single", nullptr, C::Conv},
    {28, "Emergency Repeat", nullptr, C::Conv},
    {29, "TX Code", nullptr, C::PmrConv},
    {30, "TX Code CH Up", nullptr, C::PmrConv},
    {31, "TX Code CH Down", nullptr, C::PmrConv},
    {32, "ID-MR Select", nullptr, C::PmrConv},
    {33, "User Set Mode", nullptr, C::Conv},
    {34, nullptr, nullptr, C::Nowhere},
    {35, nullptr, nullptr, C::Nowhere},
    {36, nullptr, nullptr, C::Nowhere},
    {37, nullptr, nullptr, C::Nowhere},
    {38, nullptr, nullptr, C::Nowhere},
    {39, nullptr, nullptr, C::Nowhere},
    {40, nullptr, "Turbo SpeeDial A", C::SmarTrunk},
    {41, nullptr, "Turbo SpeeDial B", C::SmarTrunk},
    {42, nullptr, "Turbo SpeeDial C", C::SmarTrunk},
    {43, nullptr, "Turbo SpeeDial D", C::SmarTrunk},
    {44, nullptr, "Trunking Group SW", C::SmarTrunk},
    {45, "Sp. Func 1", "Sp. Func 1", C::Everywhere},
    {46, "Sp. Func 2", "Sp. Func 2", C::Everywhere},
    {47, nullptr, nullptr, C::Nowhere},
    {48, "OPT11 Out/L", nullptr, C::Conv},
    {49, "OPT12 Out/L", nullptr, C::Conv},
    {50, "OPT13 Out/L", nullptr, C::Conv},
    {51, "OPT11 Momentary/L", nullptr, C::Conv},
    {52, "OPT12 Momentary/L", nullptr, C::Conv},
    {53, "OPT13 Momentary/L", nullptr, C::Conv},
    {54, "OPT21 Out/L", nullptr, C::Conv},
    {55, "OPT22 Out/L", nullptr, C::Conv},
    {56, "OPT23 Out/L", nullptr, C::Conv},
    {57, "OPT21 Momentary/L", nullptr, C::Conv},
    {58, "OPT22 Momentary/L", nullptr, C::Conv},
    {59, "OPT23 Momentary/L", nullptr, C::Conv},
    {60, nullptr, nullptr, C::Nowhere},
    {61, nullptr, nullptr, C::Nowhere},
    {62, nullptr, nullptr, C::Nowhere},
    {63, nullptr, nullptr, C::Nowhere},
    {148, "OPT11 Out/H", nullptr, C::NodeOnly},
    {149, "OPT12 Out/H", nullptr, C::NodeOnly},
    {150, "OPT13 Out/H", nullptr, C::NodeOnly},
    {151, "OPT11 Momentary/H", nullptr, C::NodeOnly},
    {152, "OPT12 Momentary/H", nullptr, C::NodeOnly},
    {153, "OPT13 Momentary/H", nullptr, C::NodeOnly},
    {154, "OPT21 Out/H", nullptr, C::NodeOnly},
    {155, "OPT22 Out/H", nullptr, C::NodeOnly},
    {156, "OPT23 Out/H", nullptr, C::NodeOnly},
    {157, "OPT21 Momentary/H", nullptr, C::NodeOnly},
    {158, "OPT22 Momentary/H", nullptr, C::NodeOnly},
    {159, "OPT23 Momentary/H", nullptr, C::NodeOnly},
}};

// KeyFunctionValid indexes the table by code.
constexpr bool IndexedByCode() {
    // Checked at compile time so that a row inserted or dropped among the first 64 stops the build
    // instead of shifting the class of later codes. The rows from 148 on are outside this check,
    // yet FindKeyFunction needs them in ascending order too.
    for (size_t c = 0; c < 64; ++c)
        if (kFunctions[c].code != static_cast<int>(c)) return false;
    return true;
}
static_assert(IndexedByCode());

// The option entries as both conventional lists offer them: each output low, then high.
constexpr std::array<KeyListEntry, 24> kOptListEntries = {{
    {"OPT11 Out/L", 48},        {"OPT11 Out/H", 148},       {"OPT12 Out/L", 49},
    {"OPT12 Out/H", 149},       {"OPT13 Out/L", 50},        {"OPT13 Out/H", 150},
    {"OPT11 Momentary/L", 51},  {"OPT11 Momentary/H", 151}, {"OPT12 Momentary/L", 52},
    {"OPT12 Momentary/H", 152}, {"OPT13 Momentary/L", 53},  {"OPT13 Momentary/H", 153},
    {"OPT21 Out/L", 54},        {"OPT21 Out/H", 154},       {"OPT22 Out/L", 55},
    {"OPT22 Out/H", 155},       {"OPT23 Out/L", 56},        {"OPT23 Out/H", 156},
    {"OPT21 Momentary/L", 57},  {"OPT21 Momentary/H", 157}, {"OPT22 Momentary/L", 58},
    {"OPT22 Momentary/H", 158}, {"OPT23 Momentary/L", 59},  {"OPT23 Momentary/H", 159},
}};

// These two come last in both conventional lists, so a longer option block moves their list
// positions but not their codes 45 and 46.
constexpr std::array<KeyListEntry, 2> kSpecialListEntries = {{{"Sp. Func 1", 45}, {"Sp. Func 2", 46}}};

// Concatenates three arrays at compile time in argument order. The result's length is the sum of
// the deduced lengths, so adding an entry to a part resizes the joined list by itself; the size
// assertions further down then have to be updated with it.
template <size_t A, size_t B, size_t N>
constexpr std::array<KeyListEntry, A + B + N> Join(const std::array<KeyListEntry, A>& a,
                                                   const std::array<KeyListEntry, B>& b,
                                                   const std::array<KeyListEntry, N>& c) {
    std::array<KeyListEntry, A + B + N> out{};
    // One running index across the three loops: each block starts where the previous one stopped,
    // and the index ends at A + B + N, so no default entry is left over.
    size_t i = 0;
    for (const auto& e : a) out[i++] = e;
    for (const auto& e : b) out[i++] = e;
    for (const auto& e : c) out[i++] = e;
    return out;
}

// Both conventional lists: their own head, then the option outputs, then the special functions.
constexpr std::array<KeyListEntry, 28> kListLmrConvHead = {{
    {"Null(Light)", 0},
    {"CH Up", 1},
    {"CH Down", 2},
    {"Bank", 3},
    {"Scan A Start/Stop", 4},
    {"Scan B Start/Stop", 5},
    {"Scan Add/Del(Tag)", 6},
    {"Prio A", 7},
    {"Prio A (Rewrite)", 8},
    {"Prio B", 9},
    {"MR-CH 1", 10},
    {"MR-CH 2", 11},
    {"MR-CH 3", 12},
    {"MR-CH 4", 13},
    {"Moni", 14}, // the key nodes call it "Moni(Audi)"; the editor translates
    {"Lock", 15},
    {"High/Low", 16},
    {"C.Tone CH Ent", 19},
    {"Talk Around", 20},
    {"Wide/Narrow", 17},
    {"DTMF Autodial", 23},
    {"Re-dial", 22},
    {"Call", 24},
    {"Emergency Single", 27},
    {"Emergency Repeat", 28},
    {"Scrambler", 21},
    {"Compander", 18},
    {"User Set Mode", 33},
}};

// Holds the LMR head's codes plus the six PMR-only ones, 25, 26 and 29 to 32. The per-key
// conventional nodes use this list in either edition, so a code valid in LMR also finds its text
// here.
constexpr std::array<KeyListEntry, 34> kListPmrConvHead = {{
    {"Null(Light)", 0},
    {"CH Up", 1},
    {"CH Down", 2},
    {"Bank", 3},
    {"Scan A Start/Stop", 4},
    {"Scan B Start/Stop", 5},
    {"Scan Add/Del(Tag)", 6},
    {"Prio A", 7},
    {"Prio A (Rewrite)", 8},
    {"Prio B", 9},
    {"MR-CH 1", 10},
    {"MR-CH 2", 11},
    {"MR-CH 3", 12},
    {"MR-CH 4", 13},
    {"Moni(Audi)", 14},
    {"Lock", 15},
    {"High/Low", 16},
    {"C.Tone CH Ent", 19},
    {"Talk Around", 20},
    {"Wide/Narrow", 17},
    {"DTMF Autodial", 23},
    {"Re-dial", 22},
    {"Call", 24},
    {"Call A (Code 30)", 25},
    {"Call B (Code 29)", 26},
    {"Emergency Single", 27},
    {"Emergency Repeat", 28},
    {"TX Code", 29},
    {"TX Code CH Up", 30},
    {"TX Code CH Down", 31},
    {"ID-MR Select", 32},
    {"Scrambler", 21},
    {"Compander", 18},
    {"User Set Mode", 33},
}};

// With the shared tail behind a 28-entry head, "OPT11 Out/H" is at position 29 here; behind the
// 34-entry PMR head it is at 35. Its code is 148 in both.
constexpr auto kListLmrConv = Join(kListLmrConvHead, kOptListEntries, kSpecialListEntries);
constexpr auto kListPmrConv = Join(kListPmrConvHead, kOptListEntries, kSpecialListEntries);

// Covers the codes KeyFunctionValid accepts in SmarTrunk mode: the Everywhere rows and the
// SmarTrunk rows. Codes 1 and 2 are labelled "*" and "#" here, where the conventional lists say
// "CH Up" and "CH Down".
constexpr KeyListEntry kListSmTr[] = {
    {"Null(Light)", 0},
    {"Bank", 3},
    {"Lock", 15},
    {"High/Low", 16},
    {"Trunking Group SW", 44},
    {"Turbo SpeeDial A", 40},
    {"Turbo SpeeDial B", 41},
    {"Turbo SpeeDial C", 42},
    {"Turbo SpeeDial D", 43},
    {"*", 1},
    {"#", 2},
    {"Scrambler", 21},
    {"Compander", 18},
    {"Sp. Func 1", 45},
    {"Sp. Func 2", 46},
};

// 28 + 24 + 2 entries; the PMR list is 34 + 24 + 2. The editors' list nodes use positions as
// values, so a changed length means changed positions.
static_assert(std::size(kListLmrConv) == 54);
static_assert(std::size(kListPmrConv) == 60);
static_assert(std::size(kListSmTr) == 15);

// Out and Momentary of one output share its level bit.
constexpr OptOutput kOptOutputs[] = {
    {"OPT11", 0x00A6, 5}, {"OPT12", 0x00A6, 6}, {"OPT13", 0x00A6, 7},
    {"OPT21", 0x00A7, 5}, {"OPT22", 0x00A7, 6}, {"OPT23", 0x00A7, 7},
};

// The index in this array is the key's byte offset within its block of eight, for both modes.
// Reordering it would assign stored functions to other keys: "Red" is at offset 4 here although it
// comes first in the tree.
constexpr const char* kKeysImageOrder[] = {"P0", "P1", "P2", "P3", "Red", "Blk", "Up", "Dn"};
constexpr const char* kKeysNodeOrder[] = {"Red", "Blk", "Up", "Dn", "P0", "P1", "P2", "P3"};

constexpr uint32_t kRfPwrSelAddress = 0x00A5;
constexpr int kRfPwrSelBit = 2;
constexpr uint32_t kDisplayAddress = 0x00A1; // bit 1 MR/code display, bits 3-2 rotary selector
constexpr int kMrCodeDispBit = 1;
constexpr int kRotSelLowBit = 2;
// The two-bit field can hold 0 to 3 but the selector has three choices, so both codec directions
// limit the value to this.
constexpr int kRotSelMax = 2;

// Joins the parts into a node name, such as "KeyP0Conv". Building, decoding and encoding share it,
// which keeps the created names and the looked-up names the same.
std::string KeyNode(const char* key, const char* mode) {
    return std::string("Key") + key + mode;
}

// A key list's texts: valued by list position, or by function code.
CListValue::SharedTexts KeyTexts(std::span<const KeyListEntry> list, bool positions) {
    CListValue::TextTable texts;
    int position = 0;
    for (const KeyListEntry& entry : list)
        texts.emplace_back(entry.text, positions ? position++ : entry.code);
    return CListValue::MakeTexts(std::move(texts));
}

// Must stay in step with EncodeKeyDisp: a new write there needs its bits listed here. Each row is
// a start address, a byte count and the mask applying to those bytes, so {0x00A6, 2, 0xE0} covers
// bits 7-5 of 0x00A6 and 0x00A7, the six level bits in kOptOutputs.
const OwnedBits kKeyDispOwned[] = {
    {0x00A1, 1, 0x0E},  // bit 1 MR/code display, bits 3-2 rotary selector
    {0x00A4, 1, 0x20},  // opening text shown
    {0x00A5, 1, 0x04},  // RF power selection
    {0x00A6, 2, 0xE0},  // option output levels
    {0x00D0, 16, 0xFF}, // conventional and SmarTrunk key functions
    {0x2E58, 24, 0xFF}, // opening text
};

} // namespace

std::span<const KeyFunction> KeyFunctionTable() {
    return kFunctions;
}

// Binary search, so it also reaches the high forms that cannot be indexed by code. A code in the
// gap, such as 100, lands on the row for 148, fails the equality test and gives nullptr.
// Unassigned codes such as 34 do have a row, whose two names are null.
const KeyFunction* FindKeyFunction(int code) {
    auto it = std::lower_bound(kFunctions.begin(), kFunctions.end(), code,
                               [](const KeyFunction& f, int c) { return f.code < c; });
    return it != kFunctions.end() && it->code == code ? &*it : nullptr;
}

// Returns the code if the edition and mode offer it, otherwise 0, which is "Null(Light)". For
// example, 25 is kept for conventional PMR but becomes 0 in LMR or SmarTrunk, and 40 is kept in
// SmarTrunk mode alone.
int KeyFunctionValid(int code, int edition, bool smarTrunk) {
    // Keeps the index inside the 64 directly indexed rows. High forms such as 148 also become 0
    // here, so callers must remove the offset first.
    if (code < 0 || code > 63) return 0;
    C cls = kFunctions[static_cast<size_t>(code)].cls;
    if (cls == C::Everywhere) return code;
    if (cls == C::Conv && !smarTrunk) return code;
    if (smarTrunk) return cls == C::SmarTrunk ? code : 0;
    // The LMR edition has no conventional-only class of its own.
    return edition == kEditionPMR && cls == C::PmrConv ? code : 0;
}

std::span<const KeyListEntry> KeyListLmrConv() {
    return kListLmrConv;
}
std::span<const KeyListEntry> KeyListPmrConv() {
    return kListPmrConv;
}
std::span<const KeyListEntry> KeyListSmTr() {
    return kListSmTr;
}

std::span<const OptOutput> OptOutputs() {
    return kOptOutputs;
}

// Takes low-form codes, 48 to 59; a high form or a non-option code gives nullptr.
const OptOutput* OptOutputOf(int code) {
    if (code < 48 || code > 59) return nullptr;
    // Codes run in threes: Out then Momentary for OPT11-13, then the same for OPT21-23. n / 6
    // picks the group and n % 3 the output, so 51 gives n = 3 and entry 0 (OPT11), while 58 gives
    // n = 10 and entry 3 + 1 = 4 (OPT22).
    int n = code - 48;
    return &kOptOutputs[3 * (n / 6) + n % 3];
}

std::span<const char* const> KeyNamesImageOrder() {
    return kKeysImageOrder;
}
std::span<const char* const> KeyNamesNodeOrder() {
    return kKeysNodeOrder;
}

void BuildKeyDispNodes(CTreeBuilder& b, CNode* commonSet) {
    CNode* g = b.Group(commonSet, "KeyDisp");
    // The selection lists are list sources for the editors (value = list position); no codec uses them.
    b.Num(g, "Key_Conv_LMR", 0, 0, 0, 255, KeyTexts(kListLmrConv, true));
    b.Num(g, "Key_Conv_PMR", 0, 0, 0, 255, KeyTexts(kListPmrConv, true));
    // Every key of a mode reads one table.
    const CListValue::SharedTexts conv = KeyTexts(kListPmrConv, false);
    for (const char* key : kKeysNodeOrder) b.Num(g, KeyNode(key, "Conv"), 0, 0, 0, 255, conv);
    b.Num(g, "Key_SmTr", 0, 0, 0, 255, KeyTexts(kListSmTr, true));
    const CListValue::SharedTexts smTr = KeyTexts(kListSmTr, false);
    for (const char* key : kKeysNodeOrder) b.Num(g, KeyNode(key, "SmTr"), 0, 0, 0, 255, smTr);
    b.Bit(g, "RFPwrSel", {{"MR CH individual", 0}, {"Override", 1}});
    b.Bit(g, "MRCodeDisp", {{"MR CH", 0}, {"MR CH+TX CODE CH", 1}});
    b.Num(g, "RotSel", 0, 0, 0, 255, {{"MR CH", 0}, {"MR CH(Home)", 1}, {"Bank", 2}});
    b.Str(g, "Text");
    // Built for the option port levels; nothing reads or writes them.
    b.Bit(g, "OPTOut1", {{"H", 0}, {"L", 1}});
    b.Bit(g, "OPTOut2", {{"H", 0}, {"L", 1}});
    b.Bit(g, "OPTOut3", {{"H", 0}, {"L", 1}});
}

void DecodeKeyDisp(const CodecContext& ctx) {
    const CMemoryImage& image = ctx.image;
    CNode& g = ctx.Node("CommonSet.KeyDisp");
    for (uint32_t k = 0; k < std::size(kKeysImageOrder); ++k) {
        // Validation comes before the option lookup, so an unusable byte is already 0 and gets no
        // offset. A raw byte of 148 therefore reads as 0; the high form arises from byte 48
        // together with its level bit.
        int code = KeyFunctionValid(image.GetByte(kKeyConvAddress + k), ctx.edition, false);
        const OptOutput* opt = OptOutputOf(code);
        // Byte 48 with bit 5 of 0x00A6 set becomes 148, "OPT11 Out/H"; with the bit clear it stays
        // 48. Two keys on the same output read the same bit and so show the same level.
        if (opt && image.GetBit(opt->address, opt->levelBit)) code += kOptHighOffset;
        ChildOf(g, KeyNode(kKeysImageOrder[k], "Conv")).SetInt(code);
    }
    for (uint32_t k = 0; k < std::size(kKeysImageOrder); ++k) {
        // Option outputs are not valid in SmarTrunk mode, so no level bit is consulted here.
        int code = KeyFunctionValid(image.GetByte(kKeySmTrAddress + k), ctx.edition, true);
        ChildOf(g, KeyNode(kKeysImageOrder[k], "SmTr")).SetInt(code);
    }
    ChildOf(g, "RFPwrSel").SetInt(image.GetBit(kRfPwrSelAddress, kRfPwrSelBit));
    ChildOf(g, "MRCodeDisp").SetInt(image.GetBit(kDisplayAddress, kMrCodeDispBit));
    CNode& text = ChildOf(g, "Text");
    // The flag decides, not the field: when it is clear the node becomes empty whatever bytes the
    // text field holds.
    if (image.GetBit(kOpeningTextFlagAddress, kOpeningTextFlagBit))
        DecodeTextFieldInto(image, kOpeningTextAddress, kOpeningTextWidth, text);
    else
        text.SetText("");
    // A stored 3 has no list entry and is shown as 2, "Bank".
    ChildOf(g, "RotSel").SetInt(std::min(GetBits(image, kDisplayAddress, kRotSelLowBit, 2), kRotSelMax));
}

void EncodeKeyDisp(const CodecContext& ctx) {
    CMemoryImage& image = ctx.image;
    CNode& g = ctx.Node("CommonSet.KeyDisp");
    for (uint32_t k = 0; k < std::size(kKeysImageOrder); ++k) {
        // Reduces the node's value to one byte before splitting it, so a negative or oversized
        // value cannot produce a code outside 0 to 255.
        int v = ChildOf(g, KeyNode(kKeysImageOrder[k], "Conv")).GetInt() & 0xFF;
        bool high = v >= kOptHighOffset;
        int n = high ? v - kOptHighOffset : v;
        // Splits 148 into code 48 and a set level bit, and 48 into the same code with the bit
        // cleared. Keys without an option function leave the level bits as they are. If several
        // keys use one output, the last in image order sets the level that decoding then shows for
        // them all.
        if (const OptOutput* opt = OptOutputOf(n)) image.SetBit(opt->address, opt->levelBit, high);
        image.SetByte(kKeyConvAddress + k, KeyFunctionValid(n, ctx.edition, false));
    }
    for (uint32_t k = 0; k < std::size(kKeysImageOrder); ++k) {
        int v = ChildOf(g, KeyNode(kKeysImageOrder[k], "SmTr")).GetInt() & 0xFF;
        // The offset is removed as in the conventional loop but the level is dropped, since a
        // SmarTrunk key must not change the conventional keys' level bits. An option code is then
        // stored as 0.
        int n = v >= kOptHighOffset ? v - kOptHighOffset : v;
        image.SetByte(kKeySmTrAddress + k, KeyFunctionValid(n, ctx.edition, true));
    }
    image.SetBit(kRfPwrSelAddress, kRfPwrSelBit, ChildOf(g, "RFPwrSel").GetInt());
    image.SetBit(kDisplayAddress, kMrCodeDispBit, ChildOf(g, "MRCodeDisp").GetInt());
    const CNode& text = ChildOf(g, "Text");
    // The trimmed copy serves just to set the flag, so a text of nothing but blanks counts as not
    // shown. The field itself is encoded from the node, keeping that padding rule in one place.
    std::string shown = UnescapeDisplayText(text.GetText());
    TrimBlanks(shown);
    image.SetBit(kOpeningTextFlagAddress, kOpeningTextFlagBit, !shown.empty());
    // An empty (or all-blank) text writes 24 blanks through the same rule.
    EncodeTextFieldFrom(image, kOpeningTextAddress, kOpeningTextWidth, text);
    // Clamped before writing because the field is two bits wide; a node value of 7 is stored as 2
    // and -1 as 0.
    int rot = std::clamp(ChildOf(g, "RotSel").GetInt(), 0, kRotSelMax);
    SetBits(image, kDisplayAddress, kRotSelLowBit, 2, rot);
}

std::span<const OwnedBits> KeyDispOwnedBits() {
    return kKeyDispOwned;
}
