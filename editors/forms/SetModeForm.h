#pragma once
// The Set Mode page of the Common Setting sheet: the ten items of the transceiver's set mode and, for
// each, whether the user may change it there ("CommonSet.SetMode").
#include "docview/print/PrintSettings.h"
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CNode;

// Page 29006 "Set Mode".
const CDialogTemplate& SetModeTemplate();

// One item: its label, its value control (a list of the texts of values lo..hi, or with lo < 0 an edit
// of the value as "%d") and its offer list (the texts of values 0 and 1).
struct SetModeItem {
    int label; // control and string id
    int valueId;
    const char* node;
    int lo, hi;
    int offerId;
    const char* offerNode;
    constexpr bool IsEdit() const { return lo < 0; }
};
inline constexpr size_t kSetModeItemCount = 10;
// In the page's (and the print's) order.
std::span<const SetModeItem> SetModeItems();
// The value text of an item as the page prints it.
std::string SetModeValueText(const CNode& setMode, const SetModeItem& item);
// The accessible names of the offer lists, which have a column head and a row label.
std::vector<std::pair<int, std::string>> SetModeOfferNames();

class CT7ZRSetModeForm : public CForm {
public:
    void Load(CNode& root) override;
    // The values in item order (edits that are not numbers store 0, clamped by the nodes), then the
    // ten offers.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;

    // Indexed like SetModeItems(): an edit item uses its text, a list item its list.
    std::array<std::string, kSetModeItemCount> texts;
    std::array<CComboList, kSetModeItemCount> values;
    std::array<CComboList, kSetModeItemCount> offers;
};

// The Set Mode page's printout (from the tree, without a window): label, value and offer of every
// item.
class CT7ZRSetModePrint : public IPrintSettings {
public:
    explicit CT7ZRSetModePrint(CNode& root) : root_(root) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override;

private:
    CNode& root_;
};
