#pragma once
// The main window: menus, tool bar, status bar, and a 2 x 2 splitter with the two caption strips on
// top, the navigation tree and the list frame below. It keeps its placement, splitter sizes and tool
// bar state in the settings, routes every command (the shown sheet, the document, the frame, the
// application), and offers the services the tree, the sheets and the print manager call.
#include "app/TreeView.h"
#include "docview/CmdTarget.h"
#include "docview/CommandRouter.h"
#include "docview/ShellFrame.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>

class CEditorRegistry;
class CHelpWindow;
class CMessageView;
class CPaneStatusBar;
class CRecentFileList;
class CSettingDialogs;
class CSplash;
class CT7ZRDoc;
class CT7ZRListFrame;
class IProfile;
class QSplitter;
class QToolBar;

// What the frame is made with.
struct FrameContext {
    CT7ZRDoc& document;
    IProfile& profile;
    const CEditorRegistry& registry;
    IModalRunner& modal;
    IPrompt& prompt;
    CCmdTarget& application;                 // last on the command route
    CSplash* splash = nullptr;               // shown while the frame is created, when enabled
    const CRecentFileList* recent = nullptr; // listed in the File menu
};

// The generic frame: placement, bars, actions and the command route.
class CCloneSoftMainFrm : public QMainWindow, public CCmdTarget {
    Q_OBJECT

public:
    ~CCloneSoftMainFrm() override;

    CCommandRouter& Router() { return *router_; }
    QAction* Action(int id) const;
    // Every action's enabled and checked state from the command route.
    void UpdateCommandStates();
    // Soon, once.
    void RequestCommandUpdate();
    CPaneStatusBar* StatusBar() const { return statusBar_; }
    QToolBar* ToolBar() const { return toolBar_; }
    // Pane 5000: its width becomes the text's extent in the bar's font, then it shows the text.
    void SetStatusPaneText(const QString& text);
    int SpecialPaneIndex() const { return specialPane_; }
    // The message pane (status texts of the transfers).
    void SetMessageText(const QString& text);
    // The CAP, NUM and SCRL panes from the keyboard.
    void UpdateLockPanes();
    // The saved placement asked for a maximised window.
    bool IsStartMaximised() const { return startMaximised_; }
    // Shows the window maximised or not, as the saved placement says.
    void ShowAsPlaced();
    // The restored position and size (what "Left", "Top", "Width" and "Height" get).
    QRect NormalPlacement() const { return {normalPos_, normalSize_}; }

    // The common-setting sheet on page 0-5; the generic frame only shows a box.
    virtual int OpenCommonSetting(int page);

protected:
    explicit CCloneSoftMainFrm(FrameContext context);
    // Window creation: placement, bars, splash, bar state; then the client (the model's frame).
    void Create();
    virtual void CreateClient() = 0;
    virtual std::vector<CCmdTarget*> CommandRoute() = 0;
    void SavePlacement();
    void SaveBarState();
    void LoadBarState();

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    FrameContext context_;
    QSplitter* rows_ = nullptr;
    QSplitter* top_ = nullptr;
    QSplitter* bottom_ = nullptr;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void UpdateRecentFiles();
    void TrackNormalPlacement();

    std::unique_ptr<CCommandRouter> router_;
    std::map<int, QAction*> actions_;
    QToolBar* toolBar_ = nullptr;
    CPaneStatusBar* statusBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    QAction* exitSeparator_ = nullptr;
    int specialPane_ = 4;
    bool startMaximised_ = false;
    bool updatePending_ = false;
    QPoint normalPos_;
    QSize normalSize_;
};

// The RD-T7ZR's frame: its panes, the setting dialogs and the edition change.
class CT7ZRMainFrame : public CCloneSoftMainFrm, public IShellFrame, public INavigationHost {
    Q_OBJECT

public:
    explicit CT7ZRMainFrame(FrameContext context);
    ~CT7ZRMainFrame() override;

    CT7ZRTreeView* GetTreeView() const { return tree_; }
    CT7ZRListFrame* GetListFrame() const { return list_; }
    CMessageView* ModelCaption() const { return modelCaption_; }
    CMessageView* ListCaption() const { return listCaption_; }
    CSettingDialogs& SettingDialogs() { return *settings_; }
    CHelpWindow* HelpWindow() const;

    void SetListTitle(const QString& text);
    void RebuildTree();
    // "<title> - WK-T7ZR".
    void UpdateTitle();
    // The width of the left column and the height of the caption row.
    int ColumnWidth() const;
    int CaptionHeight() const;

    // INavigationHost and IShellFrame
    void ShowList(int item) override;
    int GetCurrentList() const override;
    void RefreshList() override;
    void SetModelLabel(const QString& text) override;
    int OpenCommonSetting(int page) override;
    void OpenSettingDialog(int item) override;
    void FocusListFrame() override;
    void FocusTreeView() override;
    void SetListPositionText(const std::string& text) override;
    void RefreshBankIcons() override;
    bool IsShownView(const CView* view) const override;
    IModalRunner& Modal() override { return context_.modal; }
    IPrompt& Prompt() override { return context_.prompt; }
    void TrackPopupMenu(std::span<const int> ids, const QPoint& globalPos) override;
    void RequestCommandUpdate() override { CCloneSoftMainFrm::RequestCommandUpdate(); }

protected:
    void CreateClient() override;
    std::vector<CCmdTarget*> CommandRoute() override;
    void showEvent(QShowEvent* event) override;

private:
    void AddCommands();
    void ApplySplitterSizes();
    void OnFocusChanged(QWidget* old, QWidget* now);

    CMessageView* modelCaption_ = nullptr;
    CMessageView* listCaption_ = nullptr;
    CT7ZRTreeView* tree_ = nullptr;
    CT7ZRListFrame* list_ = nullptr;
    std::unique_ptr<CSettingDialogs> settings_;
    QPointer<CHelpWindow> help_;
    int columnWidth_ = 180;
    int captionHeight_ = 20;
    bool splitterApplied_ = false;
};

// The caption of the right strip for a table's tree item number (1-40), e.g. "Bank 5", "Scan List".
QString ListTitle(int item);
