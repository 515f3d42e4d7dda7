#include "app/ListFrame.h"

#include "app/CloneSupportDoc.h"
#include "app/EditorRegistry.h"

#include <QStackedLayout>

namespace {
// What the stand-in of each slot says, and the title of its printed pages.
struct StandIn {
    const char* text;
    const char* printTitle;
};
constexpr StandIn kStandIns[kListViewCount] = {
    {"", ""},
    {"The LMR memory channel sheet belongs here.", "Memory Channel Bank %d"},
    {"The PMR memory channel sheet belongs here.", "Memory Channel Bank %d"},
    {"The DTMF autodial sheet belongs here.", "DTMF Autodial"},
    {"The continuous tone sheet belongs here.", "Continuous Tone"},
    {"The scan list sheet belongs here.", "Scan List"},
    {"The 2-tone RX code sheet belongs here.", "2Tone:RX Code"},
    {"The 5-tone RX code sheet belongs here.", "5Tone:RX Code"},
    {"The 5-tone TX code sheet belongs here.", "5Tone:TX Code"},
    {"The 5-tone format sheet belongs here.", "5Tone:Format"},
    {"The 5-tone user tone sheet belongs here.", "5Tone:User Tone"},
};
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
            views_[index] = std::make_unique<CStandInView>(context.document, &context.frame,
                                                           kStandIns[index].text, kStandIns[index].printTitle);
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
