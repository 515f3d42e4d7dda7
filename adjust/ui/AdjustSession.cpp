/*
 * Builds the running utility around a held file lock: the lock is taken first, and without it no
 * window is made. The window, serial control and timer then go to the program as one platform, and
 * the program's main form is attached to the window before it is shown. From there two timers
 * drive timSolid_Timer, which is skipped while no program exists. Teardown detaches the form,
 * stops the timers and then destroys the program.
 */
#include "adjust/ui/AdjustSession.h"

#include "adjust/core/Strings.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

CQtTimerControl::CQtTimerControl(std::function<void()> tick) {
    timer_.setInterval(50);
    timer_.setTimerType(Qt::PreciseTimer);
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    // The first connection copies tick and the second may move it, so their order matters.
    QObject::connect(&timer_, &QTimer::timeout, tick);
    QObject::connect(&wake_, &QTimer::timeout, std::move(tick));
}

void CQtTimerControl::SetEnabled(bool enabled) {
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
        // A pass asked for through WakeIn must not arrive after the timer was disabled.
        wake_.stop();
    }
}

// Ignored while the main timer is stopped. A new call replaces a pass still pending, since start
// resets a single-shot timer; a negative wait counts as 0.
void CQtTimerControl::WakeIn(int32_t ms) {
    if (timer_.isActive()) wake_.start(std::max<int32_t>(ms, 0));
}

int CQtMessageBox::Show(const std::string& title, const std::string& text) {
    // The text as given, CR LF included: the label breaks it like a lone LF. The utility's own texts
    // are plain ASCII; a path in one shows as the file system encodes it.
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QFile::decodeName(QByteArray::fromStdString(text)), QMessageBox::Ok, parent_);
    // Otherwise a path or message that looks like markup could be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return kButtonOk;
}

namespace {
constexpr char kLockFileName[] = "WKT7ZRADJ.lock";

std::string ErrorText(int error) {
    return std::strerror(error);
}

// A folder that only this user can have made, opened: a real folder (no link to one), owned by the
// user, mode 0700. Checked on the open folder, so nothing can be swapped in between. -1 when it is
// not one; then problem says why.
int OpenOwnFolder(const std::string& path, std::string& problem) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, because lstat may overwrite errno; lstat itself only serves to word the
        // problem.
        const int error = errno;
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            problem = "is a symbolic link, not a folder";
        else if (error == ENOTDIR)
            problem = "is not a folder";
        else
            problem = "cannot be opened (" + ErrorText(error) + ")";
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        problem = "cannot be examined (" + ErrorText(errno) + ")";
    } else if (st.st_uid != geteuid()) {
        problem = "belongs to another user";
    } else if ((st.st_mode & 0777) != 0700) {
        char mode[8];
        // Four octal digits, so a folder with the usual open rights is reported as 0755.
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 0777));
        problem = std::string("has mode ") + mode + ", not 0700";
    } else {
        // The caller now owns the descriptor and closes it; the failing branches fall through to
        // the close below.
        return fd;
    }
    close(fd);
    return -1;
}
} // namespace

CSingleInstance::CSingleInstance(const char* runtimeFolder, const std::string& tempFolder) {
    std::string problem;
    // A null, empty or relative runtime folder goes straight to the temporary folder.
    if (runtimeFolder && runtimeFolder[0] == '/') {
        const int folderFd = OpenOwnFolder(runtimeFolder, problem);
        if (folderFd >= 0) {
            path_ = std::string(runtimeFolder) + "/" + kLockFileName;
            Lock(folderFd, kLockFileName);
            close(folderFd);
            // Lock's outcome is final here, even a failure: trying the temporary folder next could
            // let a second copy lock a different file.
            return;
        }
    }
    // A runtime folder that is not the user's own (one carried over by su, say) is not used.
    const std::string folder =
        (tempFolder == "/" ? std::string() : tempFolder) + "/WKT7ZR-" + std::to_string(geteuid());
    // For /tmp and user 1000 this gives /tmp/WKT7ZR-1000/WKT7ZRADJ.lock. Lock needs path_ set
    // beforehand for its messages.
    path_ = folder + "/" + kLockFileName;
    // The runtime folder's problem is dropped; below, an empty text means that the folder was made
    // or already exists.
    problem.clear();
    if (mkdir(folder.c_str(), 0700) == 0)
        chmod(folder.c_str(), 0700); // whatever the umask took away
    else if (errno != EEXIST)
        problem = "cannot be made (" + ErrorText(errno) + ")";
    // A folder that already existed passes the same checks as one just made.
    const int folderFd = problem.empty() ? OpenOwnFolder(folder, problem) : -1;
    if (folderFd < 0) {
        problem_ = "the folder for its lock file, " + folder + ", " + problem + ".";
        return;
    }
    Lock(folderFd, kLockFileName);
    close(folderFd);
}

