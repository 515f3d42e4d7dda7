/*
 * Follows the model's task from connecting to the adjusting procedures, with the test in the part
 * of the radio. RunUntil makes passes until its condition holds or its limit is reached, and
 * answers each readout request with what the given function returns for the channel. NewFrames and
 * NewAdjusts hand out what was sent since they were last asked, the adjust commands as
 * "sub-command:value", so a test calls one of them to drop earlier traffic before the part it
 * checks. Image bytes must be set before Connect, because the program reads them then.
 */
#include "ProgramRig.h"

#include <gtest/gtest.h>

namespace {

// Channel record r of the rig's image.
void PutChannel(ProgramRig& r, int rec, std::initializer_list<uint8_t> bytes) {
    // Records of 20 bytes start at 400h, so record 2 lies at 428h; it is shown as channel 03,
    // counted from 1.
    int a = 0x400 + 20 * rec;
    for (uint8_t b : bytes) r.image[a++] = b;
}

// The same reading for whatever channel is asked.
const std::function<int(int)> kFlat = [](int) { return 0x80; };

} // namespace

TEST(AdjustModelTask, ConnectReadsTheImageLoadsTheItemsReadsTheReadoutsAndSendsEveryItem) {
    ProgramRig r;
    r.image[0x4F] = 200;  // Power(Hi)
    r.image[0x44] = 0xFE; // BPF T1: -2
    r.image[0xE2] = 33;   // SQL
    // The first three bytes are the receive frequency in decimal digits, 45 01 25 for 450.125; the
    // next three are the transmit one, shown as an arrow when it is equal.
    PutChannel(r, 2, {0x45, 0x01, 0x25, 0x45, 0x01, 0x25, 0, 0, 0, 0x03, 0, 0, 0x80});
    PutChannel(r, 5, {0x14, 0x62, 0x50, 0x80, 0, 0, 0, 0, 0, 0x00, 0, 0, 0x00});
    r.p().mainForm().cmd00_Click(0);
    r.Pass();
    EXPECT_EQ(r.NewFrames(), (std::vector<std::string>{"E023360000"}));
    EXPECT_TRUE(r.view.Visible(AdjCtl::fra01_0));
    r.Identify();
    r.Pass();
    // Both frames leave in one pass, so the adjust command is not waited on: a driver still busy
    // would have refused the clone read.
    EXPECT_EQ(r.NewFrames(), (std::vector<std::string>{"E8233601000130"
                                                       "39",
                                                       "E223360100"}));
    // Half the image: the progress label follows the last address written.
    for (int a = 0; a < 0x1750; a += 16)
        r.comm.Receive(RecordFrame(a, ByteString(r.image.begin() + a, r.image.begin() + a + 16)));
    r.Pass();
    // 1750h is 5968 of 12288 bytes, or 15.5 of 32 marks, shown as 16.
    EXPECT_EQ(r.view.Text(AdjCtl::lblProgress), std::string(16, 'o') + std::string(16, '.'));
    for (int a = 0x1750; a < 0x3000; a += 16)
        r.comm.Receive(RecordFrame(a, ByteString(r.image.begin() + a, r.image.begin() + a + 16)));
    r.Pass();
    EXPECT_EQ(r.view.Text(AdjCtl::lblProgress), std::string(32, 'o'));
    r.comm.Receive(FromRadio("E5566F726E20496E632E"));
    r.Pass();
    EXPECT_EQ(r.NewAdjusts(), (std::vector<std::string>{"2:1"}));

    clsConsole& c = r.console();
    EXPECT_EQ(c.Value(1), 200);
    EXPECT_EQ(c.Value(10), -2);
    // The item counts the channels present, not the records: indexes 0 and 1 stand for records 2
    // and 5.
    EXPECT_EQ(c.Max(0), 1); // two channels present
    EXPECT_EQ(r.view.console.lines[0],
              "    CH No.: 03 RX Freq = 450.125, TX Freq =   <-     RF Power: High  Mode: Narrow");

    // The readouts, then every item once, in order, each plain item followed by its 200 ms pause.
    std::vector<int> channels;
    std::vector<std::pair<int32_t, std::string>> sends; // when each item left
    for (int i = 0; i < 2000 && r.model().taskState() != TaskState::CycleEnd; ++i) {
        r.AnswerPendingReadout([&](int ch) {
            // Each channel answers with a number of its own, so a line also shows which channel it
            // was filled from; channel 3 gives 0 to bring up the error text.
            channels.push_back(ch);
            return ch == 3 ? 0 : ch + 100;
        });
        // Short passes, so that the times noted for the sends are exact to about 10 ms.
        r.Pass(10);
        for (const std::string& a : r.NewAdjusts())
            if (a.rfind("3:", 0) != 0) sends.push_back({r.ticks.now, a});
    }
    EXPECT_EQ(channels, (std::vector<int>{0, 3, 5, 4, 1, 16, 17, 18, 19, 12, 13, 14, 11, 15}));
    EXPECT_EQ(r.view.readouts[0].lines[1], "VIN  :100:64h:  3.92V");
    EXPECT_EQ(r.view.readouts[0].lines[2], "TEMPS:  0:00h:*Error");
    EXPECT_EQ(r.view.readouts[1].lines[9], "SQL Lev:115:73h: 45.10%");
    std::vector<std::string> items;
    for (const auto& s : sends) items.push_back(s.second);
    // The first entry is the channel, sent as its shown number 3. Signed items go out as bytes, so
    // the -2 of BPF T1 appears as 254.
    EXPECT_EQ(items, (std::vector<std::string>{"0:3", "5:200", "6:255", "7:255", "10:255", "8:255", "9:255",
                                               "17:255", "4:33", "12:254", "13:255", "14:255", "15:255"}));
    // Starts at 2 because the pause belongs to the plain items: none is expected between the
    // channel and the first of them.
    for (size_t k = 2; k < sends.size(); ++k) {
        EXPECT_GE(sends[k].first - sends[k - 1].first, 200) << sends[k].second;
        EXPECT_LE(sends[k].first - sends[k - 1].first, 220) << sends[k].second;
    }
    // Each of those pauses asks for a pass of its own at its end, so it is not drawn out to a tick.
    EXPECT_EQ(r.timer.wakes, std::vector<int32_t>(12, 200));
    EXPECT_TRUE(r.view.Visible(AdjCtl::fra01_1));
    EXPECT_FALSE(r.view.Visible(AdjCtl::fra01_0));
    EXPECT_EQ(r.view.focus.back(), AdjCtl::lboConsole);
    EXPECT_TRUE(r.view.Enabled(AdjCtl::cmd00_1));
    EXPECT_TRUE(r.view.Enabled(AdjCtl::cmd00_2));
    EXPECT_TRUE(r.box.texts.empty());

    // The second channel, then back round to the first.
    r.view.console.index = 0;
    r.p().mainForm().lboConsole_KeyDown(keycode::kRight, false);
    EXPECT_EQ(r.view.console.lines[0],
              "    CH No.: 06 RX Freq = 146.250, TX Freq = Inhibit  RF Power: Low1  Mode: Wide");
    // The condition is never true, so this simply makes ten passes, enough for the change to be
    // sent before the next key.
    r.RunUntil([] { return false; }, kFlat, 10);
    // From the last index the item goes round to 0, so the second send is channel 3 again.
    r.p().mainForm().lboConsole_KeyDown(keycode::kRight, false);
    r.RunUntil([] { return false; }, kFlat, 10);
    EXPECT_EQ(r.NewAdjusts(), (std::vector<std::string>{"0:6", "0:3"}));
}

