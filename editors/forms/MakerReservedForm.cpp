/*
 * Runs the Maker Reserved dialog from one table, whose rows tie a control id to a node under
 * "MakerR", a label and the kind that decides how the value is converted. Load copies the tree
 * into the form's arrays, Exchange passes those arrays to the dialog's controls by id, and Store
 * writes them back to the tree. The row index is shared by the table and the three arrays, so the
 * three methods walk them with the same loop. Printing takes a separate path, straight from the
 * tree to label and value rows.
 */
#include "editors/forms/MakerReservedForm.h"

#include "editors/forms/NumberText.h"
#include "editors/forms/SettingRows.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {22503, K::GroupBox,       4,   2, 128,  66, IDS_MAKER_SQL},
    {22509, K::CheckBox,      12,  12,  35,   8, IDS_MAKER_DELAY},
    {22511, K::Label,         12,  24,  68,   8, IDS_MAKER_DELAY_RESET_TIMER},
    {22530, K::Edit,          80,  24,  44,  12, 0, nullptr, 0, 7},
    {22515, K::Label,         12,  38,  68,   8, IDS_MAKER_SIGNAL_DETECT_TIMER},
    {22549, K::Edit,          80,  38,  44,  12, 0, nullptr, 0, 7},
    {22516, K::Label,         12,  52,  68,   8, IDS_MAKER_NOISE_DETECT_TIMER},
    {22550, K::Edit,          80,  52,  44,  12, 0, nullptr, 0, 7},
    {22504, K::GroupBox,       4,  70, 128,  54, IDS_MAKER_CTCSS},
    {22512, K::Label,         12,  80,  68,   8, IDS_MAKER_DECODE_ATTACK},
    {22546, K::Edit,          80,  80,  44,  12, 0, nullptr, 0, 5},
    {22513, K::Label,         12,  94,  68,   8, IDS_MAKER_DECODE_RELEASE},
    {22547, K::Edit,          80,  94,  44,  12, 0, nullptr, 0, 5},
    {22514, K::Label,         12, 108,  68,   8, IDS_MAKER_DECODE_PS},
    {22548, K::Edit,          80, 108,  44,  12, 0, nullptr, 0, 5},
    {22505, K::GroupBox,       4, 126, 128,  56, IDS_MAKER_DTCS},
    {22517, K::Label,         12, 136,  68,   8, IDS_MAKER_TX_POLARITY},
    {22531, K::DropDownList,  80, 137,  44, 148},
    {22518, K::Label,         12, 151,  68,   8, IDS_MAKER_RX_POLARITY},
    {22561, K::DropDownList,  80, 151,  44, 148},
    {22519, K::Label,         12, 165,  68,   8, IDS_MAKER_DECODE},
    {22551, K::Edit,          80, 165,  44,  12, 0, nullptr, 0, 5},
    {22506, K::GroupBox,     136,   2, 120,  54, IDS_MAKER_POWER_SAVE},
    {22520, K::Label,        144,  12,  64,   8, IDS_MAKER_OFF_TIMER},
    {22552, K::Edit,         208,  13,  44,  12, 0, nullptr, 0, 7},
    {22521, K::Label,        144,  26,  64,   8, IDS_MAKER_ON_TIMER1},
    {22553, K::Edit,         208,  26,  44,  12, 0, nullptr, 0, 7},
    {22522, K::Label,        144,  40,  64,   8, IDS_MAKER_ON_TIMER2},
    {22554, K::Edit,         208,  40,  44,  12, 0, nullptr, 0, 7},
    {22523, K::Label,        144,  58,  64,   8, IDS_MAKER_IF_FREQUENCY},
    {22555, K::Edit,         208,  58,  44,  12, 0, nullptr, 0, 10},
    {22507, K::GroupBox,     136,  72, 120,  68, IDS_MAKER_PLL},
    {22524, K::Label,        144,  82,  64,   8, IDS_MAKER_REFERENCE},
    {22562, K::DropDownList, 208,  83,  44, 148},
    {22525, K::Label,        144,  97,  64,   8, IDS_MAKER_TX_FAST_TIMER},
    {22556, K::Edit,         208,  97,  44,  12, 0, nullptr, 0, 7},
    {22526, K::Label,        144, 111,  64,   8, IDS_MAKER_RX_FAST_TIMER},
    {22557, K::Edit,         208, 111,  44,  12, 0, nullptr, 0, 7},
    {22508, K::GroupBox,     136, 142, 120,  40, IDS_MAKER_MUTE_TIMER},
    {22528, K::Label,        144, 152,  64,   8, IDS_MAKER_MUTE_TX},
    {22559, K::Edit,         208, 152,  44,  12, 0, nullptr, 0, 7},
    {22529, K::Label,        144, 166,  64,   8, IDS_MAKER_MUTE_RX},
    {22560, K::Edit,         208, 166,  44,  12, 0, nullptr, 0, 7},
    {22510, K::CheckBox,     144, 185, 100,   8, IDS_MAKER_SET_MODE_ACCESS},
    {IDOK,     K::Button,    180, 196,  36,  14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button,    220, 196,  36,  14, 0, "Cancel"},
};

