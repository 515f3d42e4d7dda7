/*
 * Drives CT7ZRDoc directly on the rig's host, which records message boxes, file dialogs and recent
 * files instead of showing them. A document reads its edition from the profile when built, holds
 * the settings as a 0x3000-byte image seen through a node tree, and writes edition and port back
 * when destroyed. The tests therefore set profile values before NewDocument() and read them after
 * reset(). Open and save are checked from both sides: the bytes in the file, and the path name,
 * modified state and contents the document keeps when something fails.
 */
#include "docview/CommandIds.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"
#include "tests/support/ShellRig.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class T7ZRDocTest : public ::testing::Test, protected CDocumentRig {
protected:
    // A document of its own (some tests hold two).
    std::unique_ptr<CT7ZRDoc> NewDocument() {
        // The host and the profile belong to the fixture and so outlive the documents, which still
        // write to the profile while being destroyed.
        return std::make_unique<CT7ZRDoc>(host, env.Profile(), CloneRsIoServices{&env.Profile()});
    }
    // A file that cannot be opened reads as empty, so a test that expects contents fails on its
    // comparison.
    QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Write(const QString& path, const QByteArray& data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    CNode& Node(CT7ZRDoc& document, const char* path) { return NodeAtPath(document.GetRoot(), path); }
};

TEST_F(T7ZRDocTest, StartsWithTheSavedEditionsDefaultsUnmodifiedAndATemporaryFile) {
    for (int edition : {kEditionLMR, kEditionPMR}) {
        // Written before the document is built, because the constructor picks the edition from it.
        env.Profile().WriteProfileInt("Model", "ModelVer", edition);
        auto document = NewDocument();
        CCloneManager& hub = *document->GetHub();
        EXPECT_EQ(hub.model->GetModel(), edition);
        const CMemoryImage defaults = BuildT7ZRDefaultImage(edition);
        // ASSERT stops at the first differing byte and prints its address, where EXPECT could
        // report thousands.
        for (uint32_t a = 0; a < 0x3000; ++a) ASSERT_EQ(hub.Image().GetByte(a), defaults.GetByte(a)) << a;
        EXPECT_FALSE(document->IsModified());

        // The path is copied out now, because the document is gone when the test checks that the
        // file went with it.
        const QString temp = QString::fromStdString(document->GetTempPath());
        EXPECT_TRUE(QFileInfo(temp).fileName().startsWith("~WK")) << temp.toStdString();
        EXPECT_EQ(QFileInfo(temp).absolutePath(), QDir(env.TempFolder()).absolutePath());
        struct stat info {};
        ASSERT_EQ(::stat(document->GetTempPath().c_str(), &info), 0);
        // Only the owner may read or write the temporary file.
        EXPECT_EQ(info.st_mode & 0777, 0600u);

        // The two editions are numbered 0 and 1, so 1 - edition picks the other one. A value that
        // differs from the one stored above proves that the destructor wrote it.
        hub.model->SetModel(1 - edition, 0);
        document.reset();
        EXPECT_FALSE(QFile::exists(temp)) << "the temporary file goes with the document";
        EXPECT_EQ(env.Profile().GetProfileInt("Model", "ModelVer", -1), 1 - edition);
    }
}

TEST_F(T7ZRDocTest, ModifiedIsTheOwnFlagOrAnyChangeMarkOfTheTree) {
    auto document = NewDocument();
    EXPECT_FALSE(document->IsModified());
    document->SetModifiedFlag(true);
    EXPECT_TRUE(document->IsModified());
    // With the document's own flag off, the mark set on the node next is the only thing that can
    // make it modified.
    document->SetModifiedFlag(false);
    Node(*document, "Mch").SetModified(1);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(document->IsModifiedFlag()) << "the transfers ask the same";
    document->ClearModified();
    EXPECT_FALSE(document->IsModified());
}