CSingleInstance::CSingleInstance(const std::string& path) : path_(path) {
    // AT_FDCWD makes a relative path count from the current folder.
    Lock(AT_FDCWD, path);
}

void CSingleInstance::Lock(int folderFd, const std::string& name) {
    const int fd = openat(folderFd, name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        problem_ = "the lock file " + path_ + " cannot be made (" + ErrorText(errno) + ").";
        return;
    }
    // Does not wait. EWOULDBLOCK means another open of the file holds the lock, which is reported
    // apart from real errors.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            heldElsewhere_ = true;
        else
            problem_ = "the lock file " + path_ + " cannot be locked (" + ErrorText(errno) + ").";
        close(fd);
        return;
    }
    // Kept open for the object's lifetime, because closing it gives up the lock; the file itself
    // stays behind.
    fd_ = fd;
}

CSingleInstance::~CSingleInstance() {
    if (fd_ >= 0) close(fd_);
}

std::string DefaultSettingsFolder() {
    // From the environment's bytes: a folder whose name is not UTF-8 would not survive a QString.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative value is passed over, as it would depend on the folder the utility was started
    // from.
    if (config && config[0] == '/') return std::string(config) + "/Vorn";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/Vorn";
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
               .toStdString() +
           "/Vorn";
}

CAdjustSession::CAdjustSession(std::unique_ptr<CSingleInstance> lock)
    : lock_(std::move(lock)), window_(std::make_unique<CAdjustWindow>()), timer_([this] {
          // Null until Start has built the program.
          if (program_) program_->com().timSolid_Timer();
      }) {}

CAdjustSession::~CAdjustSession() {
    // Detached first, so that window events during teardown no longer reach a form that is about
    // to go. The program is then destroyed while the window, control and timer it was given still
    // exist.
    window_->SetForm(nullptr);
    timer_.SetEnabled(false);
    program_.reset();
}

std::unique_ptr<CAdjustSession> CAdjustSession::Start(const AdjustSessionOptions& options, int* exitStatus) {
    auto lock = options.lockPath.empty() ? std::make_unique<CSingleInstance>(std::getenv("XDG_RUNTIME_DIR"),
                                                                             QDir::tempPath().toStdString())
                                         : std::make_unique<CSingleInstance>(options.lockPath);
    if (!lock->Acquired()) {
        // Has no parent, since no window exists yet.
        CQtMessageBox qtBox;
        IMessageBoxSeam& box = options.box ? *options.box : qtBox;
        if (lock->HeldElsewhere()) {
            ShowMessage(box, adjstr::kAlreadyRunning);
            if (exitStatus) *exitStatus = 0;
        } else {
            // Not a second copy: without its lock the utility cannot run, and says why.
            const std::string text = std::string(adjstr::kProgramTitle) + " cannot start: " + lock->Problem();
            std::fprintf(stderr, "%s\n", text.c_str());
            ShowMessage(box, text);
            if (exitStatus) *exitStatus = 1;
        }
        return nullptr;
    }
    std::unique_ptr<CAdjustSession> s(new CAdjustSession(std::move(lock)));
    // qtBox_ is constructed before window_, so its parent can only be set now.
    s->qtBox_.SetParent(s->window_.get());
    if (options.beep) s->window_->SetBeep(options.beep);
    // Refers to members of the session, which lives on the heap, so they stay where they are when
    // the pointer is returned.
    const AdjustPlatform platform{s->control_,
                                  s->timer_,
                                  *s->window_,
                                  options.box ? *options.box : s->qtBox_,
                                  options.ticks ? *options.ticks : CSteadyTickSource::Instance(),
                                  options.settingsFolder.empty() ? DefaultSettingsFolder()
                                                                 : options.settingsFolder};
    s->program_ = std::make_unique<CAdjustProgram>(platform);
    // Until here the window has no form, so events set off while the program is being built end in
    // the window.
    s->window_->SetForm(&s->program_->mainForm());
    s->window_->show();
    return s;
}
