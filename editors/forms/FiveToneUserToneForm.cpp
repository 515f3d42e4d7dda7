/*
 * Shows the user tones in a sheet and edits one of them in a dialog. Load cuts the node
 * frequencies to whole hertz texts, Exchange passes them to and from the controls, and Store
 * writes them back. When the automatic window is chosen, Store then replaces both decoder edges
 * with values searched around 97 % and 103 % of the encoder frequency. The sheet row, the form's
 * index and the node name share one number counted from 0.
 */
#include "editors/forms/FiveToneUserToneForm.h"

#include "editors/forms/NumberText.h"
#include "model/FreqNode.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {22704, K::Label,     16,  4,  28,  8, IDS_5TUSR_ENCODE},
    {22803, K::Edit,      44,  4,  56, 12},
    {22806, K::CheckBox,  16, 18,  48,  8, IDS_5TUSR_AUTO},
    {22802, K::GroupBox,   8, 32, 100, 44, IDS_5TUSR_DECODE},
    {22800, K::Label,     16, 44,  28,  8, IDS_5TUSR_LOW},
    {22804, K::Edit,      44, 44,  56, 12},
    {22801, K::Label,     16, 60,  28,  8, IDS_5TUSR_HIGH},
    {22805, K::Edit,      44, 60,  56, 12},
    {IDOK,     K::Button, 32, 80,  36, 14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button, 72, 80,  36, 14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29024, "Edit User Tone", 115, 100, "Arial", 9, kControls};

// A user tone's number as the sheet shows it: one hexadecimal digit.
constexpr const char* kDigits = "0123456789ABCDEF";

// The typed window: off while "Auto" is set.
constexpr int kWindowControls[] = {22800, 22801, 22802, 22804, 22805};

// The window search works on the decoder node type, so a child of another type is a broken tree
// layout and throws instead of being written.
CT7ZRUsrTonDecNode& DecoderEdge(CNode& tone, const char* name) {
    auto* edge = dynamic_cast<CT7ZRUsrTonDecNode*>(&ChildOf(tone, name));
    if (!edge) throw std::logic_error(std::string("node \"") + name + "\" is not a decoder window edge");
    return *edge;
}

// The decoder window derived from the encoder frequency (97 % and 103 %).
void SetAutoDecodeWindow(CNode& userTone) {
    // Read from the node, not from the typed text, so the window follows the frequency as the node
    // accepted it.
    const int f = GetChildInt(&userTone, "Enc");
    // Each loop ends after at most 21 steps: when the range holds the edge, with the range's end stored.
    CT7ZRUsrTonDecNode& low = DecoderEdge(userTone, "DecL");
    const double l = f * 0.97;
    // Starts just above the limit and walks down, so the first value that fits is the largest one.
    // For 1010 Hz the limit is 979.7: 980 is too high, 979 ends the loop.
    for (int d = static_cast<int>(l + 1.0); d > l - 20; --d) {
        low.SetRounded(d);
        // Tests what the node holds after rounding, which need not be the d it was given.
        if (low.GetValue() <= l) break;
    }
    CT7ZRUsrTonDecNode& high = DecoderEdge(userTone, "DecH");
    const double h = f * 1.03;
    // The mirror image, from below upwards: for 1010 Hz the limit is 1040.3, so 1039 and 1040 fail
    // and 1041 is kept.
    for (int m = static_cast<int>(h - 1.0); m < h + 20; ++m) {
        high.SetRounded(m);
        if (high.GetValue() >= h) break;
    }
}

// clang-format off
constexpr ColumnDescriptor kColumns[] = {
    {"No.",             LVCFMT_LEFT,  40,  40, 100, -1, -1,  3},
    {"Encode",          LVCFMT_LEFT,  55,  30, 200, -1, -1,  6},
    {"Decode Low",      LVCFMT_LEFT,  80,  30, 200, -1, -1, 10},
    {"Decode High",     LVCFMT_LEFT,  80,  30, 200, -1, -1, 11},
};
// clang-format on
constexpr SheetDescriptor kSheet{"5Tone User Tone", k5ToneUserTones, "Column_5ToneUserToneSheet",
                                 kSheetMenuOthers, kColumns};

} // namespace

std::string FiveToneUserTonePath(int index) {
    // Valid indexes are 0 to 14; the count itself, 15, already throws.
    if (index < 0 || index >= k5ToneUserTones)
        throw std::logic_error("5-tone user tone " + std::to_string(index));
    return "5ToneCodeCH.UsrTon." + std::to_string(index);
}

std::vector<std::string> FiveToneUserToneRowTexts(CNode& root, int row) {
    // The path check comes before kDigits is indexed, so a row out of range throws first.
    const CNode& tone = NodeAtPath(root, FiveToneUserTonePath(row));
    return {
        std::string(1, kDigits[row]),
        FreqTextCut(tone, "Enc", 0),
        FreqTextCut(tone, "DecL", 0),
        FreqTextCut(tone, "DecH", 0),
    };
}

std::string FiveToneUserToneStatusText(int selectedRow) {
    // A negative row means no selection and gives blanks; row 10 gives " - A".
    if (selectedRow < 0) return "     ";
    return std::string(" - ") + kDigits[selectedRow % 16];
}

const SheetDescriptor& FiveToneUserToneSheetDescriptor() {
    return kSheet;
}

const CDialogTemplate& FiveToneUserToneTemplate() {
    return kTemplate;
}

void CT7ZR5ToneUserToneDlgForm::Load(CNode& root) {
    const CNode& tone = NodeAtPath(root, FiveToneUserTonePath(index_));
    encode = FreqTextCut(tone, "Enc", 0);
    decodeLow = FreqTextCut(tone, "DecL", 0);
    decodeHigh = FreqTextCut(tone, "DecH", 0);
    // Has no node to load from, so each load starts with the typed window in force.
    autoWindow = 0;
}

void CT7ZR5ToneUserToneDlgForm::Store(CNode& root) {
    CNode& tone = NodeAtPath(root, FiveToneUserTonePath(index_));
    SetChildFreqText(&tone, "Enc", encode);
    SetChildFreqText(&tone, "DecL", decodeLow);
    SetChildFreqText(&tone, "DecH", decodeHigh);
    // Must come last: it needs the "Enc" just stored and overwrites the typed "DecL" and "DecH".
    if (autoWindow) SetAutoDecodeWindow(tone);
}

void CT7ZR5ToneUserToneDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(22803, encode);
    dx.Check(22806, autoWindow);
    dx.Text(22804, decodeLow);
    dx.Text(22805, decodeHigh);
}

bool CT7ZR5ToneUserToneDlgForm::IsEnabled(int id) const {
    if (!autoWindow) return true;
    // The encoder edit and the check box are not in the list, so "Auto" can be switched off again.
    for (int window : kWindowControls)
        if (id == window) return false;
    return true;
}
