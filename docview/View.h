#pragma once
// A view of a document: something on screen that shows part of the document and is told when the
// document changes. Qt has no document/view framework; this is ours.
//
// How an editor plugs in: a table sheet is a QWidget (for the list sheets a QTreeView) that also
// derives from CTableView (docview/TableView.h), which is a CView. Pass the document in the constructor:
// the view joins the document's view list there and leaves it when it is destroyed. Override
// OnInitialUpdate (after New and Open; by default it calls OnUpdate(nullptr, nullptr)) and
// OnUpdate(sender, hint) (after CDocument::UpdateAllViews), and register commands in Commands().
#include "docview/CmdTarget.h"

class CDocument;
class IShellFrame;
class QWidget;

class CView : public CCmdTarget {
public:
    // frame may be null for a view that never calls the main frame (tests, caption strips).
    explicit CView(CDocument& document, IShellFrame* frame = nullptr);
    ~CView() override;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    CDocument& GetDocument() const { return *document_; }
    IShellFrame* GetFrame() const { return frame_; }

    // The widget that shows this view.
    virtual QWidget* GetWidget() = 0;
    // After File New, Open and the edition change: the whole document is new.
    virtual void OnInitialUpdate() { OnUpdate(nullptr, nullptr); }
    // After UpdateAllViews(sender, hint); sender is null when the document itself changed.
    virtual void OnUpdate(CView* sender, CView* hint) {
        (void)sender;
        (void)hint;
    }

private:
    CDocument* document_;
    IShellFrame* frame_;
};
