/*
 * Edits one memory channel in a dialog that comes in two editions, PMR and LMR, with different
 * controls and fields. Tables for each edition pair control ids with node names, and the edition
 * given to the constructor picks the tables used from then on. Load reads the channel's nodes into
 * members, Exchange passes the members to the controls, IsEnabled derives from them which controls
 * are live, and Store writes them back. Settings that depend on each other, such as frequencies,
 * tones and the scrambler, have members of their own; plain check boxes and lists sit in vectors
 * indexed like the tables.
 */
#include "editors/forms/MchDlgForm.h"

#include "editors/forms/MchNodes.h"
#include "editors/forms/NumberText.h"
#include "editors/forms/ToneCode.h"
#include "model/CodecText.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kLmrControls[] = {
    {21928, K::GroupBox,       4,   4, 108, 102, IDS_MCHL_FREQUENCY},
    {21929, K::Label,         12,  16,  31,   8, IDS_MCHL_RX},
    {21900, K::Edit,          44,  16,  60,  12},
    {21933, K::CheckBox,      12,  30,  96,   8, IDS_MCHL_SIMPLEX},
    {21930, K::Label,         12,  40,  31,   8, IDS_MCHL_TX},
    {21901, K::Edit,          44,  40,  60,  12},
    {21931, K::Label,         12,  58,  31,   8, IDS_MCHL_TEXT},
    {21902, K::Edit,          12,  66,  92,  12},
    {21903, K::CheckBox,      12,  81,  92,   8, IDS_MCHL_CH_INHIBIT},
    {21904, K::CheckBox,      12,  92,  92,   8, IDS_MCHL_TX_INHIBIT},
    {21942, K::GroupBox,       4, 112, 108,  36},
    {21943, K::Label,         12, 125,  28,   8, IDS_MCHL_TWO_TONE},
    {21923, K::DropDownList,  44, 124,  60, 144},
    {21932, K::GroupBox,     120,   4, 116,  52, IDS_MCHL_CTONE},
    {21935, K::Label,        128,  16,  20,   8, IDS_MCHL_TONE_RX},
    {21909, K::ToneCombo,    148,  16,  48, 192},
    {21934, K::CheckBox,     128,  30,  96,   8, IDS_MCHL_SIMPLEX},
    {21936, K::Label,        128,  40,  20,   8, IDS_MCHL_TONE_TX},
    {21910, K::ToneCombo,    148,  40,  48, 188},
    {21940, K::GroupBox,     120,  58, 116,  47, IDS_MCHL_SCAN},
    {21913, K::CheckBox,     128,  71,  20,   8, IDS_MCHL_SCAN1},
    {21914, K::CheckBox,     148,  71,  20,   8, IDS_MCHL_SCAN2},
    {21915, K::CheckBox,     168,  71,  20,   8, IDS_MCHL_SCAN3},
    {21916, K::CheckBox,     188,  71,  20,   8, IDS_MCHL_SCAN4},
    {21917, K::CheckBox,     208,  71,  20,   8, IDS_MCHL_SCAN5},
    {21948, K::CheckBox,     128,  81,  20,   8, IDS_MCHL_SCAN6},
    {21949, K::CheckBox,     148,  81,  20,   8, IDS_MCHL_SCAN7},
    {21950, K::CheckBox,     168,  81,  20,   8, IDS_MCHL_SCAN8},
    {21951, K::CheckBox,     188,  81,  20,   8, IDS_MCHL_SCAN9},
    {21952, K::CheckBox,     208,  81,  20,   8, IDS_MCHL_SCAN10},
    {21918, K::CheckBox,     128,  92, 100,   8, IDS_MCHL_SCAN_INCLUDE},
    {21944, K::GroupBox,     120, 109, 116,  40, IDS_MCHL_SCRAMBLER},
    {21924, K::RadioButton,  128, 121,  36,   8, IDS_MCHL_SCRM_OFF, nullptr, kGroupStart},
    {21925, K::RadioButton,  128, 129,  36,   8, IDS_MCHL_SCRM_ON},
    {21926, K::RadioButton,  128, 137,  36,   8, IDS_MCHL_SCRM_INHIBIT},
    {21945, K::Label,        180, 121,  48,   8, IDS_MCHL_CODE},
    {21927, K::Edit,         176, 129,  52,  12},
    {21946, K::Label,        244,   8,  42,   8, IDS_MCHL_WIDE_NARROW},
    {21947, K::DropDownList, 290,   8,  60, 156},
    {21937, K::Label,        244,  24,  40,   8, IDS_MCHL_RF_PWR},
    {21920, K::DropDownList, 290,  24,  60, 200},
    {21938, K::Label,        244,  40,  40,   8, IDS_MCHL_LOCKOUT},
    {21921, K::DropDownList, 290,  40,  60, 168},
    {21939, K::Label,        244,  56,  40,   8, IDS_MCHL_LOG_IN_OFF},
    {21922, K::DropDownList, 290,  56,  60, 160},
    {21941, K::Label,        244,  72,  40,   8, IDS_MCHL_AUTO_RESET},
    {21919, K::DropDownList, 290,  72,  60, 156},
    {22005, K::CheckBox,     244,  92,  96,   8, IDS_MCHL_COMPANDER},
    {21911, K::CheckBox,     244, 104,  96,   8, IDS_MCHL_TOT},
    {21912, K::CheckBox,     244, 116,  96,   8, IDS_MCHL_PWR_SAVE},
    {IDOK,     K::Button,    274, 135,  36,  14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button,    314, 135,  36,  14, 0, "Cancel"},
};

