// The program as a user meets it, in process and offscreen: start-up, the window, the commands and
// their route, the settings it writes, the files it opens and saves, the edition switch, maker mode
// and printing.
#include "app/App.h"
#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/ListFrame.h"
#include "app/MainFrame.h"
#include "app/MessageView.h"
#include "app/StatusBar.h"
#include "docview/CommandIds.h"
#include "docview/CommonPropSheet.h"
#include "docview/EditorRegistry.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"
#include "tests/sim/TransceiverSim.h"
#include "tests/support/ProgramRig.h"
#include "tests/support/RecordingBeeper.h"
#include "tests/support/ScaledClock.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Tests queue dialog answers, file names and settings in the rig, call Start(), send commands with
// Run(), and then read the recorded boxes, dialogs and print jobs. Whatever start-up reads, such
// as profile values, sheet factories and the answer to a start-up question, has to be in place
// before Start().
class AppTest : public ::testing::Test, protected CProgramRig {
protected:
    using CProgramRig::Run; // not the test's own
    // Some tests stop the program themselves to read what it wrote on ending, so Stop() has to
    // accept being called again here.
    void TearDown() override { Stop(); }

    // Qt reports hasFocus() and matches shortcuts only in the active window, so tests of focus or
    // accelerators call this after Start(). The ASSERT returns without a value, so the helper must
    // stay void.
    void Activate() {
        Frame().activateWindow();
        QApplication::setActiveWindow(&Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }
    // The document belongs to the running program, so don't keep this reference past Stop().
    CT7ZRDoc& Doc() { return *app->GetDocument(); }
    int Edition() { return Doc().GetHub()->model->GetModel(); }
    // A null item gives an empty string, so a missing tree item shows up as a failed comparison
    // and not as a crash.
    std::string TreeText(const QTreeWidgetItem* item) {
        return item ? item->text(0).toStdString() : std::string();
    }
    std::string Caret() { return TreeText(Frame().GetTreeView()->currentItem()); }
    // Saves through the real Save As command. The path is queued first because the file dialog
    // takes its answer from that queue while the command runs. EXPECT is used because an ASSERT
    // cannot return from a function that yields a value.
    QString Save(const QString& name) {
        const QString path = env.File(name);
        modal.savePaths.push_back(path);
        EXPECT_TRUE(Run(ID_FILE_SAVE_AS));
        return path;
    }
};

// The saved edition decides the caption, the bank list and the tree, so PMR is written to the
// profile before the start.
TEST_F(AppTest, StartsWithANewDocumentOfTheSavedEditionAndItsWindow) {
    env.Profile().WriteProfileInt("Model", "ModelVer", kEditionPMR);
    Start({QStringLiteral("/some/file.KDT")});
    EXPECT_EQ(Frame().windowTitle(), "Untitled - WK-T7ZR")
        << "a file named on the command line is not opened";
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(Frame().isMaximized());
    EXPECT_EQ(Edition(), kEditionPMR);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Frame().ModelCaption()->Text(), "PMR");
    EXPECT_EQ(Frame().ListCaption()->Text(), "Bank 1");
    // List numbers of the PMR banks lie 16 above those of LMR, so bank 1 of PMR is 16 + 1 = 17.
    EXPECT_EQ(Frame().GetCurrentList(), 17);
    EXPECT_EQ(Caret(), "Bank 1");
    EXPECT_EQ(Frame().StatusBar()->PaneWidget(0)->ShownText(), "Ready");
    EXPECT_EQ(Frame().minimumSize(), QSize(400, 200));
    EXPECT_EQ(env.TempFiles().size(), 2) << "the document's ~WK file and the transfer file";

    // The splash: its own window over the new main window, gone at the first key press.
    CSplashDialog* splash = app->Splash().Dialog();
    // ASSERT, because the lines below use the pointer.
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->isWindow());
    EXPECT_EQ(splash->windowTitle(), "Cloning Software For RD-T7ZR");
    EXPECT_EQ(splash->Timer().interval(), 5000);
    QTest::keyClick(Frame().GetTreeView(), Qt::Key_Down);
    EXPECT_EQ(splash->Timer().interval(), 1) << "the first key restarts the timer at 1 ms";
    // The key only shortens the timer. The dialog goes when that timer fires, which needs the
    // event loop, so this polls and does not check at once.
    QTRY_VERIFY(app->Splash().Dialog() == nullptr);
}

TEST_F(AppTest, TheEmbeddingSwitchShowsNoSplash) {
    Start({QStringLiteral("-Embedding")});
    EXPECT_EQ(app->Splash().Dialog(), nullptr);
}

