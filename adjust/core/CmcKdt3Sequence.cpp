/*
 * Drives the clone read and the adjust command as a small state machine. While the driver is
 * running, task starts no step; otherwise it picks the next one from operation_ and stepCount_,
 * and DoStep sends the matching request. A clone read identifies the transceiver, checks it,
 * raises the rate, reads the image and restores the rate, while an adjust command is a single
 * exchange. A failure closes the port and shows the error box before the sequence returns to
 * standby.
 */
#include "adjust/core/CmcKdt3Sequence.h"

#include "adjust/core/FrmCom.h"

#include <cmath>

clsCmcKdt3Sequence::clsCmcKdt3Sequence(frmCom& com, clsCmcRadio& radio, const ITickSource& ticks)
    : com_(com), radio_(radio), holdTimer_(ticks) {
    Reset();
    comPortNo_ = 1;
    comHoldReload_ = 0;
}

void clsCmcKdt3Sequence::SetOwners(ISubNameCheck* check, ICloneErrorBox* errorBox) {
    check_ = check;
    errorBox_ = errorBox;
}

void clsCmcKdt3Sequence::Reset() {
    com_.kdt3D.Reset();
    com_.Reset();
    Standby();
}

void clsCmcKdt3Sequence::Standby() {
    operation_ = kOpNone;
    stepCount_ = 0;
    e8HexStrToSend_.clear();
}

void clsCmcKdt3Sequence::easyReset(int16_t portNo) {
    Reset();
    comPortNo_ = portNo;
}

void clsCmcKdt3Sequence::easyCloneRead() {
    set_Operation(kOpCloneRead);
    start();
}

int16_t clsCmcKdt3Sequence::easySendE8NoAnswer(const std::string& hex) {
    set_Operation(kOpAdjust);
    e8HexStrToSend_ = hex;
    start();
    return 0;
}

int16_t clsCmcKdt3Sequence::easySendE8ReqAnswer(const std::string& hex) {
    set_Operation(kOpAdjust);
    e8HexStrToSend_ = hex;
    // Has to follow set_Operation, which clears the flag.
    e8AnsRequired_ = true;
    start();
    return 0;
}

void clsCmcKdt3Sequence::set_Operation(int16_t op) {
    operation_ = op;
    e8AnsRequired_ = false;
}

// A value of 0 turns the automatic port release off.
void clsCmcKdt3Sequence::set_comHoldReload(int32_t ms) {
    comHoldReload_ = ms;
    holdTimer_.set_counter(ms);
}

void clsCmcKdt3Sequence::start() {
    stepCount_ = 0;
    // Called at once, so with an idle driver the first request goes out before start returns.
    task();
}

const ByteString& clsCmcKdt3Sequence::ansInfo() const {
    return com_.kdt3D.ansInfo();
}

std::string clsCmcKdt3Sequence::ansNameM() const {
    return BytesToHexText(Mid(ansInfo(), 4, 2));
}

std::string clsCmcKdt3Sequence::ansNameS() const {
    return BytesToHexText(Mid(ansInfo(), 6, 2));
}

void clsCmcKdt3Sequence::PreparePort() {
    // task judges a step by these errors afterwards, so those of the previous step must be gone
    // before the request is sent.
    com_.kdt3D.set_lastError(0);
    error_ = 0;
    com_.set_comPortNum(comPortNo_);
}

void clsCmcKdt3Sequence::DoStep() {
    clsCmcKdt3Drv& drv = com_.kdt3D;
    switch (step_) {
    case 1:
        PreparePort();
        com_.set_comOpen(true);
        drv.set_workMode(clsCmcKdt3Drv::kModeIdentify);
        drv.Send(HexTextToBytes("E0" + radio_.radioNameM + "0000"));
        break;
    case 2:
        PreparePort();
        com_.set_comOpen(true);
        drv.set_workMode(clsCmcKdt3Drv::kModeCloneRead);
        drv.set_myEep(&radio_.eepImage());
        drv.Send(HexTextToBytes("E2" + radio_.radioNameM + radio_.radionameS));
        break;
    case 4:
        PreparePort();
        com_.set_comOpen(true);
        drv.set_workMode(clsCmcKdt3Drv::kModeAdjust);
        // Has to follow set_workMode, which turns the answer wait off for this mode.
        drv.set_waitAnswer(e8AnsRequired_);
        drv.set_retryCount(2);
        drv.Send(HexTextToBytes("E8" + radio_.radioNameM + radio_.radionameS + e8HexStrToSend_));
        break;
    case 6:
        stepCount_ = 0;
        Standby();
        break;
    default:
        break;
    }
}