TEST_F(T7ZRDocTest, SaveWritesTheWholeImageInCrLfLinesAndOpenReadsItBack) {
    auto document = NewDocument();
    Node(*document, "CommonSet.Common1.Comment1").SetText("FLEET 7");
    Node(*document, "Mch").SetModified(1);
    document->SetModifiedFlag(true);
    const std::string path = env.FilePath("fleet.KDT");
    ASSERT_TRUE(document->OnSaveDocument(path));
    EXPECT_TRUE(host.prompt.boxes.empty());
    EXPECT_FALSE(document->IsModified()) << "no mark stays after a save";
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_EQ(document->GetTitle(), "fleet.KDT");
    EXPECT_EQ(host.recent, (std::vector<std::string>{path}));

    const QByteArray data = Read(QString::fromStdString(path));
    QList<QByteArray> lines = data.split('\n');
    // Splitting after the last line end gives one empty piece, so 770 lines make 771 parts.
    ASSERT_EQ(lines.size(), 771) << "770 lines, each ending in CR LF";
    EXPECT_TRUE(lines.back().isEmpty());
    for (int i = 0; i < 770; ++i) ASSERT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_EQ(lines[0], "23360100\r");
    // The second line carries the comment text after a #, so it changes with the settings.
    EXPECT_EQ(lines[1], "#FLEET 7\r");
    // A data line starts with its address and a byte count, both in hex: 0000 and 10, which is 16
    // bytes. The last one starts at 2FF0, and 2FF0 + 10 = 3000, the end of the image.
    EXPECT_TRUE(lines[2].startsWith("000010"));
    EXPECT_TRUE(lines[769].startsWith("2FF010"));

    // Another document opens it with the same settings.
    auto other = NewDocument();
    // OnOpenDocument() does not ask about unsaved changes; it loads and clears the flag. The
    // question belongs to SaveModified(), which is tested on its own below.
    other->SetModifiedFlag(true);
    ASSERT_EQ(other->OnOpenDocument(path), CCloneSupportDoc::OpenResult::kOpened);
    EXPECT_EQ(Node(*other, "CommonSet.Common1.Comment1").GetText(), "FLEET 7");
    EXPECT_FALSE(other->IsModified());
    for (uint32_t a = 0; a < 0x3000; ++a)
        ASSERT_EQ(other->GetHub()->Image().GetByte(a), document->GetHub()->Image().GetByte(a)) << a;
}

TEST_F(T7ZRDocTest, OpeningAFileOfTheOtherEditionSwitchesTheEdition) {
    auto pmr = NewDocument();
    // The profile still holds the LMR default, so the second document starts as LMR and only the
    // file can make it PMR.
    pmr->GetHub()->model->SetModel(kEditionPMR, 1);
    const std::string path = env.FilePath("pmr.kdt");
    ASSERT_TRUE(pmr->OnSaveDocument(path));

    auto document = NewDocument();
    ASSERT_EQ(document->GetHub()->model->GetModel(), kEditionLMR);
    ASSERT_EQ(document->OnOpenDocument(path), CCloneSupportDoc::OpenResult::kOpened);
    EXPECT_EQ(document->GetHub()->model->GetModel(), kEditionPMR);
}

TEST_F(T7ZRDocTest, AFileWhoseLastLineLacksItsLineEndStillLoads) {
    auto document = NewDocument();
    const std::string path = env.FilePath("short.KDT");
    ASSERT_TRUE(document->OnSaveDocument(path));
    QByteArray data = Read(QString::fromStdString(path));
    // Removes the CR LF of the last line only; the data in that line stays complete.
    data.chop(2);
    Write(QString::fromStdString(path), data);
    // The path is the one this document already has. OnOpenDocument() reads it again without
    // objecting, so the box about a file already open must come from the command above it.
    EXPECT_EQ(document->OnOpenDocument(path), CCloneSupportDoc::OpenResult::kOpened);
    EXPECT_TRUE(host.prompt.boxes.empty());
}

