#include "adjust/ui/QtCommControl.h"

#include "tests/adjust/support/UiSupport.h"
#include "tests/support/OtherUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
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

// What a terminal is set to, as compared here.
struct LineSettings {
    tcflag_t iflag = 0, oflag = 0, cflag = 0, lflag = 0;
    speed_t speed = 0;
    bool operator==(const LineSettings&) const = default;
};
LineSettings SettingsOf(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return {};
    return {t.c_iflag, t.c_oflag, t.c_cflag, t.c_lflag, cfgetospeed(&t)};
}

// Watches paths for being opened at all, or being opened for writing (a file others open too, such
// as /etc/passwd, is watched for the second only).
class OpenWatch {
public:
    OpenWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenWatch() { close(fd_); }
    bool Watch(const std::string& path, bool anyOpen) {
        return inotify_add_watch(fd_, path.c_str(), anyOpen ? IN_OPEN | IN_CLOSE_WRITE : IN_CLOSE_WRITE) >= 0;
    }
    // How many of the watched events have happened since the last call.
    int Events() {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++count;
        return count;
    }

private:
    int fd_;
};

} // namespace

TEST(AdjustSerialControl, ComPortsMapToSerialDevicesUnlessNamed) {
    CQtCommControl control;
    // Without a name, COM n is the device numbered n - 1: COM 10 is ttyS9. An empty name leaves
    // that rule in force, as port 3 shows below.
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
    // New settings on an open port take effect at once, with no closing and opening. The program
    // needs this when it changes speed in the middle of a connection.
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
    // The count of bytes sent outlives the close.
    EXPECT_EQ(r.control.BytesOut(), 13);
}

