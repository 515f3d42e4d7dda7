#pragma once
// The DTMF autodial editors: the rows of the sheet of the eight entries ("DTMFAutoD.DTMFDial.AD%d"),
// the Edit DTMF Autodial dialog of one entry, and the DTMF Setting dialog of the three DTMF timers
// ("DTMFAutoD.DTMFCom") with its printout.
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SettingRows.h"
#include "editors/forms/SheetDescriptor.h"
#include "editors/forms/TextFilter.h"

#include <array>
#include <string>
#include <vector>

class CNode;

inline constexpr int kDtmfEntries = 8;

// The sheet "DTMF Autodial": eight rows of three columns.
const SheetDescriptor& DtmfSheetDescriptor();
// The entry of number n (1..8): "DTMFAutoD.DTMFDial.AD<n>".
std::string DtmfEntryPath(int entry);
// What names entry n (1..8) in column 0 and in the caption strip: its number, except in the LMR
// edition, where entries 7 and 8 are the emergency and the log-in/ID codes.
std::string DtmfEntryName(int edition, int entry);
// The cells of sheet row (0..7), column 0 first: the name, the code with the digits "E" and "F"
// shown as "*" and "#", the text.
std::vector<std::string> DtmfRowTexts(CNode& root, int edition, int row);
// The position text of the caption strip for the selected row (-1: none).
std::string DtmfStatusText(int edition, int selectedRow);

// Dialog 29020 "Edit DTMF Autodial".
const CDialogTemplate& DtmfAutodialTemplate();
inline constexpr int kDtmfCodeEdit = 21900;
inline constexpr int kDtmfTextEdit = 21901;

class CT7ZRDtmfAutodialDlgForm : public CForm {
public:
    explicit CT7ZRDtmfAutodialDlgForm(int entry) : entry_(entry) {}
    int GetEntry() const { return entry_; }

    void Load(CNode& root) override;
    // The code as typed: blanks, "E" and "F" stay in the node, which the section's encoder turns into
    // digits. The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // The code edit: the sixteen DTMF symbols (A-F, 0-9, "*", "#") and the blank; it turns letters into
    // capitals and takes 24 characters.
    static TextFilter CodeRule();
    // The text edit: printable characters, 24 symbols.
    static TextFilter TextRule();

    std::string code, text;

private:
    int entry_;
};

// Dialog 29008 "DTMF Setting".
const CDialogTemplate& DtmfSettingTemplate();
inline constexpr int kDtmfTimerEdit = 20805;
inline constexpr int kDtmf1stTimerEdit = 20806;
inline constexpr int kDtmfMarkTimerEdit = 20807;

class CT7ZRDtmfSettingDlgForm : public CForm {
public:
    void Load(CNode& root) override;
    // Each timer in counts of 10 ms, clamped by its node; a text that does not begin with a number
    // leaves its node as it was. The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;

    // Print section 51: the three timers.
    static LabelValueRows PrintRows(CNode& root);

    // "DTMF Timer", "1st Timer" and "[*][#] Timer" in seconds, "%1.3f".
    std::array<std::string, 3> timers;
};
