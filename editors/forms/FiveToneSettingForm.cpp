/*
 * Edits and prints the common 5-tone settings, which are split between a receive and a transmit
 * group in the tree. Tables drive most of the work: kTimerTable gives each timer its control,
 * group, node and scale, and kSpecialTones does the same for the three tone lists, so Load, Store,
 * Exchange and PrintRows loop over shared indices. Load fills the members, Exchange binds them to
 * the controls and Store writes them back, the receive side first. PrintRows takes its values from
 * the tree and not from the members, so it shows an edit after Store has run.
 */
#include "editors/forms/FiveToneSettingForm.h"

#include "editors/forms/NumberText.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {21622, K::GroupBox,       4,   4, 292, 112, IDS_5TSET_TX_CODE_CH},
    {21623, K::Label,         12,  16,  76,   8, IDS_5TSET_LONG_TONE_TIMER},
    {21601, K::Edit,          88,  16,  48,  12},
    {21624, K::Label,         12,  32,  76,   8, IDS_5TSET_LINK_R_TIMER},
    {21602, K::Edit,          88,  32,  48,  12},
    {21625, K::Label,         12,  48,  76,   8, IDS_5TSET_LINK_1_TIMER},
    {21603, K::Edit,          88,  48,  48,  12},
    {21626, K::Label,         12,  64,  76,   8, IDS_5TSET_LINK_2_TIMER},
    {21604, K::Edit,          88,  64,  48,  12},
    {21627, K::Label,         12,  80,  76,   8, IDS_5TSET_LEAD_OUT_DELAY_TIMER},
    {21605, K::Edit,          88,  80,  48,  12},
    {21628, K::Label,         12,  96,  76,   8, IDS_5TSET_ABC_DECODE_TIMER},
    {21606, K::Edit,          88,  96,  48,  12},
    {21629, K::GroupBox,     144,  14, 148,  20, IDS_5TSET_DISPLAY_DIGIT},
    {21607, K::CheckBox,     148,  22,  20,  10, IDS_5TSET_DIGIT1},
    {21608, K::CheckBox,     168,  22,  20,  10, IDS_5TSET_DIGIT2},
    {21609, K::CheckBox,     188,  22,  20,  10, IDS_5TSET_DIGIT3},
    {21610, K::CheckBox,     208,  22,  20,  10, IDS_5TSET_DIGIT4},
    {21611, K::CheckBox,     228,  22,  20,  10, IDS_5TSET_DIGIT5},
    {21612, K::CheckBox,     248,  22,  20,  10, IDS_5TSET_DIGIT6},
    {21613, K::CheckBox,     268,  22,  20,  10, IDS_5TSET_DIGIT7},
    {21630, K::GroupBox,     144,  38,  96,  56, IDS_5TSET_SPECIAL_TONE},
    {21631, K::Label,        152,  46,  32,   8, IDS_5TSET_GROUP},
    {21614, K::DropDownList, 184,  46,  48, 264},
    {21632, K::Label,        152,  62,  32,   8, IDS_5TSET_REPEAT},
    {21615, K::DropDownList, 184,  62,  48, 244},
    {21633, K::Label,        152,  78,  32,   8, IDS_5TSET_LINK_2},
    {21616, K::DropDownList, 184,  78,  48, 232},
    {21617, K::CheckBox,     148,  98,  92,   8, IDS_5TSET_PTT_CALL_IN_A},
    {21634, K::GroupBox,       4, 124, 292,  56, IDS_5TSET_RX_CODE_CH},
    {21635, K::Label,         12, 137,  76,   8, IDS_5TSET_LINK_A_TIMER},
    {21618, K::Edit,          88, 138,  48,  12},
    {21636, K::GroupBox,       8, 152, 148,  20, IDS_5TSET_COMPARE_DIGIT},
    {21619, K::CheckBox,      12, 160,  20,  10, IDS_5TSET_DIGIT1},
    {21646, K::CheckBox,      32, 160,  20,  10, IDS_5TSET_DIGIT2},
    {21647, K::CheckBox,      52, 160,  20,  10, IDS_5TSET_DIGIT3},
    {21648, K::CheckBox,      72, 160,  20,  10, IDS_5TSET_DIGIT4},
    {21649, K::CheckBox,      92, 160,  20,  10, IDS_5TSET_DIGIT5},
    {21650, K::CheckBox,     112, 160,  20,  10, IDS_5TSET_DIGIT6},
    {21651, K::CheckBox,     132, 160,  20,  10, IDS_5TSET_DIGIT7},
    {21637, K::Label,        168, 136,  72,   8, IDS_5TSET_ID_DECODE_TIMER},
    {21620, K::Edit,         240, 136,  48,  12},
    {21638, K::Label,        168, 152,  72,   8, IDS_5TSET_BEEP_REPEAT_TIMER},
    {21621, K::Edit,         240, 152,  48,  12},
    {21639, K::Label,        168, 168,  72,   8, IDS_5TSET_AUTO_TX_TIMER},
    {21640, K::Edit,         240, 166,  48,  12},
    {IDOK,     K::Button,    220, 188,  36,  14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button,    260, 188,  36,  14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29010, "5Tone Setting", 302, 207, "Arial", 9, kControls};

