/*
 * Edits and prints the key functions and display items held under one node group. Load fills the
 * drop-down lists and selects the stored texts, Exchange moves selections to and from the
 * controls, and Store first aligns keys that share an option output and then writes the nodes. One
 * row table ties each key's label, node names and controls to its index in the form's lists. The
 * conventional list depends on the edition, and one function name is translated on the way in and
 * out.
 */
#include "editors/forms/KeyDispForm.h"

#include "editors/forms/SettingRows.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"
#include "model/sections/KeyDispSection.h"

#include <stdexcept>

namespace {

using K = ControlKind;

// A key's row: its label, its key nodes and its two lists.
struct KeyRow {
    int labelText;   // string id of "F0" .. "P3"
    // Differs from the label for some keys: the row labelled F0 has "Red" and so uses "KeyRedConv"
    // and "KeyRedSmTr".
    const char* key; // node name part: "Key<key>Conv", "Key<key>SmTr"
    int convList, smTrList;
};

// clang-format off
constexpr CControlTemplate kControls[] = {
    {20201, K::GroupBox,       4,   4, 196, 160, IDS_KEYDISP_KEY_ASSIGN},
    {20232, K::Label,         32,  16,  56,   8, IDS_KEYDISP_CONVENTIONAL},
    {20233, K::Label,        116,  16,  56,   8, IDS_KEYDISP_SMARTRUNK},
    // Row by row: the row label names the conventional list after it.
    {20208, K::Label,          8,  24,  24,   8, IDS_KEYDISP_F0},
    {20216, K::DropDownList,  32,  24,  80, 180},
    {20230, K::DropDownList, 116,  24,  80, 180},
    {20209, K::Label,          8,  40,  24,   8, IDS_KEYDISP_F1},
    {20217, K::DropDownList,  32,  40,  80, 180},
    {20231, K::DropDownList, 116,  40,  80, 180},
    {20202, K::Label,          8,  56,  24,   8, IDS_KEYDISP_F2},
    {20210, K::DropDownList,  32,  56,  80, 180},
    {20224, K::DropDownList, 116,  56,  80, 180},
    {20203, K::Label,          8,  72,  24,   8, IDS_KEYDISP_F3},
    {20211, K::DropDownList,  32,  72,  80, 180},
    {20225, K::DropDownList, 116,  72,  80, 180},
    {20204, K::Label,          8,  88,  24,   8, IDS_KEYDISP_P0},
    {20212, K::DropDownList,  32,  88,  80, 180},
    {20226, K::DropDownList, 116,  88,  80, 180},
    {20205, K::Label,          8, 104,  24,   8, IDS_KEYDISP_P1},
    {20213, K::DropDownList,  32, 104,  80, 180},
    {20227, K::DropDownList, 116, 104,  80, 180},
    {20206, K::Label,          8, 120,  24,   8, IDS_KEYDISP_P2},
    {20214, K::DropDownList,  32, 120,  80, 180},
    {20228, K::DropDownList, 116, 120,  80, 180},
    {20207, K::Label,          8, 136,  24,   8, IDS_KEYDISP_P3},
    {20215, K::DropDownList,  32, 136,  80, 180},
    {20229, K::DropDownList, 116, 136,  80, 180},
    {20218, K::GroupBox,     204,   4, 103, 160, IDS_KEYDISP_DISPLAY_ASSIGN},
    {20222, K::Label,        208,  16,  72,   8, IDS_KEYDISP_OPENING_TEXT},
    {20223, K::Edit,         208,  24,  95,  12},
    {20220, K::Label,        208,  40,  72,   8, IDS_KEYDISP_RF_POWER_SELECTION},
    {20221, K::DropDownList, 208,  48,  95, 108},
    {20234, K::Label,        208,  64,  72,   8, IDS_KEYDISP_MR_CODE_DISPLAY},
    {20235, K::DropDownList, 208,  72,  95, 120},
    {20236, K::Label,        208, 112,  72,   8, IDS_KEYDISP_ROTARY_SELECTOR},
    {20237, K::DropDownList, 208, 120,  95,  88},
};

// The position here is also the index into conv and smTr and the number used in kStoreOrder, so
// moving a row means changing kStoreOrder too. The control ids do not rise with the rows, which is
// why each row names its own.
constexpr std::array<KeyRow, kKeyCount> kRows = {{
    {IDS_KEYDISP_F0, "Red", 20216, 20230},
    {IDS_KEYDISP_F1, "Blk", 20217, 20231},
    {IDS_KEYDISP_F2, "Up",  20210, 20224},
    {IDS_KEYDISP_F3, "Dn",  20211, 20225},
    {IDS_KEYDISP_P0, "P0",  20212, 20226},
    {IDS_KEYDISP_P1, "P1",  20213, 20227},
    {IDS_KEYDISP_P2, "P2",  20214, 20228},
    {IDS_KEYDISP_P3, "P3",  20215, 20229},
}};
// clang-format on

// The keys' store order, as row indexes: F1, F0, P3, P2, P1, P0, F3, F2.
constexpr int kStoreOrder[kKeyCount] = {1, 0, 7, 6, 5, 4, 3, 2};

constexpr CDialogTemplate kTemplate{29002, "Key && Display Assign  ", 310, 167, "Arial", 9, kControls};

constexpr const char* kGroup = "CommonSet.KeyDisp";

std::string KeyNode(const KeyRow& row, const char* mode) {
    return std::string("Key") + row.key + mode;
}

// The conventional selection list of the edition, as its list-source node and its entries.
struct ConvList {
    const char* source;
    // Must match the list source entry for entry, because MatchOptionLevels uses the selected
    // index of the filled list to find a code here.
    std::span<const KeyListEntry> entries;
};
ConvList ConvListOf(int edition) {
    // Every edition other than LMR gets the PMR list.
    if (edition == kEditionLMR) return {"Key_Conv_LMR", KeyListLmrConv()};
    return {"Key_Conv_PMR", KeyListPmrConv()};
}

// The one function the LMR list names differently from the key nodes: "Moni" for "Moni(Audi)".
struct Rename {
    std::string list, node;
};
// Finds the pair by comparing the LMR list with the function table instead of spelling the names
// out. Entries without a function or a conventional text are passed over, and the first difference
// is taken. The search runs once; later calls return the same object.
const Rename& MonitorRename() {
    static const Rename rename = [] {
        for (const KeyListEntry& entry : KeyListLmrConv()) {
            const KeyFunction* function = FindKeyFunction(entry.code);
            if (function && function->convText && entry.text != std::string(function->convText))
                return Rename{entry.text, function->convText};
        }
        throw std::logic_error("the LMR key list renames no function");
    }();
    return rename;
}

void FillList(CNode* group, const char* source, CComboList& list, int count) {
    // The range includes its last index, so a count of 20 fills entries 0 to 19.
    FillComboFromRange(group, source, list, 0, count - 1, 1);
}

} // namespace