// Row i owns texts[i], checks[i] and lists[i], so adding or removing a row means changing
// kSettingCount too; the assertion below stops the build otherwise. The row order is also the
// order of the printed lines. Each id must name a control in kControls. Store parses both Scaled
// and Integer texts with the scale, which is why Integer rows carry 1 and not 0; for the other
// kinds the methods here do not read it.
constexpr MakerSetting kSettings[] = {
    {22509, IDS_MAKER_SQL,        IDS_MAKER_DELAY,               "SqlDelayOn",   MakerKind::Check,     0},
    {22530, IDS_MAKER_SQL,        IDS_MAKER_DELAY_RESET_TIMER,   "SqlDelayTim",  MakerKind::Scaled,    1000},
    {22549, IDS_MAKER_SQL,        IDS_MAKER_SIGNAL_DETECT_TIMER, "SigDetTim",    MakerKind::Scaled,    1000},
    {22550, IDS_MAKER_SQL,        IDS_MAKER_NOISE_DETECT_TIMER,  "NoisDetTim",   MakerKind::Scaled,    1000},
    {22546, IDS_MAKER_CTCSS,      IDS_MAKER_DECODE_ATTACK,       "CTonAtack",    MakerKind::Integer,   1},
    {22547, IDS_MAKER_CTCSS,      IDS_MAKER_DECODE_RELEASE,      "CTonRel",      MakerKind::Integer,   1},
    {22548, IDS_MAKER_CTCSS,      IDS_MAKER_DECODE_PS,           "CTonPs",       MakerKind::Integer,   1},
    {22531, IDS_MAKER_DTCS,       IDS_MAKER_TX_POLARITY,         "DtcsPolTx",    MakerKind::List,      0},
    {22561, IDS_MAKER_DTCS,       IDS_MAKER_RX_POLARITY,         "DtcsPolRx",    MakerKind::List,      0},
    {22551, IDS_MAKER_DTCS,       IDS_MAKER_DECODE,              "DtcsDec",      MakerKind::Integer,   1},
    {22552, IDS_MAKER_POWER_SAVE, IDS_MAKER_OFF_TIMER,           "PwrSavOfTim",  MakerKind::Scaled,    100},
    {22553, IDS_MAKER_POWER_SAVE, IDS_MAKER_ON_TIMER1,           "PwrSavOnTim1", MakerKind::Scaled,    100},
    {22554, IDS_MAKER_POWER_SAVE, IDS_MAKER_ON_TIMER2,           "PwrSavOnTim2", MakerKind::Scaled,    100},
    {22555, 0,                    IDS_MAKER_IF_FREQUENCY,        "IfFreq",       MakerKind::Frequency, 0},
    {22562, IDS_MAKER_PLL,        IDS_MAKER_REFERENCE,           "PllRef",       MakerKind::List,      0},
    {22556, IDS_MAKER_PLL,        IDS_MAKER_TX_FAST_TIMER,       "PllFastTimTx", MakerKind::Scaled,    1000},
    {22557, IDS_MAKER_PLL,        IDS_MAKER_RX_FAST_TIMER,       "PllFastTimRx", MakerKind::Scaled,    1000},
    {22559, IDS_MAKER_MUTE_TIMER, IDS_MAKER_MUTE_TX,             "MutTimTx",     MakerKind::Scaled,    1000},
    {22560, IDS_MAKER_MUTE_TIMER, IDS_MAKER_MUTE_RX,             "MutTimRx",     MakerKind::Scaled,    1000},
    {22510, 0,                    IDS_MAKER_SET_MODE_ACCESS,     "SetModeAcs",   MakerKind::Check,     0},
};
// clang-format on
static_assert(std::size(kSettings) == CT7ZRMakerReservedForm::kSettingCount);

constexpr CDialogTemplate kTemplate{29021, "Maker Reserved", 262, 215, "Arial", 9, kControls};

