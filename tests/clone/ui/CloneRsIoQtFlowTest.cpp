// The flows with the program's own windows: the progress dialog, the status bar, the wait cursor and
// the event pump, against the transceiver simulator.
#include "clone/core/CloneFileIoManager.h"
#include "clone/core/CloneRsIoManager.h"
#include "clone/ui/Beeper.h"
#include "clone/ui/CloneProgressDlg.h"
#include "clone/ui/InformationDlg.h"
#include "clone/ui/QtTransferUi.h"
#include "clone/ui/SettingsProfile.h"
#include "model/DefaultImages.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "tests/sim/TransceiverSim.h"
#include "tests/support/RecordingBeeper.h"
#include "tests/support/ScaledClock.h"
#include "tests/support/ScriptedPrompt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Notes when the box came, and whether the wait cursor was on then.
class TimedPrompt : public CScriptedPrompt {
public:
    int MessageBox(const std::string& text, unsigned style) override {
        asked = std::chrono::steady_clock::now();
        waitCursorAtBox = QApplication::overrideCursor() != nullptr;
        return CScriptedPrompt::MessageBox(text, style);
    }
    std::chrono::steady_clock::time_point asked;
    bool waitCursorAtBox = false;
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class QtFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimConfig config;
        const CMemoryImage image = BuildT7ZRDefaultImage(0);
        config.image.assign(image.Data(), image.Data() + image.GetSize());
        sim = std::make_unique<CTransceiverSim>(config);
        ASSERT_TRUE(sim->Start());
        ASSERT_TRUE(settingsDir.isValid());
        profile = std::make_unique<CSettingsProfile>(settingsDir.filePath("WK-T7ZR.ini"));
        profile->WriteProfileString(kProfileCommPort, ProfileDeviceEntry(1), sim->SlavePath());
        main.resize(500, 300);
        main.statusBar();
        main.show();
        CloneRsIoServices services{profile.get(), &ui, &beeper, nullptr, &prompt};
        hub = CreateT7ZRCloneHub({.prompt = &prompt}, services);
        driver = GetCloneRsIoManager(hub.get());
    }
    void TearDown() override { hub.reset(); }

    // Closes the Information dialog once it is up, noting its model line.
    void CloseInformation() {
        if (auto* dialog = qobject_cast<CInformationDlg*>(QApplication::activeModalWidget())) {
            shownModel = dialog->Control(IDC_INFO_MODEL)->text().toStdString();
            dialog->accept();
        }
    }
    CCloneProgressDlg* ShownProgressDialog() const {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<CCloneProgressDlg*>(widget); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    QMainWindow main;
    QTemporaryDir settingsDir;
    std::unique_ptr<CTransceiverSim> sim;
    std::unique_ptr<CSettingsProfile> profile;
    CQtTransferUi ui;
    CRecordingBeeper beeper;
    CScriptedPrompt prompt;
    std::unique_ptr<CT7ZRCloneManager> hub;
    CCloneRsIoManager* driver = nullptr;
    std::string shownModel;
};

// While the engine waits, timers and paints go on: the desktop never sees a hung window.
TEST_F(QtFlowTest, TimersFireDuringTransfers) {
    int ticks = 0;
    bool mainDisabledDuringRead = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        CloseInformation();
        if (ShownProgressDialog() && !main.isEnabled()) mainDisabledDuringRead = true;
    });
    timer.start(20);

    EXPECT_EQ(driver->ReadInformation(), CLONE_OK);
    EXPECT_EQ(shownModel, "LMR");
    // Identify alone takes 400 ms of pauses, without any progress dialog.
    EXPECT_GE(ticks, 5);
    prompt.boxes.clear();

    ticks = 0;
    EXPECT_EQ(driver->CloneRead(), CLONE_OK);
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(mainDisabledDuringRead);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), LoadString(IDS_CLONE_COMPLETED));
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(ShownProgressDialog(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Escape in the real progress dialog ends the read at the next step of the bar.
TEST_F(QtFlowTest, EscapeInTheProgressDialogTerminates) {
    bool posted = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        CCloneProgressDlg* dialog = ShownProgressDialog();
        if (!posted && dialog && dialog->ProgressBar()->value() >= 20) {
            posted = true;
            QCoreApplication::postEvent(dialog,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QCoreApplication::postEvent(dialog,
                                        new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        }
    });
    timer.start(5);

    const std::vector<uint8_t> before(hub->Image().Data(), hub->Image().Data() + hub->Image().GetSize());
    EXPECT_EQ(driver->CloneRead(), CLONE_CANCELLED);
    EXPECT_TRUE(posted);
    EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), LoadString(IDS_CLONE_TERMINATED));
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(std::vector<uint8_t>(hub->Image().Data(), hub->Image().Data() + hub->Image().GetSize()),
              before);
    EXPECT_TRUE(main.isEnabled());
    ASSERT_EQ(beeper.tones.size(), 8u);
    EXPECT_EQ(beeper.tones.front(), (CRecordingBeeper::Tone{500, 400}));
}

TEST_F(QtFlowTest, WaitCursorDuringTheTransfer) {
    bool waiting = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        CloseInformation();
        if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
            waiting = true;
    });
    timer.start(10);
    EXPECT_EQ(driver->ReadInformation(), CLONE_OK);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ui.WaitDepth(), 0);
}

