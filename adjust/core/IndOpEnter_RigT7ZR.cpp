/*
 * Runs the three operator procedures as state machines that share enterState_, so starting one
 * ends whichever was running. ConsEv_Enter starts a procedure or leaves a request for the running
 * one; RunEnterProcedure then performs one step per call, and only while the sequencer is idle. A
 * step returning false is called again in the same state, while true lets the task finish its
 * cycle first. Procedures end by setting the state to None, after which RunEnterProcedure does the
 * common cleanup.
 */
#include "adjust/core/IndOpEnter_RigT7ZR.h"

#include "adjust/core/NumberForms.h"

namespace {
constexpr int32_t kTxfByte = 0x43;
constexpr int32_t kS1Byte = 0x56;
constexpr int32_t kS3Byte = 0x57;
constexpr int kTxfSubCommand = 16;
constexpr int kS1SubCommand = 18;
constexpr int kS3SubCommand = 19;
constexpr int kTxfStart = 145;
constexpr int kRefReadout = 4;  // D/A "REF    :"
constexpr int kLvinReadout = 2; // A/D "LVIN :"
constexpr int kSdReadout = 3;   // A/D "SD   :"
constexpr int32_t kSweepPause = 200;

// Halves towards minus infinity, where plain division would round negative sums towards zero: -9
// gives -5 instead of -4, and 9 gives 4. The middle of a range is thus rounded the same way on
// both sides of zero.
int FloorHalf(int sum) {
    return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}
} // namespace

clsIndOpEnter_RigT7ZR::clsIndOpEnter_RigT7ZR(clsConsole& console, clsCmcKdt3Sequence& sequence,
                                             clsCmcEeprom& image, clsIndReadout_RigT7ZR& readouts,
                                             const clsIndEep_RigT7ZR& eepReader, IMainView& view)
    : console_(console), sequence_(sequence), image_(image), readouts_(readouts), eepReader_(eepReader),
      view_(view) {}

void clsIndOpEnter_RigT7ZR::ConsEv_Enter(int index, EnterEvent ev) {
    switch (ev) {
    case EnterEvent::Txf:
        if (TxfRunning()) {
            // Only a request: the running step picks it up later, so the value is still sent once
            // more before the procedure closes.
            txfFinish_ = true;
        } else {
            EndEnterProcedure();
            SetEnterState(EnterState::TxfStart);
        }
        break;
    case EnterEvent::Smeter:
        if (SmeterRunning()) {
            smeterConfirm_ = true;
        } else {
            EndEnterProcedure();
            smeterS1_ = false;
            SetEnterState(EnterState::SmeterStart);
        }
        break;
    case EnterEvent::BpfT1:
    case EnterEvent::BpfT2:
    case EnterEvent::BpfT3:
    case EnterEvent::BpfT4:
    case EnterEvent::BpfAll: {
        // Enter during a sweep is ignored, so the flags and the filter in progress stay untouched.
        if (SweepRunning()) break;
        const bool all = ev == EnterEvent::BpfAll;
        sweepFlag_.fill(all);
        sweepAll_ = all;
        // The event numbers of the four filters are consecutive, so BpfT3 (4) less BpfT1 (2) marks
        // entry 2.
        if (!all) sweepFlag_[EventNo(ev) - EventNo(EnterEvent::BpfT1)] = true;
        sweepItem_ = static_cast<int16_t>(index);
        EndEnterProcedure();
        SetEnterState(EnterState::SweepStart);
        break;
    }
    default:
        break;
    }
}

void clsIndOpEnter_RigT7ZR::SetEnterState(EnterState s) {
    // The marks belong to a single state, so only a real change clears them. Setting the same
    // state again keeps a request that is already out from being sent twice.
    if (s != enterState_) {
        txfSent_ = false;
        readoutRequested_ = false;
        sweepSubStep_ = SweepSubStep::Send;
    }
    enterState_ = s;
}

void clsIndOpEnter_RigT7ZR::EndEnterProcedure() {
    // The state goes to None first because the redraw below asks ItemLine, which words each line
    // by the procedure that is running.
    SetEnterState(EnterState::None);
    for (int i = t7zritem::kBpfT1; i < t7zritem::kBpfT1 + 4; ++i) console_.set_WaitAfterE8(i, kSweepPause);
    for (int i = 0; i < console_.ListCount(); ++i) console_.set_flgEnterOn(i, false);
    for (int i = 0; i < console_.ListCount(); ++i) console_.Disp(i);
}

bool clsIndOpEnter_RigT7ZR::RunEnterProcedure() {
    if (enterState_ == EnterState::None) return true;
    // A step waits for the sequencer to be idle.
    if (sequence_.OpRunning()) return false;
    bool done = true;
    if (TxfRunning())
        done = TxfStep();
    else if (SmeterRunning())
        done = SmeterStep();
    else
        done = SweepStep();
    // A step that finishes its procedure only sets None; the pauses, pending Enters and lines are
    // put in order here, in one place for all three.
    if (enterState_ == EnterState::None) EndEnterProcedure();
    return done;
}

