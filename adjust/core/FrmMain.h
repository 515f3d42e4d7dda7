#pragma once
// The main window's logic: its two settings, the periodic task, the error box of a failed
// operation, menu marks, the port label, and the keys and clicks it hands on.
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcKdt3Drv.h"
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/CmcProfileIO.h"
#include "adjust/core/Common.h"
#include "adjust/core/Console.h"
#include "adjust/core/FrmCom.h"
#include "adjust/core/IndOp_RigT7ZR.h"

#include <string>

// Key codes the window compares.
namespace keycode {
constexpr int kReturn = 13;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kSeparator = 108;
constexpr int kF5 = 116;
} // namespace keycode

class frmMain final {
public:
    // The driver is the serial form's, read for its error; the console is the model's.
    frmMain(frmCom& com, const clsCmcKdt3Drv& driver, clsCmcKdt3Sequence& sequence, clsConsole& console,
            clsIndOp_RigT7ZR& indOp, IMainView& view, IMessageBoxSeam& box);
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    // The error box's text for the present state of port, driver and sequencer.
    std::string CloneErrText(const clsCmcKdt3Sequence& sequence) const;
    void MsgBoxCloneErr(clsCmcKdt3Sequence& sequence);
    int16_t ComPortNo() const { return comPortNo_; }
    void set_ComPortNo(int16_t n);
    int16_t ComAutoRelease() const { return comAutoRelease_; }
    void set_ComAutoRelease(int16_t seconds);
    void task();
    void saveData(clsCmcProfileIO& profile);
    void loadData(clsCmcProfileIO& profile);

    // Events.
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void cmd00_Click(int index) { indOp_.RigOpFunc_ClickCmd00(static_cast<int16_t>(index)); }
    void Form_KeyDown(int keyCode);
    void lboConsole_GotFocus();
    // True when the key was taken.
    bool lboConsole_KeyDown(int keyCode, bool shift);
    void mnuOptSelCom_Click(int index) { set_ComPortNo(static_cast<int16_t>(index)); }
    void mnuOptionSelAutoRelease_Click(int index) { set_ComAutoRelease(static_cast<int16_t>(index)); }

private:
    frmCom& com_;
    const clsCmcKdt3Drv& drv_;
    clsCmcKdt3Sequence& sequence_;
    clsConsole& console_;
    clsIndOp_RigT7ZR& indOp_;
    IMainView& view_;
    IMessageBoxSeam& box_;
    int16_t comPortNo_ = 1;
    int16_t comAutoRelease_ = 0;
};