// Runs the program twice on the same settings file: the first run reads a placement written by
// hand and saves a new one, and the second run reads that back.
TEST_F(AppTest, PlacementAndSplitterSizesComeFromTheSettingsAndGoBackOnClose) {
    QSettings ini(env.SettingsPath(), QSettings::IniFormat);
    ini.setValue("Window Position/Left", 40);
    ini.setValue("Window Position/Top", 30);
    ini.setValue("Window Position/Width", 640);
    ini.setValue("Window Position/Height", 480);
    ini.setValue("Window Position/SplitterV", 150);
    ini.setValue("Window Position/SplitterH", 26);
    // The first sync writes the values to the file, and the second lets the profile's own settings
    // object take them in before start-up reads the placement.
    ini.sync();
    env.Profile().Settings().sync();
    Start();
    EXPECT_EQ(Frame().pos(), QPoint(40, 30));
    EXPECT_EQ(Frame().size(), QSize(640, 480));
    EXPECT_EQ(Frame().ColumnWidth(), 150);
    EXPECT_EQ(Frame().CaptionHeight(), 26);

    // Dragged to less than the minimum, the window stops at 400 x 200.
    Frame().resize(100, 50);
    EXPECT_EQ(Frame().size(), QSize(400, 200));
    // The size and position are set while the window is still normal. Maximising afterwards must
    // not replace them, so 60, 70, 700 and 500 are the values expected in the settings.
    Frame().resize(700, 500);
    Frame().move(60, 70);
    Frame().showMaximized();
    ASSERT_TRUE(Frame().isMaximized());
    EXPECT_TRUE(Frame().close());
    // The default of -1 tells a key that was never written from a stored value.
    const auto value = [&](const char* name) {
        return env.Profile().GetProfileInt("Window Position", name, -1);
    };
    // 3 stands for a window closed maximised; a normal window stores 1, as the next test shows.
    EXPECT_EQ(value("CmdShow"), 3);
    EXPECT_EQ(value("Left"), 60) << "the restored placement, not the maximised one";
    EXPECT_EQ(value("Top"), 70);
    EXPECT_EQ(value("Width"), 700);
    EXPECT_EQ(value("Height"), 500);
    // The splitters were not moved, so the sizes read at the start go back unchanged.
    EXPECT_EQ(value("SplitterV"), 150);
    EXPECT_EQ(value("SplitterH"), 26);
    Stop();

    // Closed maximised, it opens maximised with the last normal placement kept for later.
    Start();
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(Frame().NormalPlacement(), QRect(60, 70, 700, 500));
}

// Closing saves the placement first and then asks about the document, so a cancelled close has
// already written its settings.
TEST_F(AppTest, ClosingAModifiedDocumentAsksOnceAndCancelKeepsTheProgramRunning) {
    Start();
    Doc().SetModifiedFlag(true);
    prompt.answers = {IDCANCEL};
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Save changes to Untitled?"}));
    EXPECT_EQ(env.Profile().GetProfileInt("Window Position", "CmdShow", -1), 1) << "placement saved already";
    // The window is still open after Cancel, so the same close can be tried again, this time with
    // No.
    prompt.answers = {IDNO};
    EXPECT_TRUE(Frame().close());
}

TEST_F(AppTest, EndingWritesTheEditionThePortAndTheRecentFiles) {
    Start();
    const QString path = Save("fleet.KDT");
    // The port commands have consecutive ids, so ID_COM1 + 3 selects port 4, the number checked in
    // the settings below.
    Run(ID_COM1 + 3);
    Run(ID_SPEED_HIGH);
    Run(ID_MODEL_PMR); // answered Yes
    // The names are taken while the document lives. After the close the folder should be empty,
    // and the count of two shows that there was something to remove.
    const QStringList temps = env.TempFiles();
    EXPECT_TRUE(Frame().close());
    // The edition and the port are written when the document is destroyed, so the profile is read
    // only after the program has ended.
    Stop();
    EXPECT_EQ(env.Profile().GetProfileInt("Model", "ModelVer", -1), kEditionPMR);
    EXPECT_EQ(env.Profile().GetProfileInt("CommPort", "PortNumber", -1), 4);
    EXPECT_EQ(env.Profile().GetProfileInt("CommPort", "PortBaud", -1), 2);
    EXPECT_EQ(env.Profile().GetProfileString("Recent File List", "File1", ""), path.toStdString());
    EXPECT_TRUE(env.TempFiles().isEmpty()) << "the temporary files go with the document";
    EXPECT_EQ(temps.size(), 2);
}

// A sheet that handles Copy and notes it.
class CopySheet : public CTableView {
public:
    // The counter is held by reference, so the count stays readable after another list has
    // replaced the sheet. The second function passed to On() runs at a state refresh and reads
    // canCopy then, so a changed flag takes effect at the next refresh.
    CopySheet(CViewContext& context, int& copies) : CTableView(context.document, &context.frame) {
        // A plain QWidget takes focus neither by click nor by Tab; StrongFocus makes it accept
        // both, so it can stand for a table.
        widget_.setFocusPolicy(Qt::StrongFocus);
        Commands().On(
            ID_EDIT_COPY, [&copies] { ++copies; }, [this](CCmdUI& ui) { ui.Enable(canCopy); });
    }
    QWidget* GetWidget() override { return &widget_; }
    bool canCopy = true;

private:
    // Held by value, so it dies with the sheet; a QWidget removes itself from its Qt parent when
    // destroyed.
    QWidget widget_;
};

