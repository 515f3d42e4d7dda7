/*
 * Fills the console with its items from a fixed table, works out the window layout, and turns
 * button clicks and port changes into states and requests. RigOpFunc_ResetAll is the common
 * starting point: the constructor, a new port number and the Connect button all go through it, and
 * it leaves the model in Idle with fresh texts and items. Apart from that reset, a click only
 * changes taskState_ or a request flag. Layout is split in two: free functions calculate the
 * rectangles without touching a control, and RigOpFunc_FormLayout hands them to the view.
 */
#include "adjust/core/IndOp_RigT7ZR.h"

#include "adjust/core/Strings.h"

#include <algorithm>
#include <optional>

namespace {

// The 16 console items; nullopt leaves the console's default.
struct ItemRow {
    const char* title;
    std::optional<int32_t> eeAdr;
    std::optional<bool> eeSigned;
    std::optional<int16_t> e8Command;
    std::optional<int16_t> min, max;
    std::optional<bool> bar, loop;
    std::optional<DispEvent> evDisp;
    std::optional<SendEvent> evSendE8;
    std::optional<EnterEvent> evEnter;
};

using DE = DispEvent;
using EE = EnterEvent;

// The position of a row is the index of its console item, so rows must keep their order. With
// fewer rows than kCount this would still compile, and the rest would have a null title.
const ItemRow kItemTable[t7zritem::kCount] = {
    {"    CH No.", {}, {}, 0, 0, 0, {}, true, DE::Channel, SendEvent::Channel, {}},
    {" Power(Hi)", 0x4F, false, 5, {}, {}, true, {}, {}, {}, {}},
    {" Power(L2)", 0x4E, false, 6, {}, {}, true, {}, {}, {}, {}},
    {" Power(L1)", 0x4D, false, 7, {}, {}, true, {}, {}, {}, {}},
    {"   Balance", 0x4A, false, 10, {}, {}, true, {}, {}, {}, {}},
    {"     MOD W", 0x48, false, 8, {}, {}, true, {}, {}, {}, {}},
    {"     MOD N", 0x49, false, 9, {}, {}, true, {}, {}, {}, {}},
    {" CTCS/DTCS", 0x4C, false, 17, {}, {}, true, {}, {}, {}, {}},
    {"       SQL", 0xE2, false, 4, {}, {}, true, {}, {}, {}, {}},
    {"   BPF ALL", {}, {}, {}, {}, {}, {}, {}, DE::BpfAll, {}, EE::BpfAll},
    {"    BPF T1", 0x44, true, 12, -128, 127, true, {}, DE::Bpf, {}, EE::BpfT1},
    {"    BPF T2", 0x45, true, 13, -128, 127, true, {}, DE::Bpf, {}, EE::BpfT2},
    {"    BPF T3", 0x46, true, 14, -128, 127, true, {}, DE::Bpf, {}, EE::BpfT3},
    {"    BPF T4", 0x47, true, 15, -128, 127, true, {}, DE::Bpf, {}, EE::BpfT4},
    {"       TXF", {}, {}, {}, {}, {}, {}, {}, DE::Txf, {}, EE::Txf},
    {"   S-METER", {}, {}, {}, {}, {}, {}, {}, DE::Smeter, {}, EE::Smeter},
};

// Sizes found by subtraction go to zero or below in a very small window; this keeps each width and
// height at 1 or more. Positions are not limited.
int AtLeastOne(int v) {
    return v < 1 ? 1 : v;
}

TwipRect Rect(int left, int top, int width, int height) {
    return {left, top, AtLeastOne(width), AtLeastOne(height)};
}

} // namespace

