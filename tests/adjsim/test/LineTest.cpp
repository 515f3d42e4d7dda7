// The simulator on its pseudo-terminal, driven from the PC's end of the line.
#include "PcSide.h"
#include "tests/adjsim/AdjustSim.h"

#include <gtest/gtest.h>

#include <future>

using namespace std::chrono_literals;

namespace {
// 48 bytes in all: two FE, 7 bytes of header and codes, 38 information bytes and the closing FD.
const Bytes kIdentifyReply = Frame(Cat({{0xEF, 0xEE, 0xE1, 0x23, 0x36, 0x01, 0x00}, Bytes(38, 0x00)}));
// 46 bytes: two FE, three header bytes, 40 characters and FD. Of the characters, 6 come before the
// data, 32 are the hex digits of 16 data bytes and 2 follow.
constexpr size_t kRecordFrame = 2 + 3 + 40 + 1;
constexpr size_t kEndFrame = 2 + 3 + 9 + 1;

bool Frames(const AdjSimLog& log, size_t n) {
    return log.frames.size() >= n;
}

// The data bytes of the records among the bytes received.
Bytes ImageOf(const Bytes& stream) {
    Bytes image;
    // Moves on byte by byte until a record's head fits, which skips the echo in front: its command
    // byte is E2, not E4. After a match it jumps a whole frame, 45 here and one more by the loop.
    // Addresses are not looked at, so the result is in order of arrival.
    for (size_t i = 0; i + kRecordFrame <= stream.size(); ++i) {
        if (stream[i] != 0xFE || stream[i + 1] != 0xFE || stream[i + 4] != 0xE4) continue;
        for (size_t j = 0; j < 16; ++j) {
            const size_t at = i + 5 + 6 + 2 * j;
            // Takes upper-case hex digits, as the simulator sends them: "4D" gives 4 x 16 + 13 =
            // 77.
            auto digit = [](uint8_t c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
            image.push_back(static_cast<uint8_t>(digit(stream[at]) * 16 + digit(stream[at + 1])));
        }
        i += kRecordFrame - 1;
    }
    return image;
}

// Gives each test a fresh simulator with the default config, already running. Tests that need
// other settings change them on the running simulator through Configure or SetReadout.
class AdjSimLine : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sim.Start(&error)) << error;
    }
    CAdjustSim sim;
};
} // namespace

TEST_F(AdjSimLine, EchoesEveryByteAndAnswersIdentify) {
    CPcSide pc(sim.SlavePath());
    ASSERT_TRUE(pc.Ok());
    // Four FE instead of the usual two, so that leadingFe below shows a real count.
    const Bytes request = Frame(kIdentify, 4);
    pc.Send(request);
    EXPECT_EQ(pc.Receive(request.size() + kIdentifyReply.size()), Cat({request, kIdentifyReply}));

    const AdjSimLog log = sim.Log();
    ASSERT_EQ(log.frames.size(), 1u);
    const AdjSimFrame& f = log.frames[0];
    EXPECT_EQ(f.body, kIdentify);
    EXPECT_EQ(f.leadingFe, 4);
    EXPECT_EQ(f.rate, 9600);
    EXPECT_TRUE(f.heard && f.understood);
    EXPECT_LE(f.feTime, f.start);
    EXPECT_LE(f.start, f.end);
    // Unlike the body of a frame, the log's bytes include the leading FE and the closing FD.
    EXPECT_EQ(log.Bytes(), request);
    EXPECT_EQ(log.counts.identifies, 1);
    EXPECT_EQ(log.counts.bytesToPc, static_cast<long long>(kIdentifyReply.size()));
}

