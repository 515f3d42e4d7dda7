#pragma once
// The RD-T7ZR half of the adjust utility: its item table, window texts and layout, the model
// task with its readouts, and the Enter procedures.
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcKdt3Drv.h"
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/CmcTick.h"
#include "adjust/core/CommControl.h"
#include "adjust/core/Console.h"
#include "adjust/core/IndEep_RigT7ZR.h"
#include "adjust/core/SequenceClients.h"

#include <array>
#include <string>

// Where the controls go, in twips (see RigOpFunc_FormLayout).
struct FormLayoutRects {
    std::array<TwipRect, 3> cmd00;
    TwipRect fra01_0, fra01_1, fra01_2, fra01_3;
    TwipRect lbo01_0, lbo01_1, lboConsole;
    TwipRect lblTitle, lblProgress, txtDispPara;
};
// x1, x2 and y1 are the ends and the height of the lower separator line.
FormLayoutRects ComputeFormLayout(TwipSize inner, int x1, int x2, int y1, TwipSize title, TwipSize progress);
// The window's first place on a screen of that size.
TwipRect FirstWindowRect(TwipSize screen);

// One readout: its read channel, label and how its value is shown.
struct ReadoutDef {
    int16_t channel;
    const char* label;
    enum Kind { Volts10, Volts5, Temperature, Battery, Percent } kind;
};
// The row of a readout with raw value v (0..255).
std::string ReadoutRow(const ReadoutDef& def, int v);
extern const std::array<ReadoutDef, 5> kAdReadouts;
extern const std::array<ReadoutDef, 9> kDaReadouts;

class clsIndOp_RigT7ZR final : public ISubNameCheck, public IConsoleEvents {
public:
    static constexpr int kItems = 16;

    // The model fills and runs its own console, drawn in the view's console list. The driver is
    // read for the clone read's progress and the readouts' answers; the timer is asked for a pass
    // at the end of each pause; errorBox shows a bad readout answer (not called while the model is
    // being made).
    clsIndOp_RigT7ZR(const clsCmcKdt3Drv& driver, clsCmcKdt3Sequence& sequence, clsCmcRadio& radio,
                     IMainView& view, ITimerControl& timer, ICloneErrorBox& errorBox,
                     const ITickSource& ticks);
    clsIndOp_RigT7ZR(const clsIndOp_RigT7ZR&) = delete;
    clsIndOp_RigT7ZR& operator=(const clsIndOp_RigT7ZR&) = delete;

    void RigOpFunc_ResetAll();
    bool RigT7ZRProp_Shielding() const { return !RigT7ZRProp_EditEnabled() && !RigT7ZRProp_DispPara(); }
    bool RigT7ZRProp_EditEnabled() const { return taskState_ > 2 && taskState_ < 22; }
    bool RigT7ZRProp_DispPara() const { return taskState_ == 22; }
    void set_WaitE8Required(int32_t ms) override { waitE8Ms_ = ms; }
    void RigOpFunc_FormResource();
    void RigOpFunc_FormLayout();
    bool RigOpFunc_CheckSubNameLegal(const std::string& nameS) override;
    void RigOpFunc_SetComPortNo(int16_t portNo);
    void RigOpFunc_ClickCmd00(int16_t index);
    void task();
    std::string ConsEv_Disp(clsConsole& console, int index, int16_t evNo, int16_t val) override;
    void ConsEv_SendE8(clsConsole& console, int index, int16_t evNo, int16_t val) override;
    void ConsEv_Enter(clsConsole& console, int index, int16_t evNo, int16_t val) override;

    // The console of the adjust items (the main window steps them and asks for their Enter).
    clsConsole& console() { return console_; }

    // State seen from outside, for tests.
    int16_t taskState() const { return taskState_; }
    int16_t enterState() const { return enterState_; }
    bool PauseRunning() { return pauseTimer_.counter() > 0; }
    int32_t PauseRemaining() { return pauseTimer_.counter(); }

private:
    // Task (model task and readouts).
    bool RunState(int16_t& next);
    void ImageLoaded();
    bool SendChangedItems();
    void RunFirstPendingEnter();
    bool ReadAdChannel(int k, bool fresh) { return ReadChannel(0, k, fresh); }
    bool ReadDaChannel(int k, bool fresh) { return ReadChannel(1, k, fresh); }
    bool ReadChannel(int group, int k, bool fresh);
    bool CheckE8Answer(const ByteString& answer) const;
    static int E8AnswerValue(const ByteString& answer);
    void UpdateControls();
    void SendAdjust(int subCommand, int value, bool answer);
    std::string ChannelLine(int index, int16_t val);
    std::string FreqText(int32_t hz, int decimals) const;
    static int ChIndex(int val) { return val < 0 ? 0 : (val > 40 ? 40 : val); }

    // Enter procedures.
    bool RunEnterProcedure();
    void EndEnterProcedure();
    void SetEnterState(int16_t s);
    bool TxfStep();
    bool SmeterStep();
    bool SweepStep();
    bool ProcedureReadout(int group, int k);

    const clsCmcKdt3Drv& drv_;
    clsCmcKdt3Sequence& sequence_;
    clsCmcRadio& radio_;
    IMainView& view_;
    ITimerControl& timer_;
    ICloneErrorBox& errorBox_;
    clsConsole console_;
    clsIndEep_RigT7ZR eepReader_;

    int16_t portNo_ = 1;
    int16_t taskState_ = 0;
    bool stateFresh_ = true;
    bool errorSeen_ = false;
    int16_t enterState_ = 0;
    bool reloadRequest_ = false;
    bool reloadLatched_ = false;
    bool paraRequest_ = false;
    ByteString radioCode_;
    int32_t waitE8Ms_ = 0;
    clsCmcTick pauseTimer_;
    int16_t idxCh_ = 0, idxTxf_ = 14, idxSmeter_ = 15, idxBpfT1_ = 10;
    int16_t sweepItem_ = 0;
    int16_t currentCh_ = 0;
    std::array<int16_t, 41> chList_{};
    std::array<int16_t, 6> adValue_{};
    std::array<int16_t, 10> daValue_{};
    bool txfFinish_ = false, smeterConfirm_ = false, smeterS1_ = false;
    std::array<bool, 4> sweepFlag_{};
    bool sweepAll_ = false;
    int16_t sweepRef_ = 0;
    bool layoutDone_ = false;
    bool consoleShown_ = false; // what UpdateControls last made of the console frame

    // Marks the procedures keep between steps; the request marks and the sub-step are cleared
    // whenever enterState changes.
    int16_t txfLastSent_ = 0;
    bool txfSent_ = false;
    bool txfFinishLatched_ = false;
    bool readoutRequested_ = false; // the readout request of the current step is out
    bool smeterConfirmed_ = false;
    int sweepSubStep_ = 0;
    int sweepIndex_ = 0;
    int sweepBest_ = -1, sweepFirst_ = 0, sweepLast_ = 0;
};
