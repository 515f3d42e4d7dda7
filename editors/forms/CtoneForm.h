#pragma once
// The continuous tone editors: the rows of the sheet of the nine receive and transmit tone pairs
// ("ContTon.Tone%d") and the Edit Continuous Tone dialog of one pair.
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SheetDescriptor.h"

#include <string>
#include <vector>

class CNode;

inline constexpr int kCtoneEntries = 9;

// The sheet "Continuous Tone": nine rows of three columns.
const SheetDescriptor& CtoneSheetDescriptor();
// The pair of number n (1..9): "ContTon.Tone<n>".
std::string CtoneEntryPath(int tone);
// The cells of sheet row (0..8), column 0 first: the number, the receive tone, the transmit tone or
// "<-----" when it is the receive tone.
std::vector<std::string> CtoneRowTexts(CNode& root, int row);
// The position text of the caption strip for the selected row (-1: none).
std::string CtoneStatusText(int selectedRow);

// Dialog 29015 "Edit Continuous Tone".
const CDialogTemplate& CtoneTemplate();
inline constexpr int kCtoneRxCombo = 20900;
inline constexpr int kCtoneTxCombo = 20901;
inline constexpr int kCtoneTxLabel = 20911;
inline constexpr int kCtoneSimplex = 20912;

class CT7ZRCtoneDlgForm : public CForm {
public:
    explicit CT7ZRCtoneDlgForm(int tone) : tone_(tone) {}
    int GetTone() const { return tone_; }

    void Load(CNode& root) override;
    // A tone that is not one (two characters or fewer, or no tone of the list and no DTCS code) leaves
    // its node as it was; Simplex makes the transmit tone the receive tone. The caller marks the
    // document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // Simplex switches the transmit tone and its label off.
    bool IsEnabled(int id) const override;

    std::string rxText, txText;
    CComboList rxList, txList;
    int simplex = 0;

private:
    int tone_;
};
