#pragma once
// The Common 2 page of the Common Setting sheet: lockout penalty timer, CTCSS bursts, scrambler, man
// down and transceiver data out of "CommonSet.Common2".
#include "docview/print/PrintSettings.h"
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"

#include <string>

class CNode;

// Page 29003 "Common 2".
const CDialogTemplate& Common2Template();

enum Common2Control : int {
    kC2LockoutPenalty = 20302,
    kC2ToneBurst = 20304,
    kC2ReverseBurst = 20306,
    kC2ScramblerType = 20310,
    kC2GroupCode = 20311,
    kC2SyncCapture = 20314,
    kC2ToneStartTiming = 20315,
    kC2DataOut = 20316,
    kC2ManDownTimerLabel = 20317,
    kC2ManDownTimer = 20318,
    kC2ManDownOn = 20320,
};

class CT7ZRCommon2Form : public CForm {
public:
    void Load(CNode& root) override;
    // Timer texts that are not numbers store 0; the nodes clamp what they get. A greyed-out man-down
    // timer still stores its text.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // The man-down timer follows its "ON" box.
    bool IsEnabled(int id) const override;

    std::string lockoutPenalty, reverseBurst, manDownTimer;
    CComboList toneBurst{true}, scramblerType, groupCode, syncCapture, toneStartTiming;
    int manDownOn = 0, dataOut = 0;
};

// "OFF" for 0, else value x 0.01 with three decimals: the CTCSS reverse burst.
std::string ReverseBurstText(int value);
// value x 0.1 with one decimal: the man-down timer.
std::string ManDownTimerText(int value);

// The Common 2 page's printout (from the tree, without a window).
class CT7ZRCommon2Print : public IPrintSettings {
public:
    explicit CT7ZRCommon2Print(CNode& root) : root_(root) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override;

private:
    CNode& root_;
};
