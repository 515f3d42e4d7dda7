#pragma once
// The one place where the editors plug into the shell. program/Editors.cpp registers every editor,
// one line each (Made and Opened are its helpers: a sheet made once, a dialog made and loaded for
// one opening):
//     registry.RegisterSheet(kViewMchLMR, Made<CT7ZRMchLMRSheet>);
//     registry.RegisterPage(kPageCommon1, [](CViewContext& c) {
//         return std::make_unique<CT7ZRCommon1PropPage>(c.shell);
//     });
//     registry.RegisterSettingDialog(kItemDtmfSetting, Opened<CT7ZRDtmfSettingDlg>);
//     registry.RegisterPrintSettings(kItemCommon1, [](CNode& root, int edition) {
//         return std::make_unique<CT7ZRCommon1Print>(root, edition);
//     });
// Every sheet, page and setting dialog must be registered: the shell refuses a missing one when it
// makes it (std::logic_error). A printed section without a print routine gets its header and footer
// only. Indexes and item numbers: docview/TreeItems.h.
//   - Sheets (list frame slots 1-10): CTableView (docview/TableView.h), made once at start-up, owned
//     by the list frame.
//   - Pages (0-5 of the common-setting sheet): CPropertyPage (docview/CommonPropSheet.h), made each
//     time the sheet opens.
//   - Setting dialogs (tree items 47, 51-55): a QDialog that stores its settings in its accept(),
//     made each time it opens and run through the modal seam; the frame reloads the shown table after.
//   - Print routines (sections 41-45, 47, 51-55): IPrintSettings (docview/print/PrintSettings.h),
//     made for one section of a print job.
#include "docview/TableView.h"
#include "docview/TreeItems.h"
#include "docview/print/PrintSettings.h"

#include <functional>
#include <map>
#include <memory>

class CNode;
class CPropertyPage;
class QDialog;

class CEditorRegistry {
public:
    using SheetFactory = std::function<std::unique_ptr<CTableView>(CViewContext&)>;
    using PageFactory = std::function<std::unique_ptr<CPropertyPage>(CViewContext&)>;
    using DialogFactory = std::function<std::unique_ptr<QDialog>(CViewContext&)>;
    // The document's tree and edition (0 LMR, 1 PMR): some pages print other rows in each edition.
    using PrintFactory = std::function<std::unique_ptr<IPrintSettings>(CNode& root, int edition)>;

    // A slot number outside its range is a programming error (std::logic_error).
    void RegisterSheet(int viewIndex, SheetFactory factory);       // kViewMchLMR .. kView5ToneUserTone
    void RegisterPage(int page, PageFactory factory);              // kPageKeyDisp .. kPageCharEdit
    void RegisterSettingDialog(int item, DialogFactory factory);   // 47, 51-55
    void RegisterPrintSettings(int section, PrintFactory factory); // 41-45, 47, 51-55

    // The registered factory, or null.
    const SheetFactory* Sheet(int viewIndex) const;
    const PageFactory* Page(int page) const;
    const DialogFactory* SettingDialog(int item) const;
    const PrintFactory* PrintSettings(int section) const;

    // Whether n names a setting dialog (47, 51-55) or a printable page or dialog (41-45, 47, 51-55).
    static bool IsSettingDialogItem(int n);
    static bool IsPrintSettingsSection(int n);

private:
    std::map<int, SheetFactory> sheets_;
    std::map<int, PageFactory> pages_;
    std::map<int, DialogFactory> dialogs_;
    std::map<int, PrintFactory> printers_;
};
