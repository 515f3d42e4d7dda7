// Connect against the simulator: what goes on the wire, in which order, at which speed and with
// which pauses; what the console and the readouts show; keys, F5 and Disp para.
#include "tests/adjust/support/E2eRig.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// Records 0, 1 and 3 hold channels and record 2 is left without one, so that stepping through the
// channels has a gap to skip. The alignment bytes nearly all differ from each other, so a value
// sent with the wrong sub-command shows up.
std::vector<uint8_t> ConnectImage() {
    std::vector<uint8_t> image = TestImage();
    // The first three bytes are the receive frequency in decimal digits, 45 01 25 for 450.125, and
    // the next three the transmit frequency. Equal ones are shown as "<-". The tenth byte picks
    // the power (3 High, 2 Low2, 0 Low1) and 0x80 in the last one means Narrow.
    PutChannel(image, 0, {0x45, 0x01, 0x25, 0x45, 0x01, 0x25, 0, 0, 0, 0x03, 0, 0, 0x00});
    PutChannel(image, 1, {0x45, 0x02, 0x50, 0x45, 0x72, 0x50, 0, 0, 0, 0x02, 0, 0, 0x80});
    PutChannel(image, 3, {0x94, 0x62, 0x50, 0x14, 0x62, 0x50, 0, 0, 0, 0x00, 0, 0, 0x00});
    // Pairs of image address and value. The four at 0x44 to 0x47 are signed band-pass settings:
    // 0xFE is -2 and 0x80 is -128.
    const std::pair<int, uint8_t> bytes[] = {{0x4F, 200},  {0x4E, 150}, {0x4D, 100},  {0x4A, 90},
                                             {0x48, 80},   {0x49, 70},  {0x4C, 60},   {0xE2, 33},
                                             {0x44, 0xFE}, {0x45, 5},   {0x46, 0x80}, {0x47, 127}};
    for (const auto& [adr, value] : bytes) image[adr] = value;
    return image;
}

AdjSimConfig ConnectConfig() {
    AdjSimConfig c;
    c.image = ConnectImage();
    return c;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    return BytesToHexText(ByteString(bytes.begin(), bytes.end()));
}

} // namespace

TEST(AdjustEndToEnd, ConnectSendsItsFramesInOrderAtTheirSpeedsWithThePauses) {
    E2eRig r(ConnectConfig());
    r.skipPauses = false; // this one sits through the 200 ms pauses
    ASSERT_TRUE(r.Connect());
    const AdjSimLog log = r.sim.Log();
    EXPECT_EQ(log.counts.unheard, 0);
    EXPECT_EQ(log.counts.outputFlushes, 0);
    EXPECT_EQ(log.counts.reads, 1);

    std::vector<std::string> frames;
    for (const AdjSimFrame& f : log.frames) frames.push_back(std::to_string(f.rate) + " " + Hex(f.body));
    std::vector<std::string> expected = {
        "9600 EEEFE023360000",
        "9600 EEEFE82336010001"
        "3039",
        "38400 EEEFE223360100",
        "9600 EEEFE82336010002"
        "3031",
    };
    // The 14 readouts in the order they are requested, each with sub-command 03 and the readout's
    // number as the value.
    for (int ch : {0, 3, 5, 4, 1, 16, 17, 18, 19, 12, 13, 14, 11, 15})
        expected.push_back("9600 EEEFE82336010003" + ByteToHexAscii(ch));
    // Pairs of sub-command and value, in sending order. Sub-command 0 carries the channel number,
    // which is the record index plus one. For example {14, 0x80} becomes 0E followed by 3830.
    const std::pair<int, int> items[] = {{0, 1},  {5, 200},   {6, 150}, {7, 100}, {10, 90},
                                         {8, 80}, {9, 70},    {17, 60}, {4, 33},  {12, 0xFE},
                                         {13, 5}, {14, 0x80}, {15, 127}};
    for (const auto& [sub, value] : items)
        expected.push_back("9600 EEEFE8233601"
                           "00" +
                           ByteToHex2(sub) + ByteToHexAscii(value));
    EXPECT_EQ(frames, expected);
    // Stops here on a wrong count, because the checks below index the log. Frames 0 to 3 set up
    // the connection, 4 to 17 are the readouts, 18 is the channel item and 19 to 30 are the plain
    // items.
    ASSERT_EQ(log.frames.size(), expected.size());

    // The preamble bursts after each change of speed: 39 bytes at 38400, 11 at 9600.
    EXPECT_EQ(log.frames[0].leadingFe, 2);
    EXPECT_EQ(log.frames[2].leadingFe, 39 + 2);
    EXPECT_EQ(log.frames[3].leadingFe, 11 + 2);
    // 200 ms after each plain item before the next one; none after the channel item.
    for (size_t k = 20; k < log.frames.size(); ++k)
        EXPECT_GE(log.frames[k].start - log.frames[k - 1].end, 195ms) << k;
    // 195 ms rather than 200 leaves a little room for timing jitter in both checks.
    EXPECT_LT(log.frames[19].start - log.frames[18].end, 195ms);
}

