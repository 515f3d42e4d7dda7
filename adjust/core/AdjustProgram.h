#pragma once
// The program-wide objects of the adjust utility and its start-up (everything but the platform's
// single-instance test and the showing of the window).
#include "adjust/core/FrmMain.h"

#include <string>

struct AdjustPlatform {
    ICommControl& control;
    ITimerControl& timer;
    IMainView& view;
    IMessageBoxSeam& box;
    const ITickSource& ticks;
    std::string settingsFolder; // where the settings file lives
};

class CAdjustProgram {
public:
    explicit CAdjustProgram(const AdjustPlatform& platform);
    CAdjustProgram(const CAdjustProgram&) = delete;
    CAdjustProgram& operator=(const CAdjustProgram&) = delete;

    frmCom com;
    clsCmcRadio theRadio;
    clsCmcKdt3Sequence theSequence;
    clsConsole theConsole;
    clsIndOp_RigT7ZR theIndOp;
    frmMain mainForm;
};
