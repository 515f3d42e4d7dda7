#pragma once
// The channel dialogs of both editions: one memory channel, every field, written back on OK.
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/TextFilter.h"

#include <string>
#include <vector>

class CNode;

// The edition's dialog template: 29019 "Edit Memory CH" (LMR) or 29023 (PMR).
const CDialogTemplate& MchDlgTemplate(int edition);

// The controls the rules of both dialogs name; each edition has its own ids.
struct MchDlgIds {
    int rxEdit, txLabel, txEdit, freqSimplex, textEdit;
    int rxTone, toneSimplex, txToneLabel, txTone;
    int scramblerOff, scrmCode, pwrSave;
};
const MchDlgIds& MchDlgControlIds(int edition);

class CT7ZRMchDlgForm : public CForm {
public:
    // Set by the sheet: the channel (1..256) and the bank it is shown in (1..16).
    CT7ZRMchDlgForm(int edition, int channel, int bank);

    const CDialogTemplate& Template() const { return MchDlgTemplate(edition_); }
    const MchDlgIds& Ids() const { return ids_; }
    int GetChannel() const { return channel_; }

    void Load(CNode& root) override;
    // Writes every field of the channel; the caller marks the document modified.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // An empty RX frequency switches the channel off and everything but the RX edit, OK and Cancel;
    // the Simplex boxes switch off their TX controls, a SmarTrunk bank PWR Save.
    bool IsEnabled(int id) const override;
    // The channel text: printable characters, 12 symbols.
    static TextFilter TextRule();

    std::string rxText, txText, text, scrmCodeText, rxTone, txTone;
    int scrambler = 0; // 0 OFF, 1 ON, 2 Inhibit; -1 none
    int freqSimplex = 0, toneSimplex = 0;
    CComboList rxToneList, txToneList;
    // The edition's check boxes and drop-down lists, in the order of their tables (MchDlgChecks,
    // MchDlgLists in the source).
    std::vector<int> checks;
    std::vector<CComboList> lists;
    // The bank's SmarTrunk flag, read when the dialog opens.
    int smarTrunk = 0;

    // The member of a check box or list by control id (a programming error when there is none).
    int& Check(int id);
    CComboList& List(int id);

private:
    int edition_;
    int channel_;
    int bank_;
    const MchDlgIds& ids_;
};
