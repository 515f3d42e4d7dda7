// Every error box against a transceiver or cable that misbehaves, and what is (not) sent after it.
#include "tests/adjust/support/E2eRig.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The longer advice, with the COM port line, goes with every failure here except "Communication
// failed.", which uses kShort, and the version message, which has no advice.
const std::string kFull = "\r\n\r\nCheck the following:\r\n\r\n- The COM port settings.\r\n"
                          "- Cloning cable connections.\r\n- The RD-T7ZR power is ON.";
const std::string kShort = "\r\n\r\nCheck the following:\r\n\r\n- Cloning cable connections.\r\n"
                           "- The RD-T7ZR power is ON.";

struct Case {
    const char* what;
    std::function<void(AdjSimConfig&)> configure;
    std::string box;
    // What the transceiver received, one command letter each: I identify, S speed change, R read,
    // A adjust value, Q readout request.
    std::string wire;
    // Runs after Connect is clicked. It is needed where the box depends on a time-out, which the
    // case brings about by moving the clock instead of waiting.
    std::function<void(E2eRig&)> play = [](E2eRig&) {};
};

std::string Wire(const AdjSimLog& log) {
    std::string out;
    for (const AdjSimFrame& f : log.frames) {
        switch (f.Command()) {
        case 0xE0:
            out += 'I';
            break;
        case 0xE2:
            out += 'R';
            break;
        case 0xE8:
            // Sub-command 1 announces the speed change and 3 asks for a readout. Any other counts
            // as an adjust value, including the one sent between the image read and the first
            // readout.
            out += f.SubCommand() == 1 ? 'S' : f.SubCommand() == 3 ? 'Q' : 'A';
            break;
        default:
            // An unknown command becomes a visible mark, so it fails the comparison instead of
            // vanishing from it.
            out += '?';
            break;
        }
    }
    return out;
}

// The first readout answer spoiled this way.
std::function<void(AdjSimConfig&)> WrongAnswer(AdjSimWrongAnswer kind) {
    // Captured by value, because the returned function outlives this call.
    return [kind](AdjSimConfig& c) {
        c.faults.wrongAnswers = 1;
        c.faults.wrongAnswer = kind;
    };
}

std::string Readouts(int n) {
    return std::string(n, 'Q');
}

} // namespace

