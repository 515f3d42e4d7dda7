#pragma once
// The Common 1 page of the Common Setting sheet: passwords, access flags, timers, ID out, beep and the
// two clone comment lines of "CommonSet.Common1".
#include "docview/print/PrintSettings.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/TextFilter.h"

#include <string>
#include <utility>
#include <vector>

class CNode;

// Page 29004 "Common 1".
const CDialogTemplate& Common1Template();

// The controls the page's rules and filters name.
enum Common1Control : int {
    kC1DealerPasscodeLabel = 20402,
    kC1UserPassword = 20403,
    kC1DealerPasscode = 20404,
    kC1PwrOnPassword = 20405,
    kC1SetModeAccess = 20406,
    kC1AutoResetA = 20410,
    kC1AutoResetB = 20411,
    kC1InactiveLabel = 20412,
    kC1Inactive = 20414,
    kC1TotTimer = 20419,
    kC1PenaltyTimer = 20420,
    kC1IdOut = 20421,
    kC1Beep = 20422,
    kC1Comment1 = 20426,
    kC1Comment2 = 20427,
};

class CT7ZRCommon1Form : public CForm {
public:
    explicit CT7ZRCommon1Form(int edition) : edition_(edition) {}

    // Also reads whether the maker-reserved settings open the dealer controls ("MakerR.SetModeAcs").
    void Load(CNode& root) override;
    // A password of any other length than 4 (6 for the dealer passcode) is not stored; timer texts that
    // are not numbers store 0, and the nodes clamp what they get.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // LMR greys out the inactive timer.
    bool IsEnabled(int id) const override;
    // The dealer passcode and the "Set Mode Access" box show only when MakerR.SetModeAcs is set.
    bool IsVisible(int id) const override;
    // The live filters: digits for the passwords, printable characters for the comments.
    static std::vector<std::pair<int, TextFilter>> Filters();

    std::string userPassword, dealerPasscode;
    std::string autoResetA, autoResetB, inactive, totTimer, penaltyTimer;
    std::string comment1, comment2;
    int pwrOnPassword = 0, setModeAccess = 0, idOut = 0, beep = 0;

private:
    int edition_;
    int makerSetModeAccess_ = 0;
};

// The Common 1 page's printout (from the tree, without a window): the passwords masked, the dealer
// rows only when maker reserved opens them, the inactive timer only in PMR.
class CT7ZRCommon1Print : public IPrintSettings {
public:
    CT7ZRCommon1Print(CNode& root, int edition) : root_(root), edition_(edition) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override;

private:
    CNode& root_;
    int edition_;
};
