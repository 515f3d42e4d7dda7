// The engine against the transceiver simulator, over a pseudo-terminal and the same port code that a
// real cable uses.
#include "clone/core/CloneProtocol.h"
#include "TestSupport.h"
#include "clone/core/Frame.h"
#include "model/StringTable.h"
#include "tests/sim/TransceiverSim.h"
#include "tests/support/ScaledClock.h"
#include "tests/support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>

using namespace std::chrono_literals;

namespace {
// Both codes travel high byte first, 0x23 0x36 and 0x01 0x00 in the frames below, and they form
// the header "23360100" of a clone file.
constexpr uint16_t kModel = 0x2336;
constexpr uint16_t kSubCode = 0x0100;
// Time-outs take seconds; tests that expect one run on a clock this much faster.
constexpr int kFastClock = 4;

// i / 256 shifts each block of 256 bytes by one, so a block stored 256 bytes off is noticed: with
// seed 11, address 0 holds 11 and address 256 holds 12. The seeds 11 and 99 differ at every
// address.
std::vector<uint8_t> Pattern(unsigned seed) {
    std::vector<uint8_t> image(0x3000);
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 37 + seed + i / 256);
    return image;
}

// 38 consecutive values; from 0x30 they end at 0x55, so a byte that is lost or out of place
// changes the comparison.
std::vector<uint8_t> Info(uint8_t first) {
    std::vector<uint8_t> info(38);
    for (size_t i = 0; i < info.size(); ++i) info[i] = static_cast<uint8_t>(first + i);
    return info;
}

// Address, count and data without a line end, which the caller adds. The image must hold all n
// bytes from address on.
std::string DataLine(const std::vector<uint8_t>& image, uint32_t address, uint32_t n) {
    char head[8];
    std::snprintf(head, sizeof head, "%04X%02X", address, n);
    std::string line = head;
    for (uint32_t i = 0; i < n; ++i) {
        char b[3];
        std::snprintf(b, sizeof b, "%02X", image[address + i]);
        line += b;
    }
    return line;
}

// Clone data lines of image from first to last, 16 bytes a line.
std::string CloneFile(const std::vector<uint8_t>& image, uint32_t first, uint32_t last) {
    // last is inclusive, so 0 to 0xFF gives 16 lines, and the minimum shortens the final line when
    // the range is no multiple of 16. Lines are counted from first, not from a 16-byte boundary.
    std::string text = "23360100\r\n#\r\n";
    for (uint32_t a = first; a <= last; a += 16)
        text += DataLine(image, a, std::min<uint32_t>(16, last - a + 1)) + "\r\n";
    return text;
}

// Splits at LF and keeps the CR on each line. Both sides of a comparison pass through it, so the
// CR is still compared.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A starting point without faults; tests change the returned copy before a Rig is made from it.
SimConfig DefaultSim() {
    SimConfig c;
    c.image = Pattern(11);
    c.info = Info(0x30);
    return c;
}

// A simulator, an engine on its terminal, a scripted window and the engine's stream.
class Rig {
public:
    explicit Rig(SimConfig config, int clockFactor = 1)
        : clock(clockFactor), ui(clock), sim(std::move(config)), engine(&ui, &clock), stream(file.Path()) {
        // A constructor cannot use the fatal ASSERT macros, so the outcome is kept for the test to
        // check. The simulator has to run before its terminal path is put in the map.
        started = sim.Start();
        CCommDeviceMap map;
        map.SetDevice(1, sim.SlavePath());
        engine.SetDeviceMap(map);
        engine.SetPortNumber(1);
        engine.SetStream(&stream);
        // A read cannot know beforehand how many records will come; this number is what its
        // progress is measured against.
        engine.SetExpectedRecordCount(768);
    }

