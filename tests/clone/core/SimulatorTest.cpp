// The simulator itself, checked byte for byte against the cable's description, without the engine.
#include "tests/sim/TransceiverSim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {
using Bytes = std::vector<uint8_t>;

Bytes Frame(const Bytes& body) {
    Bytes f(2, 0xFE);
    for (uint8_t b : body) f.push_back(b);
    f.push_back(0xFD);
    return f;
}

Bytes Text(Bytes head, const std::string& text) {
    head.insert(head.end(), text.begin(), text.end());
    return head;
}

class Line {
public:
    explicit Line(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
        if (fd_ >= 0) sim_pty::MakeRaw(fd_, 9600);
    }
    ~Line() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Ok() const { return fd_ >= 0; }
    void Send(const Bytes& b) const {
        ASSERT_EQ(::write(fd_, b.data(), b.size()), static_cast<ssize_t>(b.size()));
    }
    // Everything that arrives until n bytes are in or the time is up.
    Bytes Receive(size_t n, std::chrono::milliseconds within = std::chrono::seconds(2)) const {
        Bytes got;
        const auto end = std::chrono::steady_clock::now() + within;
        uint8_t buf[512];
        while (got.size() < n && std::chrono::steady_clock::now() < end) {
            ssize_t r = ::read(fd_, buf, sizeof buf);
            if (r > 0)
                got.insert(got.end(), buf, buf + r);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return got;
    }

private:
    int fd_;
};

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
} // namespace

TEST(Simulator, SpeaksTheCableProtocol) {
    SimConfig config;
    config.info = {0x41, 0x42};
    config.image = Bytes(0x3000, 0x00);
    config.image[0x80] = 1, config.image[0x81] = 2, config.image[0x82] = 3, config.image[0x83] = 4;
    config.readFirst = 0x80;
    config.readLast = 0x83;
    config.recordSize = 4;
    CTransceiverSim sim(config);
    ASSERT_TRUE(sim.Start());
    Line line(sim.SlavePath());
    ASSERT_TRUE(line.Ok());

    // Identify: the echo, then the reply with model code, sub-code and information bytes.
    const Bytes identify = Frame({0xEE, 0xEF, 0xE0, 0x23, 0x36, 0x00, 0x00});
    line.Send(identify);
    const Bytes reply = Frame({0xEF, 0xEE, 0xE1, 0x23, 0x36, 0x01, 0x00, 0x41, 0x42});
    EXPECT_EQ(line.Receive(identify.size() + reply.size()), Concat({identify, reply}));

    // Read: the record of 01 02 03 04 at 0x0080 goes out as 0080040102030472, then "Vorn Inc.".
    const Bytes read = Frame({0xEE, 0xEF, 0xE2, 0x23, 0x36, 0x01, 0x00});
    line.Send(read);
    const Bytes record = Frame(Text({0xEF, 0xEE, 0xE4}, "0080040102030472"));
    const Bytes end = Frame(Text({0xEF, 0xEE, 0xE5}, "Vorn Inc."));
    EXPECT_EQ(line.Receive(read.size() + record.size() + end.size()), Concat({read, record, end}));

    // Write: a record of 0A 0B 0C 0D at 0x0080 (checksum 4E), the end record, and the result 00.
    const Bytes write = Frame({0xEE, 0xEF, 0xE3, 0x23, 0x36, 0x01, 0x00});
    const Bytes data = Frame(Text({0xEE, 0xEF, 0xE4}, "008004"
                                                      "0A0B0C0D"
                                                      "4E"));
    const Bytes done = Frame(Text({0xEE, 0xEF, 0xE5}, "Vorn Inc."));
    line.Send(Concat({write, data, done}));
    const Bytes result = Frame({0xEF, 0xEE, 0xE6, 0x00});
    EXPECT_EQ(line.Receive(write.size() + data.size() + done.size() + result.size()),
              Concat({write, data, done, result}));
    EXPECT_EQ(sim.Image()[0x80], 0x0A);
    EXPECT_EQ(sim.Image()[0x83], 0x0D);

    // A request for another transceiver's codes is not answered (only echoed).
    const Bytes other = Frame({0xEE, 0xEF, 0xE2, 0x23, 0x37, 0x01, 0x00});
    line.Send(other);
    EXPECT_EQ(line.Receive(other.size() + 1, std::chrono::milliseconds(300)), other);
}

TEST(Simulator, FollowsTheSpeedChangeAndSeesTheProgramsRate) {
    CTransceiverSim sim;
    ASSERT_TRUE(sim.Start());
    Line line(sim.SlavePath());
    ASSERT_TRUE(line.Ok());
    EXPECT_EQ(sim.PcRate(), 9600);
    const Bytes change = Frame({0xEE, 0xEF, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x01, '0', '9'});
    line.Send(change);
    EXPECT_EQ(line.Receive(change.size()), change);
    EXPECT_EQ(sim.TransceiverRate(), 38400);
    // At 9600 the transceiver at 38400 hears noise: the identify is echoed but not answered.
    const Bytes identify = Frame({0xEE, 0xEF, 0xE0, 0x23, 0x36, 0x00, 0x00});
    line.Send(identify);
    EXPECT_EQ(line.Receive(identify.size() + 1, std::chrono::milliseconds(300)), identify);
    EXPECT_GT(sim.Stats().garbledBytes, 0);
}