// A failed Information: a silent transceiver, then the failure beep (2.4 s with its quiet) before the
// text and the box. While the transceiver is identified and while the beep plays the windows
// repaint, the wait cursor is on, and what the user types goes nowhere; the box comes without it.
TEST_F(QtFlowTest, WhileIdentifyAndTheFailureBeepRunTheWindowsPaintAndTakeNoInput) {
    using Clock = std::chrono::steady_clock;
    sim->Configure([](SimConfig& c) { c.faults.silent = true; });
    CScaledClock fast(4); // the identify's time-out in a quarter of its time; the beep in its own
    CSoundBeeper sound;
    TimedPrompt boxes;
    CloneRsIoServices services{profile.get(), &ui, &sound, &fast, &boxes};
    auto own = CreateT7ZRCloneHub({.prompt = &boxes}, services);
    auto* edit = new QLineEdit;
    main.setCentralWidget(edit);
    edit->setFocus();
    PaintCounter counter(edit);

    struct Tick {
        Clock::time_point at;
        bool painted, waiting;
    };
    std::vector<Tick> ticks;
    int paintsBefore = counter.paints;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        ticks.push_back(
            {Clock::now(), counter.paints > paintsBefore, cursor && cursor->shape() == Qt::WaitCursor});
        paintsBefore = counter.paints;
        edit->update();
        QTest::keyClick(main.windowHandle(), Qt::Key_X);
    });
    timer.start(50);

    EXPECT_EQ(GetCloneRsIoManager(own.get())->ReadInformation(), CLONE_FAILED);
    timer.stop();
    QApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{LoadString(IDS_CLONE_CHECK_BOX)});
    EXPECT_FALSE(boxes.waitCursorAtBox);
    EXPECT_EQ(edit->text(), "") << "typed keys reached the main window";

    // The identify's pauses and time-out take at least 0.6 s, the beep 2.4 s; ticks fall into both.
    const auto beepStart = boxes.asked - std::chrono::milliseconds(2400);
    struct {
        int ticks = 0, painted = 0;
    } identify, beep;
    for (size_t i = 1; i < ticks.size(); ++i) {
        if (ticks[i].at > boxes.asked) break;
        EXPECT_TRUE(ticks[i].waiting) << "no wait cursor in tick " << i;
        auto& phase = ticks[i].at < beepStart ? identify : beep;
        ++phase.ticks;
        phase.painted += ticks[i].painted ? 1 : 0;
    }
    EXPECT_GE(identify.ticks, 5);
    EXPECT_GE(identify.painted, identify.ticks / 2);
    EXPECT_GE(beep.ticks, 30);
    EXPECT_GE(beep.painted, beep.ticks / 2);
}

TEST(SettingsProfile, KeepsTheCommPortValuesInAnIniFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("WK-T7ZR.ini");
    {
        CSettingsProfile profile(path);
        profile.WriteProfileInt("CommPort", "PortNumber", 3);
        profile.WriteProfileString("CommPort", "Device3", "/dev/ttyUSB0");
        profile.Sync();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("[CommPort]"));
    EXPECT_TRUE(text.contains("PortNumber=3"));
    file.close();

    CSettingsProfile profile(path);
    EXPECT_EQ(profile.GetProfileInt("CommPort", "PortNumber", 1), 3);
    EXPECT_EQ(profile.GetProfileString("CommPort", "Device3", ""), "/dev/ttyUSB0");
    EXPECT_EQ(profile.GetProfileInt("CommPort", "PortBaud", 1), 1);
    profile.WriteProfileString("CommPort", "PortBaud", "fast");
    EXPECT_EQ(profile.GetProfileInt("CommPort", "PortBaud", 1), 1);
    profile.WriteProfileString("CommPort", "PortBaud", " 2 ");
    EXPECT_EQ(profile.GetProfileInt("CommPort", "PortBaud", 1), 2);
}

TEST(SettingsProfile, ProgramSettingsAreTheUsersIniFile) {
    CSettingsProfile profile;
    EXPECT_EQ(profile.Settings().format(), QSettings::IniFormat);
    EXPECT_EQ(profile.Settings().scope(), QSettings::UserScope);
    EXPECT_EQ(profile.Settings().organizationName(), "Vorn");
    EXPECT_EQ(profile.Settings().applicationName(), "WK-T7ZR");
    EXPECT_TRUE(profile.Settings().fileName().endsWith("Vorn/WK-T7ZR.ini"));
}

// A file name need not be valid UTF-8: the settings give back every string as its bytes, and keep
// what is UTF-8 as readable text in the file.
TEST(SettingsProfile, StringsComeBackAsTheirBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("WK-T7ZR.ini");
    const std::string values[] = {
        "/home/u/fleet.kdt",
        "/home/u/se\xc3\xb1or \xe6\x97\xa5\xe6\x9c\xac.kdt",
        "/home/u/fleet\xff.kdt",
        "/home/u/\xc3(.kdt",
        "/home/u/\xed\xa0\x80.kdt", // a lone surrogate is not UTF-8 either
        "@ByteArray(a)",
        "",
    };
    {
        CSettingsProfile profile(path);
        for (size_t i = 0; i < std::size(values); ++i)
            profile.WriteProfileString("Recent File List", "File" + std::to_string(i), values[i]);
        profile.Sync();
    }
    CSettingsProfile stored(path);
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(stored.GetProfileString("Recent File List", "File" + std::to_string(i), "none"), values[i])
            << i;

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("File0=/home/u/fleet.kdt\n"));
    EXPECT_TRUE(text.contains("File1=/home/u/se\xc3\xb1or \xe6\x97\xa5\xe6\x9c\xac.kdt\n"));
}

} // namespace
