/*
 * Gives the shared row sheet what differs between the three lists: a descriptor, a function for a
 * row's texts, the status text and the dialog to open. Sheet rows count from 0 but the dialogs
 * count from 1, so MakeDialog passes row + 1: row 0 opens entry 1.
 */
#include "editors/ui/ListEditorSheets.h"

#include "editors/ui/ListEditorDialogs.h"
#include "model/NodeAccess.h"

CT7ZRDtmfSheet::CT7ZRDtmfSheet(CViewContext& context)
    : CRowDialogSheet(context, DtmfSheetDescriptor(), [this](CNode& root, int row) {
          return DtmfRowTexts(root, GetActiveEdition(Shell()), row);
      }) {}

void CT7ZRDtmfSheet::GetEmptyCellText(std::string& text, int row, int column) {
    CListSheet::GetEmptyCellText(text, row, column);
}

void CT7ZRDtmfSheet::EditItem() {
    // The guard is a local object, so it lives until the base's EditItem has returned, not just
    // until the test.
    CBusyGuard busy;
    if (busy.Acquired()) CRowDialogSheet::EditItem();
}

void CT7ZRDtmfSheet::UpdateStatusText() {
    // With nothing selected the row is negative, and it is passed on as it is.
    ShowStatusText(DtmfStatusText(GetActiveEdition(Shell()), GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> CT7ZRDtmfSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZRDtmfAutodialDlg>(Shell(), row + 1, this);
}

T7ZRCtoneSheet::T7ZRCtoneSheet(CViewContext& context)
    : CRowDialogSheet(context, CtoneSheetDescriptor(), &CtoneRowTexts) {}

void T7ZRCtoneSheet::UpdateStatusText() {
    ShowStatusText(CtoneStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZRCtoneSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZRCtoneDlg>(Shell(), row + 1, this);
}

T7ZRScanListSheet::T7ZRScanListSheet(CViewContext& context)
    : CRowDialogSheet(context, ScanListSheetDescriptor(), &ScanListRowTexts) {}

void T7ZRScanListSheet::UpdateStatusText() {
    ShowStatusText(ScanListStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZRScanListSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZRScanListDlg>(Shell(), row + 1, this);
}
