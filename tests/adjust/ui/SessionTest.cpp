/*
 * Tests the session from start to exit without a transceiver: the settings it reads and writes,
 * the single-instance lock, the window's layout, fonts and icon, and the real message box. Most
 * tests fill in the options of a rig with a private folder, start the session from them and pump
 * events until the timer's pass has brought the window up to date. Menu actions are triggered
 * directly, and the settings file is read back after the exit. The lock is also tested on its own,
 * partly through cases shared with other tests.
 */
#include "adjust/ui/AdjustSession.h"

#include "tests/adjust/support/UiSupport.h"
#include "tests/support/LockFolderCases.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Title and text are joined with a bar, so one comparison covers both. Returning OK at once keeps
// a refused start from blocking the test.
struct RecordingBox final : IMessageBoxSeam {
    int Show(const std::string& title, const std::string& text) override {
        shown.push_back(title + "|" + text);
        return kButtonOk;
    }
    std::vector<std::string> shown;
};

// Prepares the options but does not start the session, so a test can still change the lock path or
// the folder. The settings folder is made only when settings are given; tests of a refused start
// rely on this to show that the utility created nothing.
struct SessionRig {
    explicit SessionRig(const std::string& settings = "") : dir(MakeTempDir("adjses")) {
        options.box = &box;
        options.settingsFolder = dir + "/Vorn";
        options.lockPath = dir + "/WKT7ZRADJ.lock";
        options.beep = [this] { ++beeps; };
        if (!settings.empty()) {
            std::filesystem::create_directories(options.settingsFolder);
            std::ofstream(options.settingsFolder + "/WKT7ZRADJ.rs") << settings;
        }
    }
    ~SessionRig() {
        // The session ends before its folder is removed, as it may still be using the files there.
        session.reset();
        std::filesystem::remove_all(dir);
    }
    std::string Settings() const {
        std::ifstream in(options.settingsFolder + "/WKT7ZRADJ.rs");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir;
    RecordingBox box;
    AdjustSessionOptions options;
    int beeps = 0;
    std::unique_ptr<CAdjustSession> session;
};

} // namespace

TEST(AdjustSession, StartsShowsItsWindowAndWritesTheSettingsWhenClosed) {
    SessionRig r("[OPTION]\nComPort=2\nDevice2=/dev/null\n");
    r.session = CAdjustSession::Start(r.options);
    ASSERT_TRUE(r.session);
    CAdjustWindow& w = r.session->window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "WK-T7ZR ADJ Rev.1.0");
    EXPECT_EQ(r.session->control().DeviceName(2), "/dev/null");
    EXPECT_TRUE(r.session->timer().timer().isActive());
    EXPECT_EQ(r.session->timer().timer().interval(), 50);
    // The menu marks follow the program's state in a timer pass, not at the start itself, so
    // events have to be pumped before they are checked.
    ASSERT_TRUE(PumpUntil([&] { return w.PortAction(2)->isChecked(); }));
    EXPECT_FALSE(w.PortAction(1)->isChecked());
    EXPECT_TRUE(w.ReleaseAction(0)->isChecked());
    EXPECT_EQ(static_cast<QLabel*>(w.Control(AdjCtl::lblComBusy))->text(), "COM 2: CLOSE");

    w.ReleaseAction(4)->trigger();
    w.PortAction(3)->trigger();
    // Both changes are awaited before the exit, so the file is compared only after the program has
    // taken them over.
    ASSERT_TRUE(PumpUntil([&] { return w.PortAction(3)->isChecked() && w.ReleaseAction(4)->isChecked(); }));
    EXPECT_FALSE(w.PortAction(2)->isChecked());
    w.ExitAction()->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(r.session->timer().timer().isActive());
    // ComPort is changed where it stands and Device2 is kept, while ComAutoRelease, absent from
    // the file at the start, is added at the end.
    EXPECT_EQ(r.Settings(), "[OPTION]\nComPort=3\nDevice2=/dev/null\nComAutoRelease=4\n");
    EXPECT_TRUE(r.box.shown.empty());
}

TEST(AdjustSession, ASecondStartShowsTheMessageAndEnds) {
    SessionRig first;
    first.session = CAdjustSession::Start(first.options);
    ASSERT_TRUE(first.session);
    SessionRig second;
    // Only the lock path is shared. The second rig keeps its own folder, so anything found there
    // could only come from the refused start.
    second.options.lockPath = first.options.lockPath;
    // Starts at -1, a value neither outcome uses, so the 0 below proves that Start() set it.
    int status = -1;
    EXPECT_FALSE(CAdjustSession::Start(second.options, &status));
    EXPECT_EQ(status, 0) << "a second start is no fault";
    EXPECT_EQ(second.box.shown, (std::vector<std::string>{
                                    "WK-T7ZR ADJ Rev.1.0|Cannot execute WK-T7ZR ADJ Rev.1.0 repeatedly.\r\n"
                                    "WK-T7ZR ADJ Rev.1.0 is already executing."}));
    // The refusal comes before the settings are touched: not even their folder is made.
    EXPECT_FALSE(std::filesystem::exists(second.options.settingsFolder));
    first.session.reset();
    second.session = CAdjustSession::Start(second.options); // the lock goes with the first copy
    EXPECT_TRUE(second.session);
}

