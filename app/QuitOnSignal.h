#pragma once
// SIGTERM, SIGINT and SIGHUP end the program as Exit does, without the save question (nobody is
// there to answer it): the event loop returns, so the settings are written and the temporary files
// removed. Killed by the default action, the program would leave both undone.
#include <QObject>

class QSocketNotifier;

class CQuitOnSignal : public QObject {
    Q_OBJECT

public:
    // Needs the application object; one at a time.
    CQuitOnSignal();
    ~CQuitOnSignal() override;

private:
    QSocketNotifier* notifier_ = nullptr;
};
