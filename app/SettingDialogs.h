#pragma once
// The common-setting property sheet on one of its six pages, and the setting dialogs of the tree
// items 47 and 51-55, with their busy guard and the reload of the shown table afterwards. The main
// frame's OpenCommonSetting and setting-dialog commands come here; the pages and dialogs themselves
// are the editors' (registered in program/Editors.cpp).
#include "docview/TableView.h"

#include <memory>

class CEditorRegistry;
class CPropertyPage;
class CT7ZRCommonPropSheet;
class QDialog;
class QWidget;

class CSettingDialogs {
public:
    CSettingDialogs(const CEditorRegistry& registry, CViewContext context, QWidget* parent);

    // The sheet with its six pages, page (0-5) active, no Apply and no Help. While the busy flag is
    // set nothing more happens; otherwise the sheet runs modally, and on OK every page's
    // StoreSettings runs in page order, the document is marked modified and the shown table reloads.
    int OpenCommonSetting(int page);
    // The dialog of tree item 47 or 51-55: run modally when the busy flag was clear (and the flag
    // cleared after it); the shown table is reloaded in every case.
    void OpenSettingDialog(int item);

    // The sheet and dialogs as they are made (tests look at them). A page or dialog that is not
    // registered is a programming error (std::logic_error).
    std::unique_ptr<CT7ZRCommonPropSheet> MakeCommonSheet();
    std::unique_ptr<QDialog> MakeSettingDialog(int item);

private:
    const CEditorRegistry& registry_;
    CViewContext context_;
    QWidget* parent_;
};