TEST(AdjustModelTask, AnImageWithoutChannelsSendsChannel1) {
    ProgramRig r;
    r.Connect();
    // A single index remains although there is nothing to choose; it is sent as channel 1.
    EXPECT_EQ(r.console().Max(0), 0);
    r.RunUntil([&] { return r.model().taskState() == TaskState::CycleEnd; }, kFlat);
    const std::vector<std::string> sent = r.NewAdjusts();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "0:1"), sent.end());
}

TEST(AdjustModelTask, ReloadDuringSendingReadsAllReadoutsOnceMore) {
    ProgramRig r;
    r.Connect();
    r.Pass();
    r.Pass();
    // Pressed before the count begins, so only readouts asked for after the key are counted.
    r.p().mainForm().Form_KeyDown(keycode::kF5);
    int reads = 0;
    r.RunUntil([&] { return false; },
               [&](int) {
                   ++reads;
                   return 7;
               },
               300);
    // One for each channel of a full round, none twice.
    EXPECT_EQ(reads, 14);
    EXPECT_EQ(r.view.readouts[0].lines[1], "VIN  :  7:07h:  0.27V");
}

TEST(AdjustModelTask, DispParaShowsTheListingAndReturns) {
    ProgramRig r;
    r.image[0x4F] = 0xFF;
    r.Connect();
    r.RunUntil([&] { return r.model().taskState() == TaskState::CycleEnd; }, kFlat);
    r.p().mainForm().cmd00_Click(2);
    r.Pass();
    EXPECT_EQ(r.model().taskState(), TaskState::DispPara);
    EXPECT_TRUE(r.view.Visible(AdjCtl::fra01_3));
    EXPECT_FALSE(r.view.Visible(AdjCtl::fra01_1));
    EXPECT_FALSE(r.view.Enabled(AdjCtl::cmd00_0));
    EXPECT_FALSE(r.view.Enabled(AdjCtl::cmd00_1));
    EXPECT_EQ(r.view.defaultButton, static_cast<int>(AdjCtl::cmd00_2));
    // The first line is 34 characters and its line end; the rest of the listing is not compared.
    EXPECT_EQ(r.view.Text(AdjCtl::txtDispPara).substr(0, 36), "                POW HI Level:  255\r\n");
    // The same button leads back, and the task returns to the end of the cycle without reading or
    // connecting again.
    r.p().mainForm().cmd00_Click(2);
    r.Pass();
    EXPECT_EQ(r.model().taskState(), TaskState::CycleEnd);
    // The button takes the focus, and the console, shown again, takes it from there.
    ASSERT_GE(r.view.focus.size(), 2u);
    EXPECT_EQ(r.view.focus[r.view.focus.size() - 2], AdjCtl::cmd00_2);
    EXPECT_EQ(r.view.focus.back(), AdjCtl::lboConsole);
    r.Pass();
    EXPECT_TRUE(r.view.Visible(AdjCtl::fra01_1));
    EXPECT_EQ(r.view.defaultButton, -1);
}

