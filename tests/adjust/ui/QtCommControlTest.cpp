#include "adjust/ui/QtCommControl.h"

#include "tests/adjust/support/UiSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct PortRig {
    PortRig() {
        control.SetDeviceName(3, pty.slave());
        control.SetCommPort(3);
        control.SetSettings("9600,N,8,1");
        control.SetOnComm([this](int e) { events.push_back(e); });
    }
    CPtyPair pty;
    CQtCommControl control;
    std::vector<int> events;
};

} // namespace

TEST(AdjustSerialControl, ComPortsMapToSerialDevicesUnlessNamed) {
    CQtCommControl control;
    EXPECT_EQ(control.DeviceName(1), "/dev/ttyS0");
    EXPECT_EQ(control.DeviceName(10), "/dev/ttyS9");
    control.SetDeviceName(2, "/dev/ttyUSB0");
    control.SetDeviceName(3, "");
    EXPECT_EQ(control.DeviceName(2), "/dev/ttyUSB0");
    EXPECT_EQ(control.DeviceName(3), "/dev/ttyS2");
}

TEST(AdjustSerialControl, OpensAPseudoTerminalAtTheSpeedAndWritesThrough) {
    PortRig r;
    ASSERT_TRUE(r.control.SetPortOpen(true)); // no modem lines here: that is no failure
    EXPECT_TRUE(r.control.PortOpen());
    EXPECT_EQ(r.pty.Speed(), 9600);
    r.control.Output({0xFE, 0xFE, 0xEE, 0xEF, 0xFD});
    EXPECT_EQ(r.control.OutBufferCount(), 0);
    EXPECT_EQ(r.pty.ReadAll(), (ByteString{0xFE, 0xFE, 0xEE, 0xEF, 0xFD})); // without an event loop
    r.control.SetSettings("38400,N,8,1");
    EXPECT_EQ(r.pty.Speed(), 38400);
}

TEST(AdjustSerialControl, WhatWasHandedOverLeavesBeforeTheClose) {
    PortRig r;
    ASSERT_TRUE(r.control.SetPortOpen(true));
    const ByteString frame(13, 0x30);
    r.control.Output(frame);
    ASSERT_TRUE(r.control.SetPortOpen(false));
    EXPECT_FALSE(r.control.PortOpen());
    EXPECT_EQ(r.pty.ReadAll(), frame);
    EXPECT_EQ(r.control.BytesOut(), 13);
}

TEST(AdjustSerialControl, AnswersArrivingWhileTheCloseDrainsRaiseNoEvent) {
    // A close runs inside a menu command or a pass: it must not start a pass of its own.
    PortRig r;
    ASSERT_TRUE(r.control.SetPortOpen(true));
    const ByteString block(200000, 0x30); // more than the terminal holds: the close has to wait
    r.control.Output(block);
    ASSERT_GT(r.control.OutBufferCount(), 0);
    r.pty.Write({0xFE, 0xFE, 0xEF, 0xEE});
    size_t read = 0;
    std::thread far([&] {
        for (int i = 0; i < 2000 && read < block.size(); ++i) {
            read += r.pty.ReadAll().size();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const bool closed = r.control.SetPortOpen(false);
    far.join();
    EXPECT_TRUE(closed);
    EXPECT_EQ(read, block.size());
    EXPECT_TRUE(r.events.empty());
}

TEST(AdjustSerialControl, RefusesWhatIsNoFreeTerminal) {
    const std::string dir = MakeTempDir("adjport");
    const std::string file = dir + "/plain";
    std::ofstream(file) << "x";
    CPtyPair busy;
    const int holder = open(busy.slave().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0); // another program's port
    for (const std::string& device : {file, dir + "/missing", busy.slave()}) {
        CQtCommControl control;
        control.SetDeviceName(1, device);
        control.SetCommPort(1);
        EXPECT_FALSE(control.SetPortOpen(true)) << device;
        EXPECT_FALSE(control.PortOpen()) << device;
    }
    close(holder);
    std::filesystem::remove_all(dir);
}

TEST(AdjustSerialControl, AReceiveEventOnceTheThresholdIsReached) {
    PortRig r;
    ASSERT_TRUE(r.control.SetPortOpen(true));
    r.pty.Write({1, 2, 3});
    ASSERT_TRUE(PumpUntil([&] { return !r.events.empty(); }));
    EXPECT_EQ(r.events.front(), commevent::kReceive);
    EXPECT_EQ(r.control.InBufferCount(), 3);
    EXPECT_EQ(r.control.Input(), (ByteString{1, 2, 3}));
    EXPECT_EQ(r.control.InBufferCount(), 0);

    r.events.clear();
    r.control.SetRThreshold(1024);
    r.pty.Write(ByteString(10, 7));
    ASSERT_TRUE(PumpUntil([&] { return r.control.InBufferCount() == 10; }));
    Pump(20);
    EXPECT_TRUE(r.events.empty());
    r.pty.Write(ByteString(1100, 7));
    ASSERT_TRUE(PumpUntil([&] { return !r.events.empty(); }));
    EXPECT_EQ(r.events.front(), commevent::kReceive);
}

TEST(AdjustSerialControl, NothingReceivedIsDroppedHowEverMuchWaits) {
    PortRig r;
    r.control.SetInBufferSize(100);
    r.control.SetRThreshold(0);
    ASSERT_TRUE(r.control.SetPortOpen(true));
    ByteString data(40000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    r.pty.Write(data);
    ASSERT_TRUE(PumpUntil([&] { return r.control.InBufferCount() == 40000; }));
    EXPECT_EQ(r.control.Input(), data);
    EXPECT_TRUE(r.events.empty()); // no receive event without a threshold, and no overflow
}
