/*
 * Edits one memory channel in a form dialog; the edition picks the template and the control ids,
 * and the two derived classes only fix that edition. An accepted OK marks the document modified.
 */
#include "editors/ui/MchDlg.h"

#include "model/ModelManager.h"

CT7ZRMchDlg::CT7ZRMchDlg(int edition, const ShellContext& shell, int channel, int bank, QWidget* parent)
    : CFormDialog(MchDlgTemplate(edition), form_, shell, parent), form_(edition, channel, bank) {
    // form_ is constructed after the base class, so its ids are first read here in the body.
    const MchDlgIds& ids = form_.Ids();
    Controls().SetTextFilter(ids.textEdit, CT7ZRMchDlgForm::TextRule());
    for (int id : {ids.rxEdit, ids.freqSimplex, ids.toneSimplex}) RefreshOnChange(id);
}

bool CT7ZRMchDlg::OnOK() {
    if (!CFormDialog::OnOK()) return false;
    MarkModified();
    return true;
}

CT7ZRMchLMRDlg::CT7ZRMchLMRDlg(const ShellContext& shell, int channel, int bank, QWidget* parent)
    : CT7ZRMchDlg(kEditionLMR, shell, channel, bank, parent) {}

CT7ZRMchPMRDlg::CT7ZRMchPMRDlg(const ShellContext& shell, int channel, int bank, QWidget* parent)
    : CT7ZRMchDlg(kEditionPMR, shell, channel, bank, parent) {}
