// The model task: connect, load the items, read the readouts, send changed items, run the Enter
// procedures and the parameter listing; and the console's events.
#include "adjust/core/IndOp_RigT7ZR.h"

#include <algorithm>

namespace {
constexpr int kProgressCells = 32;
constexpr int kChannelSubCommand = 2; // value 1, once after each image read

// The successor in enumeration order, with the last state wrapping to the first. RunState replaces
// it where the flow branches.
TaskState NextOf(TaskState s) {
    return static_cast<TaskState>((static_cast<int>(s) + 1) % kTaskStates);
}
// Where s lies from first on (readout k of a group).
int Offset(TaskState s, TaskState first) {
    return static_cast<int>(s) - static_cast<int>(first);
}
} // namespace

// One pass of the model. While the sequencer works, only the progress bar can change; otherwise
// states run one after another until one has to wait, a command is started, an error is seen or
// the cycle ends.
void clsIndOp_RigT7ZR::task() {
    if (sequence_.OpRunning()) {
        if (taskState_ == TaskState::CloneRead) {
            const int32_t adr = std::clamp<int32_t>(drv_.lastEeAdr(), 0, clsCmcEeprom::kImageSize - 1);
            // Scaled by 33 instead of 32 so that the bar can fill: halfway gives 16 cells and the
            // last address gives 32, where a factor of 32 would stop at 31. The clamp above keeps
            // the count from going negative, which would break the string lengths.
            const int a =
                std::min<int>(adr * (kProgressCells + 1) / clsCmcEeprom::kImageSize, kProgressCells);
            view_.SetText(AdjCtl::lblProgress, std::string(a, 'o') + std::string(kProgressCells - a, '.'));
        }
        return;
    }
    // Taken up only once the sequencer is idle, so the pause counts from the end of the send.
    // Zeroing the request afterwards keeps the next pass from starting it again.
    if (waitE8Ms_ > 0) {
        pauseTimer_.set_counter(waitE8Ms_);
        // A pass of its own when the pause runs out, rather than on the tick after it.
        timer_.WakeIn(waitE8Ms_);
        waitE8Ms_ = 0;
    }
    if (pauseTimer_.counter() > 0) return;
    for (;;) {
        TaskState next = NextOf(taskState_);
        const bool advances = RunState(next);
        if (advances) {
            taskState_ = next;
            // Marks the first run of a state. The image read, the readouts and the listing do
            // their opening action on that run only.
            stateFresh_ = true;
        } else {
            stateFresh_ = false;
        }
        if (readouts_.errorSeen()) {
            errorBox_.MsgBoxCloneErr(sequence_);
            RigOpFunc_ResetAll();
            break;
        }
        // Stopping at CycleEnd bounds the pass: a cycle with nothing to send would otherwise lead
        // back to LatchReload and loop without end.
        if (sequence_.OpRunning() || taskState_ == TaskState::CycleEnd || !advances) break;
    }
    UpdateControls();
}

// Returns true when the state is finished. The caller presets next to the following state, so only
// CycleEnd and DispPara assign it.
bool clsIndOp_RigT7ZR::RunState(TaskState& next) {
    const TaskState s = taskState_;
    if (s >= TaskState::AdReadout && s <= TaskState::AdReadoutLast)
        return !reloadLatched_ || readouts_.ReadAdChannel(Offset(s, TaskState::AdReadout), stateFresh_);
    if (s >= TaskState::DaReadout && s <= TaskState::DaReadoutLast)
        return !reloadLatched_ || readouts_.ReadDaChannel(Offset(s, TaskState::DaReadout), stateFresh_);
    switch (s) {
    case TaskState::Idle:
        return false;
    case TaskState::ConnectAsked:
        return true;
    case TaskState::CloneRead:
        if (stateFresh_) {
            sequence_.easyCloneRead();
            return false;
        }
        ImageLoaded(); // the read ended without error (an error resets the model)
        return true;
    case TaskState::LatchReload:
        // The request is copied for the whole cycle, so one that arrives halfway through the
        // readouts waits for the next cycle and then covers both groups from the start.
        reloadLatched_ = reloadRequest_;
        reloadRequest_ = false;
        return true;
    case TaskState::SendChanged:
        return SendChangedItems();
    case TaskState::StartEnter:
        RunFirstPendingEnter();
        return true;
    case TaskState::RunEnter:
        return enter_.RunEnterProcedure();
    case TaskState::CycleEnd:
        if (paraRequest_) {
            // The listing takes the place of the console, so a running procedure is cancelled. A
            // filter being swept returns false until it is done, so the listing waits for that
            // filter.
            enter_.EndEnterProcedure();
            next = TaskState::DispPara;
        } else {
            next = TaskState::LatchReload;
        }
        return true;
    default: // DispPara
        if (stateFresh_) view_.SetText(AdjCtl::txtDispPara, eepReader_.RigT7ZREep_DispPara());
        if (paraRequest_) return false;
        // Rejoins the cycle; with paraRequest_ now clear, CycleEnd goes on to LatchReload.
        next = TaskState::CycleEnd;
        view_.SetFocus(AdjCtl::cmd00_2);
        return true;
    }
}

