#include "clone/core/CommPort.h"
#include "TestSupport.h"
#include "tests/support/OtherUser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace {
// A pseudo-terminal whose master side the test holds; the port opens the slave side. Without one the
// test fails at once: an empty device name would send the port to the machine's real first COM port.
class CPty {
public:
    CPty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        char name[128] = {};
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
            ::ptsname_r(master_, name, sizeof name) != 0) {
            const int error = errno;
            if (master_ >= 0) ::close(master_);
            throw std::runtime_error(std::string("cannot make a pseudo-terminal: ") + std::strerror(error));
        }
        slave_ = name;
    }
    ~CPty() { ::close(master_); }
    CPty(const CPty&) = delete;
    CPty& operator=(const CPty&) = delete;
    int Master() const { return master_; }
    const std::string& Slave() const { return slave_; }

    // Waits while the terminal's buffer is full, but fails on any other error or after ten seconds.
    void Send(const std::vector<uint8_t>& bytes) const {
        size_t done = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (done < bytes.size()) {
            ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                throw std::runtime_error(std::string("writing to the pseudo-terminal: ") +
                                         std::strerror(errno));
            if (std::chrono::steady_clock::now() > end)
                throw std::runtime_error("the pseudo-terminal takes no more bytes");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    int master_ = -1;
    std::string slave_;
};

// Records the errors a port reports.
class CRecordingPort : public CCommPort {
public:
    void ReportError(const char* text, int) override { errors.emplace_back(text); }
    std::vector<std::string> errors;
};

CCommDeviceMap MapTo(const std::string& device) {
    CCommDeviceMap map;
    map.SetDevice(1, device);
    return map;
}

// Moves the port's queues until the master has received n bytes (or a few seconds have passed).
std::vector<uint8_t> Collect(CCommPort& port, const CPty& pty, size_t n) {
    std::vector<uint8_t> got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    uint8_t buf[4096];
    while (got.size() < n && std::chrono::steady_clock::now() < end) {
        port.WaitForIo(std::chrono::milliseconds(1));
        for (ssize_t r; (r = ::read(pty.Master(), buf, sizeof buf)) > 0;) got.insert(got.end(), buf, buf + r);
    }
    return got;
}
} // namespace

TEST(CommDeviceMap, PortsMapToDevicesThatTheSettingsMayOverride) {
    CCommDeviceMap map;
    EXPECT_EQ(map.GetDevice(1), "/dev/ttyS0");
    EXPECT_EQ(map.GetDevice(4), "/dev/ttyS3");
    EXPECT_EQ(map.GetDevice(5), "");
    map.SetDevice(2, "/dev/ttyUSB0");
    EXPECT_EQ(map.Resolve("COM2"), "/dev/ttyUSB0");
    EXPECT_EQ(map.Resolve("COM2:"), "/dev/ttyUSB0");
    map.SetDevice(2, "");
    EXPECT_EQ(map.Resolve("COM2"), "/dev/ttyS1");
    for (const char* name : {"COM0", "COM5", "COM", "COM1x", "LPT1", "/dev/ttyS0", "", "COM-1", "COM01:x"})
        EXPECT_FALSE(map.Resolve(name).has_value()) << name;
}

class CommPortRate : public testing::TestWithParam<int> {};

TEST_P(CommPortRate, OpensRaw8N1WithoutFlowControl) {
    CPty pty;
    ASSERT_FALSE(pty.Slave().empty());
    CCommPort port;
    port.SetDeviceMap(MapTo(pty.Slave()));
    ASSERT_TRUE(port.Open("COM1", GetParam(), 65536));
    EXPECT_EQ(port.GetQueueSize(), 65536u);
    const LineFlags f = ReadLineFlags(pty.Master());
    EXPECT_EQ(f.speed, GetParam());
    EXPECT_TRUE(f.cs8);
    EXPECT_FALSE(f.parity);
    EXPECT_FALSE(f.twoStopBits);
    EXPECT_FALSE(f.hardwareFlow);
    EXPECT_FALSE(f.softwareFlow);
    EXPECT_FALSE(f.canonical);
    EXPECT_FALSE(f.echo);
    EXPECT_FALSE(f.signals);
    EXPECT_FALSE(f.outputProcessing);
    EXPECT_TRUE(f.receiver);
    EXPECT_TRUE(f.local);
}

INSTANTIATE_TEST_SUITE_P(Rates, CommPortRate, testing::Values(9600, 14400, 19200, 28800, 38400));

