#pragma once
// The RD-T7ZR half of the adjust utility: its item table, window texts and layout, the model
// task with its readouts, and the Enter procedures.
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/CmcTick.h"
#include "adjust/core/Console.h"
#include "adjust/core/IndEep_RigT7ZR.h"

#include <array>
#include <map>
#include <string>

class frmCom;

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

    clsIndOp_RigT7ZR(frmCom& com, clsCmcKdt3Sequence& sequence, clsCmcRadio& radio, clsConsole& console,
                     IMainView& view, const ITickSource& ticks);
    void SetErrorBox(ICloneErrorBox* box) { errorBox_ = box; }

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

    // State seen from outside, for the window and tests.
    int16_t taskState() const { return taskState_; }
    int16_t enterState() const { return enterState_; }
    bool PauseRunning() { return pauseTimer_.counter() > 0; }
    int32_t PauseRemaining() { return pauseTimer_.counter(); }
    int16_t adValue(int k) const { return adValue_[k]; }
    int16_t daValue(int k) const { return daValue_[k]; }
    int16_t currentCh() const { return currentCh_; }
    int16_t chListAt(int val) const { return chList_[ChIndex(val)]; }
    clsIndEep_RigT7ZR& eepReader() { return eepReader_; }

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

    frmCom& com_;
    clsCmcKdt3Sequence& sequence_;
    clsCmcRadio& radio_;
    clsConsole& console_;
    IMainView& view_;
    ICloneErrorBox* errorBox_ = nullptr;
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
