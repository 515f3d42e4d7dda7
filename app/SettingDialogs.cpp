#include "app/SettingDialogs.h"

#include "app/CloneSupportDoc.h"
#include "docview/CommonPropSheet.h"
#include "docview/EditorRegistry.h"
#include "docview/Modal.h"
#include "docview/ShellFrame.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
struct PageStandIn {
    const char* tab;
    const char* text;
};
constexpr PageStandIn kPages[kCommonPageCount] = {
    {"Key && Display Assign  ", "The key and display page belongs here."},
    {"Set Mode", "The set mode page belongs here."},
    {"Common 1", "The Common 1 page belongs here."},
    {"Common 2", "The Common 2 page belongs here."},
    {"Expert", "The expert page belongs here."},
    {"Character Editor", "The character editor belongs here."},
};

// A setting dialog whose editor does not exist yet: its caption, what belongs there, OK and Cancel.
std::unique_ptr<QDialog> MakeStandInDialog(int item, QWidget* parent) {
    auto dialog = std::make_unique<QDialog>(parent);
    const QString caption = QString::fromLatin1(SectionTitle(item));
    dialog->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLabel(QStringLiteral("The %1 dialog belongs here.").arg(caption), dialog.get()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get());
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    return dialog;
}
} // namespace

const char* CommonPageTabText(int page) {
    return page >= 0 && page < kCommonPageCount ? kPages[page].tab : "";
}

CSettingDialogs::CSettingDialogs(const CEditorRegistry& registry, CViewContext context, QWidget* parent)
    : registry_(registry), context_(context), parent_(parent) {}

std::unique_ptr<CT7ZRCommonPropSheet> CSettingDialogs::MakeCommonSheet() {
    auto sheet = std::make_unique<CT7ZRCommonPropSheet>(parent_);
    for (int page = 0; page < kCommonPageCount; ++page) {
        const CEditorRegistry::PageFactory* factory = registry_.Page(page);
        sheet->AddPage(factory ? (*factory)(context_)
                               : std::make_unique<CStandInPage>(QString::fromLatin1(kPages[page].tab),
                                                                QString::fromLatin1(kPages[page].text)));
    }
    return sheet;
}

std::unique_ptr<QDialog> CSettingDialogs::MakeSettingDialog(int item) {
    if (!CEditorRegistry::IsSettingDialogItem(item)) return nullptr;
    if (const CEditorRegistry::DialogFactory* factory = registry_.SettingDialog(item))
        return (*factory)(context_);
    return MakeStandInDialog(item, parent_);
}

int CSettingDialogs::OpenCommonSetting(int page) {
    std::unique_ptr<CT7ZRCommonPropSheet> sheet = MakeCommonSheet();
    sheet->SetActivePage(page);
    CBusyGuard busy;
    if (!busy.Acquired()) return 1;
    if (context_.frame.Modal().RunDialog(*sheet) == IDOK) {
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
        CBusyGuard busy;
        if (busy.Acquired()) context_.frame.Modal().RunDialog(*dialog);
    }
    context_.frame.RefreshList();
}
