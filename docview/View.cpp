/*
 * Ties a view's place in the document's list to its own lifetime; the document must outlive the
 * view, whose destructor still calls it.
 */
#include "docview/View.h"

#include "docview/Document.h"

CView::CView(CDocument& document, IShellFrame* frame) : document_(&document), frame_(frame) {
    document_->AddView(this);
}

CView::~CView() {
    document_->RemoveView(this);
}
