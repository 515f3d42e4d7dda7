#pragma once
// The 5-tone encoder's 32 transmit codes: the 5Tone TX Code CH sheet and its row dialog.
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SheetDescriptor.h"
#include "editors/forms/TextFilter.h"

#include <array>
#include <string>
#include <vector>

class CNode;

inline constexpr int k5ToneTxRows = 32;

// The sheet: "5Tone TX Code CH".
const SheetDescriptor& FiveToneTxSheetDescriptor();
// "5ToneCodeCH.TXCodeCH.CH<n>", n = 1..32.
std::string FiveToneTxCodePath(int rowNumber);
std::vector<std::string> FiveToneTxRowTexts(CNode& root, int row);

// Dialog 29016 "Edit TX Code".
const CDialogTemplate& FiveToneTxCodeTemplate();

class CT7ZR5ToneTxCodeDlgForm : public CForm {
public:
    explicit CT7ZR5ToneTxCodeDlgForm(int rowNumber) : rowNumber_(rowNumber) {}

    int GetRowNumber() const { return rowNumber_; }

    void Load(CNode& root) override;
    // An empty code leaves the stored one. The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // The code edit keeps tone digits, "G" and "*" (no "+"); the text edit printable characters, 12
    // symbols.
    static TextFilter CodeRule();
    static TextFilter TextRule();

    // The boxes, in the order they are stored: InpDigit1..7, UpDate, ABCDec, ABCAud, Sel.
    static constexpr size_t kChecks = 11;

    std::string code, text;
    std::array<int, kChecks> checks{};
    std::string groupChar;

private:
    int rowNumber_;
};
