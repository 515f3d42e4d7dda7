/*
 * Supplies the scan list sheet with its row texts and backs two dialogs, one for a single list and
 * one for the settings common to all lists. Each form copies its values from the tree in Load,
 * swaps them with the controls in Exchange and writes them back in Store. Lists are numbered from
 * 1 in the tree but rows from 0, and the timers are stored as steps of 0.1 s but shown in seconds.
 * The rule that hides the rotary modes is shared by the sheet and the list dialog.
 */
#include "editors/forms/ScanListForm.h"

#include "editors/forms/NumberText.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"
#include "model/sections/ScanListSection.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kListControls[] = {
    {20600,         K::Label,          8,  4,  28,   8, IDS_SCANLIST_MODE},
    {kScanModeList, K::DropDownList,  50,  4,  60, 176},
    {20602,         K::GroupBox,       4, 20, 173,  42, IDS_SCANLIST_TEXT},
    {kScanTextEdit, K::Edit,           8, 33, 165,  12},
    {kScanTextOn,   K::CheckBox,       8, 49,  60,  10, IDS_SCANLIST_TEXT_ON},
    {kScanPwrSave,  K::CheckBox,       8, 64, 120,  10, IDS_SCANLIST_PWR_SAVE},
    {IDOK,          K::Button,        89, 78,  40,  14, 0, "OK", kDefaultButton},
    {IDCANCEL,      K::Button,       137, 78,  40,  14, 0, "Cancel"},
};

constexpr CControlTemplate kSettingControls[] = {
    {20705,                K::Label,     8,  4,  64,  8, IDS_SCANSET_STOP_TIMER},
    {kScanStopTimerEdit,   K::Edit,     72,  4,  52, 12},
    {20706,                K::Label,     8, 17,  64,  8, IDS_SCANSET_RESUME_TIMER},
    {kScanResumeTimerEdit, K::Edit,     72, 20,  52, 12},
    {kScanPwrOnScan,       K::CheckBox,  8, 40, 116,  8, IDS_SCANSET_PWR_ON_SCAN},
    {kScanAutoChCall,      K::CheckBox,  8, 52, 116,  8, IDS_SCANSET_AUTO_CH_CALL},
    {IDOK,                 K::Button,   36, 68,  40, 14, 0, "OK", kDefaultButton},
    {IDCANCEL,             K::Button,   84, 68,  40, 14, 0, "Cancel"},
};
// clang-format on

// clang-format off
constexpr ColumnDescriptor kColumns[] = {
    // title        format       default min  max  text back print width ("W"s)
    {"List",        LVCFMT_LEFT, 40,     40,  100, -1,  -1,  4},
    {"Mode",        LVCFMT_LEFT, 55,     30,  200, -1,  -1,  10},
    {"Text",        LVCFMT_LEFT, 80,     30,  200, -1,  -1,  43},
    {"Text ON/OFF", LVCFMT_LEFT, 85,     30,  200, -1,  -1,  8},
    {"PWR Save",    LVCFMT_LEFT, 70,     30,  200, -1,  -1,  7},
};
// clang-format on
constexpr SheetDescriptor kSheet{"Scan List", kScanLists, "Column_ScanListSheet", kSheetMenuOthers, kColumns};

constexpr CDialogTemplate kListTemplate{29013, "Edit Scan List", 181, 95, "Arial", 9, kListControls};
constexpr CDialogTemplate kSettingTemplate{29007, "Scan Setting", 131, 87, "Arial", 9, kSettingControls};

constexpr const char* kScanCom = "ScanList.ScanCom";
constexpr double kTimerStep = 0.1; // the timers count 0.1 s
// The inverse of kTimerStep; the two must change together, or a timer would change its value each
// time the dialog is confirmed.
constexpr int kTimerScale = 10;    // steps per second

// Upper limit, in symbols, for the text of a list; TextRule hands it to the filter of the edit.
constexpr int kMaxSymbols = 24;

} // namespace

const SheetDescriptor& ScanListSheetDescriptor() {
    return kSheet;
}

// The check turns a wrong row or list number into a clear error here instead of a lookup of a node
// outside the range.
std::string ScanListPath(int list) {
    if (list < 1 || list > kScanLists) throw std::logic_error("scan list " + std::to_string(list));
    return "ScanList.ScanModeList.List" + std::to_string(list);
}

// While the rotary selects banks, the two "(R.Sel)" modes read as "Scan OFF". Only the returned
// text differs; the node is not changed, so the stored mode shows again once the rotary no longer
// selects banks.
std::string ScanModeText(CNode& root, const CNode& list) {
    std::string mode = GetChildText(&list, "Mode");
    if (RotarySelectsBanks(root) &&
        (EqualsNoCase(mode, "MODE2(R.Sel)") || EqualsNoCase(mode, "MODE3(R.Sel)")))
        return "Scan OFF";
    return mode;
}

