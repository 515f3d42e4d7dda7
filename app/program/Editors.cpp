// The editors of the program, one line each (see app/EditorRegistry.h). A slot without a line here
// shows a stand-in that says which editor belongs there.
#include "app/EditorRegistry.h"
#include "editors/forms/MakerReservedForm.h"
#include "editors/ui/ListEditorDialogs.h"
#include "editors/ui/ListEditorSheets.h"
#include "editors/ui/MakerReservedDlg.h"

#include <QApplication>

namespace {
// A setting dialog made for one opening, over the main window: its settings are loaded now, as the
// frame runs it through its own modal seam.
template <class Dialog> std::unique_ptr<QDialog> Opened(CViewContext& c) {
    auto dialog = std::make_unique<Dialog>(c.shell, QApplication::activeWindow());
    dialog->InitDialog();
    return dialog;
}

// A table sheet, made once at start-up.
template <class Sheet> std::unique_ptr<CTableView> Made(CViewContext& c) {
    return std::make_unique<Sheet>(c);
}
} // namespace

void RegisterEditors(CEditorRegistry& registry) {
    registry.RegisterSheet(kViewDtmf, Made<CT7ZRDtmfSheet>);
    registry.RegisterSheet(kViewCtone, Made<T7ZRCtoneSheet>);
    registry.RegisterSheet(kViewScanList, Made<T7ZRScanListSheet>);
    registry.RegisterSettingDialog(kItemDtmfSetting, Opened<CT7ZRDtmfSettingDlg>);
    registry.RegisterSettingDialog(kItemScanSetting, Opened<CT7ZRScanSettingDlg>);
    registry.RegisterSettingDialog(kItemMakerReserved, Opened<CT7ZRMakerReservedDlg>);
    registry.RegisterPrintSettings(
        kItemMakerReserved, [](CNode& root, int) { return std::make_unique<CT7ZRMakerReservedPrint>(root); });
    registry.RegisterPrintSettings(
        kItemDtmfSetting, [](CNode& root, int) { return std::make_unique<CT7ZRDtmfSettingPrint>(root); });
    registry.RegisterPrintSettings(kItemScanSetting, [](CNode& root, int edition) {
        return std::make_unique<CT7ZRScanSettingPrint>(root, edition);
    });
}
