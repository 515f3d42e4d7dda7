/*
 * Fills an editor registry with placeholders so that the shell can run without real editors.
 * Registration stores only factories; a view, page or dialog is built when its factory is called.
 * Sheet views show a label and supply a print title, pages build their label on initialisation,
 * and one function makes every setting dialog from its item number.
 */
#include "tests/support/StandIns.h"

#include "clone/ui/DialogUnits.h"
#include "docview/EditorRegistry.h"
#include "docview/TreeItems.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// What the stand-in of each sheet slot says.
constexpr const char* kSheets[kListViewCount] = {
    "",
    "The LMR memory channel sheet belongs here.",
    "The PMR memory channel sheet belongs here.",
    "The DTMF autodial sheet belongs here.",
    "The continuous tone sheet belongs here.",
    "The scan list sheet belongs here.",
    "The 2-tone RX code sheet belongs here.",
    "The 5-tone RX code sheet belongs here.",
    "The 5-tone TX code sheet belongs here.",
    "The 5-tone format sheet belongs here.",
    "The 5-tone user tone sheet belongs here.",
};

// The title of a stand-in sheet's printed pages.
const char* SheetTitle(int index) {
    // The %d is left in place for GetPrintTitle to fill in. Other sheets ask for the table title
    // at their index plus 30, so index 5 asks for 35.
    if (index == kViewMchLMR || index == kViewMchPMR) return "Memory Channel Bank %d";
    return TableTitle(index + 30);
}

struct PageStandIn {
    const char* tab;
    const char* text;
};
// Entries are looked up by page number, so their order matters. The doubled ampersand is Qt's way
// to show a single one in a label instead of marking a shortcut key.
constexpr PageStandIn kPages[kCommonPageCount] = {
    {"Key && Display Assign  ", "The key and display page belongs here."},
    {"Set Mode", "The set mode page belongs here."},
    {"Common 1", "The Common 1 page belongs here."},
    {"Common 2", "The Common 2 page belongs here."},
    {"Expert", "The expert page belongs here."},
    {"Character Editor", "The character editor belongs here."},
};

// A setting dialog's stand-in: its caption, what belongs there, OK and Cancel.
std::unique_ptr<QDialog> MakeStandInDialog(int item) {
    // With no active window the parent is null and the dialog stands alone.
    auto dialog = std::make_unique<QDialog>(QApplication::activeWindow());
    const QString caption = QString::fromLatin1(SectionTitle(item));
    dialog->setWindowTitle(caption);
    // The layout, label and buttons belong to the dialog as their Qt parent, which deletes them.
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLabel(QStringLiteral("The %1 dialog belongs here.").arg(caption), dialog.get()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get());
    layout->addWidget(buttons);
    // The button box only emits signals; these connections make OK and Cancel close the dialog
    // with their result.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    return dialog;
}
} // namespace

CStandInView::CStandInView(CDocument& document, IShellFrame* frame, const std::string& text,
                           std::string printTitle)
    : CTableView(document, frame), printTitle_(std::move(printTitle)) {
    auto label = std::make_unique<QLabel>(QString::fromStdString(text));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // A label takes no focus by default; this lets it be reached by Tab or a click.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    widget_ = std::move(label);
}

CStandInView::~CStandInView() = default;

QWidget* CStandInView::GetWidget() {
    return widget_.get();
}

std::string CStandInView::GetPrintTitle() const {
    // Worked out on each call, so the title follows the current bank: "Memory Channel Bank %d"
    // with bank 3 gives "Memory Channel Bank 3". The 2 added below skips the placeholder's own
    // characters.
    const size_t bank = printTitle_.find("%d");
    if (bank == std::string::npos) return printTitle_;
    return printTitle_.substr(0, bank) + std::to_string(GetBankNumber()) + printTitle_.substr(bank + 2);
}

CStandInPage::CStandInPage(QString tabText, QString text)
    : CPropertyPage(std::move(tabText)), text_(std::move(text)) {}

void CStandInPage::OnInitDialog() {
    // As large as the pages will be: 310 x 141 units of 9 point Arial.
    setMinimumSize(CDialogUnits(CDialogUnits::TemplateFont("Arial", 9)).Size(310, 141));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(text_, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}

void RegisterStandIns(CEditorRegistry& registry) {
    // The index is captured by value because the factory runs after the loop variable is gone.
    for (int index = kViewMchLMR; index < kListViewCount; ++index)
        registry.RegisterSheet(index, [index](CViewContext& c) {
            return std::make_unique<CStandInView>(c.document, &c.frame, kSheets[index], SheetTitle(index));
        });
    for (int page = 0; page < kCommonPageCount; ++page)
        registry.RegisterPage(page, [page](CViewContext&) {
            return std::make_unique<CStandInPage>(QString::fromLatin1(kPages[page].tab),
                                                  QString::fromLatin1(kPages[page].text));
        });
    // Not every number in this range is a setting dialog, so the others are passed over.
    for (int item = kItemMakerReserved; item <= kItem5ToneSetting; ++item)
        if (CEditorRegistry::IsSettingDialogItem(item))
            registry.RegisterSettingDialog(item, [item](CViewContext&) { return MakeStandInDialog(item); });
}
