#pragma once
// The timing of the ten 5-tone formats: the 5Tone Format sheet and its row dialog.
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SheetDescriptor.h"

#include <string>
#include <vector>

class CNode;

inline constexpr int k5ToneFormats = 10;
// The format without a tone length.
inline constexpr int k5ToneFormatDtmf = 9;

// The sheet: "5Tone Format".
const SheetDescriptor& FiveToneFormatSheetDescriptor();
// "USER", "CCIR", ..., "DTMF" by index (0..9).
const char* FiveToneFormatName(int index);
// "5ToneCodeCH.Format.<name>".
std::string FiveToneFormatPath(int index);
std::vector<std::string> FiveToneFormatRowTexts(CNode& root, int row);
std::string FiveToneFormatStatusText(int selectedRow);

// Dialog 29022 "Edit Format".
const CDialogTemplate& FiveToneFormatTemplate();

class CT7ZR5ToneFormatDlgForm : public CForm {
public:
    explicit CT7ZR5ToneFormatDlgForm(int index) : index_(index) {}

    int GetIndex() const { return index_; }
    bool HasToneLength() const { return index_ != k5ToneFormatDtmf; }

    void Load(CNode& root) override;
    // The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // DTMF has no tone length.
    bool IsEnabled(int id) const override;

    std::string tonePeriod, noToneTimer, toneLength; // seconds

private:
    int index_;
};
