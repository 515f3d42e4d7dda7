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

// A lock that only one running copy can hold (flock on a file in the user's runtime folder).
class CSingleInstance {
public:
    explicit CSingleInstance(const std::string& path);
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;
    bool Acquired() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct AdjustSessionOptions {
    IMessageBoxSeam* box = nullptr;     // default: the Qt message box
    const ITickSource* ticks = nullptr; // default: the steady clock
    std::function<void()> beep;         // default: the desktop bell
    std::string settingsFolder;         // default: $XDG_CONFIG_HOME/Vorn
    std::string lockPath;               // default: $XDG_RUNTIME_DIR/WKT7ZRADJ.lock
};

std::string DefaultSettingsFolder();
std::string DefaultLockPath();

class CAdjustSession {
public:
    // Start-up; null when another copy runs (its message has been shown). The window is shown.
    static std::unique_ptr<CAdjustSession> Start(const AdjustSessionOptions& options = {});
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
