/*
 * Edits the one transmitted 2-tone code: a code type, and a frequency and period text for each of
 * two tones. Load and Store carry them between the node and the members, Exchange between the
 * members and the controls. The code type decides in IsEnabled whether the second tone can be
 * edited; PrintRows, which has no form instance, puts the same question to the tree.
 */
#include "editors/forms/TwoToneTxCodeForm.h"

#include "editors/forms/NumberText.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <algorithm>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {21705, K::GroupBox,     4,   4, 128, 40, IDS_2TTX_CODE_TYPE},
    {21700, K::RadioButton, 12,  16, 112,  8, IDS_2TTX_INDIVIDUAL, nullptr, kGroupStart},
    {21712, K::RadioButton, 12,  28, 112,  8, IDS_2TTX_GROUP},
    {21706, K::GroupBox,     4,  48, 128, 44, IDS_2TTX_1ST_TONE},
    {21707, K::Label,       12,  60,  52,  8, IDS_2TTX_1ST_FREQUENCY},
    {21701, K::Edit,        64,  60,  48, 12},
    {21708, K::Label,       12,  76,  52,  8, IDS_2TTX_1ST_PERIOD},
    {21702, K::Edit,        64,  76,  48, 12},
    {21709, K::GroupBox,     4,  96, 128, 44, IDS_2TTX_2ND_TONE},
    {21710, K::Label,       12, 108,  52,  8, IDS_2TTX_2ND_FREQUENCY},
    {21703, K::Edit,        64, 108,  48, 12},
    {21711, K::Label,       12, 124,  52,  8, IDS_2TTX_2ND_PERIOD},
    {21704, K::Edit,        64, 124,  48, 12},
    {IDOK,     K::Button,   56, 146,  36, 14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button,   96, 146,  36, 14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29018, "TX Code", 138, 165, "Arial", 9, kControls};

constexpr const char* kTxCode = "2ToneCodeCH.TXCode";
// The group box, labels and edits of the second tone, which go on and off together. A control
// added to that box belongs here too, or it stays enabled for a group code.
constexpr int kSecondTone[] = {21709, 21710, 21711, 21703, 21704};

// Tenths of a second, held within 0..255: "2.5" gives 25, while "30" gives 300 and is cut to 255,
// so 25.5 seconds is the longest period.
int PeriodSteps(const std::string& text) {
    return std::clamp(ParseScaled(text, 10), 0, 255);
}

} // namespace

const CDialogTemplate& TwoToneTxCodeTemplate() {
    return kTemplate;
}

void CT7ZR2ToneTxCodeDlgForm::Load(CNode& root) {
    const CNode& code = NodeAtPath(root, kTxCode);
    firstFrequency = FreqTextCut(code, "1stTonFreq", 1);
    firstPeriod = SecondsText(code, "1stTonPeriod", 0.1);
    secondFrequency = FreqTextCut(code, "2ndTonFreq", 1);
    secondPeriod = SecondsText(code, "2ndTonPeriod", 0.1);
    codeType = GetChildInt(&code, "CodeType");
}

void CT7ZR2ToneTxCodeDlgForm::Store(CNode& root) {
    CNode& code = NodeAtPath(root, kTxCode);
    SetChildFreqText(&code, "1stTonFreq", firstFrequency);
    SetChildFreqText(&code, "2ndTonFreq", secondFrequency);
    SetChildInt(&code, "1stTonPeriod", PeriodSteps(firstPeriod));
    SetChildInt(&code, "2ndTonPeriod", PeriodSteps(secondPeriod));
    SetChildInt(&code, "CodeType", codeType);
}

void CT7ZR2ToneTxCodeDlgForm::Exchange(IDataExchange& dx) {
    // The group is named by its first button and counted by position, not by id: 21700 is 0 and
    // 21712 is 1.
    dx.Radio(21700, codeType);
    dx.Text(21701, firstFrequency);
    dx.Text(21702, firstPeriod);
    dx.Text(21703, secondFrequency);
    dx.Text(21704, secondPeriod);
}

bool CT7ZR2ToneTxCodeDlgForm::IsEnabled(int id) const {
    // Any other value, also -1 with no button chosen, switches the second tone off. Controls
    // outside kSecondTone stay enabled.
    if (codeType == 0) return true;
    return std::find(std::begin(kSecondTone), std::end(kSecondTone), id) == std::end(kSecondTone);
}

LabelValueRows CT7ZR2ToneTxCodeDlgForm::PrintRows(CNode& root) {
    const CNode& code = NodeAtPath(root, kTxCode);
    // Puts the group box's caption before the label, since a printed row has no box around it to
    // show its tone.
    auto joined = [](int tone, int what) { return LoadString(tone) + " " + LoadString(what); };
    LabelValueRows rows = {
        {LoadString(IDS_2TTX_CODE_TYPE), GetChildText(&code, "CodeType")},
        {joined(IDS_2TTX_1ST_TONE, IDS_2TTX_1ST_FREQUENCY), FreqTextCut(code, "1stTonFreq", 1)},
        {joined(IDS_2TTX_1ST_TONE, IDS_2TTX_1ST_PERIOD), SecondsText(code, "1stTonPeriod", 0.1)},
    };
    // Store writes both tones for a group code too, so the second is left out by the type and not
    // because it is empty.
    if (GetChildInt(&code, "CodeType") == 0) {
        rows.push_back(
            {joined(IDS_2TTX_2ND_TONE, IDS_2TTX_2ND_FREQUENCY), FreqTextCut(code, "2ndTonFreq", 1)});
        rows.push_back(
            {joined(IDS_2TTX_2ND_TONE, IDS_2TTX_2ND_PERIOD), SecondsText(code, "2ndTonPeriod", 0.1)});
    }
    return rows;
}