    // The identify of the transfer driver: expected model code, no sub-code, 9600 baud.
    int Identify() {
        // Everything is set again on each call, because a high-speed run before it leaves the
        // engine at 38400 with a longer preamble and with the learnt codes.
        engine.SetModelCode(kModel);
        engine.SetSubCode(0);
        engine.SetBaud(9600);
        engine.SetPreambleCount(0);
        return engine.Identify();
    }
    // Identify, then take the transceiver's codes and switch to high speed when asked, as the driver does.
    int Prepare(bool highSpeed) {
        // CLONE_OK is zero, so a result other than zero is a failure and is handed on at once.
        if (int r = Identify()) return r;
        engine.SetModelCode(engine.GetIdentity().modelCode);
        engine.SetSubCode(engine.GetIdentity().subCode);
        if (highSpeed) {
            engine.SetBaudCode(cable::RateCode(38400));
            // The request has to leave at the old rate, so the engine's own rate and preamble
            // change after it. A transceiver that does not follow is noticed later, when the read
            // fails.
            engine.RequestSpeedChange();
            engine.SetBaud(38400);
            engine.SetPreambleCount(cable::kHighSpeedPreamble);
        }
        return 0;
    }
    int Read(bool highSpeed) {
        if (int r = Prepare(highSpeed)) return r;
        return engine.ReceiveClone();
    }
    int Write(bool highSpeed, const std::string& lines) {
        if (int r = Prepare(highSpeed)) return r;
        // The lines are written after the identify and before SendClone, which reads them through
        // the stream opened on the same path.
        file.Write(lines);
        return engine.SendClone();
    }

    // Returns copies, in the order in which the simulator received the frames, so they stay valid
    // while it runs on.
    std::vector<SimFrame> FramesOf(uint8_t command) const {
        std::vector<SimFrame> out;
        for (const SimFrame& f : sim.Stats().frames)
            if (f.Command() == command) out.push_back(f);
        return out;
    }

    // The order counts: ui takes clock, engine takes pointers to both, and stream takes the path
    // of file, so each must be built before its user.
    CScaledClock clock;
    CScriptedUi ui;
    CTransceiverSim sim;
    CCloneProtocol engine;
    CScratchFile file;
    CTextStream stream;
    bool started = false;
};

std::vector<std::string> ExpectedReadFile(const std::vector<uint8_t>& image, uint32_t first, uint32_t last) {
    return Lines(CloneFile(image, first, last));
}
} // namespace

// ---- whole transfers at both speeds

class Transfer : public testing::TestWithParam<bool> {};

TEST_P(Transfer, ReadsTheWholeImage) {
    // True stands for 38400 baud, false for 9600.
    const bool high = GetParam();
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    ASSERT_EQ(rig.Read(high), CLONE_OK);

    EXPECT_EQ(rig.file.Read(), CloneFile(Pattern(11), 0, 0x2FFF));
    const SimStats stats = rig.sim.Stats();
    EXPECT_EQ(stats.identifies, 1);
    EXPECT_EQ(stats.reads, 1);
    // Bytes sent at a rate other than the simulator's would be counted here, so zero shows that
    // both sides changed speed together.
    EXPECT_EQ(stats.garbledBytes, 0);
    // The requests carry the codes learnt from the identify reply.
    ASSERT_EQ(rig.FramesOf(cable::kReadRequest).size(), 1u);
    // Requests from the computer start with 0xEE 0xEF, then the command and the two codes. The
    // sub-code is 0x0100 here, while the identify was sent with zero, so it was learnt from the
    // reply.
    EXPECT_EQ(rig.FramesOf(cable::kReadRequest)[0].body,
              (std::vector<uint8_t>{0xEE, 0xEF, 0xE2, 0x23, 0x36, 0x01, 0x00}));
    if (high) {
        ASSERT_EQ(rig.FramesOf(cable::kSpeedChange).size(), 1u);
        EXPECT_EQ(rig.FramesOf(cable::kSpeedChange)[0].body,
                  (std::vector<uint8_t>{0xEE, 0xEF, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x01, '0', '9'}));
        EXPECT_EQ(stats.speedChanges, 1);
    }
    EXPECT_EQ(stats.lastPcRate, high ? 38400 : 9600);
    EXPECT_EQ(rig.sim.PcRate(), 9600) << "the port leaves the line as it found it";

    EXPECT_EQ(rig.ui.texts, std::vector<std::string>{" Now reading <- TR"});
    EXPECT_EQ(rig.ui.created, 1);
    EXPECT_EQ(rig.ui.open, 0);
    ASSERT_FALSE(rig.ui.percents.empty());
    // The bar may not run backwards, must end at 100 and must have moved in at least 50 steps, so
    // a jump from start to end is not enough.
    EXPECT_TRUE(std::is_sorted(rig.ui.percents.begin(), rig.ui.percents.end()));
    EXPECT_EQ(rig.ui.percents.back(), 100);
    EXPECT_GE(rig.ui.percents.size(), 50u);
}