FormLayoutRects ComputeFormLayout(TwipSize inner, int x1, int x2, int y1, TwipSize title, TwipSize progress) {
    constexpr int kButtonWidth = 1800, kButtonHeight = 330, kGap = 120;
    FormLayoutRects r;
    // The row is 3 * 1800 plus two gaps of 120, 5640 in all, centred between x1 and x2. With x1 =
    // 0 and x2 = 9525 the buttons start at 1942, 3862 and 5782.
    for (int i = 0; i < 3; ++i)
        r.cmd00[i] = Rect(x1 + ((x2 - x1) - (3 * kButtonWidth + 240)) / 2 + i * (kButtonWidth + kGap),
                          y1 + 120, kButtonWidth, kButtonHeight);
    const int frameTop = r.cmd00[2].bottom();
    r.fra01_0 = Rect(120, frameTop, inner.width - 240, inner.height - frameTop - 120);
    r.fra01_1 = r.fra01_3 = r.fra01_0;
    // From here on positions count from the corner of the surrounding frame, not of the window,
    // which is why frameTop no longer appears.
    r.fra01_2 = Rect(120, 180, r.fra01_1.width - 240, 2800);
    // 360 is three margins of 120: left of the lists, between them and right of them. An inner
    // width of 9525 gives fra01_2 a width of 9045 and each list 4342.
    r.lbo01_0 = Rect(120, 120, (r.fra01_2.width - 360) / 2, r.fra01_2.height - 120);
    r.lbo01_1 = Rect(r.lbo01_0.right() + 120, r.lbo01_0.top, r.lbo01_0.width, r.lbo01_0.height);
    const int consoleTop = r.fra01_2.bottom() + 120;
    // The console takes the height left under fra01_2 less a margin of 180, so it alone grows and
    // shrinks with the window's height in this frame; the readout lists keep theirs.
    r.lboConsole =
        Rect(r.fra01_2.left + 120, consoleTop, r.fra01_1.width - 480, r.fra01_1.height - consoleTop - 180);
    r.lblTitle = Rect((r.fra01_0.width - title.width) / 2, 240, title.width, title.height);
    r.lblProgress = Rect((r.fra01_0.width - progress.width) / 2, r.lblTitle.bottom() + 240, progress.width,
                         progress.height);
    r.txtDispPara = Rect(120, 240, r.fra01_3.width - 240, r.fra01_3.height - 360);
    return r;
}

// Takes 90% of the screen height within limits and puts 30% of the spare height above the window.
// A screen height of 16200 gives 14580, which becomes 8500 with top 2310; one of 7000 gives 6300,
// raised to 6600 with top 120.
TwipRect FirstWindowRect(TwipSize screen) {
    double height = screen.height * 0.9;
    if (height < 6600) height = 6600;
    if (height > 9000) height = 8500;
    TwipRect w;
    w.width = 9525;
    w.height = static_cast<int>(height);
    w.left = (screen.width - w.width) / 2;
    w.top = static_cast<int>((screen.height - height) * 0.3);
    return w;
}

clsIndOp_RigT7ZR::clsIndOp_RigT7ZR(const clsCmcKdt3Drv& driver, clsCmcKdt3Sequence& sequence,
                                   clsCmcRadio& radio, IMainView& view, ITimerControl& timer,
                                   ICloneErrorBox& errorBox, const ITickSource& ticks)
    : drv_(driver), sequence_(sequence), radio_(radio), view_(view), timer_(timer), errorBox_(errorBox),
      console_(view.ConsoleList(), *this, sequence, radio.eepImage()), eepReader_(radio.eepImage()),
      readouts_(driver, sequence, view),
      enter_(console_, sequence, radio.eepImage(), readouts_, eepReader_, view), pauseTimer_(ticks) {
    // The port number must be set before the reset, which passes it to the sequencer. The reset
    // also writes to the view, so the view must be usable when the model is made.
    portNo_ = 1;
    RigOpFunc_ResetAll();
}

void clsIndOp_RigT7ZR::RigOpFunc_ResetAll() {
    sequence_.easyReset(portNo_);
    taskState_ = TaskState::Idle;
    stateFresh_ = true;
    paraRequest_ = false;
    // Goes together with the refilling of the lists in RigOpFunc_FormResource. ReadChannel draws a
    // row only when its value changes, so a value still remembered here would leave the
    // placeholder standing.
    readouts_.Reset();
    RigOpFunc_FormResource();
    console_.Clear();
    for (const ItemRow& row : kItemTable) {
        console_.AddItem();
        const int i = console_.ListCount() - 1;
        console_.set_Title(i, row.title);
        // These tests ask whether a value is present, not whether it is nonzero: the channel
        // item's command 0 and limits 0 are set, and so is eeSigned when it is false.
        if (row.eeAdr) console_.set_EeAdr(i, *row.eeAdr);
        if (row.eeSigned) console_.set_EeDataSigned(i, *row.eeSigned);
        if (row.e8Command) console_.set_E8Command(i, *row.e8Command);
        if (row.min) console_.set_Min(i, *row.min);
        if (row.max) console_.set_Max(i, *row.max);
        if (row.bar) console_.set_BarExist(i, *row.bar);
        if (row.loop) console_.set_LoopVal(i, *row.loop);
        if (row.evDisp) console_.set_Event_Disp(i, EventNo(*row.evDisp));
        if (row.evSendE8) console_.set_Event_SendE8(i, EventNo(*row.evSendE8));
        if (row.evEnter) console_.set_Event_Enter(i, EventNo(*row.evEnter));
    }
    enter_.EndEnterProcedure();
}