// Apart from OK and Cancel, no id here occurs in the LMR dialog, so code that handles both
// editions must take its ids from MchDlgControlIds or the field tables and not write them out.
constexpr CControlTemplate kPmrControls[] = {
    {22602, K::GroupBox,       4,   0, 108,  97, IDS_MCHP_FREQUENCY},
    {22603, K::Label,         12,  10,  31,   8, IDS_MCHP_RX},
    {22604, K::Edit,          44,  10,  60,  12},
    {22675, K::CheckBox,      12,  24,  92,   8, IDS_MCHP_SIMPLEX},
    {22605, K::Label,         12,  32,  31,   8, IDS_MCHP_TX},
    {22606, K::Edit,          44,  32,  60,  12},
    {22607, K::Label,         12,  48,  31,   8, IDS_MCHP_TEXT},
    {22608, K::Edit,          12,  56,  92,  12},
    {22609, K::CheckBox,      12,  71,  92,   8, IDS_MCHP_CH_INHIBIT},
    {22610, K::CheckBox,      12,  81,  92,   8, IDS_MCHP_TX_INHIBIT},
    {22611, K::GroupBox,     120,   0, 112,  48, IDS_MCHP_CTONE},
    {22612, K::Label,        128,  10,  20,   8, IDS_MCHP_TONE_RX},
    {22613, K::ToneCombo,    148,  10,  48, 120},
    {22676, K::CheckBox,     128,  23,  96,   8, IDS_MCHP_SIMPLEX},
    {22614, K::Label,        128,  32,  20,   8, IDS_MCHP_TONE_TX},
    {22615, K::ToneCombo,    148,  32,  48, 120},
    {22616, K::GroupBox,     120,  49, 112,  48, IDS_MCHP_SCAN},
    {22617, K::CheckBox,     128,  62,  16,   8, IDS_MCHP_SCAN1},
    {22618, K::CheckBox,     148,  62,  16,   8, IDS_MCHP_SCAN2},
    {22619, K::CheckBox,     168,  62,  16,   8, IDS_MCHP_SCAN3},
    {22620, K::CheckBox,     188,  62,  16,   8, IDS_MCHP_SCAN4},
    {22621, K::CheckBox,     208,  62,  16,   8, IDS_MCHP_SCAN5},
    {22679, K::CheckBox,     128,  72,  16,   8, IDS_MCHP_SCAN6},
    {22680, K::CheckBox,     148,  72,  16,   8, IDS_MCHP_SCAN7},
    {22681, K::CheckBox,     168,  72,  16,   8, IDS_MCHP_SCAN8},
    {22682, K::CheckBox,     188,  72,  16,   8, IDS_MCHP_SCAN9},
    {22683, K::CheckBox,     208,  72,  19,   8, IDS_MCHP_SCAN10},
    {22622, K::CheckBox,     128,  83, 100,   8, IDS_MCHP_SCAN_INCLUDE},
    {22668, K::GroupBox,       4, 102, 228, 115, IDS_MCHP_FIVE_TONE},
    {22635, K::GroupBox,       8, 110,  92,  81, IDS_MCHP_SW_ACTION},
    {22642, K::Label,         12, 122,  24,   8, IDS_MCHP_MONI},
    {22643, K::DropDownList,  36, 121,  60, 120},
    {22644, K::Label,         12, 135,  24,   8, IDS_MCHP_SEL},
    {22645, K::DropDownList,  36, 135,  60, 120},
    {22646, K::Label,         12, 150,  24,   8, IDS_MCHP_CALL},
    {22647, K::DropDownList,  36, 149,  60, 120},
    {22648, K::Label,         12, 164,  24,   8, IDS_MCHP_PTT},
    {22649, K::DropDownList,  36, 163,  60, 120},
    {22650, K::GroupBox,     104, 110, 124,  81, IDS_MCHP_SIGNALING},
    {22651, K::Label,        108, 122,  28,   8, IDS_MCHP_FORM},
    {22652, K::DropDownList, 136, 121,  60, 120},
    {22653, K::Label,        108, 135,  28,   8, IDS_MCHP_RPT},
    {22654, K::DropDownList, 136, 135,  60, 120},
    {22669, K::CheckBox,     196, 134,  28,   8, IDS_MCHP_RPT_LONG},
    {22672, K::Label,        108, 149,  28,   8, IDS_MCHP_STN},
    {22673, K::DropDownList, 136, 149,  60, 120},
    {22670, K::CheckBox,     196, 149,  28,   8, IDS_MCHP_STN_LONG},
    {22655, K::Label,        108, 164,  28,   8, IDS_MCHP_ID},
    {22656, K::DropDownList, 136, 163,  60, 120},
    {22671, K::CheckBox,     196, 163,  28,   8, IDS_MCHP_ID_LONG},
    {22657, K::Label,        108, 178,  28,   8, IDS_MCHP_POS},
    {22658, K::DropDownList, 136, 177,  60, 120},
    {22659, K::GroupBox,       8, 194, 220,  20, IDS_MCHP_RX_CNO},
    {22660, K::CheckBox,      12, 202,  20,   8, IDS_MCHP_RX_CNO1},
    {22661, K::CheckBox,      32, 202,  20,   8, IDS_MCHP_RX_CNO2},
    {22662, K::CheckBox,      52, 202,  20,   8, IDS_MCHP_RX_CNO3},
    {22663, K::CheckBox,      72, 202,  20,   8, IDS_MCHP_RX_CNO4},
    {22664, K::CheckBox,      92, 202,  20,   8, IDS_MCHP_RX_CNO5},
    {22665, K::CheckBox,     112, 202,  20,   8, IDS_MCHP_RX_CNO6},
    {22666, K::CheckBox,     132, 202,  20,   8, IDS_MCHP_RX_CNO7},
    {22667, K::CheckBox,     152, 202,  20,   8, IDS_MCHP_RX_CNO8},
    {22677, K::Label,        240,   8,  42,   8, IDS_MCHL_WIDE_NARROW},
    {22674, K::DropDownList, 286,   8,  60, 120},
    {22623, K::Label,        240,  22,  40,   8, IDS_MCHP_RF_PWR},
    {22624, K::DropDownList, 286,  22,  60, 120},
    {22625, K::Label,        240,  36,  40,   8, IDS_MCHP_LOCKOUT},
    {22626, K::DropDownList, 286,  36,  60, 120},
    {22627, K::Label,        240,  50,  40,   8, IDS_MCHP_LOG_IN_OFF},
    {22628, K::DropDownList, 286,  50,  60, 120},
    {22629, K::Label,        240,  64,  40,   8, IDS_MCHP_AUTO_RESET},
    {22630, K::DropDownList, 286,  64,  60, 120},
    {22633, K::Label,        240,  78,  40,   8, IDS_MCHP_CH_MUTE},
    {22634, K::DropDownList, 286,  78,  60, 120},
    {22678, K::CheckBox,     240,  93,  96,   8, IDS_MCHL_COMPANDER},
    {22631, K::CheckBox,     240, 104,  96,   8, IDS_MCHP_TOT},
    {22632, K::CheckBox,     240, 115,  96,   8, IDS_MCHP_PWR_SAVE},
    {22636, K::GroupBox,     240, 151, 106,  40, IDS_MCHP_SCRAMBLER},
    {22637, K::RadioButton,  244, 163,  36,   8, IDS_MCHP_SCRM_OFF, nullptr, kGroupStart},
    {22638, K::RadioButton,  244, 171,  36,   8, IDS_MCHP_SCRM_ON},
    {22639, K::RadioButton,  244, 179,  36,   8, IDS_MCHP_SCRM_INHIBIT},
    {22640, K::Label,        294, 163,  48,   8, IDS_MCHP_CODE},
    {22641, K::Edit,         290, 171,  52,  12},
    {IDOK,     K::Button,    271, 202,  36,  14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button,    311, 202,  36,  14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kLmrTemplate{29019, "Edit Memory CH", 354, 153, "Arial", 9, kLmrControls};
constexpr CDialogTemplate kPmrTemplate{29023, "Edit Memory CH", 351, 221, "Arial", 9, kPmrControls};

// The ids are given by position, so both sets must keep the same order: Rx edit, Tx label, Tx
// edit, frequency simplex box, text edit, Rx tone, tone simplex box, Tx tone label, Tx tone, first
// scrambler button, scrambler code and power save box.
constexpr MchDlgIds kLmrIds{21900, 21930, 21901, 21933, 21902, 21909,
                            21934, 21936, 21910, 21924, 21927, 21912};
constexpr MchDlgIds kPmrIds{22604, 22605, 22606, 22675, 22608, 22613,
                            22676, 22614, 22615, 22637, 22641, 22632};

// A check box whose state is the number of one channel node. Its row position in the edition's
// table is also its index in the form's checks, so rows may be added or moved without touching the
// methods.
struct CheckField {
    int id;
    const char* node;
};

// clang-format off
constexpr CheckField kLmrChecks[] = {
    {21903, "InhCh"},   {21904, "InhTx"},   {21913, "ScnLst1"}, {21914, "ScnLst2"}, {21915, "ScnLst3"},
    {21916, "ScnLst4"}, {21917, "ScnLst5"}, {21948, "ScnLst6"}, {21949, "ScnLst7"}, {21950, "ScnLst8"},
    {21951, "ScnLst9"}, {21952, "ScnLst10"}, {21918, "ScnInc"}, {22005, "Compand"}, {21911, "TOT"},
    {21912, "PwrSave"},
};
// Has the 16 nodes of the LMR table and 11 more: the three "Lng" flags and RxCNo1 to RxCNo8. The
// two simplex boxes are missing from both tables because no node stores them; Load works their
// state out from the Rx and Tx values.
constexpr CheckField kPmrChecks[] = {
    {22609, "InhCh"},   {22610, "InhTx"},   {22617, "ScnLst1"}, {22618, "ScnLst2"}, {22619, "ScnLst3"},
    {22620, "ScnLst4"}, {22621, "ScnLst5"}, {22679, "ScnLst6"}, {22680, "ScnLst7"}, {22681, "ScnLst8"},
    {22682, "ScnLst9"}, {22683, "ScnLst10"}, {22622, "ScnInc"}, {22669, "RPTLng"}, {22670, "STNLng"},
    {22671, "IdLng"},   {22660, "RxCNo1"},  {22661, "RxCNo2"},  {22662, "RxCNo3"},  {22663, "RxCNo4"},
    {22664, "RxCNo5"},  {22665, "RxCNo6"},  {22666, "RxCNo7"},  {22667, "RxCNo8"},  {22678, "Compand"},
    {22631, "TOT"},     {22632, "PwrSave"},
};
// clang-format on

// A drop-down list: the value texts lo..hi of its node, or every text of the node's table.
struct ListField {
    int id;
    const char* node;
    int lo, hi; // hi < lo: the whole text table in its order
};

// AutoResetL has the range 0 to -1, which makes Load offer the node's whole text table; the other
// rows name the values to offer, such as 0, 1 and 2 for RfPwr.
constexpr ListField kLmrLists[] = {
    {21947, "WidNar", 0, 1},      {21920, "RfPwr", 0, 2}, {21921, "LockoutL", 0, 2},
    {21919, "AutoResetL", 0, -1}, {21923, "2Ton", 0, 3},  {21922, "LogInOfL", 0, 3},
};
// Each row here has a real range, so in this edition Load takes the FillComboFromRange branch for
// all 15 lists. A node that gains a value is not offered in full until its upper bound here is
// raised.
constexpr ListField kPmrLists[] = {
    {22674, "WidNar", 0, 1},     {22624, "RfPwr", 0, 2}, {22626, "LockoutP", 0, 3}, {22643, "Moni", 0, 7},
    {22645, "Sel", 0, 2},        {22647, "Call", 0, 1},  {22649, "PTT", 0, 1},      {22628, "LogInOfP", 0, 8},
    {22630, "AutoResetP", 0, 3}, {22634, "Mute", 0, 1},  {22652, "Form", 0, 9},     {22654, "RPT", 0, 32},
    {22673, "STN", 0, 32},       {22656, "Id", 0, 32},   {22658, "IdPos", 0, 2},
};

// Any edition other than kEditionPMR counts as LMR, and the tables, template and control ids all
// follow this one test, so they cannot disagree.
bool Pmr(int edition) {
    return edition == kEditionPMR;
}
// The two arrays differ in length. Without the explicit spans the conditional would turn both into
// bare pointers and lose their sizes.
std::span<const CheckField> Checks(int edition) {
    return Pmr(edition) ? std::span<const CheckField>(kPmrChecks) : std::span<const CheckField>(kLmrChecks);
}
std::span<const ListField> Lists(int edition) {
    return Pmr(edition) ? std::span<const ListField>(kPmrLists) : std::span<const ListField>(kLmrLists);
}

} // namespace

const CDialogTemplate& MchDlgTemplate(int edition) {
    return Pmr(edition) ? kPmrTemplate : kLmrTemplate;
}

const MchDlgIds& MchDlgControlIds(int edition) {
    return Pmr(edition) ? kPmrIds : kLmrIds;
}

// Sizes both vectors from the edition's tables, and nothing here resizes them later, so a table
// index is valid in them for the form's whole life. The sizes come from the edition parameter and
// not from edition_, so they do not depend on the order in which the members are initialised. The
// form holds no channel data until Load is called.
CT7ZRMchDlgForm::CT7ZRMchDlgForm(int edition, int channel, int bank)
    : checks(Checks(edition).size(), 0), lists(Lists(edition).size()), edition_(edition), channel_(channel),
      bank_(bank), ids_(MchDlgControlIds(edition)) {}

// Finds a box's state by control id and returns a reference, so a caller can change what Exchange
// and Store will use. In the LMR edition 21903 is row 0 and yields checks[0]; in the PMR edition
// that id throws. The simplex boxes throw as well, since their states are freqSimplex and
// toneSimplex.
int& CT7ZRMchDlgForm::Check(int id) {
    auto table = Checks(edition_);
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].id == id) return checks[i];
    throw std::logic_error("no check box " + std::to_string(id) + " in the channel dialog");
}

