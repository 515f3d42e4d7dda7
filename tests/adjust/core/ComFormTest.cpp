/*
 * Drives the com form through CLineRig, with the fake serial control below it and a client above
 * it that logs "task", "box", "load" and "save". Every test builds a new rig, so no state passes
 * from one to the next. Input reaches the form by being queued on the control, followed by a call
 * of timSolid_Timer or a raised port event; the tests then compare the control's state, the
 * driver's state and the order of the client's log. Error flags, once set, are expected to stay
 * until Reset.
 */
#include "LineRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

TEST(AdjustComForm, ResetConfiguresTheControlAndClosesThePort) {
    CLineRig r;
    // Port, open state and both error flags are moved off their defaults first, so that each check
    // below shows something Reset has undone.
    r.com.set_comPortNum(3);
    r.com.set_comOpen(true);
    r.com.set_errCannotOpen(true);
    r.com.set_errOverflow(true);
    r.com.Reset();
    EXPECT_FALSE(r.comm.open);
    EXPECT_EQ(r.com.comPortNum(), 1);
    EXPECT_EQ(r.com.comBaud(), 9600);
    EXPECT_TRUE(r.comm.dtr);
    EXPECT_TRUE(r.comm.rts);
    EXPECT_EQ(r.comm.inBufferSize, 32767);
    EXPECT_EQ(r.comm.outBufferSize, 1024);
    EXPECT_EQ(r.comm.inputLen, 0);
    EXPECT_EQ(r.comm.inputMode, 1);
    EXPECT_EQ(r.comm.rThreshold, 1);
    EXPECT_EQ(r.comm.sThreshold, 0);
    EXPECT_FALSE(r.com.totalError());
}

TEST(AdjustComForm, PortNumbersOutside1To10AreIgnored) {
    CLineRig r;
    // The values 0 and 11 lie just outside the range. A refused number leaves the old port in
    // place and is not clamped: 11 does not become 10.
    for (int16_t n : {int16_t{0}, int16_t{11}, int16_t{-1}}) {
        r.com.set_comPortNum(n);
        EXPECT_EQ(r.com.comPortNum(), 1);
    }
    r.com.set_comPortNum(10);
    EXPECT_EQ(r.com.comPortNum(), 10);
}

TEST(AdjustComForm, OpeningUsesThePortAndSpeedAndAlwaysResetsTheDriver) {
    CLineRig r;
    r.com.set_comPortNum(4);
    r.com.set_comBaud(38400);
    r.com.set_comOpen(true);
    EXPECT_TRUE(r.com.comOpen());
    EXPECT_EQ(r.comm.commPort, 4);
    EXPECT_EQ(r.comm.settings, "38400,N,8,1");

    r.com.kdt3D().set_workMode(clsCmcKdt3Drv::kModeIdentify);
    // The driver has to be running beforehand, otherwise the reset by the second opening could not
    // be seen.
    r.com.kdt3D().Send(Bytes("E023360000"));
    ASSERT_TRUE(r.com.kdt3D().Running());
    r.com.set_comPortNum(2);
    r.com.set_comOpen(true); // already open: same port and settings, driver reset
    EXPECT_EQ(r.comm.commPort, 4);
    EXPECT_FALSE(r.com.kdt3D().Running());
    // The fake records an Open only when the state changes, so a count of 1 shows that the port
    // was not closed and opened again.
    EXPECT_EQ(std::count_if(r.comm.events.begin(), r.comm.events.end(),
                            [](const LineEvent& e) { return e.kind == LineEvent::Open; }),
              1);

    r.com.set_comOpen(false);
    r.com.set_comOpen(false); // closed already: no error
    EXPECT_FALSE(r.com.totalError());
}

TEST(AdjustComForm, APortThatWillNotOpenIsReportedUntilReset) {
    CLineRig r;
    r.comm.failOpen = true;
    r.com.set_comOpen(true);
    EXPECT_FALSE(r.com.comOpen());
    EXPECT_TRUE(r.com.errCannotOpen());
    EXPECT_TRUE(r.com.totalError());
    // The control would still refuse to open here; Reset drops the error all the same.
    r.com.Reset();
    EXPECT_FALSE(r.com.totalError());
}