std::string clsIndOpEnter_RigT7ZR::ItemLine(int index, DispEvent ev, int16_t val, int16_t currentCh) const {
    const std::string& title = console_.Title(index);
    switch (ev) {
    case DispEvent::Txf: {
        if (!TxfRunning()) return title + ": [Enter] to Start";
        const int32_t base = clsIndEep_RigT7ZR::RecordAddress(currentCh);
        // Bit 7 of the first byte of the transmit block is the inhibit mark, so it is tested
        // before the block is decoded as digits.
        const std::string freq =
            eepReader_.Check_Inh(base + 3)
                ? "Inhibit"
                : FreqMHzText(eepReader_.RigT7ZREep_GetChFreqTxReal(currentCh), 5) + "MHz";
        return title + ": TX Freq = " + freq + ", Setting = " + RightAlign(std::to_string(val), 3) +
               console_.BarString(index);
    }
    case DispEvent::BpfAll:
        // sweepItem_ tells a sweep of all filters from a single one: when one filter's own item
        // started the sweep, this line keeps its prompt.
        return title + (SweepRunning() && index == sweepItem_ ? ": Sweeping" : ": [Enter] to Sweep");
    case DispEvent::Bpf: {
        std::string line = console_.DefaultString(index);
        const int filter = index - t7zritem::kBpfT1;
        if (!SweepRunning())
            line += " [Enter] to Sweep";
        else if (filter >= 0 && filter < 4 && sweepFlag_[filter])
            line += " Sweeping";
        return line;
    }
    case DispEvent::Smeter:
        if (!SmeterRunning()) return title + ": [Enter] to Start";
        return title + (smeterS1_ ? ": RSSI S1 Level " : ": RSSI S3 Level ");
    default:
        return "???";
    }
}

// In the steps below, "return true" after SetEnterState moves on to that step and lets the task go
// on; "return false" stays in the step for the next run.

// A readout as one step of a procedure: its request on the first run, its answer on a later one.
// True once a good answer is in. A bad one is never acted on: the task shows the error box and
// resets before anything else is sent.
bool clsIndOpEnter_RigT7ZR::ProcedureReadout(ReadoutGroup group, int k) {
    // The third argument is true on the first call of a state only. A caller must change state
    // after a good answer, as this is what clears readoutRequested_ and lets the next readout send
    // a request.
    if (!readouts_.ReadChannel(group, k, !readoutRequested_)) {
        readoutRequested_ = true;
        return false;
    }
    return !readouts_.errorSeen();
}

bool clsIndOpEnter_RigT7ZR::TxfStep() {
    switch (enterState_) {
    case EnterState::TxfStart:
        txfFinish_ = false;
        txfFinishLatched_ = false;
        SetEnterState(EnterState::TxfFirstValue);
        return true;
    case EnterState::TxfFirstValue:
        console_.set_Value(t7zritem::kTxf, kTxfStart);
        txfLastSent_ = kTxfStart;
        SetEnterState(EnterState::TxfSend);
        return true;
    case EnterState::TxfWatch: {
        const int16_t v = console_.Value(t7zritem::kTxf);
        // With nothing to send, the procedure alternates between TxfWatch and TxfClose. Both
        // return true, so the task's cycle keeps turning while the operator thinks.
        if (v == txfLastSent_ && !txfFinish_) {
            SetEnterState(EnterState::TxfClose);
            return true;
        }
        // The finish is latched together with the decision to send. A finish arriving during
        // TxfSend is not latched yet, so it leads back to TxfWatch and one more send before
        // closing.
        txfFinishLatched_ = txfFinish_;
        txfLastSent_ = v;
        SetEnterState(EnterState::TxfSend);
        return true;
    }
    case EnterState::TxfSend:
        if (!txfSent_) {
            const int16_t v = console_.Value(t7zritem::kTxf);
            sequence_.easySendE8NoAnswer(E8HexText(kTxfSubCommand, v));
            // The image takes the low byte of the value just sent, so 145 is stored as 0x91.
            image_.WriteByte(kTxfByte, static_cast<uint8_t>(v & 0xFF));
            txfSent_ = true;
            return false;
        }
        // Reached on a later run, once the sequencer is idle again after the send.
        SetEnterState(txfFinishLatched_ ? EnterState::TxfClose : EnterState::TxfWatch);
        return true;
    default: // TxfClose
        if (!txfFinishLatched_) {
            SetEnterState(EnterState::TxfWatch);
            return true;
        }
        if (!ProcedureReadout(ReadoutGroup::Da, kRefReadout)) return false;
        SetEnterState(EnterState::None);
        txfFinish_ = false;
        view_.Beep();
        return true;
    }
}

