/*
 * Converts the four common 2-tone receive timers between counts in the node and texts in seconds.
 * Load fills the members, Exchange moves them to or from the edits, and Store parses them back, so
 * a saving exchange has to come before a store. PrintRows bypasses the members and formats the
 * tree's values with the same step sizes as Load.
 */
#include "editors/forms/TwoToneSettingForm.h"

#include "editors/forms/NumberText.h"
#include "model/Node.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <optional>
#include <stdexcept>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {21802, K::Label,      4,  4, 68,  8, IDS_2TSET_NOTONE_TIMER},
    {21805, K::Edit,      72,  4, 48, 12},
    {21803, K::Label,      4, 20, 68,  8, IDS_2TSET_GROUP_TIMER},
    {21806, K::Edit,      72, 20, 48, 12},
    {21804, K::Label,      4, 36, 68,  8, IDS_2TSET_BEEP_REPEAT_TIMER},
    {21807, K::Edit,      72, 36, 48, 12},
    {21808, K::Label,      4, 52, 68,  8, IDS_2TSET_AUTO_TX_TIMER},
    {21809, K::Edit,      72, 52, 48, 12},
    {IDOK,     K::Button, 48, 76, 36, 14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button, 88, 76, 36, 14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29009, "2Tone Setting", 130, 95, "Arial", 9, kControls};

constexpr const char* kRxCodeCom = "2ToneCodeCH.RXCodeCom";

// The optional keeps a typed 0 apart from a missing number: 0 is written, an empty optional writes
// nothing.
void StoreIfNumber(CNode& com, const char* name, std::optional<int> steps) {
    if (steps) SetChildInt(&com, name, *steps);
}

} // namespace

const CDialogTemplate& TwoToneSettingTemplate() {
    return kTemplate;
}

void CT7ZR2ToneSettingDlgForm::Load(CNode& root) {
    const CNode& com = NodeAtPath(root, kRxCodeCom);
    // The last argument is the seconds in one count. It has to match the decimals Store passes to
    // ParseDecimalSteps: 0.01 goes with 2, 0.1 with 1, and 1 with 0.
    noToneTimer = SecondsText(com, "NoTonTim", 0.01);
    groupTimer = SecondsText(com, "GroupTim", 0.1);
    autoTxTimer = SecondsText(com, "AutTxTim", 1);
    beepRepeatTimer = SecondsText(com, "BeepRepTim", 1);
}

void CT7ZR2ToneSettingDlgForm::Store(CNode& root) {
    CNode& com = NodeAtPath(root, kRxCodeCom);
    // The radio counts the no-tone time in even steps of 10 ms: the count is limited to the node's
    // range first, so a long time gives the longest count instead of wrapping round in the byte.
    std::optional<int> noTone = ParseDecimalSteps(noToneTimer, 2);
    if (noTone) {
        auto* range = dynamic_cast<const CRangeValue*>(&ChildOf(com, "NoTonTim"));
        // Thrown before the first of the four writes, so the tree is still unchanged.
        if (!range) throw std::logic_error("node \"NoTonTim\" has no range");
        // Clearing the lowest bit takes an odd count down to the even one below: "1.27" is 127
        // steps and is stored as 126, if the range admits 127.
        noTone = range->Clamp(*noTone) & 0xFE;
    }
    StoreIfNumber(com, "NoTonTim", noTone);
    StoreIfNumber(com, "GroupTim", ParseDecimalSteps(groupTimer, 1));
    StoreIfNumber(com, "AutTxTim", ParseDecimalSteps(autoTxTimer, 0));
    StoreIfNumber(com, "BeepRepTim", ParseDecimalSteps(beepRepeatTimer, 0));
}

void CT7ZR2ToneSettingDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(21805, noToneTimer);
    dx.Text(21806, groupTimer);
    dx.Text(21807, beepRepeatTimer);
    dx.Text(21809, autoTxTimer);
}

// The rows run from top to bottom as in the dialog. Text typed but not yet stored does not appear.
LabelValueRows CT7ZR2ToneSettingDlgForm::PrintRows(CNode& root) {
    const CNode& com = NodeAtPath(root, kRxCodeCom);
    return {
        {LoadString(IDS_2TSET_NOTONE_TIMER), SecondsText(com, "NoTonTim", 0.01)},
        {LoadString(IDS_2TSET_GROUP_TIMER), SecondsText(com, "GroupTim", 0.1)},
        {LoadString(IDS_2TSET_BEEP_REPEAT_TIMER), SecondsText(com, "BeepRepTim", 1)},
        {LoadString(IDS_2TSET_AUTO_TX_TIMER), SecondsText(com, "AutTxTim", 1)},
    };
}
