/*
 * Ties each dialog to its template and hands the entry, tone, list or edition it works on to the
 * shared base, which does the loading and storing. The constructors add only what the template
 * cannot say: text filters and refresh rules.
 */
#include "editors/ui/ListEditorDialogs.h"

#include "model/NodeAccess.h"

CT7ZRDtmfAutodialDlg::CT7ZRDtmfAutodialDlg(const ShellContext& shell, int entry, QWidget* parent)
    : CEditorDialog(DtmfAutodialTemplate(), shell, parent, entry) {
    Controls().SetTextFilter(kDtmfCodeEdit, CT7ZRDtmfAutodialDlgForm::CodeRule());
    Controls().SetTextFilter(kDtmfTextEdit, CT7ZRDtmfAutodialDlgForm::TextRule());
}

CT7ZRDtmfSettingDlg::CT7ZRDtmfSettingDlg(const ShellContext& shell, QWidget* parent)
    : CEditorDialog(DtmfSettingTemplate(), shell, parent) {}

CT7ZRCtoneDlg::CT7ZRCtoneDlg(const ShellContext& shell, int tone, QWidget* parent)
    : CEditorDialog(CtoneTemplate(), shell, parent, tone) {
    RefreshOnChange(kCtoneSimplex); // Simplex switches the transmit tone off
}

CT7ZRScanListDlg::CT7ZRScanListDlg(const ShellContext& shell, int list, QWidget* parent)
    : CEditorDialog(ScanListTemplate(), shell, parent, list) {
    Controls().SetTextFilter(kScanTextEdit, CT7ZRScanListDlgForm::TextRule());
}

// The edition is read once, when the dialog is built, and stays the same while it is open.
CT7ZRScanSettingDlg::CT7ZRScanSettingDlg(const ShellContext& shell, QWidget* parent)
    : CEditorDialog(ScanSettingTemplate(), shell, parent, GetActiveEdition(shell)) {}
