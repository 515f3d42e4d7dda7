// The Enter procedures: transmit-frequency setting, S-meter levels and the band-pass sweep, one
// step per pass of the model task through its state 20.
#include "adjust/core/IndOp_RigT7ZR.h"

namespace {
// The values double as the group argument of ReadChannel, where 0 picks the A/D table and its
// stored values, and as the index of the view's readout list.
constexpr int kAd = 0, kDa = 1; // the readout groups
constexpr int32_t kTxfByte = 0x43;
constexpr int32_t kS1Byte = 0x56;
constexpr int32_t kS3Byte = 0x57;
constexpr int kTxfSubCommand = 16;
constexpr int kS1SubCommand = 18;
constexpr int kS3SubCommand = 19;
constexpr int kTxfStart = 145;
// These are row positions in kDaReadouts and kAdReadouts, not channel numbers: row 4 of the D/A
// table asks for channel 12. Reordering either table means changing them too.
constexpr int kRefReadout = 4;  // D/A "REF    :"
constexpr int kLvinReadout = 2; // A/D "LVIN :"
constexpr int kSdReadout = 3;   // A/D "SD   :"

// Halves toward minus infinity, where plain integer division would round toward zero: 5 gives 2,
// -4 gives -2 and -5 gives -3.
int FloorHalf(int sum) {
    return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}
} // namespace

// evNo comes from the evEnter column of kItemTable. For the TXF and S-METER items a second Enter
// doesn't restart the running procedure but raises a flag that its steps pick up later. Starting a
// procedure ends whichever other one is active.
void clsIndOp_RigT7ZR::ConsEv_Enter(clsConsole&, int index, int16_t evNo, int16_t) {
    switch (evNo) {
    case 0:
        if (enterState_ >= 1 && enterState_ <= 5) {
            txfFinish_ = true;
        } else {
            EndEnterProcedure();
            SetEnterState(1);
        }
        break;
    case 1:
        if (enterState_ >= 6 && enterState_ <= 8) {
            smeterConfirm_ = true;
        } else {
            EndEnterProcedure();
            smeterS1_ = false;
            SetEnterState(6);
        }
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        // Enter on a filter row is ignored while a sweep runs, so the flags and the current filter
        // can't change under it.
        if (enterState_ >= 9 && enterState_ <= 13) break;
        sweepFlag_.fill(evNo == 6);
        sweepAll_ = evNo == 6;
        // Events 2 to 5 map to filters 0 to 3, so event 4 flags the third filter, BPF T3.
        if (evNo != 6) sweepFlag_[evNo - 2] = true;
        sweepItem_ = static_cast<int16_t>(index);
        EndEnterProcedure();
        SetEnterState(9);
        break;
    default:
        break;
    }
}

// The per-step marks are cleared only on a real change of step. That is what lets a step send or
// request once, wait over several runs, and start afresh when it is entered again.
void clsIndOp_RigT7ZR::SetEnterState(int16_t s) {
    if (s != enterState_) {
        txfSent_ = false;
        readoutRequested_ = false;
        sweepSubStep_ = 0;
    }
    enterState_ = s;
}

// Serves both as the normal end and as the abort of a procedure. The state goes to 0 before the
// rows are redrawn, because ConsEv_Disp chooses its text by enterState_. The wait of 200 is
// restored here since a sweep sets it to 0, and pending Enter marks of all items are dropped.
void clsIndOp_RigT7ZR::EndEnterProcedure() {
    SetEnterState(0);
    for (int i = idxBpfT1_; i < idxBpfT1_ + 4; ++i) console_.set_WaitAfterE8(i, 200);
    for (int i = 0; i < console_.ListCount(); ++i) console_.set_flgEnterOn(i, false);
    for (int i = 0; i < console_.ListCount(); ++i) console_.Disp(i);
}

