#pragma once
// The Maker Reserved dialog: the alignment settings under "MakerR", shown as the technician reads them.
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SettingRows.h"

#include <array>
#include <span>
#include <string>

class CNode;

// Dialog 29021 "Maker Reserved".
const CDialogTemplate& MakerReservedTemplate();

enum class MakerKind {
    Check,     // on/off box
    Scaled,    // value / scale with three decimals
    Integer,   // "%d"
    Frequency, // the node's frequency text in MHz
    List,      // the texts of values 0 and 1
};

// One setting of the dialog, in the order it opens, stores and prints them.
struct MakerSetting {
    int id;        // control
    int groupText; // string id of the group it sits in, 0 for none
    int labelText; // string id of its label (its own caption for a check box)
    const char* node;
    MakerKind kind;
    int scale; // Scaled: 1000 or 100
};
std::span<const MakerSetting> MakerSettings();

// The text a setting shows (and prints) for the node's value.
std::string MakerValueText(const CNode& makerR, const MakerSetting& setting);

class CT7ZRMakerReservedForm : public CForm {
public:
    void Load(CNode& root) override;
    // Writes every setting; each node clamps what it gets. The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // What section 47 prints (CLabelValuePrint): every setting's label and value, from the tree.
    static LabelValueRows PrintRows(CNode& root);

    // Indexed like MakerSettings(); each setting uses the one its kind needs: an edit its text, a box
    // its state (0/1), a drop-down list its entries and selection.
    static constexpr size_t kSettingCount = 20;
    std::array<std::string, kSettingCount> texts;
    std::array<int, kSettingCount> checks{};
    std::array<CComboList, kSettingCount> lists;
};
