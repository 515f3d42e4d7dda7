/*
 * Shows and edits the timing of the ten 5-tone formats, which the tree holds as whole counts and
 * the user sees in seconds. An index from 0 to 9 picks a name, and the name completes the node
 * path used by both the sheet rows and the dialog. In the dialog, Load fills the texts, Exchange
 * binds them to the edits, and Store parses them and rounds two of the three to steps. DTMF has no
 * tone length, so rows, Load, Store and IsEnabled each treat that field separately.
 */
#include "editors/forms/FiveToneFormatForm.h"

#include "editors/forms/NumberText.h"
#include "model/Decimal.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {22700, K::Label,      4,  4, 47,  8, IDS_5TFMT_TONE_PERIOD},
    {22703, K::Edit,      52,  4, 40, 12},
    {22701, K::Label,      4, 20, 47,  8, IDS_5TFMT_NOTONE_TIMER},
    {22704, K::Edit,      52, 20, 40, 12},
    {22702, K::Label,      4, 36, 47,  8, IDS_5TFMT_TONE_LENGTH},
    {22705, K::Edit,      52, 36, 40, 12},
    {IDOK,     K::Button, 16, 56, 36, 14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button, 56, 56, 36, 14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29022, "Edit Format", 98, 76, "Arial", 9, kControls};

// A name is both the text shown and the last part of the node path, so respelling one changes
// which node is addressed. DTMF has to stay at index 9 to agree with k5ToneFormatDtmf.
constexpr const char* kNames[k5ToneFormats] = {"USER", "CCIR", "ZVEI1", "ZVEI2", "DZVEI",
                                               "EEA",  "EEA2", "DAPL",  "EIA",   "DTMF"};

// A tone length on the radio's tick of 10.9375 ms: the milliseconds rounded half up to whole ticks,
// then the ticks in milliseconds rounded half up. In double and 64 bits, so a huge count saturates.
int QuantiseToneLength(int milliseconds) {
    // The two factors together equal 1 / 10.9375. For 100 ms this gives 9.14 ticks, 9.64 with the
    // half added, hence 9.
    const int ticks = SaturateToInt(milliseconds * 10000.0 * 9.142857142857142e-06 + 0.5);
    // 109375 is a tick in units of 0.0001 ms: 9 ticks make 984375, which rounds to 98 ms. Entering
    // 98 again gives 98. In 32 bits the product would overflow from 19635 ticks on, a tone of
    // about 215 s.
    const long long rounded = (ticks * 109375LL + 5000) / 10000;
    return static_cast<int>(std::clamp<long long>(rounded, INT_MIN, INT_MAX));
}

// clang-format off
constexpr ColumnDescriptor kColumns[] = {
    {"Format",          LVCFMT_LEFT,  55,  40, 100, -1, -1,  6},
    {"Tone Period",     LVCFMT_LEFT,  85,  30, 200, -1, -1, 11},
    {"Notone Timer",    LVCFMT_LEFT,  85,  30, 200, -1, -1, 12},
    {"Tone Length",     LVCFMT_LEFT,  85,  30, 200, -1, -1, 11},
};
// clang-format on
constexpr SheetDescriptor kSheet{"5Tone Format", k5ToneFormats, "Column_5ToneFormatSheet", kSheetMenuOthers,
                                 kColumns};

} // namespace

const char* FiveToneFormatName(int index) {
    // Paths, row texts and the status text of a selected row pass through this check, so a bad
    // index throws before it can read past kNames.
    if (index < 0 || index >= k5ToneFormats) throw std::logic_error("5-tone format " + std::to_string(index));
    return kNames[index];
}

std::string FiveToneFormatPath(int index) {
    return std::string("5ToneCodeCH.Format.") + FiveToneFormatName(index);
}

std::vector<std::string> FiveToneFormatRowTexts(CNode& root, int row) {
    const CNode& format = NodeAtPath(root, FiveToneFormatPath(row));
    // The texts follow the order of kColumns. The last argument is the seconds in one count: 70
    // means 0.07 s in TonPeriod but 0.7 s in NoTonTim.
    return {
        FiveToneFormatName(row),
        SecondsText(format, "TonPeriod", 0.001),
        SecondsText(format, "NoTonTim", 0.01),
        row == k5ToneFormatDtmf ? "-----" : SecondsText(format, "TonLen", 0.001),
    };
}

std::string FiveToneFormatStatusText(int selectedRow) {
    // A negative row means no selection and has to be caught first, because FiveToneFormatName
    // throws on it.
    if (selectedRow < 0) return "     ";
    return std::string(" - ") + FiveToneFormatName(selectedRow);
}

const SheetDescriptor& FiveToneFormatSheetDescriptor() {
    return kSheet;
}

const CDialogTemplate& FiveToneFormatTemplate() {
    return kTemplate;
}

void CT7ZR5ToneFormatDlgForm::Load(CNode& root) {
    const CNode& format = NodeAtPath(root, FiveToneFormatPath(index_));
    tonePeriod = SecondsText(format, "TonPeriod", 0.001);
    noToneTimer = SecondsText(format, "NoTonTim", 0.01);
    toneLength = HasToneLength() ? SecondsText(format, "TonLen", 0.001) : std::string();
}

void CT7ZR5ToneFormatDlgForm::Store(CNode& root) {
    CNode& format = NodeAtPath(root, FiveToneFormatPath(index_));
    // The factor is the reciprocal of the one in Load, 1000 against 0.001. Change both together or
    // a value shifts with each edit.
    SetChildInt(&format, "TonPeriod", ParseScaled(tonePeriod, 1000));
    // An odd count of 10 ms goes up to the next even one. ParseScaled gives a tenth of the int range
    // at most, so the + 1 cannot overflow.
    const int noTone = ParseScaled(noToneTimer, 100);
    // The integer division drops the remainder: 7 becomes 8 / 2 * 2 = 8, 6 becomes 7 / 2 * 2 = 6,
    // and 0 stays 0.
    SetChildInt(&format, "NoTonTim", (noTone + 1) / 2 * 2);
    // Load leaves the text empty for DTMF, so there is no length to write and its node is left
    // alone.
    if (HasToneLength()) SetChildInt(&format, "TonLen", QuantiseToneLength(ParseScaled(toneLength, 1000)));
}

void CT7ZR5ToneFormatDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(22703, tonePeriod);
    dx.Text(22704, noToneTimer);
    dx.Text(22705, toneLength);
}

// 22705 is the tone length edit and 22702 its label; other ids, the buttons among them, stay
// enabled for DTMF.
bool CT7ZR5ToneFormatDlgForm::IsEnabled(int id) const {
    return HasToneLength() || (id != 22705 && id != 22702);
}