void clsIndOp_RigT7ZR::RigOpFunc_FormResource() {
    view_.SetText(AdjCtl::cmd00_0, adjstr::kCmdConnect);
    view_.SetText(AdjCtl::cmd00_1, adjstr::kCmdReload);
    view_.SetText(AdjCtl::cmd00_2, adjstr::kCmdDispPara);
    for (int group = 0; group < 2; ++group) {
        IListBox& list = view_.ReadoutList(group);
        list.Clear();
        list.AddItem(group == 0 ? adjstr::kReadoutAd : adjstr::kReadoutDa);
        const size_t rows = group == 0 ? kAdReadouts.size() : kDaReadouts.size();
        // One placeholder per readout, so that row k + 1 already exists when ReadChannel replaces
        // its text.
        for (size_t k = 0; k < rows; ++k) list.AddItem(adjstr::kReadoutNone);
    }
    view_.SetText(AdjCtl::lblProgress, std::string(32, ' '));
}

void clsIndOp_RigT7ZR::RigOpFunc_FormLayout() {
    if (!layoutDone_) {
        // Set before the window is moved, so a layout call raised by that move would not place the
        // window a second time. Later calls leave the window where the user put it.
        layoutDone_ = true;
        view_.SetWindowRect(FirstWindowRect(view_.ScreenSize()));
    }
    // Read after the window has its first size, since all rectangles depend on it.
    const TwipSize inner = view_.InnerSize();
    const FormLayoutRects r =
        ComputeFormLayout(inner, 0, inner.width, view_.PixelTwips(), view_.ControlSize(AdjCtl::lblTitle),
                          view_.ControlSize(AdjCtl::lblProgress));
    for (int i = 0; i < 3; ++i) view_.Place(CmdButton(i), r.cmd00[i]);
    view_.Place(AdjCtl::fra01_0, r.fra01_0);
    view_.Place(AdjCtl::fra01_1, r.fra01_1);
    view_.Place(AdjCtl::fra01_3, r.fra01_3);
    view_.Place(AdjCtl::fra01_2, r.fra01_2);
    view_.Place(AdjCtl::lbo01_0, r.lbo01_0);
    view_.Place(AdjCtl::lbo01_1, r.lbo01_1);
    view_.Place(AdjCtl::lboConsole, r.lboConsole);
    view_.Place(AdjCtl::lblTitle, r.lblTitle);
    view_.Place(AdjCtl::lblProgress, r.lblProgress);
    view_.Place(AdjCtl::txtDispPara, r.txtDispPara);
    view_.MoveToTabOrderEnd({AdjCtl::cmd00_0, AdjCtl::cmd00_1, AdjCtl::cmd00_2, AdjCtl::txtDispPara});
}

bool clsIndOp_RigT7ZR::RigOpFunc_CheckSubNameLegal(const std::string& nameS) const {
    // Compares the first two characters as text with "01": "00xx" and "01xx" pass, "02xx" does
    // not. A shorter text such as "" or "0" sorts before "01" and passes too.
    return nameS.substr(0, 2) <= std::string("0100").substr(0, 2);
}

void clsIndOp_RigT7ZR::RigOpFunc_SetComPortNo(int16_t portNo) {
    // Choosing the present port again must not reset, as that would drop a working connection back
    // to Idle.
    if (portNo == portNo_) return;
    portNo_ = portNo;
    RigOpFunc_ResetAll();
}

void clsIndOp_RigT7ZR::RigOpFunc_ClickCmd00(int16_t index) {
    // Done for each click, even one that is then ignored because of the state or an unknown index.
    enter_.EndEnterProcedure();
    switch (static_cast<Cmd00>(index)) {
    case Cmd00::Connect:
        RigOpFunc_ResetAll();
        // Must follow the reset, which sets Idle. stateFresh_ is raised with it because the new
        // state has not acted yet.
        taskState_ = TaskState::ConnectAsked;
        stateFresh_ = true;
        break;
    case Cmd00::Reload:
        // Outside the working cycle, LatchReload to CycleEnd, the click is dropped and not kept
        // for later.
        if (RigT7ZRProp_EditEnabled()) reloadRequest_ = true;
        break;
    case Cmd00::DispPara:
        // The same button opens and closes the listing: in the working cycle it raises the
        // request, in DispPara it withdraws it. While idle or connecting it does neither.
        if (RigT7ZRProp_EditEnabled())
            paraRequest_ = true;
        else if (RigT7ZRProp_DispPara())
            paraRequest_ = false;
        break;
    default:
        break;
    }
}
