/*
 * Keeps every table sheet alive in one stacked layout and turns a tree item number into a sheet
 * and, for the channel sheets, a bank. A switch goes through Show, which sets the bank, lets the
 * document update its views, brings the sheet to the front and loads its rows if they are stale.
 * active_ only points into views_, which owns the sheets, and the document is reached through it.
 */
#include "app/ListFrame.h"

#include "app/CloneSupportDoc.h"
#include "docview/EditorRegistry.h"

#include <QLabel>
#include <QStackedLayout>

#include <stdexcept>
#include <string>

namespace {
// What the list frame shows for no table (tree item 30): an empty pane.
class CEmptyView : public CTableView {
public:
    CEmptyView(CDocument& document, IShellFrame* frame) : CTableView(document, frame) {
        auto label = std::make_unique<QLabel>();
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // A label takes no focus by default, but the main frame puts the focus on the active
        // view's widget.
        label->setFocusPolicy(Qt::StrongFocus);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Base);
        // The view owns the label even after the stack gives it the frame as parent. Deleting the
        // view first takes the label off its parent, so it is deleted once.
        widget_ = std::move(label);
    }
    QWidget* GetWidget() override { return widget_.get(); }

private:
    std::unique_ptr<QWidget> widget_;
};
} // namespace

CT7ZRListFrame::CT7ZRListFrame(CViewContext context, const CEditorRegistry& registry, QWidget* parent)
    : QWidget(parent) {
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < kListViewCount; ++index) {
        if (index == kViewNull) {
            views_[index] = std::make_unique<CEmptyView>(context.document, &context.frame);
        } else {
            const CEditorRegistry::SheetFactory* factory = registry.Sheet(index);
            if (!factory)
                throw std::logic_error("no sheet registered for list slot " + std::to_string(index));
            views_[index] = (*factory)(context);
        }
        stack_->addWidget(views_[index]->GetWidget());
    }
    // GetCurrentItem works the item number out from the bank, so both channel sheets need one from
    // the start.
    views_[kViewMchLMR]->SetBankNumber(1);
    views_[kViewMchPMR]->SetBankNumber(1);
    // No callback can be set yet, so this first activation is not reported.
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
    // view must be one of views_ and not null: the stack can only show a widget it holds.
    active_ = view;
    stack_->setCurrentWidget(view->GetWidget());
    if (activeChanged_) activeChanged_(view);
}

void CT7ZRListFrame::Show(int n) {
    const int index = ViewIndexOfItem(n);
    if (index < 0) return;
    CTableView* view = views_[index].get();
    // Set before the update and the reload, so that the rows are read for the new bank. Zero means
    // the item has no bank.
    if (const int bank = BankOfItem(n)) view->SetBankNumber(bank);
    // The update leaves the tables stale but for the shown one when it is shown again, which it
    // reloads at once; a table that comes into view is loaded here, once.
    view->GetDocument().UpdateAllViews(nullptr, view);
    Activate(view);
    view->ReloadIfStale();
}

void CT7ZRListFrame::ShowView(int n) {
    Show(n);
}

void CT7ZRListFrame::ShowViewNoReload(int n) {
    Show(n);
}

// Reverses Show: bank 2 gives 2 on the LMR channel sheet and 18 on the PMR one, slot 5 would give
// 35 on another. Without an active view the result is 0.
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
    // The view knows only the general document; the setting tree belongs to CCloneSupportDoc, and
    // another kind of document gives null.
    auto* document = dynamic_cast<CCloneSupportDoc*>(&active_->GetDocument());
    return document ? &document->GetRoot() : nullptr;
}

void CT7ZRListFrame::SetModifiedFlag(bool modified) {
    if (active_) active_->GetDocument().SetModifiedFlag(modified);
}