// Brings the model in line with a freshly read image. Every item is loaded and marked as changed,
// so SendChangedItems later goes through them all.
void clsIndOp_RigT7ZR::ImageLoaded() {
    readouts_.set_radioCode(HexTextToBytes(radio_.radioNameM() + radio_.radionameS()));
    for (int i = 0; i < console_.ListCount(); ++i) {
        console_.ReadFromEe(i);
        console_.set_flgChanged(i, true);
    }
    reloadRequest_ = true;
    int count = 0;
    // Packs the records in use into chList_, so the channel item's value is a position and not a
    // record number. With records 0, 3 and 7 in use the list is 0, 3, 7 and the maximum is 2.
    for (int r = 0; r < 40; ++r)
        if (eepReader_.RigT7ZREep_GetChAppear(r)) chList_[count++] = static_cast<int16_t>(r);
    // With no record in use, record 0 stands in, so the list has an entry and the maximum is 0
    // rather than -1.
    if (count == 0) {
        chList_[0] = 0;
        count = 1;
    }
    console_.set_Max(t7zritem::kCh, static_cast<int16_t>(count - 1));
    console_.set_Value(t7zritem::kCh, console_.Min(t7zritem::kCh));
    console_.set_flgChanged(t7zritem::kCh, true);
    sequence_.easySendE8NoAnswer(E8HexText(kChannelSubCommand, 1));
}

bool clsIndOp_RigT7ZR::SendChangedItems() {
    for (int i = 0; i < console_.ListCount(); ++i) {
        if (!console_.flgChanged(i)) continue;
        // Cleared before the send, so a change made while the command is out marks the item again
        // and is not lost.
        console_.set_flgChanged(i, false);
        console_.SendE8(i);
        // The state is kept and the next pass searches from the first item again, skipping those
        // already cleared.
        if (sequence_.OpRunning()) return false;
    }
    return true;
}

// Takes at most one Enter per cycle. Starting a procedure clears the other pending ones through
// EndEnterProcedure, while answering a running one leaves them for later cycles.
void clsIndOp_RigT7ZR::RunFirstPendingEnter() {
    for (int i = 0; i < console_.ListCount(); ++i) {
        if (console_.flgEnterOn(i) && console_.Event_Enter(i) >= 0) {
            console_.set_flgEnterOn(i, false);
            console_.EnterExec(i);
            return;
        }
    }
}

void clsIndOp_RigT7ZR::UpdateControls() {
    const bool shielding = RigT7ZRProp_Shielding();
    const bool edit = RigT7ZRProp_EditEnabled();
    const bool para = RigT7ZRProp_DispPara();
    view_.SetVisible(AdjCtl::fra01_0, shielding);
    view_.SetVisible(AdjCtl::fra01_1, edit);
    // Focus moves only when the console becomes visible; doing it on each pass would keep pulling
    // it away from other controls.
    if (edit && !consoleShown_) view_.SetFocus(AdjCtl::lboConsole);
    consoleShown_ = edit;
    view_.SetVisible(AdjCtl::fra01_3, para);
    view_.SetEnabled(AdjCtl::cmd00_0, !para);
    view_.SetEnabled(AdjCtl::cmd00_1, edit);
    view_.SetEnabled(AdjCtl::cmd00_2, !shielding);
    view_.SetDefaultCancel(AdjCtl::cmd00_2, para);
}

std::string clsIndOp_RigT7ZR::ChannelLine(int index, int16_t val) {
    const int r = chList_[ChIndex(val)];
    const int32_t base = clsIndEep_RigT7ZR::RecordAddress(r);
    std::string number = eepReader_.RigT7ZREep_GetChName(r);
    if (r + 1 < 10) number = "0" + number;
    const bool rxInhibit = eepReader_.Check_Inh(base);
    const bool txInhibit = eepReader_.Check_Inh(base + 3);
    const int32_t rxHz = eepReader_.RigT7ZREep_GetChFreqRxReal(r);
    const int32_t txHz = eepReader_.RigT7ZREep_GetChFreqTxReal(r);
    const std::string rx = rxInhibit ? "Inhibit" : FreqMHzText(rxHz, 3);
    std::string tx;
    if (txInhibit)
        tx = "Inhibit";
    else if (rxInhibit)
        tx = FreqMHzText(txHz, 3);
    else if (rxHz == txHz)
        tx = "  <-   ";
    else
        tx = FreqMHzText(txHz, 3);
    static const char* const kPower[] = {"High", "Low2", "Low1"};
    const int16_t power = eepReader_.RigT7ZREep_GetChRFPower(r);
    return console_.Title(index) + ": " + number + " RX Freq = " + rx + ", TX Freq = " + tx +
           "  RF Power: " + kPower[power] +
           "  Mode:" + (eepReader_.RigT7ZREep_GetChMode(r) ? " Narrow" : " Wide");
}

std::string clsIndOp_RigT7ZR::ConsEv_Disp(clsConsole&, int index, int16_t evNo, int16_t val) {
    const auto ev = static_cast<DispEvent>(evNo);
    switch (ev) {
    case DispEvent::Channel:
        return ChannelLine(index, val);
    case DispEvent::Txf:
    case DispEvent::BpfAll:
    case DispEvent::Bpf:
    case DispEvent::Smeter:
        return enter_.ItemLine(index, ev, val, currentCh_);
    default:
        return "???";
    }
}

void clsIndOp_RigT7ZR::ConsEv_SendE8(clsConsole& console, int index, int16_t evNo, int16_t val) {
    if (static_cast<SendEvent>(evNo) != SendEvent::Channel) return;
    // In a list 0, 3, 7, position 1 is record 3: it goes out as 4, while currentCh_ keeps 3 for
    // the transmit-frequency line.
    const int16_t record = chList_[ChIndex(val)];
    sequence_.easySendE8NoAnswer(E8HexText(console.E8Command(index), record + 1));
    currentCh_ = record;
}

void clsIndOp_RigT7ZR::ConsEv_Enter(clsConsole&, int index, int16_t evNo, int16_t) {
    enter_.ConsEv_Enter(index, static_cast<EnterEvent>(evNo));
}
