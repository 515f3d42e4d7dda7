/*
 * Carries the Common 2 settings between the node tree, the form's members and the page's controls,
 * and prints them. Load fills texts, lists and flags, Exchange swaps them with the controls, and
 * Store writes them back, undoing the scaling that the two text helpers apply. The printout uses
 * the same helpers but reads the tree, so edits must be stored before they appear on it.
 */
#include "editors/forms/Common2Form.h"

#include "editors/forms/NumberText.h"
#include "editors/forms/SettingRows.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {-1,    K::EtchedFrame,   4,   4, 302,  36},
    {20301, K::Label,        12,   8,  76,   8, IDS_COMMON2_LOCKOUT_PENALTY_TIMER},
    {20302, K::Edit,         93,   8,  56,  12, 0, nullptr, 0, 10},
    {20303, K::Label,       161,   8,  76,   8, IDS_COMMON2_TONE_BURST},
    {20304, K::DropDownList, 246,  8,  56,  84, 0, nullptr, kSorted},
    {20305, K::Label,       161,  24,  72,   8, IDS_COMMON2_REVERSE_BURST},
    {20306, K::Edit,        246,  24,  56,  12, 0, nullptr, 0, 7},
    {20307, K::GroupBox,      4,  44, 302,  44, IDS_COMMON2_SCRAMBLER},
    {20308, K::Label,        13,  56,  59,   8, IDS_COMMON2_TYPE},
    {20310, K::DropDownList,  93,  56,  56, 108},
    {20309, K::Label,        12,  72,  60,   8, IDS_COMMON2_GROUP_CODE},
    {20311, K::DropDownList,  93,  72,  56,  80},
    {20312, K::Label,       161,  56,  72,   8, IDS_COMMON2_SYNC_CAPTURE},
    {20314, K::DropDownList, 246, 56,  56,  96},
    {20313, K::Label,       161,  72,  72,   8, IDS_COMMON2_TONE_START_TIMING},
    {20315, K::DropDownList, 246, 72,  56,  84},
    {20319, K::GroupBox,      4,  92, 302,  28, IDS_COMMON2_MAN_DOWN},
    {20320, K::CheckBox,     12, 104,  24,   8, IDS_COMMON2_ON},
    {20317, K::Label,        48, 104,  28,   8, IDS_COMMON2_TIMER},
    {20318, K::Edit,         93, 104,  56,  12, 0, nullptr, 0, 5},
    {20316, K::CheckBox,     12, 124, 132,   8, IDS_COMMON2_DATA_OUT},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29003, "Common 2", 310, 141, "Arial", 9, kControls};

// Shared by the form and the printout, whose node names must match.
constexpr const char* kGroup = "CommonSet.Common2";

} // namespace

const CDialogTemplate& Common2Template() {
    return kTemplate;
}

// The node counts hundredths: 18 becomes "0.180", and 0 becomes the word "OFF" instead of "0.000".
// Store must multiply by the same 100 that is divided out here.
std::string ReverseBurstText(int value) {
    return value == 0 ? std::string("OFF") : FormatFixed(value / 100.0, 3);
}

// The node counts tenths, so 25 becomes "2.5"; Store multiplies by 10 to get 25 back.
std::string ManDownTimerText(int value) {
    return FormatFixed(value / 10.0, 1);
}

// Each list gets its entries and its selection from its node, so Load has to run before Exchange
// has any lists to show.
void CT7ZRCommon2Form::Load(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    lockoutPenalty = TimerText(GetChildInt(group, "LckOutPenTim"));
    FillComboOnOff(group, "TonBurst", toneBurst);
    reverseBurst = ReverseBurstText(GetChildInt(group, "RevBurst"));
    FillComboOnOff(group, "ScrmType", scramblerType);
    // The group code list is filled with the bounds 1 and 4, the start timing further down with 0
    // and 3; Store writes back the chosen entry's text, not its index.
    FillComboFromRange(group, "ScrmGrp", groupCode, 1, 4, 1);
    FillComboOnOff(group, "SyncCap", syncCapture);
    manDownOn = GetChildInt(group, "ManDnOn");
    manDownTimer = ManDownTimerText(GetChildInt(group, "ManDnTim"));
    FillComboFromRange(group, "TonStrTim", toneStartTiming, 0, 3, 1);
    dataOut = GetChildInt(group, "TrDataOut");
}