bool clsIndOpEnter_RigT7ZR::SmeterStep() {
    switch (enterState_) {
    case EnterState::SmeterStart:
        // Clearing the request here keeps the Enter that stored S3 from also storing S1 when the
        // procedure comes round again.
        smeterConfirm_ = false;
        smeterConfirmed_ = false;
        SetEnterState(EnterState::SmeterRead);
        return true;
    case EnterState::SmeterRead: {
        if (!ProcedureReadout(ReadoutGroup::Ad, kSdReadout)) return false;
        // Enter may come while a readout is out; the answer to that readout is then the level
        // stored.
        if (smeterConfirm_) {
            const int16_t level = readouts_.adValue(kSdReadout);
            sequence_.easySendE8NoAnswer(E8HexText(smeterS1_ ? kS1SubCommand : kS3SubCommand, level));
            image_.WriteByte(smeterS1_ ? kS1Byte : kS3Byte, static_cast<uint8_t>(level & 0xFF));
        }
        // Records whether this reading was stored. An Enter arriving after the test above leaves
        // this false, so SmeterNext returns to SmeterRead and the request is met by the next
        // reading.
        smeterConfirmed_ = smeterConfirm_;
        SetEnterState(EnterState::SmeterNext);
        return true;
    }
    default: // SmeterNext
        if (!smeterConfirmed_) {
            SetEnterState(EnterState::SmeterRead);
            return true;
        }
        if (smeterS1_) {
            SetEnterState(EnterState::None);
            smeterConfirm_ = false;
            smeterS1_ = false;
            view_.Beep();
            return true;
        }
        smeterS1_ = true;
        // The line names the level to store next from smeterS1_, so it is redrawn after the
        // change.
        console_.Disp(t7zritem::kSmeter);
        SetEnterState(EnterState::SmeterStart);
        return true;
    }
}

bool clsIndOpEnter_RigT7ZR::SweepStep() {
    switch (enterState_) {
    case EnterState::SweepStart:
        SetEnterState(EnterState::SweepClear);
        return true;
    case EnterState::SweepClear:
        for (int i = 0; i < 4; ++i) {
            if (!sweepFlag_[i]) continue;
            console_.set_Value(t7zritem::kBpfT1 + i, 0);
            console_.Disp(t7zritem::kBpfT1 + i);
        }
        SetEnterState(EnterState::SweepNextFilter);
        return true;
    case EnterState::SweepNextFilter: {
        // The reading is taken before the flags are searched, so it also happens once more after
        // the last filter.
        if (!ProcedureReadout(ReadoutGroup::Ad, kLvinReadout)) return false;
        sweepRef_ = readouts_.adValue(kLvinReadout);
        int i = 0;
        while (i < 4 && !sweepFlag_[i]) ++i;
        if (i == 4) {
            SetEnterState(EnterState::SweepEnd);
            return true;
        }
        sweepIndex_ = i;
        const int j = t7zritem::kBpfT1 + i;
        // A sweep of all filters shifts its range by the LVIN reading: with 100 it starts at -100
        // and goes on in steps of 2 while the value is below both 155 and the item's maximum. A
        // single filter starts at its minimum and goes in steps of 1 up to its maximum.
        console_.set_Value(j, sweepAll_ ? -sweepRef_ : console_.Min(j));
        // Below any reading of 0 or more, so the first such answer replaces both ends of the best
        // range.
        sweepBest_ = -1;
        sweepFirst_ = sweepLast_ = console_.Min(j);
        SetEnterState(EnterState::SweepStep);
        return true;
    }
    case EnterState::SweepStep: {
        const int j = t7zritem::kBpfT1 + sweepIndex_;
        for (;;) {
            if (sweepSubStep_ == SweepSubStep::Send) {
                console_.SendE8(j);
                sweepSubStep_ = SweepSubStep::Request;
                return false;
            }
            if (sweepSubStep_ == SweepSubStep::Request) {
                readouts_.ReadAdChannel(kSdReadout, true);
                sweepSubStep_ = SweepSubStep::Answer;
                return false;
            }
            if (!readouts_.ReadAdChannel(kSdReadout, false)) return false;
            // Stays in this state without using the reading; the task tests errorSeen right after
            // the step and resets.
            if (readouts_.errorSeen()) return false;
            // Only the first value of a filter waits after its send.
            console_.set_WaitAfterE8(j, 0);
            const int g = console_.Value(j);
            const int s = readouts_.adValue(kSdReadout);
            // Keeps the span of values with the best reading: a better one starts a new span, an
            // equal one extends it. Readings 40, 52, 52, 52, 47 at values 3 to 7 leave 4 and 6, so
            // the filter is set to 5.
            if (sweepBest_ <= s) {
                if (sweepBest_ < s) sweepFirst_ = g;
                sweepLast_ = g;
                sweepBest_ = s;
            }
            if (g < console_.Max(j) && (!sweepAll_ || g < 255 - sweepRef_)) {
                console_.set_Value(j, sweepAll_ ? g + 2 : g + 1);
                sweepSubStep_ = SweepSubStep::Send;
                // The next value is sent in this same run; the loop leaves at that send, so it
                // cannot run through several values at once.
                continue;
            }
            console_.set_Value(j, FloorHalf(sweepFirst_ + sweepLast_));
            // With its flag cleared, the filter's line no longer says it is sweeping and
            // SweepNextFilter passes on to the next one.
            sweepFlag_[sweepIndex_] = false;
            SetEnterState(EnterState::SweepNextFilter);
            return true;
        }
    }
    default: // SweepEnd
        SetEnterState(EnterState::None);
        view_.Beep();
        return true;
    }
}
