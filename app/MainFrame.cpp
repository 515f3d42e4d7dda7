/*
 * Builds the main window and carries the user's actions to the commands. Each command id has one
 * QAction, shared by menus, tool bar and shortcuts; its trigger goes to the router, which gets its
 * targets from CommandRoute, and UpdateCommandStates copies the enabled and checked states back to
 * the actions. CCloneSoftMainFrm provides the actions, bars and saved placement, and
 * CT7ZRMainFrame adds its commands and the four panes. Create fixes the order of construction, and
 * closing writes the placement and bar state to the profile that Create reads.
 */
#include "app/MainFrame.h"

#include "app/CloneSupportDoc.h"
#include "app/HelpWindow.h"
#include "app/Icons.h"
#include "app/InterfaceFont.h"
#include "app/KeyboardLocks.h"
#include "app/ListFrame.h"
#include "app/MessageView.h"
#include "app/RecentFileList.h"
#include "app/SettingDialogs.h"
#include "app/Splash.h"
#include "app/StatusBar.h"
#include "clone/core/Profile.h"
#include "docview/CommandIds.h"
#include "docview/EditorRegistry.h"
#include "docview/Modal.h"
#include "model/ModelManager.h"
#include "model/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
// Section names in the user's settings: with another name the saved values would no longer be
// found.
constexpr char kPlacement[] = "Window Position";
constexpr char kBarState[] = "ToolBarState";

struct ActionSpec {
    int id;
    const char* text;
    bool checkable;
};
// Every id used by the accelerators, menus and tool bar needs an entry here, except the bank and
// recent-file commands, which CreateActions numbers itself. The last field decides whether
// UpdateCommandStates sets a check mark.
const ActionSpec kActions[] = {
    {ID_FILE_NEW_DEFAULTS, "&New", false},
    {ID_FILE_OPEN, "&Open...", false},
    {ID_FILE_SAVE, "&Save", false},
    {ID_FILE_SAVE_AS, "Save &As...", false},
    {ID_PRINT_COMMON, "Common Setting", false},
    {ID_PRINT_DTMF, "DTMF Autodial", false},
    {ID_PRINT_CTONE, "Continuous Tone", false},
    {ID_PRINT_SCANLIST, "Scan List", false},
    {ID_PRINT_2TONE, "2Tone", false},
    {ID_PRINT_5TONE, "5Tone", false},
    {ID_FILE_PRINT, "All", false},
    {ID_APP_EXIT, "E&xit", false},
    {ID_EDIT_MEMORY, "&Edit Memory...", false},
    {ID_PRIO_A, "Prio A", true},
    {ID_PRIO_B, "Prio B", true},
    {ID_EMERGENCY, "Emergency", true},
    {ID_EMERGENCY_OFF, "Emergency OFF", false},
    {ID_SMARTRUNK, "SmarTrunk ON/OFF", true},
    {ID_EDIT_COPY, "Copy", false},
    {ID_EDIT_PASTE, "Paste", false},
    {ID_EDIT_CLEAR, "Clear", false},
    {ID_EDIT_DELETE, "Delete", false},
    {ID_EDIT_INSERT, "Insert", false},
    {ID_EDIT_CUT, "Cut", false},
    {ID_EDIT_UNDO, "Undo", false},
    {ID_COMMON_SETTING, "&Common Setting...", false},
    {ID_VIEW_TOOLBAR, "&Toolbar", true},
    {ID_VIEW_STATUS_BAR, "&Status Bar", true},
    {ID_COM1, "COM&1", true},
    {ID_COM1 + 1, "COM&2", true},
    {ID_COM1 + 2, "COM&3", true},
    {ID_COM4, "COM&4", true},
    {ID_SPEED_NORMAL, "Normal Speed", true},
    {ID_SPEED_HIGH, "High Speed", true},
    {ID_CLONE_READ, "&Read <- TR", false},
    {ID_CLONE_WRITE, "&Write -> TR", false},
    {ID_CLONE_INFO, "&Information...", false},
    {ID_MODEL_LMR, "LMR (2Tone)", true},
    {ID_MODEL_PMR, "PMR (5Tone/DTMF)", true},
    {ID_HELP_FINDER, "&Contents", false},
    {ID_APP_ABOUT, "&About WK-T7ZR...", false},
    {ID_NEXT_PANE, "Next Pane", false},
    {ID_PREV_PANE, "Previous Pane", false},
};