TEST_F(AppTest, AcceleratorsReachTheShownSheetWhicheverPaneHasTheFocus) {
    int copies = 0;
    // Registered before Start(), because start-up already shows bank 1 of LMR and builds its sheet
    // from this factory.
    registry.RegisterSheet(kViewMchLMR,
                           [&](CViewContext& c) { return std::make_unique<CopySheet>(c, copies); });
    Start();
    Activate();
    Frame().FocusTreeView();
    // Ctrl+C is sent to the tree and Ctrl+Insert to the sheet. Both must end in the sheet's Copy
    // handler, which makes the count 2.
    QTest::keyClick(Frame().GetTreeView(), Qt::Key_C, Qt::ControlModifier);
    Frame().FocusListFrame();
    QTest::keyClick(Frame().GetListFrame()->GetActiveView()->GetWidget(), Qt::Key_Insert,
                    Qt::ControlModifier);
    EXPECT_EQ(copies, 2);
    EXPECT_TRUE(Frame().Action(ID_EDIT_COPY)->isEnabled());

    // The cast holds because the shown list was built by the factory registered above. The flag
    // changes without a command, so the states are refreshed by hand on the next line.
    static_cast<CopySheet*>(Frame().GetListFrame()->GetActiveView())->canCopy = false;
    Frame().UpdateCommandStates();
    EXPECT_FALSE(Frame().Action(ID_EDIT_COPY)->isEnabled());
    Run(ID_EDIT_COPY);
    EXPECT_EQ(copies, 2) << "a disabled command does not run";

    // Another table shown: no sheet handles Copy, so it is disabled.
    Frame().ShowList(kItemDtmf);
    Frame().UpdateCommandStates();
    EXPECT_FALSE(Frame().Action(ID_EDIT_COPY)->isEnabled());
    EXPECT_EQ(Frame().ListCaption()->Text(), "DTMF Autodial");
}

TEST_F(AppTest, StatesFollowTheDocumentBeforeAMenuOpens) {
    Start();
    QMenu* port = nullptr;
    // Menus are found by their text, which includes the & of the keyboard mnemonic.
    for (QAction* action : Frame().menuBar()->actions())
        if (action->text() == "COM &Port") port = action->menu();
    ASSERT_NE(port, nullptr);
    // The port is set directly on the driver and not by a command, so nothing has refreshed the
    // check marks yet. Only the menu's aboutToShow signal can bring them up to date.
    Doc().GetDriver()->SetPort(3);
    // Emitting the signal runs the refresh without opening a popup, which would wait for input.
    emit port->aboutToShow();
    // Port 3 belongs to ID_COM1 + 2, since the ids count from port 1.
    EXPECT_TRUE(Frame().Action(ID_COM1 + 2)->isChecked());
    EXPECT_FALSE(Frame().Action(ID_COM1)->isChecked());
    EXPECT_TRUE(Frame().Action(ID_SPEED_NORMAL)->isChecked());
    EXPECT_TRUE(Frame().Action(ID_MODEL_LMR)->isChecked());
    EXPECT_TRUE(Frame().Action(ID_PRINT_2TONE)->isEnabled());
    EXPECT_FALSE(Frame().Action(ID_PRINT_5TONE)->isEnabled());
    EXPECT_TRUE(Frame().Action(ID_VIEW_TOOLBAR)->isChecked());
    Run(ID_VIEW_TOOLBAR);
    // isVisibleTo() asks whether the toolbar itself was hidden, whatever the state of the window
    // around it.
    EXPECT_FALSE(Frame().ToolBar()->isVisibleTo(&Frame()));
    EXPECT_FALSE(Frame().Action(ID_VIEW_TOOLBAR)->isChecked()) << "refreshed after the command";
}

