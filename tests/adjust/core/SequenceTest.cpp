/*
 * Drives the sequencer and its driver against a simulated line, with time moving only when a test
 * advances the tick counter. A test starts an operation, queues the radio's frames, and calls Pass
 * to let the driver and then the sequencer act on them. The rig's error-box handler notes the
 * state it finds and then resets the sequencer, so a test can check both the failure and the
 * recovery. The recorded line events prove the order of opens, closes and frames.
 */
#include "LineRig.h"

#include <gtest/gtest.h>

namespace {

// What the error box saw when it was shown.
struct Seen {
    int16_t seqError, drvError;
    bool cannotOpen, portOpen;
};

struct SeqRig : CLineRig {
    SeqRig() {
        radio.set_radioNameM("2336");
        radio.set_radionameS("0100");
        // The box resets the sequencer as the console's reset does.
        box.onShow = [this](clsCmcKdt3Sequence& s) {
            // Recorded before easyReset, since the reset changes the port and speed. A false
            // portOpen thus means the port was already closed when the box appeared.
            seen.push_back({s.error(), com.kdt3D().lastError(), com.errCannotOpen(), com.comOpen()});
            s.easyReset(s.ComPortNo());
        };
        // Differs from port 1, where a reset puts the form, so a commPort of 2 shows that the
        // sequencer's own number was applied.
        seq.set_ComPortNo(2);
    }
    // One pass: waiting bytes to the driver, its time-out, the sequencer.
    void Pass() {
        // The driver takes waiting bytes before its time-out is checked, and the sequencer runs
        // last, so it can react to an answer in the same pass.
        if (comm.InBufferCount() > 0) com.kdt3D().read(comm.Input());
        com.kdt3D().task();
        seq.task();
    }
    // The default sub-code 0101 differs from the 0100 set in the constructor, which lets a test
    // see that the answered one is taken over.
    void Identify(const std::string& code = "2336", const std::string& sub = "0101") {
        comm.Receive(FromRadio("E1" + code + sub + "00112233"));
        Pass();
    }
    void ServeImage(uint8_t fill) {
        // 768 records of 16 bytes, the last at 0x2FF0 and so ending at 0x2FFF. They are all queued
        // with the end frame before the single Pass.
        for (int a = 0; a < 0x3000; a += 16) comm.Receive(RecordFrame(a, ByteString(16, fill)));
        comm.Receive(FromRadio("E5566F726E20496E632E"));
        Pass();
    }
    // Every event on the line in order: "open 9600", "close", "9600 FEFE...".
    std::vector<std::string> Line() const {
        std::vector<std::string> out;
        for (const LineEvent& e : comm.events) {
            if (e.kind == LineEvent::Open)
                out.push_back("open " + std::to_string(e.baud));
            else if (e.kind == LineEvent::Close)
                out.push_back("close");
            else
                out.push_back(std::to_string(e.baud) + " " + BytesToHexText(e.bytes));
        }
        return out;
    }
    std::vector<Seen> seen;
};

std::string Fe(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "FE";
    return s;
}

} // namespace

TEST(AdjustSequence, ACloneReadIdentifiesSwitchesSpeedReadsAndReturns) {
    SeqRig r;
    EXPECT_FALSE(r.seq.OpRunning());
    r.seq.easyCloneRead();
    EXPECT_TRUE(r.seq.OpRunning());
    EXPECT_EQ(r.comm.commPort, 2);
    r.Pass(); // the echo alone changes nothing
    r.Identify("2336", "0101");
    EXPECT_EQ(r.check.asked, (std::vector<std::string>{"0101"}));
    EXPECT_EQ(r.radio.radionameS(), "0101");
    EXPECT_EQ(r.comm.rThreshold, 1024);
    r.ServeImage(0x5A);
    EXPECT_FALSE(r.seq.OpRunning());
    EXPECT_EQ(r.seq.error(), 0);
    EXPECT_EQ(r.radio.eepImage().ReadByte(0x2FFF), 0x5A);
    EXPECT_EQ(r.comm.rThreshold, 1);
    EXPECT_TRUE(r.com.comOpen());
    EXPECT_EQ(r.com.comBaud(), 9600);
    // The speed change is announced at 9600, and the port is then closed and reopened at 38400.
    // After the image it is closed again and reopened at 9600. Each reopening is followed by a
    // burst of FE, 39 or 11 bytes long.
    EXPECT_EQ(r.Line(), (std::vector<std::string>{
                            "open 9600",
                            "9600 FEFEEEEFE023360000FD",
                            "9600 FEFEEEEFE82336010101"
                            "3039FD",
                            "close",
                            "open 38400",
                            "38400 " + Fe(39),
                            "38400 FEFEEEEFE223360101FD",
                            "close",
                            "open 9600",
                            "9600 " + Fe(11),
                        }));
    EXPECT_TRUE(r.seen.empty());
}

