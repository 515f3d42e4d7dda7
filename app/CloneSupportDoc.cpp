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

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kProfileModel[] = "Model";
constexpr char kProfileModelVer[] = "ModelVer";
// Far more than the longest clone data file (768 lines of 16 bytes come to about 33 KB).
constexpr size_t kMaxCloneFileSize = 4 << 20;

// The kCloneRangeEnd entry closes the list and is itself part of the span that GetSaveRanges
// returns.
constexpr CloneAddressRange kGenericSaveRanges[] = {{0x0000, 0x0FFF}, kCloneRangeEnd};

// What the operating system says about an errno value, in the local encoding like the names.
std::string Reason(int error) {
    return std::strerror(error);
}

// The lines of data, each without its line end (LF, or CR LF); a last line without one counts too.
QList<QByteArray> SplitLines(const QByteArray& data) {
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

enum class ReadOutcome { kRead, kMissing, kNotRegular, kFailed };

// Reads the regular file at path (its bytes), at most limit bytes of it. A device or a pipe would be
// read without end (a pipe's open alone can wait for ever, and opening a device can act on it): only
// a regular file is opened. error gets the errno value of a failure.
ReadOutcome ReadRegularFile(const std::string& path, size_t limit, QByteArray& data, int& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return ReadOutcome::kNotRegular;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error = errno;
        return error == ENOENT || error == ENOTDIR ? ReadOutcome::kMissing : ReadOutcome::kFailed;
    }
    // It may have been replaced since.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadOutcome::kNotRegular;
    }
    data.clear();
    char buffer[1 << 16];
    while (static_cast<size_t>(data.size()) < limit) {
        const ssize_t n =
            ::read(fd, buffer, std::min(sizeof buffer, limit - static_cast<size_t>(data.size())));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            ::close(fd);
            return ReadOutcome::kFailed;
        }
        if (n == 0) break;
        data.append(buffer, n);
    }
    ::close(fd);
    return ReadOutcome::kRead;
}

// Writes data over the file at path (its bytes), created or emptied; false with error set when that fails.
bool WriteWholeFile(const std::string& path, const QByteArray& data, int& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        error = errno;
        return false;
    }
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            ::close(fd);
            return false;
        }
        done += n;
    }
    if (::close(fd) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// The file dialogs take and give names as they show them, and a name that is not valid in the file
// system's encoding does not come back as its bytes. Where the chosen path begins with the folders
// (and the file) of the proposed one, those keep the bytes they had; the rest is encoded as typed.
std::string ChosenPath(const QString& chosen, const std::string& proposed) {
    const QStringList parts = chosen.split(u'/');
    const QList<QByteArray> given = QByteArray::fromStdString(proposed).split('/');
    std::string path;
    bool same = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        same = same && i < given.size() && QFile::decodeName(given[i]) == parts[i];
        if (i > 0) path += '/';
        path += (same ? given[i] : QFile::encodeName(parts[i])).toStdString();
    }
    return path;
}

// The folder the program was started in, by its bytes; empty when it is gone.
std::string CurrentFolder() {
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}
} // namespace

CCloneSupportDoc::CCloneSupportDoc(IDocumentHost& host, IProfile& profile) : host_(host), profile_(profile) {}

// The edition is read from the model, so it is written before the hub goes. The hub is still null
// here when creating it threw in the derived constructor, hence the test.
CCloneSupportDoc::~CCloneSupportDoc() {
    if (hub_ && hub_->model)
        profile_.WriteProfileInt(kProfileModel, kProfileModelVer, hub_->model->GetModel());
    hub_.reset();
    tempFile_.reset();
}