TEST_F(AppTest, TheEditionSwitchAsksThenResetsToTheOtherEditionsDefaults) {
    Start();
    CT7ZRTreeView& tree = *Frame().GetTreeView();
    // Bank 5 is opened from the tree, so the test can see that the switch keeps the bank and
    // doesn't fall back to bank 1.
    tree.setCurrentItem(tree.FindItem(5));
    QTest::keyClick(&tree, Qt::Key_Return);
    ASSERT_EQ(Frame().GetCurrentList(), 5);
    // With the flag set, an ordinary New or Open would ask to save. The switch must show its own
    // warning and nothing else.
    Doc().SetModifiedFlag(true);
    Run(ID_MODEL_LMR);
    EXPECT_TRUE(prompt.boxes.empty()) << "the edition already set does nothing";

    prompt.answers = {IDNO};
    Run(ID_MODEL_PMR);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, "Change model \n\nAll data will be lost.\n\n      OK? \n");
    EXPECT_EQ(prompt.boxes[0].style, MB_YESNO);
    EXPECT_EQ(Edition(), kEditionLMR);
    // A refused switch changes neither the edition nor the modified flag.
    EXPECT_TRUE(Doc().IsModified());

    // The queued No has been used up, so this second box gets the rig's default answer, which
    // accepts the switch.
    Run(ID_MODEL_PMR);
    EXPECT_EQ(Edition(), kEditionPMR);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(prompt.boxes.size(), 2u) << "no save question after the edition's warning";
    EXPECT_EQ(Frame().ModelCaption()->Text(), "PMR");
    // Bank 5 has list number 5 in LMR and 5 + 16 = 21 in PMR.
    EXPECT_EQ(Frame().GetCurrentList(), 21) << "bank 5 of the other edition";
    EXPECT_EQ(Caret(), "Bank 5");
    EXPECT_NE(Frame().GetTreeView()->FindItem(kFolder5Tone), nullptr);
    EXPECT_EQ(Frame().GetTreeView()->FindItem(kFolder2Tone), nullptr);
    EXPECT_TRUE(Frame().Action(ID_MODEL_PMR)->isChecked());
}

// One document goes through three opens in a row. Each step relies on the path name and modified
// flag left by the one before, so the order matters.
TEST_F(AppTest, OpenAndSaveKeepTheirRules) {
    Start();
    const QString path = Save("fleet.KDT");
    EXPECT_EQ(Frame().windowTitle(), "fleet.KDT - WK-T7ZR");

    // The file already open: a box, nothing loaded, the modified flag kept. Canonical paths decide.
    Doc().SetModifiedFlag(true);
    const QString link = env.File("link.KDT");
    // The link has its own name but resolves to the file that is open, so comparing the names as
    // typed would miss it.
    ASSERT_TRUE(QFile::link(path, link));
    prompt.boxes.clear();
    modal.openPaths = {link};
    Run(ID_FILE_OPEN);
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, "The file already opened.");
    EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(Doc().IsModified());

    // Another name differing only in case is another file.
    const QString upper = env.File("FLEET.KDT");
    // This needs a case-sensitive file system: QFile::copy() does not overwrite, so where both
    // names mean one file the copy fails here.
    ASSERT_TRUE(QFile::copy(path, upper));
    prompt.boxes.clear();
    // The refused open left the modified flag set, so this open first asks about fleet.KDT.
    prompt.answers = {IDNO};
    modal.openPaths = {upper};
    Run(ID_FILE_OPEN);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Save changes to fleet.KDT?"}));
    EXPECT_EQ(Doc().GetPathName(), upper.toStdString());
    EXPECT_FALSE(Doc().IsModified());
    // The list runs from newest to oldest: the file just opened moves the saved one to index 1.
    EXPECT_EQ(app->RecentFiles().Get(0), upper.toStdString());
    EXPECT_EQ(app->RecentFiles().Get(1), path.toStdString());

    // A damaged file: the document keeps contents, path name and modified flag.
    const QString bad = env.File("bad.KDT");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nothing of the kind\r\n");
    file.close();
    Doc().SetModifiedFlag(true);
    prompt.boxes.clear();
    prompt.answers = {IDNO};
    modal.openPaths = {bad};
    Run(ID_FILE_OPEN);
    // The save question comes before the file is read. Answering No does not clear the flag at
    // once, so the failed load still leaves the document modified.
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"Save changes to FLEET.KDT?", "Unexpected file format."}));
    EXPECT_EQ(Doc().GetPathName(), upper.toStdString());
    EXPECT_TRUE(Doc().IsModified());
}