void CT7ZRCommon2Form::Store(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    SetChildInt(group, "LckOutPenTim", ParseScaled(lockoutPenalty, 1));
    SetChildTextFromCombo(group, "TonBurst", toneBurst);
    // With scale 100, "0.180" stores 18. "OFF" is no number and stores 0, which Load shows as
    // "OFF" again.
    SetChildInt(group, "RevBurst", ParseScaled(reverseBurst, 100));
    SetChildTextFromCombo(group, "ScrmType", scramblerType);
    SetChildTextFromCombo(group, "ScrmGrp", groupCode);
    SetChildTextFromCombo(group, "SyncCap", syncCapture);
    SetChildTextFromCombo(group, "TonStrTim", toneStartTiming);
    SetChildInt(group, "ManDnOn", manDownOn);
    // Written even when man-down is off, so the time is still there when it is switched on again.
    SetChildInt(group, "ManDnTim", ParseScaled(manDownTimer, 10));
    SetChildInt(group, "TrDataOut", dataOut);
}

// One list of calls serves both directions, with dx deciding which way the values go. A control
// missing here would show nothing from Load, and Store would write back the old value.
void CT7ZRCommon2Form::Exchange(IDataExchange& dx) {
    dx.Text(kC2LockoutPenalty, lockoutPenalty);
    dx.List(kC2ToneBurst, toneBurst);
    dx.Text(kC2ReverseBurst, reverseBurst);
    dx.List(kC2ScramblerType, scramblerType);
    dx.List(kC2GroupCode, groupCode);
    dx.List(kC2SyncCapture, syncCapture);
    dx.List(kC2ToneStartTiming, toneStartTiming);
    dx.Check(kC2ManDownOn, manDownOn);
    dx.Text(kC2ManDownTimer, manDownTimer);
    dx.Check(kC2DataOut, dataOut);
}

// The answer follows the manDownOn member, not the check box itself, so after a click the new
// state must come in through Exchange before this is asked again. The timer's label goes grey
// together with its field.
bool CT7ZRCommon2Form::IsEnabled(int id) const {
    if (id == kC2ManDownTimer || id == kC2ManDownTimerLabel) return manDownOn != 0;
    return true;
}

// Reads root_ directly and needs no form. Row order here is the order on paper.
void CT7ZRCommon2Print::PrintSettings(CPrinterDC& dc, CRect area) {
    const CNode* group = &NodeAtPath(root_, kGroup);
    // For nodes whose own text is what should be printed; scaled numbers go through the helpers
    // instead, or 25 would print in place of "2.5".
    auto text = [&](const char* node) { return GetChildText(group, node); };
    CSettingRows rows(dc, area, {20, 18});
    rows.Row({LoadString(IDS_COMMON2_LOCKOUT_PENALTY_TIMER), TimerText(GetChildInt(group, "LckOutPenTim"))});
    rows.Row({LoadString(IDS_COMMON2_TONE_BURST), text("TonBurst")});
    rows.Row({LoadString(IDS_COMMON2_REVERSE_BURST), ReverseBurstText(GetChildInt(group, "RevBurst"))});
    // The page shows these labels inside a group box; on paper there is none, so each row carries
    // the group's name as well.
    rows.Row({JoinedLabel(IDS_COMMON2_SCRAMBLER, IDS_COMMON2_TYPE), text("ScrmType")});
    rows.Row({JoinedLabel(IDS_COMMON2_SCRAMBLER, IDS_COMMON2_GROUP_CODE), text("ScrmGrp")});
    rows.Row({JoinedLabel(IDS_COMMON2_SCRAMBLER, IDS_COMMON2_SYNC_CAPTURE), text("SyncCap")});
    rows.Row({JoinedLabel(IDS_COMMON2_SCRAMBLER, IDS_COMMON2_TONE_START_TIMING), text("TonStrTim")});
    rows.Row({JoinedLabel(IDS_COMMON2_MAN_DOWN, IDS_COMMON2_ON), text("ManDnOn")});
    // Printed even when man-down is off, although the page then greys the field.
    rows.Row({JoinedLabel(IDS_COMMON2_MAN_DOWN, IDS_COMMON2_TIMER),
              ManDownTimerText(GetChildInt(group, "ManDnTim"))});
    rows.Row({LoadString(IDS_COMMON2_DATA_OUT), text("TrDataOut")});
}