TEST(AdjustEndToEnd, TheLoadedConsoleShowsTheImageAndTheReadouts) {
    E2eRig r(ConnectConfig());
    ASSERT_TRUE(r.Connect());
    EXPECT_EQ(r.Line(0), "    CH No.: 01 RX Freq = 450.125, TX Freq =   <-     RF Power: High  Mode: Wide");
    // The bar has 20 cells: 200 of 255 gives 15.7 and shows as 16. A band-pass value counts from
    // -128, so -2 is 126 steps up, 9.9 cells, and shows as 10.
    EXPECT_EQ(r.Line(1), " Power(Hi): 200 [################----]");
    EXPECT_EQ(r.Line(9), "   BPF ALL: [Enter] to Sweep");
    EXPECT_EQ(r.Line(10), "    BPF T1:  -2 [##########----------] [Enter] to Sweep");
    EXPECT_EQ(r.Line(12), "    BPF T3:-128 [--------------------] [Enter] to Sweep");
    EXPECT_EQ(r.Line(14), "       TXF: [Enter] to Start");
    // Most voltages scale 255 to 5 V, so 100 reads 1.96 V. VIN scales it to 10 V, so 189 reads
    // 7.41 V. The percentages in the second list take 255 as 100.
    const char* ad[] = {"[A/D]",
                        "VIN  :189:BDh:  7.41V",
                        "TEMPS:174:AEh: 25.21'C",
                        "LVIN :128:80h:  2.51V",
                        "SD   :100:64h:  1.96V",
                        "BDET :120:78h:  2.35V(Li-ion)"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.Readout(0, k), ad[k]);
    const char* da[] = {"[D/A]",
                        "BPF T1 :120:78h:  2.35V",
                        "BPF T2 :128:80h:  2.51V",
                        "BPF T3 :136:88h:  2.67V",
                        "T4/POW :144:90h:  2.82V",
                        "REF    : 88:58h:  1.73V",
                        "MOD BAL: 96:60h: 37.65%",
                        "Dev    :104:68h:  2.04V",
                        "CTCSS  : 80:50h:  1.57V",
                        "SQL Lev:112:70h: 43.92%"};
    // A heading and nine values here, with the heading and five values above, account for the 14
    // readouts requested.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(r.Readout(1, k), da[k]);
    EXPECT_EQ(static_cast<QLabel*>(r.W().Control(AdjCtl::lblProgress))->text().left(1), "o");
    EXPECT_TRUE(r.W().Control(AdjCtl::fra01_1)->isVisible());
    EXPECT_FALSE(r.W().Control(AdjCtl::fra01_0)->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(r.W().Control(AdjCtl::lblComBusy))->text(), "COM 1: OPEN");
    EXPECT_TRUE(r.Boxes().empty());

    // The channels present: records 0, 1 and 3; the line follows the channel chosen.
    r.KeyOnItem(0, Qt::Key_Right);
    EXPECT_EQ(r.Line(0), "    CH No.: 02 RX Freq = 450.250, TX Freq = 457.250  RF Power: Low2  Mode: Narrow");
    r.KeyOnItem(0, Qt::Key_Right);
    // Record 2 is skipped, so the channel after 02 is 04. Its receive bytes start with 0x94 and
    // are shown as Inhibit, while the transmit frequency is still shown.
    EXPECT_EQ(r.Line(0), "    CH No.: 04 RX Freq = Inhibit, TX Freq = 146.250  RF Power: Low1  Mode: Wide");
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Sent().Byte(0) == 4; }));
}