TEST(CommPort, OpenOnAnOpenPortChangesNothing) {
    CPty pty;
    CCommPort port;
    port.SetDeviceMap(MapTo(pty.Slave()));
    ASSERT_TRUE(port.Open("COM1", 9600, 65536));
    const int handle = port.GetHandle();
    EXPECT_TRUE(port.Open("COM1", 38400, 1024));
    EXPECT_EQ(port.GetHandle(), handle);
    EXPECT_EQ(port.GetPortBaud(), 9600);
    EXPECT_EQ(port.GetQueueSize(), 65536u);
    EXPECT_EQ(ReadLineFlags(pty.Master()).speed, 9600);
}

TEST(CommPort, TwoPortsCannotShareADevice) {
    CPty pty;
    CRecordingPort first, second;
    first.SetDeviceMap(MapTo(pty.Slave()));
    second.SetDeviceMap(MapTo(pty.Slave()));
    ASSERT_TRUE(first.Open("COM1", 9600, 65536));
    EXPECT_FALSE(second.Open("COM1", 9600, 65536));
    EXPECT_EQ(second.GetHandle(), CCommPort::kInvalidHandle);
    ASSERT_EQ(second.errors.size(), 1u);
    EXPECT_EQ(second.errors[0], " not Open ");
    first.Close();
    EXPECT_TRUE(second.Open("COM1", 9600, 65536));
}

TEST(CommPort, OnlyATerminalIsAPort) {
    CScratchFile file;
    file.Write("not a port");
    const std::string folder = std::filesystem::temp_directory_path().string();
    struct Case {
        const char* what;
        std::string device;
        const char* name;
    } cases[] = {
        {"missing", "/nonexistent/ttyS9", "COM1"},
        {"regular file", file.Path(), "COM1"},
        {"folder", folder, "COM1"},
        {"character device that is no terminal", "/dev/null", "COM1"},
        {"port without a device", "/dev/ttyS0", "COM7"},
        {"not a port name", "/dev/ttyS0", "ttyS0"},
    };
    for (const Case& c : cases) {
        CRecordingPort port;
        port.SetDeviceMap(MapTo(c.device));
        EXPECT_FALSE(port.Open(c.name, 9600, 65536)) << c.what;
        EXPECT_EQ(port.GetHandle(), CCommPort::kInvalidHandle) << c.what;
        ASSERT_EQ(port.errors.size(), 1u) << c.what;
        EXPECT_EQ(port.errors[0], " not Open ") << c.what;
    }
    EXPECT_EQ(file.Read(), "not a port");
}

TEST(CommPort, ReadTakesWhatWaitsAndNeverWaits) {
    CPty pty;
    CCommPort port;
    port.SetDeviceMap(MapTo(pty.Slave()));
    ASSERT_TRUE(port.Open("COM1", 9600, 65536));
    uint8_t buf[1024];
    uint32_t got = 99;
    EXPECT_EQ(port.Read(buf, sizeof buf, &got), 0);
    EXPECT_EQ(got, 0u);

    std::vector<uint8_t> sent(300);
    std::iota(sent.begin(), sent.end(), 0);
    pty.Send(sent);
    for (int i = 0; i < 1000 && port.GetInQueueCount() < 300; ++i)
        port.WaitForIo(std::chrono::milliseconds(2));
    ASSERT_EQ(port.GetInQueueCount(), 300u);
    // A look at what waits takes nothing of it.
    uint8_t head[4] = {};
    EXPECT_EQ(port.PeekInput(head, sizeof head), 4u);
    EXPECT_EQ(std::vector<uint8_t>(head, head + 4), (std::vector<uint8_t>{0, 1, 2, 3}));

    std::vector<uint8_t> received;
    EXPECT_EQ(port.Read(buf, 1, &got), 1);
    EXPECT_EQ(got, 1u);
    received.insert(received.end(), buf, buf + got);
    EXPECT_EQ(port.Read(buf, sizeof buf, &got), 1);
    EXPECT_EQ(got, 256u); // at most 256 at a time
    received.insert(received.end(), buf, buf + got);
    EXPECT_EQ(port.Read(buf, sizeof buf, &got), 1);
    EXPECT_EQ(got, 43u);
    received.insert(received.end(), buf, buf + got);
    EXPECT_EQ(received, sent);
    EXPECT_EQ(port.Read(buf, sizeof buf, &got), 0);
}

TEST(CommPort, WritesNeverBlockAndLoseNothing) {
    CPty pty;
    CCommPort port;
    port.SetDeviceMap(MapTo(pty.Slave()));
    ASSERT_TRUE(port.Open("COM1", 38400, 65536));
    // Far more than the terminal holds, written while nobody reads: every call returns at once.
    std::vector<uint8_t> sent(200000);
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i * 7 + i / 256);
    for (size_t i = 0; i < sent.size(); i += 1000) ASSERT_EQ(port.Write(sent.data() + i, 1000), 1);
    EXPECT_GT(port.GetOutQueueCount(), 0u);
    EXPECT_EQ(Collect(port, pty, sent.size()), sent);
    EXPECT_EQ(port.GetOutQueueCount(), 0u);
}

