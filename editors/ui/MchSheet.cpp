/*
 * Shows one bank of channels and carries the row commands between the selected row, the channel
 * form and the document tree. The form interprets rows and changes the tree; after a successful
 * paste, reset, delete or insert the sheet refreshes its rows and marks the document modified.
 * Delete and Insert refresh through OnUpdate with the sheet itself as hint, the other two reload a
 * single row.
 */
#include "editors/ui/MchSheet.h"

#include "docview/ShellFrame.h"
#include "editors/forms/MchNodes.h"
#include "editors/ui/MchDlg.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <span>
#include <stdexcept>

namespace {
// The wait cursor while channels move.
class CWaitCursorScope {
public:
    // Override cursors are stacked, so each one set needs exactly one restore; the scope pairs
    // them on every way out.
    CWaitCursorScope() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursorScope() { QGuiApplication::restoreOverrideCursor(); }
};
} // namespace

CT7ZRMchSheet::CT7ZRMchSheet(CViewContext& context, int edition)
    : CListSheet(context, MchSheetDescriptor(edition)), form_(edition) {
    SetClipboardFormat(form_.GetClipboardFormat());
}

CNode& CT7ZRMchSheet::Mch() const {
    CNode* mch = FindByPath(Shell(), "Mch");
    if (!mch) throw std::logic_error("a channel sheet without a document tree");
    return *mch;
}

void CT7ZRMchSheet::MarkModified() {
    SetDocumentModified(Shell(), true);
}

void CT7ZRMchSheet::OnUpdate(CView* sender, CView* hint) {
    if (hint != this) return;
    // The bank must be set before Rebuild, and both must come before the row count and base are
    // read from the form.
    form_.SetBank(GetBankNumber());
    form_.Rebuild(Mch());
    SetRowCount(form_.GetRowCount(), form_.GetRowBase());
    CListSheet::OnUpdate(sender, hint);
}

std::string CT7ZRMchSheet::GetPrintTitle() const {
    return form_.PrintTitle();
}

void CT7ZRMchSheet::LoadRow(int row) {
    std::vector<std::string> cells = form_.RowTexts(Mch(), row);
    for (size_t column = 0; column < cells.size(); ++column)
        SetCellText(row, static_cast<int>(column), cells[column]);
}

void CT7ZRMchSheet::EditItem() {
    int row = GetSelectedRow();
    if (!form_.IsChannelRow(row) || !GetFrame()) return;
    const int channel = form_.ChannelOfRow(row);
    CT7ZRMchDlg dialog(form_.GetEdition(), Shell(), channel, GetBankNumber(), this);
    // Held until the method returns, so the flag also covers the reload and the reset below. If it
    // is already taken, no dialog opens.
    CBusyGuard busy;
    if (!busy.Acquired()) return;
    if (dialog.DoModal(GetFrame()->Modal()) != IDOK) return;
    ReloadRow(row);
    // Left without a RX frequency, the channel is not in use: it becomes the template again.
    if (GetChildInt(&MchFields(Mch(), channel), "ChOn") == 0) ResetRow(row + 1);
}

void CT7ZRMchSheet::CopyRow() {
    std::optional<CT7ZRMchRecord> record = form_.CopyRow(Mch(), GetSelectedRow());
    if (!record) return;
    const CT7ZRMchRecord::Bytes& bytes = record->GetBytes();
    // The byte array copies the record's bytes, which end with this method. The clipboard takes
    // ownership of the data, hence the release.
    auto data = std::make_unique<QMimeData>();
    data->setData(
        QString::fromLatin1(form_.GetClipboardFormat()),
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void CT7ZRMchSheet::PasteRow() {
    const int row = GetSelectedRow();
    if (!form_.IsChannelRow(row)) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString format = QString::fromLatin1(form_.GetClipboardFormat());
    if (!data || !data->hasFormat(format)) return;
    // The span below only points into this array, so it has to stay a named variable during the
    // call.
    const QByteArray block = data->data(format);
    if (!form_.PasteRow(Mch(), row,
                        std::span(reinterpret_cast<const uint8_t*>(block.constData()),
                                  static_cast<size_t>(block.size()))))
        return;
    ReloadRow(row);
    MarkModified();
}

// row counts from 1: with row 4 selected ClearRow passes 5, and ReloadRow gets 4 again. Without a
// selection 0 arrives here.
void CT7ZRMchSheet::ResetRow(int row) {
    if (!form_.ResetRow(Mch(), row)) return;
    ReloadRow(row - 1);
    MarkModified();
}

void CT7ZRMchSheet::ClearRow() {
    ResetRow(GetSelectedRow() + 1);
}

void CT7ZRMchSheet::DeleteRow() {
    // Starts empty: the wait cursor appears only when the form calls the function it is given. An
    // early return restores the cursor as well.
    std::optional<CWaitCursorScope> wait;
    if (!form_.DeleteRow(Mch(), GetSelectedRow(), GetFrame()->Prompt(), [&] { wait.emplace(); })) return;
    // Passing the sheet as hint gets past the test at the top of OnUpdate and rebuilds the whole
    // bank, since more rows than the selected one may have changed.
    OnUpdate(nullptr, this);
    wait.reset();
    MarkModified();
}

void CT7ZRMchSheet::InsertRow() {
    std::optional<CWaitCursorScope> wait;
    if (!form_.InsertRow(Mch(), GetSelectedRow(), GetFrame()->Prompt(), [&] { wait.emplace(); })) return;
    OnUpdate(nullptr, this);
    wait.reset();
    MarkModified();
}

void CT7ZRMchSheet::UpdateStatusText() {
    ShowStatusText(form_.StatusText(Mch(), GetSelectedRow()));
}

CT7ZRMchLMRSheet::CT7ZRMchLMRSheet(CViewContext& context) : CT7ZRMchSheet(context, kEditionLMR) {}

CT7ZRMchPMRSheet::CT7ZRMchPMRSheet(CViewContext& context) : CT7ZRMchSheet(context, kEditionPMR) {}
