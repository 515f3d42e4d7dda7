/*
 * Joins each tone table to its descriptor, its row texts and its row dialog. The base's EditItem
 * passes the selected 0-based row to MakeDialog and, after OK, loads that row again through the
 * row texts. What differs between the sheets is how the row is numbered for the dialog.
 */
#include "editors/ui/ToneSheets.h"

#include "editors/ui/ToneDialogs.h"

T7ZR2ToneRxSheet::T7ZR2ToneRxSheet(CViewContext& context)
    : CRowDialogSheet(context, TwoToneRxSheetDescriptor(), &TwoToneRxRowTexts) {}

void T7ZR2ToneRxSheet::UpdateStatusText() {
    ShowStatusText(TwoToneRxStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZR2ToneRxSheet::MakeDialog(int row) {
    // The dialog counts from 1: row 0 opens number 1, and row 3 opens number 4, the group entry.
    return std::make_unique<CT7ZR2ToneRxCodeDlg>(Shell(), row + 1, this);
}

T7ZR5ToneRxSheet::T7ZR5ToneRxSheet(CViewContext& context)
    : CRowDialogSheet(context, FiveToneRxSheetDescriptor(), &FiveToneRxRowTexts) {}

void T7ZR5ToneRxSheet::UpdateStatusText() {
    ShowStatusText(FiveToneRxStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZR5ToneRxSheet::MakeDialog(int row) {
    // Row 8, the last, becomes number 9, the group entry.
    return std::make_unique<CT7ZR5ToneRxCodeDlg>(Shell(), row + 1, this);
}

T7ZR5ToneTxSheet::T7ZR5ToneTxSheet(CViewContext& context)
    : CRowDialogSheet(context, FiveToneTxSheetDescriptor(), &FiveToneTxRowTexts) {}

std::unique_ptr<CTemplateDialog> T7ZR5ToneTxSheet::MakeDialog(int row) {
    return std::make_unique<CT7ZR5ToneTxCodeDlg>(Shell(), row + 1, this);
}

T7ZR5ToneFormatSheet::T7ZR5ToneFormatSheet(CViewContext& context)
    : CRowDialogSheet(context, FiveToneFormatSheetDescriptor(), &FiveToneFormatRowTexts) {}

void T7ZR5ToneFormatSheet::UpdateStatusText() {
    ShowStatusText(FiveToneFormatStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZR5ToneFormatSheet::MakeDialog(int row) {
    // Passed without adding 1, as the dialog takes an index: the last row, 9, is format 9.
    return std::make_unique<CT7ZR5ToneFormatDlg>(Shell(), row, this);
}

T7ZR5ToneUserToneSheet::T7ZR5ToneUserToneSheet(CViewContext& context)
    : CRowDialogSheet(context, FiveToneUserToneSheetDescriptor(), &FiveToneUserToneRowTexts) {}

void T7ZR5ToneUserToneSheet::UpdateStatusText() {
    ShowStatusText(FiveToneUserToneStatusText(GetSelectedRow()));
}

std::unique_ptr<CTemplateDialog> T7ZR5ToneUserToneSheet::MakeDialog(int row) {
    // An index again: row 14 opens the last user tone, 14.
    return std::make_unique<CT7ZR5ToneUserToneDlg>(Shell(), row, this);
}
