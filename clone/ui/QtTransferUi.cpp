/*
 * Carries the transfer engine's requests to the desktop's widgets. The status line and the
 * Information dialog fall back to the main window when the parent is absent or already destroyed.
 * Waits nest through waitDepth_, and the destructor ends those still open.
 */
#include "clone/ui/QtTransferUi.h"

#include "clone/ui/CloneProgressDlg.h"
#include "clone/ui/InformationDlg.h"
#include "clone/ui/TransferEvents.h"
#include "model/StringTable.h"
#include "model/ValueDomain.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QStatusBar>

CQtTransferUi::CQtTransferUi(QWidget* parent) : parent_(parent) {}

// Override cursors are stacked application-wide, so one left behind would outlive this object.
CQtTransferUi::~CQtTransferUi() {
    while (waitDepth_ > 0) EndWait();
}

std::unique_ptr<IProgressDialog> CQtTransferUi::CreateProgressDialog() {
    return CQtProgressDialog::Create(parent_);
}

void CQtTransferUi::SetStatusText(const std::string& text) {
    if (statusSink_) {
        statusSink_(text);
        return;
    }
    QWidget* owner = parent_ ? parent_->window() : FindMainWindow();
    // An owner that is no QMainWindow has no status bar, and the text is dropped.
    if (auto* main = qobject_cast<QMainWindow*>(owner))
        main->statusBar()->showMessage(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void CQtTransferUi::PumpEvents() {
    PumpTransferEvents();
}

void CQtTransferUi::BeginWait() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++waitDepth_;
}

void CQtTransferUi::EndWait() {
    // A surplus call must not pop an override cursor that other code has set.
    if (waitDepth_ == 0) return;
    --waitDepth_;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}

void CQtTransferUi::ShowInformation(const CBlockValue& item, InformationReport report) {
    QWidget* owner = parent_ ? parent_.data() : FindMainWindow();
    // The leading :: is needed because this method hides the free function of the same name.
    if (report == InformationReport::kModel) {
        ::ShowInformation(item, owner);
        return;
    }
    CInformationDlg dialog(owner);
    // The received bytes become the comment unchanged; a negative length counts as 0.
    dialog.texts.comment.assign(reinterpret_cast<const char*>(item.GetData()),
                                static_cast<size_t>(std::max(item.GetLength(), 0)));
    dialog.texts.model = kGenericInfoModel;
    dialog.texts.keyboard = kGenericInfoModel;
    dialog.texts.revision = kGenericInfoRevision;
    dialog.texts.pllRef = kGenericInfoPllRef;
    dialog.DoModal();
}
