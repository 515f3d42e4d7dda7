#include "editors/ui/MchDlg.h"

#include "model/ModelManager.h"
#include "model/NodeAccess.h"

CT7ZRMchDlg::CT7ZRMchDlg(int edition, CNode& root, int channel, int bank, const ShellContext& shell,
                         QWidget* parent)
    : CFormDialog(MchDlgTemplate(edition), form_, root, parent), form_(edition, channel, bank),
      shell_(shell) {
    const MchDlgIds& ids = form_.Ids();
    Controls().SetTextFilter(ids.textEdit, CT7ZRMchDlgForm::TextRule());
    for (int id : {ids.rxEdit, ids.freqSimplex, ids.toneSimplex}) RefreshOnChange(id);
}

bool CT7ZRMchDlg::OnOK() {
    if (!CFormDialog::OnOK()) return false;
    SetDocumentModified(shell_, true);
    return true;
}

CT7ZRMchLMRDlg::CT7ZRMchLMRDlg(CNode& root, int channel, int bank, const ShellContext& shell, QWidget* parent)
    : CT7ZRMchDlg(kEditionLMR, root, channel, bank, shell, parent) {}

CT7ZRMchPMRDlg::CT7ZRMchPMRDlg(CNode& root, int channel, int bank, const ShellContext& shell, QWidget* parent)
    : CT7ZRMchDlg(kEditionPMR, root, channel, bank, shell, parent) {}