TEST(AdjustModelTask, TransmitFrequencyProcedure) {
    ProgramRig r;
    PutChannel(r, 0, {0x45, 0x01, 0x25, 0x45, 0x06, 0x25});
    r.Connect();
    r.RunUntil([&] { return r.model().taskState() == TaskState::CycleEnd; }, kFlat);
    // Drops the traffic of the connection, or the condition below would be met at once.
    r.NewFrames();
    r.view.console.index = 14;
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    r.RunUntil([&] { return r.NewAdjusts().size() > 0 || r.model().enterState() == EnterState::TxfClose; },
               kFlat);
    // The frequency comes from bytes 3 to 5 of the channel, 45 06 25. The bar follows the usual
    // rule: 145 x 20 / 255 = 11.4, so 11 cells.
    EXPECT_EQ(r.view.console.lines[14],
              "       TXF: TX Freq = 450.62500MHz, Setting = 145 [###########---------]");
    EXPECT_EQ(r.p().theRadio().eepImage().ReadByte(0x43), 145);
    // Adds 5 to the setting, giving the 150 checked below.
    r.p().mainForm().lboConsole_KeyDown(keycode::kRight, true);
    // Closing and watching alternate. Waiting for one, the other and the first again makes sure
    // that a full round has run since the key.
    r.RunUntil([&] { return r.model().enterState() == EnterState::TxfClose; }, kFlat, 50);
    r.RunUntil([&] { return r.model().enterState() == EnterState::TxfWatch; }, kFlat, 50);
    r.RunUntil([&] { return r.model().enterState() == EnterState::TxfClose; }, kFlat, 50);
    EXPECT_EQ(r.p().theRadio().eepImage().ReadByte(0x43), 150);
    EXPECT_EQ(r.view.beeps, 0);
    // The second Enter ends the procedure, but only after one last readout, of channel 12: 51 x 5
    // / 255 = 1.00 V. The beep and the prompt come with that end.
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    std::vector<int> reads;
    r.RunUntil([&] { return r.model().enterState() == EnterState::None; },
               [&](int ch) {
                   reads.push_back(ch);
                   return 0x33;
               });
    EXPECT_EQ(reads, (std::vector<int>{12}));
    EXPECT_EQ(r.view.beeps, 1);
    EXPECT_EQ(r.view.readouts[1].lines[5], "REF    : 51:33h:  1.00V");
    EXPECT_EQ(r.view.console.lines[14], "       TXF: [Enter] to Start");
}

