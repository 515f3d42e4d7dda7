/*
 * Carries the expert settings between the node tree under CommonSet.Expert and the form's members,
 * and prints them. Load turns nodes into display texts and lists, Exchange binds those members to
 * controls by id, and Store parses them back into nodes, so edits must have passed through
 * Exchange before Store runs. The printout reads the tree itself but shares the timer and
 * frequency text helpers with Load, which keeps paper and page in the same format. kTimers ties
 * the timers together: one index picks the control id, the node, the scale and the form's text.
 */
#include "editors/forms/ExpertForm.h"

#include "editors/forms/NumberText.h"
#include "editors/forms/SettingRows.h"
#include "model/Decimal.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {-1,    K::EtchedFrame,    4,   4, 149,  36},
    {20500, K::Label,          8,   8,  72,   8, IDS_EXPERT_FAST_SCAN_TIMER},
    {20501, K::Edit,         105,   8,  44,  12, 0, nullptr, 0, 7},
    {20502, K::Label,          8,  24,  72,   8, IDS_EXPERT_SLOW_SCAN_TIMER},
    {20503, K::Edit,         105,  24,  44,  12, 0, nullptr, 0, 7},
    {20530, K::Label,          8,  52,  71,   8, IDS_EXPERT_USER_CTCSS_FREQ},
    {20529, K::Edit,         105,  52,  44,  12, 0, nullptr, 0, 7},
    {20507, K::GroupBox,       4,  72, 149,  60, IDS_EXPERT_EMERGENCY},
    {20512, K::Label,          8,  84,  72,   8, IDS_EXPERT_SW_ON_TIMER},
    {20513, K::Edit,         105,  84,  44,  12, 0, nullptr, 0, 9},
    {20514, K::Label,          8, 100,  72,   8, IDS_EXPERT_SW_OFF_TIMER},
    {20515, K::Edit,         105, 100,  44,  12, 0, nullptr, 0, 9},
    {20516, K::Label,          8, 116,  72,   8, IDS_EXPERT_START_REPEAT_TIMER},
    {20517, K::Edit,         105, 116,  44,  12, 0, nullptr, 0, 9},
    {-1,    K::EtchedFrame,  157,   4, 149,  36},
    {20518, K::Label,        161,   8,  72,   8, IDS_EXPERT_LOW_BEEP_FREQ},
    {20519, K::Edit,         254,   8,  48,  12, 0, nullptr, 0, 6},
    {20520, K::Label,        161,  24,  72,   8, IDS_EXPERT_HIGH_BEEP_FREQ},
    {20521, K::Edit,         254,  24,  48,  12, 0, nullptr, 0, 6},
    {-1,    K::EtchedFrame,  157,  48, 149,  36},
    {20526, K::Label,        161,  52,  72,   8, IDS_EXPERT_TX_DTCS_INVERSE},
    {20504, K::DropDownList, 254,  52,  48,  72},
    {20527, K::Label,        161,  68,  72,   8, IDS_EXPERT_RX_DTCS_INVERSE},
    {20528, K::DropDownList, 254,  68,  48,  68},
    {20505, K::GroupBox,     157,  88, 149,  44, IDS_EXPERT_PWR_SAVE},
    {20522, K::Label,        161, 100,  72,   8, IDS_EXPERT_START_TIMER1},
    {20523, K::Edit,         254, 100,  48,  12, 0, nullptr, 0, 9},
    {20524, K::Label,        161, 116,  72,   8, IDS_EXPERT_START_TIMER2},
    {20525, K::Edit,         254, 116,  48,  12, 0, nullptr, 0, 9},
};

// The store order: the scan timers, the emergency timers, then (after the frequencies and lists) the
// power-save timers.
constexpr ExpertTimer kTimers[] = {
    {20501, "FastScnTim",   1000},
    {20503, "SlwScnTim",    100},
    {20513, "EmrSwOnTim",   10},
    {20515, "EmrSwOfTim",   10},
    {20517, "EmrStrRepTim", 1},
    {20523, "PwrSavTim1",   10},
    {20525, "PwrSavTim2",   1},
};
// clang-format on
static_assert(std::size(kTimers) == kExpertTimerCount);
// Index of "PwrSavTim1" in kTimers: Store writes entries 0 to 4 before the frequencies and lists,
// 5 and 6 after them. A timer inserted ahead of it shifts this number and the fixed indices in
// PrintSettings.
constexpr size_t kFirstPowerSaveTimer = 5;

constexpr CDialogTemplate kTemplate{29005, "Expert", 310, 164, "Arial", 9, kControls};

constexpr const char* kGroup = "CommonSet.Expert";
// These repeat ids from kControls. Exchange finds the controls by them, so a change there has to
// be made here too.
constexpr int kUserCtcss = 20529, kBeepLow = 20519, kBeepHigh = 20521, kDtcsInvTx = 20504, kDtcsInvRx = 20528;

// Fetches the node's frequency as text, then cuts that text to the wanted decimals: with one
// decimal, 88.59 reads 88.5 and not 88.6.
std::string FrequencyText(const CNode& expert, const char* node, int decimals) {
    std::string text;
    GetChildFreqText(&expert, node, text);
    FormatDecimals(text, decimals);
    return text;
}

// A text without a number would read as 0 and be clamped to the lowest frequency: it changes nothing.
void StoreFrequency(CNode& expert, const char* node, const std::string& text) {
    // The parse is just a test for a number; the text itself, not the parsed value, goes on to the
    // node.
    if (ParseDecimalPrefix(text)) SetChildFreqText(&expert, node, text);
}

} // namespace

const CDialogTemplate& ExpertTemplate() {
    return kTemplate;
}

