/*
 * Shows and edits the 2-tone RX code entries, as rows of a sheet and in a dialog for one entry.
 * Both find their node through TwoToneRxEntryPath, which takes row numbers from 1, while the sheet
 * functions count rows from 0. The last row is the group entry, which has no tones, Group Call or
 * Auto TX: the sheet shows dashes for them, and the dialog empties and disables their controls and
 * skips them when storing. Load must run before Store, because Store writes whatever the members
 * hold.
 */
#include "editors/forms/TwoToneRxForm.h"

#include "editors/forms/NumberText.h"
#include "model/FreqNode.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"
#include "model/sections/TwoToneSection.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// "Auto TX" takes 28 units and "Beep" 20, so that their texts show whole.
// clang-format off
constexpr CControlTemplate kControls[] = {
    {21510, K::GroupBox,       4,  4, 172,  28, IDS_2TRX_RX_FREQ},
    {21511, K::Label,         12, 16,  16,   8, IDS_2TRX_1ST},
    {21501, K::Edit,          40, 16,  48,  12},
    {21512, K::Label,         96, 16,  16,   8, IDS_2TRX_2ND},
    {21502, K::Edit,         124, 16,  48,  12},
    {21517, K::Label,        184, 16,  36,   8, IDS_2TRX_GROUP_CALL},
    {21507, K::DropDownList, 224, 16,  60, 124},
    {21513, K::Label,          8, 36,  16,   8, IDS_2TRX_TEXT},
    {21503, K::Edit,          40, 36, 165,  12},
    {21515, K::Label,          8, 52,  16,   8, IDS_2TRX_BELL},
    {21505, K::DropDownList,  40, 52,  48, 112},
    {21518, K::Label,         96, 52,  24,   8, IDS_2TRX_ANS},
    {21508, K::DropDownList, 124, 52,  48, 120},
    {21514, K::Label,        184, 52,  20,   8, IDS_2TRX_BEEP},
    {21504, K::DropDownList, 224, 52,  60, 112},
    {21520, K::Label,          8, 68,  28,   8, IDS_2TRX_AUTO_TX},
    {21521, K::DropDownList,  40, 68,  48, 100},
    {21516, K::Label,         96, 68,  24,   8, IDS_2TRX_STUN},
    {21506, K::DropDownList, 124, 68,  48, 116},
    {21519, K::Label,        184, 68,  36,   8, IDS_2TRX_SCAN},
    {21509, K::DropDownList, 224, 68,  60, 100},
    {IDOK,     K::Button,    208, 88,  36,  14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button,    248, 88,  36,  14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29017, "Edit RX Code", 288, 106, "Arial", 9, kControls};

// What the group entry does not have: the tones with their box, Group Call and Auto TX.
constexpr int kIndividualOnly[] = {21510, 21511, 21512, 21501, 21502, 21517, 21507, 21520, 21521};

// clang-format off
constexpr ColumnDescriptor kColumns[] = {
    {"CH",              LVCFMT_LEFT,  40,  40, 100, -1, -1,  3},
    {"1st",             LVCFMT_LEFT,  55,  30, 200, -1, -1,  6},
    {"2nd",             LVCFMT_LEFT,  55,  30, 200, -1, -1,  6},
    {"Group Call",      LVCFMT_LEFT,  70,  30, 200, -1, -1, 10},
    {"Text",            LVCFMT_LEFT,  80,  30, 200, -1, -1, 24},
    {"Bell",            LVCFMT_LEFT,  45,  30, 200, -1, -1,  4},
    {"ANS",             LVCFMT_LEFT,  45,  30, 200, -1, -1,  3},
    {"Beep",            LVCFMT_LEFT,  80,  30, 200, -1, -1, 12},
    {"Auto TX",         LVCFMT_LEFT,  55,  30, 200, -1, -1,  7},
    {"Stun",            LVCFMT_LEFT,  45,  30, 200, -1, -1,  4},
    {"Scan",            LVCFMT_LEFT,  50,  30, 200, -1, -1,  4},
};
// clang-format on
constexpr SheetDescriptor kSheet{"2Tone Rx Code CH", k2ToneRxRows, "Column_2ToneRxSheet", kSheetMenuOthers,
                                 kColumns};

} // namespace

// Row 1 gives "2ToneCodeCH.RXCodeCH.CH1", and the last row ends in "CHG" instead of a number. A
// row outside 1 to k2ToneRxRows is a caller's error and throws, so that no path to a wrong node is
// built.
std::string TwoToneRxEntryPath(int rowNumber) {
    if (rowNumber < 1 || rowNumber > k2ToneRxRows)
        throw std::logic_error("2-tone RX code row " + std::to_string(rowNumber));
    return "2ToneCodeCH.RXCodeCH." +
           (rowNumber == k2ToneRxRows ? std::string("CHG") : "CH" + std::to_string(rowNumber));
}

