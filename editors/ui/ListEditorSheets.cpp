#include "editors/ui/ListEditorSheets.h"

#include "app/ShellFrame.h"
#include "editors/ui/ListEditorDialogs.h"
#include "model/NodeAccess.h"

#include <string>
#include <vector>

namespace {

void SetRowTexts(CListSheet& sheet, int row, const std::vector<std::string>& texts) {
    for (int column = 0; column < static_cast<int>(texts.size()); ++column)
        sheet.SetCellText(row, column, texts[static_cast<size_t>(column)]);
}

// Runs the row dialog of the selected row (made by make(row)) and reloads the row after OK.
template <class Make> void EditSelectedRow(CListSheet& sheet, Make make) {
    const int row = sheet.GetSelectedRow();
    if (row < 0) return;
    auto dialog = make(row);
    if (dialog.DoModal(sheet.GetFrame()->Modal()) == IDOK) sheet.ReloadRow(row);
}

} // namespace

CT7ZRDtmfSheet::CT7ZRDtmfSheet(CViewContext& context) : CListSheet(context, DtmfSheetDescriptor()) {
    SetRowCommandFlag(0);
}

void CT7ZRDtmfSheet::LoadRow(int row) {
    if (CNode* root = GetActiveRoot(Shell()))
        SetRowTexts(*this, row, DtmfRowTexts(*root, GetActiveEdition(Shell()), row));
}

void CT7ZRDtmfSheet::EditItem() {
    if (GetSelectedRow() < 0) return;
    CBusyGuard busy;
    if (!busy.Acquired()) return;
    EditSelectedRow(*this, [this](int row) { return CT7ZRDtmfAutodialDlg(Shell(), row + 1, this); });
}

void CT7ZRDtmfSheet::UpdateStatusText() {
    ShowStatusText(DtmfStatusText(GetActiveEdition(Shell()), GetSelectedRow()));
}

T7ZRCtoneSheet::T7ZRCtoneSheet(CViewContext& context) : CListSheet(context, CtoneSheetDescriptor()) {
    SetRowCommandFlag(0);
}

void T7ZRCtoneSheet::LoadRow(int row) {
    if (CNode* root = GetActiveRoot(Shell())) SetRowTexts(*this, row, CtoneRowTexts(*root, row));
}

void T7ZRCtoneSheet::EditItem() {
    EditSelectedRow(*this, [this](int row) { return CT7ZRCtoneDlg(Shell(), row + 1, this); });
}

void T7ZRCtoneSheet::UpdateStatusText() {
    ShowStatusText(CtoneStatusText(GetSelectedRow()));
}

T7ZRScanListSheet::T7ZRScanListSheet(CViewContext& context) : CListSheet(context, ScanListSheetDescriptor()) {
    SetRowCommandFlag(0);
}

void T7ZRScanListSheet::LoadRow(int row) {
    if (CNode* root = GetActiveRoot(Shell())) SetRowTexts(*this, row, ScanListRowTexts(*root, row));
}

void T7ZRScanListSheet::EditItem() {
    EditSelectedRow(*this, [this](int row) { return CT7ZRScanListDlg(Shell(), row + 1, this); });
}

void T7ZRScanListSheet::UpdateStatusText() {
    ShowStatusText(ScanListStatusText(GetSelectedRow()));
}
