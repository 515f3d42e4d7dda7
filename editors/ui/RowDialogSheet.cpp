/*
 * Fills table rows through the function given to the constructor and edits the selected row in the
 * dialog a derived class makes, loading that row again only after OK.
 */
#include "editors/ui/RowDialogSheet.h"

#include "docview/ShellFrame.h"
#include "editors/ui/TemplateDialog.h"
#include "model/NodeAccess.h"

CRowDialogSheet::CRowDialogSheet(CViewContext& context, const SheetDescriptor& descriptor, RowTexts rowTexts)
    : CListSheet(context, descriptor), rowTexts_(std::move(rowTexts)) {
    SetRowCommandFlag(0);
}

void CRowDialogSheet::GetEmptyCellText(std::string& text, int, int) {
    text = "---";
}

void CRowDialogSheet::LoadRow(int row) {
    CNode* root = GetActiveRoot(Shell());
    if (!root || row < 0 || row >= GetRowCount()) return;
    const std::vector<std::string> cells = rowTexts_(*root, row);
    // Extra texts are ignored and missing ones leave their cells untouched: 3 texts for 5 columns
    // set columns 0 to 2.
    for (int column = 0; column < GetColumnCount() && column < static_cast<int>(cells.size()); ++column)
        SetCellText(row, column, cells[static_cast<size_t>(column)]);
}

void CRowDialogSheet::EditItem() {
    const int row = GetSelectedRow();
    if (row < 0) return;
    std::unique_ptr<CTemplateDialog> dialog = MakeDialog(row);
    if (dialog->DoModal(GetFrame()->Modal()) == IDOK) ReloadRow(row);
}
