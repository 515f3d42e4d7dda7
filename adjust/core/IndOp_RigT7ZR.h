#pragma once
// The RD-T7ZR half of the adjust utility: its item table, window texts and layout, the sub-code
// check, the buttons, and the model task that connects, loads and sends the items, reads the
// readouts and runs the Enter procedures.
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcKdt3Drv.h"
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/CmcTick.h"
#include "adjust/core/CommControl.h"
#include "adjust/core/Console.h"
#include "adjust/core/IndEep_RigT7ZR.h"
#include "adjust/core/IndItems_RigT7ZR.h"
#include "adjust/core/IndOpEnter_RigT7ZR.h"
#include "adjust/core/IndReadout_RigT7ZR.h"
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

// The buttons cmd00(0..2), by index.
enum class Cmd00 : int16_t {
    Connect = 0,
    Reload = 1, // "Reload(F5)", also the F5 key
    DispPara = 2,
};

// taskState: where the model task is. Idle to CloneRead connect; LatchReload to CycleEnd is the
// working cycle, passed once per pass as far as nothing goes out on the cable; DispPara shows the
// parameter listing instead of the console.
enum class TaskState : int16_t {
    Idle = 0,
    ConnectAsked = 1, // "Connect" was clicked
    CloneRead = 2,    // the image is read; then loaded into the items
    LatchReload = 3,  // takes the "Reload(F5)" request for this cycle
    // A/D readout 0..4 in AdReadout..AdReadoutLast, D/A readout 0..8 in DaReadout..DaReadoutLast,
    // when this cycle reads the readouts.
    AdReadout = 4,
    AdReadoutLast = 8,
    DaReadout = 9,
    DaReadoutLast = 17,
    SendChanged = 18, // every changed item goes to the transceiver
    StartEnter = 19,  // the first pending Enter starts its procedure
    RunEnter = 20,    // one step of the running Enter procedure
    CycleEnd = 21,    // a pass always stops here; "Disp para" leaves for DispPara
    DispPara = 22,
};
constexpr int kTaskStates = 23;

class clsIndOp_RigT7ZR final : public IConsoleEvents {
public:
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
    bool RigT7ZRProp_EditEnabled() const {
        return taskState_ > TaskState::CloneRead && taskState_ < TaskState::DispPara;
    }
    bool RigT7ZRProp_DispPara() const { return taskState_ == TaskState::DispPara; }
    void set_WaitE8Required(int32_t ms) override { waitE8Ms_ = ms; }
    void RigOpFunc_FormResource();
    void RigOpFunc_FormLayout();
    bool RigOpFunc_CheckSubNameLegal(const std::string& nameS) const;
    void RigOpFunc_SetComPortNo(int16_t portNo);
    void RigOpFunc_ClickCmd00(int16_t index);
    void task();
    std::string ConsEv_Disp(clsConsole& console, int index, int16_t evNo, int16_t val) override;
    void ConsEv_SendE8(clsConsole& console, int index, int16_t evNo, int16_t val) override;
    void ConsEv_Enter(clsConsole& console, int index, int16_t evNo, int16_t val) override;

    // The console of the adjust items (the main window steps them and asks for their Enter).
    clsConsole& console() { return console_; }

    // State seen from outside, for tests.
    TaskState taskState() const { return taskState_; }
    EnterState enterState() const { return enter_.enterState(); }
    bool PauseRunning() { return pauseTimer_.counter() > 0; }
    int32_t PauseRemaining() { return pauseTimer_.counter(); }

private:
    // The action of the present state; false keeps the task in it. May choose the next state.
    bool RunState(TaskState& next);
    void ImageLoaded();
    bool SendChangedItems();
    void RunFirstPendingEnter();
    void UpdateControls();
    std::string ChannelLine(int index, int16_t val);
    static int ChIndex(int val) { return val < 0 ? 0 : (val > 40 ? 40 : val); }

    const clsCmcKdt3Drv& drv_;
    clsCmcKdt3Sequence& sequence_;
    clsCmcRadio& radio_;
    IMainView& view_;
    ITimerControl& timer_;
    ICloneErrorBox& errorBox_;
    clsConsole console_;
    clsIndEep_RigT7ZR eepReader_;
    clsIndReadout_RigT7ZR readouts_;
    clsIndOpEnter_RigT7ZR enter_;

    int16_t portNo_ = 1;
    TaskState taskState_ = TaskState::Idle;
    bool stateFresh_ = true;
    bool reloadRequest_ = false;
    bool reloadLatched_ = false;
    bool paraRequest_ = false;
    int32_t waitE8Ms_ = 0;
    clsCmcTick pauseTimer_;
    int16_t currentCh_ = 0;
    std::array<int16_t, 41> chList_{};
    bool layoutDone_ = false;
    bool consoleShown_ = false; // what UpdateControls last made of the console frame
};
