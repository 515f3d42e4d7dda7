/*
 * Lays out the transmit code sheet and its edit dialog, and moves one entry between the model tree
 * and the dialog's members. The sheet side asks for its texts by a row counted from 0, while the
 * form and the node path count from 1. Load must run before Store, because it also fetches the
 * group tone character that Store puts into the typed code. Between the two, Exchange passes the
 * members to and from the controls by id.
 */
#include "editors/forms/FiveToneTxForm.h"

#include "editors/forms/GroupTone.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {21400, K::Label,      8,  4,  28,  8, IDS_5TTX_TX_CODE},
    {21401, K::Edit,      40,  4,  52, 12, 0, nullptr, kUpperCase, kCodeLength},
    {21402, K::Label,      8, 20,  28,  8, IDS_5TTX_TEXT},
    {21403, K::Edit,      40, 20,  92, 12},
    {21404, K::GroupBox,   8, 36, 168, 20, IDS_5TTX_INPUT_DIGIT},
    {21405, K::CheckBox,  16, 44,  20,  8, IDS_5TTX_DIGIT1},
    {21406, K::CheckBox,  36, 44,  20,  8, IDS_5TTX_DIGIT2},
    {21407, K::CheckBox,  56, 44,  20,  8, IDS_5TTX_DIGIT3},
    {21408, K::CheckBox,  76, 44,  20,  8, IDS_5TTX_DIGIT4},
    {21409, K::CheckBox,  96, 44,  20,  8, IDS_5TTX_DIGIT5},
    {21410, K::CheckBox, 116, 44,  20,  8, IDS_5TTX_DIGIT6},
    {21411, K::CheckBox, 136, 44,  20,  8, IDS_5TTX_DIGIT7},
    {21412, K::CheckBox,  16, 68,  40,  8, IDS_5TTX_UPDATE},
    {21416, K::GroupBox,  60, 60,  72, 20, IDS_5TTX_ABC},
    {21413, K::CheckBox,  64, 68,  28,  8, IDS_5TTX_DEC},
    {21414, K::CheckBox, 100, 68,  28,  8, IDS_5TTX_AUD},
    {21415, K::CheckBox, 136, 68,  40,  8, IDS_5TTX_SEL},
    {IDOK,     K::Button,100, 88,  36, 14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button,140, 88,  36, 14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29016, "Edit TX Code", 180, 106, "Arial", 9, kControls};

// Node names in the index order of checks. kCheckIds runs parallel, so index 7 is "UpDate" here
// and control 21412 there; reordering one table alone would store a box under another box's node.
constexpr std::array<const char*, CT7ZR5ToneTxCodeDlgForm::kChecks> kCheckNodes = {
    "InpDigit1", "InpDigit2", "InpDigit3", "InpDigit4", "InpDigit5", "InpDigit6",
    "InpDigit7", "UpDate",    "ABCDec",    "ABCAud",    "Sel",
};
constexpr std::array<int, CT7ZR5ToneTxCodeDlgForm::kChecks> kCheckIds = {
    21405, 21406, 21407, 21408, 21409, 21410, 21411, 21412, 21413, 21414, 21415,
};

// clang-format off
constexpr ColumnDescriptor kColumns[] = {
    {"CH",              LVCFMT_LEFT,  40,  40, 100, -1, -1,  3},
    {"TX Code",         LVCFMT_LEFT,  65,  30, 200, -1, -1,  7},
    {"Input Digit",     LVCFMT_LEFT,  70,  30, 200, -1, -1,  7},
    {"Text",            LVCFMT_LEFT,  80,  30, 200, -1, -1, 22},
    {"Update",          LVCFMT_LEFT,  80,  30, 200, -1, -1,  5},
    {"ABC-dec",         LVCFMT_LEFT,  70,  30, 200, -1, -1,  6},
    {"ABC-Aud",         LVCFMT_LEFT,  70,  30, 200, -1, -1,  6},
    {"Sel",             LVCFMT_LEFT,  40,  30, 200, -1, -1,  3},
};
// clang-format on
constexpr SheetDescriptor kSheet{"5Tone TX Code CH", k5ToneTxRows, "Column_5ToneTxSheet", kSheetMenuOthers,
                                 kColumns};

} // namespace

