#pragma once
// What a test of views stands on without the shell: scripted modal steps, a main frame without
// windows, and a private settings file and temporary folder.
#include "clone/ui/SettingsProfile.h"
#include "docview/Modal.h"
#include "docview/ShellFrame.h"
#include "tests/support/ScriptedPrompt.h"

#include <QDialog>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
