// The editors of the program, one line each (see app/EditorRegistry.h). A slot without a line here
// shows a stand-in that says which editor belongs there.
#include "app/EditorRegistry.h"
#include "editors/forms/MakerReservedForm.h"
#include "editors/forms/SettingRows.h"
#include "editors/ui/MakerReservedDlg.h"
#include "editors/ui/MchSheet.h"
#include "editors/ui/ToneDialogs.h"
#include "editors/ui/ToneSheets.h"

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
    registry.RegisterPrintSettings(kItemMakerReserved, [](CNode& root) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZRMakerReservedForm::PrintRows);
    });

    registry.RegisterSheet(kView2ToneRx,
                           [](CViewContext& c) { return std::make_unique<T7ZR2ToneRxSheet>(c); });
    registry.RegisterSheet(kView5ToneRx,
                           [](CViewContext& c) { return std::make_unique<T7ZR5ToneRxSheet>(c); });
    registry.RegisterSheet(kView5ToneTx,
                           [](CViewContext& c) { return std::make_unique<T7ZR5ToneTxSheet>(c); });
    registry.RegisterSheet(kView5ToneFormat,
                           [](CViewContext& c) { return std::make_unique<T7ZR5ToneFormatSheet>(c); });
    registry.RegisterSheet(kView5ToneUserTone,
                           [](CViewContext& c) { return std::make_unique<T7ZR5ToneUserToneSheet>(c); });
    registry.RegisterSettingDialog(kItem2ToneTxCode, Opened<CT7ZR2ToneTxCodeDlg>);
    registry.RegisterSettingDialog(kItem2ToneSetting, Opened<CT7ZR2ToneSettingDlg>);
    registry.RegisterSettingDialog(kItem5ToneSetting, Opened<CT7ZR5ToneSettingDlg>);
    registry.RegisterPrintSettings(kItem2ToneTxCode, [](CNode& root) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZR2ToneTxCodeDlgForm::PrintRows);
    });
    registry.RegisterPrintSettings(kItem2ToneSetting, [](CNode& root) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZR2ToneSettingDlgForm::PrintRows);
    });
    registry.RegisterPrintSettings(kItem5ToneSetting, [](CNode& root) {
        return std::make_unique<CLabelValuePrint>(root, &CT7ZR5ToneSettingDlgForm::PrintRows);
    });
}