TEST(CommPort, CloseDiscardsWhatWaitsAndAClosedPortDoesNothing) {
    CPty pty;
    CCommPort port;
    port.SetDeviceMap(MapTo(pty.Slave()));
    uint8_t byte = 0x55;
    uint32_t got = 0;
    EXPECT_EQ(port.Write(&byte, 1), 0);
    EXPECT_EQ(port.Read(&byte, 1, &got), 0);
    ASSERT_TRUE(port.Open("COM1", 9600, 65536));
    pty.Send({1, 2, 3});
    for (int i = 0; i < 1000 && port.GetInQueueCount() < 3; ++i) port.WaitForIo(std::chrono::milliseconds(2));
    port.Close();
    EXPECT_EQ(port.GetHandle(), CCommPort::kInvalidHandle);
    EXPECT_EQ(port.GetInQueueCount(), 0u);
    ASSERT_TRUE(port.Open("COM1", 9600, 65536));
    EXPECT_EQ(port.Read(&byte, 1, &got), 0);
}

// While the port is open the line is its alone: another program cannot open it (it gets EBUSY),
// even one that takes no lock; closed, the port leaves it open to all as it found it.
TEST(CommPort, TheLineIsThePortsAloneWhileOpen) {
    CPty pty;
    ASSERT_EQ(other_user::OpenErrorForOthers(pty.Slave()), 0)
        << "the device must be open to the other user at first";
    CCommPort port;
    port.SetDeviceMap(MapTo(pty.Slave()));
    ASSERT_TRUE(port.Open("COM1", 9600, 65536));
    EXPECT_EQ(other_user::OpenErrorForOthers(pty.Slave()), EBUSY);
    port.Close();
    EXPECT_EQ(other_user::OpenErrorForOthers(pty.Slave()), 0);
    ASSERT_TRUE(port.Open("COM1", 9600, 65536)) << "and this port may take it again";
}

// A device another program holds as its own (an exclusive terminal, no flock) is not this port's:
// the open fails as for a device that cannot be opened, and nothing is changed on the line.
TEST(CommPort, ADeviceAnotherProgramHoldsIsNotOpened) {
    CPty pty;
    const int holder = ::open(pty.Slave().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::ioctl(holder, TIOCEXCL), 0);
    const LineFlags before = ReadLineFlags(pty.Master());
    CRecordingPort port;
    port.SetDeviceMap(MapTo(pty.Slave()));
    EXPECT_FALSE(port.Open("COM1", 38400, 65536));
    EXPECT_EQ(port.GetHandle(), CCommPort::kInvalidHandle);
    EXPECT_EQ(port.errors, std::vector<std::string>{" not Open "});
    EXPECT_EQ(ReadLineFlags(pty.Master()), before);
    int exclusive = 0;
    EXPECT_EQ(::ioctl(holder, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1) << "the holder keeps its hold";
    ::close(holder);
}

// Closing gives the line back with the settings it had: a terminal named as the device (the user's
// own, which a shell holds open) is no longer raw at the transfer's speed afterwards.
TEST(CommPort, ClosingRestoresTheSettingsTheLineHad) {
    CPty pty;
    const int shell = ::open(pty.Slave().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(shell, 0);
    const LineFlags found = ReadLineFlags(pty.Master());
    ASSERT_TRUE(found.canonical && found.echo) << "a pseudo-terminal starts as a cooked terminal";
    ASSERT_NE(found.speed, 9600);
    CCommPort port;
    port.SetDeviceMap(MapTo(pty.Slave()));
    for (int baud : {9600, 28800}) {
        ASSERT_TRUE(port.Open("COM1", baud, 65536));
        EXPECT_EQ(ReadLineFlags(pty.Master()).speed, baud);
        EXPECT_FALSE(ReadLineFlags(pty.Master()).canonical);
        port.Close();
        EXPECT_EQ(ReadLineFlags(pty.Master()), found) << baud;
    }
    // Also when the port goes without a Close.
    {
        CCommPort other;
        other.SetDeviceMap(MapTo(pty.Slave()));
        ASSERT_TRUE(other.Open("COM1", 38400, 65536));
    }
    EXPECT_EQ(ReadLineFlags(pty.Master()), found);
    ::close(shell);
}
