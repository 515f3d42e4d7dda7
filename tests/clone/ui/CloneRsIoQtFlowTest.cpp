// The flows with the program's own windows: the progress dialog, the status bar, the wait cursor and
// the event pump, against the transceiver simulator.
#include "clone/core/CloneFileIoManager.h"
#include "clone/core/CloneRsIoManager.h"
#include "clone/ui/CloneProgressDlg.h"
#include "clone/ui/InformationDlg.h"
#include "clone/ui/QtTransferUi.h"
#include "clone/ui/SettingsProfile.h"
#include "model/DefaultImages.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "tests/sim/TransceiverSim.h"
#include "tests/support/RecordingBeeper.h"
#include "tests/support/ScriptedPrompt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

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

} // namespace
