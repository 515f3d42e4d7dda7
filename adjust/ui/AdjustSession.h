#pragma once
// The adjust utility assembled on Qt: single instance, window, serial control, timer, message box
// and the program, started as the program starts; the pieces tests replace are options.
#include "adjust/core/AdjustProgram.h"
#include "adjust/ui/AdjustWindow.h"
#include "adjust/ui/QtCommControl.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <string>

// The 50 ms timer of the main loop, and the single passes asked for between its ticks.
class CQtTimerControl final : public ITimerControl {
public:
    explicit CQtTimerControl(std::function<void()> tick);
    void SetEnabled(bool enabled) override;
    void WakeIn(int32_t ms) override;
    QTimer& timer() { return timer_; }

private:
    QTimer timer_;
    QTimer wake_;
};

// QMessageBox with the warning icon, OK, and plain text.
class CQtMessageBox final : public IMessageBoxSeam {
public:
    explicit CQtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    int Show(const std::string& title, const std::string& text) override;

private:
    QWidget* parent_;
};

// A lock that only one running copy of the user's can hold: flock on a file in a folder that only
// the user can have made, so that no other user can take it first or put something in its place.
class CSingleInstance {
public:
    // The lock file in the user's lock folder: runtimeFolder ($XDG_RUNTIME_DIR) when it is the user's
    // own 0700 folder, else <tempFolder>/WKT7ZR-<uid>, made 0700 and used only while it is a real
    // folder, the user's own, mode 0700.
    CSingleInstance(const char* runtimeFolder, const std::string& tempFolder);
    // The lock file at path.
    explicit CSingleInstance(const std::string& path);
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;
    bool Acquired() const { return fd_ >= 0; }
    // Another copy holds the lock.
    bool HeldElsewhere() const { return heldElsewhere_; }
    // Neither: why no lock could be had, naming the folder or the file.
    const std::string& Problem() const { return problem_; }
    const std::string& Path() const { return path_; }

private:
    void Lock(int folderFd, const std::string& name);

    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string problem_;
    std::string path_;
};

struct AdjustSessionOptions {
    IMessageBoxSeam* box = nullptr;     // default: the Qt message box
    const ITickSource* ticks = nullptr; // default: the steady clock
    std::function<void()> beep;         // default: the desktop bell
    std::string settingsFolder;         // default: $XDG_CONFIG_HOME/Vorn
    std::string lockPath;               // default: WKT7ZRADJ.lock in the user's lock folder
};

std::string DefaultSettingsFolder();

class CAdjustSession {
public:
    // Start-up; the window is shown. Null when another copy runs or no lock can be had: the message
    // has been shown and exitStatus (when given) is the program's status, 0 or 1.
    static std::unique_ptr<CAdjustSession> Start(const AdjustSessionOptions& options = {},
                                                 int* exitStatus = nullptr);
    ~CAdjustSession();

    CAdjustWindow& window() { return *window_; }
    CAdjustProgram& program() { return *program_; }
    CQtCommControl& control() { return control_; }
    CQtTimerControl& timer() { return timer_; }

private:
    explicit CAdjustSession(std::unique_ptr<CSingleInstance> lock);

    std::unique_ptr<CSingleInstance> lock_;
    CQtMessageBox qtBox_;
    std::unique_ptr<CAdjustWindow> window_;
    CQtCommControl control_;
    CQtTimerControl timer_;
    std::unique_ptr<CAdjustProgram> program_;
};