// Works like Check for the plain drop-down lists. The tone combos are not in the tables, so their
// ids throw; use rxToneList and txToneList for them.
CComboList& CT7ZRMchDlgForm::List(int id) {
    auto table = Lists(edition_);
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].id == id) return lists[i];
    throw std::logic_error("no list " + std::to_string(id) + " in the channel dialog");
}

// Builds the rule for the channel text from the symbols in kMchTextSymbols. Load applies it too,
// so a stored text meets the same limits as a typed one.
TextFilter CT7ZRMchDlgForm::TextRule() {
    return FreeTextFilter(kMchTextSymbols);
}

// Takes everything from the tree anew, so edits not yet stored are lost. The simplex states come
// last because they are worked out from the texts and nodes read before them.
void CT7ZRMchDlgForm::Load(CNode& root) {
    CNode& mch = NodeAtPath(root, "Mch");
    CNode& f = MchFields(mch, channel_);
    // The node belongs to "Mch" itself and is chosen by bank: bank 3 reads "SmTr3". Store does not
    // write it back; it only serves IsEnabled, which greys the power save box when it is not 0.
    smarTrunk = GetChildInt(&mch, "SmTr" + std::to_string(bank_));
    rxText = MchFreq(f, "FreqRx").SnapText();
    txText = MchFreq(f, "FreqTx").SnapText();
    FillToneList(f, "CTonRx", rxToneList);
    FillToneList(f, "CTonRx", txToneList);
    rxTone = ToneText(ChildOf(f, "CTonRx"));
    txTone = ToneText(ChildOf(f, "CTonTx"));
    GetChildString(&f, "Text", text);
    // An over-long stored text is cut at once, as typing would cut it.
    TextRule()(text);
    auto checkTable = Checks(edition_);
    for (size_t i = 0; i < checkTable.size(); ++i) checks[i] = GetChildInt(&f, checkTable[i].node);
    auto listTable = Lists(edition_);
    for (size_t i = 0; i < listTable.size(); ++i) {
        const ListField& l = listTable[i];
        // An upper bound below the lower one is the table's mark for a list without a fixed range,
        // not an empty list.
        if (l.hi < l.lo)
            FillComboFromTextMap(&f, l.node, lists[i]);
        else
            FillComboFromRange(&f, l.node, lists[i], l.lo, l.hi, 1);
    }
    scrambler = GetChildInt(&f, "ScrmOn");
    // The radio group has three buttons for the values 0, 1 and 2. A stored 3 becomes -1, which
    // selects none of them, and Store then leaves the node's 3 in place.
    if (scrambler > 2) scrambler = -1;
    scrmCodeText = std::to_string(GetChildInt(&f, "ScrmCode"));
    freqSimplex = 0;
    // A channel that is off shows an empty Rx edit, whatever frequency its node still holds, and
    // that empty text makes IsEnabled turn off the rest of the dialog. Simplex is preset, so
    // typing just an Rx frequency is enough to set up the channel with the same Tx.
    if (GetChildInt(&f, "ChOn") == 0) {
        rxText.clear();
        freqSimplex = 1;
    }
    // Tone simplex has no node either: equal Rx and Tx tone numbers mean it is on.
    toneSimplex = GetChildInt(&f, "CTonRx") == GetChildInt(&f, "CTonTx") ? 1 : 0;
    // Compares the texts as shown, so equal Rx and Tx frequencies open with the box set. It can
    // only switch the flag on, so the preset for an empty channel survives even though its Rx text
    // was cleared and may differ from Tx.
    if (EqualsNoCase(rxText, txText)) freqSimplex = 1;
}