// The utility's clone read: identify, speed change, reopen at 38400, FE burst and read request, the
// image, reopen at 9600, FE burst and the first adjust value.
TEST_F(AdjSimLine, ClonesAt38400AndComesBackTo9600) {
    CPcSide pc(sim.SlavePath());
    pc.Send(Frame(kIdentify));
    pc.Receive(Frame(kIdentify).size() + kIdentifyReply.size());
    // Sub-command 1 with value 09 asks for 38400. It gets no answer, so its 13 echoed bytes are
    // all there is to wait for before the port is reopened.
    const Bytes speed = Frame(Adjust(1, "09"));
    pc.Send(speed);
    EXPECT_EQ(pc.Receive(speed.size()), speed);

    pc.Reopen(B38400);
    const Bytes read = Frame(kCloneRead, 41);
    pc.Send(read);
    // The echo of 49 bytes, then 768 records of 16 data bytes each, which make the 0x3000 bytes of
    // the image, then the end frame.
    const Bytes got = pc.Receive(read.size() + 768 * kRecordFrame + kEndFrame);
    // Has to stop the test on a short stream, since the iterators below count from both ends of
    // it.
    ASSERT_EQ(got.size(), read.size() + 768 * kRecordFrame + kEndFrame);
    EXPECT_EQ(Bytes(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(read.size())), read);
    EXPECT_EQ(ImageOf(got), sim.Config().image);
    EXPECT_EQ(Bytes(got.end() - kEndFrame, got.end()), Frame(Cat({{0xEF, 0xEE, 0xE5}, Chars("Vorn Inc.")})));
    // Checked before the port is reopened: the transceiver goes back to 9600 by itself after the
    // end frame.
    EXPECT_EQ(sim.TransceiverRate(), 9600);

    pc.Reopen(B9600);
    pc.Send(Cat({Bytes(11, 0xFE), Frame(Adjust(2, "01"))}));
    // An adjust value gets no answer, so the test waits on the log to know that the frame has been
    // taken.
    ASSERT_TRUE(sim.WaitUntil([](const AdjSimLog& log) { return Frames(log, 4); }, 5s));

    const AdjSimLog log = sim.Log();
    ASSERT_EQ(log.frames.size(), 4u);
    // Command, line speed and leading FE of each frame. The last has 13 because the burst of 11
    // runs straight into the frame's own two.
    const std::tuple<uint8_t, int, int> expected[] = {
        {0xE0, 9600, 2}, {0xE8, 9600, 2}, {0xE2, 38400, 41}, {0xE8, 9600, 13}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.frames[i].Command(), std::get<0>(expected[i]));
        EXPECT_EQ(log.frames[i].rate, std::get<1>(expected[i]));
        EXPECT_EQ(log.frames[i].leadingFe, std::get<2>(expected[i]));
        EXPECT_TRUE(log.frames[i].heard && log.frames[i].understood);
    }
    EXPECT_EQ(log.frames[3].SubCommand(), 2);
    EXPECT_EQ(log.frames[3].Value(), 1);
    EXPECT_EQ(sim.Sent().Byte(2), 1);
    ASSERT_GE(log.speeds.size(), 2u);
    EXPECT_EQ(log.speeds.front().rate, 38400);
    EXPECT_EQ(log.speeds.back().rate, 9600);
    EXPECT_EQ(log.counts.speedChanges, 1);
    EXPECT_EQ(log.counts.reads, 1);
    EXPECT_EQ(log.counts.unheard, 0);
}

// The PC writes the speed change and, before the simulator has taken it, has already reopened the port
// at 38400 and sent the read request: the speed change still counts as sent at 9600.
TEST_F(AdjSimLine, BytesSentBeforeTheSpeedChangedAreHeardAtTheEarlierSpeed) {
    // One promise tells the test that the simulator is inside the callback, the other lets it go
    // on. The shared future can be copied into the lambda.
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    sim.OnFrame([&, released](const AdjSimFrame&) {
        // Holds up the first frame only. A second set_value on the same promise would throw.
        if (!std::exchange(first, false)) return;
        entered.set_value();
        released.wait();
    });
    CPcSide pc(sim.SlavePath());
    pc.Send(Frame(kIdentify));
    // From here the simulator stands still in the callback, so what is sent next stays waiting on
    // the line while the port changes speed.
    entered.get_future().wait();
    pc.Send(Frame(Adjust(1, "09")));
    pc.Reopen(B38400);
    pc.Send(Frame(kCloneRead, 41));
    release.set_value();

    ASSERT_TRUE(sim.WaitUntil([](const AdjSimLog& log) { return Frames(log, 3); }, 5s));
    const AdjSimLog log = sim.Log();
    // By the time this frame is taken the port is already at 38400; what counts is the speed at
    // which its bytes were sent.
    EXPECT_EQ(log.frames[1].rate, 9600);
    EXPECT_EQ(log.frames[2].rate, 38400);
    EXPECT_TRUE(log.frames[1].heard && log.frames[2].heard);
    EXPECT_EQ(log.counts.reads, 1);
    // Reads off what is still to come before the port closes: identify with its answer, the echoes
    // of 13 and 49 bytes, the records and the end frame.
    pc.Receive(Frame(kIdentify).size() + kIdentifyReply.size() + 13 + 49 + 768 * kRecordFrame + kEndFrame);
}

TEST_F(AdjSimLine, FramesAtAnotherSpeedAreLoggedButNotHeard) {
    CPcSide pc(sim.SlavePath(), B19200);
    // The simulator must have noticed 19200 before anything is sent, or the speed logged with the
    // frame would depend on timing.
    ASSERT_TRUE(sim.WaitUntil([](const AdjSimLog& log) { return !log.speeds.empty(); }, 5s));
    EXPECT_EQ(sim.Log().speeds.back().rate, 19200);
    pc.Send(Frame(kIdentify));
    ASSERT_TRUE(sim.WaitUntil([](const AdjSimLog& log) { return Frames(log, 1); }, 5s));
    const AdjSimLog log = sim.Log();
    EXPECT_EQ(log.frames[0].rate, 19200);
    EXPECT_FALSE(log.frames[0].heard);
    EXPECT_EQ(log.counts.unheard, 1);
    EXPECT_EQ(pc.Receive(Frame(kIdentify).size()), Frame(kIdentify)); // the echo...
    EXPECT_EQ(pc.Drain(50ms), Bytes());                               // ... and nothing else
}