TEST_P(Transfer, WritesTheImage) {
    const bool high = GetParam();
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    const std::vector<uint8_t> written = Pattern(99);
    ASSERT_EQ(rig.Write(high, CloneFile(written, 0x0080, 0x2FFF)), CLONE_OK);

    std::vector<uint8_t> expected = Pattern(11);
    // The file starts at 0x0080, so the first 0x80 bytes must still hold the old pattern.
    std::copy(written.begin() + 0x80, written.end(), expected.begin() + 0x80);
    EXPECT_EQ(rig.sim.Image(), expected);
    const SimStats stats = rig.sim.Stats();
    // 0x3000 - 0x80 is 12160 bytes, which makes 760 records of 16.
    EXPECT_EQ(stats.recordsReceived, 760);
    EXPECT_EQ(stats.badRecords, 0);
    EXPECT_EQ(stats.writesAccepted, 1);
    // Records and the end record carry 12 further FE bytes at high speed; requests never do.
    const int recordFe = high ? 14 : 2;
    for (const SimFrame& f : stats.frames) {
        const bool record = f.Command() == cable::kDataRecord || f.Command() == cable::kEndRecord;
        EXPECT_EQ(f.leadingFe, record ? recordFe : 2) << std::hex << int{f.Command()};
    }
    ASSERT_EQ(rig.FramesOf(cable::kEndRecord).size(), 1u);
    EXPECT_EQ(rig.FramesOf(cable::kEndRecord)[0].body,
              (std::vector<uint8_t>{0xEE, 0xEF, 0xE5, 'V', 'o', 'r', 'n', ' ', 'I', 'n', 'c', '.'}));
    EXPECT_EQ(rig.FramesOf(cable::kWriteRequest)[0].body,
              (std::vector<uint8_t>{0xEE, 0xEF, 0xE3, 0x23, 0x36, 0x01, 0x00}));

    EXPECT_EQ(rig.ui.texts, std::vector<std::string>{" Now writing -> TR"});
    EXPECT_EQ(rig.ui.open, 0);
    ASSERT_FALSE(rig.ui.percents.empty());
    EXPECT_EQ(rig.ui.percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(rig.ui.percents.begin(), rig.ui.percents.end()));
}

INSTANTIATE_TEST_SUITE_P(Speeds, Transfer, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Gives the two runs readable names, since a bool has none of its
                             // own.
                             return info.param ? "High" : "Normal";
                         });

// Records go out no faster than the line takes them, so the bar shows the records that have left:
// whenever a percentage is shown, the transceiver (on a line paced at its rate) has nearly all of them.
TEST(Transfer, AWriteShowsTheRecordsThatHaveLeft) {
    SimConfig config = DefaultSim();
    config.paced = true;
    Rig rig(config);
    ASSERT_TRUE(rig.started);
    // 0x0080 to 0x07FF is 1920 bytes, or 120 records.
    const unsigned lines = 1 + 120; // the header counts
    unsigned ahead = 0;
    rig.ui.onPercent = [&](int percent) {
        if (percent == 100) return;
        // Turns the percentage back into the smallest number of lines that shows it, rounding up:
        // 50 percent of 121 lines is (6050 + 99) / 100 = 61.
        const unsigned sent = (static_cast<unsigned>(percent) * lines + 99) / 100;
        const unsigned received = static_cast<unsigned>(rig.sim.Stats().recordsReceived);
        // The numbers are unsigned, so the difference is taken only when more was sent than
        // received; otherwise it would wrap to a huge value.
        ahead = std::max(ahead, sent > received ? sent - received : 0);
    };
    ASSERT_EQ(rig.Write(true, CloneFile(Pattern(99), 0x0080, 0x07FF)), CLONE_OK);
    EXPECT_EQ(rig.sim.Stats().recordsReceived, 120);
    EXPECT_GE(rig.ui.percents.size(), 50u);
    EXPECT_EQ(rig.ui.percents.back(), 100);
    EXPECT_LE(ahead, 4u) << "records sent ahead of the line";
}

