#pragma once
#include "clone/core/CloneRsIoShell.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

// The transfer flows on the desktop: the progress dialog, the main window's status line, the wait
// cursor, the Information dialog, and the event pump that keeps the windows painting while the
// engine waits.
class CQtTransferUi : public ICloneRsIoShell {
public:
    // Dialogs belong to parent, or without one to the application's main window.
    explicit CQtTransferUi(QWidget* parent = nullptr);
    ~CQtTransferUi() override;

    std::unique_ptr<IProgressDialog> CreateProgressDialog() override;
    // To the status sink when one is set, else to the main window's status bar.
    void SetStatusText(const std::string& text) override;
    // Timers, paints and other posted events run; keyboard and mouse input reaches the progress dialog
    // alone, so nothing the user does can start a second command in the middle of a transfer.
    void PumpEvents() override;
    void BeginWait() override;
    void EndWait() override;
    void ShowInformation(const CBlockValue& item, InformationReport report) override;

    void SetStatusSink(std::function<void(const std::string&)> sink) { statusSink_ = std::move(sink); }
    int WaitDepth() const { return waitDepth_; }

private:
    QPointer<QWidget> parent_;
    std::function<void(const std::string&)> statusSink_;
    int waitDepth_ = 0;
};
