#pragma once
// The cloning program's application: start-up in its fixed order, the one document, the main frame,
// the application's commands (File New, New with defaults, Open with the test for the file already
// open, the recent files, About, printing) and maker-reserved mode.
#include "app/CloneSupportDoc.h"
#include "app/RecentFileList.h"
#include "app/Splash.h"
#include "docview/CmdTarget.h"

#include <QStringList>

#include <memory>

class CEditorRegistry;
class CQtTransferUi;
class CSoundBeeper;
class CT7ZRMainFrame;
class ICloneRsIoShell;
class IClock;
class IModalRunner;
class IPrinterFactory;
class IBeeper;

// The seams the program runs on; the program passes the real ones, tests scripted ones. All must
// outlive the application object.
struct AppServices {
    IProfile& profile;
    IPrompt& prompt;
    IModalRunner& modal;
    IPrinterFactory& printers;
    const CEditorRegistry& registry;
    ICloneRsIoShell* transferShell = nullptr; // null: the desktop's (progress dialog, status line)
    IBeeper* beeper = nullptr;                // null: the sound card, or the desktop bell
    IClock* clock = nullptr;                  // null: the steady clock
};

// What the command line asked for: only the maker-reserved switch and the switches that turn the
// splash off have an effect; file names are not opened.
struct CCloneCommandLineInfo {
    bool makerReserved = false;
    bool showSplash = true;
    // For each flag ("/x" or "-x"): x equal to word ignoring case sets the maker-reserved switch;
    // "Embedding" and "Automation" turn the splash off.
    static CCloneCommandLineInfo Parse(const QStringList& arguments, const QString& word);
};

class CT7ZRApp : public CCmdTarget, public IDocumentHost {
public:
    explicit CT7ZRApp(AppServices services);
    // ExitInstance, if it has not run yet.
    ~CT7ZRApp() override;

    // Start-up after the single-instance test: settings and recent files, the command line, the
    // splash, File New (the document, then the main frame, then the views' initial update), the
    // window shown, then maker-reserved mode when the switch was given. False when it failed.
    bool InitInstance(const QStringList& arguments);
    // Saves the recent files; the main frame goes, then the document (which saves the edition and
    // the port settings).
    void ExitInstance();

    CT7ZRDoc* GetDocument() const { return document_.get(); }
    CT7ZRMainFrame* GetMainFrame() const { return frame_.get(); }
    CSplash& Splash() { return splash_; }
    CRecentFileList& RecentFiles() { return recent_; }
    const CCloneCommandLineInfo& CommandLine() const { return commandLine_; }
    // The maker-reserved switch word ([Settings] MakerReservedWord, default "KLOMBAT").
    const QString& MakerReservedWord() const { return makerWord_; }

    // The commands.
    void OnFileNew();
    void OnFileNewWithDefaults();
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnAppAbout();
    void OnPrint(int commandId);
    // Opens path unless it is the file already open (which only says so). False when the file does
    // not exist or the user kept the modified document; true otherwise, also when the file was not
    // valid (the document is then as it was).
    bool OpenDocumentFile(const std::string& path);
    // The caution box; on OK the red pane and the "Maker Reserved" tree item.
    void EnterMakerReservedMode();

    // IDocumentHost
    IPrompt& Prompt() override { return services_.prompt; }
    IModalRunner& Modal() override { return services_.modal; }
    QWidget* DialogParent() override;
    void RunFileNew() override { OnFileNew(); }
    void RebuildTree() override;
    void OnTitleChanged() override;
    void AddToRecentFileList(const std::string& path) override { recent_.Add(path); }

private:
    void AddCommands();
    bool CreateDocumentAndFrame();

    AppServices services_;
    CSplash splash_;
    CRecentFileList recent_;
    CCloneCommandLineInfo commandLine_;
    QString makerWord_;
    std::unique_ptr<CQtTransferUi> transferUi_;
    std::unique_ptr<CSoundBeeper> beeper_;
    std::unique_ptr<IPasswordProvider> passwords_;
    std::unique_ptr<CT7ZRDoc> document_;
    std::unique_ptr<CT7ZRMainFrame> frame_;
    bool exited_ = false;
};

// The settings' factory password and passcode of the default images ([Settings]
// "DefaultUserPassword" and "DefaultDealerPasscode"; the built-in values when missing or malformed).
std::unique_ptr<IPasswordProvider> MakeProfilePasswords(const IProfile& profile);
