#include "app/ListFrame.h"

#include "app/CloneSupportDoc.h"
#include "docview/EditorRegistry.h"

#include <QStackedLayout>

namespace {
// What the stand-in of each slot says.
constexpr const char* kStandIns[kListViewCount] = {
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

// The title of the stand-in's printed pages.
const char* StandInTitle(int index) {
    if (index == kViewMchLMR || index == kViewMchPMR) return "Memory Channel Bank %d";
    return index == kViewNull ? "" : TableTitle(index + 30);
}
} // namespace

CT7ZRListFrame::CT7ZRListFrame(CViewContext context, const CEditorRegistry& registry, QWidget* parent)
    : QWidget(parent) {
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < kListViewCount; ++index) {
        const CEditorRegistry::SheetFactory* factory = index == kViewNull ? nullptr : registry.Sheet(index);
        if (factory)
            views_[index] = (*factory)(context);
        else
            views_[index] = std::make_unique<CStandInView>(context.document, &context.frame, kStandIns[index],
                                                           StandInTitle(index));
        stack_->addWidget(views_[index]->GetWidget());
    }
    views_[kViewMchLMR]->SetBankNumber(1);
    views_[kViewMchPMR]->SetBankNumber(1);
    Activate(views_[kViewMchLMR].get());
}

CT7ZRListFrame::~CT7ZRListFrame() {
    // The views go before the stack that shows them.
    active_ = nullptr;
    for (auto& view : views_) view.reset();
}

CTableView* CT7ZRListFrame::GetView(int index) const {
    return index >= 0 && index < kListViewCount ? views_[index].get() : nullptr;
}

void CT7ZRListFrame::Activate(CTableView* view) {
    active_ = view;
    stack_->setCurrentWidget(view->GetWidget());
    if (activeChanged_) activeChanged_(view);
}

void CT7ZRListFrame::Show(int n, bool reload) {
    const int index = ViewIndexOfItem(n);
    if (index < 0) return;
    CTableView* view = views_[index].get();
    if (const int bank = BankOfItem(n)) view->SetBankNumber(bank);
    view->GetDocument().UpdateAllViews(nullptr, view);
    Activate(view);
    if (reload) view->ReloadAllRows();
}

void CT7ZRListFrame::ShowView(int n) {
    Show(n, true);
}

void CT7ZRListFrame::ShowViewNoReload(int n) {
    Show(n, false);
}

int CT7ZRListFrame::GetCurrentItem() const {
    for (int index = 0; index < kListViewCount; ++index) {
        if (views_[index].get() != active_) continue;
        if (index == kViewMchLMR) return active_->GetBankNumber();
        if (index == kViewMchPMR) return active_->GetBankNumber() + 16;
        return index + 30;
    }
    return 0;
}

CNode* CT7ZRListFrame::GetRootNode() const {
    if (!active_) return nullptr;
    auto* document = dynamic_cast<CCloneSupportDoc*>(&active_->GetDocument());
    return document ? &document->GetRoot() : nullptr;
}

void CT7ZRListFrame::SetModifiedFlag(bool modified) {
    if (active_) active_->GetDocument().SetModifiedFlag(modified);
}