// A readout list shows its selected row in the highlight colour only while it has the focus; without
// it, in the colour of a selection elsewhere, as the console's list is the one the keys act on.
TEST(AdjustEndToEnd, AReadoutListWithoutTheFocusShowsItsSelectionUnfocused) {
    E2eRig r(ConnectConfig());
    ASSERT_TRUE(r.Connect());
    // A widget has the focus only in an active window, so the focus checks below would time out
    // without this.
    QApplication::setActiveWindow(&r.W());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.W()));
    for (int group : {0, 1}) {
        QListWidget* list = r.W().ReadoutWidget(group);
        list->setCurrentRow(2);
        // A point of the selected row's background, right of its text.
        const QRect row = list->visualItemRect(list->item(2));
        const QPoint at(row.right() - 2, row.center().y());
        // The style shades a selection a little: near a colour is as good as it.
        auto shownNear = [&](const QColor& colour) {
            // Grabs what is really painted, so the style's own drawing is tested and not just the
            // palette.
            const QColor shown = list->viewport()->grab().toImage().pixelColor(at);
            const bool near = std::abs(shown.red() - colour.red()) < 12 &&
                              std::abs(shown.green() - colour.green()) < 12 &&
                              std::abs(shown.blue() - colour.blue()) < 12;
            if (!near)
                ADD_FAILURE() << "list " << group << " shows " << shown.name().toStdString() << ", not "
                              << colour.name().toStdString();
        };
        list->setFocus();
        ASSERT_TRUE(r.WaitFor([&] { return list->hasFocus(); }));
        shownNear(r.W().palette().color(QPalette::Active, QPalette::Highlight));
        r.Console().setFocus();
        ASSERT_TRUE(r.WaitFor([&] { return r.Console().hasFocus(); }));
        shownNear(r.W().palette().color(QPalette::Button));
        EXPECT_EQ(list->currentRow(), 2) << "the selection stays";
    }
}

// A plain key steps by 1 and Shift by 5, so the power goes 200, 201, 206, 205. Each step is
// awaited at the simulator before the next key, so that every value is seen to arrive.
TEST(AdjustEndToEnd, KeysStepTheSelectedItemAndItGoesToTheTransceiver) {
    E2eRig r(ConnectConfig());
    ASSERT_TRUE(r.Connect());
    r.Console().setFocus();
    r.KeyOnItem(1, Qt::Key_Right);
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Sent().Byte(5) == 201; }));
    r.KeyOnItem(1, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Sent().Byte(5) == 206; }));
    r.KeyOnItem(1, Qt::Key_Left);
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Sent().Byte(5) == 205; }));
    EXPECT_EQ(r.Line(1), " Power(Hi): 205 [################----]");
    // A step also changes the loaded image, not just the transceiver.
    EXPECT_EQ(r.P().theRadio().eepImage().ReadByte(0x4F), 205);
    r.KeyOnItem(13, Qt::Key_Right); // 127 is the maximum
    r.KeyOnItem(12, Qt::Key_Left);  // -128 is the minimum
    r.KeyOnItem(0, Qt::Key_Left);   // the channel item wraps round: the last channel present
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Sent().Byte(0) == 4 && r.Loaded(); }));
    // Console items 12 and 13 are sent with sub-commands 14 and 15. Both values stay at their
    // limits, unlike the channel item, which wraps.
    EXPECT_EQ(r.sim.Sent().Byte(15), 127);
    EXPECT_EQ(r.sim.Sent().Byte(14), 0x80);
    EXPECT_EQ(r.Console().currentRow(), 0);
}

