#include "adjust/ui/AdjustSession.h"

#include "adjust/core/Strings.h"

#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CQtTimerControl::CQtTimerControl(std::function<void()> tick) {
    timer_.setInterval(50);
    timer_.setTimerType(Qt::PreciseTimer);
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, tick);
    QObject::connect(&wake_, &QTimer::timeout, std::move(tick));
}

void CQtTimerControl::SetEnabled(bool enabled) {
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
        wake_.stop();
    }
}

void CQtTimerControl::WakeIn(int32_t ms) {
    if (timer_.isActive()) wake_.start(std::max<int32_t>(ms, 0));
}

int CQtMessageBox::Show(const std::string& title, const std::string& text) {
    // The text as given, CR LF included: the label breaks it like a lone LF.
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return kButtonOk;
}

CSingleInstance::CSingleInstance(const std::string& path) {
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

CSingleInstance::~CSingleInstance() {
    if (fd_ >= 0) close(fd_);
}

std::string DefaultSettingsFolder() {
    // From the environment's bytes: a folder whose name is not UTF-8 would not survive a QString.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/Vorn";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/Vorn";
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
               .toStdString() +
           "/Vorn";
}

std::string DefaultLockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder =
        runtime && *runtime ? runtime
                            : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    return folder + "/" + adjstr::kProfileName + ".lock";
}

CAdjustSession::CAdjustSession(std::unique_ptr<CSingleInstance> lock)
    : lock_(std::move(lock)), window_(std::make_unique<CAdjustWindow>()), timer_([this] {
          if (program_) program_->com().timSolid_Timer();
      }) {}

CAdjustSession::~CAdjustSession() {
    window_->SetForm(nullptr);
    timer_.SetEnabled(false);
    program_.reset();
}

std::unique_ptr<CAdjustSession> CAdjustSession::Start(const AdjustSessionOptions& options) {
    auto lock =
        std::make_unique<CSingleInstance>(options.lockPath.empty() ? DefaultLockPath() : options.lockPath);
    if (!lock->Acquired()) {
        CQtMessageBox qtBox;
        ShowMessage(options.box ? *options.box : qtBox, adjstr::kAlreadyRunning);
        return nullptr;
    }
    std::unique_ptr<CAdjustSession> s(new CAdjustSession(std::move(lock)));
    s->qtBox_.SetParent(s->window_.get());
    if (options.beep) s->window_->SetBeep(options.beep);
    const AdjustPlatform platform{s->control_,
                                  s->timer_,
                                  *s->window_,
                                  options.box ? *options.box : s->qtBox_,
                                  options.ticks ? *options.ticks : CSteadyTickSource::Instance(),
                                  options.settingsFolder.empty() ? DefaultSettingsFolder()
                                                                 : options.settingsFolder};
    s->program_ = std::make_unique<CAdjustProgram>(platform);
    s->window_->SetForm(&s->program_->mainForm());
    s->window_->show();
    return s;
}
