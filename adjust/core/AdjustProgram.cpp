/*
 * Builds the adjust program's objects, gives them the radio codes and port defaults, resets and
 * loads them, and enables the timer last, so that loading comes before the timer is switched on
 * here.
 */
#include "adjust/core/AdjustProgram.h"

CAdjustProgram::CAdjustProgram(const AdjustPlatform& p)
    : com_(p.control, p.timer, p.ticks, *this, p.settingsFolder),
      theSequence_(com_, com_.kdt3D(), theRadio_, *this, *this, p.ticks),
      theIndOp_(com_.kdt3D(), theSequence_, theRadio_, p.view, p.timer, *this, p.ticks),
      mainForm_(com_, com_.kdt3D(), theSequence_, theIndOp_.console(), theIndOp_, p.view, p.box) {
    theRadio_.set_radioNameM("2336");
    theRadio_.set_radionameS("0100");

    com_.set_comPortNum(1);
    com_.set_comBaud(9600);
    com_.kdt3D().Reset();
    com_.Reset();

    mainForm_.Form_Load();
    com_.LoadSettings();
    com_.Form_Load();
    p.timer.SetEnabled(true);
}