TEST_F(T7ZRDocTest, ABadFileLeavesEverythingAsItWas) {
    auto document = NewDocument();
    Node(*document, "CommonSet.Common1.Comment1").SetText("KEEP");
    document->SetModifiedFlag(true);
    // Copied, since a pointer into the image would show the new bytes if the failed load changed
    // any.
    const std::vector<uint8_t> before(document->GetHub()->Image().Data(),
                                      document->GetHub()->Image().Data() + 0x3000);
    const QString bad = env.File("bad.KDT");
    // The third line has a valid address, but XX stands where the hex byte count belongs, so
    // reading fails after two good lines.
    Write(bad, "23360100\r\n#\r\n0000XX00\r\n");
    EXPECT_EQ(document->OnOpenDocument(bad.toStdString()), CCloneSupportDoc::OpenResult::kFailed);
    ASSERT_EQ(host.prompt.boxes.size(), 1u);
    EXPECT_EQ(host.prompt.boxes[0].text, "Unexpected file format.");
    EXPECT_EQ(host.prompt.boxes[0].style, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(Node(*document, "CommonSet.Common1.Comment1").GetText(), "KEEP");
    EXPECT_TRUE(document->IsModified());
    for (uint32_t a = 0; a < 0x3000; ++a) ASSERT_EQ(document->GetHub()->Image().GetByte(a), before[a]) << a;

    // Not clone data files: a device that never ends, a pipe, a folder, a file far too large.
    const QString huge = env.File("huge.KDT");
    // 5 << 20 is 5,242,880 characters, far more than the 770 lines of a real file, and the header
    // in front is valid.
    Write(huge, "23360100\r\n#\r\n" + QByteArray(5 << 20, '0'));
    const std::string folder = env.FilePath("folder.KDT");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    const std::string pipe = env.FilePath("pipe.KDT");
    // Nothing writes to this pipe, so an ordinary open for reading would wait forever. The kind of
    // file has to be checked before any read.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path, text;
    } refused[] = {{"/dev/zero", "Cannot open /dev/zero: it is not a regular file."},
                   {pipe, "Cannot open " + pipe + ": it is not a regular file."},
                   {folder, "Cannot open " + folder + ": it is not a regular file."},
                   {huge.toStdString(), "Unexpected file format."}};
    for (const auto& c : refused) {
        host.prompt.boxes.clear();
        EXPECT_EQ(document->OnOpenDocument(c.path), CCloneSupportDoc::OpenResult::kFailed) << c.path;
        ASSERT_EQ(host.prompt.boxes.size(), 1u) << c.path;
        EXPECT_EQ(host.prompt.boxes[0].text, c.text);
        EXPECT_EQ(Node(*document, "CommonSet.Common1.Comment1").GetText(), "KEEP");
        // Refusals one after another must not wear the state down, so contents and flag are
        // checked after each.
        EXPECT_TRUE(document->IsModified());
    }

    host.prompt.boxes.clear();
    const std::string missing = env.FilePath("gone.KDT");
    // A missing file has its own result, apart from kFailed, so a caller can tell a file that is
    // gone from one that is merely unreadable.
    EXPECT_EQ(document->OnOpenDocument(missing), CCloneSupportDoc::OpenResult::kMissing);
    ASSERT_EQ(host.prompt.boxes.size(), 1u);
    EXPECT_EQ(host.prompt.boxes[0].text, "Cannot open " + missing + ": the file does not exist.");
}

// Decided: a failed save says why, keeps the modified flag and leaves the old file as it was.
TEST_F(T7ZRDocTest, AFailedSaveSaysWhyKeepsTheFlagAndTheOldFile) {
    auto document = NewDocument();
    document->SetModifiedFlag(true);
    const QString blocker = env.File("not-a-folder");
    Write(blocker, "x");
    // An ordinary file stands where the folder should be, so nothing can be created under this
    // path, not even by root.
    const std::string path = blocker.toStdString() + "/radio.KDT";
    EXPECT_FALSE(document->OnSaveDocument(path));
    ASSERT_EQ(host.prompt.boxes.size(), 1u);
    // rfind() with position 0 matches only at the start of the text, so this checks the prefix and
    // leaves the reason open.
    EXPECT_EQ(host.prompt.boxes[0].text.rfind("Cannot save " + path + ": ", 0), 0u)
        << host.prompt.boxes[0].text;
    EXPECT_GT(host.prompt.boxes[0].text.size(), ("Cannot save " + path + ": .").size())
        << "a reason is given";
    EXPECT_EQ(host.prompt.boxes[0].style, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(document->IsModified());
    // The failed path does not become the document's own, so the document is still untitled.
    EXPECT_TRUE(document->GetPathName().empty());

    if (::geteuid() == 0) return; // a read-only folder does not stop root
    const QString folder = env.File("locked");
    QDir().mkpath(folder);
    const QString old = folder + "/radio.KDT";
    Write(old, "old contents");
    ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0555), 0);
    // Mode 0555 forbids creating entries in the folder, but the old file itself can still be
    // written. The save must fail because it needs a new entry there; one that wrote straight into
    // the old file would succeed and lose its contents on a later error. The mode is put back
    // before the checks so that the folder can be removed.
    EXPECT_FALSE(document->OnSaveDocument(old.toStdString()));
    ::chmod(folder.toLocal8Bit().constData(), 0755);
    EXPECT_EQ(Read(old), "old contents");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(T7ZRDocTest, TheSaveQuestionSavesGoesOnOrStops) {
    auto document = NewDocument();
    EXPECT_TRUE(document->SaveModified()) << "nothing to ask";
    EXPECT_TRUE(host.prompt.boxes.empty());

    document->SetModifiedFlag(true);
    host.prompt.answers = {IDCANCEL};
    EXPECT_FALSE(document->SaveModified());
    ASSERT_EQ(host.prompt.boxes.size(), 1u);
    EXPECT_EQ(host.prompt.boxes[0].text, "Save changes to Untitled?");
    EXPECT_EQ(host.prompt.boxes[0].style, MB_YESNOCANCEL | MB_ICONWARNING);

    host.prompt.answers = {IDNO};
    EXPECT_TRUE(document->SaveModified());
    // No means go on without saving: the result is true, yet the flag stays set until the caller
    // replaces the contents.
    EXPECT_TRUE(document->IsModified());

    // Yes on a new document asks for a name; cancelling that stops too.
    host.prompt.answers = {IDYES};
    // No save path is queued, so the name dialog counts as cancelled, and that stops the caller
    // just as Cancel in the question would.
    EXPECT_FALSE(document->SaveModified());
    host.prompt.answers = {IDYES};
    const QString path = env.File("saved.KDT");
    host.modal.savePaths = {path};
    EXPECT_TRUE(document->SaveModified());
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(QFile::exists(path));
    // The proposed name is built from the title of the untitled document plus the extension.
    EXPECT_EQ(QFileInfo(QString::fromStdString(host.modal.proposedNames.back())).fileName(), "Untitled.kdt");

    // Then Save writes to the same file without asking.
    document->SetModifiedFlag(true);
    host.modal.dialogs.clear();
    // A null second argument runs the command; passing a CCmdUI only asks for its state, as the
    // port test below does.
    EXPECT_TRUE(document->OnCmdMsg(ID_FILE_SAVE, nullptr));
    EXPECT_TRUE(host.modal.dialogs.empty());
    EXPECT_FALSE(document->IsModified());
}

