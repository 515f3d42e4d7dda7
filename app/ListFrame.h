#pragma once
// The frame in the bottom-right pane of the main window: it makes every table sheet once, shows
// exactly one at a time, switches between them by tree item number, and gives the node helpers
// their way to the document. Every slot's sheet comes from the editor registry
// (docview/EditorRegistry.h).
#include "docview/TableView.h"
#include "docview/TreeItems.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CEditorRegistry;
class CNode;
class QStackedLayout;

class CT7ZRListFrame : public QWidget {
    Q_OBJECT

public:
    // Makes the eleven views in index order (an empty pane for no table, the registered sheets for
    // the others; a slot without one is a programming error, std::logic_error), shows the LMR
    // channel sheet and sets both channel sheets to bank 1.
    CT7ZRListFrame(CViewContext context, const CEditorRegistry& registry, QWidget* parent = nullptr);
    ~CT7ZRListFrame() override;

    // Shows the table of tree item n (1-40; others are ignored): the bank of a channel sheet, the
    // document's update with the new view as hint, the new view active and shown with its rows
    // loaded from the tree, once.
    void ShowView(int n);
    // The same for printing. The rows are loaded once either way, by the update or as the table
    // comes into view, so nothing is left to reload.
    void ShowViewNoReload(int n);
    // The tree item number of the active view: the bank of the LMR channel sheet, the bank + 16 of
    // the PMR one, index + 30 for the others (30 for the placeholder).
    int GetCurrentItem() const;
    // The root of the active view's document's setting tree.
    CNode* GetRootNode() const;
    // The active view's document gets this modified flag.
    void SetModifiedFlag(bool modified);

    CTableView* GetActiveView() const { return active_; }
    CTableView* GetView(int index) const;
    // Called after every change of the active view (the main frame's command pane follows).
    void SetActiveViewChanged(std::function<void(CTableView*)> changed) {
        activeChanged_ = std::move(changed);
    }

private:
    void Show(int n);
    void Activate(CTableView* view);

    QStackedLayout* stack_ = nullptr;
    std::array<std::unique_ptr<CTableView>, kListViewCount> views_;
    CTableView* active_ = nullptr;
    std::function<void(CTableView*)> activeChanged_;
};