TEST(AdjustModelTask, SMeterProcedureStoresS3ThenS1) {
    ProgramRig r;
    r.Connect();
    r.RunUntil([&] { return r.model().taskState() == TaskState::CycleEnd; }, kFlat);
    r.NewFrames();
    r.view.console.index = 15;
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    int sd = 40;
    int reads = 0;
    const auto readout = [&](int ch) {
        EXPECT_EQ(ch, 4);
        ++reads;
        return sd;
    };
    // Without an Enter the level is read again and again and the prompt stays at S3; nothing is
    // confirmed yet.
    r.RunUntil([&] { return reads >= 3; }, readout);
    EXPECT_EQ(r.view.console.lines[15], "   S-METER: RSSI S3 Level ");
    // Changed before the key, so that the stored value tells a reading taken after the
    // confirmation from the earlier 40.
    sd = 90;
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    // Step 6 drops a confirmation of its own cycle: the next Enter comes once it has run.
    r.RunUntil(
        [&] {
            return r.view.console.lines[15] == "   S-METER: RSSI S1 Level " &&
                   r.model().enterState() != EnterState::SmeterStart;
        },
        readout);
    EXPECT_EQ(r.p().theRadio().eepImage().ReadByte(0x57), 90);
    sd = 20;
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    r.RunUntil([&] { return r.model().enterState() == EnterState::None; }, readout);
    EXPECT_EQ(r.p().theRadio().eepImage().ReadByte(0x56), 20);
    EXPECT_EQ(r.view.beeps, 1);
    std::vector<std::string> sends;
    for (const std::string& a : r.NewAdjusts())
        if (a.rfind("3:", 0) != 0) sends.push_back(a);
    // Each confirmed level goes to the radio as well as into the image, S3 before S1. The filter
    // above drops the readout requests; it tests the start of the text, so sub-command 13 would
    // not be caught.
    EXPECT_EQ(sends, (std::vector<std::string>{"19:90", "18:20"}));
}

TEST(AdjustModelTask, BandPassSweepKeepsTheMiddleOfTheBestRange) {
    ProgramRig r;
    r.Connect();
    r.RunUntil([&] { return r.model().taskState() == TaskState::CycleEnd; }, kFlat);
    r.NewFrames();
    r.view.console.index = 12; // BPF T3
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    const auto readout = [&](int ch) {
        if (ch == 5) return 100; // LVIN
        const int g = r.console().Value(12);
        // Good readings only for the values 10 to 15. Their middle, 25 / 2 = 12.5, is kept as 12.
        return (g >= 10 && g <= 15) ? 200 : 50;
    };
    r.RunUntil([&] { return r.view.console.lines[12].find("Sweeping") != std::string::npos; }, readout);
    r.view.console.index = 11;
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false); // another filter while sweeping: nothing
    // A sweep through 256 values needs far more passes than the other procedures, hence the high
    // limit.
    r.RunUntil([&] { return r.model().enterState() == EnterState::None; }, readout, 2000);
    EXPECT_EQ(r.console().Value(12), 12);
    EXPECT_EQ(r.view.beeps, 1);
    std::vector<std::string> sent;
    for (const std::string& a : r.NewAdjusts())
        if (a.rfind("14:", 0) == 0) sent.push_back(a);
    // The value set to 0 and then to the minimum goes out as a changed item each time, then the
    // sweep sends every value from the minimum up, and the result goes out as a changed item.
    ASSERT_EQ(sent.size(), 259u);
    EXPECT_EQ(sent[0], "14:0");
    EXPECT_EQ(sent[1], "14:128");
    // Signed values leave as bytes: k = 0 is -128, sent as 128, and k = 128 is 0.
    for (int k = 0; k < 256; ++k) EXPECT_EQ(sent[2 + k], "14:" + std::to_string((k - 128) & 0xFF));
    EXPECT_EQ(sent.back(), "14:12");
}