TEST(Transfer, IdentifyKeepsTheReplyAndEndsWithoutADialog) {
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    ASSERT_EQ(rig.Identify(), CLONE_OK);
    // The request carried sub-code zero, as its body below shows, so the 0x0100 found here can
    // only come from the reply.
    const CIdentityBlock& id = rig.engine.GetIdentity();
    EXPECT_EQ(id.modelCode, kModel);
    EXPECT_EQ(id.subCode, kSubCode);
    ASSERT_EQ(id.infoLength, 38);
    EXPECT_TRUE(std::equal(id.info.begin(), id.info.begin() + 38, Info(0x30).begin()));
    EXPECT_EQ(rig.FramesOf(cable::kIdentify)[0].body,
              (std::vector<uint8_t>{0xEE, 0xEF, 0xE0, 0x23, 0x36, 0x00, 0x00}));
    EXPECT_EQ(rig.ui.created, 0);
}

TEST(Transfer, AShorterIdentifyReplyLeavesNothingOfTheLastTransceiver) {
    SimConfig config = DefaultSim();
    config.info = std::vector<uint8_t>(38, 0x55);
    Rig rig(config);
    ASSERT_TRUE(rig.started);
    ASSERT_EQ(rig.Identify(), CLONE_OK);
    // Changes the running simulator, so the same engine gets 38 bytes of 0x55 first and then 10
    // bytes of 0x21. Positions 10 and up must be zero, not the earlier 0x55.
    rig.sim.Configure([](SimConfig& c) { c.info = std::vector<uint8_t>(10, 0x21); });
    ASSERT_EQ(rig.Identify(), CLONE_OK);
    const CIdentityBlock& id = rig.engine.GetIdentity();
    EXPECT_EQ(id.infoLength, 10);
    for (size_t i = 0; i < id.info.size(); ++i) EXPECT_EQ(id.info[i], i < 10 ? 0x21 : 0x00) << i;
}

TEST(Transfer, AWriteOfNoRecordsSendsTheEndRecordAtOnce) {
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    ASSERT_EQ(rig.Write(false, "23360100\r\n#\r\n"), CLONE_OK);
    std::vector<uint8_t> commands;
    for (const SimFrame& f : rig.sim.Stats().frames) commands.push_back(f.Command());
    // Identify, write request and end record, with no data record between them. The write still
    // counts as done and the image stays as it was.
    EXPECT_EQ(commands, (std::vector<uint8_t>{0xE0, 0xE3, 0xE5}));
    EXPECT_EQ(rig.sim.Image(), Pattern(11));
}

TEST(Transfer, AWriteFileWithoutAHeaderIsNotSent) {
    // No text at all, a header one digit short, and a blank line where the header belongs. The
    // identify has already gone out by then, so the check looks for a write request and for a
    // progress window.
    for (const char* text : {"", "2336010\r\n", "\r\n0080100102030405060708090A0B0C0D0E0F10\r\n"}) {
        Rig rig(DefaultSim());
        ASSERT_TRUE(rig.started);
        EXPECT_EQ(rig.Write(false, text), CLONE_BAD_FRAME) << text;
        EXPECT_TRUE(rig.FramesOf(cable::kWriteRequest).empty());
        EXPECT_EQ(rig.ui.created, 0);
    }
}

TEST(Transfer, CancelEndsAReadAndAWrite) {
    {
        Rig rig(DefaultSim());
        ASSERT_TRUE(rig.started);
        // The read stops as soon as the bar shows this percentage, so 10 is also the last value
        // shown.
        rig.ui.cancelAt = 10;
        EXPECT_EQ(rig.Read(false), CLONE_CANCELLED);
        EXPECT_EQ(rig.ui.percents.back(), 10);
        EXPECT_EQ(rig.ui.open, 0);
    }
    {
        Rig rig(DefaultSim());
        ASSERT_TRUE(rig.started);
        rig.ui.cancelAt = 1;
        EXPECT_EQ(rig.Write(true, CloneFile(Pattern(99), 0x0080, 0x2FFF)), CLONE_CANCELLED);
        // Records had already gone out when the cancel came, yet the simulator accepted no write
        // and its image is unchanged.
        EXPECT_EQ(rig.sim.Stats().writesAccepted, 0);
        EXPECT_EQ(rig.sim.Image(), Pattern(11));
    }
}