bool clsIndOp_RigT7ZR::RunEnterProcedure() {
    const int16_t before = enterState_;
    bool done = true;
    if (enterState_ >= 1 && enterState_ <= 5)
        done = TxfStep();
    else if (enterState_ >= 6 && enterState_ <= 8)
        done = SmeterStep();
    else if (enterState_ >= 9 && enterState_ <= 13)
        done = SweepStep();
    // Cleans up only on the run in which a procedure finishes, so idle passes don't redraw the
    // console.
    if (before != 0 && enterState_ == 0) EndEnterProcedure();
    return done;
}

// In the steps below, "return true" after SetEnterState moves on to that step and lets the task go
// on; "return false" stays in the step for the next run.

// A readout as one step of a procedure: its request on the first run, its answer on a later one.
// True once a good answer is in. A bad one is never acted on: the task shows the error box and
// resets before anything else is sent.
bool clsIndOp_RigT7ZR::ProcedureReadout(int group, int k) {
    if (!ReadChannel(group, k, !readoutRequested_)) {
        readoutRequested_ = true;
        return false;
    }
    return !errorSeen_;
}

bool clsIndOp_RigT7ZR::TxfStep() {
    if (sequence_.OpRunning()) return false;
    switch (enterState_) {
    case 1:
        txfFinish_ = false;
        txfFinishLatched_ = false;
        SetEnterState(2);
        return true;
    case 2:
        // The procedure starts from 145 whatever the image holds, and goes through step 4 so that
        // the radio gets this value before changes are watched.
        console_.set_Value(idxTxf_, kTxfStart);
        txfLastSent_ = kTxfStart;
        SetEnterState(4);
        return true;
    case 3: {
        const int16_t v = console_.Value(idxTxf_);
        // With nothing new to send, steps 3 and 5 alternate, and the rest of the task cycle keeps
        // running between them.
        if (v == txfLastSent_ && !txfFinish_) {
            SetEnterState(5);
            return true;
        }
        // Latched together with the value about to go out. An Enter that arrives later is handled
        // on the next visit to step 3, so the procedure can't finish without a last send.
        txfFinishLatched_ = txfFinish_;
        txfLastSent_ = v;
        SetEnterState(4);
        return true;
    }
    case 4:
        if (!txfSent_) {
            // The value is read again at sending time. If it has moved on since step 3,
            // txfLastSent_ no longer matches and step 3 sends once more.
            const int16_t v = console_.Value(idxTxf_);
            SendAdjust(kTxfSubCommand, v, false);
            radio_.eepImage().WriteByte(kTxfByte, static_cast<uint8_t>(v & 0xFF));
            txfSent_ = true;
            return false;
        }
        SetEnterState(txfFinishLatched_ ? 5 : 3);
        return true;
    default: // 5
        if (!txfFinishLatched_) {
            SetEnterState(3);
            return true;
        }
        if (!ProcedureReadout(kDa, kRefReadout)) return false;
        SetEnterState(0);
        txfFinish_ = false;
        view_.Beep();
        return true;
    }
}

// Two rounds of the same steps: smeterS1_ false sets the S3 level, then true sets the S1 level.
// Until Enter confirms, steps 7 and 8 repeat the SD readout.
bool clsIndOp_RigT7ZR::SmeterStep() {
    if (sequence_.OpRunning()) return false;
    switch (enterState_) {
    case 6:
        smeterConfirm_ = false;
        smeterConfirmed_ = false;
        SetEnterState(7);
        return true;
    case 7: {
        if (!ProcedureReadout(kAd, kSdReadout)) return false;
        if (smeterConfirm_) {
            const int16_t level = adValue_[kSdReadout];
            SendAdjust(smeterS1_ ? kS1SubCommand : kS3SubCommand, level, false);
            radio_.eepImage().WriteByte(smeterS1_ ? kS1Byte : kS3Byte, static_cast<uint8_t>(level & 0xFF));
        }
        // An Enter can arrive between steps 7 and 8. Step 8 looks at this copy, so it goes on only
        // if the level was really sent; a late Enter counts at the next readout.
        smeterConfirmed_ = smeterConfirm_;
        SetEnterState(8);
        return true;
    }
    default: // 8
        if (!smeterConfirmed_) {
            SetEnterState(7);
            return true;
        }
        if (smeterS1_) {
            SetEnterState(0);
            smeterConfirm_ = false;
            smeterS1_ = false;
            view_.Beep();
            return true;
        }
        smeterS1_ = true;
        console_.Disp(idxSmeter_);
        // Step 6 clears the confirmation, so the Enter that settled S3 doesn't also settle S1.
        SetEnterState(6);
        return true;
    }
}

