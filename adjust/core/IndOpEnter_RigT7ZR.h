#pragma once
// The RD-T7ZR's Enter procedures: the transmit-frequency setting, the S-meter levels and the
// band-pass sweep, one step per pass of the model task through its state RunEnter.
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcEeprom.h"
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/Console.h"
#include "adjust/core/IndEep_RigT7ZR.h"
#include "adjust/core/IndItems_RigT7ZR.h"
#include "adjust/core/IndReadout_RigT7ZR.h"

#include <array>
#include <string>

// enterState: the running procedure and its step; None when no procedure runs.
enum class EnterState : int16_t {
    None = 0,
    // "       TXF": the setting goes out whenever the technician changes it; Enter ends it.
    TxfStart = 1,      // clear the finish request
    TxfFirstValue = 2, // the item starts at 145
    TxfWatch = 3,      // a changed value, or the finish, goes out; else on to TxfClose
    TxfSend = 4,       // the value to the transceiver and the image
    TxfClose = 5,      // back to TxfWatch until the finish; then the REF readout once and the beep
    // "   S-METER": the SD readout until Enter stores it as the S3 level, then as the S1 level.
    SmeterStart = 6, // clear the confirmation
    SmeterRead = 7,  // the SD readout; stored when confirmed
    SmeterNext = 8,  // after S3 the S1 level, after S1 the beep
    // "    BPF T1".."    BPF T4", "   BPF ALL": each filter swept for the best SD reading.
    SweepStart = 9,
    SweepClear = 10,      // the filters to sweep start at 0
    SweepNextFilter = 11, // the LVIN reading, then the next filter to sweep or the end
    SweepStep = 12,       // one value: sent, SD asked for, SD read
    SweepEnd = 13,        // the beep
};

class clsIndOpEnter_RigT7ZR {
public:
    // The procedures step the items of console, send through sequence, store into image, take
    // their readings from readouts, show the transmit frequency from eepReader and beep on view.
    clsIndOpEnter_RigT7ZR(clsConsole& console, clsCmcKdt3Sequence& sequence, clsCmcEeprom& image,
                          clsIndReadout_RigT7ZR& readouts, const clsIndEep_RigT7ZR& eepReader,
                          IMainView& view);
    clsIndOpEnter_RigT7ZR(const clsIndOpEnter_RigT7ZR&) = delete;
    clsIndOpEnter_RigT7ZR& operator=(const clsIndOpEnter_RigT7ZR&) = delete;

    EnterState enterState() const { return enterState_; }

    // Enter on an item with an Enter event: starts its procedure, or answers the running one.
    void ConsEv_Enter(int index, EnterEvent ev);
    // One step of the running procedure; false keeps the task in its state for the next pass.
    bool RunEnterProcedure();
    // Cancels any procedure: the sweep's pauses back to 200 ms, no Enter pending, every line drawn.
    void EndEnterProcedure();
    // The line of an item drawn by its procedure (DispEvent Txf, BpfAll, Bpf, Smeter); currentCh
    // is the channel record last sent.
    std::string ItemLine(int index, DispEvent ev, int16_t val, int16_t currentCh) const;

private:
    void SetEnterState(EnterState s);
    bool TxfRunning() const {
        return enterState_ >= EnterState::TxfStart && enterState_ <= EnterState::TxfClose;
    }
    bool SmeterRunning() const {
        return enterState_ >= EnterState::SmeterStart && enterState_ <= EnterState::SmeterNext;
    }
    bool SweepRunning() const {
        return enterState_ >= EnterState::SweepStart && enterState_ <= EnterState::SweepEnd;
    }
    bool TxfStep();
    bool SmeterStep();
    bool SweepStep();
    bool ProcedureReadout(ReadoutGroup group, int k);

    clsConsole& console_;
    clsCmcKdt3Sequence& sequence_;
    clsCmcEeprom& image_;
    clsIndReadout_RigT7ZR& readouts_;
    const clsIndEep_RigT7ZR& eepReader_;
    IMainView& view_;

    EnterState enterState_ = EnterState::None;
    // Set by Enter on a running procedure: finish the setting, store the level.
    bool txfFinish_ = false, smeterConfirm_ = false;
    bool smeterS1_ = false;           // the level to store next is S1 (S3 first)
    std::array<bool, 4> sweepFlag_{}; // BPF T1..T4 still to be swept
    bool sweepAll_ = false;           // started from "   BPF ALL"
    int16_t sweepItem_ = 0;           // the item whose Enter started the sweep
    int16_t sweepRef_ = 0;            // the LVIN reading before the filter's sweep

    // Marks the procedures keep between steps; the request marks and the sub-step are cleared
    // whenever enterState changes.
    int16_t txfLastSent_ = 0;
    bool txfSent_ = false;
    bool txfFinishLatched_ = false;
    bool readoutRequested_ = false; // the readout request of the current step is out
    bool smeterConfirmed_ = false;
    enum class SweepSubStep { Send, Request, Answer } sweepSubStep_ = SweepSubStep::Send;
    int sweepIndex_ = 0; // the filter being swept, 0..3
    int sweepBest_ = -1, sweepFirst_ = 0, sweepLast_ = 0;
};