TEST(AdjustSequence, IdentifyFailures) {
    struct Case {
        const char* what;
        std::function<void(SeqRig&)> play;
        // 1 is a foreign model, 2 a refused sub-code, 3 a silent radio or a port that stays shut.
        // With both model and sub-code wrong, 2 wins.
        int16_t seqError;
        int16_t drvError;
        bool cannotOpen;
    } cases[] = {
        {"no answer",
         [](SeqRig& r) {
             r.ticks.Advance(1200);
             r.Pass();
         },
         3, 2, false},
        {"refused sub-code", [](SeqRig& r) { r.Identify("2336", "0200"); }, 2, 0, false},
        {"foreign model", [](SeqRig& r) { r.Identify("2337", "0100"); }, 1, 0, false},
        {"foreign model and refused sub-code", [](SeqRig& r) { r.Identify("2337", "1000"); }, 2, 0, false},
        {"port that will not open", [](SeqRig& r) { r.Pass(); }, 3, 0, true},
    };
    for (const Case& c : cases) {
        SeqRig r;
        if (c.cannotOpen) r.comm.failOpen = true;
        r.seq.easyCloneRead();
        c.play(r);
        ASSERT_EQ(r.seen.size(), 1u) << c.what;
        EXPECT_EQ(r.seen[0].seqError, c.seqError) << c.what;
        EXPECT_EQ(r.seen[0].drvError, c.drvError) << c.what;
        EXPECT_EQ(r.seen[0].cannotOpen, c.cannotOpen) << c.what;
        EXPECT_FALSE(r.seen[0].portOpen) << c.what;
        EXPECT_FALSE(r.seq.OpRunning()) << c.what;
        // No speed change and no read request went out: only the identify request.
        for (const auto& out : r.comm.Outputs()) EXPECT_EQ(out.second, "FEFEEEEFE023360000FD") << c.what;
        EXPECT_EQ(r.com.comBaud(), 9600) << c.what;
    }
}

TEST(AdjustSequence, AFailureAtHighSpeedClosesThePortAndTheResetReturnsTo9600) {
    SeqRig r;
    r.seq.easyCloneRead();
    r.Identify();
    // Identify has already moved the line to 38400, so this refused record fails at high speed.
    r.comm.Receive(RecordFrame(0, ByteString(16, 1), 1));
    r.Pass();
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_EQ(r.seen[0].drvError, clsCmcKdt3Drv::kErrIllegalData);
    EXPECT_FALSE(r.com.comOpen());
    EXPECT_EQ(r.com.comBaud(), 9600);
    EXPECT_EQ(r.comm.rThreshold, 1);
    // The reset sets the speed back to 9600 without reopening the port.
    EXPECT_EQ(r.Line().back(), "close");
}

TEST(AdjustSequence, AdjustCommands) {
    SeqRig r;
    r.seq.easySendE8NoAnswer("05"
                             "3830");
    EXPECT_TRUE(r.seq.OpRunning());
    r.Pass();
    EXPECT_FALSE(r.seq.OpRunning());
    // After the model and sub-code 0100 come the sub-command 05 and its value as two ASCII hex
    // digits: 3830 is "80". No answer is awaited, so one pass ends the operation.
    EXPECT_EQ(r.comm.Outputs().back().second, "FEFEEEEFE8233601000538"
                                              "30FD");

    r.seq.easySendE8ReqAnswer("03"
                              "3035");
    r.Pass();
    EXPECT_TRUE(r.seq.OpRunning());
    r.comm.Receive(FromRadio("E82336010003"
                             "3830"));
    r.Pass();
    EXPECT_FALSE(r.seq.OpRunning());
    EXPECT_EQ(BytesToHexText(r.com.kdt3D().varLastE8Answer()), "23360100033830");

    r.comm.ClearEvents();
    r.seq.easySendE8ReqAnswer("03"
                              "3035");
    // Two time-outs each repeat the request and the third gives up, which makes three outputs and
    // one error box.
    for (int k = 0; k < 3; ++k) {
        r.ticks.Advance(1200);
        r.Pass();
    }
    EXPECT_FALSE(r.seq.OpRunning());
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_EQ(r.seen[0].drvError, clsCmcKdt3Drv::kErrNoAnswer);
    EXPECT_EQ(r.comm.Outputs().size(), 3u);
}

TEST(AdjustSequence, AutomaticPortRelease) {
    SeqRig r;
    r.seq.easySendE8NoAnswer("05"
                             "3830");
    r.Pass();
    r.ticks.Advance(100000);
    r.Pass();
    EXPECT_TRUE(r.com.comOpen()); // 0: never released

    r.seq.set_comHoldReload(3000);
    r.seq.easySendE8NoAnswer("05"
                             "3830");
    r.Pass();
    r.ticks.Advance(2999);
    r.Pass();
    EXPECT_TRUE(r.com.comOpen());
    // 2999 + 1 reaches the 3000 of the hold time exactly, and the port is released on that pass.
    r.ticks.Advance(1);
    r.Pass();
    EXPECT_FALSE(r.com.comOpen());
    EXPECT_EQ(r.com.comPortNum(), 1); // the reset puts the form back to port 1
    r.seq.easySendE8NoAnswer("05"
                             "3830");
    EXPECT_TRUE(r.com.comOpen());
    EXPECT_EQ(r.comm.commPort, 2);
}
