/*
 * Pins the starting state of the adjustment model and the functions that format readouts and place
 * windows and controls. Tests that need the program build a ProgramRig, whose constructor starts
 * it on fakes, and then compare the model with what the fake view recorded. Formatting and
 * geometry are checked by direct calls on fixed numbers and need no rig. No test here plays the
 * transceiver's side, so the program stays unconnected throughout.
 */
#include "ProgramRig.h"

#include <gtest/gtest.h>

TEST(AdjustModel, AResetBuildsTheItemTableAndTheReadoutRows) {
    ProgramRig r;
    clsConsole& c = r.console();
    const char* titles[] = {"    CH No.", " Power(Hi)", " Power(L2)", " Power(L1)",
                            "   Balance", "     MOD W", "     MOD N", " CTCS/DTCS",
                            "       SQL", "   BPF ALL", "    BPF T1", "    BPF T2",
                            "    BPF T3", "    BPF T4", "       TXF", "   S-METER"};
    // Both counts are asserted, not just expected, because the code below indexes rows up to 15 in
    // the model and in the view's list.
    ASSERT_EQ(c.ListCount(), 16);
    ASSERT_EQ(r.view.console.ListCount(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(c.Title(i), titles[i]);
        // Titles are padded on the left to ten characters, which keeps the colons of the console
        // rows in one column.
        EXPECT_EQ(c.Title(i).size(), 10u);
        EXPECT_EQ(c.WaitAfterE8(i), 200);
    }
    // Each row carries its own index because the table skips rows 11, 12 and 15. An address of -1
    // goes with a row that has no bar; rows 9 and 14 have a command of -1 as well, while row 0 has
    // 0.
    struct Row {
        int index;
        int32_t adr;
        int16_t cmd, min, max;
        bool bar, sign;
    } rows[] = {
        {0, -1, 0, 0, 0, false, false},        {1, 0x4F, 5, 0, 255, true, false},
        {2, 0x4E, 6, 0, 255, true, false},     {3, 0x4D, 7, 0, 255, true, false},
        {4, 0x4A, 10, 0, 255, true, false},    {5, 0x48, 8, 0, 255, true, false},
        {6, 0x49, 9, 0, 255, true, false},     {7, 0x4C, 17, 0, 255, true, false},
        {8, 0xE2, 4, 0, 255, true, false},     {9, -1, -1, 0, 255, false, false},
        {10, 0x44, 12, -128, 127, true, true}, {13, 0x47, 15, -128, 127, true, true},
        {14, -1, -1, 0, 255, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(c.EeAdr(row.index), row.adr) << row.index;
        EXPECT_EQ(c.E8Command(row.index), row.cmd) << row.index;
        EXPECT_EQ(c.Min(row.index), row.min) << row.index;
        EXPECT_EQ(c.Max(row.index), row.max) << row.index;
        EXPECT_EQ(c.BarExist(row.index), row.bar) << row.index;
        EXPECT_EQ(c.EeDataSigned(row.index), row.sign) << row.index;
    }
    EXPECT_TRUE(c.LoopVal(0));
    EXPECT_EQ(c.Event_SendE8(0), 0);
    EXPECT_EQ(c.Event_Enter(9), 6);
    EXPECT_EQ(c.Event_Enter(14), 0);
    EXPECT_EQ(c.Event_Enter(15), 1);
    EXPECT_EQ(r.view.console.lines[9], "   BPF ALL: [Enter] to Sweep");
    // The bar has 20 cells spread over the row's range. This row runs from -128 to 127, so a value
    // of 0 lies 128/255 of the way along and fills 10 cells.
    EXPECT_EQ(r.view.console.lines[10], "    BPF T1:   0 [##########----------] [Enter] to Sweep");
    EXPECT_EQ(r.view.console.lines[14], "       TXF: [Enter] to Start");
    EXPECT_EQ(r.view.console.lines[15], "   S-METER: [Enter] to Start");

    // One heading plus a placeholder for each of the five A/D channels; the D/A list below has ten
    // lines for its heading and nine channels.
    EXPECT_EQ(r.view.readouts[0].lines,
              (std::vector<std::string>{"[A/D]", "----", "----", "----", "----", "----"}));
    EXPECT_EQ(r.view.readouts[1].lines.size(), 10u);
    EXPECT_EQ(r.view.readouts[1].lines[0], "[D/A]");
    EXPECT_EQ(r.view.Text(AdjCtl::lblProgress), std::string(32, ' '));
    EXPECT_EQ(r.view.Text(AdjCtl::cmd00_0), "Connect");
    EXPECT_EQ(r.view.Text(AdjCtl::cmd00_1), "Reload(F5)");
    EXPECT_EQ(r.view.Text(AdjCtl::cmd00_2), "Disp para");
}

TEST(AdjustModel, ReadoutRows) {
    // Most rows scale the raw byte over 255: VIN to 10 V (128 * 10 / 255 = 5.02), LVIN, BDET and
    // REF to 5 V, and the percentages to 100. TEMPS gives an error text at both ends, 0 and 255.
    // The BDET cases sit on either side of its two limits: 175 and up is dry battery, 83 to 174 is
    // Li-ion, and 82 is already Ni-Cd.
    struct Case {
        const ReadoutDef& def;
        int v;
        const char* row;
    } cases[] = {
        {kAdReadouts[0], 128, "VIN  :128:80h:  5.02V"},
        {kAdReadouts[0], 0, "VIN  :  0:00h:  0.00V"},
        {kAdReadouts[0], 255, "VIN  :255:FFh: 10.00V"},
        {kAdReadouts[2], 128, "LVIN :128:80h:  2.51V"},
        {kAdReadouts[1], 128, "TEMPS:128:80h:  9.27'C"},
        {kAdReadouts[1], 1, "TEMPS:  1:01h:-70.19'C"},
        {kAdReadouts[1], 254, "TEMPS:254:FEh:190.15'C"},
        {kAdReadouts[1], 0, "TEMPS:  0:00h:*Error"},
        {kAdReadouts[1], 255, "TEMPS:255:FFh:*Error"},
        {kAdReadouts[4], 175, "BDET :175:AFh:  3.43V(Dry Battery)"},
        {kAdReadouts[4], 174, "BDET :174:AEh:  3.41V(Li-ion)"},
        {kAdReadouts[4], 83, "BDET : 83:53h:  1.63V(Li-ion)"},
        {kAdReadouts[4], 82, "BDET : 82:52h:  1.61V(Ni-Cd,Ni-MH)"},
        {kDaReadouts[5], 128, "MOD BAL:128:80h: 50.20%"},
        {kDaReadouts[8], 255, "SQL Lev:255:FFh:100.00%"},
        {kDaReadouts[4], 10, "REF    : 10:0Ah:  0.20V"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadoutRow(c.def, c.v), c.row);
    // The channel numbers are not in display order, so a readout has to be looked up by its
    // channel and not by its row.
    const int16_t adChannels[] = {0, 3, 5, 4, 1};
    const int16_t daChannels[] = {16, 17, 18, 19, 12, 13, 14, 11, 15};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(kAdReadouts[k].channel, adChannels[k]);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(kDaReadouts[k].channel, daChannels[k]);
}

TEST(AdjustModel, FirstWindowPlace) {
    struct Case {
        int screenHeight, height;
    } cases[] = {{7000, 6600}, {8000, 7200}, {10000, 9000}, {10002, 8500}, {15360, 8500}};
    for (const Case& c : cases) {
        const TwipRect w = FirstWindowRect({19200, c.screenHeight});
        EXPECT_EQ(w.height, c.height) << c.screenHeight;
        EXPECT_EQ(w.width, 9525);
        EXPECT_EQ(w.left, (19200 - 9525) / 2);
        // Three tenths of the free height goes above the window: for a screen of 10000, (10000 -
        // 9000) * 0.3 = 300.
        EXPECT_EQ(w.top, static_cast<int>((c.screenHeight - w.height) * 0.3));
    }
}

TEST(AdjustModel, ControlLayout) {
    // Margins and gaps are mostly 120. The three buttons with two gaps take 3 * 1800 + 2 * 120 =
    // 5640, so the first starts at (9405 - 5640) / 2 = 1882. The two lists share 8925 - 3 * 120 =
    // 8565, which gives 4282 each after truncation.
    const FormLayoutRects r = ComputeFormLayout({9405, 7900}, 0, 9405, 15, {2400, 500}, {3000, 300});
    EXPECT_EQ(r.cmd00[0], (TwipRect{1882, 135, 1800, 330}));
    EXPECT_EQ(r.cmd00[1], (TwipRect{3802, 135, 1800, 330}));
    EXPECT_EQ(r.cmd00[2], (TwipRect{5722, 135, 1800, 330}));
    EXPECT_EQ(r.fra01_0, (TwipRect{120, 465, 9165, 7315}));
    EXPECT_EQ(r.fra01_1, r.fra01_0);
    EXPECT_EQ(r.fra01_3, r.fra01_0);
    EXPECT_EQ(r.fra01_2, (TwipRect{120, 180, 8925, 2800}));
    EXPECT_EQ(r.lbo01_0, (TwipRect{120, 120, 4282, 2680}));
    EXPECT_EQ(r.lbo01_1, (TwipRect{4522, 120, 4282, 2680}));
    EXPECT_EQ(r.lboConsole, (TwipRect{240, 3100, 8685, 4035}));
    EXPECT_EQ(r.lblTitle, (TwipRect{3382, 240, 2400, 500}));
    EXPECT_EQ(r.lblProgress, (TwipRect{3082, 980, 3000, 300}));
    EXPECT_EQ(r.txtDispPara, (TwipRect{120, 240, 8925, 6955}));
    // Subtracting the margins from a 200 wide form would give 200 - 240 = -40, so sizes are held
    // at a minimum of 1.
    const FormLayoutRects tiny = ComputeFormLayout({200, 200}, 0, 200, 15, {2400, 500}, {3000, 300});
    EXPECT_EQ(tiny.fra01_0.width, 1);
    EXPECT_EQ(tiny.fra01_0.height, 1);
    EXPECT_EQ(tiny.lboConsole.height, 1);
}

TEST(AdjustModel, SubCodeCheck) {
    ProgramRig r;
    struct Case {
        const char* sub;
        // 0199 is the last code accepted and 0200 the first refused. The entry "01" shows that
        // fewer than four digits can pass too.
        bool legal;
    } cases[] = {{"0100", true},  {"0155", true},  {"0199", true}, {"0000", true},
                 {"0200", false}, {"1000", false}, {"01", true},   {"0A00", false}};
    for (const Case& c : cases) EXPECT_EQ(r.model().RigOpFunc_CheckSubNameLegal(c.sub), c.legal) << c.sub;
}

TEST(AdjustModel, APortChangeResetsOnlyWhenThePortDiffers) {
    ProgramRig r;
    // Taken after the rig has started, so that only clears caused by the port calls are counted.
    // The second call repeats port 2 and must add none.
    const int before = r.view.readouts[0].clears;
    r.model().RigOpFunc_SetComPortNo(2);
    r.model().RigOpFunc_SetComPortNo(2);
    EXPECT_EQ(r.view.readouts[0].clears, before + 1);
    EXPECT_EQ(r.p().theSequence().ComPortNo(), 2);
}

TEST(AdjustModel, ButtonsWhileConnectingOrIdleDoNothing) {
    ProgramRig r;
    r.Pass();
    r.p().mainForm().cmd00_Click(1);
    r.p().mainForm().cmd00_Click(2);
    // A pass after the clicks gives any work they had started the chance to send something before
    // the outputs are checked.
    r.Pass();
    EXPECT_EQ(r.model().taskState(), TaskState::Idle);
    EXPECT_TRUE(r.view.Visible(AdjCtl::fra01_0));
    EXPECT_FALSE(r.view.Visible(AdjCtl::fra01_1));
    EXPECT_FALSE(r.view.Visible(AdjCtl::fra01_3));
    EXPECT_TRUE(r.view.Enabled(AdjCtl::cmd00_0));
    EXPECT_FALSE(r.view.Enabled(AdjCtl::cmd00_1));
    EXPECT_FALSE(r.view.Enabled(AdjCtl::cmd00_2));
    EXPECT_TRUE(r.comm.Outputs().empty());
}
