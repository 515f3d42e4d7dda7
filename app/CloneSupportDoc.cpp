#include "app/CloneSupportDoc.h"

#include "clone/core/CloneFileIoManager.h"
#include "clone/core/CloneRsIoManager.h"
#include "clone/core/Profile.h"
#include "clone/core/TempFile.h"
#include "docview/CommandIds.h"
#include "docview/Modal.h"
#include "docview/WaitCursor.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {
constexpr char kProfileModel[] = "Model";
constexpr char kProfileModelVer[] = "ModelVer";
// Far more than the longest clone data file (768 lines of 16 bytes come to about 33 KB).
constexpr qint64 kMaxCloneFileSize = 4 << 20;

constexpr CloneAddressRange kGenericSaveRanges[] = {{0x0000, 0x0FFF}, kCloneRangeEnd};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// The lines of data, each without its line end (LF, or CR LF); a last line without one counts too.
QList<QByteArray> SplitLines(const QByteArray& data) {
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}
} // namespace

CCloneSupportDoc::CCloneSupportDoc(IDocumentHost& host, IProfile& profile) : host_(host), profile_(profile) {}

CCloneSupportDoc::~CCloneSupportDoc() {
    if (hub_ && hub_->model)
        profile_.WriteProfileInt(kProfileModel, kProfileModelVer, hub_->model->GetModel());
    hub_.reset();
    tempFile_.reset();
}

void CCloneSupportDoc::Setup(std::unique_ptr<CCloneManager> hub) {
    hub_ = std::move(hub);
    hub_->model->SetModel(profile_.GetProfileInt(kProfileModel, kProfileModelVer, 0), 0);
    hub_->ResetToDefaults();
    tempFile_ = std::make_unique<CTempFile>("~WK");
    ClearModified();
    AddCommands();
}

void CCloneSupportDoc::AddCommands() {
    // A command that finds the busy flag set does nothing and says nothing.
    auto guarded = [](auto action) {
        return [action] {
            CBusyGuard busy;
            if (busy.Acquired()) action();
        };
    };
    Commands()
        .OnRange(
            ID_COM1, ID_COM4,
            [this](int id) {
                if (CCloneRsIoDriver* driver = GetDriver()) driver->SetPort(id - ID_COM1 + 1);
            },
            [this](CCmdUI& ui) {
                CCloneRsIoDriver* driver = GetDriver();
                ui.Enable(driver != nullptr);
                ui.SetCheck(driver && driver->GetPort() == ui.GetId() - ID_COM1 + 1);
            })
        .On(
            ID_SPEED_NORMAL, [this] { GetDriver()->SetSpeedMode(1); },
            [this](CCmdUI& ui) { ui.SetCheck(GetDriver()->GetSpeedMode() == 1); })
        .On(
            ID_SPEED_HIGH, [this] { GetDriver()->SetSpeedMode(2); },
            [this](CCmdUI& ui) { ui.SetCheck(GetDriver()->GetSpeedMode() == 2); })
        .On(ID_CLONE_READ, guarded([this] { GetDriver()->CloneRead(); }))
        .On(ID_CLONE_WRITE, guarded([this] { GetDriver()->CloneWrite(); }))
        .On(ID_CLONE_INFO, guarded([this] { GetDriver()->ReadInformation(); }))
        .On(ID_FILE_SAVE, guarded([this] { DoFileSave(); }))
        .On(ID_FILE_SAVE_AS, guarded([this] { DoSave(); }));
}

CCloneRsIoDriver* CCloneSupportDoc::GetDriver() const {
    return GetCloneRsIoManager(hub_.get());
}

const std::string& CCloneSupportDoc::GetTempPath() const {
    static const std::string none;
    return tempFile_ ? tempFile_->GetPath() : none;
}

void CCloneSupportDoc::SetModifiedFlag(bool modified) {
    CDocument::SetModifiedFlag(modified);
}

bool CCloneSupportDoc::IsModified() const {
    return CDocument::IsModified() || GetRoot().IsModifiedTree();
}

void CCloneSupportDoc::ClearModified() {
    CDocument::SetModifiedFlag(false);
    GetRoot().ClearModifiedTree();
}

std::span<const CloneAddressRange> CCloneSupportDoc::GetSaveRanges() const {
    return kGenericSaveRanges;
}

void CCloneSupportDoc::SetPathName(const std::string& path) {
    CDocument::SetPathName(path);
    host_.AddToRecentFileList(path);
    host_.OnTitleChanged();
}

void CCloneSupportDoc::ClearPathName() {
    CDocument::ClearPathName();
    host_.OnTitleChanged();
}

