#include "editors/ui/ToneSheets.h"

#include "app/ShellFrame.h"
#include "editors/ui/ToneDialogs.h"
#include "model/NodeAccess.h"

CToneSheet::CToneSheet(CViewContext& context, const SheetDescriptor& descriptor, RowTexts rowTexts)
    : CListSheet(context, descriptor), rowTexts_(rowTexts) {
    SetRowCommandFlag(0);
}

void CToneSheet::GetEmptyCellText(std::string& text, int, int) {
    text = "---";
}

void CToneSheet::LoadRow(int row) {
    CNode* root = GetActiveRoot(Shell());
    if (!root || row < 0 || row >= GetRowCount()) return;
    const std::vector<std::string> cells = rowTexts_(*root, row);
    for (int column = 0; column < GetColumnCount() && column < static_cast<int>(cells.size()); ++column)
        SetCellText(row, column, cells[static_cast<size_t>(column)]);
}

void CToneSheet::EditItem() {
    const int row = GetSelectedRow();
    if (row < 0) return;
    std::unique_ptr<CTemplateDialog> dialog = MakeDialog(row);
    if (dialog->DoModal(GetFrame()->Modal()) == IDOK) ReloadRow(row);
}

T7ZR2ToneRxSheet::T7ZR2ToneRxSheet(CViewContext& context)
    : CToneSheet(context, TwoToneRxSheetDescriptor(), &TwoToneRxRowTexts) {}

void T7ZR2ToneRxSheet::UpdateStatusText() {
    ShowStatusText(TwoToneRxStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZR2ToneRxSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZR2ToneRxCodeDlg>(Shell(), row + 1, this);
}

T7ZR5ToneRxSheet::T7ZR5ToneRxSheet(CViewContext& context)
    : CToneSheet(context, FiveToneRxSheetDescriptor(), &FiveToneRxRowTexts) {}

void T7ZR5ToneRxSheet::UpdateStatusText() {
    ShowStatusText(FiveToneRxStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZR5ToneRxSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZR5ToneRxCodeDlg>(Shell(), row + 1, this);
}

T7ZR5ToneTxSheet::T7ZR5ToneTxSheet(CViewContext& context)
    : CToneSheet(context, FiveToneTxSheetDescriptor(), &FiveToneTxRowTexts) {}

std::unique_ptr<CTemplateDialog> T7ZR5ToneTxSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZR5ToneTxCodeDlg>(Shell(), row + 1, this);
}

T7ZR5ToneFormatSheet::T7ZR5ToneFormatSheet(CViewContext& context)
    : CToneSheet(context, FiveToneFormatSheetDescriptor(), &FiveToneFormatRowTexts) {}

void T7ZR5ToneFormatSheet::UpdateStatusText() {
    ShowStatusText(FiveToneFormatStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZR5ToneFormatSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZR5ToneFormatDlg>(Shell(), row, this);
}

T7ZR5ToneUserToneSheet::T7ZR5ToneUserToneSheet(CViewContext& context)
    : CToneSheet(context, FiveToneUserToneSheetDescriptor(), &FiveToneUserToneRowTexts) {}

void T7ZR5ToneUserToneSheet::UpdateStatusText() {
    ShowStatusText(FiveToneUserToneStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZR5ToneUserToneSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZR5ToneUserToneDlg>(Shell(), row, this);
}
