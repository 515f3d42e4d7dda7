#pragma once
// SIGTERM, SIGINT and SIGHUP end the program as Exit does: its windows are closed (a modified
// document gets the save question first, and Cancel keeps the program running), the event loop
// returns, the settings are written and the temporary files removed. Killed by the default action,
// the program would lose the edits without asking and leave the rest undone. A signal during a clone
// transfer takes effect once the transfer has ended.
#include <QObject>

class QSocketNotifier;

class CQuitOnSignal : public QObject {
    Q_OBJECT

public:
    // Needs the application object; one at a time.
    CQuitOnSignal();
    ~CQuitOnSignal() override;

private:
    void QuitWhenNoTransfer();

    QSocketNotifier* notifier_ = nullptr;
};