// A file that leaves out part of what Save writes would leave the old document's bytes there, shown
// under the new file's name: it is refused, and the document stays as it was.
TEST_F(AppTest, AFileThatLeavesOutPartOfTheImageIsRefusedAndTheDocumentKept) {
    Start();
    // The reference is kept through edition switches, saves and opens. Those refill the nodes and
    // do not replace them, so the same node shows which contents are loaded.
    CNode& comment = NodeAtPath(Doc().GetRoot(), "CommonSet.Common1.Comment1");
    // With no answer queued, the warning is accepted. The switch also resets the settings, so the
    // text is written after it, and the same holds for KEEP below.
    Run(ID_MODEL_PMR);
    comment.SetText("FILE");
    const QString file = Save("file.KDT");
    Run(ID_MODEL_LMR);
    comment.SetText("KEEP");
    const QString kept = Save("keep.KDT");
    const CMemoryImage& image = Doc().GetHub()->Image();
    // A copy of the bytes is needed, because image refers to the document's live memory and would
    // change along with it.
    const std::vector<uint8_t> before(image.Data(), image.Data() + image.GetSize());

    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    // Two header lines and 768 data lines of 16 bytes (768 x 16 = 0x3000) make 770; the split adds
    // an empty piece after the last line end.
    ASSERT_EQ(lines.size(), 771);
    // Joins lines from up to but not including to. Splitting at the line feed left the carriage
    // return on the pieces, so adding the line feed restores the CR LF ending.
    auto join = [&](qsizetype from, qsizetype to) {
        QByteArray text;
        for (qsizetype i = from; i < to; ++i) text += lines[i] + '\n';
        return text;
    };
    // In the last entry, join(2 + 8, 770) skips eight data lines: 8 x 16 = 128 bytes, addresses
    // 0x0000 to 0x007F. All lines present are well formed, so only the gap can cause the refusal.
    const struct {
        const char* name;
        QByteArray text;
    } partial[] = {
        {"398 of 768 data lines", join(0, 2 + 398)},
        {"the last line missing", join(0, 2 + 767)},
        {"only the header and the comment", join(0, 2)},
        {"only what a clone write sends (from 0x0080)", join(0, 2) + join(2 + 8, 770)},
    };
    int n = 0;
    for (const auto& c : partial) {
        const QString path = env.File(QStringLiteral("partial%1.KDT").arg(++n));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.text);
        out.close();
        prompt.boxes.clear();
        modal.openPaths = {path};
        Run(ID_FILE_OPEN);
        // The document was saved just before and is unmodified, so no save question comes first
        // and the error is the only box.
        EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Unexpected file format."})) << c.name;
        EXPECT_EQ(Doc().GetPathName(), kept.toStdString()) << c.name;
        EXPECT_EQ(Frame().windowTitle().toStdString(), "keep.KDT - WK-T7ZR") << c.name;
        EXPECT_EQ(comment.GetText(), "KEEP") << c.name;
        EXPECT_EQ(Edition(), kEditionLMR) << c.name;
        EXPECT_FALSE(Doc().IsModified()) << c.name;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), image.Data())) << c.name;
    }

    // The whole file opens.
    prompt.boxes.clear();
    // The untouched file uses the same lines as the partial ones, which shows that they were
    // refused for what they lack and not for their form or edition.
    modal.openPaths = {file};
    Run(ID_FILE_OPEN);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(Doc().GetPathName(), file.toStdString());
    EXPECT_EQ(comment.GetText(), "FILE");
    EXPECT_EQ(Edition(), kEditionPMR);
}

TEST_F(AppTest, ARecentFileThatIsGoneSaysSoAndLeavesTheList) {
    Start();
    const QString path = Save("gone.KDT");
    // This second save puts gone.KDT at index 1, which is why the command below is
    // ID_FILE_MRU_FILE1 + 1.
    Save("kept.KDT");
    ASSERT_EQ(app->RecentFiles().GetCount(), 2);
    QFile::remove(path);
    prompt.boxes.clear();
    Run(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"Cannot open " + path.toStdString() + ": the file does not exist."}));
    ASSERT_EQ(app->RecentFiles().GetCount(), 1);
    EXPECT_EQ(QString::fromStdString(app->RecentFiles().Get(0)), env.File("kept.KDT"));
    // With one entry left, the second menu slot has no file and is disabled.
    EXPECT_FALSE(Frame().Action(ID_FILE_MRU_FILE1 + 1)->isEnabled());

    // Busy: a recent file opens nothing.
    SetBusy(1);
    prompt.boxes.clear();
    Run(ID_FILE_MRU_FILE1);
    // The busy flag is global, so it is cleared before anything else can depend on it.
    SetBusy(0);
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST_F(AppTest, OpeningAFileOfTheOtherEditionRebuildsTheTree) {
    Start();
    Run(ID_MODEL_PMR);
    const QString pmr = Save("pmr.KDT");
    Run(ID_MODEL_LMR);
    ASSERT_EQ(Frame().ModelCaption()->Text(), "LMR");
    modal.openPaths = {pmr};
    Run(ID_FILE_OPEN);
    EXPECT_EQ(Edition(), kEditionPMR);
    EXPECT_EQ(Frame().ModelCaption()->Text(), "PMR");
    // List 17 is bank 1 of PMR: the list moved to the new edition's numbers along with the tree.
    EXPECT_EQ(Frame().GetCurrentList(), 17);
}

