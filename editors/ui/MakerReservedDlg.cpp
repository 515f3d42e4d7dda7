/*
 * Shows the Maker Reserved form and marks the document modified once the base dialog has accepted
 * OK.
 */
#include "editors/ui/MakerReservedDlg.h"

CT7ZRMakerReservedDlg::CT7ZRMakerReservedDlg(const ShellContext& shell, QWidget* parent)
    : CFormDialog(MakerReservedTemplate(), form_, shell, parent) {}

bool CT7ZRMakerReservedDlg::OnOK() {
    if (!CFormDialog::OnOK()) return false;
    MarkModified();
    return true;
}
