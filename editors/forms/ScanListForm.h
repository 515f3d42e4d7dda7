#pragma once
// The scan list editors: the rows of the sheet of the ten scan lists ("ScanList.ScanModeList.List%d"),
// the Edit Scan List dialog of one list, and the Scan Setting dialog of the common scan settings
// ("ScanList.ScanCom") with its printout. Which channels a list scans is set in the channel dialogs.
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SettingRows.h"
#include "editors/forms/SheetDescriptor.h"
#include "editors/forms/TextFilter.h"

#include <string>
#include <vector>

class CNode;

inline constexpr int kScanLists = 10;

// The sheet "Scan List": ten rows of five columns.
const SheetDescriptor& ScanListSheetDescriptor();
// The list of number n (1..10): "ScanList.ScanModeList.List<n>".
std::string ScanListPath(int list);
// The "Mode" text of list as the editors show it: while the rotary selector works on banks, the
// rotary-selector modes "MODE2(R.Sel)" and "MODE3(R.Sel)" are "Scan OFF", as the encoder stores them.
std::string ScanModeText(CNode& root, const CNode& list);
// The cells of sheet row (0..9), column 0 first: number, mode, text, text on/off, power save.
std::vector<std::string> ScanListRowTexts(CNode& root, int row);
// The position text of the caption strip for the selected row (-1: none).
std::string ScanListStatusText(int selectedRow);

// Dialog 29013 "Edit Scan List".
const CDialogTemplate& ScanListTemplate();
inline constexpr int kScanModeList = 20601;
inline constexpr int kScanTextEdit = 20603;
inline constexpr int kScanTextOn = 20604;
inline constexpr int kScanPwrSave = 20605;

class CT7ZRScanListDlgForm : public CForm {
public:
    explicit CT7ZRScanListDlgForm(int list) : list_(list) {}
    int GetList() const { return list_; }

    // The modes offered are those of "ModeB" (no rotary-selector modes) while the rotary selector
    // works on banks, else those of "Mode".
    void Load(CNode& root) override;
    // The chosen mode always goes into "Mode". The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // The text edit: printable characters, 24 symbols.
    static TextFilter TextRule();

    std::string mode, text;
    CComboList modeList;
    int textOn = 0, pwrSave = 0;

private:
    int list_;
};

// Dialog 29007 "Scan Setting".
const CDialogTemplate& ScanSettingTemplate();
inline constexpr int kScanStopTimerEdit = 20701;
inline constexpr int kScanResumeTimerEdit = 20702;
inline constexpr int kScanPwrOnScan = 20703;
inline constexpr int kScanAutoChCall = 20707;

class CT7ZRScanSettingDlgForm : public CForm {
public:
    explicit CT7ZRScanSettingDlgForm(int edition) : edition_(edition) {}

    void Load(CNode& root) override;
    // The timers in counts of 0.1 s, clamped by their nodes; a text that does not begin with a number
    // leaves its node as it was. The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // The LMR edition has no Auto CH Call (hidden, it stores what it loaded).
    bool IsVisible(int id) const override;
    // Print section 52: the timers and Power ON Scan, and in PMR Auto CH Call.
    static LabelValueRows PrintRows(CNode& root, int edition);

    // Seconds, "%1.3f".
    std::string stopTimer, resumeTimer;
    int pwrOnScan = 0, autoChCall = 0;

private:
    int edition_;
};