// Decided: no change mark of the tree outlives start-up, Open, New or Save.
TEST_F(AppTest, NoNodeStaysMarkedAfterStartOpenNewAndSave) {
    Start();
    CNode& mch = NodeAtPath(Doc().GetRoot(), "Mch");
    EXPECT_FALSE(Doc().GetRoot().IsModifiedTree());
    // A mark on one node is enough to make the document count as modified, without its own flag
    // being set.
    mch.SetModified(1);
    const QString path = Save("marks.KDT");
    EXPECT_FALSE(Doc().IsModified());
    mch.SetModified(1);
    prompt.answers = {IDNO};
    Run(ID_FILE_NEW_DEFAULTS);
    EXPECT_FALSE(Doc().IsModified());
    mch.SetModified(1);
    prompt.answers = {IDNO};
    // New has run in between, so the document is untitled. Were marks.KDT still open, this command
    // would stop at the box for a file already open and load nothing.
    modal.openPaths = {path};
    Run(ID_FILE_OPEN);
    EXPECT_FALSE(Doc().IsModified());
    mch.SetModified(1);
    prompt.answers = {IDNO};
    Run(ID_FILE_NEW);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Frame().windowTitle(), "Untitled - WK-T7ZR");
}

TEST_F(AppTest, NewAsksToSaveAModifiedDocumentAndCancelKeepsEverything) {
    Start();
    CNode& comment = NodeAtPath(Doc().GetRoot(), "CommonSet.Common1.Comment1");
    comment.SetText("EDITED");
    Doc().SetModifiedFlag(true);
    prompt.answers = {IDCANCEL};
    Run(ID_FILE_NEW_DEFAULTS);
    EXPECT_EQ(comment.GetText(), "EDITED");
    EXPECT_TRUE(Doc().IsModified());
    prompt.answers = {IDNO};
    Run(ID_FILE_NEW_DEFAULTS);
    // The defaults hold an empty comment, so this shows that the contents were reset and not just
    // the flag.
    EXPECT_EQ(comment.GetText(), "");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(prompt.boxes.size(), 2u);
}

TEST_F(AppTest, TheMakerReservedSwitchAsksAfterTheWindowShowsAndOkTurnsTheModeOn) {
    // The caution appears while Start() runs, so its answer must be queued beforehand.
    prompt.answers = {IDOK};
    Start({QStringLiteral("/klombat")});
    EXPECT_EQ(app->Splash().Dialog(), nullptr) << "the splash goes before the caution";
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, LoadString(IDS_CAUTION_MAKER_RESERVE));
    EXPECT_EQ(prompt.boxes[0].style, MB_OKCANCEL | MB_ICONWARNING);
    EXPECT_TRUE(Doc().GetHub()->model->IsMakerReserved());

    CPaneStatusBar& bar = *Frame().StatusBar();
    const int pane = Frame().SpecialPaneIndex();
    EXPECT_EQ(pane, 4);
    EXPECT_EQ(bar.PaneWidget(pane)->ShownText(), "****** Maker Reserved ******");
    EXPECT_EQ(bar.PaneWidget(pane)->accessibleName(), "****** Maker Reserved ******");
    EXPECT_EQ(bar.PaneWidget(pane)->width(),
              bar.TextWidth("****** Maker Reserved ******") + CPaneStatusBar::PaneChrome())
        << "exactly as wide as its text, measured in the font it is drawn in";
    EXPECT_EQ(bar.GetPane(pane).font, bar.font());
    EXPECT_EQ(bar.GetPane(pane).textEnabled, QColor(255, 255, 255));
    EXPECT_EQ(bar.GetPane(pane).backEnabled, QColor(128, 0, 0));
    EXPECT_EQ(bar.GetPane(pane).backDisabled, QColor(0, 0, 0));
    QTreeWidgetItem* root = Frame().GetTreeView()->topLevelItem(0);
    // The maker item is the first child of the root, yet the caret stays on bank 1: inserting it
    // must not move the selection.
    EXPECT_EQ(TreeText(root->child(0)), "Maker Reserved");
    EXPECT_EQ(Caret(), "Bank 1");
}

TEST_F(AppTest, CancellingTheCautionLeavesTheNormalMode) {
    prompt.answers = {IDCANCEL};
    // The switch is accepted with a dash as well as a slash and in capitals; only the answer to
    // the caution decides here.
    Start({QStringLiteral("-KLOMBAT")});
    EXPECT_FALSE(Doc().GetHub()->model->IsMakerReserved());
    EXPECT_EQ(Frame().GetTreeView()->FindItem(kItemMakerReserved), nullptr);
    // The pane exists in the normal mode too, holding only spaces, so the pane index stays the
    // same in both modes.
    EXPECT_EQ(Frame().StatusBar()->PaneWidget(4)->ShownText(), "      ");
}