TEST_F(AdjSimLine, ReadoutsFollowTheValuesSent) {
    sim.SetReadout(4, AdjSimPeak(12, 200, 10));
    sim.SetReadout(5, 77);
    CPcSide pc(sim.SlavePath());
    // Each pair is a value set and the answer due, both in hex. With the peak at 12, the value 12
    // gives 200 (C8), 14 gives 200 - 10 x 2 = 180 (B4), and 2 gives 200 - 10 x 10 = 100 (64).
    const std::pair<std::string, std::string> steps[] = {{"0C", "C8"}, {"0E", "B4"}, {"02", "64"}};
    for (const auto& [value, sd] : steps) {
        // The 12 here is the sub-command that sets the value and has nothing to do with the peak
        // at 12. Sub-command 3 asks for the readout of the channel in its value.
        const Bytes set = Frame(Adjust(12, value)), ask = Frame(Adjust(3, "04"));
        pc.Send(set);
        EXPECT_EQ(pc.Receive(set.size()), set);
        pc.Send(ask);
        const Bytes answer = Frame(Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x03}, Chars(sd)}));
        EXPECT_EQ(pc.Receive(ask.size() + answer.size()), Cat({ask, answer})) << value;
    }
    // Channel 5 has a constant, so it answers 77 (4D) whatever was set last.
    pc.Send(Frame(Adjust(3, "05")));
    EXPECT_EQ(pc.Receive(13 + 13),
              Cat({Frame(Adjust(3, "05")),
                   Frame(Cat({{0xEF, 0xEE, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x03}, Chars("4D")}))}));
    // Three readouts in the loop and one of channel 5; the readout requests do not count as adjust
    // values.
    EXPECT_EQ(sim.Log().counts.readouts, 4);
    EXPECT_EQ(sim.Log().counts.adjustValues, 3);
}

TEST_F(AdjSimLine, NoEchoAndSplitBytes) {
    sim.Configure([](AdjSimConfig& c) { c.faults.noEcho = true; });
    CPcSide pc(sim.SlavePath());
    pc.Send(Frame(kIdentify));
    EXPECT_EQ(pc.Receive(kIdentifyReply.size()), kIdentifyReply);
    EXPECT_EQ(pc.Drain(50ms), Bytes());

    sim.Configure([](AdjSimConfig& c) {
        // Configure changes the config already in use, so the fault from the first half has to be
        // taken back.
        c.faults.noEcho = false;
        c.faults.splitBytes = true;
        c.faults.splitPause = 2ms;
    });
    pc.Send(Frame(kIdentify));
    EXPECT_EQ(pc.Receive(Frame(kIdentify).size() + kIdentifyReply.size()),
              Cat({Frame(kIdentify), kIdentifyReply}));
    // Counts the reads of the last Receive only. The PC's side polls about every 200 microseconds,
    // so pauses of 2 ms make the bytes arrive in several reads.
    EXPECT_GT(pc.reads, 1);
}

TEST_F(AdjSimLine, PacedBytesTakeTheirLineTime) {
    sim.Configure([](AdjSimConfig& c) { c.paced = true; });
    CPcSide pc(sim.SlavePath());
    // Taken before the request is written, so the time measured can't come out shorter than the
    // line time. 58 bytes of 10 bits at 9600 baud make about 60.4 ms, the first ten of them about
    // 10.4 ms.
    const auto sent = std::chrono::steady_clock::now();
    pc.Send(Frame(kIdentify));
    EXPECT_EQ(pc.Receive(Frame(kIdentify).size() + kIdentifyReply.size()),
              Cat({Frame(kIdentify), kIdentifyReply}));
    const auto took = std::chrono::steady_clock::now() - sent;
    // 10 bytes to the transceiver, then its 48, at 9600 baud: 10 bits each.
    EXPECT_GE(took, std::chrono::microseconds((10 + 48) * 10'000'000LL / 9600) - 1ms);
    // The request's FD is taken no sooner than the line has carried all ten bytes.
    EXPECT_GE(sim.Log().frames.at(0).end - sent, std::chrono::microseconds(10 * 10'000'000LL / 9600));
}

TEST_F(AdjSimLine, GapHoldsTheRecordBack) {
    sim.Configure([](AdjSimConfig& c) {
        c.faults.gapAt = 2;
        c.faults.gapMs = 150;
        // Without the echo, the first 92 bytes received are exactly records 1 and 2.
        c.faults.noEcho = true;
    });
    CPcSide pc(sim.SlavePath(), B9600);
    const auto sent = std::chrono::steady_clock::now();
    pc.Send(Frame(kCloneRead));
    EXPECT_EQ(pc.Receive(2 * kRecordFrame).size(), 2 * kRecordFrame);
    // The pause begins once the request is in and record 1 has gone: record 2 comes no sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 150ms);
    // Takes the other 766 records and the end frame, so that the clone read is finished before the
    // port closes.
    pc.Receive(766 * kRecordFrame + kEndFrame);
}

TEST_F(AdjSimLine, CountsTheOutputThePcDiscards) {
    CPcSide pc(sim.SlavePath());
    // Nothing has been written at this point: the flush itself is counted, not the bytes it drops.
    pc.Flush();
    EXPECT_TRUE(sim.WaitUntil([](const AdjSimLog& log) { return log.counts.outputFlushes == 1; }, 5s));
}
