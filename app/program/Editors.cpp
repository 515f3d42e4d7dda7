// The editors of the program, one line each (see app/EditorRegistry.h). A slot without a line here
// shows a stand-in that says which editor belongs there.
#include "app/EditorRegistry.h"
#include "editors/forms/MakerReservedForm.h"
#include "editors/ui/MakerReservedDlg.h"
#include "editors/ui/MchSheet.h"

#include <QApplication>

namespace {
// A setting dialog made for one opening, over the main window: its settings are loaded now, as the
// frame runs it through its own modal seam.
template <class Dialog> std::unique_ptr<QDialog> Opened(CViewContext& c) {
    auto dialog = std::make_unique<Dialog>(c.shell, QApplication::activeWindow());
    dialog->InitDialog();
    return dialog;
}
} // namespace

void RegisterEditors(CEditorRegistry& registry) {
    registry.RegisterSheet(kViewMchLMR,
                           [](CViewContext& c) { return std::make_unique<CT7ZRMchLMRSheet>(c); });
    registry.RegisterSheet(kViewMchPMR,
                           [](CViewContext& c) { return std::make_unique<CT7ZRMchPMRSheet>(c); });
    registry.RegisterSettingDialog(kItemMakerReserved, Opened<CT7ZRMakerReservedDlg>);
    registry.RegisterPrintSettings(
        kItemMakerReserved, [](CNode& root) { return std::make_unique<CT7ZRMakerReservedPrint>(root); });
}