const CDialogTemplate& KeyDispTemplate() {
    return kTemplate;
}

std::vector<std::pair<int, std::string>> KeyListNames() {
    std::vector<std::pair<int, std::string>> names;
    for (const KeyRow& row : kRows) {
        // Each key gives two pairs, keyed by the ids of its own lists, so the names stay right
        // whatever the order of the controls.
        names.emplace_back(row.convList,
                           LoadString(IDS_KEYDISP_CONVENTIONAL) + " " + LoadString(row.labelText));
        names.emplace_back(row.smTrList, LoadString(IDS_KEYDISP_SMARTRUNK) + " " + LoadString(row.labelText));
    }
    return names;
}

std::string KeyNodeText(const std::string& listText) {
    // The reverse of the translation in Load. Case is ignored, and any other text passes through
    // unchanged.
    return EqualsNoCase(listText, MonitorRename().list) ? MonitorRename().node : listText;
}

void CT7ZRKeyDispForm::Load(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    FillComboOnOff(group, "RFPwrSel", rfPowerSelection);
    FillComboFromRange(group, "RotSel", rotarySelector, 0, 2, 1);
    FillComboOnOff(group, "MRCodeDisp", mrCodeDisplay);
    GetChildString(group, "Text", openingText);
    for (size_t k = 0; k < kRows.size(); ++k) {
        // The SmarTrunk list is the same in every edition, unlike the conventional one filled
        // below.
        FillList(group, "Key_SmTr", smTr[k], static_cast<int>(KeyListSmTr().size()));
        SelectString(smTr[k], -1, GetChildText(group, KeyNode(kRows[k], "SmTr")));
    }
    ConvList source = ConvListOf(edition_);
    for (size_t k = 0; k < kRows.size(); ++k) {
        FillList(group, source.source, conv[k], static_cast<int>(source.entries.size()));
        std::string text = GetChildText(group, KeyNode(kRows[k], "Conv"));
        // Has to happen before the selection, since the LMR list does not carry the node's name
        // for this function.
        if (EqualsNoCase(text, MonitorRename().node)) text = MonitorRename().list;
        SelectString(conv[k], -1, text);
    }
}