// Row 0 is List1. The five texts follow the order of kColumns, so a change to either must be made
// in both.
std::vector<std::string> ScanListRowTexts(CNode& root, int row) {
    const CNode& list = NodeAtPath(root, ScanListPath(row + 1));
    std::string text;
    GetChildString(&list, "Text", text);
    return {std::to_string(row + 1), ScanModeText(root, list), text, GetChildText(&list, "TextOn"),
            GetChildText(&list, "PwrSave")};
}

// A negative row means no selection and gives blanks; row 0 gives " - 1".
std::string ScanListStatusText(int selectedRow) {
    return selectedRow < 0 ? "     " : " - " + std::to_string(selectedRow + 1);
}

const CDialogTemplate& ScanListTemplate() {
    return kListTemplate;
}

void CT7ZRScanListDlgForm::Load(CNode& root) {
    CNode& list = NodeAtPath(root, ScanListPath(list_));
    mode = ScanModeText(root, list);
    // The choices come from "ModeB" when the rotary selects banks, under the same condition by
    // which ScanModeText replaces the mode, so the text and the list are picked to match.
    FillComboFromRange(&list, RotarySelectsBanks(root) ? "ModeB" : "Mode", modeList, 0, 5, 1);
    textOn = GetChildInt(&list, "TextOn");
    pwrSave = GetChildInt(&list, "PwrSave");
    GetChildText(&list, "Text", text);
}

void CT7ZRScanListDlgForm::Store(CNode& root) {
    CNode& list = NodeAtPath(root, ScanListPath(list_));
    // The mode is stored by its text, not by its place in the drop-down list, so it does not
    // matter which of the two ranges filled the list.
    SetChildText(&list, "Mode", mode);
    SetChildInt(&list, "TextOn", textOn);
    SetChildText(&list, "Text", text);
    SetChildInt(&list, "PwrSave", pwrSave);
}

void CT7ZRScanListDlgForm::Exchange(IDataExchange& dx) {
    // The drop-down passes through twice under one id: first its entries, then the chosen text.
    dx.List(kScanModeList, modeList);
    dx.Text(kScanModeList, mode);
    dx.Text(kScanTextEdit, text);
    dx.Check(kScanTextOn, textOn);
    dx.Check(kScanPwrSave, pwrSave);
}

TextFilter CT7ZRScanListDlgForm::TextRule() {
    return FreeTextFilter(kMaxSymbols);
}

const CDialogTemplate& ScanSettingTemplate() {
    return kSettingTemplate;
}

// The timers become texts in seconds, so 25 steps show as "2.500"; the two check boxes keep their
// plain integers.
void CT7ZRScanSettingDlgForm::Load(CNode& root) {
    const CNode& com = NodeAtPath(root, kScanCom);
    pwrOnScan = GetChildInt(&com, "PwrOnScan");
    autoChCall = GetChildInt(&com, "AutChCal");
    stopTimer = SecondsText(com, "StopTim", kTimerStep);
    resumeTimer = SecondsText(com, "ResTim", kTimerStep);
}

void CT7ZRScanSettingDlgForm::Store(CNode& root) {
    CNode& com = NodeAtPath(root, kScanCom);
    SetChildInt(&com, "PwrOnScan", pwrOnScan);
    SetChildInt(&com, "AutChCal", autoChCall);
    // The way back from seconds to steps: "2.5" times 10 is stored as 25. A text that does not
    // begin with a number leaves the old timer in place, and the other fields are still stored.
    SetChildScaled(&com, "StopTim", stopTimer, kTimerScale);
    SetChildScaled(&com, "ResTim", resumeTimer, kTimerScale);
}

void CT7ZRScanSettingDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(kScanStopTimerEdit, stopTimer);
    dx.Text(kScanResumeTimerEdit, resumeTimer);
    dx.Check(kScanPwrOnScan, pwrOnScan);
    dx.Check(kScanAutoChCall, autoChCall);
}

// Only hides the box in the LMR edition. Load and Store handle its value in both editions, so
// confirming the dialog there writes back what was read.
bool CT7ZRScanSettingDlgForm::IsVisible(int id) const {
    return id != kScanAutoChCall || edition_ != kEditionLMR;
}

// Reads the tree rather than a loaded form, so it prints stored values and not edits still open in
// the dialog. The check boxes appear as the texts of their nodes.
LabelValueRows CT7ZRScanSettingDlgForm::PrintRows(CNode& root, int edition) {
    const CNode& com = NodeAtPath(root, kScanCom);
    LabelValueRows rows = {
        {LoadString(IDS_SCANSET_STOP_TIMER), SecondsText(com, "StopTim", kTimerStep)},
        {LoadString(IDS_SCANSET_RESUME_TIMER), SecondsText(com, "ResTim", kTimerStep)},
        {LoadString(IDS_SCANSET_PWR_ON_SCAN), GetChildText(&com, "PwrOnScan")},
    };
    // Same condition as IsVisible, so the printout lists the settings that the edition's dialog
    // shows.
    if (edition != kEditionLMR)
        rows.emplace_back(LoadString(IDS_SCANSET_AUTO_CH_CALL), GetChildText(&com, "AutChCal"));
    return rows;
}
