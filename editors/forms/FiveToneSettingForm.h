#pragma once
// The 5Tone Setting dialog: the common timers, digit masks and special tones of the 5-tone codes
// ("5ToneCodeCH.TxCodeCom" and "5ToneCodeCH.RxCodeCom").
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SettingRows.h"

#include <array>
#include <string>

class CNode;

// Dialog 29010 "5Tone Setting".
const CDialogTemplate& FiveToneSettingTemplate();

class CT7ZR5ToneSettingDlgForm : public CForm {
public:
    void Load(CNode& root) override;
    // Every setting; each node limits what it gets. The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // The print rows, read from the tree.
    static LabelValueRows PrintRows(CNode& root);

    // The ten timer edits in seconds: Link A, ID Decode, Beep Repeat, Auto TX (receive side), then
    // Long Tone, Link R, Link 1, Link 2, Lead Out Delay, ABC Decode (transmit side).
    static constexpr size_t kTimers = 10;
    std::array<std::string, kTimers> timers;
    std::array<int, 7> compareDigits{};
    std::array<int, 7> displayDigits{};
    int pttCallInaudible = 0;
    CComboList group, repeat, link2; // special tones
};
