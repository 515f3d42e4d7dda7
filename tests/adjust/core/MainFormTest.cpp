/*
 * Runs the whole program through its main form: error boxes, settings file, menus, window layout
 * and console keys. ProgramRig supplies the port, timer, view and message box; a click or key
 * starts something, and Pass lets the program take its next step, so most results are read only
 * after one or more passes. Settings are read when the rig is built and written by
 * Form_QueryUnload.
 */
#include "ProgramRig.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const std::string kFull = "\r\n\r\nCheck the following:\r\n\r\n- The COM port settings.\r\n"
                          "- Cloning cable connections.\r\n- The RD-T7ZR power is ON.";
// Lacks the line about the port settings; used when a readout fails on a connection that already
// worked.
const std::string kShort = "\r\n\r\nCheck the following:\r\n\r\n- Cloning cable connections.\r\n"
                           "- The RD-T7ZR power is ON.";

} // namespace

TEST(AdjustMainForm, EveryErrorBox) {
    struct Case {
        const char* what;
        std::function<void(ProgramRig&)> play;
        std::string text;
    } cases[] = {
        {"port that will not open",
         [](ProgramRig& r) {
             r.comm.failOpen = true;
             // The port number appears in the message, so a value other than the default 1 shows
             // that it is really filled in.
             r.p().mainForm().set_ComPortNo(2);
             r.p().mainForm().cmd00_Click(0);
             r.Pass();
         },
         "Cannot access COM 2." + kFull},
        {"receive buffer overflow",
         [](ProgramRig& r) {
             r.p().mainForm().cmd00_Click(0);
             r.Pass();
             // The overflow reaches the program as a port event, not as received data.
             r.comm.onComm(commevent::kRxOver);
             r.Pass();
         },
         "COM buffer Overflow." + kFull},
        {"no answer",
         [](ProgramRig& r) {
             r.p().mainForm().cmd00_Click(0);
             // These 1200 ms are the driver's full answer wait, and no answer is supplied.
             r.Pass(1200);
             r.Pass();
         },
         "No answer from RD-T7ZR." + kFull},
        {"bad record",
         [](ProgramRig& r) {
             r.p().mainForm().cmd00_Click(0);
             r.Pass();
             // Records count only in the clone read, which starts once the identify answer is
             // accepted.
             r.Identify();
             r.Pass();
             // The last argument spoils the checksum; address and length are right.
             r.comm.Receive(RecordFrame(0, ByteString(16, 0), 5));
             r.Pass();
         },
         "Illegal data." + kFull},
        {"record outside the image",
         [](ProgramRig& r) {
             r.p().mainForm().cmd00_Click(0);
             r.Pass();
             r.Identify();
             r.Pass();
             // The record would end at 3008h, past the image's 3000h.
             r.comm.Receive(RecordFrame(0x2FF8, ByteString(16, 0)));
             r.Pass();
         },
         "Data Overflow." + kFull},
        {"refused sub-code",
         [](ProgramRig& r) {
             r.p().mainForm().cmd00_Click(0);
             r.Pass();
             // The model code fits here, but the sub-code is refused, which gives a text of its
             // own without the checklist.
             r.Identify("0200");
             r.Pass();
         },
         "Version number does not match\r\nfor this RD-T7ZR."},
        {"another model",
         [](ProgramRig& r) {
             r.p().mainForm().cmd00_Click(0);
             r.Pass();
             // Model code 2337 instead of 2336.
             r.comm.Receive(FromRadio("E123370100"));
             r.Pass();
         },
         "Cannot Clone." + kFull},
        {"bad readout answer",
         [](ProgramRig& r) {
             r.Connect();
             r.p().mainForm().cmd00_Click(1);
             // Stops inside the readouts, answering those before it, so that the next frame can be
             // given by hand.
             r.RunUntil([&] { return r.model().taskState() == TaskState::AdReadout; }, [](int) { return 1; });
             r.comm.Receive(FromRadio("E823360200033030")); // another sub-code
             r.Pass();
         },
         "Communication failed." + kShort},
    };
    for (const Case& c : cases) {
        ProgramRig r;
        // Both start with values that would fail the checks below, so a callback that never ran
        // cannot look like a pass.
        std::optional<TaskState> stateWhileShown;
        bool portOpenWhileShown = true;
        // Must be set before play: the box opens during a pass, and only then can it be seen that
        // the task is idle and the port closed already.
        r.box.onShow = [&] {
            stateWhileShown = r.model().taskState();
            portOpenWhileShown = r.comm.open;
        };
        c.play(r);
        ASSERT_EQ(r.box.texts.size(), 1u) << c.what;
        EXPECT_EQ(r.box.texts[0], c.text) << c.what;
        EXPECT_EQ(r.box.titles[0], "WK-T7ZR ADJ Rev.1.0");
        EXPECT_EQ(stateWhileShown, TaskState::Idle) << c.what; // reset before the box shows
        EXPECT_FALSE(portOpenWhileShown) << c.what;
        // Two more passes must not bring the same error up again.
        r.Pass();
        r.Pass();
        EXPECT_EQ(r.box.texts.size(), 1u) << c.what;
    }
}