// The dialog's settings live in these two groups. A Timer names its group, while a SpecialTone has
// no such field because all three belong to kTx.
constexpr const char* kRx = "5ToneCodeCH.RxCodeCom";
constexpr const char* kTx = "5ToneCodeCH.TxCodeCom";

// A timer: its edit, its node, and the steps in a second (100 for 0.01 s, 10 for 0.1 s, 1 for 1 s).
struct Timer {
    int id;
    // kRx or kTx. Holding the path in the entry lets one loop serve timers of both groups.
    const char* group;
    const char* node;
    int scale;
    // The string shown beside the edit, used again as the label of the printed row.
    int label;
};
// In the order the dialog stores and prints them (the receive side first) and of the members.
constexpr size_t kRxTimers = 4;
// The first kRxTimers entries have to be the kRx ones, because Store and PrintRows put the compare
// digits right after them. The index also picks the slot in the timers member: 4 is "LngTonTim" in
// both.
constexpr Timer kTimerTable[CT7ZR5ToneSettingDlgForm::kTimers] = {
    {21618, kRx, "LnkATim", 100, IDS_5TSET_LINK_A_TIMER},
    {21620, kRx, "IdDecTim", 10, IDS_5TSET_ID_DECODE_TIMER},
    {21621, kRx, "BeepRepTim", 1, IDS_5TSET_BEEP_REPEAT_TIMER},
    {21640, kRx, "AutTxTim", 1, IDS_5TSET_AUTO_TX_TIMER},
    {21601, kTx, "LngTonTim", 100, IDS_5TSET_LONG_TONE_TIMER},
    {21602, kTx, "LnkRTim", 100, IDS_5TSET_LINK_R_TIMER},
    {21603, kTx, "Lnk1Tim", 100, IDS_5TSET_LINK_1_TIMER},
    {21604, kTx, "Lnk2Tim", 100, IDS_5TSET_LINK_2_TIMER},
    {21605, kTx, "LeadOutDlyTim", 100, IDS_5TSET_LEAD_OUT_DELAY_TIMER},
    {21606, kTx, "ABCDecTim", 10, IDS_5TSET_ABC_DECODE_TIMER},
};
// Position i holds the box of digit i + 1. The ids are not consecutive, from 21619 for digit 1 to
// 21646 for digit 2, so they cannot be computed from the first.
constexpr int kCompareDigitIds[7] = {21619, 21646, 21647, 21648, 21649, 21650, 21651};
constexpr int kDisplayDigitIds[7] = {21607, 21608, 21609, 21610, 21611, 21612, 21613};

// A special tone: its list, its node and how many of the tone characters it offers ("0".."E" or
// "0".."F").
struct SpecialTone {
    int id;
    const char* node;
    // The last position offered, itself included: 14 gives the fifteen tones "0" to "E", 15 adds
    // "F".
    int last;
    int label;
};
// In the order the dialog fills and stores them.
constexpr SpecialTone kSpecialTones[3] = {
    {21615, "SpcTonRep", 14, IDS_5TSET_REPEAT},
    {21614, "SpcTonGrp", 14, IDS_5TSET_GROUP},
    {21616, "SpcTonLnk2", 15, IDS_5TSET_LINK_2},
};

// The table holds steps in a second and SecondsText takes seconds in a step: scale 100 becomes
// 0.01. The 1.0 matters, since 1 / 100 in integers would be 0.
std::string TimerText(const CNode& group, const Timer& timer) {
    return SecondsText(group, timer.node, 1.0 / timer.scale);
}

// Digits count from 1 in the node names: "CompDigit" and 3 give "CompDigit3".
std::string DigitNode(const char* stem, int n) {
    return stem + std::to_string(n);
}

// Seven digit boxes as printed: the digit where set, "_" where clear ("12____7").
std::string DigitMask(const CNode& group, const char* stem) {
    std::string mask;
    // A stored 1 counts as set, and any other value prints "_". Adding n to '0' gives the right
    // character because n stays below 10.
    for (int n = 1; n <= 7; ++n) mask += GetChildInt(&group, DigitNode(stem, n)) == 1 ? char('0' + n) : '_';
    return mask;
}

} // namespace

const CDialogTemplate& FiveToneSettingTemplate() {
    return kTemplate;
}

