#pragma once
#include "clone/core/TransferUi.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

// Control ids of the progress dialog's template.
enum : int { IDC_CLONE_PROGRESS = 20003, IDC_CLONE_PERCENT = 20004 };

// The modeless dialog of a clone read or write. While it exists its owner (the main window) is
// disabled. It is a window of its own, not a child of the owner, so it and its Cancel button stay
// usable while the owner is disabled; Escape or Cancel only raises the Cancel flag. Its pumps let the
// user's input reach this dialog alone (PumpTransferEvents).
class CCloneProgressDlg : public QDialog {
    Q_OBJECT

public:
    // captionId 0 means "Cloning".
    explicit CCloneProgressDlg(int captionId = 0);
    ~CCloneProgressDlg() override;

    // Owner: parent, or without one the application's main window. Disables an enabled owner and
    // shows the dialog; false when it cannot be shown (the owner is enabled again).
    bool Create(QWidget* parent = nullptr);
    // Lets waiting events through, then shows position; returns the previous one.
    int SetPercent(int position);
    // Lets waiting events through (so Escape and Cancel arrive), then returns and clears the flag.
    int CheckCancel();
    // Every waiting event; input only where it is meant for this dialog.
    void PumpMessages();

    QProgressBar* ProgressBar() const { return progress_; }
    QPushButton* CancelButton() const { return cancel_; }
    QWidget* Owner() const { return owner_; }
    bool OwnerDisabled() const { return ownerDisabled_; }

protected:
    void reject() override; // Escape or Cancel
    void accept() override; // Enter: nothing

private:
    void EnableOwner();

    int captionId_;
    int minimum_ = 0, maximum_ = 100;
    bool cancelFlag_ = false;
    bool ownerDisabled_ = false;
    QPointer<QWidget> owner_;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* percent_ = nullptr;
};

// The progress dialog as the engine sees it.
class CQtProgressDialog : public IProgressDialog {
public:
    // Null when the dialog cannot be shown.
    static std::unique_ptr<CQtProgressDialog> Create(QWidget* parent = nullptr, int captionId = 0);
    void SetPercent(int percent) override { dialog_->SetPercent(percent); }
    bool CheckCancel() override { return dialog_->CheckCancel() != 0; }
    CCloneProgressDlg& Dialog() { return *dialog_; }

private:
    explicit CQtProgressDialog(std::unique_ptr<CCloneProgressDlg> dialog) : dialog_(std::move(dialog)) {}
    std::unique_ptr<CCloneProgressDlg> dialog_;
};

// The window that owns transfer dialogs when no parent is given: the application's main window.
QWidget* FindMainWindow();
