#pragma once
// Scripted stand-ins for the modal steps and the windows around the document, shared by the shell's
// tests.
#include "app/CloneSupportDoc.h"
#include "app/ListFrame.h"
#include "app/QtPrinterDC.h"
#include "clone/ui/SettingsProfile.h"
#include "docview/EditorRegistry.h"
#include "docview/Modal.h"
#include "docview/ShellFrame.h"
#include "model/Shell.h"
#include "tests/support/RecordingPrinterDC.h"

#include <QDialog>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Records every message box and answers from a queue; without a queued answer the first button
// (OK or Yes).
class CScriptedPrompt : public IPrompt {
public:
    struct Box {
        std::string text;
        unsigned style;
    };
    int MessageBox(const std::string& text, unsigned style) override {
        boxes.push_back({text, style});
        if (!answers.empty()) {
            int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return (style & MB_BUTTONMASK) == MB_YESNO || (style & MB_BUTTONMASK) == MB_YESNOCANCEL ? IDYES
                                                                                                : IDOK;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Box& box : boxes) texts.push_back(box.text);
        return texts;
    }
    std::vector<Box> boxes;
    std::deque<int> answers;
};

// Answers dialogs with queued handlers (each gets the dialog and returns IDOK or IDCANCEL; without
// one the dialog is cancelled) and file dialogs with queued paths (none: cancelled).
class CScriptedModal : public IModalRunner {
public:
    using DialogHandler = std::function<int(QDialog&)>;
    int RunDialog(QDialog& dialog) override {
        dialogs.push_back(dialog.windowTitle().toStdString());
        if (dialogHandlers.empty()) return IDCANCEL;
        DialogHandler handler = std::move(dialogHandlers.front());
        dialogHandlers.pop_front();
        return handler(dialog);
    }
    QAction* RunMenu(QMenu&, const QPoint&) override { return nullptr; }
    QString GetOpenFileName(QWidget*) override { return Next(openPaths, "Open"); }
    QString GetSaveFileName(QWidget*, const QString& proposed) override {
        proposedNames.push_back(proposed.toStdString());
        return Next(savePaths, "Save As");
    }

    std::deque<DialogHandler> dialogHandlers;
    std::deque<QString> openPaths;
    std::deque<QString> savePaths;
    std::vector<std::string> dialogs; // titles of the dialogs run, file dialogs included
    std::vector<std::string> proposedNames;

private:
    QString Next(std::deque<QString>& queue, const char* title) {
        dialogs.emplace_back(title);
        if (queue.empty()) return {};
        QString path = queue.front();
        queue.pop_front();
        return path;
    }
};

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

// A main frame without windows.
class CFakeShellFrame : public IShellFrame {
public:
    void SetListPositionText(const std::string& text) override { positionText = text; }
    void FocusTreeView() override {}
    void FocusListFrame() override {}
    void RefreshBankIcons() override {}
    void RefreshList() override { ++refreshes; }
    int GetCurrentList() const override { return 0; }
    bool IsShownView(const CView* view) const override { return view != nullptr && view == shown; }
    IModalRunner& Modal() override { return modal; }
    IPrompt& Prompt() override { return prompt; }
    void TrackPopupMenu(std::span<const int> ids, const QPoint&) override {
        menu.assign(ids.begin(), ids.end());
    }
    void RequestCommandUpdate() override {}

    // The view that counts as shown (none by default).
    const CView* shown = nullptr;
    // The ids of the last pop-up menu.
    std::vector<int> menu;
    std::string positionText;
    int refreshes = 0;
    CScriptedPrompt prompt;
    CScriptedModal modal;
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

// A private settings file and temporary folder for one test.
class CTestEnvironment {
public:
    CTestEnvironment();
    ~CTestEnvironment();
    CTestEnvironment(const CTestEnvironment&) = delete;
    CTestEnvironment& operator=(const CTestEnvironment&) = delete;

    QString SettingsPath() const { return dir_.filePath("config/Vorn/WK-T7ZR.ini"); }
    QString File(const QString& name) const { return dir_.filePath(name); }
    std::string FilePath(const std::string& name) const {
        return File(QString::fromStdString(name)).toStdString();
    }
    QString TempFolder() const { return dir_.filePath("tmp"); }
    // The temporary files in the private temporary folder.
    QStringList TempFiles() const;
    CSettingsProfile& Profile() { return *profile_; }

private:
    QTemporaryDir dir_;
    QByteArray oldTmp_;
    bool hadTmp_ = false;
    std::unique_ptr<CSettingsProfile> profile_;
};

// A document on a private settings file, with its host, a main frame without windows, the editor
// registry and (once made) the list frame: what most of the shell's tests stand on.
class CDocumentRig {
public:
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