// Accelerator table 128.
const std::pair<int, QList<QKeySequence>> kAccelerators[] = {
    {ID_FILE_NEW_DEFAULTS, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
    {ID_FILE_OPEN, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
    {ID_FILE_SAVE, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
    {ID_FILE_PRINT, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
    {ID_EDIT_COPY, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
    {ID_EDIT_PASTE, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
    {ID_EDIT_DELETE, {QKeySequence(Qt::Key_Delete)}},
    {ID_EDIT_INSERT, {QKeySequence(Qt::Key_Insert)}},
    {ID_EDIT_CUT, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
    {ID_EDIT_UNDO, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
    {ID_HELP_FINDER, {QKeySequence(Qt::Key_F1)}},
    {ID_NEXT_PANE, {QKeySequence(Qt::Key_F6)}},
    {ID_PREV_PANE, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
};

// Where a window can be: the desktop of every screen (the placement and splitter sizes in the settings
// are outside input and are limited to it). Without a screen, what an X11 coordinate can hold.
QRect DesktopArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The area spans all screens, so its left or top edge is negative when a screen stands left of
    // or above the primary one.
    return screen ? screen->virtualGeometry() : QRect(-32768, -32768, 65536, 65536);
}

// The placement's show command: SW_SHOWNORMAL 1, SW_SHOWMINIMIZED 2, SW_SHOWMAXIMIZED 3.
int ShowCommand(const QWidget& window) {
    // Create looks only for 3, so a window closed while minimised comes back at its normal place.
    if (window.isMaximized()) return 3;
    if (window.isMinimized()) return 2;
    return 1;
}
} // namespace

QString ListTitle(int item) {
    // Zero means the item is not a bank of a channel sheet; its title then comes from the table
    // titles.
    if (const int bank = BankOfItem(item)) return QStringLiteral("Bank %1").arg(bank);
    return QString::fromLatin1(TableTitle(item));
}

CCloneSoftMainFrm::CCloneSoftMainFrm(FrameContext context) : context_(context) {
    // The router gets a function, not a fixed list, because the route changes with the active
    // sheet.
    router_ = std::make_unique<CCommandRouter>([this] { return CommandRoute(); });
    // A command can change what the others allow or show, so all states are read again after it.
    router_->SetAfterCommand([this] { UpdateCommandStates(); });
}

CCloneSoftMainFrm::~CCloneSoftMainFrm() {
    // The application object may already be gone when the frame is destroyed.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

// Call this from the constructor of the derived class: it runs CreateClient, and during the base
// constructor a virtual call would not reach the derived version. The actions must exist before
// the menus and the tool bar, which look them up by id.
void CCloneSoftMainFrm::Create() {
    // Before the window exists: the saved placement; the application shows the window.
    IProfile& profile = context_.profile;
    const QRect desktop = DesktopArea();
    normalPos_ = QPoint(GetProfileIntIn(profile, kPlacement, "Left", 5, desktop.left(), desktop.right()),
                        GetProfileIntIn(profile, kPlacement, "Top", 5, desktop.top(), desktop.bottom()));
    normalSize_ = QSize(GetProfileIntIn(profile, kPlacement, "Width", 500, 0, desktop.width()),
                        GetProfileIntIn(profile, kPlacement, "Height", 300, 0, desktop.height()));
    // The default 5 is not 3, so a first run starts at normal size.
    startMaximised_ = profile.GetProfileInt(kPlacement, "CmdShow", 5) == 3;
    setMinimumSize(400, 200);
    move(normalPos_);
    // The settings may hold a size down to 0; a saved 300 by 150 becomes 400 by 200 here.
    resize(normalSize_.expandedTo(minimumSize()));
    setWindowIcon(ProgramIcon());

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // Goes up before CreateClient makes all the sheets; ShowAsPlaced raises it again once the main
    // window is on the screen.
    if (context_.splash) {
        context_.splash->SetSplashTime(5000);
        context_.splash->ShowSplash(this);
    }
    // Needs both bars to exist, as it moves and hides them.
    LoadBarState();
    CreateClient();
    QCoreApplication::instance()->installEventFilter(this);
    UpdateLockPanes();
    // Comes last because the check marks ask the bars for their visibility and the route asks the
    // list frame for its active sheet.
    UpdateCommandStates();
}

void CCloneSoftMainFrm::CreateActions() {
    for (const ActionSpec& spec : kActions) {
        auto* action = new QAction(QString::fromLatin1(spec.text), this);
        action->setCheckable(spec.checkable);
        action->setIconVisibleInMenu(false);
        // A copy for the lambda, which must not refer to the loop's variable when it runs later.
        const int id = spec.id;
        connect(action, &QAction::triggered, this, [this, id] {
            // Qt has already flipped a checkable action when this signal arrives. If the router
            // does not run the command, the states are read again here so that the check mark goes
            // back.
            if (!router_->Execute(id)) UpdateCommandStates();
        });
        actions_[id] = action;
    }
    // The sixteen bank commands have consecutive ids: bank 0 here is ID_PRINT_BANK1 with the text
    // "Bank 1".
    for (int bank = 0; bank < 16; ++bank) {
        auto* action = new QAction(QStringLiteral("Bank %1").arg(bank + 1), this);
        const int id = ID_PRINT_BANK1 + bank;
        connect(action, &QAction::triggered, this, [this, id] { router_->Execute(id); });
        actions_[id] = action;
    }
    // These actions have no text yet; UpdateRecentFiles fills them in each time the File menu
    // opens.
    for (int i = 0; i < CRecentFileList::kSize; ++i) {
        auto* action = new QAction(this);
        const int id = ID_FILE_MRU_FILE1 + i;
        connect(action, &QAction::triggered, this, [this, id] { router_->Execute(id); });
        actions_[id] = action;
    }
    // The first key of a list is the one the menus show. An accelerator without an action makes
    // at() throw, so a gap between the tables shows up at the first start.
    for (const auto& [id, keys] : kAccelerators) actions_.at(id)->setShortcuts(keys);
    for (auto& [id, action] : actions_) {
        // Commands without a picture get an empty icon here.
        action->setIcon(ToolBarIcon(id));
        action->setIconVisibleInMenu(false);
        addAction(action); // every accelerator works wherever the focus is in the window
    }
}

// Null for an id that CreateActions did not make; TrackPopupMenu relies on this to skip unknown
// entries.
QAction* CCloneSoftMainFrm::Action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CCloneSoftMainFrm::CreateMenus() {
    QMenuBar* bar = menuBar();
    // An id of 0 in the list stands for a separator.
    auto add = [this](QMenu* menu, std::initializer_list<int> ids) {
        for (int id : ids) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(Action(id));
        }
    };
    auto menu = [this, bar](const char* title) {
        QMenu* m = bar->addMenu(QString::fromLatin1(title));
        // States may have changed without a command, so they are read again just before the menu
        // is seen.
        connect(m, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
        return m;
    };

    fileMenu_ = menu("&File");
    add(fileMenu_, {ID_FILE_NEW_DEFAULTS, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0});
    QMenu* print = fileMenu_->addMenu(QStringLiteral("&Print"));
    // The submenu is not made by the helper above, so it needs its own refresh.
    connect(print, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
    add(print, {ID_PRINT_COMMON});
    QMenu* banks = print->addMenu(QStringLiteral("Memory Channel"));
    for (int bank = 0; bank < 16; ++bank) banks->addAction(Action(ID_PRINT_BANK1 + bank));
    add(print,
        {ID_PRINT_DTMF, ID_PRINT_CTONE, ID_PRINT_SCANLIST, ID_PRINT_2TONE, ID_PRINT_5TONE, ID_FILE_PRINT});
    // The recent files go between these two separators. With no files the first is hidden, so that
    // only one line remains above Exit.
    recentSeparator_ = fileMenu_->addSeparator();
    exitSeparator_ = fileMenu_->addSeparator();
    add(fileMenu_, {ID_APP_EXIT});
    // Runs after the refresh connected by the helper, as slots run in the order of connection;
    // UpdateRecentFiles therefore refreshes the states again for the entries it puts in.
    connect(fileMenu_, &QMenu::aboutToShow, this, [this] { UpdateRecentFiles(); });

    QMenu* edit = menu(" &Edit");
    for (int id : kContextMenu131) add(edit, {id});

    add(menu("&View"), {ID_COMMON_SETTING, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR});
    add(menu("COM &Port"), {ID_COM1, ID_COM1 + 1, ID_COM1 + 2, ID_COM4, 0, ID_SPEED_NORMAL, ID_SPEED_HIGH});
    add(menu("&Clone"), {ID_CLONE_READ, ID_CLONE_WRITE, ID_CLONE_INFO});
    add(menu("&Model"), {ID_MODEL_LMR, ID_MODEL_PMR});
    add(menu("&Help"), {ID_HELP_FINDER, ID_APP_ABOUT});
}

void CCloneSoftMainFrm::UpdateRecentFiles() {
    const CRecentFileList* recent = context_.recent;
    // Without a recent-file list the menu behaves as with an empty one.
    const int count = recent ? recent->GetCount() : 0;
    // Only the entries in use are in the menu.
    for (int i = 0; i < CRecentFileList::kSize; ++i) {
        QAction* action = Action(ID_FILE_MRU_FILE1 + i);
        // Each entry is taken out and put back before the same separator, so the order stays right
        // however the count has changed. Removing an action that is not in the menu does nothing.
        fileMenu_->removeAction(action);
        if (i < count) {
            // The entry's name as the file system encodes it; the list keeps its bytes.
            action->setText(QFile::decodeName(QByteArray::fromStdString(recent->MenuText(i))));
            fileMenu_->insertAction(exitSeparator_, action);
        }
    }
    recentSeparator_->setVisible(count > 0);
    UpdateCommandStates();
}

void CCloneSoftMainFrm::CreateToolBar() {
    toolBar_ = new QToolBar(QStringLiteral("Toolbar"), this);
    toolBar_->setObjectName(QStringLiteral("ToolBar128"));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setMovable(true);
    const int buttons[] = {ID_FILE_NEW_DEFAULTS,
                           ID_FILE_OPEN,
                           ID_FILE_SAVE,
                           0,
                           ID_COMMON_SETTING,
                           0,
                           ID_COM1,
                           ID_COM1 + 1,
                           ID_COM1 + 2,
                           ID_COM4,
                           0,
                           ID_CLONE_READ,
                           ID_CLONE_WRITE,
                           ID_CLONE_INFO};
    for (int id : buttons) {
        if (id == 0)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(Action(id));
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // The button that lists the buttons that do not fit.
    for (QToolButton* button : toolBar_->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        button->setAccessibleName(QStringLiteral("More buttons"));
}

void CCloneSoftMainFrm::CreateStatusBar() {
    statusBar_ = new CPaneStatusBar(this);
    statusBar_->setFont(InterfaceFont()); // before the panes take it as their default
    setStatusBar(statusBar_);
    statusBar_->SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL});
    // The pane numbers used below follow this list: 0 is the message, 1 to 3 are CAP, NUM and
    // SCRL, and 4 is the special pane, which SetStatusPaneText fills.
    statusBar_->SetIndicators(
        {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, ID_INDICATOR_SPECIAL});
    specialPane_ = statusBar_->CommandToIndex(ID_INDICATOR_SPECIAL);
    // The messages stand level in their pane, at its left.
    CPaneStatusBar::SetPaneFlags(statusBar_->GetPane(0), kPaneKindText | kPaneFormatVCenter);
    // An indicator that is off shows no text: its disabled colour is the background's.
    for (int pane = 1; pane <= 4; ++pane) {
        CStatusPane& record = statusBar_->GetPane(pane);
        CPaneStatusBar::SetPaneFlags(record, kPaneKindText | kPaneFormatCenter | kPaneFormatVCenter);
        statusBar_->SetTextColors(record, QColor(0, 0, 0), palette().color(QPalette::Window));
    }
    // The pane records were changed directly above, so the refresh has to come after the loop.
    statusBar_->RefreshPanes();
}

void CCloneSoftMainFrm::SetStatusPaneText(const QString& text) {
    // The pane is made as wide as the new text, so a longer text is not cut and a shorter one
    // leaves no gap.
    statusBar_->SetPaneWidth(specialPane_, statusBar_->TextWidth(text));
    statusBar_->SetPaneText(specialPane_, text);
}

void CCloneSoftMainFrm::SetMessageText(const QString& text) {
    statusBar_->SetPaneText(0, text);
}

void CCloneSoftMainFrm::UpdateLockPanes() {
    const KeyboardLocks locks = ReadKeyboardLocks();
    // The order must match the panes: pane 2 shows on[1], the NUM key.
    const bool on[] = {locks.caps, locks.num, locks.scroll};
    for (int pane = 1; pane <= 3; ++pane)
        statusBar_->SetPaneStyle(pane, on[pane - 1] ? SBPS_NORMAL : SBPS_DISABLED);
}

void CCloneSoftMainFrm::UpdateCommandStates() {
    // Cleared first, so that a queued update finds its work done and does nothing.
    updatePending_ = false;
    for (auto& [id, action] : actions_) {
        const CCmdUI ui = router_->Query(id);
        action->setEnabled(ui.IsEnabled());
        // Setting the check mark from code does not emit triggered, so no command runs from here.
        if (action->isCheckable()) action->setChecked(ui.IsChecked());
    }
}

// Gathers several requests into one update, which runs when control is back in the event loop. The
// flag is tested again there because a direct UpdateCommandStates may have come first.
void CCloneSoftMainFrm::RequestCommandUpdate() {
    if (updatePending_) return;
    updatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (updatePending_) UpdateCommandStates();
    });
}

// Shows just the caption in a message box; CT7ZRMainFrame has its own version, which opens the
// dialog.
int CCloneSoftMainFrm::OpenCommonSetting(int) {
    context_.prompt.MessageBox(kCommonSettingCaption, MB_OK);
    return 1;
}

void CCloneSoftMainFrm::ShowAsPlaced() {
    // Create has already set the normal position and size, so a window started maximised has a
    // place to return to.
    if (startMaximised_)
        showMaximized();
    else
        show();
    if (context_.splash) context_.splash->RaiseSplash();
}

void CCloneSoftMainFrm::TrackNormalPlacement() {
    // The size of a maximised, minimised or full-screen window must not replace the normal one,
    // which is what SavePlacement writes.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    // Moves and sizes set before the window is shown are not the user's, so the values from the
    // settings stay.
    if (!isVisible()) return;
    normalPos_ = pos();
    normalSize_ = size();
}

void CCloneSoftMainFrm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    TrackNormalPlacement();
}

void CCloneSoftMainFrm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    TrackNormalPlacement();
}

void CCloneSoftMainFrm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // The size grip shows only in a window that is not maximised.
        if (statusBar_) statusBar_->update();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && statusBar_) {
        // The lock keys may have changed while another window had the keyboard.
        UpdateLockPanes();
    }
}

void CCloneSoftMainFrm::SavePlacement() {
    IProfile& profile = context_.profile;
    // The first pane's size is the one saved, the tree's column here and the caption row below.
    // Without the panes the defaults of CreateClient are written.
    profile.WriteProfileInt(kPlacement, "SplitterV", bottom_ ? bottom_->sizes().value(0) : 180);
    profile.WriteProfileInt(kPlacement, "SplitterH", rows_ ? rows_->sizes().value(0) : 20);
    // The tracked values, not the current ones: a window closed while maximised still saves its
    // normal place.
    profile.WriteProfileInt(kPlacement, "Left", normalPos_.x());
    profile.WriteProfileInt(kPlacement, "Top", normalPos_.y());
    profile.WriteProfileInt(kPlacement, "Width", normalSize_.width());
    profile.WriteProfileInt(kPlacement, "Height", normalSize_.height());
    profile.WriteProfileInt(kPlacement, "CmdShow", ShowCommand(*this));
}

void CCloneSoftMainFrm::SaveBarState() {
    IProfile& profile = context_.profile;
    // The settings then hold three sections: "ToolBarState-Summary", "ToolBarState-Bar0" for the
    // tool bar and "ToolBarState-Bar1" for the status bar. LoadBarState must build the same names.
    const std::string summary = std::string(kBarState) + "-Summary";
    profile.WriteProfileInt(summary, "Bars", 2);
    const std::string tool = std::string(kBarState) + "-Bar0", status = std::string(kBarState) + "-Bar1";
    profile.WriteProfileInt(tool, "BarID", ID_VIEW_TOOLBAR);
    // Asks whether the bar would show with the frame, so a frame that is itself hidden does not
    // count as a hidden bar.
    profile.WriteProfileInt(tool, "Visible", toolBar_->isVisibleTo(this) ? 1 : 0);
    profile.WriteProfileInt(tool, "DockingArea", static_cast<int>(toolBarArea(toolBar_)));
    profile.WriteProfileInt(status, "BarID", ID_VIEW_STATUS_BAR);
    profile.WriteProfileInt(status, "Visible", statusBar_->isVisibleTo(this) ? 1 : 0);
}

void CCloneSoftMainFrm::LoadBarState() {
    const IProfile& profile = context_.profile;
    const std::string tool = std::string(kBarState) + "-Bar0", status = std::string(kBarState) + "-Bar1";
    const int area = profile.GetProfileInt(tool, "DockingArea", Qt::TopToolBarArea);
    // Only the three other edges lead to a move. The top, or a number that is no single edge such
    // as 3, leaves the bar where CreateToolBar put it.
    if (area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea || area == Qt::BottomToolBarArea)
        addToolBar(static_cast<Qt::ToolBarArea>(area), toolBar_);
    toolBar_->setVisible(profile.GetProfileInt(tool, "Visible", 1) != 0);
    statusBar_->setVisible(profile.GetProfileInt(status, "Visible", 1) != 0);
}

void CCloneSoftMainFrm::closeEvent(QCloseEvent* event) {
    // A print job runs to its end first.
    if (router_->IsBlocked()) {
        event->ignore();
        return;
    }
    // Written before the save question, so the settings are stored even when the user then
    // cancels; the next close writes them again.
    SavePlacement();
    SaveBarState();
    // False after Cancel or a failed save: the window stays open and the changes are not lost.
    if (!context_.document.SaveModified()) {
        event->ignore();
        return;
    }
    // The help window is a child of the frame but a window of its own. It is closed only after the
    // save question, so Cancel leaves it open.
    if (QWidget* help = findChild<CHelpWindow*>()) help->close();
    event->accept();
}

bool CCloneSoftMainFrm::event(QEvent* event) {
    // Status tips would replace the panes with a message; the bar shows its own texts only.
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

// Installed on the application, so it sees key releases whichever widget has the focus. The event
// is only watched and goes on to its receiver as the base class decides.
bool CCloneSoftMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && statusBar_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) UpdateLockPanes();
    }
    return QMainWindow::eventFilter(watched, event);
}

CT7ZRMainFrame::CT7ZRMainFrame(FrameContext context) : CCloneSoftMainFrm(context) {
    // Before Create, which ends by asking the router for the state of every command.
    AddCommands();
    Create();
    UpdateTitle();
}

CT7ZRMainFrame::~CT7ZRMainFrame() {
    // The panes go while the frame still stands: the list frame's sheets before the tree.
    if (QCoreApplication::instance()) disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    delete list_;
    // Cleared at once because CommandRoute, GetCurrentList and IsShownView test it and may still
    // be called while the tree goes.
    list_ = nullptr;
    delete tree_;
    tree_ = nullptr;
}

void CT7ZRMainFrame::AddCommands() {
    // The Model menu: choosing the edition that is set does nothing; the other asks, then resets.
    auto edition = [](int id) { return id == ID_MODEL_PMR ? kEditionPMR : kEditionLMR; };
    // Looked up at each use, so the handlers keep no pointer into the hub.
    auto model = [this] { return context_.document.GetHub()->model.get(); };
    // F6 and Shift+F6: with two panes that take the focus, both go to the other one.
    auto otherPane = [this] {
        // The focus is tested on the tree itself; from anywhere else, such as a sheet, the key
        // leads to the tree.
        if (tree_->hasFocus())
            FocusListFrame();
        else
            FocusTreeView();
    };
    // The handlers run long after this function has returned, so they copy the local lambdas above
    // instead of referring to them.
    Commands()
        .On(ID_COMMON_SETTING, [this] { OpenCommonSetting(0); })
        .OnRange(
            ID_MODEL_PMR, ID_MODEL_LMR,
            [=](int id) {
                if (model()->GetModel() != edition(id)) model()->ChangeModel(edition(id), 1);
            },
            [=](CCmdUI& ui) { ui.SetCheck(model()->GetModel() == edition(ui.GetId())); })
        .On(ID_HELP_FINDER,
            [this] {
                // Made at the first request and then kept: closing only hides it, and the next F1
                // shows the same window again.
                if (!help_) help_ = new CHelpWindow(this);
                help_->show();
                help_->raise();
                help_->activateWindow();
            })
        .On(
            ID_VIEW_TOOLBAR, [this] { ToolBar()->setVisible(!ToolBar()->isVisibleTo(this)); },
            [this](CCmdUI& ui) { ui.SetCheck(ToolBar()->isVisibleTo(this)); })
        .On(
            ID_VIEW_STATUS_BAR, [this] { StatusBar()->setVisible(!StatusBar()->isVisibleTo(this)); },
            [this](CCmdUI& ui) { ui.SetCheck(StatusBar()->isVisibleTo(this)); })
        .OnRange(ID_NEXT_PANE, ID_PREV_PANE, [=](int) { otherPane(); });
}

void CT7ZRMainFrame::CreateClient() {
    IProfile& profile = context_.profile;
    const QRect desktop = DesktopArea();
    columnWidth_ = GetProfileIntIn(profile, kPlacement, "SplitterV", 180, 0, desktop.width());
    captionHeight_ = GetProfileIntIn(profile, kPlacement, "SplitterH", 20, 0, desktop.height());

    // Two rows of two columns: the caption strips above, the tree and the list frame below. A
    // splitter orders its panes as they are made, so the order of construction here decides which
    // one is on the left or on top.
    rows_ = new QSplitter(Qt::Vertical, this);
    rows_->setFont(InterfaceFont()); // the tree, the caption strips, the list frame and its sheets
    top_ = new QSplitter(Qt::Horizontal, rows_);
    bottom_ = new QSplitter(Qt::Horizontal, rows_);
    // No pane can be dragged down to nothing, where it would be hard to get back.
    for (QSplitter* splitter : {rows_, top_, bottom_}) splitter->setChildrenCollapsible(false);
    modelCaption_ = new CMessageView(top_);
    listCaption_ = new CMessageView(top_);
    tree_ = new CT7ZRTreeView(context_.document, *this, bottom_);
    CT7ZRDoc& document = context_.document;
    // The sheets and dialogs receive this frame while it is still being built. list_ is set only
    // when the list frame's constructor has returned, so a call back before then must allow for
    // its absence.
    const CViewContext views{document, *this, document.Profile(), document.GetShellContext()};
    list_ = new CT7ZRListFrame(views, context_.registry, bottom_);
    // Deferred, because a switch of sheets is often part of a command that refreshes the states
    // itself.
    list_->SetActiveViewChanged([this](CTableView*) { RequestCommandUpdate(); });
    settings_ = std::make_unique<CSettingDialogs>(context_.registry, views, this);
    for (QSplitter* splitter : {top_, bottom_}) {
        // When the window grows, the left column keeps its width and the right one takes the rest.
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }
    rows_->setStretchFactor(0, 0);
    rows_->setStretchFactor(1, 1);
    // The two column splitters move together.
    connect(top_, &QSplitter::splitterMoved, this, [this] { bottom_->setSizes(top_->sizes()); });
    connect(bottom_, &QSplitter::splitterMoved, this, [this] { top_->setSizes(bottom_->sizes()); });
    setCentralWidget(rows_);
    ApplySplitterSizes();
    // Connected once all panes exist, since the handler uses both captions, the tree and the list
    // frame.
    connect(qApp, &QApplication::focusChanged, this, &CT7ZRMainFrame::OnFocusChanged);
    FocusListFrame();
}

void CT7ZRMainFrame::ApplySplitterSizes() {
    // Keeps the second size at 1 or more even before the splitter has been laid out: with a width
    // of 100 and a column of 180, the width counts as 181 and the sizes are 180 and 1.
    const int width = std::max(bottom_->width(), columnWidth_ + 1);
    const int height = std::max(rows_->height(), captionHeight_ + 1);
    top_->setSizes({columnWidth_, width - columnWidth_});
    bottom_->setSizes({columnWidth_, width - columnWidth_});
    rows_->setSizes({captionHeight_, height - captionHeight_});
}

void CT7ZRMainFrame::showEvent(QShowEvent* event) {
    CCloneSoftMainFrm::showEvent(event);
    // Before the first show the splitters do not have their final size, so the saved sizes are
    // applied again here. Later shows leave the user's own position alone.
    if (!splitterApplied_) {
        splitterApplied_ = true;
        ApplySplitterSizes();
    }
}

int CT7ZRMainFrame::ColumnWidth() const {
    // Until the first show the saved value is the answer, because the splitter may have squeezed
    // its panes.
    return splitterApplied_ ? bottom_->sizes().value(0) : columnWidth_;
}

int CT7ZRMainFrame::CaptionHeight() const {
    return splitterApplied_ ? rows_->sizes().value(0) : captionHeight_;
}

std::vector<CCmdTarget*> CT7ZRMainFrame::CommandRoute() {
    // The targets in route order: the active sheet, the document, the frame, the application. The
    // first entry is null while there is no list frame.
    return {list_ ? list_->GetActiveView() : nullptr, &context_.document, this, &context_.application};
}

void CT7ZRMainFrame::OnFocusChanged(QWidget* old, QWidget* now) {
    // A caption strip never keeps the focus: back to the tree when it came from there, else the list.
    if (now != modelCaption_ && now != listCaption_) return;
    // Focus from the tree or a widget inside it returns to the tree. Without a previous widget, as
    // when the window has just been activated, the list gets it.
    if (old && (old == tree_ || tree_->isAncestorOf(old)))
        FocusTreeView();
    else
        FocusListFrame();
}

CHelpWindow* CT7ZRMainFrame::HelpWindow() const {
    return help_;
}

void CT7ZRMainFrame::UpdateTitle() {
    // A file's name as the file system encodes it; "Untitled" and the program's name are its own texts.
    const QByteArray title = QByteArray::fromStdString(context_.document.GetTitle());
    const QString name =
        context_.document.GetPathName().empty() ? QString::fromLatin1(title) : QFile::decodeName(title);
    setWindowTitle(name + " - " + QString::fromLatin1(LoadString(IDS_APP_TITLE).c_str()));
}

void CT7ZRMainFrame::SetListTitle(const QString& text) {
    // The title is the strip's prefix and the position text its suffix, so either can change
    // without the other.
    listCaption_->SetPrefix(text);
}

void CT7ZRMainFrame::SetModelLabel(const QString& text) {
    modelCaption_->SetPrefix(text);
}

void CT7ZRMainFrame::SetListPositionText(const std::string& text) {
    listCaption_->SetSuffix(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void CT7ZRMainFrame::ShowList(int item) {
    // An item outside the tables changes neither the sheet nor the title, so the two stay in step.
    if (item < kItemBank1LMR || item > kItem5ToneUserTone) return;
    list_->ShowView(item);
    SetListTitle(ListTitle(item));
}

int CT7ZRMainFrame::GetCurrentList() const {
    return list_ ? list_->GetCurrentItem() : 0;
}

void CT7ZRMainFrame::RefreshList() {
    // Reads the rows of the shown sheet again without changing sheet or bank.
    if (CTableView* view = list_->GetActiveView()) view->ReloadAllRows();
}

void CT7ZRMainFrame::RebuildTree() {
    tree_->RebuildTree();
}

void CT7ZRMainFrame::RefreshBankIcons() {
    tree_->RefreshBankIcons();
}

int CT7ZRMainFrame::OpenCommonSetting(int page) {
    return settings_->OpenCommonSetting(page);
}

void CT7ZRMainFrame::OpenSettingDialog(int item) {
    settings_->OpenSettingDialog(item);
}

void CT7ZRMainFrame::FocusTreeView() {
    tree_->setFocus(Qt::OtherFocusReason);
}

void CT7ZRMainFrame::FocusListFrame() {
    CTableView* view = list_->GetActiveView();
    // The focus belongs on the sheet's widget, which takes the keys; the frame itself is only the
    // fallback.
    if (view && view->GetWidget())
        view->GetWidget()->setFocus(Qt::OtherFocusReason);
    else
        list_->setFocus(Qt::OtherFocusReason);
}

bool CT7ZRMainFrame::IsShownView(const CView* view) const {
    return list_ && view && list_->GetActiveView() == view;
}

void CT7ZRMainFrame::TrackPopupMenu(std::span<const int> ids, const QPoint& globalPos) {
    QMenu menu(this);
    // The menu shares the window's actions and does not own them, so they outlive it. A 0 is a
    // separator, and an id without an action is left out.
    for (int id : ids) {
        if (id == 0)
            menu.addSeparator();
        else if (QAction* action = Action(id))
            menu.addAction(action);
    }
    // This menu has no refresh of its own on opening, so the states are read here.
    UpdateCommandStates();
    // The menu is a local object, so RunMenu must not return before it has closed.
    context_.modal.RunMenu(menu, globalPos);
}