TEST_F(AppTest, TheWordTypedIntoTheAboutBoxTurnsTheModeOnAndTheWordIsASetting) {
    env.Profile().WriteProfileString("Settings", "MakerReservedWord", "Bench");
    Start();
    // The stored word replaces the built-in one, so the switch that worked in the tests above is
    // now unknown.
    EXPECT_TRUE(CCloneCommandLineInfo::Parse({"/klombat"}, app->MakerReservedWord()).makerReserved == false);
    // The handler runs while the About box is open, and its return value becomes the result of the
    // dialog.
    modal.dialogHandlers.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "About WK-T7ZR");
        // The stray x in front and the mixed case show that the word is found at the end of what
        // was typed, whatever its case.
        QTest::keyClicks(&dialog, "xbEnCh");
        return IDOK;
    });
    Run(ID_APP_ABOUT);
    EXPECT_TRUE(Doc().GetHub()->model->IsMakerReserved());
    EXPECT_NE(Frame().GetTreeView()->FindItem(kItemMakerReserved), nullptr);
}

TEST_F(AppTest, PrintAllOfAnLmrDocumentPrintsItsSectionsAsOneJob) {
    Start();
    // Bank 7 is shown first, so the test can tell whether printing, which passes through other
    // lists, returns to it.
    Frame().ShowList(7);
    Run(ID_FILE_PRINT);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].name, "WK-T7ZR");
    const std::vector<std::string> titles = printers.jobs[0].Titles();
    // The job has 5 + 16 + 5 + 3 = 29 sections. The 16 banks follow the first five, so bank 1 is
    // at index 5.
    ASSERT_EQ(titles.size(), 5u + 16u + 5u + 3u);
    EXPECT_EQ(titles[5], "Memory Channel Bank 1");
    EXPECT_EQ(titles.back(), "2Tone Setting");
    EXPECT_EQ(Frame().GetCurrentList(), 7) << "the shown table is shown again";

    Run(ID_PRINT_BANK1 + 2);
    EXPECT_EQ(printers.jobs[1].Titles(), (std::vector<std::string>{"Memory Channel Bank 3"}));
    Run(ID_MODEL_PMR);
    // The same command id now means list 16 + 3 = 19, while the printed title still counts banks
    // from 1.
    Run(ID_PRINT_BANK1 + 2);
    EXPECT_EQ(printers.jobs[2].Titles(), (std::vector<std::string>{"Memory Channel Bank 3"}));
    EXPECT_EQ(Frame().GetCurrentList(), 16 + 7) << "section 19 printed, then bank 7 of PMR shown again";
    EXPECT_FALSE(Run(ID_PRINT_2TONE)) << "2Tone prints only for LMR";
    EXPECT_EQ(printers.jobs.size(), 3u);

    printers.none = true;
    // The edition is still PMR here, so the 5Tone command is enabled. Run() returns true because
    // the commands do run; they end in a warning and add no job to the three above.
    for (int id : {ID_FILE_PRINT, ID_PRINT_BANK1, ID_PRINT_5TONE}) {
        prompt.boxes.clear();
        EXPECT_TRUE(Run(id));
        EXPECT_EQ(printers.jobs.size(), 3u) << "no printer: nothing printed";
        ASSERT_EQ(prompt.boxes.size(), 1u) << id << ": the user is told why";
        EXPECT_EQ(prompt.boxes[0].text, "No printer is set up.");
        EXPECT_EQ(prompt.boxes[0].style, MB_OK | MB_ICONWARNING);
    }
}

// Decided: while a job prints, nothing closes the window or starts a command.
TEST_F(AppTest, NothingRunsAndTheWindowStaysWhileAJobPrints) {
    Start();
    bool tried = false;
    // Called from inside the print run, so the attempts below happen while the job is under way.
    printers.onPage = [&] {
        // The callback can come again for further pages. The flag is set before the attempts, so a
        // nested print that did start could not enter them a second time.
        if (tried) return;
        tried = true;
        EXPECT_FALSE(Frame().close());
        EXPECT_FALSE(Run(ID_CLONE_READ));
        EXPECT_FALSE(Run(ID_FILE_PRINT));
        EXPECT_FALSE(Frame().Action(ID_FILE_OPEN)->isEnabled());
    };
    Run(ID_PRINT_COMMON);
    EXPECT_TRUE(tried);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(printers.jobs.size(), 1u);
    // The states are refreshed when the job ends; the test does not ask for it.
    EXPECT_TRUE(Frame().Action(ID_FILE_OPEN)->isEnabled());
}

