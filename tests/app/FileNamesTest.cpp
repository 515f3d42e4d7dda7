// File names as the user wrote them: every name is shown as the file system encodes it, and the
// program finds, saves and remembers each file by the bytes of its name, also a name that is not
// valid UTF-8.
#include "app/App.h"
#include "app/MainFrame.h"
#include "clone/ui/MessageBoxPrompt.h"
#include "docview/CommandIds.h"
#include "model/NodeAccess.h"
#include "tests/support/ProgramRig.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

// The program's real message boxes; each is read and closed with its default button once it shows.
class CShownBoxes {
public:
    CShownBoxes() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texts.push_back(box->text().toStdString());
            box->defaultButton()->click();
        });
        timer_.start();
    }
    CMessageBoxPrompt prompt{QStringLiteral("WK-T7ZR")};
    std::vector<std::string> texts; // as shown, in UTF-8

private:
    QTimer timer_;
};

std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entries of a folder, by their bytes.
std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

// Removes a folder and what is in it by their bytes (Qt's own removal skips names that are not UTF-8).
void RemoveFolder(const std::string& folder) {
    for (const std::string& name : Entries(folder)) ::unlink((folder + "/" + name).c_str());
    ::rmdir(folder.c_str());
}

std::string Shown(const QString& text) {
    return text.toStdString();
}

struct NameCase {
    const char* label;
    std::string bytes; // the name on disk
    std::string shown; // as the user wrote it, in UTF-8 (a byte that is not UTF-8 shows as U+FFFD)
    bool typeable;     // can be typed into or picked in a file dialog
};

// The program with its real message boxes, started on the given settings.
class FileNamesTest : public ::testing::Test, protected CProgramRig {
protected:
    using CProgramRig::Run; // not the test's own
    void TearDown() override {
        Stop();
        for (const std::string& folder : folders_) RemoveFolder(folder);
    }

    void Start(IProfile& profile) {
        app = std::make_unique<CT7ZRApp>(
            AppServices{profile, boxes.prompt, modal, printers, registry, nullptr, &beeper, &clock});
        ASSERT_TRUE(app->InitInstance({}));
    }
    CT7ZRDoc& Doc() { return *app->GetDocument(); }
    // The recent-file entries of the File menu as it opens.
    std::vector<std::string> RecentMenu() {
        QMenu* file = nullptr;
        for (QAction* action : Frame().menuBar()->actions())
            if (action->text() == "&File") file = action->menu();
        if (!file) return {};
        emit file->aboutToShow();
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i)
            if (QAction* action = Frame().Action(ID_FILE_MRU_FILE1 + i); file->actions().contains(action))
                texts.push_back(Shown(action->text()));
        return texts;
    }
    std::string Title() { return Shown(Frame().windowTitle()); }
    std::string Comment() { return NodeAtPath(Doc().GetRoot(), "CommonSet.Common1.Comment1").GetText(); }

    CShownBoxes boxes;
    std::unique_ptr<CSettingsProfile> stored; // the settings file read afresh
    std::vector<std::string> folders_;
};

