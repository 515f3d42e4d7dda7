#pragma once
// The serial form with its driver, and the sequencer, on the stand-ins.
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/FrmCom.h"

#include "AdjustFakes.h"

struct CLineRig {
    CFakeTicks ticks;
    CFakeComm comm;
    CFakeTimer timer;
    frmCom com{comm, timer, ticks};
    clsCmcRadio radio;
    clsCmcKdt3Sequence seq{com, radio, ticks};
};