std::string FiveToneTxCodePath(int rowNumber) {
    // Numbers 0 and 33 both throw here, before any path is built or looked up.
    if (rowNumber < 1 || rowNumber > k5ToneTxRows)
        throw std::logic_error("5-tone TX code row " + std::to_string(rowNumber));
    return "5ToneCodeCH.TXCodeCH.CH" + std::to_string(rowNumber);
}

std::vector<std::string> FiveToneTxRowTexts(CNode& root, int row) {
    // Read again for each row, so the texts follow the group tone that the tree holds at that
    // moment.
    const std::string groupChar = GroupToneChar(root);
    // Row 0 reads CH1 and row 31 reads CH32; row 32 would ask for CH33 and throw.
    const CNode& entry = NodeAtPath(root, FiveToneTxCodePath(row + 1));
    auto text = [&](const char* name) { return GetChildText(&entry, name); };
    std::string code, label, digits;
    GetChildString(&entry, "TxCode", code);
    GetChildString(&entry, "Text", label);
    // The seven texts are joined without separators: nodes reading 1, 0, 1, 0, 0, 0, 0 give
    // "1010000".
    for (int n = 1; n <= 7; ++n) digits += text(("InpDigit" + std::to_string(n)).c_str());
    return {
        std::to_string(row + 1),
        CodeAsShown(code, groupChar),
        digits,
        label,
        text("UpDate"),
        text("ABCDec"),
        text("ABCAud"),
        text("Sel"),
    };
}

const SheetDescriptor& FiveToneTxSheetDescriptor() {
    return kSheet;
}

const CDialogTemplate& FiveToneTxCodeTemplate() {
    return kTemplate;
}

void CT7ZR5ToneTxCodeDlgForm::Load(CNode& root) {
    CNode& entry = NodeAtPath(root, FiveToneTxCodePath(rowNumber_));
    // Taken as stored, without CodeAsShown, so the edit opens with the group tone's own character
    // instead of "*".
    GetChildString(&entry, "TxCode", code);
    GetChildString(&entry, "Text", text);
    for (size_t i = 0; i < kChecks; ++i) checks[i] = GetChildInt(&entry, kCheckNodes[i]);
    groupChar = GroupToneChar(root);
}

void CT7ZR5ToneTxCodeDlgForm::Store(CNode& root) {
    CNode& entry = NodeAtPath(root, FiveToneTxCodePath(rowNumber_));
    // With "E" as group tone, a typed "12*G5" becomes "12EE5".
    std::string stored = CodeAsStored(code, groupChar);
    // Only the code is skipped when empty; the text and the boxes below are written in either
    // case.
    if (!stored.empty()) SetChildString(&entry, "TxCode", stored);
    SetChildString(&entry, "Text", text);
    for (size_t i = 0; i < kChecks; ++i) SetChildInt(&entry, kCheckNodes[i], checks[i]);
}

void CT7ZR5ToneTxCodeDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(21401, code);
    dx.Text(21403, text);
    for (size_t i = 0; i < kChecks; ++i) dx.Check(kCheckIds[i], checks[i]);
}

// Limits the characters only; the length limit, kCodeLength, stands with edit 21401 in the
// template.
TextFilter CT7ZR5ToneTxCodeDlgForm::CodeRule() {
    return CharsFilter(kTxCodeChars);
}

// The template gives edit 21403 no length, so the limit comes from this filter.
TextFilter CT7ZR5ToneTxCodeDlgForm::TextRule() {
    return FreeTextFilter(12);
}
