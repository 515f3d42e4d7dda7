/*
 * Drives the Set Mode page from one table of ten items, which yields the dialog's controls at
 * compile time and steers loading, storing and printing. Load copies the children of the settings
 * node into texts, values and offers, Exchange pairs those members with control ids, and Store
 * writes them back to the same node. The three arrays share the table's index, so the table's
 * order is also the order of the rows, of storing and of the print. The print reads the tree, not
 * the form, so edits still held in a form show up there once Store has run.
 */
#include "editors/forms/SetModeForm.h"

#include "editors/forms/SettingRows.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

namespace {

using K = ControlKind;

// clang-format off
constexpr SetModeItem kItems[] = {
    {29124, 29100, "Light",       0, 2,  29110, "PerLight"},
    {29125, 29101, "LcdCont",     0, 4,  29111, "PerLcdCont"},
    {29126, 29102, "BeepOn",      0, 1,  29112, "PerBeepOn"},
    {29127, 29103, "BeepLvl",     0, 9,  29113, "PerBeepLvl"},
    {29128, 29120, "SqlLvl",     -1, -1, 29114, "PerSqlLvl"},
    {29129, 29121, "AfMinLvl",   -1, -1, 29115, "PerAfMinLvl"},
    {29130, 29106, "AudioFilter", 0, 3,  29116, "PerAudioFilter"},
    {29131, 29107, "MicGain",     0, 4,  29117, "PerMicGain"},
    {29132, 29108, "VoxGain",     0, 6,  29118, "PerVoxGain"},
    {29133, 29109, "VoxDelay",    0, 5,  29119, "PerVoxDelay"},
};
// clang-format on
static_assert(std::size(kItems) == kSetModeItemCount);

// Vertical layout in dialog units: item i starts at 12 + 16 * i, so the last of the ten starts at
// 156, inside the template's height of 186.
constexpr int kRowY = 12, kRowStep = 16;

// which picks the column: 0 the label, 1 the value, anything else the offer. Item 4 has y = 12 +
// 16 * 4 = 76, its label 2 units lower at 78. An edit item gets an edit box in place of the value
// list, in the same column and under the id that Exchange uses.
constexpr CControlTemplate Row(size_t i, int which) {
    const SetModeItem& item = kItems[i];
    int y = kRowY + kRowStep * static_cast<int>(i);
    if (which == 0) return {item.label, K::Label, 4, y + 2, 48, 8, item.label};
    if (which == 1 && item.IsEdit()) return {item.valueId, K::Edit, 54, y, 59, 12, 0, nullptr, 0, 5};
    if (which == 1) return {item.valueId, K::DropDownList, 54, y, 60, 108};
    return {item.offerId, K::DropDownList, 118, y, 60, 48};
}

// Head labels, then label, value and offer of every row.
constexpr auto kControls = [] {
    // Two head labels and three controls per item make 32 entries. Item i fills 2 + 3 * i onwards,
    // so the value control of item 4 is entry 15.
    std::array<CControlTemplate, 2 + 3 * kSetModeItemCount> controls{};
    controls[0] = {29123, K::Label, 54, 4, 60, 8, IDS_SETMODE_SET_MODE};
    controls[1] = {29134, K::Label, 118, 4, 60, 8, IDS_SETMODE_USER_SET_MODE};
    for (size_t i = 0; i < kSetModeItemCount; ++i)
        for (int which = 0; which < 3; ++which)
            controls[2 + 3 * i + static_cast<size_t>(which)] = Row(i, which);
    return controls;
}();

constexpr CDialogTemplate kTemplate{29006, "Set Mode", 310, 186, "Arial", 9, kControls};

constexpr const char* kGroup = "CommonSet.SetMode";

} // namespace

const CDialogTemplate& SetModeTemplate() {
    return kTemplate;
}

std::span<const SetModeItem> SetModeItems() {
    return kItems;
}

// An edit item is printed as its stored number, a list item as the text its node gives for the
// value.
std::string SetModeValueText(const CNode& setMode, const SetModeItem& item) {
    if (item.IsEdit()) return std::to_string(GetChildInt(&setMode, item.node));
    return GetChildText(&setMode, item.node);
}

std::vector<std::pair<int, std::string>> SetModeOfferNames() {
    std::vector<std::pair<int, std::string>> names;
    for (const SetModeItem& item : kItems)
        names.emplace_back(item.offerId,
                           LoadString(IDS_SETMODE_USER_SET_MODE) + " " + LoadString(item.label));
    return names;
}

// The kind of item decides which member is filled: an edit item sets texts[i] and leaves values[i]
// untouched, a list item does the reverse. A range ending at 1 is filled as an on/off list; other
// lists get the texts of lo to hi.
void CT7ZRSetModeForm::Load(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    for (size_t i = 0; i < kSetModeItemCount; ++i) {
        const SetModeItem& item = kItems[i];
        if (item.IsEdit())
            texts[i] = SetModeValueText(*group, item);
        else if (item.hi == 1)
            FillComboOnOff(group, item.node, values[i]);
        else
            FillComboFromRange(group, item.node, values[i], item.lo, item.hi, 1);
    }
    for (size_t i = 0; i < kSetModeItemCount; ++i) FillComboOnOff(group, kItems[i].offerNode, offers[i]);
}

// Must use the same member per item as Load, since the other one was never filled.
void CT7ZRSetModeForm::Store(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    for (size_t i = 0; i < kSetModeItemCount; ++i) {
        const SetModeItem& item = kItems[i];
        if (item.IsEdit())
            SetChildInt(group, item.node, ParseScaled(texts[i], 1));
        else
            SetChildTextFromCombo(group, item.node, values[i]);
    }
    for (size_t i = 0; i < kSetModeItemCount; ++i)
        SetChildTextFromCombo(group, kItems[i].offerNode, offers[i]);
}

void CT7ZRSetModeForm::Exchange(IDataExchange& dx) {
    for (size_t i = 0; i < kSetModeItemCount; ++i) {
        const SetModeItem& item = kItems[i];
        if (item.IsEdit())
            dx.Text(item.valueId, texts[i]);
        else
            dx.List(item.valueId, values[i]);
        dx.List(item.offerId, offers[i]);
    }
}

void CT7ZRSetModePrint::PrintSettings(CPrinterDC& dc, CRect area) {
    const CNode& group = NodeAtPath(root_, kGroup);
    CSettingRows rows(dc, area, {15, 18, 18});
    // The texts are views of temporary strings that live until the Row call ends, which is enough
    // because Row draws before it returns.
    for (const SetModeItem& item : kItems)
        rows.Row(
            {LoadString(item.label), SetModeValueText(group, item), GetChildText(&group, item.offerNode)});
}