bool clsIndOp_RigT7ZR::SweepStep() {
    if (sequence_.OpRunning()) return false;
    switch (enterState_) {
    case 9:
        SetEnterState(10);
        return true;
    case 10:
        for (int i = 0; i < 4; ++i) {
            if (!sweepFlag_[i]) continue;
            console_.set_Value(idxBpfT1_ + i, 0);
            console_.Disp(idxBpfT1_ + i);
        }
        SetEnterState(11);
        return true;
    case 11: {
        if (!ProcedureReadout(kAd, kLvinReadout)) return false;
        sweepRef_ = adValue_[kLvinReadout];
        // Takes the lowest filter still flagged. Step 12 clears its flag and returns here, so LVIN
        // is read afresh before each filter.
        int i = 0;
        while (i < 4 && !sweepFlag_[i]) ++i;
        if (i == 4) {
            SetEnterState(13);
            return true;
        }
        sweepIndex_ = i;
        const int j = idxBpfT1_ + i;
        // A single sweep tries each value from Min. A sweep of all starts at minus the LVIN
        // reading and goes up by 2: with a reading of 101 it runs from -101 to 127 in 115 points.
        console_.set_Value(j, sweepAll_ ? -sweepRef_ : console_.Min(j));
        // Below any possible reading of 0 to 255, so the first point is always taken as the best
        // so far.
        sweepBest_ = -1;
        sweepFirst_ = sweepLast_ = console_.Min(j);
        SetEnterState(12);
        return true;
    }
    case 12: {
        const int j = idxBpfT1_ + sweepIndex_;
        for (;;) {
            // Each point takes three turns: send the value, request SD, use the answer. After the
            // answer the loop goes round so that the next value is sent in the same run.
            if (sweepSubStep_ == 0) {
                console_.SendE8(j);
                sweepSubStep_ = 1;
                return false;
            }
            if (sweepSubStep_ == 1) {
                ReadAdChannel(kSdReadout, true);
                sweepSubStep_ = 2;
                return false;
            }
            if (!ReadAdChannel(kSdReadout, false)) return false;
            if (errorSeen_) return false;
            // Only the first point keeps the longer wait after sending; EndEnterProcedure puts it
            // back.
            console_.set_WaitAfterE8(j, 0);
            const int g = console_.Value(j);
            const int s = adValue_[kSdReadout];
            // A higher reading restarts the range of best values and an equal one extends it.
            // Readings 90, 120, 120, 110 at -3, -2, -1, 0 leave -2 and -1, and the filter is set
            // to FloorHalf(-3), which is -2.
            if (sweepBest_ <= s) {
                if (sweepBest_ < s) sweepFirst_ = g;
                sweepLast_ = g;
                sweepBest_ = s;
            }
            if (g < console_.Max(j) && (!sweepAll_ || g < 255 - sweepRef_)) {
                console_.set_Value(j, sweepAll_ ? g + 2 : g + 1);
                sweepSubStep_ = 0;
                continue;
            }
            console_.set_Value(j, FloorHalf(sweepFirst_ + sweepLast_));
            sweepFlag_[sweepIndex_] = false;
            SetEnterState(11);
            return true;
        }
    }
    default: // 13
        SetEnterState(0);
        view_.Beep();
        return true;
    }
}