void clsCmcKdt3Sequence::task() {
    // Taken before the steps run, so the call that ends an operation still restarts the idle time.
    const bool active = operation_ != kOpNone;
    const clsCmcKdt3Drv& drv = com_.kdt3D;
    if (operation_ != kOpNone && !drv.Running()) {
        int16_t next = 0;
        if (operation_ == kOpCloneRead) {
            if (stepCount_ == 0) {
                next = 1;
            } else if (stepCount_ == 1) {
                // Fewer than 7 bytes: no identify answer arrived (the port may never have opened).
                if (drv.lastError() != 0 || drv.ansInfo().size() < 7) {
                    error_ = kErrIdentify;
                } else {
                    // A wrong model with a legal sub-code stays kErrModel; an illegal sub-code
                    // replaces it with kErrSubCode.
                    if (radio_.radioNameM != ansNameM()) error_ = kErrModel;
                    if (check_ && check_->RigOpFunc_CheckSubNameLegal(ansNameS())) {
                        radio_.radionameS = ansNameS();
                        // A foreign device is never switched to another rate.
                        if (error_ == 0) ChangeToHighSpeed();
                    } else {
                        error_ = kErrSubCode;
                    }
                }
                next = error_ != 0 ? 5 : 2;
            } else if (drv.lastError() != 0) {
                next = 5;
            } else {
                ReturnToNormalSpeed();
                next = 6;
            }
        } else if (operation_ == kOpAdjust) {
            next = stepCount_ == 0 ? 4 : (drv.lastError() != 0 ? 5 : 6);
        }
        if (next == 5) {
            com_.set_comOpen(false);
            if (errorBox_) errorBox_->MsgBoxCloneErr(*this);
        }
        // The nested task inside ChangeToHighSpeed leaves stepCount_ at 1, the value it had
        // before, so the clone read still moves on to 2.
        ++stepCount_;
        // The error has been shown by now; step 6 clears the operation.
        if (next == 5) next = 6;
        if (next != 0) {
            step_ = next;
            DoStep();
        }
    }
    if (active) {
        holdTimer_.set_counter(comHoldReload_);
    } else if (comHoldReload_ > 0 && holdTimer_.counter() == 0 && com_.comOpen()) {
        Reset(); // the automatic port release
    }
}

void clsCmcKdt3Sequence::Reopen(int32_t baud, int rThreshold) {
    com_.set_comOpen(false);
    com_.set_comBaud(baud);
    com_.set_qvxSettings(std::to_string(baud) + ",N,8,1");
    com_.MsCom().SetRThreshold(rThreshold);
    PreparePort();
    com_.set_comOpen(true);
    // A burst of preamble bytes lets the far side find the byte boundaries at the new rate.
    com_.kdt3D.SendFE(static_cast<int>(std::floor(baud * 10.0 / 10000.0 + 1 + 0.5)));
}

// Runs inside task. The command leaves at the old rate, and as no answer is awaited the driver is
// idle again when the port is reopened. Sending it made operation_ an adjust, so the clone read
// has to be set again or the next call of task would end it as one.
void clsCmcKdt3Sequence::ChangeToHighSpeed() {
    // Sub-command 1 with the baud code 09 (38400), sent without answer on this same sequencer.
    easySendE8NoAnswer(ByteToHex2(1) + ByteToHexAscii(9));
    Reopen(kHighSpeed, 1024);
    set_Operation(kOpCloneRead);
}

void clsCmcKdt3Sequence::ReturnToNormalSpeed() {
    Reopen(kNormalSpeed, 1);
}