void CT7ZR5ToneSettingDlgForm::Load(CNode& root) {
    CNode& rx = NodeAtPath(root, kRx);
    CNode& tx = NodeAtPath(root, kTx);
    // The group is looked up for each timer, as the table runs across both groups.
    for (size_t i = 0; i < kTimers; ++i)
        timers[i] = TimerText(NodeAtPath(root, kTimerTable[i].group), kTimerTable[i]);
    // The nodes count from 1 and the array from 0, so "CompDigit1" lands in compareDigits[0]. The
    // display digits below follow the same rule.
    for (int n = 1; n <= 7; ++n) compareDigits[n - 1] = GetChildInt(&rx, DigitNode("CompDigit", n));
    // The order has to match kSpecialTones, repeat before group. Store builds the same array, and
    // if one of them were changed alone, the tones would swap nodes.
    CComboList* lists[3] = {&repeat, &group, &link2};
    for (size_t i = 0; i < 3; ++i) {
        const SpecialTone& tone = kSpecialTones[i];
        // All three lists take their entries from the one node "SpcTonStr", which does not tell
        // which tone is chosen. The choice is therefore read from the tone's own node and selected
        // afterwards.
        FillComboFromRange(&tx, "SpcTonStr", *lists[i], 0, tone.last, 1);
        std::string current;
        GetChildString(&tx, tone.node, current);
        // The -1 starts the search at the top of the list.
        SelectString(*lists[i], -1, current);
    }
    for (int n = 1; n <= 7; ++n) displayDigits[n - 1] = GetChildInt(&tx, DigitNode("DspDigit", n));
    pttCallInaudible = GetChildInt(&tx, "PTTCallInA");
}

void CT7ZR5ToneSettingDlgForm::Store(CNode& root) {
    CNode& rx = NodeAtPath(root, kRx);
    CNode& tx = NodeAtPath(root, kTx);
    // The reverse of TimerText, using the same table entry: "1.25" at scale 100 becomes 125 steps,
    // "2.5" at scale 10 becomes 25.
    auto storeTimer = [&](size_t i) {
        const Timer& timer = kTimerTable[i];
        SetChildInt(&NodeAtPath(root, timer.group), timer.node, ParseScaled(timers[i], timer.scale));
    };
    // The writes go receive timers, compare digits, transmit timers, display digits, the PTT box,
    // special tones. The timer loop is split at kRxTimers to let the compare digits in between.
    for (size_t i = 0; i < kRxTimers; ++i) storeTimer(i);
    for (int n = 1; n <= 7; ++n) SetChildInt(&rx, DigitNode("CompDigit", n), compareDigits[n - 1]);
    for (size_t i = kRxTimers; i < kTimers; ++i) storeTimer(i);
    for (int n = 1; n <= 7; ++n) SetChildInt(&tx, DigitNode("DspDigit", n), displayDigits[n - 1]);
    SetChildInt(&tx, "PTTCallInA", pttCallInaudible);
    const CComboList* lists[3] = {&repeat, &group, &link2};
    // The chosen entry is stored as a string, the form in which Load reads it back and looks it up
    // in the list, so a list position never reaches the tree.
    for (size_t i = 0; i < 3; ++i) SetChildStringFromCombo(&tx, kSpecialTones[i].node, *lists[i]);
}

void CT7ZR5ToneSettingDlgForm::Exchange(IDataExchange& dx) {
    for (size_t i = 0; i < kTimers; ++i) dx.Text(kTimerTable[i].id, timers[i]);
    // Both sets have seven boxes, and here the index counts from 0, as the id tables and the
    // member arrays do.
    for (size_t i = 0; i < 7; ++i) {
        dx.Check(kCompareDigitIds[i], compareDigits[i]);
        dx.Check(kDisplayDigitIds[i], displayDigits[i]);
    }
    dx.Check(21617, pttCallInaudible);
    dx.List(21615, repeat);
    dx.List(21614, group);
    dx.List(21616, link2);
}

LabelValueRows CT7ZR5ToneSettingDlgForm::PrintRows(CNode& root) {
    const CNode& rx = NodeAtPath(root, kRx);
    const CNode& tx = NodeAtPath(root, kTx);
    LabelValueRows rows;
    // Adds one row for the timer at index i, with the same text that Load would put into its edit.
    auto timer = [&](size_t i) {
        const Timer& t = kTimerTable[i];
        rows.push_back({LoadString(t.label), TimerText(NodeAtPath(root, t.group), t)});
    };
    for (size_t i = 0; i < kRxTimers; ++i) timer(i);
    // Stands between the two timer loops, the place that Store gives the compare digits as well.
    rows.push_back({LoadString(IDS_5TSET_COMPARE_DIGIT), DigitMask(rx, "CompDigit")});
    for (size_t i = kRxTimers; i < kTimers; ++i) timer(i);
    // A printed row has no group box around it, so the box title goes in front of each tone's
    // label.
    const std::string special = LoadString(IDS_5TSET_SPECIAL_TONE) + " ";
    // Printed as the page shows them from top to bottom: group, repeat, link 2. The table has
    // repeat first, hence the indices 1, 0, 2.
    for (const SpecialTone& tone : {kSpecialTones[1], kSpecialTones[0], kSpecialTones[2]}) {
        // Declared inside the loop, so each tone starts from an empty string and cannot take over
        // the text of the one before.
        std::string value;
        GetChildString(&tx, tone.node, value);
        rows.push_back({special + LoadString(tone.label), value});
    }
    rows.push_back({LoadString(IDS_5TSET_DISPLAY_DIGIT), DigitMask(tx, "DspDigit")});
    // A single box needs no mask like the digits above, so the node's own text is printed.
    rows.push_back({LoadString(IDS_5TSET_PTT_CALL_IN_A), GetChildText(&tx, "PTTCallInA")});
    return rows;
}
