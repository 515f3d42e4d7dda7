#pragma once
// The 2Tone Setting dialog: the common receive timers of the 2-tone codes ("2ToneCodeCH.RXCodeCom").
// Its texts are read with the dialog's own rules, not with ParseScaled: the timers are cut, never
// rounded.
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SettingRows.h"

#include <string>

class CNode;

// Dialog 29009 "2Tone Setting".
const CDialogTemplate& TwoToneSettingTemplate();

class CT7ZR2ToneSettingDlgForm : public CForm {
public:
    void Load(CNode& root) override;
    // A text that does not begin with a number leaves its node as it was. The caller marks the
    // document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    static LabelValueRows PrintRows(CNode& root);

    std::string noToneTimer, groupTimer, beepRepeatTimer, autoTxTimer; // seconds
};