CCloneSupportDoc::OpenResult CCloneSupportDoc::OnOpenDocument(const std::string& path) {
    CWaitCursor wait;
    // A device or a pipe would be read without end (a pipe's open alone can wait for ever), a huge
    // file into memory whole: only a regular file is read, and only as far as a clone data file goes.
    QFile archive(FromUtf8(path));
    if (const QFileInfo info(archive); info.exists() && !info.isFile()) {
        host_.Prompt().MessageBox("Cannot open " + path + ": it is not a regular file.",
                                  MB_OK | MB_ICONERROR);
        return OpenResult::kFailed;
    }
    if (!archive.open(QIODevice::ReadOnly)) {
        const bool missing = !archive.exists();
        const std::string reason = missing ? "the file does not exist" : Latin1(archive.errorString());
        host_.Prompt().MessageBox("Cannot open " + path + ": " + reason + ".", MB_OK | MB_ICONERROR);
        return missing ? OpenResult::kMissing : OpenResult::kFailed;
    }
    const QByteArray data = archive.read(kMaxCloneFileSize + 1);
    const bool readFailed = archive.error() != QFileDevice::NoError;
    archive.close();
    if (readFailed) {
        host_.Prompt().MessageBox("Cannot open " + path + ": " + Latin1(archive.errorString()) + ".",
                                  MB_OK | MB_ICONERROR);
        return OpenResult::kFailed;
    }
    if (data.size() > kMaxCloneFileSize) {
        host_.Prompt().MessageBox(kUnexpectedFileFormatText, MB_OK | MB_ICONWARNING);
        return OpenResult::kFailed;
    }

    // The archive's lines go through the temporary file to the clone-file manager.
    QFile temp(FromUtf8(GetTempPath()));
    bool copied = tempFile_ && tempFile_->IsValid() && temp.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QByteArray& line : copied ? SplitLines(data) : QList<QByteArray>())
        if (temp.write(line) != line.size() || temp.write("\n", 1) != 1) copied = false;
    if (temp.isOpen() && !temp.flush()) copied = false;
    temp.close();
    if (!copied) {
        host_.Prompt().MessageBox("Cannot open " + path + ": the temporary file " + GetTempPath() +
                                      " cannot be written.",
                                  MB_OK | MB_ICONERROR);
        return OpenResult::kFailed;
    }

    // A file must name every address that Save writes: an address it left out would keep the bytes
    // of the document open before, shown and saved again under the new file's name.
    std::string status;
    GetCloneFileIoManager(hub_.get())
        ->LoadCoveringImage(status, GetTempPath(), hub_->Image(), GetSaveRanges());
    if (status != kCloneStatusOk) {
        host_.Prompt().MessageBox(kUnexpectedFileFormatText, MB_OK | MB_ICONWARNING);
        return OpenResult::kFailed;
    }
    // The edition follows from the image itself; an opened file is not normalised.
    hub_->DistributeImage();
    ClearModified();
    return OpenResult::kOpened;
}

bool CCloneSupportDoc::SaveFailed(const std::string& path, const QString& reason) {
    host_.Prompt().MessageBox("Cannot save " + path + ": " + Latin1(reason) + ".", MB_OK | MB_ICONERROR);
    return false;
}

bool CCloneSupportDoc::OnSaveDocument(const std::string& path) {
    CWaitCursor wait;
    if (!tempFile_ || !tempFile_->IsValid())
        return SaveFailed(
            path, QStringLiteral("there is no temporary file (%1)")
                      .arg(QString::fromLocal8Bit(std::strerror(tempFile_ ? tempFile_->GetError() : 0))));
    hub_->CollectImage();
    std::string status;
    const std::span<const CloneAddressRange> ranges = GetSaveRanges();
    GetCloneFileIoManager(hub_.get())->SaveImage(status, GetTempPath(), ranges, hub_->Image());
    if (status != kCloneStatusOk)
        return SaveFailed(path, QStringLiteral("the temporary file %1 cannot be written (%2)")
                                    .arg(FromUtf8(GetTempPath()), FromUtf8(status)));

    QFile temp(FromUtf8(GetTempPath()));
    if (!temp.open(QIODevice::ReadOnly)) return SaveFailed(path, temp.errorString());
    const QByteArray data = temp.readAll();
    temp.close();

    // The new file replaces the old one only when it is complete.
    QSaveFile archive(FromUtf8(path));
    if (!archive.open(QIODevice::WriteOnly)) return SaveFailed(path, archive.errorString());
    for (const QByteArray& line : SplitLines(data)) {
        archive.write(line);
        archive.write("\r\n", 2);
    }
    if (!archive.commit()) return SaveFailed(path, archive.errorString());

    ClearModified();
    SetPathName(path);
    return true;
}

bool CCloneSupportDoc::SaveModified() {
    if (!IsModified()) return true;
    const int answer =
        host_.Prompt().MessageBox("Save changes to " + GetTitle() + "?", MB_YESNOCANCEL | MB_ICONWARNING);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) return DoFileSave();
    return true;
}

bool CCloneSupportDoc::DoFileSave() {
    if (GetPathName().empty()) return DoSave();
    return OnSaveDocument(GetPathName());
}

bool CCloneSupportDoc::DoSave() {
    QString proposed = GetPathName().empty() ? QDir::current().filePath(FromUtf8(GetTitle() + ".kdt"))
                                             : FromUtf8(GetPathName());
    const QString chosen = host_.Modal().GetSaveFileName(host_.DialogParent(), proposed);
    if (chosen.isEmpty()) return false;
    return OnSaveDocument(chosen.toStdString());
}

CT7ZRCloneSupportDoc::CT7ZRCloneSupportDoc(IDocumentHost& host, IProfile& profile, CloneRsIoServices services,
                                           const IPasswordProvider* passwords)
    : CCloneSupportDoc(host, profile) {
    if (!services.prompt) services.prompt = &host.Prompt();
    Setup(CreateT7ZRCloneHub(GetShellContext(), services, passwords));
}

std::span<const CloneAddressRange> CT7ZRCloneSupportDoc::GetSaveRanges() const {
    return kFileSaveRanges;
}

CT7ZRDoc::CT7ZRDoc(IDocumentHost& host, IProfile& profile, CloneRsIoServices services,
                   const IPasswordProvider* passwords)
    : CT7ZRCloneSupportDoc(host, profile, services, passwords) {}
