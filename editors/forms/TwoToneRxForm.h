#pragma once
// The 2-tone decoder's receive entries: the 2Tone Rx Code CH sheet (rows CH1, CH2, CH3 and the group
// entry CHG) and its row dialog.
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SheetDescriptor.h"
#include "editors/forms/TextFilter.h"

#include <string>
#include <vector>

class CNode;

inline constexpr int k2ToneRxRows = 4; // CH1..CH3, then the group entry

// The sheet: "2Tone Rx Code CH".
const SheetDescriptor& TwoToneRxSheetDescriptor();
// The entry of row number n (1..4, 4 the group entry): "2ToneCodeCH.RXCodeCH.CH<n>" or ".CHG".
std::string TwoToneRxEntryPath(int rowNumber);
// The cells of sheet row (0..3), column 0 first.
std::vector<std::string> TwoToneRxRowTexts(CNode& root, int row);
// The position text of the caption strip for the selected row (-1: none).
std::string TwoToneRxStatusText(int selectedRow);

// Dialog 29017 "Edit RX Code".
const CDialogTemplate& TwoToneRxCodeTemplate();

class CT7ZR2ToneRxCodeDlgForm : public CForm {
public:
    explicit CT7ZR2ToneRxCodeDlgForm(int rowNumber) : rowNumber_(rowNumber) {}

    int GetRowNumber() const { return rowNumber_; }
    bool IsGroupEntry() const { return rowNumber_ == k2ToneRxRows; }

    void Load(CNode& root) override;
    // The group entry keeps its tones, Group Call and Auto TX; the others store their typed tones and
    // fit the decoder windows to them. The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // The group entry has no tones, no Group Call and no Auto TX.
    bool IsEnabled(int id) const override;
    // The Text edit: printable characters, 24 symbols.
    static TextFilter TextRule();

    std::string first, second, text;
    CComboList group, bell, ans, beep, autTx, stun, scan;

private:
    int rowNumber_;
};