// The span views a table that lives as long as the program, so a caller may keep it.
std::span<const ExpertTimer> ExpertTimers() {
    return kTimers;
}

// The cast keeps the fraction: a count of 25 at scale 10 gives "2.500", where an integer division
// would give 2. Three decimals are enough to show a single step of the finest scale, 1000.
std::string ExpertTimerText(const CNode& expert, const ExpertTimer& timer) {
    return FormatFixed(GetChildInt(&expert, timer.node) / static_cast<double>(timer.scale), 3);
}

std::string BeepFrequencyText(const CNode& expert, const char* node) {
    return FrequencyText(expert, node, 0);
}

std::string UserCtcssText(const CNode& expert) {
    return FrequencyText(expert, "UsrCtcssFreq", 1);
}

void CT7ZRExpertForm::Load(CNode& root) {
    CNode& expert = NodeAtPath(root, kGroup);
    // The index is shared with kTimers here, in Exchange and in Store; a text in another slot
    // would be read with the wrong scale and go to the wrong node.
    for (size_t i = 0; i < std::size(kTimers); ++i) timers[i] = ExpertTimerText(expert, kTimers[i]);
    beepLow = BeepFrequencyText(expert, "BeepFreqL");
    beepHigh = BeepFrequencyText(expert, "BeepFreqH");
    FillComboOnOff(&expert, "DTCSInvTx", dtcsInvTx);
    FillComboOnOff(&expert, "DTCSInvRx", dtcsInvRx);
    userCtcss = UserCtcssText(expert);
}

void CT7ZRExpertForm::Store(CNode& root) {
    CNode& expert = NodeAtPath(root, kGroup);
    // The reverse of ExpertTimerText: "2.500" at scale 10 becomes 25 steps, and "1.500" at scale
    // 1000 becomes 1500.
    auto storeTimer = [&](size_t i) {
        SetChildInt(&expert, kTimers[i].node, ParseScaled(timers[i], kTimers[i].scale));
    };
    // The timers are split over two loops to keep the store order described at kTimers. One loop
    // over all of them would move the power-save timers ahead of the frequencies and lists.
    for (size_t i = 0; i < kFirstPowerSaveTimer; ++i) storeTimer(i);
    StoreFrequency(expert, "BeepFreqL", beepLow);
    StoreFrequency(expert, "BeepFreqH", beepHigh);
    SetChildTextFromCombo(&expert, "DTCSInvTx", dtcsInvTx);
    SetChildTextFromCombo(&expert, "DTCSInvRx", dtcsInvRx);
    StoreFrequency(expert, "UsrCtcssFreq", userCtcss);
    for (size_t i = kFirstPowerSaveTimer; i < std::size(kTimers); ++i) storeTimer(i);
}

void CT7ZRExpertForm::Exchange(IDataExchange& dx) {
    // The ids come from the table, so a timer added to kTimers is bound without a new line here.
    for (size_t i = 0; i < std::size(kTimers); ++i) dx.Text(kTimers[i].id, timers[i]);
    dx.Text(kBeepLow, beepLow);
    dx.Text(kBeepHigh, beepHigh);
    dx.List(kDtcsInvTx, dtcsInvTx);
    dx.List(kDtcsInvRx, dtcsInvRx);
    dx.Text(kUserCtcss, userCtcss);
}

// Prints what the tree holds, so edits in an open form appear after its Store and not before.
void CT7ZRExpertPrint::PrintSettings(CPrinterDC& dc, CRect area) {
    const CNode& expert = NodeAtPath(root_, kGroup);
    // The numbers passed below are positions in kTimers: 0 and 1 scan, 2 to 4 emergency, 5 and 6
    // power save. Reordering the table without changing them would print values under the wrong
    // labels.
    auto timer = [&](size_t i) { return ExpertTimerText(expert, kTimers[i]); };
    CSettingRows rows(dc, area, {18, 18});
    rows.Row({LoadString(IDS_EXPERT_FAST_SCAN_TIMER), timer(0)});
    rows.Row({LoadString(IDS_EXPERT_SLOW_SCAN_TIMER), timer(1)});
    rows.Row({LoadString(IDS_EXPERT_USER_CTCSS_FREQ), UserCtcssText(expert)});
    // On the page a group box tells which timers belong together. A printed row has no box, so the
    // box title is joined to the label.
    rows.Row({JoinedLabel(IDS_EXPERT_EMERGENCY, IDS_EXPERT_SW_ON_TIMER), timer(2)});
    rows.Row({JoinedLabel(IDS_EXPERT_EMERGENCY, IDS_EXPERT_SW_OFF_TIMER), timer(3)});
    rows.Row({JoinedLabel(IDS_EXPERT_EMERGENCY, IDS_EXPERT_START_REPEAT_TIMER), timer(4)});
    rows.Row({LoadString(IDS_EXPERT_LOW_BEEP_FREQ), BeepFrequencyText(expert, "BeepFreqL")});
    rows.Row({LoadString(IDS_EXPERT_HIGH_BEEP_FREQ), BeepFrequencyText(expert, "BeepFreqH")});
    rows.Row({LoadString(IDS_EXPERT_TX_DTCS_INVERSE), GetChildText(&expert, "DTCSInvTx")});
    rows.Row({LoadString(IDS_EXPERT_RX_DTCS_INVERSE), GetChildText(&expert, "DTCSInvRx")});
    rows.Row({JoinedLabel(IDS_EXPERT_PWR_SAVE, IDS_EXPERT_START_TIMER1), timer(5)});
    rows.Row({JoinedLabel(IDS_EXPERT_PWR_SAVE, IDS_EXPERT_START_TIMER2), timer(6)});
}
