/*
 * Lists the nine receive entries of the 5-tone decoder as sheet rows and edits one of them in a
 * dialog. The sheet functions count rows from 0, while the entry path and the dialog count from 1,
 * and the last row is the group entry in both. Load fills the members from the entry and fetches
 * the group tone's character, Exchange binds the members to the controls, and Store needs that
 * character to bring the code into its stored form, so Load has to come first. The group entry
 * lacks three fields, which the rows, Load, Store and IsEnabled each leave out.
 */
#include "editors/forms/FiveToneRxForm.h"

#include "editors/forms/GroupTone.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// "Emer Cancel" takes two lines and "Auto TX" 28 units, so that both texts show whole.
// clang-format off
constexpr CControlTemplate kControls[] = {
    {21310, K::Label,          8,   4,  36,   8, IDS_5TRX_RX_CODE},
    {21300, K::Edit,          44,   4,  52,  12, 0, nullptr, kUpperCase, kCodeLength},
    {21311, K::GroupBox,       4,  20, 209,  40, IDS_5TRX_TEXT_OR_ID_DEC},
    {21312, K::Label,         12,  32,  32,   8, IDS_5TRX_TEXT},
    {21301, K::Edit,          44,  32, 165,  12},
    {21302, K::CheckBox,      12,  48,  68,   8, IDS_5TRX_ID_DEC},
    {21313, K::Label,          8,  64,  36,   8, IDS_5TRX_BELL},
    {21303, K::DropDownList,  44,  64,  52, 144},
    {21314, K::Label,          8,  80,  36,   8, IDS_5TRX_ABC},
    {21304, K::DropDownList,  44,  80,  52, 136},
    {21315, K::Label,          8,  96,  36,   8, IDS_5TRX_AUD_MODE},
    {21305, K::DropDownList,  44,  96,  52, 124},
    {21316, K::Label,          8, 112,  36,   8, IDS_5TRX_SCAN},
    {21306, K::DropDownList,  44, 112,  52,  96},
    {21321, K::Label,        124,  62,  28,  16, IDS_5TRX_EMER_CANCEL},
    {21308, K::DropDownList, 153,  64,  60, 116},
    {21317, K::Label,        124,  80,  24,   8, IDS_5TRX_BEEP},
    {21307, K::DropDownList, 153,  80,  60, 140},
    {21318, K::Label,        124,  96,  24,   8, IDS_5TRX_STUN},
    {21320, K::DropDownList, 153,  96,  60, 116},
    {21322, K::Label,        124, 112,  28,   8, IDS_5TRX_AUTO_TX},
    {21319, K::DropDownList, 153, 112,  60, 116},
    {IDOK,     K::Button,    125, 132,  40,  14, 0, "OK", kDefaultButton},
    {IDCANCEL, K::Button,    173, 132,  40,  14, 0, "Cancel"},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29014, "Edit RX Code", 217, 150, "Arial", 9, kControls};

// What the group entry does not have: the code, ABC and Auto TX with their labels.
constexpr int kIndividualOnly[] = {21300, 21310, 21304, 21314, 21319, 21322};

// clang-format off
constexpr ColumnDescriptor kColumns[] = {
    {"CH",              LVCFMT_LEFT,  40,  40, 100, -1, -1,  3},
    {"RX Code",         LVCFMT_LEFT,  80,  30, 200, -1, -1,  7},
    {"Text or ID-Dec",  LVCFMT_LEFT,  95,  30, 200, -1, -1, 43},
    {"Bell",            LVCFMT_LEFT,  50,  30, 200, -1, -1,  4},
    {"Emer Cancel",     LVCFMT_LEFT,  80,  30, 200, -1, -1,  8},
    {"ABC",             LVCFMT_LEFT,  40,  30, 200, -1, -1,  4},
    {"Beep",            LVCFMT_LEFT,  80,  30, 200, -1, -1,  7},
    {"Auto TX",         LVCFMT_LEFT,  55,  30, 200, -1, -1,  5},
    {"Aud Mode",        LVCFMT_LEFT,  70,  30, 200, -1, -1,  6},
    {"Stun",            LVCFMT_LEFT,  50,  30, 200, -1, -1,  4},
    {"Scan",            LVCFMT_LEFT,  50,  30, 200, -1, -1,  4},
};
// clang-format on
constexpr SheetDescriptor kSheet{"5Tone RX Code CH", k5ToneRxRows, "Column_5ToneRxSheet", kSheetMenuOthers,
                                 kColumns};

} // namespace

std::string FiveToneRxEntryPath(int rowNumber) {
    // Expects a number counted from 1. A sheet row passed without adding 1 throws for the first
    // row, but for a later one it would quietly address the entry before it: row 4 would give CH4
    // instead of CH5.
    if (rowNumber < 1 || rowNumber > k5ToneRxRows)
        throw std::logic_error("5-tone RX code row " + std::to_string(rowNumber));
    return "5ToneCodeCH.RXCodeCH." +
           (rowNumber == k5ToneRxRows ? std::string("CHG") : "CH" + std::to_string(rowNumber));
}

std::vector<std::string> FiveToneRxRowTexts(CNode& root, int row) {
    // The character belongs to the group tone setting and not to this entry, so it is read from
    // the root.
    const std::string groupChar = GroupToneChar(root);
    const CNode& entry = NodeAtPath(root, FiveToneRxEntryPath(row + 1));
    const bool groupEntry = row + 1 == k5ToneRxRows;
    auto text = [&](const char* name) { return GetChildText(&entry, name); };
    std::string code, label;
    GetChildString(&entry, "RxCode", code);
    GetChildString(&entry, "Text", label);
    // The order has to match kColumns, which differs from the order of the dialog's fields. The
    // dashes stand for the three fields that kIndividualOnly switches off in the dialog.
    return {
        groupEntry ? "G" : std::to_string(row + 1),
        groupEntry ? "-----" : CodeAsShown(code, groupChar),
        GetChildInt(&entry, "IdDec") == 1 ? "(ID-Dec)" : label,
        text("Bell"),
        text("EmrCanc"),
        groupEntry ? "---" : text("ABC"),
        text("Beep"),
        groupEntry ? "---" : text("AutTx"),
        text("AudMode"),
        text("Stun"),
        text("Scan"),
    };
}