TEST(AdjustEndToEnd, EveryErrorBox) {
    // The wire text shows how far each case got: "I" stops at identify, "ISR" during the image,
    // "ISRAQ" at the first readout. A wrong readout answer ends things after one request, whereas
    // silence is met with three.
    const Case cases[] = {
        {"no identify answer",
         [](AdjSimConfig& c) {
             c.faults.silentAnswers = -1;
             c.faults.silentCommand = 0xE0;
         },
         "No answer from RD-T7ZR." + kFull, "I", [](E2eRig& r) { ASSERT_TRUE(r.SkipAnswerWait()); }},
        {"identify answer too short", [](AdjSimConfig& c) { c.faults.identifyLength = 6; },
         "Illegal data." + kFull, "I"},
        {"refused sub-code", [](AdjSimConfig& c) { c.subCode = 0x0200; },
         "Version number does not match\r\nfor this RD-T7ZR.", "I"},
        {"another model", [](AdjSimConfig& c) { c.modelCode = 0x2337; }, "Cannot Clone." + kFull, "I"},
        {"bad checksum", [](AdjSimConfig& c) { c.faults.badChecksumAt = 5; }, "Illegal data." + kFull, "ISR"},
        {"bad count", [](AdjSimConfig& c) { c.faults.badCountAt = 700; }, "Illegal data." + kFull, "ISR"},
        {"record outside the image", [](AdjSimConfig& c) { c.faults.outOfRangeAt = 3; },
         "Data Overflow." + kFull, "ISR"},
        {"a record missing", [](AdjSimConfig& c) { c.faults.missingAt = 100; }, "Illegal data." + kFull,
         "ISR"},
        {"another end text", [](AdjSimConfig& c) { c.faults.endText = "Vorn Inc"; }, "Illegal data." + kFull,
         "ISR"},
        {"a gap in the records",
         [](AdjSimConfig& c) {
             c.faults.gapAt = 50;
             c.faults.gapMs = 2000;
         },
         "No answer from RD-T7ZR." + kFull, "ISR",
         [](E2eRig& r) {
             // 49 records fill addresses 0 to 783, so this waits until the last one before the gap
             // is in. The skipped time then falls inside the gap.
             ASSERT_TRUE(r.WaitFor([&] { return r.P().com().kdt3D().lastEeAdr() == 49 * 16 - 1; }));
             r.ticks.Skip(clsCmcKdt3Drv::kAnswerWait);
         }},
        {"silent readout",
         [](AdjSimConfig& c) {
             // As many silent answers as the driver makes attempts, so no repeat can succeed.
             c.faults.silentAnswers = 3;
             c.faults.silentCommand = 0xE8;
         },
         "No answer from RD-T7ZR." + kFull, "ISRA" + Readouts(3),
         [](E2eRig& r) {
             // Each request must have reached the simulator before its wait is skipped. The third
             // skip brings up the box.
             for (int k = 0; k < 3; ++k) {
                 ASSERT_TRUE(
                     r.WaitFor([&] { return r.sim.Log().FramesOf(0xE8, 3).size() == size_t(k + 1); }));
                 ASSERT_TRUE(r.SkipAnswerWait());
             }
         }},
        {"readout answer for another sub-command", WrongAnswer(AdjSimWrongAnswer::SubCommand),
         "Illegal data." + kFull, "ISRAQ"},
        {"readout answer with another sub-code", WrongAnswer(AdjSimWrongAnswer::SubCode),
         "Communication failed." + kShort, "ISRAQ"},
        {"readout answer not hexadecimal", WrongAnswer(AdjSimWrongAnswer::NotHex),
         "Communication failed." + kShort, "ISRAQ"},
        {"readout answer too long", WrongAnswer(AdjSimWrongAnswer::Long), "Communication failed." + kShort,
         "ISRAQ"},
        {"readout answer too short", WrongAnswer(AdjSimWrongAnswer::Short), "Communication failed." + kShort,
         "ISRAQ"},
    };
    for (const Case& c : cases) {
        AdjSimConfig config;
        c.configure(config);
        // A new simulator and program for each case, so no fault, count or box carries over to the
        // next.
        E2eRig r(config);
        r.Click(0);
        // A failed ASSERT inside play leaves just that function, and the test goes on to the wait
        // below.
        c.play(r);
        ASSERT_TRUE(r.WaitFor([&] { return !r.box.shown.empty(); })) << c.what;
        r.PumpFor(150ms); // nothing more goes out, and no second box
        ASSERT_EQ(r.box.shown.size(), 1u) << c.what;
        EXPECT_EQ(r.box.shown[0], c.box) << c.what;
        EXPECT_EQ(r.box.titles[0], "WK-T7ZR ADJ Rev.1.0") << c.what;
        EXPECT_EQ(Wire(r.sim.Log()), c.wire) << c.what << "\n" << r.sim.Log().Text();
        // Whatever the error, the program must end up idle, with the port closed, the start page
        // showing and the speed back at 9600, ready for another Connect.
        EXPECT_EQ(r.Model().taskState(), TaskState::Idle) << c.what;
        EXPECT_FALSE(r.P().com().comOpen()) << c.what;
        EXPECT_TRUE(r.W().Control(AdjCtl::fra01_0)->isVisible()) << c.what;
        EXPECT_EQ(r.P().com().comBaud(), 9600) << c.what;
        EXPECT_EQ(r.sim.Log().counts.outputFlushes, 0) << c.what;
    }
}

TEST(AdjustEndToEnd, APortThatCannotBeOpened) {
    // Port 2 is mapped to a device path that does not exist, so opening fails before a frame can
    // go out.
    E2eRig r({}, "[OPTION]\nComPort=2\nDevice2=/nonexistent/tty\n");
    r.Click(0);
    ASSERT_TRUE(r.WaitFor([&] { return !r.box.shown.empty(); }));
    r.PumpFor(150ms);
    EXPECT_EQ(r.box.shown, (std::vector<std::string>{"Cannot access COM 2." + kFull}));
    EXPECT_EQ(r.sim.Log().counts.frames, 0);
}

TEST(AdjustEndToEnd, AfterAFailedReadTheNextConnectWorks) {
    AdjSimConfig config;
    config.faults.badChecksumAt = 400; // half way, at 38400
    E2eRig r(config);
    r.Click(0);
    ASSERT_TRUE(r.WaitFor([&] { return !r.box.shown.empty(); }));
    r.PumpFor(300ms);
    r.sim.Configure([](AdjSimConfig& c) { c.faults.badChecksumAt = 0; });
    // With the log cleared, the first frame and the read count below belong to the second Connect
    // alone.
    r.sim.ClearLog();
    ASSERT_TRUE(r.Connect());
    // The list of boxes was not cleared, so 1 is the failure's own box and the second Connect
    // added none.
    EXPECT_EQ(r.box.shown.size(), 1u);
    const AdjSimLog log = r.sim.Log();
    ASSERT_FALSE(log.frames.empty());
    // The failure came at 38400, yet the new attempt must start at 9600, where the transceiver
    // listens for identify.
    EXPECT_EQ(log.frames[0].rate, 9600);
    EXPECT_EQ(log.counts.unheard, 0);
    EXPECT_EQ(log.counts.reads, 1);
}
