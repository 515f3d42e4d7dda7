/*
 * Runs a clone read or an adjust command as a chain of driver exchanges. While an exchange runs,
 * task only reloads the hold timer; once the driver has stopped, it judges the last exchange by
 * lastError and the answer, picks the next step from stepCount_, and DoStep sets up port and
 * driver and sends. A clone read identifies the transceiver, raises the rate, reads the image and
 * goes back to the normal rate. A failed step closes the port, reports and ends the operation.
 */
#include "adjust/core/CmcKdt3Sequence.h"

#include <cmath>

std::string E8HexText(int subCommand, int value) {
    // E8HexText(1, 9) gives "01" and then the ASCII codes of "0" and "9", so "013039".
    return ByteToHex2(subCommand) + ByteToHexAscii(value);
}

clsCmcKdt3Sequence::clsCmcKdt3Sequence(frmCom& com, clsCmcKdt3Drv& driver, clsCmcRadio& radio,
                                       ISubNameCheck& check, ICloneErrorBox& errorBox,
                                       const ITickSource& ticks)
    : com_(com), drv_(driver), radio_(radio), check_(check), errorBox_(errorBox), holdTimer_(ticks) {
    Reset();
    comPortNo_ = 1;
    comHoldReload_ = 0;
}

void clsCmcKdt3Sequence::Reset() {
    drv_.Reset();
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

void clsCmcKdt3Sequence::set_comHoldReload(int32_t ms) {
    comHoldReload_ = ms;
    holdTimer_.set_counter(ms);
}

void clsCmcKdt3Sequence::start() {
    stepCount_ = 0;
    task();
}

const ByteString& clsCmcKdt3Sequence::ansInfo() const {
    return drv_.ansInfo();
}

std::string clsCmcKdt3Sequence::ansNameM() const {
    return BytesToHexText(Mid(ansInfo(), 4, 2));
}

std::string clsCmcKdt3Sequence::ansNameS() const {
    return BytesToHexText(Mid(ansInfo(), 6, 2));
}

void clsCmcKdt3Sequence::PreparePort() {
    drv_.set_lastError(0);
    error_ = 0;
    com_.set_comPortNum(comPortNo_);
}

void clsCmcKdt3Sequence::DoStep() {
    switch (step_) {
    case Step::Identify:
        PreparePort();
        com_.set_comOpen(true);
        drv_.set_workMode(clsCmcKdt3Drv::kModeIdentify);
        drv_.Send(HexTextToBytes("E0" + radio_.radioNameM() + "0000"));
        break;
    case Step::CloneRead:
        PreparePort();
        com_.set_comOpen(true);
        drv_.set_workMode(clsCmcKdt3Drv::kModeCloneRead);
        drv_.set_myEep(&radio_.eepImage());
        drv_.Send(HexTextToBytes("E2" + radio_.radioNameM() + radio_.radionameS()));
        break;
    case Step::Adjust:
        PreparePort();
        com_.set_comOpen(true);
        drv_.set_workMode(clsCmcKdt3Drv::kModeAdjust);
        // These two settings go between set_workMode, which has just turned the wait for an answer
        // off, and Send, which takes over the retry count.
        drv_.set_waitAnswer(e8AnsRequired_);
        drv_.set_retryCount(2);
        drv_.Send(HexTextToBytes("E8" + radio_.radioNameM() + radio_.radionameS() + e8HexStrToSend_));
        break;
    case Step::Standby:
        stepCount_ = 0;
        Standby();
        break;
    default:
        break;
    }
}

void clsCmcKdt3Sequence::task() {
    // Taken before the step, which may end the operation, so the idle time is counted in full from
    // the pass that ends it.
    const bool active = operation_ != kOpNone;
    if (operation_ != kOpNone && !drv_.Running()) {
        Step next = Step::None;
        if (operation_ == kOpCloneRead) {
            if (stepCount_ == 0) {
                next = Step::Identify;
            } else if (stepCount_ == 1) {
                // Fewer than 7 bytes: no identify answer arrived (the port may never have opened).
                if (drv_.lastError() != 0 || drv_.ansInfo().size() < 7) {
                    error_ = kErrIdentify;
                } else {
                    // The sub-code is checked even after a model mismatch, and its error then
                    // replaces kErrModel.
                    if (radio_.radioNameM() != ansNameM()) error_ = kErrModel;
                    if (check_.RigOpFunc_CheckSubNameLegal(ansNameS())) {
                        radio_.set_radionameS(ansNameS());
                        // A foreign device is never switched to another rate.
                        if (error_ == 0) ChangeToHighSpeed();
                    } else {
                        error_ = kErrSubCode;
                    }
                }
                next = error_ != 0 ? Step::Failed : Step::CloneRead;
            } else if (drv_.lastError() != 0) {
                next = Step::Failed;
            } else {
                ReturnToNormalSpeed();
                next = Step::Standby;
            }
        } else if (operation_ == kOpAdjust) {
            next = stepCount_ == 0 ? Step::Adjust : (drv_.lastError() != 0 ? Step::Failed : Step::Standby);
        }
        if (next == Step::Failed) {
            com_.set_comOpen(false);
            errorBox_.MsgBoxCloneErr(*this);
        }
        // Counted before DoStep, because the standby step sets the count back to 0; the other way
        // round OpRunning would stay true after the end.
        ++stepCount_;
        if (next == Step::Failed) next = Step::Standby;
        if (next != Step::None) {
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
    // The burst sent at the end is 39 bytes at 38400 (38.4 + 1.5, rounded down) and 11 at 9600
    // (9.6 + 1.5), a little over 10 ms on the line at ten bits a byte.
    com_.set_comOpen(false);
    com_.set_comBaud(baud);
    com_.set_qvxSettings(std::to_string(baud) + ",N,8,1");
    com_.set_RThreshold(rThreshold);
    PreparePort();
    com_.set_comOpen(true);
    // A burst of preamble bytes lets the far side find the byte boundaries at the new rate.
    drv_.SendFE(static_cast<int>(std::floor(baud * 10.0 / 10000.0 + 1 + 0.5)));
}

void clsCmcKdt3Sequence::ChangeToHighSpeed() {
    // Sub-command 1 with the baud code 09 (38400), sent without answer on this same sequencer.
    easySendE8NoAnswer(E8HexText(1, 9));
    Reopen(kHighSpeed, 1024);
    // start inside the nested send set stepCount_ to 0 and its task raised it to 1, the value it
    // had before; with the operation put back, the outer task goes on to count 2 and the clone
    // read.
    set_Operation(kOpCloneRead);
}

void clsCmcKdt3Sequence::ReturnToNormalSpeed() {
    Reopen(kNormalSpeed, 1);
}
