/*
 * Runs the program around one document and one main window: start-up, shutdown and the
 * application's commands. The first File New builds the document and then the frame on top of it;
 * later File New and Open calls reuse both and only change what the document holds. Commands that
 * replace the document first ask about unsaved changes, and the file commands take the busy guard,
 * so one started while another runs does nothing. The document calls back through the host methods
 * at the end to refresh the tree and title. Teardown runs in the opposite order, frame before
 * document, and happens once.
 */
#include "app/App.h"

#include "app/AboutDlg.h"
#include "app/ListFrame.h"
#include "app/MainFrame.h"
#include "app/PrintManager.h"
#include "app/QtPrinterDC.h"
#include "app/StatusBar.h"
#include "clone/core/Profile.h"
#include "clone/ui/Beeper.h"
#include "clone/ui/QtTransferUi.h"
#include "docview/CommandIds.h"
#include "docview/EditorRegistry.h"
#include "docview/Modal.h"
#include "docview/WaitCursor.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <QElapsedTimer>
#include <QFile>
#include <QWindow>

#include <cstdlib>
#include <optional>

#include <sys/stat.h>

namespace {
// Until the window shows on the screen (a window manager places it first), two seconds at most; what
// the window system said meanwhile (where the window went) is taken in, no user input.
void WaitUntilPlaced(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    constexpr auto kEvents = QEventLoop::ExcludeUserInputEvents;
    // windowHandle() is null until the native window has been made, so it is tested before
    // isExposed().
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(kEvents | QEventLoop::WaitForMoreEvents, 50);
    // One last pass takes in events that came with the exposure, such as the window's final
    // position.
    QCoreApplication::processEvents(kEvents);
}
constexpr char kSettings[] = "Settings";
constexpr char kMakerWordEntry[] = "MakerReservedWord";
constexpr char kDefaultMakerWord[] = "KLOMBAT";

// Reads both values once, when it is made; a later change in the profile is not seen, and the
// profile is not referred to afterwards.
class CProfilePasswords : public IPasswordProvider {
public:
    explicit CProfilePasswords(const IProfile& profile)
        : user_(profile.GetProfileString(kSettings, "DefaultUserPassword", kDefaultUserPassword)),
          dealer_(profile.GetProfileString(kSettings, "DefaultDealerPasscode", kDefaultDealerPasscode)) {}
    std::string UserPassword() const override { return user_; }
    std::string DealerPasscode() const override { return dealer_; }

private:
    std::string user_;
    std::string dealer_;
};

// The canonical path of an existing file, by its bytes; empty when there is none.
std::string CanonicalPath(const std::string& path) {
    // With a null buffer realpath allocates the result with malloc, so it has to be released with
    // free, not delete.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

// The same file: the canonical paths are equal (Linux paths are case-sensitive).
bool SameFile(const std::string& a, const std::string& b) {
    // An untitled document has an empty path and matches nothing. Symbolic links are resolved, so
    // a link and its target count as one file; two files that cannot be resolved are not equal,
    // although both canonical paths are empty.
    if (a.empty() || b.empty()) return false;
    const std::string ca = CanonicalPath(a);
    return !ca.empty() && ca == CanonicalPath(b);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The section code of a print command for an edition.
int PrintCode(int id, int edition) {
    // The bank ids must be consecutive. Bank 3 gives 3 for LMR and 3 + 16 = 19 for PMR, so the two
    // editions use 1 to 16 and 17 to 32.
    if (id >= ID_PRINT_BANK1 && id <= ID_PRINT_BANK16)
        return id - ID_PRINT_BANK1 + 1 + (edition == kEditionPMR ? 16 : 0);
    switch (id) {
    case ID_FILE_PRINT:
        return kPrintAll;
    case ID_PRINT_COMMON:
        return kPrintCommon;
    case ID_PRINT_DTMF:
        return kPrintDtmf;
    case ID_PRINT_CTONE:
        return kItemCtone;
    case ID_PRINT_SCANLIST:
        return kPrintScanList;
    case ID_PRINT_2TONE:
        return kPrint2Tone;
    case ID_PRINT_5TONE:
        return kPrint5Tone;
    default:
        // Zero means no section; OnPrint then stops before it asks for a printer.
        return 0;
    }
}
} // namespace

std::unique_ptr<IPasswordProvider> MakeProfilePasswords(const IProfile& profile) {
    return std::make_unique<CProfilePasswords>(profile);
}

CCloneCommandLineInfo CCloneCommandLineInfo::Parse(const QStringList& arguments, const QString& word) {
    CCloneCommandLineInfo info;
    for (const QString& argument : arguments) {
        if (!argument.startsWith('/') && !argument.startsWith('-')) continue;
        const QString flag = argument.mid(1);
        // Without the test for an empty word, a bare "/" or "-" would leave an empty flag that
        // equals it and would set the switch. Only one leading character is cut, so "--word" does
        // not match.
        if (!word.isEmpty() && flag.compare(word, Qt::CaseInsensitive) == 0) info.makerReserved = true;
        if (flag.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
            flag.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0)
            info.showSplash = false;
    }
    return info;
}

CT7ZRApp::CT7ZRApp(AppServices services) : services_(services) {
    AddCommands();
}

CT7ZRApp::~CT7ZRApp() {
    ExitInstance();
}

void CT7ZRApp::AddCommands() {
    // The commands are registered in the constructor, before there is a document, so the edition
    // is looked up at each call and counts as LMR until then.
    auto edition = [this] { return document_ ? document_->GetHub()->model->GetModel() : kEditionLMR; };
    Commands()
        .On(ID_FILE_NEW, [this] { OnFileNew(); })
        .On(ID_FILE_NEW_DEFAULTS, [this] { OnFileNewWithDefaults(); })
        .On(ID_FILE_OPEN, [this] { OnFileOpen(); })
        .OnRange(
            ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4,
            [this](int id) { OnOpenRecentFile(id - ID_FILE_MRU_FILE1); },
            [this](CCmdUI& ui) { ui.Enable(ui.GetId() - ID_FILE_MRU_FILE1 < recent_.GetCount()); })
        .On(ID_APP_ABOUT, [this] { OnAppAbout(); })
        .On(ID_APP_EXIT,
            [this] {
                if (frame_) frame_->close();
            })
        .OnRange(
            ID_PRINT_BANK1, ID_PRINT_5TONE, [this](int id) { OnPrint(id); },
            [edition](CCmdUI& ui) {
                // Two-tone belongs to LMR and five-tone to PMR; the other ids in this range keep
                // the state they came with.
                if (ui.GetId() == ID_PRINT_2TONE) ui.Enable(edition() == kEditionLMR);
                if (ui.GetId() == ID_PRINT_5TONE) ui.Enable(edition() == kEditionPMR);
            })
        .On(ID_FILE_PRINT, [this] { OnPrint(ID_FILE_PRINT); });
}

bool CT7ZRApp::InitInstance(const QStringList& arguments) {
    // The standard settings: four recent files; the maker-reserved word.
    recent_.Load(services_.profile);
    makerWord_ = QString::fromStdString(
        services_.profile.GetProfileString(kSettings, kMakerWordEntry, kDefaultMakerWord));
    // Held in an optional so that the wait cursor can be ended early, before the caution box asks
    // for an answer; otherwise it lasts until the return.
    std::optional<CWaitCursor> wait(std::in_place);
    // Needs makerWord_, so the setting has to be read first.
    commandLine_ = CCloneCommandLineInfo::Parse(arguments, makerWord_);
    splash_.EnableSplash(commandLine_.showSplash);

    // Whatever the command line asked for, start-up is File New.
    OnFileNew();
    // OnFileNew returns nothing; a start that failed, for instance because the busy guard was
    // taken, shows only in these null pointers.
    if (!document_ || !frame_) return false;

    frame_->ShowAsPlaced();
    if (commandLine_.makerReserved) {
        splash_.CloseSplash();
        wait.reset();
        // The caution box centres over the main window: only once the window stands where it shows.
        WaitUntilPlaced(*frame_);
        EnterMakerReservedMode();
    }
    // Declining the caution box is no failure: the program goes on in normal mode.
    return true;
}

void CT7ZRApp::ExitInstance() {
    if (exited_) return;
    // Set before the teardown, so that the destructor's call after an explicit ExitInstance does
    // nothing.
    exited_ = true;
    recent_.Save(services_.profile);
    splash_.CloseSplash();
    // The frame was built on *document_ and must go first. The transfer UI, beeper and passwords,
    // which the document was given as raw pointers, stay until the members are destroyed.
    frame_.reset();
    document_.reset();
}

bool CT7ZRApp::CreateDocumentAndFrame() {
    if (!services_.transferShell) {
        transferUi_ = std::make_unique<CQtTransferUi>();
        services_.transferShell = transferUi_.get();
    }
    if (!services_.beeper) {
        beeper_ = std::make_unique<CSoundBeeper>();
        services_.beeper = beeper_.get();
    }
    passwords_ = MakeProfilePasswords(services_.profile);
    CloneRsIoServices transfers{&services_.profile, services_.transferShell, services_.beeper,
                                services_.clock, &services_.prompt};
    document_ = std::make_unique<CT7ZRDoc>(*this, services_.profile, transfers, passwords_.get());
    frame_ = std::make_unique<CT7ZRMainFrame>(FrameContext{*document_, services_.profile, services_.registry,
                                                           services_.modal, services_.prompt, *this, &splash_,
                                                           &recent_});
    if (transferUi_) {
        // The sink keeps a bare pointer to the frame, so no status text may be sent once frame_
        // has been reset. A shell passed in by the caller gets no sink.
        CT7ZRMainFrame* frame = frame_.get();
        transferUi_->SetStatusSink([frame](const std::string& text) {
            frame->SetMessageText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        });
    }
    return true;
}

void CT7ZRApp::OnFileNew() {
    CBusyGuard busy;
    if (!busy.Acquired()) return;
    if (!document_) {
        if (!CreateDocumentAndFrame()) return;
    } else {
        // False when the user cancels or the save fails; the document then keeps its name and its
        // changes.
        if (!document_->SaveModified()) return;
        // Only the name and the modified marks are dropped here; nothing in this branch resets the
        // image, which is why New with defaults restores it before calling this method.
        document_->ClearPathName();
        document_->ClearModified();
    }
    document_->SendInitialUpdate();
}

void CT7ZRApp::OnFileNewWithDefaults() {
    if (!document_ || !document_->SaveModified()) return;
    CCloneManager& hub = *document_->GetHub();
    hub.defaults->RestoreAll(hub.model->GetModel());
    hub.DistributeImage();
    // The user has already answered the save question above; with the marks cleared, OnFileNew
    // does not ask it again.
    document_->ClearModified();
    OnFileNew();
}

void CT7ZRApp::OnFileOpen() {
    CBusyGuard busy;
    if (!busy.Acquired()) return;
    const QString path = services_.modal.GetOpenFileName(DialogParent());
    if (path.isEmpty()) return;
    // Paths are handled as file system bytes from here on. The result is not needed, since
    // OpenDocumentFile reports problems itself.
    OpenDocumentFile(QFile::encodeName(path).toStdString());
}

void CT7ZRApp::OnOpenRecentFile(int index) {
    CBusyGuard busy;
    if (!busy.Acquired() || index < 0 || index >= recent_.GetCount()) return;
    // A copy, because a successful open adds the path to the recent list and may reorder it.
    const std::string path = recent_.Get(index);
    // OpenDocumentFile also returns false when the user cancels the save question, so the file's
    // absence is checked separately: a cancelled open of an existing file keeps its entry.
    if (!OpenDocumentFile(path) && !Exists(path)) {
        // The entry may have moved meanwhile: remove the one that names this path.
        for (int i = 0; i < recent_.GetCount(); ++i)
            if (recent_.Get(i) == path) {
                recent_.Remove(i);
                break;
            }
    }
}

bool CT7ZRApp::OpenDocumentFile(const std::string& path) {
    if (!document_) return false;
    // Tested before SaveModified, so choosing the open file again neither asks about changes nor
    // reloads over them.
    if (SameFile(path, document_->GetPathName())) {
        services_.prompt.MessageBox(kFileAlreadyOpenedText, MB_OK | MB_ICONINFORMATION);
        return true;
    }
    if (!document_->SaveModified()) return false;
    switch (document_->OnOpenDocument(path)) {
    case CCloneSupportDoc::OpenResult::kOpened:
        // Only after a successful load, since this also updates the recent list and the title.
        document_->SetPathName(path);
        document_->SendInitialUpdate();
        return true;
    case CCloneSupportDoc::OpenResult::kMissing:
        return false;
    case CCloneSupportDoc::OpenResult::kFailed:
    default:
        // The document is as it was (path name and modified flag), and the recent entry stays.
        return true;
    }
}

void CT7ZRApp::OnAppAbout() {
    // The callback runs while the dialog is still open; the word is the one the command line is
    // compared with.
    CAboutDlg about(
        makerWord_, [this] { EnterMakerReservedMode(); }, DialogParent());
    services_.modal.RunDialog(about);
}

void CT7ZRApp::OnPrint(int commandId) {
    if (!document_ || !frame_) return;
    // The edition is needed for the code because the same bank command prints a different section
    // in each.
    const int edition = document_->GetHub()->model->GetModel();
    const int code = PrintCode(commandId, edition);
    if (code == 0) return;
    std::unique_ptr<CPrinterDC> dc = services_.printers.CreatePrinter();
    if (!dc) {
        // A print command that did nothing at all would leave the user waiting at the printer.
        services_.prompt.MessageBox(kNoPrinterText, MB_OK | MB_ICONWARNING);
        return;
    }
    // Nothing else runs while the job prints, and the window cannot be closed under it.
    CRouterBlock block(frame_->Router());
    frame_->UpdateCommandStates();
    CPrintManager(*dc, *frame_->GetListFrame(), services_.registry, document_->GetRoot())
        .Print(code, edition);
}

void CT7ZRApp::EnterMakerReservedMode() {
    if (!document_ || !frame_) return;
    CCloneManager& hub = *document_->GetHub();
    // Typing the word again once the mode is on brings no second caution box.
    if (hub.model->IsMakerReserved()) return;
    hub.ConfirmMakerReserve(MB_OKCANCEL | MB_ICONWARNING);
    // The answer is read back from the model; after a refusal the pane and the tree stay as they
    // were.
    if (!hub.model->IsMakerReserved()) return;
    frame_->SetStatusPaneText(QString::fromLatin1(kMakerReservedPaneText));
    CPaneStatusBar& bar = *frame_->StatusBar();
    CStatusPane& pane = bar.GetPane(frame_->SpecialPaneIndex());
    bar.SetTextColors(pane, QColor(255, 255, 255), QColor(255, 255, 255));
    bar.SetBackColors(pane, QColor(128, 0, 0), QColor(0, 0, 0));
    bar.RefreshPanes();
    frame_->RebuildTree();
}

QWidget* CT7ZRApp::DialogParent() {
    // Null until the frame exists, which gives a dialog no parent.
    return frame_.get();
}

void CT7ZRApp::RebuildTree() {
    // The document is made before the frame and outlives it, so its callbacks can arrive when
    // there is no frame.
    if (frame_) frame_->RebuildTree();
}

void CT7ZRApp::OnTitleChanged() {
    if (frame_) frame_->UpdateTitle();
}