// Writes the whole channel from the members, edited or not, so Load must have run before. The
// controls are not consulted: whatever the user typed has to reach the members through Exchange
// first.
void CT7ZRMchDlgForm::Store(CNode& root) {
    CNode& f = MchFields(NodeAtPath(root, "Mch"), channel_);
    std::string rx = rxText;
    // Works on a copy, so the edit's text keeps its blanks while an entry of blanks alone counts
    // as empty below.
    RemoveBlanks(rx);
    // With simplex on, the Tx members are ignored and not updated, so whatever they held before
    // does not reach the tree. With Rx "145.500" and Tx "146.000", simplex stores 145.500 for
    // both. The tone line below follows the same rule with its own box.
    const std::string& tx = freqSimplex ? rx : txText;
    const std::string& toneTx = toneSimplex ? rxTone : txTone;
    // There is no separate on/off control: an empty Rx entry switches the channel off, and any
    // other entry switches it on. The remaining fields are written in both cases.
    SetChildInt(&f, "ChOn", rx.empty() ? 0 : 1);
    SetChildText(&f, "FreqRx", rx);
    SetChildText(&f, "FreqTx", tx);
    StoreToneText(f, "CTonRx", rxTone, rxToneList);
    StoreToneText(f, "CTonTx", toneTx, txToneList);
    SetChildString(&f, "Text", text);
    auto checkTable = Checks(edition_);
    for (size_t i = 0; i < checkTable.size(); ++i) SetChildInt(&f, checkTable[i].node, checks[i]);
    auto listTable = Lists(edition_);
    for (size_t i = 0; i < listTable.size(); ++i) SetChildTextFromCombo(&f, listTable[i].node, lists[i]);
    // A value no button shows (only a foreign clipboard block brings one) stays as it was.
    if (scrambler >= 0) SetChildInt(&f, "ScrmOn", scrambler);
    SetChildInt(&f, "ScrmCode", ParseIntSaturated(scrmCodeText));
}