// row counts from 0, hence the + 1 for the path, for the group test and for the number shown.
std::vector<std::string> TwoToneRxRowTexts(CNode& root, int row) {
    const CNode& entry = NodeAtPath(root, TwoToneRxEntryPath(row + 1));
    const bool groupEntry = row + 1 == k2ToneRxRows;
    auto text = [&](const char* name) { return GetChildText(&entry, name); };
    std::string label;
    GetChildString(&entry, "Text", label);
    // The order must match kColumns, since cells and columns are paired by position: eleven texts
    // for eleven columns. The dashes replace the values the group entry does not have.
    return {
        groupEntry ? "G" : std::to_string(row + 1),
        groupEntry ? "-----" : FreqTextCut(entry, "1stFreq", 1),
        groupEntry ? "-----" : FreqTextCut(entry, "2ndFreq", 1),
        groupEntry ? "---" : text("Group"),
        label,
        text("Bell"),
        text("ANS"),
        text("Beep"),
        groupEntry ? "---" : text("AutTx"),
        text("Stun"),
        text("Scan"),
    };
}

// A negative row means no selection and gives blanks. Row 0 gives " - CH 1", and the last row is
// named instead of numbered.
std::string TwoToneRxStatusText(int selectedRow) {
    if (selectedRow < 0) return "     ";
    if (selectedRow == k2ToneRxRows - 1) return " - Group";
    return " - CH " + std::to_string(selectedRow + 1);
}

const SheetDescriptor& TwoToneRxSheetDescriptor() {
    return kSheet;
}

const CDialogTemplate& TwoToneRxCodeTemplate() {
    return kTemplate;
}

// Fills the members for either kind of entry first, then takes back what the group entry lacks.
void CT7ZR2ToneRxCodeDlgForm::Load(CNode& root) {
    CNode& entry = NodeAtPath(root, TwoToneRxEntryPath(rowNumber_));
    first = FreqTextCut(entry, "1stFreq", 1);
    second = FreqTextCut(entry, "2ndFreq", 1);
    FillComboFromRange(&entry, "Group", group, 0, 1, 1);
    FillComboFromRange(&entry, "Bell", bell, 0, 3, 1);
    FillComboFromRange(&entry, "ANS", ans, 0, 1, 1);
    FillComboFromRange(&entry, "Beep", beep, 0, 7, 1);
    FillComboFromRange(&entry, "Stun", stun, 0, 2, 1);
    FillComboFromRange(&entry, "Scan", scan, 0, 2, 1);
    FillComboOnOff(&entry, "AutTx", autTx);
    GetChildString(&entry, "Text", text);
    // Emptied after the filling above, which would otherwise leave values showing in the disabled
    // controls. Store relies on the same test to keep these blanks out of the tree.
    if (IsGroupEntry()) {
        first.clear();
        second.clear();
        group.ResetContent();
        autTx.ResetContent();
    }
}

// Writes the fields of individual entries first, then the six that both kinds share.
void CT7ZR2ToneRxCodeDlgForm::Store(CNode& root) {
    CNode& node = NodeAtPath(root, TwoToneRxEntryPath(rowNumber_));
    // For the group entry these members were emptied by Load, so storing them would write empty
    // texts and selections.
    if (!IsGroupEntry()) {
        SetChildFreqText(&node, "1stFreq", first);
        SetChildFreqText(&node, "2ndFreq", second);
        SetChildTextFromCombo(&node, "Group", group);
        SetChildTextFromCombo(&node, "AutTx", autTx);
        // FitTwoToneWindows needs the concrete channel class, not a plain CNode. Another class
        // here means that the tree is not built as expected, which is a program error and not bad
        // input, so it throws.
        auto* entry = dynamic_cast<CT7ZR2TonRxCodeChNode*>(&node);
        if (!entry)
            throw std::logic_error(TwoToneRxEntryPath(rowNumber_) + " is not a 2-tone RX code channel");
        // Comes after both frequencies are stored, so that it works on the new tones and not on
        // the previous ones.
        FitTwoToneWindows(*entry);
    }
    SetChildString(&node, "Text", text);
    SetChildTextFromCombo(&node, "Bell", bell);
    SetChildTextFromCombo(&node, "ANS", ans);
    SetChildTextFromCombo(&node, "Beep", beep);
    SetChildTextFromCombo(&node, "Stun", stun);
    SetChildTextFromCombo(&node, "Scan", scan);
}

// The ids must agree with kControls. They do not follow the order of the members: Auto TX, for
// one, is 21521, far from its neighbours.
void CT7ZR2ToneRxCodeDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(21501, first);
    dx.Text(21502, second);
    dx.Text(21503, text);
    dx.List(21507, group);
    dx.List(21505, bell);
    dx.List(21508, ans);
    dx.List(21504, beep);
    dx.List(21521, autTx);
    dx.List(21506, stun);
    dx.List(21509, scan);
}

// Labels and the group box are in the list along with the inputs, so a whole field is disabled
// together. Ids outside the list, OK and Cancel among them, stay enabled for the group entry.
bool CT7ZR2ToneRxCodeDlgForm::IsEnabled(int id) const {
    if (!IsGroupEntry()) return true;
    for (int individual : kIndividualOnly)
        if (id == individual) return false;
    return true;
}

// The limit of 24 counts symbols, not bytes: "%A" takes two characters but counts as one, so the
// stored text can be longer than 24 characters.
TextFilter CT7ZR2ToneRxCodeDlgForm::TextRule() {
    return FreeTextFilter(24);
}