// The group's text, a blank and the label's ("SQL Delay Reset Timer").
std::string MakerPrintLabel(const MakerSetting& s) {
    // The rows for "IfFreq" and "SetModeAcs" have group 0 and so print their label alone.
    return s.groupText ? JoinedLabel(s.groupText, s.labelText) : LoadString(s.labelText);
}

} // namespace

const CDialogTemplate& MakerReservedTemplate() {
    return kTemplate;
}

// The view refers to a static table, so it stays valid for the whole run, and its indexes fit the
// form's arrays.
std::span<const MakerSetting> MakerSettings() {
    return kSettings;
}

// Load and PrintRows both get their number and frequency texts here, so the dialog and the paper
// show a stored value in the same form.
std::string MakerValueText(const CNode& makerR, const MakerSetting& s) {
    switch (s.kind) {
    case MakerKind::Scaled:
        // A node value of 1500 with scale 1000 gives "1.500", and 250 with scale 100 gives
        // "2.500". Dividing as double keeps the fraction that a division of two ints would drop.
        return FormatFixed(GetChildInt(&makerR, s.node) / static_cast<double>(s.scale), 3);
    case MakerKind::Integer:
        return std::to_string(GetChildInt(&makerR, s.node));
    case MakerKind::Frequency: {
        std::string text;
        GetChildFreqText(&makerR, s.node, text);
        return text;
    }
    // These kinds need no conversion: leaving the switch returns the node's own text. Load never
    // asks for them, as it fills boxes and lists itself, so this path serves PrintRows.
    case MakerKind::Check:
    case MakerKind::List:
        break;
    }
    return GetChildText(&makerR, s.node);
}

// Reads the tree and no form member, so edits that have not yet gone through Store do not show in
// the result.
LabelValueRows CT7ZRMakerReservedForm::PrintRows(CNode& root) {
    const CNode& makerR = NodeAtPath(root, "MakerR");
    LabelValueRows rows;
    for (const MakerSetting& s : kSettings) rows.emplace_back(MakerPrintLabel(s), MakerValueText(makerR, s));
    return rows;
}

// Fills only the array that the setting's kind uses; the slots at the same index in the other two
// arrays are left alone. Store and Exchange have to pick their array by the same kinds.
void CT7ZRMakerReservedForm::Load(CNode& root) {
    CNode& makerR = NodeAtPath(root, "MakerR");
    for (size_t i = 0; i < std::size(kSettings); ++i) {
        const MakerSetting& s = kSettings[i];
        if (s.kind == MakerKind::Check)
            checks[i] = GetChildInt(&makerR, s.node);
        else if (s.kind == MakerKind::List)
            FillComboOnOff(&makerR, s.node, lists[i]);
        else
            texts[i] = MakerValueText(makerR, s);
    }
}

// Writes each setting whether or not it was edited, so the form must have been loaded first: on a
// fresh form the empty texts and zero checks would replace the stored values.
void CT7ZRMakerReservedForm::Store(CNode& root) {
    CNode& makerR = NodeAtPath(root, "MakerR");
    for (size_t i = 0; i < std::size(kSettings); ++i) {
        const MakerSetting& s = kSettings[i];
        switch (s.kind) {
        case MakerKind::Check:
            SetChildInt(&makerR, s.node, checks[i]);
            break;
        case MakerKind::Scaled:
        case MakerKind::Integer:
            // Reverses the scaling of MakerValueText, so the scale must be the one used for
            // display: at scale 1000 the text "1.500" stands for 1500. Scale 1 leaves an Integer
            // text's number as it is.
            SetChildInt(&makerR, s.node, ParseScaled(texts[i], s.scale));
            break;
        case MakerKind::Frequency:
            SetChildFreqText(&makerR, s.node, texts[i]);
            break;
        case MakerKind::List:
            SetChildTextFromCombo(&makerR, s.node, lists[i]);
            break;
        }
    }
}

// The kind chooses the same array as in Load. A new kind that is not named here is treated as an
// edit text, so one that works differently needs its own branch in all three methods.
void CT7ZRMakerReservedForm::Exchange(IDataExchange& dx) {
    for (size_t i = 0; i < std::size(kSettings); ++i) {
        const MakerSetting& s = kSettings[i];
        if (s.kind == MakerKind::Check)
            dx.Check(s.id, checks[i]);
        else if (s.kind == MakerKind::List)
            dx.List(s.id, lists[i]);
        else
            dx.Text(s.id, texts[i]);
    }
}
