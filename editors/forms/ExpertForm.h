#pragma once
// The Expert page of the Common Setting sheet: scan, emergency and power-save timers, the beep
// frequencies, DTCS inversion and the user CTCSS tone of "CommonSet.Expert".
#include "docview/print/PrintSettings.h"
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"

#include <array>
#include <span>
#include <string>

class CNode;

// Page 29005 "Expert".
const CDialogTemplate& ExpertTemplate();

// A timer of the page: held in whole steps of 1 / scale seconds, shown in seconds with three decimals.
struct ExpertTimer {
    int id;
    const char* node;
    int scale;
};
// In the order the page stores them.
std::span<const ExpertTimer> ExpertTimers();
inline constexpr size_t kExpertTimerCount = 7;
std::string ExpertTimerText(const CNode& expert, const ExpertTimer& timer);

// The frequency texts the page shows: whole hertz for the beeps, one decimal for the user tone (cut,
// not rounded).
std::string BeepFrequencyText(const CNode& expert, const char* node);
std::string UserCtcssText(const CNode& expert);

class CT7ZRExpertForm : public CForm {
public:
    void Load(CNode& root) override;
    // Timer texts that are not numbers store 0; a frequency text without a number leaves its node as
    // it was; the nodes clamp what they get.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;

    std::array<std::string, kExpertTimerCount> timers; // indexed like ExpertTimers()
    std::string beepLow, beepHigh, userCtcss;
    CComboList dtcsInvTx, dtcsInvRx;
};

// The Expert page's printout (from the tree, without a window): the user tone third, not where the
// page has it.
class CT7ZRExpertPrint : public IPrintSettings {
public:
    explicit CT7ZRExpertPrint(CNode& root) : root_(root) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override;

private:
    CNode& root_;
};
