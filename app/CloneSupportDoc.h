#pragma once
// The cloning program's document: the manager hub (memory image, setting tree, transfers, clone data
// files) with the commands that act on it. One document lives for the whole run; New, Open, the
// edition change and Clone Read reuse it.
//
// For editors: sheets, pages and dialogs reach the tree through the node helpers of
// model/NodeAccess.h with the document's shell context (CViewContext::shell, or GetShellContext()):
//     FindByPath(context.shell, "Mch"); SetDocumentModified(context.shell, true);
#include "clone/core/CloneFileConverter.h"
#include "clone/core/CloneRsIoDriver.h"
#include "docview/Document.h"
#include "model/CloneManager.h"
#include "model/Shell.h"

#include <QString>

#include <memory>
#include <span>
#include <string>

class CCloneRsIoDriver;
class CTempFile;
class IModalRunner;
class IPasswordProvider;
class IProfile;
class QWidget;

// What the document needs of the application and its windows.
class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;
    virtual IPrompt& Prompt() = 0;
    virtual IModalRunner& Modal() = 0;
    // The window the file dialogs belong to (may be null).
    virtual QWidget* DialogParent() = 0;
    // The application's File New (busy-guarded), which the edition change runs.
    virtual void RunFileNew() = 0;
    // After a clone read: the navigation tree is rebuilt.
    virtual void RebuildTree() = 0;
    // The path name changed: the frame's title follows.
    virtual void OnTitleChanged() = 0;
    // A file was opened or saved under this path.
    virtual void AddToRecentFileList(const std::string& path) = 0;
};

class CCloneSupportDoc : public CDocument, public IDocument {
public:
    // The outcome of reading a file.
    enum class OpenResult { kOpened, kMissing, kFailed };

    CCloneSupportDoc(IDocumentHost& host, IProfile& profile);
    // Writes the edition to the settings; the hub goes (the serial manager writes the port settings)
    // and the temporary file is removed.
    ~CCloneSupportDoc() override;

    // The model's view of the document.
    void SetModifiedFlag(bool modified) override;
    bool IsModifiedFlag() const override { return IsModified(); }
    void RunFileNew() override { host_.RunFileNew(); }
    CCloneManager* GetHub() override { return hub_.get(); }
    void UpdateAllViews() override { CDocument::UpdateAllViews(nullptr, nullptr); }
    void OnImageLoaded() override {}

    // The document's own flag, or a change mark anywhere in the tree.
    bool IsModified() const override;
    // Clears the own flag and every change mark of the tree: the contents match a file or the
    // defaults again.
    void ClearModified();
    CNode& GetRoot() const { return *hub_->radioData->GetRoot(); }
    // This document and the program's prompt, as the model's helpers and the editors take them.
    ShellContext GetShellContext() { return {&host_.Prompt(), this}; }
    CCloneRsIoDriver* GetDriver() const;
    const std::string& GetTempPath() const;

    // The image ranges a file carries: Save writes them, and Open takes only a file that names them all.
    virtual std::span<const CloneAddressRange> GetSaveRanges() const;

    // Reads path into the image and the tree. A file that is not valid clone data, or that leaves out
    // an address of the save ranges, shows "Unexpected file format." and leaves everything unchanged;
    // a missing or unreadable file says so. On success the tree is decoded and the modified flag
    // cleared; path name and views are the caller's (the application's Open).
    OpenResult OnOpenDocument(const std::string& path);
    // Encodes the tree and writes the file (through the temporary file, normalised), replacing path
    // only once the whole file is written. A failure says why and changes neither the old file nor
    // the modified flag. On success the path name becomes path and the flag is cleared.
    bool OnSaveDocument(const std::string& path);
    // The save question for a modified document: Yes saves (false when that fails), No goes on,
    // Cancel stops (false).
    bool SaveModified();
    // Save: to the path name, or through Save As for a new document.
    bool DoFileSave();
    // Save As: asks for a file name (proposing the current one), then saves there.
    bool DoSave();

    void SetPathName(const std::string& path) override;
    void ClearPathName() override;
    // The per-user settings (the sheets keep their column widths there).
    IProfile& Profile() const { return profile_; }

protected:
    // The hub, its managers attached; then the saved edition and its defaults; then the temporary file.
    void Setup(std::unique_ptr<CCloneManager> hub);
    IDocumentHost& Host() const { return host_; }
    // The busy-guarded commands: COM port, Clone Read, Write and Information.
    void AddCommands();

private:
    bool SaveFailed(const std::string& path, const CPromptText& reason);

    IDocumentHost& host_;
    IProfile& profile_;
    std::unique_ptr<CCloneManager> hub_;
    std::unique_ptr<CTempFile> tempFile_;
};

// The RD-T7ZR's document: its hub and managers, the speed commands, the whole image in a file, and
// the navigation tree rebuilt after a clone read.
class CT7ZRCloneSupportDoc : public CCloneSupportDoc {
public:
    // The transfer services and passwords must outlive the document.
    CT7ZRCloneSupportDoc(IDocumentHost& host, IProfile& profile, CloneRsIoServices services,
                         const IPasswordProvider* passwords = nullptr);
    std::span<const CloneAddressRange> GetSaveRanges() const override;
    void OnImageLoaded() override { Host().RebuildTree(); }
};

// The document of the program: busy-guarded Save and Save As.
class CT7ZRDoc : public CT7ZRCloneSupportDoc {
public:
    CT7ZRDoc(IDocumentHost& host, IProfile& profile, CloneRsIoServices services,
             const IPasswordProvider* passwords = nullptr);
};
