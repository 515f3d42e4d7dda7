// The editors of the program, one line each (see docview/EditorRegistry.h). Every slot the shell
// offers has its line here: the shell stops at a slot without one (std::logic_error).
#include "program/Editors.h"
#include "docview/EditorRegistry.h"
#include "editors/forms/MakerReservedForm.h"
#include "editors/forms/SettingRows.h"
#include "editors/ui/CharEditPage.h"
#include "editors/ui/CommonPages.h"
#include "editors/ui/ListEditorDialogs.h"
#include "editors/ui/ListEditorSheets.h"
#include "editors/ui/MakerReservedDlg.h"
#include "editors/ui/MchSheet.h"
#include "editors/ui/ToneDialogs.h"
#include "editors/ui/ToneSheets.h"

#include <QApplication>

#include <memory>

namespace {
// A setting dialog made for one opening, over the main window: its settings are loaded now, as the
// frame runs it through its own modal seam.
template <class Dialog> std::unique_ptr<QDialog> Opened(CViewContext& c) {
    // The parent is null when no window of the application is active. Qt deletes children with
    // their parent, so the returned pointer has to be released before that window is destroyed.
    auto dialog = std::make_unique<Dialog>(c.shell, QApplication::activeWindow());
    // Called on the concrete type, before the pointer becomes a plain QDialog, which has no such
    // method. Every class given to Opened must therefore offer InitDialog.
    dialog->InitDialog();
    return dialog;
}

// A table sheet, made once at start-up.
template <class Sheet> std::unique_ptr<CTableView> Made(CViewContext& c) {
    // Needs a class derived from CTableView with a constructor taking the whole context, where the
    // dialogs take only the shell.
    return std::make_unique<Sheet>(c);
}
} // namespace

// Hands over factories rather than finished editors: no window or print object is created in this
// function itself.
void RegisterEditors(CEditorRegistry& registry) {
    registry.RegisterSheet(kViewMchLMR, Made<CT7ZRMchLMRSheet>);
    registry.RegisterSheet(kViewMchPMR, Made<CT7ZRMchPMRSheet>);
    registry.RegisterSettingDialog(kItemMakerReserved, Opened<CT7ZRMakerReservedDlg>);
    // The print factories share one signature, tree root and edition; the unnamed int shows that
    // this output does not depend on the edition. The rows come from the form class, so printing
    // needs no dialog.
    registry.RegisterPrintSettings(kItemMakerReserved, [](CNode& root, int) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZRMakerReservedForm::PrintRows);
    });
    // The Common Setting sheet's pages and the print routines of five of them.
    registry.RegisterPage(kPageKeyDisp,
                          [](CViewContext& c) { return std::make_unique<CT7ZRKeyDispPropPage>(c.shell); });
    // The pages take only the shell, so Made does not fit them, and unlike Opened these factories
    // do not call InitDialog.
    registry.RegisterPage(kPageSetMode,
                          [](CViewContext& c) { return std::make_unique<CT7ZRSetModePropPage>(c.shell); });
    registry.RegisterPage(kPageCommon1,
                          [](CViewContext& c) { return std::make_unique<CT7ZRCommon1PropPage>(c.shell); });
    registry.RegisterPage(kPageCommon2,
                          [](CViewContext& c) { return std::make_unique<CT7ZRCommon2PropPage>(c.shell); });
    registry.RegisterPage(kPageExpert,
                          [](CViewContext& c) { return std::make_unique<CT7ZRExpertPropPage>(c.shell); });
    // The one page of this sheet without a print routine below.
    registry.RegisterPage(kPageCharEdit,
                          [](CViewContext& c) { return std::make_unique<CT7ZRCharEditPropPage>(c.shell); });
    registry.RegisterPrintSettings(kItemKeyDisp, [](CNode& root, int edition) {
        return std::make_unique<CT7ZRKeyDispPrint>(root, edition);
    });
    registry.RegisterPrintSettings(
        kItemSetMode, [](CNode& root, int) { return std::make_unique<CT7ZRSetModePrint>(root); });
    // Like the key and display print, this one needs the edition; the other three in this group
    // drop it.
    registry.RegisterPrintSettings(kItemCommon1, [](CNode& root, int edition) {
        return std::make_unique<CT7ZRCommon1Print>(root, edition);
    });
    registry.RegisterPrintSettings(
        kItemCommon2, [](CNode& root, int) { return std::make_unique<CT7ZRCommon2Print>(root); });
    registry.RegisterPrintSettings(kItemExpert,
                                   [](CNode& root, int) { return std::make_unique<CT7ZRExpertPrint>(root); });

    registry.RegisterSheet(kViewDtmf, Made<CT7ZRDtmfSheet>);
    registry.RegisterSheet(kViewCtone, Made<T7ZRCtoneSheet>);
    registry.RegisterSheet(kViewScanList, Made<T7ZRScanListSheet>);
    registry.RegisterSettingDialog(kItemDtmfSetting, Opened<CT7ZRDtmfSettingDlg>);
    registry.RegisterSettingDialog(kItemScanSetting, Opened<CT7ZRScanSettingDlg>);
    registry.RegisterPrintSettings(kItemDtmfSetting, [](CNode& root, int) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZRDtmfSettingDlgForm::PrintRows);
    });
    registry.RegisterPrintSettings(kItemScanSetting, [](CNode& root, int edition) {
        // The row function is called with the tree alone, so the edition travels in the capture.
        // It is captured by value because the print object outlives this call, and a reference to
        // the parameter would then dangle.
        return std::make_unique<CLabelValuePrint>(
            root, [edition](CNode& tree) { return CT7ZRScanSettingDlgForm::PrintRows(tree, edition); });
    });

    registry.RegisterSheet(kView2ToneRx, Made<T7ZR2ToneRxSheet>);
    registry.RegisterSheet(kView5ToneRx, Made<T7ZR5ToneRxSheet>);
    registry.RegisterSheet(kView5ToneTx, Made<T7ZR5ToneTxSheet>);
    registry.RegisterSheet(kView5ToneFormat, Made<T7ZR5ToneFormatSheet>);
    registry.RegisterSheet(kView5ToneUserTone, Made<T7ZR5ToneUserToneSheet>);
    // The 2-tone TX code is a single group of nodes, not a list of channels, so it gets a dialog
    // where the 5-tone TX side has a sheet.
    registry.RegisterSettingDialog(kItem2ToneTxCode, Opened<CT7ZR2ToneTxCodeDlg>);
    registry.RegisterSettingDialog(kItem2ToneSetting, Opened<CT7ZR2ToneSettingDlg>);
    registry.RegisterSettingDialog(kItem5ToneSetting, Opened<CT7ZR5ToneSettingDlg>);
    registry.RegisterPrintSettings(kItem2ToneTxCode, [](CNode& root, int) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZR2ToneTxCodeDlgForm::PrintRows);
    });
    registry.RegisterPrintSettings(kItem2ToneSetting, [](CNode& root, int) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZR2ToneSettingDlgForm::PrintRows);
    });
    // A setting item takes two registrations under the same constant, one for its dialog and one
    // for its print rows; a new item needs both to be editable and printable.
    registry.RegisterPrintSettings(kItem5ToneSetting, [](CNode& root, int) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZR5ToneSettingDlgForm::PrintRows);
    });
}