// Clone Read from the menu, against the transceiver simulator on a pseudo-terminal, through the
// program's own progress dialog and status bar.
TEST_F(AppTest, CloneReadReplacesTheImageRebuildsTheTreeAndMarksTheDocument) {
    SimConfig config;
    const CMemoryImage pmr = BuildT7ZRDefaultImage(kEditionPMR);
    // The simulated radio holds PMR data while the program starts as LMR, so the read has to
    // switch the edition as well as copy bytes.
    config.image.assign(pmr.Data(), pmr.Data() + pmr.GetSize());
    const char comment[] = "FROM RADIO      ";
    // Ten letters and six spaces make 16 characters. Copying exactly 16 leaves out the terminating
    // zero, so the byte after the comment field stays as it was.
    std::copy(comment, comment + 16, config.image.begin() + 0x140);
    config.info[34] = 0x02; // the PMR edition
    CTransceiverSim sim(config);
    ASSERT_TRUE(sim.Start());
    // The simulator must already be running, since the device path comes from it, and the path
    // must be in the profile before the program starts.
    env.Profile().WriteProfileString("CommPort", "Device1", sim.SlavePath());
    Start();
    ASSERT_EQ(Edition(), kEditionLMR);
    EXPECT_TRUE(Run(ID_CLONE_READ));
    EXPECT_EQ(Frame().StatusBar()->PaneWidget(0)->ShownText(), " Cloning completed.");
    EXPECT_EQ(sim.Stats().reads, 1);
    EXPECT_EQ(Edition(), kEditionPMR);
    EXPECT_EQ(Frame().ModelCaption()->Text(), "PMR");
    // The trailing spaces that fill the 16 bytes are not part of the text the node returns.
    EXPECT_EQ(NodeAtPath(Doc().GetRoot(), "CommonSet.Common1.Comment1").GetText(), "FROM RADIO");
    // Unlike opening a file, a clone read leaves the document modified, since its contents are not
    // on disk yet.
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(beeper.tones.front(), (CRecordingBeeper::Tone{1000, 50}));
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_TRUE(Frame().isEnabled()) << "the progress dialog gave the window back";
    EXPECT_EQ(g_busy, 0);
}

TEST_F(AppTest, CommonSettingOpensOnThePageOfTheTreeItem) {
    Start();
    modal.dialogHandlers.push_back([](QDialog& dialog) {
        // A cast to a reference throws if another dialog opens, so a wrong dialog cannot pass
        // unnoticed.
        auto& sheet = dynamic_cast<CT7ZRCommonPropSheet&>(dialog);
        EXPECT_EQ(sheet.GetActiveIndex(), 5);
        return IDCANCEL;
    });
    CT7ZRTreeView& tree = *Frame().GetTreeView();
    tree.setCurrentItem(tree.FindItem(kItemCharEdit));
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_EQ(modal.dialogs, (std::vector<std::string>{"Common Setting"}));
    // The first handler was used up by the first dialog, so the second opening needs its own.
    // Started from the menu and not from a tree item, the sheet opens on page 0.
    modal.dialogHandlers.push_back([](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<CT7ZRCommonPropSheet&>(dialog).GetActiveIndex(), 0);
        return IDOK;
    });
    Run(ID_COMMON_SETTING);
    EXPECT_TRUE(Doc().IsModified()) << "OK marks the document";
}

TEST_F(AppTest, FocusMovesBetweenTreeAndListAndLeavesTheCaptionStrips) {
    Start();
    Activate();
    Frame().FocusTreeView();
    ASSERT_TRUE(Frame().GetTreeView()->hasFocus());
    QWidget* list = Frame().GetListFrame()->GetActiveView()->GetWidget();
    Run(ID_NEXT_PANE);
    EXPECT_TRUE(list->hasFocus());
    Run(ID_PREV_PANE);
    EXPECT_TRUE(Frame().GetTreeView()->hasFocus());
    QTest::keyClick(Frame().GetTreeView(), Qt::Key_Tab);
    EXPECT_TRUE(list->hasFocus()) << "Tab in the tree goes to the list";

    // Clicking a caption gives the focus back to the pane that had it, so both starting points are
    // tried, one with each caption.
    Frame().FocusTreeView();
    QTest::mouseClick(Frame().ListCaption(), Qt::LeftButton);
    EXPECT_TRUE(Frame().GetTreeView()->hasFocus()) << "back to the tree it came from";
    Frame().FocusListFrame();
    QTest::mouseClick(Frame().ModelCaption(), Qt::LeftButton);
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(AppTest, HelpShowsTheBundledGuide) {
    Start();
    Run(ID_HELP_FINDER);
    CHelpWindow* help = Frame().HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Browser()->toPlainText().contains("Reading and writing a transceiver"));
    EXPECT_FALSE(help->Browser()->openExternalLinks());
}

// Escape and Ctrl+W close the guide, from the page too; F1 brings it back.
TEST_F(AppTest, EscapeAndCtrlWCloseTheGuide) {
    Start();
    for (QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        // The first pass closes the guide, so the command here also shows that a closed guide can
        // be opened again.
        Run(ID_HELP_FINDER);
        CHelpWindow* help = Frame().HelpWindow();
        ASSERT_NE(help, nullptr);
        QApplication::setActiveWindow(help);
        help->Browser()->setFocus();
        // Focus may arrive only after the event loop has run. The key goes to the browser and not
        // to the window, so the page must not swallow it.
        QTRY_VERIFY(help->Browser()->hasFocus());
        QTest::keyClick(help->Browser(), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(help->isVisible()) << QKeySequence(key).toString().toStdString();
    }
}

} // namespace
