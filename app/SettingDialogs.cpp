/*
 * Builds the common-setting sheet and the setting dialogs from the registry's factories and runs
 * them modally through the frame. Both Open methods make the window first and ask for the busy
 * guard afterwards, so a missing registration throws even while the flag is set. After OK the
 * sheet's pages are told to store their settings here; a setting dialog is just run, and the list
 * refreshed.
 */
#include "app/SettingDialogs.h"

#include "app/CloneSupportDoc.h"
#include "docview/CommonPropSheet.h"
#include "docview/EditorRegistry.h"
#include "docview/Modal.h"
#include "docview/ShellFrame.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <QDialog>

#include <stdexcept>
#include <string>

namespace {
[[noreturn]] void Unregistered(const char* what, int n) {
    throw std::logic_error(std::string("no ") + what + " registered for " + std::to_string(n));
}
} // namespace

CSettingDialogs::CSettingDialogs(const CEditorRegistry& registry, CViewContext context, QWidget* parent)
    : registry_(registry), context_(context), parent_(parent) {}

std::unique_ptr<CT7ZRCommonPropSheet> CSettingDialogs::MakeCommonSheet() {
    auto sheet = std::make_unique<CT7ZRCommonPropSheet>(parent_);
    for (int page = 0; page < kCommonPageCount; ++page) {
        const CEditorRegistry::PageFactory* factory = registry_.Page(page);
        if (!factory) Unregistered("common-setting page", page);
        sheet->AddPage((*factory)(context_));
    }
    return sheet;
}

std::unique_ptr<QDialog> CSettingDialogs::MakeSettingDialog(int item) {
    // Other item numbers give null, which OpenSettingDialog takes as nothing to do; a valid number
    // without a factory throws.
    if (!CEditorRegistry::IsSettingDialogItem(item)) return nullptr;
    const CEditorRegistry::DialogFactory* factory = registry_.SettingDialog(item);
    if (!factory) Unregistered("setting dialog", item);
    return (*factory)(context_);
}

int CSettingDialogs::OpenCommonSetting(int page) {
    std::unique_ptr<CT7ZRCommonPropSheet> sheet = MakeCommonSheet();
    sheet->SetActivePage(page);
    CBusyGuard busy;
    if (!busy.Acquired()) return 1;
    if (context_.frame.Modal().RunDialog(*sheet) == IDOK) {
        // The pages store before RefreshList runs, so the reload comes after the new values.
        for (int index = 0; index < sheet->GetPageCount(); ++index) sheet->GetPage(index)->StoreSettings();
        SetDocumentModified(context_.shell, true);
        context_.frame.RefreshList();
    }
    return 1;
}

void CSettingDialogs::OpenSettingDialog(int item) {
    std::unique_ptr<QDialog> dialog = MakeSettingDialog(item);
    if (!dialog) return;
    {
        // The inner block ends the guard's life before RefreshList runs. The dialog's result is
        // not looked at.
        CBusyGuard busy;
        if (busy.Acquired()) context_.frame.Modal().RunDialog(*dialog);
    }
    context_.frame.RefreshList();
}