TEST_F(FileNamesTest, NamesShowAsWrittenAndFilesAreFoundByTheirBytes) {
    const NameCase cases[] = {
        {"ASCII", "fleet", "fleet", true},
        {"n with tilde", "se\xc3\xb1or", "se\u00f1or", true},
        {"Japanese", "\xe6\x97\xa5\xe6\x9c\xac", "\u65e5\u672c", true},
        {"a space", "my fleet", "my fleet", true},
        {"not UTF-8", "fleet\xff", "fleet\ufffd", false},
    };
    int row = 0;
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string folder = Bytes(env.File(QStringLiteral("files-%1").arg(row++)));
        const std::string folderShown = Shown(QFile::decodeName(folder.c_str()));
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        folders_.push_back(folder);
        const std::string file = folder + "/" + c.bytes + ".kdt";
        const std::string fifo = folder + "/fifo-" + c.bytes + ".kdt";
        const std::string fileShown = folderShown + "/" + c.shown + ".kdt";
        const std::string fifoShown = folderShown + "/fifo-" + c.shown + ".kdt";
        boxes.texts.clear();
        modal = CScriptedModal();

        // A clone data file that came from elsewhere under this name, and a pipe beside it.
        Start(env.Profile());
        const std::string seed = folder + "/seed.kdt";
        modal.savePaths = {QFile::decodeName(seed.c_str())};
        Run(ID_FILE_SAVE_AS);
        ASSERT_EQ(::rename(seed.c_str(), file.c_str()), 0);
        Run(ID_FILE_NEW);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

        // Open's error box names the pipe as written, through the recent-file list and the dialog.
        app->RecentFiles().Add(fifo);
        Run(ID_FILE_MRU_FILE1);
        if (c.typeable) {
            modal.openPaths = {QString::fromStdString(fifoShown)};
            Run(ID_FILE_OPEN);
        }
        const std::string refused = "Cannot open " + fifoShown + ": it is not a regular file.";
        EXPECT_EQ(boxes.texts, std::vector<std::string>(c.typeable ? 2 : 1, refused));
        EXPECT_EQ(app->RecentFiles().GetCount() > 0 ? app->RecentFiles().Get(0) : "", fifo);

        // The file opens by its bytes; the title shows its name.
        boxes.texts.clear();
        app->RecentFiles().Add(file);
        Run(ID_FILE_MRU_FILE1);
        EXPECT_EQ(boxes.texts, std::vector<std::string>());
        EXPECT_EQ(Doc().GetPathName(), file);
        EXPECT_EQ(Title(), c.shown + ".kdt - WK-T7ZR");

        // Save As with the proposed name replaces that very file, and makes no other.
        const std::string before = ReadBytes(file);
        NodeAtPath(Doc().GetRoot(), "CommonSet.Common1.Comment1").SetText("NAMES");
        Doc().SetModifiedFlag(true);
        modal.proposedNames.clear();
        modal.savePaths = {QString::fromStdString(fileShown)}; // the proposed name, as the dialog shows it
        Run(ID_FILE_SAVE_AS);
        EXPECT_EQ(modal.proposedNames, std::vector<std::string>{fileShown});
        EXPECT_EQ(boxes.texts, std::vector<std::string>());
        EXPECT_NE(ReadBytes(file), before) << "the file itself was written";
        EXPECT_EQ(Doc().GetPathName(), file);
        EXPECT_FALSE(Doc().IsModified());
        std::set<std::string> expected{c.bytes + ".kdt", "fifo-" + c.bytes + ".kdt"};
        if (c.typeable) {
            // A new name typed into Save As.
            modal.savePaths = {QString::fromStdString(folderShown + "/copy-" + c.shown + ".kdt")};
            Run(ID_FILE_SAVE_AS);
            EXPECT_EQ(Doc().GetPathName(), folder + "/copy-" + c.bytes + ".kdt");
            EXPECT_EQ(Title(), "copy-" + c.shown + ".kdt - WK-T7ZR");
            expected.insert("copy-" + c.bytes + ".kdt");
            app->RecentFiles().Add(file); // back on top
        }
        EXPECT_EQ(Entries(folder), expected);
        EXPECT_EQ(Title(), (c.typeable ? "copy-" + c.shown : c.shown) + ".kdt - WK-T7ZR");

        // The recent-file list shows the names as written and keeps their bytes in the settings file.
        const std::vector<std::string> menu = RecentMenu();
        ASSERT_GE(menu.size(), 2);
        EXPECT_EQ(menu[0], "&1 " + fileShown);
        EXPECT_EQ(menu[1],
                  (c.typeable ? "&2 " + folderShown + "/copy-" + c.shown + ".kdt" : "&2 " + fifoShown));
        Stop();
        env.Profile().Sync();
        stored = std::make_unique<CSettingsProfile>(env.SettingsPath());
        EXPECT_EQ(stored->GetProfileString("Recent File List", "File1", ""), file);

        // The next run reopens the file by the bytes it kept.
        Start(*stored);
        boxes.texts.clear();
        Run(ID_FILE_MRU_FILE1);
        EXPECT_EQ(boxes.texts, std::vector<std::string>());
        EXPECT_EQ(Doc().GetPathName(), file);
        EXPECT_EQ(Comment(), "NAMES");
        EXPECT_EQ(Title(), c.shown + ".kdt - WK-T7ZR");
        Stop();
        stored->Sync();
        stored.reset();
        env.Profile().Settings().sync();
    }
}

// A name that is not UTF-8 cannot come back from a file dialog as its bytes: Save As keeps the bytes of
// the proposed folder where the chosen path goes on in it.
TEST_F(FileNamesTest, SaveAsKeepsTheBytesOfTheProposedFolder) {
    const std::string folder = Bytes(env.File("box")) + "\xff";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    folders_.push_back(folder);
    const std::string old = folder + "/old.kdt";
    Start(env.Profile());
    modal.savePaths = {env.File("seed.kdt")};
    Run(ID_FILE_SAVE_AS);
    ASSERT_EQ(::rename(Bytes(env.File("seed.kdt")).c_str(), old.c_str()), 0);
    app->RecentFiles().Add(old);
    Run(ID_FILE_MRU_FILE1);
    ASSERT_EQ(Doc().GetPathName(), old);

    const QString shownFolder = QFile::decodeName(folder.c_str());
    modal.proposedNames.clear();
    modal.savePaths = {shownFolder + "/new.kdt"};
    Run(ID_FILE_SAVE_AS);
    EXPECT_EQ(modal.proposedNames, std::vector<std::string>{Shown(shownFolder) + "/old.kdt"});
    EXPECT_EQ(boxes.texts, std::vector<std::string>());
    EXPECT_EQ(Doc().GetPathName(), folder + "/new.kdt");
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"old.kdt", "new.kdt"}));

    // A folder of another name is the one typed.
    const std::string other = Bytes(env.File("b\u00f6x"));
    ASSERT_EQ(::mkdir(other.c_str(), 0700), 0);
    folders_.push_back(other);
    modal.savePaths = {env.File("b\u00f6x") + "/new.kdt"};
    Run(ID_FILE_SAVE_AS);
    EXPECT_EQ(Doc().GetPathName(), other + "/new.kdt");
    EXPECT_EQ(Entries(other), std::set<std::string>{"new.kdt"});
}

} // namespace
