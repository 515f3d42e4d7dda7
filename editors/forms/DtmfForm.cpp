/*
 * Provides the sheet rows and edit dialog of the autodial entries, and the dialog and printout of
 * the DTMF timers. The entry side goes through DtmfEntryPath, which counts from 1 while sheet rows
 * count from 0. The timer side is driven by one table, kTimers, that ties each edit, printed label
 * and node name together, so loading, storing, exchanging and printing follow the same order. Both
 * forms hold their values as text between Load and Store.
 */
#include "editors/forms/DtmfForm.h"

#include "editors/forms/NumberText.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// The labels are 27 units wide, not 31, so that they end where their edits begin.
// clang-format off
constexpr CControlTemplate kAutodialControls[] = {
    {21929,         K::Label,    4,  4,  27,  8, IDS_DTMF_CODE},
    {kDtmfCodeEdit, K::Edit,    31,  4, 165, 12, 0, nullptr, kUpperCase, 24},
    {21930,         K::Label,    4, 20,  27,  8, IDS_DTMF_TEXT},
    {kDtmfTextEdit, K::Edit,    31, 20, 165, 12},
    {IDOK,          K::Button, 120, 40,  36, 14, 0, "OK", kDefaultButton},
    {IDCANCEL,      K::Button, 160, 40,  36, 14, 0, "Cancel"},
};

constexpr CControlTemplate kSettingControls[] = {
    {20815,                  K::Label,    4,  4, 52,  8, IDS_DTMFSET_DTMF_TIMER},
    {kDtmfTimerEdit,         K::Edit,    60,  4, 52, 12},
    {20816,                  K::Label,    4, 20, 52,  8, IDS_DTMFSET_1ST_TIMER},
    {kDtmf1stTimerEdit,      K::Edit,    60, 20, 52, 12},
    {20817,                  K::Label,    4, 36, 52,  8, IDS_DTMFSET_MARK_TIMER},
    {kDtmfMarkTimerEdit,     K::Edit,    60, 36, 52, 12},
    {IDOK,                   K::Button,  36, 56, 36, 14, 0, "OK", kDefaultButton},
    {IDCANCEL,               K::Button,  76, 56, 36, 14, 0, "Cancel"},
};
// clang-format on

// clang-format off
constexpr ColumnDescriptor kColumns[] = {
    // title     format        default min  max  text back print width ("W"s)
    {"Autodial", LVCFMT_LEFT,  65,     40,  200, -1,  -1,  8},
    {"Code",     LVCFMT_LEFT,  210,    40,  250, -1,  -1,  20},
    {"Text",     LVCFMT_LEFT,  80,     40,  200, -1,  -1,  43},
};
// clang-format on
constexpr SheetDescriptor kSheet{"DTMF Autodial", kDtmfEntries, "Column_DtmfSheet", kSheetMenuOthers,
                                 kColumns};

constexpr CDialogTemplate kAutodial{29020, "Edit DTMF Autodial", 200, 58, "Arial", 9, kAutodialControls};
constexpr CDialogTemplate kSettingTemplate{29008, "DTMF Setting", 118, 76, "Arial", 9, kSettingControls};

constexpr const char* kDtmfCom = "DTMFAutoD.DTMFCom";

// The dialog's timers in the order of its edits and printed rows.
struct Timer {
    int edit;
    int label;
    const char* node;
};
constexpr Timer kTimers[] = {
    {kDtmfTimerEdit, IDS_DTMFSET_DTMF_TIMER, "DTMFTim"},
    {kDtmf1stTimerEdit, IDS_DTMFSET_1ST_TIMER, "1stTim"},
    {kDtmfMarkTimerEdit, IDS_DTMFSET_MARK_TIMER, "MarkTim"},
};
// The form walks timers and kTimers with one index, so their lengths have to match: a longer array
// would read past the table, and a shorter one would leave the last timers out of the dialog.
static_assert(std::size(kTimers) == std::tuple_size_v<decltype(CT7ZRDtmfSettingDlgForm::timers)>);
constexpr double kTimerStep = 0.01; // the timers count 10 ms
// Must stay the inverse of kTimerStep, or opening the dialog and pressing OK would change the
// timers. A count of 150 shows as 1.500 seconds, and 1.5 x 100 gives 150 again.
constexpr int kTimerScale = 100;    // steps per second