TEST(AdjustSerialControl, AnswersArrivingWhileTheCloseDrainsRaiseNoEvent) {
    // A close runs inside a menu command or a pass: it must not start a pass of its own.
    PortRig r;
    ASSERT_TRUE(r.control.SetPortOpen(true));
    const ByteString block(200000, 0x30); // more than the terminal holds: the close has to wait
    r.control.Output(block);
    // Makes sure that output is really still waiting; otherwise the close would have nothing to
    // drain and the test would prove nothing.
    ASSERT_GT(r.control.OutBufferCount(), 0);
    r.pty.Write({0xFE, 0xFE, 0xEF, 0xEE});
    size_t read = 0;
    // The close blocks this thread until its output has gone, so another one has to empty the
    // terminal. Its loop is bounded to 2000 rounds, so it ends even if not all bytes arrive.
    std::thread far([&] {
        for (int i = 0; i < 2000 && read < block.size(); ++i) {
            read += r.pty.ReadAll().size();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // The result is kept and checked after the join: a failed ASSERT here would leave the function
    // with the thread still running, which ends the whole process. The join also makes it right to
    // look at the count of bytes read.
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
    // The lock belongs to this separate opening of the device, so it stands against the control's
    // own opening even though both are in one process.
    const int holder = open(busy.slave().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0); // another program's port
    // Three kinds of refusal: a file that is no terminal, a path that does not exist and a
    // terminal locked by someone else. In each the control must report failure and stay closed.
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
    // 10 bytes stay below the threshold of 1024, so they wait in the buffer without an event.
    // Another 1100 make 1110 and raise it. The list was cleared before, so the event of the first
    // part cannot be taken for this one.
    r.control.SetRThreshold(1024);
    r.pty.Write(ByteString(10, 7));
    ASSERT_TRUE(PumpUntil([&] { return r.control.InBufferCount() == 10; }));
    // Gives an event that is merely late the time to show itself before its absence is checked.
    Pump(20);
    EXPECT_TRUE(r.events.empty());
    r.pty.Write(ByteString(1100, 7));
    ASSERT_TRUE(PumpUntil([&] { return !r.events.empty(); }));
    EXPECT_EQ(r.events.front(), commevent::kReceive);
}

TEST(AdjustSerialControl, NothingReceivedIsDroppedHowEverMuchWaits) {
    PortRig r;
    // The size set here is far below the 40000 bytes sent: it must not limit what is kept.
    r.control.SetInBufferSize(100);
    r.control.SetRThreshold(0);
    ASSERT_TRUE(r.control.SetPortOpen(true));
    ByteString data(40000);
    // The pattern repeats after 256 bytes and neighbours differ, so a lost or swapped byte shows
    // in the comparison; for i = 37 the value is 259, cut to 3.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    r.pty.Write(data);
    ASSERT_TRUE(PumpUntil([&] { return r.control.InBufferCount() == 40000; }));
    EXPECT_EQ(r.control.Input(), data);
    EXPECT_TRUE(r.events.empty()); // no receive event without a threshold, and no overflow
}

// A device named in the settings that is no terminal is never opened for writing, and nothing but a
// character device is opened at all: the port cannot be opened, as for a missing device.
TEST(AdjustSerialControl, WhatIsNoTerminalIsNeverOpenedForWriting) {
    const std::string dir = MakeTempDir("adjnotty");
    const std::string file = dir + "/plain", fifo = dir + "/fifo", block = dir + "/block";
    std::ofstream(file) << "not a port";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A block device: a loop device's node (only root may make one).
    const bool haveBlock = mknod(block.c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0;
    struct Case {
        std::string device;
        bool anyOpen; // false: others may open it (for reading); no one may open it for writing
    } cases[] = {{file, true}, {fifo, true}, {dir, true}, {"/etc/passwd", false}, {block, true}};
    for (const Case& c : cases) {
        if (c.device == block && !haveBlock) {
            std::printf("[  SKIPPED ] a block device: making its node needs root\n");
            continue;
        }
        OpenWatch watch;
        ASSERT_TRUE(watch.Watch(c.device, c.anyOpen)) << c.device;
        CQtCommControl control;
        control.SetDeviceName(1, c.device);
        control.SetCommPort(1);
        EXPECT_FALSE(control.SetPortOpen(true)) << c.device;
        EXPECT_FALSE(control.PortOpen()) << c.device;
        EXPECT_EQ(watch.Events(), 0) << c.device << (c.anyOpen ? " was opened" : " was opened for writing");
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a port");
    std::filesystem::remove_all(dir);
}

// While the port is open the terminal is the control's alone: another user's program that takes no
// lock cannot open it (EBUSY); closed, the terminal has the settings it had and is open to all again.
TEST(AdjustSerialControl, TheTerminalIsTheControlsAloneAndLeftAsItWasFound) {
    PortRig r;
    const int shell = open(r.pty.slave().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC); // the user's terminal
    ASSERT_GE(shell, 0);
    termios cooked{};
    ASSERT_EQ(tcgetattr(shell, &cooked), 0);
    cooked.c_lflag |= ICANON | ECHO | ISIG;
    cooked.c_oflag |= OPOST;
    cfsetspeed(&cooked, B19200);
    ASSERT_EQ(tcsetattr(shell, TCSANOW, &cooked), 0);
    const LineSettings found = SettingsOf(r.pty.master());
    ASSERT_EQ(other_user::OpenErrorForOthers(r.pty.slave()), 0);
    for (const char* speed : {"9600,N,8,1", "38400,N,8,1"}) {
        r.control.SetSettings(speed);
        ASSERT_TRUE(r.control.SetPortOpen(true));
        EXPECT_EQ(SettingsOf(r.pty.master()).lflag & ICANON, 0u);
        EXPECT_EQ(other_user::OpenErrorForOthers(r.pty.slave()), EBUSY) << speed;
        ASSERT_TRUE(r.control.SetPortOpen(false));
        EXPECT_EQ(SettingsOf(r.pty.master()), found) << speed;
        EXPECT_EQ(other_user::OpenErrorForOthers(r.pty.slave()), 0) << speed;
    }
    close(shell);
}

// A terminal another program holds as its own (exclusively, without a flock) is not opened, even
// where the system would let this user in; the holder keeps it as it was.
TEST(AdjustSerialControl, ATerminalAnotherProgramHoldsIsNotOpened) {
    PortRig r;
    const int holder = open(r.pty.slave().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(ioctl(holder, TIOCEXCL), 0);
    const LineSettings before = SettingsOf(r.pty.master());
    EXPECT_FALSE(r.control.SetPortOpen(true));
    EXPECT_FALSE(r.control.PortOpen());
    EXPECT_EQ(SettingsOf(r.pty.master()), before);
    int exclusive = 0;
    EXPECT_EQ(ioctl(holder, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    ioctl(holder, TIOCNXCL);
    close(holder);
    EXPECT_TRUE(r.control.SetPortOpen(true)) << "let go, the terminal is the control's";
}
