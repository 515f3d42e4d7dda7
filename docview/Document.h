#pragma once
// The generic document: its views, its path name and title, and its own modified flag.
// CT7ZRDoc (app/CloneSupportDoc.h) is the program's document.
#include "docview/CmdTarget.h"

#include <string>
#include <vector>

class CView;

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // Views join and leave on their own (CView's constructor and destructor).
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return views_; }

    // Every view but sender gets OnUpdate(sender, hint), in the order the views joined.
    void UpdateAllViews(CView* sender, CView* hint = nullptr);
    // Every view gets OnInitialUpdate.
    void SendInitialUpdate();

    virtual bool IsModified() const { return modified_; }
    virtual void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    // The file the document was last opened from or saved to; empty for a new document.
    const std::string& GetPathName() const { return pathName_; }
    virtual void SetPathName(const std::string& path);
    virtual void ClearPathName();
    // "Untitled" for a new document, else the file's name without its folder.
    std::string GetTitle() const;

private:
    std::vector<CView*> views_;
    std::string pathName_;
    bool modified_ = false;
};
