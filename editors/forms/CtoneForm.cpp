/*
 * Serves the continuous tone pairs to two views: the sheet, fed by plain functions, and the dialog
 * form, which edits one pair. Both reach a pair through CtoneEntryPath, so sheet row r and dialog
 * tone r + 1 name the same node. The form copies the pair into its fields in Load, trades those
 * fields with the controls in Exchange and writes them back in Store. Simplex is not read from a
 * node: Load derives it from equal tones and Store turns it back into equal tones.
 */
#include "editors/forms/CtoneForm.h"

#include "editors/forms/ToneCode.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {20910,         K::Label,      4,  4, 40,   8, IDS_CTONE_RX},
    {kCtoneRxCombo, K::ToneCombo, 44,  4, 52, 168},
    {kCtoneSimplex, K::CheckBox,   4, 18, 78,   8, IDS_CTONE_SIMPLEX},
    {kCtoneTxLabel, K::Label,      4, 30, 40,   8, IDS_CTONE_TX},
    {kCtoneTxCombo, K::ToneCombo, 44, 30, 52, 156},
    {IDOK,          K::Button,    12, 50, 40,  14, 0, "OK", kDefaultButton},
    {IDCANCEL,      K::Button,    56, 50, 40,  14, 0, "Cancel"},
};
// clang-format on

// clang-format off
constexpr ColumnDescriptor kColumns[] = {
    // title format        default min  max  text back print width ("W"s)
    {"No.",  LVCFMT_RIGHT, 40,     40,  100, -1,  -1,  3},
    {"RX",   LVCFMT_LEFT,  55,     30,  200, -1,  -1,  6},
    {"TX",   LVCFMT_LEFT,  55,     30,  200, -1,  -1,  6},
};
// clang-format on
constexpr SheetDescriptor kSheet{"Continuous Tone", kCtoneEntries, "Column_CtoneSheet", kSheetMenuOthers,
                                 kColumns};

constexpr CDialogTemplate kTemplate{29015, "Edit Continuous Tone", 102, 68, "Arial", 9, kControls};

} // namespace

const SheetDescriptor& CtoneSheetDescriptor() {
    return kSheet;
}

std::string CtoneEntryPath(int tone) {
    // Tones count from 1, so sheet row 8 gives Tone9, and row 9 throws here instead of reaching
    // the tree.
    if (tone < 1 || tone > kCtoneEntries) throw std::logic_error("continuous tone " + std::to_string(tone));
    return "ContTon.Tone" + std::to_string(tone);
}

std::vector<std::string> CtoneRowTexts(CNode& root, int row) {
    const CNode& entry = NodeAtPath(root, CtoneEntryPath(row + 1));
    const CNode& rx = ChildOf(entry, "CTonRx");
    const CNode& tx = ChildOf(entry, "CTonTx");
    // The arrow depends on the stored numbers being equal, not on the two texts.
    return {std::to_string(row + 1), ToneText(rx), tx.GetInt() == rx.GetInt() ? "<-----" : ToneText(tx)};
}

std::string CtoneStatusText(int selectedRow) {
    return selectedRow < 0 ? "     " : " - No." + std::to_string(selectedRow + 1);
}

const CDialogTemplate& CtoneTemplate() {
    return kTemplate;
}

void CT7ZRCtoneDlgForm::Load(CNode& root) {
    CNode& entry = NodeAtPath(root, CtoneEntryPath(tone_));
    FillToneList(entry, "CTonRx", rxList);
    FillToneList(entry, "CTonTx", txList);
    rxText = ToneText(ChildOf(entry, "CTonRx"));
    txText = ToneText(ChildOf(entry, "CTonTx"));
    simplex = GetChildInt(&entry, "CTonRx") == GetChildInt(&entry, "CTonTx") ? 1 : 0;
}

void CT7ZRCtoneDlgForm::Store(CNode& root) {
    CNode& entry = NodeAtPath(root, CtoneEntryPath(tone_));
    StoreToneText(entry, "CTonRx", rxText, rxList);
    StoreToneText(entry, "CTonTx", txText, txList);
    // Runs after both stores and copies the RX node, not rxText, so a receive text that
    // StoreToneText turned down still leaves the pair equal, on the old receive tone.
    if (simplex) SetChildInt(&entry, "CTonTx", GetChildInt(&entry, "CTonRx"));
}

void CT7ZRCtoneDlgForm::Exchange(IDataExchange& dx) {
    dx.List(kCtoneTxCombo, txList);
    dx.Text(kCtoneTxCombo, txText);
    dx.List(kCtoneRxCombo, rxList);
    dx.Text(kCtoneRxCombo, rxText);
    dx.Check(kCtoneSimplex, simplex);
}

bool CT7ZRCtoneDlgForm::IsEnabled(int id) const {
    if (id == kCtoneTxLabel || id == kCtoneTxCombo) return !simplex;
    return true;
}