std::string FiveToneRxStatusText(int selectedRow) {
    // The row counts from 0 here: 0 gives " - CH 1", 7 gives " - CH 8" and 8 gives " - Group". A
    // negative row means that nothing is selected.
    if (selectedRow < 0) return "     ";
    if (selectedRow == k5ToneRxRows - 1) return " - Group";
    return " - CH " + std::to_string(selectedRow + 1);
}

const SheetDescriptor& FiveToneRxSheetDescriptor() {
    return kSheet;
}

const CDialogTemplate& FiveToneRxCodeTemplate() {
    return kTemplate;
}

void CT7ZR5ToneRxCodeDlgForm::Load(CNode& root) {
    CNode& entry = NodeAtPath(root, FiveToneRxEntryPath(rowNumber_));
    GetChildString(&entry, "RxCode", code);
    GetChildString(&entry, "Text", text);
    idDec = GetChildInt(&entry, "IdDec");
    FillComboFromRange(&entry, "Bell", bell, 0, 3, 1);
    FillComboOnOff(&entry, "EmrCanc", emrCanc);
    // The special values first, then the station counts.
    FillComboFromRange(&entry, "ABC", abc, 0, 0, 1);
    // The final 0 adds to the list where the 1 of the first call starts it afresh; with 1 here,
    // the values before would be lost. The finished list runs 0, 128, 255, then 1 to 32, so a
    // position in it is not the value.
    FillComboFromRange(&entry, "ABC", abc, 128, 128, 0);
    FillComboFromRange(&entry, "ABC", abc, 255, 255, 0);
    FillComboFromRange(&entry, "ABC", abc, 1, 32, 0);
    FillComboFromRange(&entry, "Beep", beep, 0, 7, 1);
    FillComboFromRange(&entry, "AudMode", audMode, 0, 2, 1);
    FillComboFromRange(&entry, "Stun", stun, 0, 2, 1);
    FillComboFromRange(&entry, "Scan", scan, 0, 2, 1);
    FillComboOnOff(&entry, "AutTx", autTx);
    // Kept as a member because Store passes it to CodeAsStored.
    groupChar = GroupToneChar(root);
    // The lines above run alike for all entries, and the fields that the group entry lacks are
    // emptied afterwards. Done any earlier, the fills would bring their contents back.
    if (IsGroupEntry()) {
        code.clear();
        abc.ResetContent();
        autTx.ResetContent();
    }
}

void CT7ZR5ToneRxCodeDlgForm::Store(CNode& root) {
    CNode& entry = NodeAtPath(root, FiveToneRxEntryPath(rowNumber_));
    // For the group entry Load has emptied these three members, so storing them would carry blanks
    // towards its nodes.
    if (!IsGroupEntry()) {
        std::string stored = CodeAsStored(code, groupChar);
        if (!stored.empty()) SetChildString(&entry, "RxCode", stored);
        SetChildTextFromCombo(&entry, "ABC", abc);
        SetChildTextFromCombo(&entry, "AutTx", autTx);
    }
    // The text is stored even while ID-Dec has its edit disabled, so the label is there again once
    // the box is cleared.
    SetChildString(&entry, "Text", text);
    SetChildInt(&entry, "IdDec", idDec);
    SetChildTextFromCombo(&entry, "EmrCanc", emrCanc);
    SetChildTextFromCombo(&entry, "Bell", bell);
    SetChildTextFromCombo(&entry, "Beep", beep);
    SetChildTextFromCombo(&entry, "AudMode", audMode);
    SetChildTextFromCombo(&entry, "Stun", stun);
    SetChildTextFromCombo(&entry, "Scan", scan);
}

// The ids do not run in the order of the fields, and some that look like neighbours are labels:
// 21320 is the Stun list and 21318 its label. Take them from kControls.
void CT7ZR5ToneRxCodeDlgForm::Exchange(IDataExchange& dx) {
    dx.Text(21300, code);
    dx.Text(21301, text);
    dx.Check(21302, idDec);
    dx.List(21303, bell);
    dx.List(21308, emrCanc);
    dx.List(21304, abc);
    dx.List(21307, beep);
    dx.List(21305, audMode);
    dx.List(21320, stun);
    dx.List(21306, scan);
    dx.List(21319, autTx);
}

bool CT7ZR5ToneRxCodeDlgForm::IsEnabled(int id) const {
    // Tested before the group check because it holds for the group entry as well. It looks at the
    // member and not at the box, so a click takes effect here after Exchange has brought the new
    // state in.
    if (id == 21301 || id == 21312) return idDec == 0;
    if (!IsGroupEntry()) return true;
    // The table holds each control together with its label, so both go grey. Ids outside it, such
    // as OK and Cancel, stay enabled.
    for (int individual : kIndividualOnly)
        if (id == individual) return false;
    return true;
}

// Settles just which characters may be typed; upper case and the length are set at the edit's
// entry in kControls.
TextFilter CT7ZR5ToneRxCodeDlgForm::CodeRule() {
    return CharsFilter(kRxCodeChars);
}

// The limit of 24 is given here, as the text edit's entry in kControls carries none.
TextFilter CT7ZR5ToneRxCodeDlgForm::TextRule() {
    return FreeTextFilter(24);
}