// Brings the conventional keys on each option output to one level. For each output the keys are
// visited in row order: the first one found sets the level, and a later one at the other level is
// moved to the matching entry. If F0 selects the high entry of an output and P1 its low entry, P1
// ends on the high entry. SmarTrunk lists are not touched.
void CT7ZRKeyDispForm::MatchOptionLevels() {
    ConvList source = ConvListOf(edition_);
    auto codeOf = [&](const CComboList& list) {
        // No selection, or an index beyond the entries, counts as code 0.
        int selected = list.GetCurSel();
        return selected >= 0 && static_cast<size_t>(selected) < source.entries.size()
                   ? source.entries[static_cast<size_t>(selected)].code
                   : 0;
    };
    auto outputOf = [](int code) {
        // A high code is the low code plus kOptHighOffset. Taking the offset off leads both levels
        // to the same output object, which is then compared by address.
        return OptOutputOf(code >= kOptHighOffset ? code - kOptHighOffset : code);
    };
    for (const OptOutput& output : OptOutputs()) {
        // Reset for each output; -1 means that no key has used it yet.
        int level = -1; // of the first key on this output
        for (CComboList& list : conv) {
            int code = codeOf(list);
            if (outputOf(code) != &output) continue;
            int high = code >= kOptHighOffset ? 1 : 0;
            if (level < 0) {
                level = high;
                continue;
            }
            if (high == level) continue;
            // Adds the offset to go from low to high and subtracts it to go from high to low. If
            // the list has no entry with that code, the key keeps its selection.
            int wanted = level ? code + kOptHighOffset : code - kOptHighOffset;
            for (size_t i = 0; i < source.entries.size(); ++i)
                if (source.entries[i].code == wanted) list.SetCurSel(static_cast<int>(i));
        }
    }
}

void CT7ZRKeyDispForm::Store(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    SetChildTextFromCombo(group, "RFPwrSel", rfPowerSelection);
    SetChildTextFromCombo(group, "MRCodeDisp", mrCodeDisplay);
    SetChildString(group, "Text", openingText);
    SetChildTextFromCombo(group, "RotSel", rotarySelector);
    // Changes the selections in conv, so it must run before the conventional keys are written
    // below.
    MatchOptionLevels();
    // Starts with index 1, the row labelled F1, and ends with index 2, F2. All SmarTrunk nodes are
    // written before the first conventional one.
    for (int k : kStoreOrder) SetChildTextFromCombo(group, KeyNode(kRows[k], "SmTr"), smTr[k]);
    // The selected text goes through KeyNodeText, so the tree holds the node's name for the
    // monitor function even when the LMR list was used.
    for (int k : kStoreOrder)
        SetChildText(group, KeyNode(kRows[k], "Conv"), KeyNodeText(SelectedText(conv[k])));
}

void CT7ZRKeyDispForm::Exchange(IDataExchange& dx) {
    for (size_t k = 0; k < kRows.size(); ++k) {
        // Saving takes over only the selection, so the entries filled by Load stay in place and
        // their indexes remain valid for MatchOptionLevels.
        dx.List(kRows[k].convList, conv[k]);
        dx.List(kRows[k].smTrList, smTr[k]);
    }
    dx.Text(kKdOpeningText, openingText);
    dx.List(kKdRfPowerSelection, rfPowerSelection);
    dx.List(kKdMrCodeDisplay, mrCodeDisplay);
    dx.List(kKdRotarySelector, rotarySelector);
}

bool CT7ZRKeyDispForm::IsVisible(int id) const {
    // The label is hidden together with its list, so no caption is left without a control.
    if (id == kKdMrCodeDisplay || id == kKdMrCodeDisplayLabel) return edition_ != kEditionLMR;
    return true;
}

std::vector<std::pair<int, TextFilter>> CT7ZRKeyDispForm::Filters() {
    return {{kKdOpeningText, FreeTextFilter(24)}};
}

void CT7ZRKeyDispPrint::PrintSettings(CPrinterDC& dc, CRect area) {
    // Reads the tree, so changes still in an open form are not printed until Store has run.
    const CNode* group = &NodeAtPath(root_, kGroup);
    CSettingRows rows(dc, area, {15, 41});
    // The mode is the outer loop: eight conventional rows come first, then eight SmarTrunk rows,
    // each in page order.
    for (auto [mode, column] :
         {std::pair{"Conv", IDS_KEYDISP_CONVENTIONAL}, std::pair{"SmTr", IDS_KEYDISP_SMARTRUNK}})
        for (const KeyRow& row : kRows)
            rows.Row({JoinedLabel(IDS_KEYDISP_KEY_ASSIGN, column) + " " + LoadString(row.labelText),
                      GetChildText(group, KeyNode(row, mode))});
    std::string text;
    GetChildString(group, "Text", text);
    rows.Row({LoadString(IDS_KEYDISP_OPENING_TEXT), text});
    rows.Row({LoadString(IDS_KEYDISP_RF_POWER_SELECTION), GetChildText(group, "RFPwrSel")});
    if (edition_ != kEditionLMR)
        rows.Row({LoadString(IDS_KEYDISP_MR_CODE_DISPLAY), GetChildText(group, "MRCodeDisp")});
    rows.Row({LoadString(IDS_KEYDISP_ROTARY_SELECTOR), GetChildText(group, "RotSel")});
}