TEST_F(T7ZRDocTest, PortAndSpeedCommandsSetTheDriverAndShowTheirChecks) {
    auto document = NewDocument();
    EXPECT_TRUE(document->OnCmdMsg(ID_COM1 + 2, nullptr));
    EXPECT_EQ(document->GetDriver()->GetPort(), 3);
    for (int id = ID_COM1; id <= ID_COM4; ++id) {
        CCmdUI ui(id);
        ASSERT_TRUE(document->OnCmdMsg(id, &ui));
        // Ports behave as a radio group: of the four ids only the one for port 3 is checked.
        EXPECT_EQ(ui.IsChecked(), id == ID_COM1 + 2);
    }
    EXPECT_TRUE(document->OnCmdMsg(ID_SPEED_HIGH, nullptr));
    CCmdUI high(ID_SPEED_HIGH), normal(ID_SPEED_NORMAL);
    document->OnCmdMsg(ID_SPEED_HIGH, &high);
    document->OnCmdMsg(ID_SPEED_NORMAL, &normal);
    EXPECT_TRUE(high.IsChecked());
    EXPECT_FALSE(normal.IsChecked());
    // The driver's port and speed reach the profile when the document is destroyed, so they are
    // read after this.
    document.reset();
    EXPECT_EQ(env.Profile().GetProfileInt("CommPort", "PortNumber", 0), 3);
    EXPECT_EQ(env.Profile().GetProfileInt("CommPort", "PortBaud", 0), 2);
}

TEST_F(T7ZRDocTest, GuardedCommandsDoNothingWhileTheBusyFlagIsSet) {
    auto document = NewDocument();
    // An untitled, modified document gives the save commands real work, so the empty dialog list
    // at the end means that they were held back.
    document->SetModifiedFlag(true);
    SetBusy(1);
    // The commands still return true: they count as handled, although they do nothing.
    for (int id : {ID_CLONE_READ, ID_CLONE_WRITE, ID_CLONE_INFO, ID_FILE_SAVE, ID_FILE_SAVE_AS})
        EXPECT_TRUE(document->OnCmdMsg(id, nullptr));
    EXPECT_EQ(g_busy, 1) << "the flag stays with whoever holds it";
    // Cleared before the document is destroyed and before other tests run, since the flag is
    // global.
    SetBusy(0);
    EXPECT_TRUE(host.prompt.boxes.empty());
    EXPECT_TRUE(host.modal.dialogs.empty());
}

} // namespace
