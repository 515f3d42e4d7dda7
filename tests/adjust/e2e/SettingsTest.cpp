// Settings at start and exit, the automatic port release, the port menu, and a second start.
#include "tests/adjust/support/E2eRig.h"

#include <QAction>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace std::chrono_literals;

namespace {

// A file that cannot be opened reads as an empty string, just like an empty one.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string PortLabel(E2eRig& r) {
    return static_cast<QLabel*>(r.W().Control(AdjCtl::lblComBusy))->text().toStdString();
}

} // namespace

TEST(AdjustEndToEnd, SettingsAtStartTheAutomaticReleaseAndSettingsAtExit) {
    // The session is held back here because the settings file has to name the simulator's terminal
    // before the utility reads it.
    E2eRig r({}, "", false);
    const std::string file = r.settingsFolder + "/WKT7ZRADJ.rs";
    // Opening truncates what the rig's constructor wrote, and the temporary stream closes at the
    // end of the statement, so the whole text is in the file before Start().
    std::ofstream(file) << "; bench 4\n[OPTION]\nComPort=3\nComAutoRelease=2\nDevice3=" << r.sim.SlavePath()
                        << "\n";
    r.Start();
    ASSERT_TRUE(r.WaitFor([&] { return r.W().PortAction(3)->isChecked(); }));
    EXPECT_TRUE(r.W().ReleaseAction(2)->isChecked());
    EXPECT_EQ(PortLabel(r), "COM 3: CLOSE");
    ASSERT_TRUE(r.Connect());
    EXPECT_EQ(PortLabel(r), "COM 3: OPEN");

    // Two seconds without an operation release the port; the next change opens it again.
    // (the last item's pause was skipped already: the release counts from the item's send)
    r.ticks.Skip(1500);
    // 1500 ms skipped plus about 120 ms pumped stay below the 2000 ms limit, while the timer gets
    // passes in which a release that came too early would show. The next 600 ms take the count
    // past 2000.
    r.PumpFor(120ms);
    EXPECT_TRUE(r.P().com().comOpen());
    r.ticks.Skip(600);
    ASSERT_TRUE(r.WaitFor([&] { return !r.P().com().comOpen(); }));
    ASSERT_TRUE(r.WaitFor([&] { return PortLabel(r) == "COM 3: CLOSE"; }));
    // Read before the key press, so that exactly one more value proves the change was sent over
    // the reopened port.
    const int values = r.sim.Log().counts.adjustValues;
    r.KeyOnItem(1, Qt::Key_Right);
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Log().counts.adjustValues == values + 1; }));
    EXPECT_EQ(PortLabel(r), "COM 3: OPEN");
    EXPECT_EQ(r.sim.Sent().Byte(5), AdjSimDefaultImage()[0x4F] + 1);

    // Automatic release is off from here, so the exit itself has to close the open port. In the
    // file only the ComAutoRelease value changes; the comment line, the key order and Device3
    // stay.
    r.W().ReleaseAction(0)->trigger();
    r.W().ExitAction()->trigger();
    EXPECT_FALSE(r.P().com().comOpen());
    EXPECT_EQ(ReadFile(file),
              "; bench 4\n[OPTION]\nComPort=3\nComAutoRelease=0\nDevice3=" + r.sim.SlavePath() + "\n");
    EXPECT_TRUE(r.box.shown.empty());
}

TEST(AdjustEndToEnd, AnotherPortFromTheMenuDropsTheConnection) {
    E2eRig r;
    ASSERT_TRUE(r.Connect());
    r.W().PortAction(1)->trigger(); // the port already chosen: nothing happens
    r.PumpFor(100ms);
    EXPECT_TRUE(r.Loaded());
    r.W().PortAction(2)->trigger();
    ASSERT_TRUE(r.WaitFor([&] { return r.W().Control(AdjCtl::fra01_0)->isVisible(); }));
    EXPECT_FALSE(r.P().com().comOpen());
    EXPECT_EQ(r.Readout(0, 1), "----");
    ASSERT_TRUE(
        r.WaitFor([&] { return PortLabel(r) == "COM 2: CLOSE" && r.W().PortAction(2)->isChecked(); }));
    r.Click(0); // COM2 is /dev/ttyS1 here, which is no port to use
    ASSERT_TRUE(r.WaitFor([&] { return !r.box.shown.empty(); }));
    EXPECT_EQ(r.box.shown[0].substr(0, 22), "Cannot access COM 2.\r\n");
}

TEST(AdjustEndToEnd, ASecondStartLeavesTheRunningOneAlone) {
    E2eRig r;
    ASSERT_TRUE(r.Connect());
    const std::string before = ReadFile(r.settingsFolder + "/WKT7ZRADJ.rs");
    E2eRig::Box secondBox;
    // The copy keeps the first session's lock path, which is what the second start must run into.
    // Its own box and folder keep its message and files apart from the running session's.
    AdjustSessionOptions second = r.options;
    second.box = &secondBox;
    second.settingsFolder = r.dir + "/other";
    EXPECT_FALSE(CAdjustSession::Start(second));
    EXPECT_EQ(secondBox.shown, (std::vector<std::string>{"Cannot execute WK-T7ZR ADJ Rev.1.0 repeatedly.\r\n"
                                                         "WK-T7ZR ADJ Rev.1.0 is already executing."}));
    EXPECT_EQ(secondBox.titles, (std::vector<std::string>{"WK-T7ZR ADJ Rev.1.0"}));
    r.KeyOnItem(2, Qt::Key_Right);
    ASSERT_TRUE(
        r.WaitFor([&] { return r.sim.Sent().Byte(6) == AdjSimDefaultImage()[0x4E] + 1 && r.Loaded(); }));
    EXPECT_TRUE(r.P().com().comOpen());
    EXPECT_EQ(ReadFile(r.settingsFolder + "/WKT7ZRADJ.rs"), before);
}
