#include "clone/ui/CloneProgressDlg.h"

#include "clone/ui/DialogUnits.h"
#include "clone/ui/TransferEvents.h"
#include "model/StringTable.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

QWidget* FindMainWindow() {
    // A hidden main window is passed over; then the window of the active widget serves, and
    // without one the result is null.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && !widget->isHidden()) return widget;
    if (QWidget* active = QApplication::activeWindow()) return active->window();
    return nullptr;
}

CCloneProgressDlg::CCloneProgressDlg(int captionId)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      captionId_(captionId != 0 ? captionId : IDS_CLONE_PROGRESS_CAPTION) {
    // Template: 167 x 34 units, 9 point Arial.
    QFont font = CDialogUnits::TemplateFont("Arial", 9);
    setFont(font);
    CDialogUnits units(font);
    setFixedSize(units.Size(167, 34));

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QString::number(IDC_CLONE_PROGRESS));
    progress_->setGeometry(units.Rect(5, 6, 156, 10));

    cancel_ = new QPushButton(QString::fromLatin1(kCancelButtonText), this);
    cancel_->setObjectName(QString::number(2));
    cancel_->setGeometry(units.Rect(58, 19, 50, 12));
    // Enter must not cancel: the button is never the default one.
    cancel_->setAutoDefault(false);
    cancel_->setDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

    percent_ = new QLabel(QString::fromLatin1(kProgressPercentText), this);
    percent_->setObjectName(QString::number(IDC_CLONE_PERCENT));
    percent_->setGeometry(units.Rect(113, 24, 40, 8));
    percent_->hide();

    // Initialisation of the window: range, step, position and caption.
    progress_->setRange(minimum_, maximum_);
    progress_->setValue(0);
    setWindowTitle(QString::fromStdString(LoadString(captionId_)));
}

CCloneProgressDlg::~CCloneProgressDlg() {
    EnableOwner();
}

bool CCloneProgressDlg::Create(QWidget* parent) {
    QWidget* owner = parent ? parent->window() : FindMainWindow();
    owner_ = owner;
    // An owner that was already disabled stays out of ownerDisabled_, so closing this dialog does
    // not enable a window that someone else has blocked.
    if (owner && owner->isEnabled()) {
        owner->setEnabled(false);
        ownerDisabled_ = true;
    }
    // Asking for the id makes Qt create the native window now; before that windowHandle() is null
    // and no transient parent could be set.
    winId();
    if (!windowHandle()) {
        EnableOwner();
        return false;
    }
    if (owner) {
        if (owner->windowHandle()) windowHandle()->setTransientParent(owner->windowHandle());
        move(owner->geometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    return true;
}

void CCloneProgressDlg::EnableOwner() {
    // owner_ is a QPointer and turns null if the owner is destroyed first. Clearing the flag makes
    // a second call do nothing.
    if (ownerDisabled_ && owner_) owner_->setEnabled(true);
    ownerDisabled_ = false;
}

int CCloneProgressDlg::SetPercent(int position) {
    PumpMessages();
    int previous = progress_->value();
    progress_->setValue(std::clamp(position, minimum_, maximum_));
    return previous;
}

int CCloneProgressDlg::CheckCancel() {
    PumpMessages();
    int flag = cancelFlag_ ? 1 : 0;
    cancelFlag_ = false;
    return flag;
}

void CCloneProgressDlg::PumpMessages() {
    PumpTransferEvents();
}

void CCloneProgressDlg::reject() {
    // QDialog::reject is not called, so the dialog stays open until its owner destroys it.
    cancelFlag_ = true;
}

void CCloneProgressDlg::accept() {}

std::unique_ptr<CQtProgressDialog> CQtProgressDialog::Create(QWidget* parent, int captionId) {
    auto dialog = std::make_unique<CCloneProgressDlg>(captionId);
    if (!dialog->Create(parent)) return nullptr;
    return std::unique_ptr<CQtProgressDialog>(new CQtProgressDialog(std::move(dialog)));
}