TEST(AdjustEndToEnd, F5FromAnyControlReadsEveryReadoutOnceMore) {
    E2eRig r(ConnectConfig());
    ASSERT_TRUE(r.Connect());
    // Changed after connecting, so the new VIN line can come only from a reload: 10 of 255 on the
    // 10 V scale is 0.39 V.
    r.sim.SetReadout(0, 10);
    for (QWidget* target : {static_cast<QWidget*>(r.W().Button(2)), static_cast<QWidget*>(&r.Console()),
                            static_cast<QWidget*>(r.W().ReadoutWidget(1))}) {
        const int before = r.sim.Log().counts.readouts;
        QTest::keyClick(target, Qt::Key_F5);
        // Waiting for Loaded as well as the count keeps the next key from arriving while a reload
        // is still under way.
        ASSERT_TRUE(r.WaitFor([&] { return r.sim.Log().counts.readouts == before + 14 && r.Loaded(); }));
    }
    EXPECT_EQ(r.Readout(0, 1), "VIN  : 10:0Ah:  0.39V");
    r.Click(1); // the button does the same
    // Five full rounds of 14: the connect, three F5 keys and this click.
    ASSERT_TRUE(r.WaitFor([&] { return r.sim.Log().counts.readouts == 14 * 5 && r.Loaded(); }));
}

TEST(AdjustEndToEnd, DispParaListsTheAlignmentValuesAndReturns) {
    E2eRig r(ConnectConfig());
    ASSERT_TRUE(r.Connect());
    r.Click(2);
    ASSERT_TRUE(r.WaitFor([&] { return r.W().Control(AdjCtl::fra01_3)->isVisible(); }));
    const auto* text = static_cast<QPlainTextEdit*>(r.W().Control(AdjCtl::txtDispPara));
    const QStringList lines = text->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[0], "                POW HI Level:  200");
    EXPECT_EQ(lines[8], "                BPF T1 Level:   -2");
    EXPECT_EQ(lines[36], "              Base Frequency:   800.000MHz");
    EXPECT_FALSE(r.W().Control(AdjCtl::fra01_1)->isVisible());
    EXPECT_FALSE(r.W().Button(0)->isEnabled());
    EXPECT_FALSE(r.W().Button(1)->isEnabled());
    // While the listing shows, this button is the default one, which is what lets Enter in the
    // text box go back.
    EXPECT_TRUE(r.W().Button(2)->isDefault());
    const int readouts = r.sim.Log().counts.readouts;
    QTest::keyClick(r.W().Button(2), Qt::Key_F5); // nothing to reload while the listing shows
    // Enter in the listing box presses the default button.
    QTest::keyClick(r.W().Control(AdjCtl::txtDispPara), Qt::Key_Return);
    ASSERT_TRUE(r.WaitFor([&] { return r.W().Control(AdjCtl::fra01_1)->isVisible(); }));
    EXPECT_FALSE(r.W().Button(2)->isDefault());
    EXPECT_TRUE(r.W().Button(0)->isEnabled());
    // A reload wrongly started by F5 would send its requests a little later, so the count is
    // compared after the event loop has had time to run.
    r.PumpFor(200ms);
    EXPECT_EQ(r.sim.Log().counts.readouts, readouts);
    // And Escape anywhere, the listing shown again.
    r.Click(2);
    ASSERT_TRUE(r.WaitFor([&] { return r.W().Control(AdjCtl::fra01_3)->isVisible(); }));
    QTest::keyClick(&r.W(), Qt::Key_Escape);
    ASSERT_TRUE(r.WaitFor([&] { return r.W().Control(AdjCtl::fra01_1)->isVisible(); }));
}
