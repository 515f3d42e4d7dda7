/*
 * Checks the console's items: how a line is drawn, how value, limits and steps act on each other,
 * how bytes pass to and from the image, and what a send or an Enter sets off. ConsoleRig joins the
 * console to a list that keeps its lines and draw counts, to recorded events and to the sequencer
 * over an opened port. Add makes an item ready for use; the tests then change it through the
 * setters and look at the list, the image, the port's output or the events.
 */
#include "adjust/core/Console.h"

#include "LineRig.h"

#include <gtest/gtest.h>

namespace {

struct RecordingEvents final : IConsoleEvents {
    std::string ConsEv_Disp(clsConsole& c, int i, int16_t ev, int16_t val) override {
        // The text carries the event number, title and value, so comparing one line also shows
        // which item was passed.
        return "ev" + std::to_string(ev) + ":" + c.Title(i) + "=" + std::to_string(val);
    }
    void ConsEv_SendE8(clsConsole&, int i, int16_t ev, int16_t val) override { sent.push_back({i, ev, val}); }
    // The value is not kept: recorded Enter calls end in 0 whatever the item holds.
    void ConsEv_Enter(clsConsole&, int i, int16_t ev, int16_t) override { entered.push_back({i, ev, 0}); }
    void set_WaitE8Required(int32_t ms) override { waits.push_back(ms); }
    struct Call {
        int index, ev, val;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> sent, entered;
    std::vector<int32_t> waits;
};

struct ConsoleRig : CLineRig {
    ConsoleRig() {
        com.set_comOpen(true);
        comm.echo = false;
        comm.ClearEvents();
    }
    int Add(const std::string& title, int16_t min = 0, int16_t max = 255, bool bar = false) {
        console.AddItem();
        const int i = console.ListCount() - 1;
        console.set_Title(i, title);
        console.set_Min(i, min);
        console.set_Max(i, max);
        console.set_BarExist(i, bar);
        console.Disp(i);
        // Setting up draws the line, so the counts are dropped here and a test sees only its own
        // redraws.
        list.draws.clear();
        return i;
    }
    clsCmcEeprom eep;
    CFakeList list;
    RecordingEvents events;
    // Stays below list, events and eep, which it is built from: members are constructed in the
    // order of their declaration.
    clsConsole console{list, events, seq, eep};
};

} // namespace

TEST(AdjustConsole, DefaultLinesAndBars) {
    ConsoleRig r;
    r.console.AddItem();
    // The value fills four columns, right-aligned, behind the title and a colon; here the title is
    // still empty.
    EXPECT_EQ(r.list.lines, (std::vector<std::string>{":   0"}));
    const int hi = r.Add(" Power(Hi)", 0, 255, true);
    struct Case {
        int value;
        const char* line;
    } cases[] = {
        {0, " Power(Hi):   0 [--------------------]"},
        {255, " Power(Hi): 255 [####################]"},
        {128, " Power(Hi): 128 [##########----------]"},
        {6, " Power(Hi):   6 [--------------------]"}, // 6 x 20 / 255 = 0.47
        {7, " Power(Hi):   7 [#-------------------]"}, // 0.55
    };
    // The bar has 20 cells, of which (value - min) x 20 / (max - min) are filled, rounded to the
    // nearest: 128 x 20 / 255 = 10.04 gives 10. A space and two brackets bring the string to 23
    // characters.
    for (const Case& c : cases) {
        r.console.set_Value(hi, c.value);
        EXPECT_EQ(r.list.lines[hi], c.line) << c.value;
        EXPECT_EQ(r.console.BarString(hi).size(), 23u);
    }
    const int t = r.Add("    BPF T1", -128, 127, true);
    r.console.set_Value(t, -128);
    EXPECT_EQ(r.list.lines[t], "    BPF T1:-128 [--------------------]");
    r.console.set_Value(t, -1); // 127 x 20 / 255 = 9.96
    EXPECT_EQ(r.console.BarString(t), " [##########----------]");
    const int wide = r.Add("x", 0, 2000);
    r.console.set_Value(wide, 1000);
    EXPECT_EQ(r.list.lines[wide], "x:1000");
    r.console.set_Value(wide, 1500);
    r.console.set_Max(wide, 30000);
    r.console.set_Value(wide, 12345);
    EXPECT_EQ(r.list.lines[wide], "x:2345"); // only the last four characters
}

TEST(AdjustConsole, ValueClampsRedrawsOnceAndAlwaysMarksChanged) {
    ConsoleRig r;
    const int i = r.Add("v");
    r.console.set_Value(i, 300);
    EXPECT_EQ(r.console.Value(i), 255);
    EXPECT_EQ(r.list.draws[i], 1);
    EXPECT_TRUE(r.console.flgChanged(i));
    // Cleared by hand so that the next call shows both halves of the rule: an equal value is not
    // redrawn, yet it marks the item as changed again.
    r.console.set_flgChanged(i, false);
    r.console.set_Value(i, 255);
    EXPECT_EQ(r.list.draws[i], 1);
    EXPECT_TRUE(r.console.flgChanged(i));
    r.console.set_Value(i, -4);
    EXPECT_EQ(r.console.Value(i), 0);
}

TEST(AdjustConsole, LimitsPushEachOther) {
    ConsoleRig r;
    const int i = r.Add("v", 0, 10);
    r.console.set_Value(i, 5);
    // A minimum above the maximum takes the maximum along, and the value follows: 0..10 becomes
    // 20..20. Further down, a maximum of 3 pulls minimum and value down to 3.
    r.console.set_Min(i, 20);
    EXPECT_EQ(r.console.Max(i), 20);
    EXPECT_EQ(r.console.Value(i), 20);
    r.console.set_Max(i, 3);
    EXPECT_EQ(r.console.Min(i), 3);
    EXPECT_EQ(r.console.Value(i), 3);
}

TEST(AdjustConsole, SteppingAndWrapping) {
    ConsoleRig r;
    const int i = r.Add("v", 0, 10);
    struct Case {
        bool loop;
        int from, step, to;
    } cases[] = {
        {true, 10, 1, 0}, {false, 10, 1, 10}, {true, 0, -1, 10}, {false, 0, -1, 0},
        {true, 8, 5, 10}, {true, 10, 5, 0},   {false, 4, -5, 0}, {true, 5, 1, 6},
    };
    // A step that overshoots stops at the limit even when the item loops (8 + 5 gives 10); it goes
    // round only when it starts on the limit (10 + 5 gives 0).
    for (const Case& c : cases) {
        r.console.set_LoopVal(i, c.loop);
        r.console.set_Value(i, c.from);
        r.console.UpDown(i, c.step);
        EXPECT_EQ(r.console.Value(i), c.to) << c.loop << " " << c.from << " " << c.step;
    }
}

TEST(AdjustConsole, ImageBytesSignedAndUnsigned) {
    ConsoleRig r;
    const int s = r.Add("s", -128, 127);
    r.console.set_EeAdr(s, 0x44);
    r.console.set_EeDataSigned(s, true);
    // As a signed byte FEh is 254 - 256 = -2; on the way back -3 is stored as FDh.
    r.eep.WriteByte(0x44, 0xFE);
    r.console.ReadFromEe(s);
    EXPECT_EQ(r.console.Value(s), -2);
    EXPECT_TRUE(r.console.flgChanged(s));
    r.console.set_Value(s, -3);
    r.console.WriteToEe(s);
    EXPECT_EQ(r.eep.ReadByte(0x44), 0xFD);
    // This item gets no image address, so neither reading nor writing may change its value.
    const int none = r.Add("none");
    r.console.set_Value(none, 7);
    r.console.ReadFromEe(none);
    r.console.WriteToEe(none);
    EXPECT_EQ(r.console.Value(none), 7);
}

TEST(AdjustConsole, SendingAPlainItemSendsItsCommandAndWritesTheImage) {
    ConsoleRig r;
    const int i = r.Add("v");
    r.console.set_E8Command(i, 5);
    r.console.set_EeAdr(i, 0x4F);
    r.console.set_WaitAfterE8(i, 200);
    r.console.set_Value(i, 128);
    r.radio.set_radioNameM("2336");
    r.radio.set_radionameS("0100");
    // The value travels as two hex characters: 128 is 80h, sent as 38h 30h behind the radio's two
    // names and command 5.
    r.console.SendE8(i);
    ASSERT_EQ(r.comm.Outputs().size(), 1u);
    EXPECT_EQ(r.comm.Outputs()[0].second, "FEFEEEEFE8233601000538"
                                          "30FD");
    EXPECT_EQ(r.events.waits, (std::vector<int32_t>{200}));
    EXPECT_EQ(r.eep.ReadByte(0x4F), 128);

    const int quiet = r.Add("quiet"); // no command, no send event: only the image
    r.console.set_EeAdr(quiet, 0x10);
    r.console.set_Value(quiet, 9);
    r.console.SendE8(quiet);
    EXPECT_EQ(r.comm.Outputs().size(), 1u);
    EXPECT_EQ(r.eep.ReadByte(0x10), 9);

    const int ev = r.Add("ev"); // its send event replaces the command
    r.console.set_E8Command(ev, 0);
    // Event number 0 is a real event, not a mark for "none".
    r.console.set_Event_SendE8(ev, 0);
    r.console.set_Value(ev, 3);
    r.console.SendE8(ev);
    EXPECT_EQ(r.events.sent, (std::vector<RecordingEvents::Call>{{ev, 0, 3}}));
    EXPECT_EQ(r.comm.Outputs().size(), 1u);
}

TEST(AdjustConsole, DrawingEventsAndEnterRequests) {
    ConsoleRig r;
    for (int k = 0; k < 6; ++k) r.Add("i" + std::to_string(k));
    r.console.set_Event_Disp(2, 7);
    // Setting the event redraws the line at once; no Disp call is needed.
    EXPECT_EQ(r.list.lines[2], "ev7:i2=0");
    r.console.EnterPushed(3);
    // One request is kept at a time, so this one replaces that of item 3.
    r.console.EnterPushed(5);
    EXPECT_FALSE(r.console.flgEnterOn(3));
    EXPECT_TRUE(r.console.flgEnterOn(5));
    r.console.EnterExec(5); // no Enter action
    EXPECT_TRUE(r.events.entered.empty());
    r.console.set_Event_Enter(4, 1);
    // EnterExec runs the item's action even though no Enter was requested for it.
    r.console.EnterExec(4);
    EXPECT_EQ(r.events.entered, (std::vector<RecordingEvents::Call>{{4, 1, 0}}));
}

TEST(AdjustConsole, ClearEmptiesItemsAndList) {
    ConsoleRig r;
    r.Add("a");
    r.Add("b");
    r.console.Clear();
    EXPECT_EQ(r.console.ListCount(), 0);
    EXPECT_EQ(r.list.ListCount(), 0);
    r.console.UpDown(3, 1); // outside the list: nothing happens
    EXPECT_EQ(r.console.Value(3), 0);
}
