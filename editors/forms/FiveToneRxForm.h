#pragma once
// The 5-tone decoder's receive entries: the 5Tone RX Code CH sheet (rows CH1..CH8 and the group entry
// CHG) and its row dialog.
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SheetDescriptor.h"
#include "editors/forms/TextFilter.h"

#include <string>
#include <vector>

class CNode;

inline constexpr int k5ToneRxRows = 9; // CH1..CH8, then the group entry

// The sheet: "5Tone RX Code CH".
const SheetDescriptor& FiveToneRxSheetDescriptor();
// The entry of row number n (1..9, 9 the group entry): "5ToneCodeCH.RXCodeCH.CH<n>" or ".CHG".
std::string FiveToneRxEntryPath(int rowNumber);
std::vector<std::string> FiveToneRxRowTexts(CNode& root, int row);
std::string FiveToneRxStatusText(int selectedRow);

// Dialog 29014 "Edit RX Code".
const CDialogTemplate& FiveToneRxCodeTemplate();

class CT7ZR5ToneRxCodeDlgForm : public CForm {
public:
    explicit CT7ZR5ToneRxCodeDlgForm(int rowNumber) : rowNumber_(rowNumber) {}

    int GetRowNumber() const { return rowNumber_; }
    bool IsGroupEntry() const { return rowNumber_ == k5ToneRxRows; }

    void Load(CNode& root) override;
    // An empty code leaves the stored one; the group entry keeps its code, ABC and Auto TX. The caller
    // marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // The group entry has no code, ABC or Auto TX; a set ID-Dec box switches the text off.
    bool IsEnabled(int id) const override;
    // The code edit keeps tone digits, "G", "*" and "+"; the text edit printable characters, 24 symbols.
    static TextFilter CodeRule();
    static TextFilter TextRule();

    std::string code, text;
    int idDec = 0;
    std::string groupChar; // the group tone's character, read when the dialog opens
    CComboList bell, emrCanc, abc, beep, audMode, stun, scan, autTx;

private:
    int rowNumber_;
};