TEST(AdjustComForm, APassFeedsTheDriverThenRunsTheWindowTaskThenReports) {
    CLineRig r;
    r.com.set_comOpen(true);
    r.com.kdt3D().set_workMode(clsCmcKdt3Drv::kModeAdjust);
    r.com.kdt3D().set_waitAnswer(true);
    r.com.kdt3D().Send(Bytes("E82336010005"
                             "3830"));
    // The fake has echoed the request into the input, and clearing it leaves the answer as the
    // only thing the pass reads.
    r.comm.input.clear(); // no echo
    r.comm.Receive(FromRadio("E82336010006"
                             "3030"));       // wrong sub-command: error 3
    r.client.onBox = [&] { r.com.Reset(); }; // the box resets the console
    r.com.timSolid_Timer();
    // The task runs before the box, so the window's work for this pass is done by the time the
    // error is shown.
    EXPECT_EQ(r.client.log, (std::vector<std::string>{"task", "box"}));
    EXPECT_EQ(r.comm.input.size(), 0u);
    EXPECT_FALSE(r.com.comOpen());

    r.client.log.clear();
    // Without this handler nothing resets the form from inside the box, so the error from the
    // failed opening remains.
    r.client.onBox = nullptr;
    r.comm.failOpen = true;
    r.com.set_comOpen(true);
    r.com.timSolid_Timer(); // an error the box leaves standing still closes the port
    EXPECT_EQ(r.client.log, (std::vector<std::string>{"task", "box"}));
}

TEST(AdjustComForm, APassNeverRunsInsideAnother) {
    CLineRig r;
    int inner = 0;
    r.client.onTask = [&] {
        // Only the first task ticks again; without the counter, a missing guard would recurse
        // without end instead of failing the check.
        if (inner++ == 0) r.com.timSolid_Timer(); // a message box's own event loop ticking
    };
    r.com.timSolid_Timer();
    // The nested tick came back without running its task, hence a single entry.
    EXPECT_EQ(r.client.log, (std::vector<std::string>{"task"}));
    r.com.timSolid_Timer();
    // The guard is released when the pass ends, so the next tick runs its task as usual.
    EXPECT_EQ(r.client.log.size(), 2u);
}

TEST(AdjustComForm, PortEvents) {
    CLineRig r;
    r.com.set_comOpen(true);
    r.comm.onComm(commevent::kReceive); // nothing waiting: no pass
    EXPECT_TRUE(r.client.log.empty());
    // A lone byte is no frame, but it is enough to make the receive event run a pass.
    r.comm.Receive({0x01});
    r.comm.onComm(commevent::kReceive);
    EXPECT_EQ(r.client.log, (std::vector<std::string>{"task"}));

    r.com.kdt3D().set_workMode(clsCmcKdt3Drv::kModeAdjust);
    r.com.kdt3D().set_waitAnswer(true);
    r.com.kdt3D().Send(Bytes("E82336010005"
                             "3830"));
    const ByteString answer = FromRadio("E82336010005"
                                        "3030");
    // The first six bytes are FE FE EF EE E8 23, which cuts the answer in the middle of its body.
    r.com.kdt3D().read(ByteString(answer.begin(), answer.begin() + 6));
    r.comm.onComm(commevent::kFrame); // the frame begun so far is lost
    r.com.kdt3D().read(ByteString(answer.begin() + 6, answer.end()));
    // The remaining bytes lack the start of the frame and do not count as the answer, so the
    // driver goes on waiting.
    EXPECT_TRUE(r.com.kdt3D().Running());

    // An overflow goes further than a framing error: it sets its flag and closes the port.
    r.comm.onComm(commevent::kRxOver);
    EXPECT_TRUE(r.com.errOverflow());
    EXPECT_FALSE(r.com.comOpen());
}

TEST(AdjustComForm, SettingsGoThroughTheWindowAndTheDevicesAreRead) {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/adjcom.XXXXXX";
    // mkdtemp replaces the X characters in the string itself, so dir names the real directory only
    // from here on and the rig must be built afterwards.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    CLineRig r(dir);
    clsCmcProfileIO file;
    file.SetCurrentPath(dir);
    file.set_Name("WKT7ZRADJ.rs");
    file.set_Section("OPTION");
    ASSERT_TRUE(file.saveData("Device2", std::string("/dev/ttyUSB0")));
    ASSERT_TRUE(file.saveData("Device10", std::string("/dev/pts/7")));
    r.client.onLoad = [](clsCmcProfileIO& profile) { profile.set_Section("OPTION"); }; // as the window does
    r.com.LoadSettings();
    // Comparing the whole map also shows that ports without a Device key are not handed to the
    // control.
    EXPECT_EQ(r.comm.devices, (std::map<int16_t, std::string>{{2, "/dev/ttyUSB0"}, {10, "/dev/pts/7"}}));
    r.com.set_comOpen(true);
    r.com.AllOver();
    EXPECT_FALSE(r.com.comOpen());
    EXPECT_EQ(r.client.log, (std::vector<std::string>{"load", "save"}));
    // The fake timer starts switched off, so it is turned on here to make the effect of unloading
    // visible.
    r.timer.enabled = true;
    r.com.Form_Unload();
    EXPECT_FALSE(r.timer.enabled);
    std::filesystem::remove_all(dir);
}
