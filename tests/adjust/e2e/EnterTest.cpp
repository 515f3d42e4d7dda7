// The Enter procedures against the simulator's readouts: transmit frequency, S-meter, band-pass
// sweeps of one filter and of all four.
#include "tests/adjust/support/E2eRig.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr int kTxf = 14, kSmeter = 15, kBpfAll = 9, kBpfT1 = 10;

AdjSimConfig EnterConfig() {
    AdjSimConfig c;
    c.image = TestImage();
    PutChannel(c.image, 0, {0x46, 0x01, 0x25, 0x46, 0x51, 0x25, 0, 0, 0, 0x03, 0, 0, 0x00});
    return c;
}

// The values sent with one sub-command since the log was cleared, as signed bytes.
std::vector<int> SentWith(const AdjSimLog& log, int sub) {
    std::vector<int> out;
    for (const AdjSimFrame& f : log.FramesOf(0xE8, sub))
        out.push_back(f.Value() > 127 ? f.Value() - 256 : f.Value());
    return out;
}

} // namespace

TEST(AdjustEndToEnd, TransmitFrequencyProcedure) {
    E2eRig r(EnterConfig());
    ASSERT_TRUE(r.Connect());
    r.sim.SetReadout(12, 0x42); // REF
    r.KeyOnItem(kTxf, Qt::Key_Return);
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Sent().Byte(16) == 145; }));
    EXPECT_EQ(r.Line(kTxf), "       TXF: TX Freq = 465.12500MHz, Setting = 145 [###########---------]");
    r.KeyOnItem(kTxf, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Sent().Byte(16) == 150; }));
    r.PumpFor(200ms);
    EXPECT_EQ(r.beeps, 0);
    EXPECT_EQ(r.Model().enterState() != EnterState::None, true);
    const int refReads = static_cast<int>(r.sim.Log().FramesOf(0xE8, 3).size());
    r.KeyOnItem(kTxf, Qt::Key_Enter); // the keypad's Enter finishes it
    ASSERT_TRUE(r.WaitFor([&] { return r.beeps == 1 && r.Model().enterState() == EnterState::None; }));
    EXPECT_EQ(r.sim.Log().FramesOf(0xE8, 3).size(), static_cast<size_t>(refReads + 1));
    EXPECT_EQ(r.sim.Log().FramesOf(0xE8, 3).back().Value(), 12);
    EXPECT_EQ(r.Readout(1, 5), "REF    : 66:42h:  1.29V");
    EXPECT_EQ(r.sim.Log().FramesOf(0xE8, 16).back().Value(), 150);
    EXPECT_EQ(r.Line(kTxf), "       TXF: [Enter] to Start");
    EXPECT_EQ(r.P().theRadio().eepImage().ReadByte(0x43), 150);
    r.PumpFor(200ms);
    EXPECT_EQ(r.beeps, 1);
}

TEST(AdjustEndToEnd, SMeterProcedureStoresTheS3AndS1Levels) {
    E2eRig r(EnterConfig());
    ASSERT_TRUE(r.Connect());
    r.sim.SetReadout(4, 77);
    r.KeyOnItem(kSmeter, Qt::Key_Return);
    ASSERT_TRUE(r.WaitFor([&] { return r.Line(kSmeter) == "   S-METER: RSSI S3 Level "; }));
    ASSERT_TRUE(r.WaitFor([&] { return r.Readout(0, 4).rfind("SD   : 77:4Dh:", 0) == 0; }));
    // The readout keeps coming while the technician sets the signal generator.
    const size_t reads = r.sim.Log().FramesOf(0xE8, 3).size();
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Log().FramesOf(0xE8, 3).size() >= reads + 3; }));
    r.KeyOnItem(kSmeter, Qt::Key_Return);
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Sent().Byte(19) == 77; }));
    ASSERT_TRUE(r.WaitFor([&] { return r.Line(kSmeter) == "   S-METER: RSSI S1 Level "; }));
    EXPECT_EQ(r.beeps, 0);
    r.sim.SetReadout(4, 21);
    ASSERT_TRUE(r.WaitFor([&] { return r.Readout(0, 4).rfind("SD   : 21:15h:", 0) == 0; }));
    // The keypad's separator key does what Enter does.
    r.Console().setCurrentRow(kSmeter);
    QTest::keyClick(&r.Console(), Qt::Key_Comma, Qt::KeypadModifier);
    ASSERT_TRUE(r.WaitFor([&] { return r.beeps == 1; }));
    EXPECT_EQ(r.sim.Sent().Byte(18), 21);
    EXPECT_EQ(r.P().theRadio().eepImage().ReadByte(0x57), 77);
    EXPECT_EQ(r.P().theRadio().eepImage().ReadByte(0x56), 21);
    EXPECT_EQ(r.Line(kSmeter), "   S-METER: [Enter] to Start");
}