TEST(AdjustMainForm, SettingsAtStart) {
    // A port number is held within 1..10 (0 gives 1, 11 gives 10), but text, trailing junk or a
    // number too big for 16 bits gives 1. A release out of range is not held at a limit: 9 becomes
    // 0. The hold is the release in milliseconds, 3 giving 3000. Section and key names match in
    // either case.
    struct Case {
        const char* file;
        int16_t port, release;
        int32_t hold;
    } cases[] = {
        {"", 1, 0, 0},
        {"[OPTION]\nComPort=3\nComAutoRelease=3\n", 3, 3, 3000},
        {"[option]\r\ncomport=7\r\n", 7, 0, 0},
        {"[OPTION]\nComPort=0\nComAutoRelease=9\n", 1, 0, 0},
        {"[OPTION]\nComPort=11\nComAutoRelease=-1\n", 10, 0, 0},
        {"[OPTION]\nComPort=abc\nComAutoRelease=\n", 1, 0, 0},
        {"[OPTION]\nComPort=70000\nComAutoRelease=5\n", 1, 5, 5000},
        // The ends of the integers, negative numbers and junk: only what a port and a release take.
        {"[OPTION]\nComPort=2147483647\nComAutoRelease=2147483647\n", 1, 0, 0},
        {"[OPTION]\nComPort=-2147483648\nComAutoRelease=-2147483648\n", 1, 0, 0},
        {"[OPTION]\nComPort=32767\nComAutoRelease=32767\n", 10, 0, 0},
        {"[OPTION]\nComPort=-32768\nComAutoRelease=-32768\n", 1, 0, 0},
        {"[OPTION]\nComPort=-1\nComAutoRelease=-1\n", 1, 0, 0},
        {"[OPTION]\nComPort=1e308\nComAutoRelease=&HFFFF\n", 1, 0, 0},
        {"[OPTION]\nComPort=4junk\nComAutoRelease=junk\n", 1, 0, 0},
    };
    for (const Case& c : cases) {
        ProgramRig r(c.file);
        EXPECT_EQ(r.p().mainForm().ComPortNo(), c.port) << c.file;
        EXPECT_EQ(r.p().mainForm().ComAutoRelease(), c.release) << c.file;
        // Form and sequence each have their port number, and both must agree from the start.
        EXPECT_EQ(r.p().theSequence().ComPortNo(), c.port) << c.file;
        EXPECT_EQ(r.p().theSequence().comHoldReload(), c.hold) << c.file;
        EXPECT_TRUE(r.timer.enabled);
        // The menu mark is set by a pass.
        r.Pass();
        EXPECT_EQ(r.view.checkedPort, c.port);
    }
}

TEST(AdjustMainForm, SettingsAtExitKeepTheOtherLines) {
    ProgramRig r("[OPTION]\nDevice1=/dev/ttyUSB0\nComPort=2\n");
    // The DeviceN lines give the device for port N.
    EXPECT_EQ(r.comm.devices[1], "/dev/ttyUSB0");
    r.p().mainForm().mnuOptSelCom_Click(4);
    r.p().mainForm().mnuOptionSelAutoRelease_Click(2);
    r.p().mainForm().cmd00_Click(0);
    r.Pass();
    // Otherwise the check that unloading closes the port would prove nothing.
    ASSERT_TRUE(r.comm.open);
    r.p().mainForm().Form_QueryUnload();
    EXPECT_FALSE(r.comm.open);
    EXPECT_FALSE(r.timer.enabled);
    // The port is changed in place, the device line stays, and the release, absent before, is
    // added at the end.
    EXPECT_EQ(r.ReadSettings(), "[OPTION]\nDevice1=/dev/ttyUSB0\nComPort=4\nComAutoRelease=2\n");

    ProgramRig fresh;
    fresh.p().mainForm().Form_QueryUnload();
    EXPECT_EQ(fresh.ReadSettings(), "[OPTION]\nComPort=1\nComAutoRelease=0\n");
}

