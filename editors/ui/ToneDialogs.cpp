/*
 * Sets up the tone dialogs by giving each one its template and, for a table row, the row it edits.
 * The constructors add only live behaviour: text filters and controls whose change runs the form's
 * rules again. Loading and storing stay with the base class.
 */
#include "editors/ui/ToneDialogs.h"

CT7ZR2ToneRxCodeDlg::CT7ZR2ToneRxCodeDlg(const ShellContext& shell, int rowNumber, QWidget* parent)
    : CEditorDialog(TwoToneRxCodeTemplate(), shell, parent, rowNumber) {
    // The filter can be attached here because the base constructor has already built the controls.
    Controls().SetTextFilter(21503, CT7ZR2ToneRxCodeDlgForm::TextRule());
}

CT7ZR5ToneRxCodeDlg::CT7ZR5ToneRxCodeDlg(const ShellContext& shell, int rowNumber, QWidget* parent)
    : CEditorDialog(FiveToneRxCodeTemplate(), shell, parent, rowNumber) {
    Controls().SetTextFilter(21300, CT7ZR5ToneRxCodeDlgForm::CodeRule());
    Controls().SetTextFilter(21301, CT7ZR5ToneRxCodeDlgForm::TextRule());
    RefreshOnChange(21302); // ID-Dec switches the text on and off
}

CT7ZR5ToneTxCodeDlg::CT7ZR5ToneTxCodeDlg(const ShellContext& shell, int rowNumber, QWidget* parent)
    : CEditorDialog(FiveToneTxCodeTemplate(), shell, parent, rowNumber) {
    Controls().SetTextFilter(21401, CT7ZR5ToneTxCodeDlgForm::CodeRule());
    Controls().SetTextFilter(21403, CT7ZR5ToneTxCodeDlgForm::TextRule());
}

// Takes a 0-based index, where the code dialogs above take a row number from 1.
CT7ZR5ToneFormatDlg::CT7ZR5ToneFormatDlg(const ShellContext& shell, int index, QWidget* parent)
    : CEditorDialog(FiveToneFormatTemplate(), shell, parent, index) {}

CT7ZR5ToneUserToneDlg::CT7ZR5ToneUserToneDlg(const ShellContext& shell, int index, QWidget* parent)
    : CEditorDialog(FiveToneUserToneTemplate(), shell, parent, index) {
    RefreshOnChange(22806); // Auto switches the typed window off
}

// Without a row argument the form is default constructed.
CT7ZR2ToneTxCodeDlg::CT7ZR2ToneTxCodeDlg(const ShellContext& shell, QWidget* parent)
    : CEditorDialog(TwoToneTxCodeTemplate(), shell, parent) {
    // The code type switches the second tone on and off.
    RefreshOnChange(21700);
    RefreshOnChange(21712);
}

// No control refreshes the rules here, so the dialog applies them once, when it opens.
CT7ZR2ToneSettingDlg::CT7ZR2ToneSettingDlg(const ShellContext& shell, QWidget* parent)
    : CEditorDialog(TwoToneSettingTemplate(), shell, parent) {}

CT7ZR5ToneSettingDlg::CT7ZR5ToneSettingDlg(const ShellContext& shell, QWidget* parent)
    : CEditorDialog(FiveToneSettingTemplate(), shell, parent) {}
