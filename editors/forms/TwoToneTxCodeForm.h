#pragma once
// The TX Code dialog: the transmitted 2-tone code ("2ToneCodeCH.TXCode"), its code type and the
// frequency and period of each tone.
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SettingRows.h"

#include <string>

class CNode;

// Dialog 29018 "TX Code".
const CDialogTemplate& TwoToneTxCodeTemplate();

class CT7ZR2ToneTxCodeDlgForm : public CForm {
public:
    void Load(CNode& root) override;
    // Both tones, whatever the code type. The caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // A group code sends only the first tone: the second tone's controls are off.
    bool IsEnabled(int id) const override;
    // The print rows, read from the tree; a group code prints no second tone.
    static LabelValueRows PrintRows(CNode& root);

    std::string firstFrequency, firstPeriod, secondFrequency, secondPeriod;
    int codeType = -1; // 0 Individual, 1 Group, -1 none chosen
};
