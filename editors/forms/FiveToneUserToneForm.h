#pragma once
// The fifteen 5-tone user tones: the 5Tone User Tone sheet and its row dialog, which can derive the
// decoder window from the encoder frequency.
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SheetDescriptor.h"

#include <string>
#include <vector>

class CNode;

inline constexpr int k5ToneUserTones = 15;

// The sheet: "5Tone User Tone".
const SheetDescriptor& FiveToneUserToneSheetDescriptor();
// "5ToneCodeCH.UsrTon.<index>" (the name is decimal, the sheet shows the index as a hexadecimal digit).
std::string FiveToneUserTonePath(int index);
std::vector<std::string> FiveToneUserToneRowTexts(CNode& root, int row);
std::string FiveToneUserToneStatusText(int selectedRow);

// Dialog 29024 "Edit User Tone".
const CDialogTemplate& FiveToneUserToneTemplate();

class CT7ZR5ToneUserToneDlgForm : public CForm {
public:
    explicit CT7ZR5ToneUserToneDlgForm(int index) : index_(index) {}

    int GetIndex() const { return index_; }

    void Load(CNode& root) override;
    // Stores the three frequencies as typed (each limited to its range), then with "Auto" the window
    // derived from the encoder frequency: "DecL" the largest whole hertz not above 97 % of it, "DecH"
    // the smallest not below 103 %, unless the nodes' range holds them. The caller marks the document
    // modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // "Auto" switches the typed window off.
    bool IsEnabled(int id) const override;

    std::string encode, decodeLow, decodeHigh; // whole hertz
    int autoWindow = 0;                        // never stored

private:
    int index_;
};