// A lock that cannot be had is no second start: the utility says where and why, and fails.
TEST(AdjustSession, ALockThatCannotBeHadIsToldAndFails) {
    SessionRig blocked;
    // A directory in the lock file's place makes it impossible to create, whatever rights the user
    // has, so the test also works as root.
    std::filesystem::create_directories(blocked.options.lockPath);
    int status = -1;
    EXPECT_FALSE(CAdjustSession::Start(blocked.options, &status));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(blocked.box.shown, (std::vector<std::string>{
                                     "WK-T7ZR ADJ Rev.1.0|WK-T7ZR ADJ Rev.1.0 cannot start: the lock file " +
                                     blocked.options.lockPath + " cannot be made (Is a directory)."}))
        << "never that it is already executing";
    EXPECT_FALSE(std::filesystem::exists(blocked.options.settingsFolder));
}

namespace {
// Reduces a lock attempt to plain values, because the lock object itself ends with this function.
// The path is asked for only when the lock was acquired; otherwise it stays empty.
other_user::LockOutcome TakeLock(const char* runtimeFolder, const std::string& tempFolder) {
    CSingleInstance lock(runtimeFolder, tempFolder);
    return {lock.Acquired(), lock.HeldElsewhere(), lock.Acquired() ? lock.Path() : std::string(),
            lock.Problem()};
}
} // namespace

TEST(AdjustSingleInstance, TheLockGoesOnlyWhereNoOtherUserCanHavePutIt) {
    other_user::RunLockFolderCases("WKT7ZRADJ.lock", TakeLock);
}

TEST(AdjustSingleInstance, ALockFileThatIsALinkIsToldWithItsReason) {
    other_user::RunLockFileLinkCase("WKT7ZRADJ.lock", TakeLock);
}

TEST(AdjustSingleInstance, TheUsersOwnRunningCopyHoldsTheLock) {
    other_user::SharedTemp temp;
    // Both instances get no runtime folder and the same temporary one, so they meet at the same
    // lock. The first must stay in scope while the second tries.
    CSingleInstance first(nullptr, temp.path);
    ASSERT_TRUE(first.Acquired());
    CSingleInstance second(nullptr, temp.path);
    EXPECT_FALSE(second.Acquired());
    EXPECT_TRUE(second.HeldElsewhere());
    // A lock held by another copy is a normal outcome, told by HeldElsewhere(), and so leaves no
    // problem text.
    EXPECT_EQ(second.Problem(), "");
}

TEST(AdjustSession, TheWindowShowsItsControlsInPlace) {
    SessionRig r;
    r.session = CAdjustSession::Start(r.options);
    CAdjustWindow& w = r.session->window();
    // The controls take their state in the timer's first pass, which marks the port at its end.
    ASSERT_TRUE(PumpUntil([&] { return w.PortAction(1)->isChecked(); }));
    const QRect client = w.centralWidget()->rect();
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = w.Button(i);
        EXPECT_TRUE(client.contains(b->geometry())) << i;
        if (i > 0) {
            // QRect::right() is the last column inside the rectangle, so buttons that touch still
            // pass: one at 100 with width 80 ends at 179, and the next may start at 180.
            EXPECT_GT(b->geometry().left(), w.Button(i - 1)->geometry().right());
        }
        // A bit test, because policies such as Qt::StrongFocus contain TabFocus along with other
        // bits.
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_EQ(w.Button(0)->text(), "Connect");
    EXPECT_EQ(w.Button(1)->text(), "Reload(F5)");
    EXPECT_EQ(w.Button(2)->text(), "Disp para");
    // Before a connection only Connect can be used, and only the first frame is shown.
    EXPECT_TRUE(w.Button(0)->isEnabled());
    EXPECT_FALSE(w.Button(1)->isEnabled());
    EXPECT_FALSE(w.Button(2)->isEnabled());
    EXPECT_TRUE(w.Control(AdjCtl::fra01_0)->isVisible());
    EXPECT_FALSE(w.Control(AdjCtl::fra01_1)->isVisible());
    EXPECT_FALSE(w.Control(AdjCtl::fra01_3)->isVisible());
    const QWidget* frame = w.Control(AdjCtl::fra01_0);
    EXPECT_TRUE(client.contains(frame->geometry()));
    // QRect::bottom() is the last row inside, so the frame may share that row but not start
    // higher: a button at 8 with height 25 ends at 32, and a frame starting at 32 passes.
    EXPECT_GT(frame->geometry().top(), w.Button(0)->geometry().bottom() - 1);
    auto* title = static_cast<QLabel*>(w.Control(AdjCtl::lblTitle));
    EXPECT_EQ(title->text(), "WK-T7ZR ADJ Rev.1.0\nAdjust Utility for RD-T7ZR");
    EXPECT_TRUE(frame->rect().contains(title->geometry()));
    // A label narrower than its size hint would cut the title off.
    EXPECT_GE(title->width(), title->sizeHint().width());
    EXPECT_EQ(w.ConsoleWidget()->count(), 16);
    EXPECT_EQ(w.ConsoleWidget()->item(14)->text(), "       TXF: [Enter] to Start");
    EXPECT_EQ(w.ReadoutWidget(0)->item(0)->text(), "[A/D]");
    EXPECT_EQ(w.ReadoutWidget(1)->count(), 10);
    // "Courier New" is asked for; the metric-compatible Liberation Mono is what Debian has.
    EXPECT_EQ(w.ConsoleWidget()->font().family(), "Courier New");
    EXPECT_EQ(QFontInfo(w.ConsoleWidget()->font()).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(w.Button(0)->font()).family(), "Liberation Mono");
    EXPECT_NE(QFontInfo(w.Control(AdjCtl::lblComBusy)->font()).family(), "Liberation Mono");
    w.resize(w.width() + 150, w.height() + 100);
    // The new layout may arrive only with later events, so it is awaited. The frame keeps 16
    // pixels less than the central widget: 784 for a width of 800.
    EXPECT_TRUE(PumpUntil([&] {
        return w.Control(AdjCtl::fra01_0)->width() == w.centralWidget()->width() - 16;
    })) << w.Control(AdjCtl::fra01_0)->width()
        << " in " << w.centralWidget()->width();
}