TEST(AdjustEndToEnd, BandPassSweepOfOneFilterEndsAtTheMiddleOfItsBestRange) {
    E2eRig r(EnterConfig());
    ASSERT_TRUE(r.Connect());
    r.sim.SetReadout(4, AdjSimPeak(12, 200, 10)); // SD: best at 12
    r.sim.ClearLog();
    r.KeyOnItem(kBpfT1 + 1, Qt::Key_Return); // BPF T2
    ASSERT_TRUE(r.WaitFor([&] { return r.Line(kBpfT1 + 1).find(" Sweeping") != std::string::npos; }));
    // The other filters' lines are not drawn again while it runs.
    EXPECT_EQ(r.Line(kBpfT1), "    BPF T1:-128 [--------------------] [Enter] to Sweep");
    r.KeyOnItem(kBpfT1 + 2, Qt::Key_Return); // another filter while one is swept: nothing
    ASSERT_TRUE(r.WaitFor([&] { return r.beeps == 1 && r.Loaded(); }, 30s));
    EXPECT_EQ(r.P().theConsole().Value(kBpfT1 + 1), 12);
    EXPECT_EQ(r.sim.Sent().Signed(13), 12);
    EXPECT_EQ(r.Line(kBpfT1 + 1), "    BPF T2:  12 [###########---------] [Enter] to Sweep");
    const std::vector<int> sent = SentWith(r.sim.Log(), 13);
    ASSERT_GE(sent.size(), 256u);
    // Set to 0, then to the minimum, then every value from -128 up; the result once more.
    std::vector<int> sweep(sent.end() - 257, sent.end() - 1);
    for (int k = 0; k < 256; ++k) EXPECT_EQ(sweep[k], k - 128) << k;
    EXPECT_EQ(sent.back(), 12);
    EXPECT_TRUE(SentWith(r.sim.Log(), 14).empty()); // BPF T3 was not swept
}

TEST(AdjustEndToEnd, BandPassSweepOfAllFiltersStartsAtMinusTheLineVoltage) {
    E2eRig r(EnterConfig());
    ASSERT_TRUE(r.Connect());
    r.sim.SetReadout(5, 100);                        // LVIN
    r.sim.SetReadout(4, AdjSimPeak(-20, 150, 1, 3)); // SD: best at -20
    r.sim.ClearLog();
    r.KeyOnItem(kBpfAll, Qt::Key_Return);
    ASSERT_TRUE(r.WaitFor([&] { return r.Line(kBpfAll) == "   BPF ALL: Sweeping"; }));
    ASSERT_TRUE(r.WaitFor([&] { return r.beeps == 1 && r.Loaded(); }, 30s));
    for (int sub = 12; sub <= 15; ++sub) {
        const std::vector<int> sent = SentWith(r.sim.Log(), sub);
        ASSERT_GE(sent.size(), 3u) << sub;
        // From -100 in steps of 2 up to the maximum; 127 ends it.
        auto first = std::find(sent.begin(), sent.end(), -100);
        ASSERT_NE(first, sent.end()) << sub;
        const std::vector<int> sweep(first + 1, std::find(first + 1, sent.end(), 127) + 1);
        EXPECT_EQ(sweep.front(), -100) << sub;
        EXPECT_EQ(sweep[1], -98) << sub;
        EXPECT_EQ(sweep.back(), 127) << sub;
        EXPECT_EQ(sent.back(), -20) << sub;
        EXPECT_EQ(r.P().theConsole().Value(kBpfT1 + sub - 12), -20) << sub;
    }
    EXPECT_EQ(r.Line(kBpfAll), "   BPF ALL: [Enter] to Sweep");
    // The line voltage was read before each filter.
    int lvinReads = 0;
    for (const AdjSimFrame& f : r.sim.Log().FramesOf(0xE8, 3)) lvinReads += f.Value() == 5;
    EXPECT_EQ(lvinReads, 5);
}

TEST(AdjustEndToEnd, ReloadEndsAProcedure) {
    E2eRig r(EnterConfig());
    ASSERT_TRUE(r.Connect());
    r.KeyOnItem(kSmeter, Qt::Key_Return);
    ASSERT_TRUE(r.WaitFor([&] { return r.Line(kSmeter) == "   S-METER: RSSI S3 Level "; }));
    r.Click(1);
    ASSERT_TRUE(r.WaitFor([&] { return r.Line(kSmeter) == "   S-METER: [Enter] to Start" && r.Loaded(); }));
    EXPECT_EQ(r.beeps, 0);
    EXPECT_EQ(r.sim.Sent().Byte(19), -1);
}