TEST(AdjustMainForm, MenusMarksAndPortLabel) {
    ProgramRig r;
    r.Pass();
    EXPECT_EQ(r.view.Text(AdjCtl::lblComBusy), "COM 1: CLOSE");
    EXPECT_FALSE(r.view.portOpenColour);
    r.p().mainForm().mnuOptionSelAutoRelease_Click(3);
    // Seconds in the menu become milliseconds in the sequence, at the click itself.
    EXPECT_EQ(r.p().theSequence().comHoldReload(), 3000);
    r.p().mainForm().mnuOptionSelAutoRelease_Click(0);
    EXPECT_EQ(r.p().theSequence().comHoldReload(), 0);
    r.p().mainForm().mnuOptSelCom_Click(3);
    r.p().mainForm().cmd00_Click(0);
    r.Pass();
    EXPECT_EQ(r.view.Text(AdjCtl::lblComBusy), "COM 3: OPEN");
    EXPECT_TRUE(r.view.portOpenColour);
    EXPECT_EQ(r.view.checkedPort, 3);
    EXPECT_EQ(r.view.checkedRelease, 0);
    EXPECT_EQ(r.comm.commPort, 3);
    // Takes effect within the click: no pass lies between it and the checks.
    r.p().mainForm().mnuOptSelCom_Click(1); // another port drops the running operation
    EXPECT_FALSE(r.comm.open);
    EXPECT_EQ(r.model().taskState(), TaskState::Idle);
}

TEST(AdjustMainForm, LoadAndResizePlaceTheWindow) {
    ProgramRig r;
    EXPECT_EQ(r.view.caption, "WK-T7ZR ADJ Rev.1.0");
    EXPECT_EQ(r.view.Text(AdjCtl::lblTitle), "WK-T7ZR ADJ Rev.1.0\r\nAdjust Utility for RD-T7ZR");
    ASSERT_EQ(r.view.windowRects.size(), 1u);
    EXPECT_EQ(r.view.windowRects[0], FirstWindowRect(r.view.screen));
    EXPECT_EQ(r.view.tabEnd,
              (std::vector<AdjCtl>{AdjCtl::cmd00_0, AdjCtl::cmd00_1, AdjCtl::cmd00_2, AdjCtl::txtDispPara}));
    r.view.inner = {12000, 9000};
    // Filled by hand so that the clearing done by the resize can be seen.
    r.view.texts[AdjCtl::lblComBusy] = "COM 1: OPEN";
    r.p().mainForm().Form_Resize();
    EXPECT_EQ(r.view.windowRects.size(), 1u); // only the first layout sizes the window
    EXPECT_EQ(r.view.lines[0], (TwipRect{0, 0, 12000, 0}));
    EXPECT_EQ(r.view.lines[1], (TwipRect{0, 15, 12000, 0}));
    EXPECT_EQ(r.view.Text(AdjCtl::lblComBusy), "");
    EXPECT_EQ(r.view.placed[AdjCtl::lblComBusy].left, 120);
    EXPECT_EQ(r.view.placed[AdjCtl::lblComBusy].top, 120);
    // A margin of 120 on either side.
    EXPECT_EQ(r.view.placed[AdjCtl::fra01_0].width, 12000 - 240);
}

TEST(AdjustMainForm, ConsoleKeys) {
    ProgramRig r;
    // Item 1 gets its value from this address. 100 lies far from both limits, so the steps below
    // are neither cut off nor wrapped: 101, 106, 101, 100.
    r.image[0x4F] = 100;
    r.Connect();
    clsConsole& c = r.console();
    frmMain& f = r.p().mainForm();
    // No line selected; getting the focus must choose the first.
    r.view.console.index = -1;
    f.lboConsole_GotFocus();
    EXPECT_EQ(r.view.console.index, 0);
    r.view.console.index = 1;
    const int v = c.Value(1);
    EXPECT_TRUE(f.lboConsole_KeyDown(keycode::kRight, false));
    EXPECT_EQ(c.Value(1), v + 1);
    // With the second argument true a step counts 5 instead of 1.
    EXPECT_TRUE(f.lboConsole_KeyDown(keycode::kRight, true));
    EXPECT_EQ(c.Value(1), v + 6);
    EXPECT_TRUE(f.lboConsole_KeyDown(keycode::kLeft, true));
    EXPECT_TRUE(f.lboConsole_KeyDown(keycode::kLeft, false));
    EXPECT_EQ(c.Value(1), v);
    // False hands the key back, so the list can move its own selection.
    EXPECT_FALSE(f.lboConsole_KeyDown(40, false)); // Down is the list's own
    r.view.console.index = 14;
    EXPECT_TRUE(f.lboConsole_KeyDown(keycode::kReturn, false));
    EXPECT_TRUE(c.flgEnterOn(14));
    r.view.console.index = 15;
    // This key acts like Return, and its request replaces the one for item 14.
    EXPECT_TRUE(f.lboConsole_KeyDown(keycode::kSeparator, false));
    EXPECT_TRUE(c.flgEnterOn(15));
    EXPECT_FALSE(c.flgEnterOn(14));
}
