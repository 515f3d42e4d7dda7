#include "docview/CommonPropSheet.h"

#include "clone/ui/DialogUnits.h"
#include "model/StringTable.h"

#include <QDialogButtonBox>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

CPropertyPage::CPropertyPage(QString tabText, QWidget* parent)
    : QWidget(parent), tabText_(std::move(tabText)) {}

void CPropertyPage::InitOnce() {
    if (shown_) return;
    OnInitDialog();
    shown_ = true;
}

CT7ZRCommonPropSheet::CT7ZRCommonPropSheet(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(kCommonSettingCaption));
    // The sheet takes its pages' font.
    setFont(CDialogUnits::TemplateFont("Arial", 9));
    tabs_ = new QTabWidget(this);
    // The sheet is as wide as its six tabs: every tab shows its whole text, none hides behind arrows.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CT7ZRCommonPropSheet::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CT7ZRCommonPropSheet::reject);
    connect(tabs_, &QTabWidget::currentChanged, this, &CT7ZRCommonPropSheet::OnCurrentChanged);
    // The desktop's page keys, from whichever control of the sheet has the focus (the lists and edits
    // would otherwise keep them, and Ctrl+PageDown reaches no page at all).
    const std::pair<QKeySequence, int> pageKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : pageKeys)
        connect(new QShortcut(key, this), &QShortcut::activated, this,
                [this, step = step] { StepPage(step); });
}

void CT7ZRCommonPropSheet::StepPage(int step) {
    const int count = GetPageCount();
    if (count > 1) SetActivePage((tabs_->currentIndex() + step + count) % count);
}

CT7ZRCommonPropSheet::~CT7ZRCommonPropSheet() {
    // The pages go before the tab widget that holds them.
    disconnect(tabs_, nullptr, this, nullptr);
    pages_.clear();
}

void CT7ZRCommonPropSheet::AddPage(std::unique_ptr<CPropertyPage> page) {
    CPropertyPage* raw = page.get();
    pages_.push_back(std::move(page));
    // Adding the first tab makes it current; only showing a page initialises it.
    switching_ = true;
    tabs_->addTab(raw, raw->TabText());
    switching_ = false;
}

void CT7ZRCommonPropSheet::showEvent(QShowEvent* event) {
    if (current_ < 0) OnCurrentChanged(tabs_->currentIndex());
    QDialog::showEvent(event);
}

CPropertyPage* CT7ZRCommonPropSheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

int CT7ZRCommonPropSheet::GetActiveIndex() const {
    return tabs_->currentIndex();
}

void CT7ZRCommonPropSheet::SetActivePage(int index) {
    if (!GetPage(index)) return;
    if (tabs_->currentIndex() == index)
        OnCurrentChanged(index);
    else
        tabs_->setCurrentIndex(index);
}

void CT7ZRCommonPropSheet::OnCurrentChanged(int index) {
    if (switching_) return;
    // Leaving a page that refuses keeps it shown.
    if (current_ != index && GetPage(current_) && !GetPage(current_)->OnKillActive()) {
        switching_ = true;
        tabs_->setCurrentIndex(current_);
        switching_ = false;
        return;
    }
    current_ = index;
    if (CPropertyPage* page = GetPage(index)) page->InitOnce();
}

void CT7ZRCommonPropSheet::accept() {
    if (CPropertyPage* page = GetPage(current_); page && !page->OnKillActive()) return;
    QDialog::accept();
}