// Limits the text edit through TextRule, as its template row sets no limit; the code edit has its
// 24 in its own row.
constexpr int kMaxSymbols = 24;

} // namespace

const SheetDescriptor& DtmfSheetDescriptor() {
    return kSheet;
}

std::string DtmfEntryPath(int entry) {
    if (entry < 1 || entry > kDtmfEntries)
        throw std::logic_error("DTMF autodial entry " + std::to_string(entry));
    return "DTMFAutoD.DTMFDial.AD" + std::to_string(entry);
}

std::string DtmfEntryName(int edition, int entry) {
    // Sheet row 6 is entry 7, so it reads "Emergency" in the LMR edition and "7" in any other.
    if (edition == kEditionLMR && entry == 7) return "Emergency";
    if (edition == kEditionLMR && entry == 8) return "Log / ID";
    return std::to_string(entry);
}

std::vector<std::string> DtmfRowTexts(CNode& root, int edition, int row) {
    // A row outside 0..7 throws here, before anything is read.
    const CNode& entry = NodeAtPath(root, DtmfEntryPath(row + 1));
    std::string code, text;
    GetChildString(&entry, "Code", code);
    ReplaceChars(code, "*", "E");
    ReplaceChars(code, "#", "F");
    GetChildString(&entry, "Text", text);
    return {DtmfEntryName(edition, row + 1), code, text};
}

std::string DtmfStatusText(int edition, int selectedRow) {
    if (selectedRow < 0) return "     ";
    return " - " + DtmfEntryName(edition, selectedRow + 1);
}

const CDialogTemplate& DtmfAutodialTemplate() {
    return kAutodial;
}

// Takes the code as the node holds it, without the character replacement that DtmfRowTexts applies
// to its own copy, so pressing OK without typing hands the same text back.
void CT7ZRDtmfAutodialDlgForm::Load(CNode& root) {
    const CNode& entry = NodeAtPath(root, DtmfEntryPath(entry_));
    GetChildString(&entry, "Code", code);
    GetChildString(&entry, "Text", text);
}

void CT7ZRDtmfAutodialDlgForm::Store(CNode& root) {
    CNode& entry = NodeAtPath(root, DtmfEntryPath(entry_));
    SetChildString(&entry, "Code", code);
    SetChildString(&entry, "Text", text);
}

void CT7ZRDtmfAutodialDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(kDtmfCodeEdit, code);
    dx.Text(kDtmfTextEdit, text);
}

TextFilter CT7ZRDtmfAutodialDlgForm::CodeRule() {
    // The set holds capitals only and goes together with kUpperCase in the edit's template row,
    // which turns typed letters into capitals.
    return CharsFilter("ABCDEF0123456789*# ");
}

TextFilter CT7ZRDtmfAutodialDlgForm::TextRule() {
    return FreeTextFilter(kMaxSymbols);
}

const CDialogTemplate& DtmfSettingTemplate() {
    return kSettingTemplate;
}

void CT7ZRDtmfSettingDlgForm::Load(CNode& root) {
    const CNode& com = NodeAtPath(root, kDtmfCom);
    for (size_t i = 0; i < timers.size(); ++i) timers[i] = SecondsText(com, kTimers[i].node, kTimerStep);
}

void CT7ZRDtmfSettingDlgForm::Store(CNode& root) {
    CNode& com = NodeAtPath(root, kDtmfCom);
    for (size_t i = 0; i < timers.size(); ++i) SetChildScaled(&com, kTimers[i].node, timers[i], kTimerScale);
}

void CT7ZRDtmfSettingDlgForm::Exchange(IDataExchange& dx) {
    for (size_t i = 0; i < timers.size(); ++i) dx.Text(kTimers[i].edit, timers[i]);
}

// Reads the tree and not the timers field, so it needs no loaded form. Using the same conversion
// and step as Load makes the printed texts match those the dialog opens with.
LabelValueRows CT7ZRDtmfSettingDlgForm::PrintRows(CNode& root) {
    const CNode& com = NodeAtPath(root, kDtmfCom);
    LabelValueRows rows;
    for (const Timer& t : kTimers)
        rows.emplace_back(LoadString(t.label), SecondsText(com, t.node, kTimerStep));
    return rows;
}
