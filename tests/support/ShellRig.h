#pragma once
// What the shell's tests stand on: the program's document with a host and a main frame without
// windows, the editor registry with a stand-in in every slot, the list frame, and print jobs
// recorded instead of printed.
#include "app/CloneSupportDoc.h"
#include "app/ListFrame.h"
#include "app/QtPrinterDC.h"
#include "docview/EditorRegistry.h"
#include "tests/support/RecordingPrinterDC.h"
#include "tests/support/ViewRig.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A document host without windows.
class CFakeDocumentHost : public IDocumentHost {
public:
    IPrompt& Prompt() override { return prompt; }
    IModalRunner& Modal() override { return modal; }
    QWidget* DialogParent() override { return nullptr; }
    void RunFileNew() override { ++fileNews; }
    void RebuildTree() override { ++treeRebuilds; }
    void OnTitleChanged() override { ++titleChanges; }
    void AddToRecentFileList(const std::string& path) override { recent.push_back(path); }

    CScriptedPrompt prompt;
    CScriptedModal modal;
    int fileNews = 0;
    int treeRebuilds = 0;
    int titleChanges = 0;
    std::vector<std::string> recent;
};

// Every print job on a recording printer; the finished jobs stay for the test to read.
class CRecordedPrinters : public IPrinterFactory {
public:
    struct Job {
        std::string name;
        std::vector<CRecordingPrinterDC::Page> pages;
        std::vector<std::string> Titles() const;
    };
    std::unique_ptr<CPrinterDC> CreatePrinter() override;
    // While set, there is no printer (no default printer).
    bool none = false;
    // Runs on every page start (a test looks at the program while a job runs).
    std::function<void()> onPage;
    std::vector<Job> jobs;
};

// A document on a private settings file, with its host, a main frame without windows, the editor
// registry (stand-ins in every slot until a test registers editors) and, once made, the list frame.
class CDocumentRig {
public:
    CDocumentRig();
    ~CDocumentRig();
    CT7ZRDoc& MakeDocument();
    // The document too, when there is none yet.
    CT7ZRListFrame& MakeList();
    CViewContext Context() { return {*document, frame, document->Profile(), document->GetShellContext()}; }

    CTestEnvironment env;
    CFakeDocumentHost host;
    CFakeShellFrame frame;
    CEditorRegistry registry;
    std::unique_ptr<CT7ZRDoc> document;
    std::unique_ptr<CT7ZRListFrame> list;
};