TEST(Transfer, APortThatCannotBeUsedGivesPortError) {
    CScratchFile plain;
    plain.Write("x");
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    CCommPort holder; // another program on the same terminal
    CCommDeviceMap held;
    held.SetDevice(1, rig.sim.SlavePath());
    holder.SetDeviceMap(held);
    // Stays open through the whole loop, so the first case finds the terminal in use.
    ASSERT_TRUE(holder.Open("COM1", 9600, 1024));

    struct Case {
        const char* what;
        // In the last case the path is the simulator's but only port 1 is in the map, so asking
        // for port 9 finds no device.
        std::string device;
        int port;
    } cases[] = {{"busy", rig.sim.SlavePath(), 1},
                 {"missing", "/nonexistent/tty", 1},
                 {"regular file", plain.Path(), 1},
                 {"no such port", rig.sim.SlavePath(), 9}};
    for (const Case& c : cases) {
        CCommDeviceMap map;
        map.SetDevice(1, c.device);
        rig.engine.SetDeviceMap(map);
        rig.engine.SetPortNumber(c.port);
        rig.ui.created = 0;
        EXPECT_EQ(rig.Identify(), CLONE_PORT_ERROR) << c.what;
        EXPECT_EQ(rig.engine.ReceiveClone(), CLONE_PORT_ERROR) << c.what;
        // The identify shows no dialog, so the one counted comes from the read, and it must be
        // closed again despite the failure.
        EXPECT_EQ(rig.ui.created, 1) << c.what;
        EXPECT_EQ(rig.ui.open, 0) << c.what;
    }
    EXPECT_TRUE(rig.sim.Stats().frames.empty());
}