TEST(AdjustModelTask, SweepOfAllFiltersStartsAtMinusTheReferenceAndStopsEarly) {
    ProgramRig r;
    r.Connect();
    r.RunUntil([&] { return r.model().taskState() == TaskState::CycleEnd; }, kFlat);
    r.NewFrames();
    r.view.console.index = 9;
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    // The reference of 100 sets the start at -100. The other reading never changes, so no value is
    // better than another and the best range is the whole sweep.
    const auto readout = [&](int ch) { return ch == 5 ? 100 : 60; };
    // Waits for the procedure to begin; the state is still None here, and the next wait would end
    // at once.
    r.RunUntil([&] { return r.model().enterState() != EnterState::None; }, readout);
    r.RunUntil([&] { return r.model().enterState() == EnterState::None; }, readout, 3000);
    std::map<int, std::vector<int>> values;
    for (const std::string& a : r.NewAdjusts()) {
        const int sub = std::stoi(a.substr(0, a.find(':')));
        const int v = std::stoi(a.substr(a.find(':') + 1));
        // Keeps the four filters' commands and turns the byte back into a signed value: 156
        // becomes -100.
        if (sub >= 12 && sub <= 15) values[sub].push_back(v > 127 ? v - 256 : v);
    }
    // Each filter: 0 and -100 as changed items, then the sweep from -100 in steps of 2; the step
    // past the maximum is held at 127, which ends it; the middle of -100..127 goes out last.
    std::vector<int> expected{0, -100};
    for (int v = -100; v <= 126; v += 2) expected.push_back(v);
    expected.push_back(127);
    // (-100 + 127) / 2 = 13.5, cut to 13.
    expected.push_back(13);
    for (int sub = 12; sub <= 15; ++sub) EXPECT_EQ(values[sub], expected) << sub;
    // One beep ends the whole procedure, not one for each filter.
    EXPECT_EQ(r.view.beeps, 1);
}

TEST(AdjustModelTask, ReloadCancelsAProcedureAndAnotherEnterReplacesIt) {
    ProgramRig r;
    r.Connect();
    r.RunUntil([&] { return r.model().taskState() == TaskState::CycleEnd; }, kFlat);
    r.view.console.index = 10;
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    r.RunUntil([&] { return r.model().enterState() == EnterState::SweepStep; }, kFlat);
    r.view.console.index = 14;
    // Unlike a second filter, which is ignored during a sweep, another kind of procedure takes
    // over, and the sweep's text must leave its line.
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    r.RunUntil(
        [&] {
            // Relies on the TXF states standing together in the enumeration, from TxfStart to
            // TxfClose.
            return r.model().enterState() >= EnterState::TxfStart &&
                   r.model().enterState() <= EnterState::TxfClose;
        },
        kFlat, 600);
    EXPECT_EQ(r.view.console.lines[10].find("Sweeping"), std::string::npos);
    r.p().mainForm().Form_KeyDown(keycode::kF5);
    // Checked without a pass: the key itself ends the procedure and restores the prompt, and a
    // cancelled one does not beep.
    EXPECT_EQ(r.model().enterState(), EnterState::None);
    EXPECT_EQ(r.view.console.lines[14], "       TXF: [Enter] to Start");
    EXPECT_EQ(r.view.beeps, 0);
}

TEST(AdjustModelTask, ABadAnswerInsideAProcedureIsNeverSentOn) {
    ProgramRig r;
    r.Connect();
    r.RunUntil([&] { return r.model().taskState() == TaskState::CycleEnd; }, kFlat);
    r.view.console.index = 15;
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false);
    r.RunUntil([&] { return r.model().enterState() == EnterState::SmeterRead; }, kFlat);
    // Reaching this state means one reading is complete, so the Enter below confirms the next one.
    r.RunUntil([&] { return r.model().enterState() == EnterState::SmeterNext; }, kFlat);
    r.p().mainForm().lboConsole_KeyDown(keycode::kReturn, false); // confirm S3 with the next reading
    // Stops while the request is still unanswered, leaving room for the bad answer given by hand.
    r.RunUntil(
        [&] { return r.model().enterState() == EnterState::SmeterRead && r.p().theSequence().OpRunning(); },
        kFlat);
    r.NewFrames();
    r.comm.Receive(FromRadio("E82336010003"
                             "3G30")); // not a hex value
    r.Pass();
    EXPECT_TRUE(r.NewAdjusts().empty());
    ASSERT_EQ(r.box.texts.size(), 1u);
    EXPECT_EQ(r.box.texts[0].substr(0, 22), "Communication failed.\r");
    // Still the byte from the read image: the failed reading was neither stored as S3 nor, as
    // checked above, sent to the radio.
    EXPECT_EQ(r.p().theRadio().eepImage().ReadByte(0x57), 0xFF);
    EXPECT_EQ(r.model().taskState(), TaskState::Idle);
}
