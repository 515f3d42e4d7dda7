/*
 * Keeps a document's list of views and sends them its update calls, and derives the title from the
 * path name. The list holds bare pointers that the document never deletes; a view is listed at
 * most once.
 */
#include "docview/Document.h"

#include "docview/View.h"
#include "model/StringTable.h"

#include <algorithm>

CDocument::~CDocument() = default;

void CDocument::AddView(CView* view) {
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void CDocument::RemoveView(CView* view) {
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void CDocument::UpdateAllViews(CView* sender, CView* hint) {
    // A copy: a view may come or go while the others are told.
    const std::vector<CView*> views = views_;
    // Each pointer is looked up in the live list before it is used, so a view removed by an
    // earlier OnUpdate is skipped. A view added meanwhile is not in the copy and gets no call this
    // round.
    for (CView* view : views)
        if (view != sender && std::find(views_.begin(), views_.end(), view) != views_.end())
            view->OnUpdate(sender, hint);
}

void CDocument::SendInitialUpdate() {
    const std::vector<CView*> views = views_;
    for (CView* view : views)
        if (std::find(views_.begin(), views_.end(), view) != views_.end()) view->OnInitialUpdate();
}

void CDocument::SetPathName(const std::string& path) {
    pathName_ = path;
}

void CDocument::ClearPathName() {
    pathName_.clear();
}

std::string CDocument::GetTitle() const {
    if (pathName_.empty()) return LoadString(IDS_UNTITLED);
    // "/data/a.kdt" gives "a.kdt"; a path without a slash is its own title.
    size_t slash = pathName_.find_last_of('/');
    return slash == std::string::npos ? pathName_ : pathName_.substr(slash + 1);
}
