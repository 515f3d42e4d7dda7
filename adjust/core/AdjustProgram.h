#pragma once
// The program-wide objects of the adjust utility and its start-up (everything but the platform's
// single-instance test and the showing of the window).
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcKdt3Drv.h"
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/CmcProfileIO.h"
#include "adjust/core/CmcTick.h"
#include "adjust/core/CommControl.h"
#include "adjust/core/Common.h"
#include "adjust/core/Console.h"
#include "adjust/core/FrmCom.h"
#include "adjust/core/FrmMain.h"
#include "adjust/core/IndOp_RigT7ZR.h"
#include "adjust/core/SequenceClients.h"

#include <string>

struct AdjustPlatform {
    ICommControl& control;
    ITimerControl& timer;
    IMainView& view;
    IMessageBoxSeam& box;
    const ITickSource& ticks;
    std::string settingsFolder; // where the settings file lives
};

// Each object is made with what it uses, in the order below; the calls that go up (from the serial
// form to the main window, from the sequencer to the model and the main window, from the model to
// the main window) go through the program, which hands them on once every object exists.
class CAdjustProgram final : private IComFormClient, private ISubNameCheck, private ICloneErrorBox {
public:
    explicit CAdjustProgram(const AdjustPlatform& platform);
    CAdjustProgram(const CAdjustProgram&) = delete;
    CAdjustProgram& operator=(const CAdjustProgram&) = delete;

    frmCom& com() { return com_; }
    clsCmcRadio& theRadio() { return theRadio_; }
    clsCmcKdt3Sequence& theSequence() { return theSequence_; }
    clsIndOp_RigT7ZR& theIndOp() { return theIndOp_; }
    clsConsole& theConsole() { return theIndOp_.console(); }
    frmMain& mainForm() { return mainForm_; }

private:
    // IComFormClient: the serial form's pass and settings.
    void task() override { mainForm_.task(); }
    void ReportError() override { mainForm_.MsgBoxCloneErr(theSequence_); }
    void saveData(clsCmcProfileIO& profile) override { mainForm_.saveData(profile); }
    void loadData(clsCmcProfileIO& profile) override { mainForm_.loadData(profile); }
    // ISubNameCheck: the sequencer's identify check.
    bool RigOpFunc_CheckSubNameLegal(const std::string& nameS) override {
        return theIndOp_.RigOpFunc_CheckSubNameLegal(nameS);
    }
    // ICloneErrorBox: the error box of the sequencer and of the model.
    void MsgBoxCloneErr(clsCmcKdt3Sequence& sequence) override { mainForm_.MsgBoxCloneErr(sequence); }

    frmCom com_;
    clsCmcRadio theRadio_;
    clsCmcKdt3Sequence theSequence_;
    clsIndOp_RigT7ZR theIndOp_;
    frmMain mainForm_;
};