// Ties each member to its control by id and makes no decisions of its own; which values count is
// settled in Store and IsEnabled. A control left out here would open without its value, and Store
// would write back what Load had read.
void CT7ZRMchDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(ids_.rxEdit, rxText);
    dx.Check(ids_.freqSimplex, freqSimplex);
    dx.Text(ids_.txEdit, txText);
    dx.Text(ids_.textEdit, text);
    // A tone combo is passed twice under one id: first its entries, then the text in its edit
    // part. Store needs both, as it hands the text and the list to StoreToneText.
    dx.List(ids_.rxTone, rxToneList);
    dx.Text(ids_.rxTone, rxTone);
    dx.Check(ids_.toneSimplex, toneSimplex);
    dx.List(ids_.txTone, txToneList);
    dx.Text(ids_.txTone, txTone);
    auto checkTable = Checks(edition_);
    for (size_t i = 0; i < checkTable.size(); ++i) dx.Check(checkTable[i].id, checks[i]);
    auto listTable = Lists(edition_);
    for (size_t i = 0; i < listTable.size(); ++i) dx.List(listTable[i].id, lists[i]);
    // The first button's id stands for the whole group, and the member is the position of the
    // chosen button from there: 0 off, 1 on, 2 inhibit, -1 none.
    dx.Radio(ids_.scramblerOff, scrambler);
    dx.Text(ids_.scrmCode, scrmCodeText);
}

// Answers from the members and not from the controls, so after a change to the Rx edit or a
// simplex box the members must be brought up to date before this is asked again. The order of the
// tests matters, as each one settles the answer for the ids it matches.
bool CT7ZRMchDlgForm::IsEnabled(int id) const {
    // These come before the test for an empty Rx text; otherwise an empty channel could neither be
    // given a frequency nor be closed.
    if (id == ids_.rxEdit || id == IDOK || id == IDCANCEL) return true;
    if (rxText.empty()) return false;
    // The label goes grey together with its edit. The field is dead while simplex is on because
    // Store would take the Rx text in its place.
    if (id == ids_.txLabel || id == ids_.txEdit) return !freqSimplex;
    if (id == ids_.txToneLabel || id == ids_.txTone) return !toneSimplex;
    if (id == ids_.pwrSave) return smarTrunk == 0;
    return true;
}