// The window carries the utility's own icon, drawn for the sizes a window manager asks for.
TEST(AdjustSession, TheWindowCarriesTheProgramsIcon) {
    SessionRig r;
    r.session = CAdjustSession::Start(r.options);
    const QIcon icon = r.session->window().windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48}) {
        const QImage image = icon.pixmap(size).toImage();
        // QIcon may return a smaller pixmap than asked for when it has no such size, so the equal
        // size shows that each one is really provided.
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_NE(image.pixelColor(size / 2, size / 2).alpha(), 0) << size << ": nothing drawn in the middle";
    }
}

TEST(AdjustSession, TheMessageBoxIsAPlainWarningWithOk) {
    CQtMessageBox box;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    // Has to be queued before ShowMessage(), which does not return until the box is closed. The
    // timer fires in the box's own event loop, copies what is to be checked and then clicks OK,
    // which ends the call.
    QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(m, nullptr);
        text = m->text();
        title = m->windowTitle();
        icon = m->icon();
        format = m->textFormat();
        buttons = m->standardButtons();
        m->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(ShowMessage(box, "<b>Cannot Clone.</b>\r\n\r\nCheck the following:"), kButtonOk);
    EXPECT_EQ(title, "WK-T7ZR ADJ Rev.1.0");
    EXPECT_EQ(text, "<b>Cannot Clone.</b>\r\n\r\nCheck the following:");
    EXPECT_EQ(icon, QMessageBox::Warning);
    // As plain text the tags in the message appear as written; with Qt::AutoText they could be
    // taken for markup.
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// The settings folder comes from the environment's bytes: one whose name is not UTF-8 is still the one
// read and written.
TEST(AdjustSession, TheSettingsLiveInTheConfigurationFolderByItsBytes) {
    SessionRig r;
    // The byte 0xFF occurs nowhere in valid UTF-8, so a detour of the path through decoded text
    // would lead to a different folder.
    const std::string config = r.dir + "/config\xff";
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv(), which may invalidate the pointer getenv() returned.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(DefaultSettingsFolder(), config + "/Vorn");
    // With no folder in the options, the session has to find the default one from the environment.
    r.options.settingsFolder.clear();
    std::filesystem::create_directories(config + "/Vorn");
    std::ofstream(config + "/Vorn/WKT7ZRADJ.rs") << "[OPTION]\nComPort=3\n";
    r.session = CAdjustSession::Start(r.options);
    // The variable is restored before the first assertion that could leave the test, so later
    // tests do not inherit the folder. The exit below still writes there, which shows that the
    // folder was settled at the start.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(r.session);
    CAdjustWindow& w = r.session->window();
    ASSERT_TRUE(PumpUntil([&] { return w.PortAction(3)->isChecked(); }));
    w.PortAction(4)->trigger();
    ASSERT_TRUE(PumpUntil([&] { return w.PortAction(4)->isChecked(); }));
    w.ExitAction()->trigger();
    std::ifstream in(config + "/Vorn/WKT7ZRADJ.rs");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[OPTION]\nComPort=4\nComAutoRelease=0\n");
}
