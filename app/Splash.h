#pragma once
// The splash screen: its own window over the new main window, gone after its display time or soon
// after the first key or mouse press anywhere in the program.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CSplashDialog : public QDialog {
    Q_OBJECT

public:
    explicit CSplashDialog(QWidget* parent);
    // Restarts the timer (timer 1) with ms.
    void RestartTimer(int ms);
    QTimer& Timer() { return timer_; }

private:
    QTimer timer_;
};

// The program's splash state: one splash at most.
class CSplash : public QObject {
    Q_OBJECT

public:
    CSplash();
    ~CSplash() override;

    void EnableSplash(bool enable) { enabled_ = enable; }
    bool IsEnabled() const { return enabled_; }
    void SetSplashTime(int ms) { time_ = ms; }
    // When enabled and none exists: the splash, centred, over frame, for the display time.
    void ShowSplash(QWidget* frame);
    // A key or button press restarts the timer at 1 ms; true then. Nothing is consumed.
    bool PreTranslateAppMessage(const QEvent* event);
    void HideSplash();
    void CloseSplash();
    // The splash over its main window again once that shows (an X11 window manager may map the
    // main window over the splash that came first).
    void RaiseSplash();
    CSplashDialog* Dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<CSplashDialog> dialog_;
    QPointer<QWidget> frame_;
    bool enabled_ = false;
    int time_ = 5000;
};