// A transceiver that never answers: the identify ends 2 to 3 s after its request went out (the 400 ms
// of pauses before that included), and the windows are let repaint all along.
TEST(Transfer, ASilentTransceiverTimesOutWhileTheWindowsKeepPainting) {
    SimConfig config = DefaultSim();
    config.faults.silent = true;
    Rig rig(config); // the real clock
    ASSERT_TRUE(rig.started);
    const auto start = rig.clock.Now();
    EXPECT_EQ(rig.Identify(), CLONE_FAILED);
    const auto elapsed = rig.clock.Now() - start;
    // The lower bound is the 400 ms of pauses plus 2 s of waiting; the upper one is 400 ms plus 3
    // s, with one more second allowed.
    EXPECT_GE(elapsed, 2400ms);
    EXPECT_LT(elapsed, 3400ms + 1000ms); // the upper end with room for a loaded machine
    // The cable still echoed the request.
    EXPECT_EQ(rig.FramesOf(cable::kIdentify).size(), 1u);
    ASSERT_GE(rig.ui.pumps.size(), 2u);
    std::vector<IClock::Duration> gaps;
    gaps.push_back(rig.ui.pumps.front() - start);
    for (size_t i = 1; i < rig.ui.pumps.size(); ++i) gaps.push_back(rig.ui.pumps[i] - rig.ui.pumps[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    // The median is checked and not the longest gap, so one delay caused by a busy machine does
    // not fail the test.
    EXPECT_LE(gaps[gaps.size() / 2], 100ms);
    EXPECT_GE(rig.ui.pumps.size(), 20u);
}

// Lone FD bytes are noise: they neither count as frames nor keep a dead line alive.
TEST(Transfer, LoneFrameEndsDoNotKeepADeadLineAlive) {
    SimConfig config = DefaultSim();
    config.faults.silent = true;
    config.faults.fdNoiseMs = 50;
    config.faults.fdNoiseForMs = 3000; // 12 s of the fast clock
    // The fast clock runs four times as quick, so 3000 ms of noise last 12 s on it. The limit of 9
    // s lies between a normal time-out and the end of the noise.
    Rig rig(config, kFastClock);
    ASSERT_TRUE(rig.started);
    const auto start = rig.clock.Now();
    EXPECT_EQ(rig.Identify(), CLONE_FAILED);
    // Noise that counted would keep the line alive until it stops, 12 s in.
    EXPECT_LT(rig.clock.Now() - start, 9s);
}

// ---- faults of the cable and the transceiver

namespace {
enum class Op { Identify, Read, Write };

// setup changes the configuration before the simulator starts, and check looks at the Rig after
// the result is known; it may be null. highSpeed has no effect on an identify.
struct FaultCase {
    const char* name;
    Op op;
    bool highSpeed;
    std::function<void(SimConfig&)> setup;
    int expected;
    std::function<void(Rig&)> check;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Shared by the test that sends it and the functions that check the image afterwards.
const std::vector<uint8_t> kWritten = Pattern(99);

void ExpectWholeImageRead(Rig& rig) {
    EXPECT_EQ(Lines(rig.file.Read()), ExpectedReadFile(Pattern(11), 0, 0x2FFF));
}

void ExpectImageWritten(Rig& rig) {
    std::vector<uint8_t> expected = Pattern(11);
    std::copy(kWritten.begin() + 0x80, kWritten.end(), expected.begin() + 0x80);
    EXPECT_EQ(rig.sim.Image(), expected);
}

void ExpectNothingWritten(Rig& rig) {
    EXPECT_EQ(rig.sim.Image(), Pattern(11));
}

// Stopped before the 760th record, nothing taken into the image, and the port given back although
// bytes were still waiting to go out.
void ExpectStalled(Rig& rig) {
    ExpectNothingWritten(rig);
    EXPECT_LT(rig.sim.Stats().recordsReceived, 760);
    EXPECT_EQ(rig.engine.GetHandle(), CCommPort::kInvalidHandle) << "the port is closed";
}

const FaultCase kFaults[] = {
    // Faults the engine rides out.
    {"ExtraLeadingFe", Op::Read, false, [](SimConfig& c) { c.faults.extraPreamble = 5; }, CLONE_OK,
     ExpectWholeImageRead},
    {"GarbageBetweenFrames", Op::Read, true, [](SimConfig& c) { c.faults.garbage = true; }, CLONE_OK,
     ExpectWholeImageRead},
    {"SplitBytesIdentify", Op::Identify, false, [](SimConfig& c) { c.faults.splitBytes = true; }, CLONE_OK,
     [](Rig& rig) { EXPECT_EQ(rig.engine.GetIdentity().infoLength, 38); }},
    {"SplitBytesRead", Op::Read, false,
     [](SimConfig& c) {
         c.faults.splitBytes = true;
         // Ends the read at 0x00FF, so the expected file has 16 data lines in place of 768.
         c.readLast = 0x00FF;
     },
     CLONE_OK, [](Rig& rig) { EXPECT_EQ(Lines(rig.file.Read()), ExpectedReadFile(Pattern(11), 0, 0xFF)); }},
    {"NoEchoRead", Op::Read, true, [](SimConfig& c) { c.faults.noEcho = true; }, CLONE_OK,
     ExpectWholeImageRead},
    {"NoEchoWrite", Op::Write, true, [](SimConfig& c) { c.faults.noEcho = true; }, CLONE_OK,
     ExpectImageWritten},
    // Bytes that come back on a cable without echo are not taken for an echo that lags.
    {"NoEchoNoisyWrite", Op::Write, true,
     [](SimConfig& c) {
         c.faults.noEcho = true;
         c.faults.fdNoiseMs = 20;
     },
     CLONE_OK, ExpectImageWritten},
    {"StrayPcFramesRead", Op::Read, false, [](SimConfig& c) { c.faults.strayPcFrame = true; }, CLONE_OK,
     ExpectWholeImageRead},
    {"StrayPcFramesWrite", Op::Write, false, [](SimConfig& c) { c.faults.strayPcFrame = true; }, CLONE_OK,
     ExpectImageWritten},
    {"EndRecordAfter10", Op::Read, false, [](SimConfig& c) { c.faults.endAfter = 10; }, CLONE_OK,
     [](Rig& rig) {
         // Ten records of 16 bytes end at 0x9F. The end record completes the read, and the bar
         // goes to 100 although 768 records were expected.
         EXPECT_EQ(Lines(rig.file.Read()), ExpectedReadFile(Pattern(11), 0, 0x9F));
         EXPECT_EQ(rig.ui.percents.back(), 100);
     }},
    {"ShortInformation", Op::Identify, false, [](SimConfig& c) { c.info.resize(10); }, CLONE_OK,
     [](Rig& rig) { EXPECT_EQ(rig.engine.GetIdentity().infoLength, 10); }},
    // Another transceiver answers: identify succeeds, the driver's checks refuse it.
    {"WrongModelCode", Op::Identify, false, [](SimConfig& c) { c.modelCode = 0x2337; }, CLONE_OK,
     [](Rig& rig) { EXPECT_EQ(rig.engine.GetIdentity().modelCode, 0x2337); }},
    {"WrongSubCode", Op::Identify, false, [](SimConfig& c) { c.subCode = 0x0200; }, CLONE_OK,
     [](Rig& rig) { EXPECT_EQ(rig.engine.GetIdentity().subCode, 0x0200); }},
    // Faults that fail the exchange.
    {"Silence", Op::Identify, false, [](SimConfig& c) { c.faults.silent = true; }, CLONE_FAILED, nullptr},
    {"ShortIdentifyReply", Op::Identify, false, [](SimConfig& c) { c.faults.identifyLength = 6; },
     CLONE_FAILED, nullptr},
    {"HighInformationByte", Op::Identify, false, [](SimConfig& c) { c.faults.highInfoByte = true; },
     CLONE_FAILED, nullptr},
    {"BadChecksum", Op::Read, false, [](SimConfig& c) { c.faults.badChecksumAt = 3; }, CLONE_FAILED, nullptr},
    {"BadCount", Op::Read, true, [](SimConfig& c) { c.faults.badCountAt = 3; }, CLONE_FAILED, nullptr},
    {"LowerCaseHex", Op::Read, false, [](SimConfig& c) { c.faults.lowerCaseAt = 3; }, CLONE_FAILED, nullptr},
    {"HighByteInRecord", Op::Read, false, [](SimConfig& c) { c.faults.highByteAt = 3; }, CLONE_FAILED,
     nullptr},
    {"EndRecordTooShort", Op::Read, false, [](SimConfig& c) { c.faults.endText = "Vorn Inc"; }, CLONE_FAILED,
     nullptr},
    {"EndRecordTooLong", Op::Read, false, [](SimConfig& c) { c.faults.endText = "Vorn Inc.."; }, CLONE_FAILED,
     nullptr},
    {"WriteResultDuringRead", Op::Read, false,
     [](SimConfig& c) {
         // Replies start with 0xEF 0xEE. This one is well formed but carries the command of a
         // write result, which a read must not accept.
         c.faults.readReply = {0xEF, 0xEE, 0xE6, 0x00};
     },
     CLONE_FAILED, nullptr},
    {"IdentifyReplyDuringRead", Op::Read, false,
     [](SimConfig& c) { c.faults.readReply = {0xEF, 0xEE, 0xE1, 0x23, 0x36, 0x01, 0x00}; }, CLONE_FAILED,
     nullptr},
    {"RefusedWrite", Op::Write, false, [](SimConfig& c) { c.faults.writeResult = 0x01; }, CLONE_FAILED,
     ExpectNothingWritten},
    {"WriteResultWithoutByte", Op::Write, true, [](SimConfig& c) { c.faults.writeResultMissing = true; },
     CLONE_FAILED, ExpectNothingWritten},
    {"NoWriteResult", Op::Write, false, [](SimConfig& c) { c.faults.noWriteResult = true; }, CLONE_FAILED,
     ExpectNothingWritten},
    // The line stops taking bytes in the middle of a write (a frozen transceiver): the time-out ends
    // it, with echo or without, whatever waits to be sent.
    {"StalledLine", Op::Write, true, [](SimConfig& c) { c.faults.stallAt = 100; }, CLONE_FAILED,
     ExpectStalled},
    {"StalledLineWithoutEcho", Op::Write, true,
     [](SimConfig& c) {
         c.faults.stallAt = 100;
         c.faults.noEcho = true;
     },
     CLONE_FAILED, ExpectStalled},
    {"StaysAt9600", Op::Read, true, [](SimConfig& c) { c.faults.stayAt9600 = true; }, CLONE_FAILED,
     [](Rig& rig) {
         // Only the engine went to 38400, so the simulator saw bytes it could not read and no read
         // request reached it.
         EXPECT_GT(rig.sim.Stats().garbledBytes, 0);
         EXPECT_EQ(rig.sim.Stats().reads, 0);
     }},
};

class Fault : public testing::TestWithParam<FaultCase> {};
} // namespace

TEST_P(Fault, EndsAsExpected) {
    const FaultCase& c = GetParam();
    SimConfig config = DefaultSim();
    // Has to come before the Rig is built, which starts the simulator from its own copy of the
    // configuration.
    c.setup(config);
    // Cases that should fail may have to wait for a time-out, so they run on the fast clock. Cases
    // that should succeed keep the real one, which leaves a slow machine the full time.
    Rig rig(config, c.expected == CLONE_OK ? 1 : kFastClock);
    ASSERT_TRUE(rig.started);
    int result = 0;
    switch (c.op) {
    case Op::Identify:
        result = rig.Identify();
        break;
    case Op::Read:
        result = rig.Read(c.highSpeed);
        break;
    case Op::Write:
        result = rig.Write(c.highSpeed, CloneFile(kWritten, 0x0080, 0x2FFF));
        break;
    }
    EXPECT_EQ(result, c.expected);
    if (c.check) c.check(rig);
    // Whatever the result, no progress window may be left open.
    EXPECT_EQ(rig.ui.open, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Fault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// ---- the stream

TEST(CloneProtocol, CountRecordsCountsTheHeaderAndDataLinesUpToTheFirstEmptyLine) {
    // The first text has a header, a comment and two data lines, so 3. In the second the indented
    // comment is skipped and the empty line ends the count before the last record, giving 2. In
    // the third a line of blanks counts as empty.
    struct Case {
        const char* text;
        unsigned count;
    } cases[] = {
        {"23360100\r\n#\r\n00000100\r\n00010100\r\n", 3},
        {"23360100\n#c\n  #indented\n00000100\n\n00010100\n", 2},
        {"23360100\r\n   \r\n00000100\r\n", 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        CScratchFile file;
        file.Write(c.text);
        CTextStream stream(file.Path());
        CCloneProtocol engine;
        engine.SetStream(&stream);
        EXPECT_EQ(engine.CountRecords(CCloneProtocol::kRunWrite), c.count) << c.text;
    }
    // No stream is set here: a read answers with the expected count, and an identify has no
    // records.
    CCloneProtocol engine;
    engine.SetExpectedRecordCount(768);
    EXPECT_EQ(engine.CountRecords(CCloneProtocol::kRunRead), 768u);
    EXPECT_EQ(engine.CountRecords(CCloneProtocol::kRunIdentify), 0u);
}

TEST(CloneProtocol, SetBaudKeepsOnlyTheRatesOfTheTransceiver) {
    CCloneProtocol engine;
    for (int baud : {9600, 14400, 19200, 28800, 38400}) {
        engine.SetBaud(baud);
        EXPECT_EQ(engine.GetBaud(), baud);
    }
    // The engine still holds 38400 from the loop above, so the first value shows that a bad rate
    // goes back to 9600 and does not keep the last good one.
    for (int baud : {1, 0, -5, 57600, 115200, 2}) {
        engine.SetBaud(baud);
        EXPECT_EQ(engine.GetBaud(), 9600) << baud;
    }
}

TEST(TextStream, WritesCrLfAndReadsEitherLineEnd) {
    CScratchFile file;
    CTextStream stream(file.Path());
    ASSERT_TRUE(stream.OpenCreate());
    EXPECT_TRUE(stream.WriteLine("23360100"));
    EXPECT_TRUE(stream.WriteLine("#"));
    // Closed before the file is read back, so that all the text has been written out.
    EXPECT_TRUE(stream.Close());
    EXPECT_EQ(file.Read(), "23360100\r\n#\r\n");

    // One text with CR LF, a lone LF and no line end at all; the last piece is still returned as a
    // line.
    file.Write("a\r\nb\nc");
    ASSERT_TRUE(stream.OpenExisting());
    std::string line;
    std::vector<std::string> lines;
    while (stream.ReadLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextStream, AReadIntoAnUnwritableStreamFailsBeforeTheTransceiverIsAsked) {
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    // The identify runs first and works, so the failure that follows comes from the stream alone.
    ASSERT_EQ(rig.Prepare(false), CLONE_OK);
    CTextStream nowhere("/nonexistent/folder/clone.tmp");
    rig.engine.SetStream(&nowhere);
    EXPECT_EQ(rig.engine.ReceiveClone(), CLONE_FAILED);
    // The transceiver must not start sending an image that has nowhere to go.
    EXPECT_TRUE(rig.FramesOf(cable::kReadRequest).empty());
}