// The saved edition is set before the reset, so the defaults are made for that edition; a missing
// setting gives 0. Marks left by filling in the defaults are then cleared, so a new document does
// not count as modified.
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
            // The guard lives until the action returns, so a command that arrives while a transfer
            // or a file dialog is still running is dropped.
            CBusyGuard busy;
            if (busy.Acquired()) action();
        };
    };
    Commands()
        .OnRange(
            ID_COM1, ID_COM4,
            [this](int id) {
                // Ids map to port numbers from 1: 20115 - 20113 + 1 selects port 3. The check mark
                // below uses the same sum.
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
    // The function returns a reference, so the empty path needs storage that outlives the call.
    static const std::string none;
    return tempFile_ ? tempFile_->GetPath() : none;
}

// Passing false clears only the document's own flag; with marks left in the tree IsModified stays
// true. Use ClearModified to reset both.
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
    // The base takes the path first, so the host already finds the new name when it updates the
    // title.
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
    auto refuse = [&](const CPromptText& reason) {
        CPromptText text;
        text.Text("Cannot open ").Name(path).Text(": ").Append(reason).Text(".");
        host_.Prompt().MessageBoxWithNames(text, MB_OK | MB_ICONERROR);
    };
    // Only a regular file is read, and only as far as a clone data file goes.
    QByteArray data;
    int error = 0;
    switch (ReadRegularFile(path, kMaxCloneFileSize + 1, data, error)) {
    case ReadOutcome::kRead:
        break;
    case ReadOutcome::kNotRegular:
        refuse(CPromptText("it is not a regular file"));
        return OpenResult::kFailed;
    case ReadOutcome::kMissing:
        refuse(CPromptText("the file does not exist"));
        return OpenResult::kMissing;
    case ReadOutcome::kFailed:
    default:
        refuse(CPromptText().Name(Reason(error)));
        return OpenResult::kFailed;
    }
    if (static_cast<size_t>(data.size()) > kMaxCloneFileSize) {
        host_.Prompt().MessageBox(kUnexpectedFileFormatText, MB_OK | MB_ICONWARNING);
        return OpenResult::kFailed;
    }

    // The archive's lines go through the temporary file to the clone-file manager.
    QByteArray lines;
    for (const QByteArray& line : SplitLines(data)) lines += line + '\n';
    if (!tempFile_ || !tempFile_->IsValid() || !WriteWholeFile(GetTempPath(), lines, error)) {
        CPromptText text;
        text.Text("Cannot open ").Name(path).Text(": the temporary file ").Name(GetTempPath());
        host_.Prompt().MessageBoxWithNames(text.Text(" cannot be written."), MB_OK | MB_ICONERROR);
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

bool CCloneSupportDoc::SaveFailed(const std::string& path, const CPromptText& reason) {
    CPromptText text;
    text.Text("Cannot save ").Name(path).Text(": ").Append(reason).Text(".");
    host_.Prompt().MessageBoxWithNames(text, MB_OK | MB_ICONERROR);
    return false;
}

bool CCloneSupportDoc::OnSaveDocument(const std::string& path) {
    CWaitCursor wait;
    if (!tempFile_ || !tempFile_->IsValid())
        return SaveFailed(path, CPromptText("there is no temporary file (")
                                    .Name(Reason(tempFile_ ? tempFile_->GetError() : 0))
                                    .Text(")"));
    hub_->CollectImage();
    std::string status;
    const std::span<const CloneAddressRange> ranges = GetSaveRanges();
    GetCloneFileIoManager(hub_.get())->SaveImage(status, GetTempPath(), ranges, hub_->Image());
    if (status != kCloneStatusOk)
        return SaveFailed(path, CPromptText("the temporary file ")
                                    .Name(GetTempPath())
                                    .Text(" cannot be written (" + status + ")"));

    QByteArray data;
    int error = 0;
    if (ReadRegularFile(GetTempPath(), std::numeric_limits<size_t>::max(), data, error) != ReadOutcome::kRead)
        return SaveFailed(path, CPromptText().Name(Reason(error)));

    // The new file replaces the old one only when it is complete.
    QByteArray text;
    for (const QByteArray& line : SplitLines(data)) text += line + "\r\n";
    if (WriteFileReplacing(path, std::string_view(text.constData(), static_cast<size_t>(text.size())),
                           &error) != kCloneStatusOk)
        return SaveFailed(path, CPromptText().Name(Reason(error)));

    ClearModified();
    SetPathName(path);
    return true;
}

bool CCloneSupportDoc::SaveModified() {
    if (!IsModified()) return true;
    CPromptText question("Save changes to ");
    if (GetPathName().empty())
        question.Text(GetTitle());
    else
        question.Name(GetTitle());
    const int answer =
        host_.Prompt().MessageBoxWithNames(question.Text("?"), MB_YESNOCANCEL | MB_ICONWARNING);
    if (answer == IDCANCEL) return false;
    if (answer == IDYES) return DoFileSave();
    return true;
}

bool CCloneSupportDoc::DoFileSave() {
    if (GetPathName().empty()) return DoSave();
    return OnSaveDocument(GetPathName());
}

bool CCloneSupportDoc::DoSave() {
    std::string proposed = GetPathName();
    if (proposed.empty()) {
        const std::string folder = CurrentFolder();
        proposed = (folder.empty() ? "" : folder == "/" ? folder : folder + "/") + GetTitle() + ".kdt";
    }
    const QString chosen = host_.Modal().GetSaveFileName(
        host_.DialogParent(), QFile::decodeName(QByteArray::fromStdString(proposed)));
    if (chosen.isEmpty()) return false;
    return OnSaveDocument(ChosenPath(chosen, proposed));
}

CT7ZRCloneSupportDoc::CT7ZRCloneSupportDoc(IDocumentHost& host, IProfile& profile, CloneRsIoServices services,
                                           const IPasswordProvider* passwords)
    : CCloneSupportDoc(host, profile) {
    // The services are a copy, so filling in the host's prompt does not change the caller's.
    if (!services.prompt) services.prompt = &host.Prompt();
    // The hub is created while hub_ is still null, so code run during creation cannot reach the
    // tree through the shell context.
    Setup(CreateT7ZRCloneHub(GetShellContext(), services, passwords));
}

// OnSaveDocument asks for the ranges through this virtual, so the override decides what each save
// writes.
std::span<const CloneAddressRange> CT7ZRCloneSupportDoc::GetSaveRanges() const {
    return kFileSaveRanges;
}

CT7ZRDoc::CT7ZRDoc(IDocumentHost& host, IProfile& profile, CloneRsIoServices services,
                   const IPasswordProvider* passwords)
    : CT7ZRCloneSupportDoc(host, profile, services, passwords) {}
