#include "editors/ui/MakerReservedDlg.h"

#include "model/NodeAccess.h"

CT7ZRMakerReservedDlg::CT7ZRMakerReservedDlg(CNode& root, const ShellContext& shell, QWidget* parent)
    : CFormDialog(MakerReservedTemplate(), form_, root, parent), shell_(shell) {}

bool CT7ZRMakerReservedDlg::OnOK() {
    if (!CFormDialog::OnOK()) return false;
    SetDocumentModified(shell_, true);
    return true;
}
