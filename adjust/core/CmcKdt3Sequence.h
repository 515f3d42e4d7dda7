#pragma once
// Turns the console's operations (read the image, send one adjust command) into driver
// exchanges, one step per call of task, and releases the port after a set idle time.
#include "adjust/core/CmcEeprom.h"
#include "adjust/core/CmcKdt3Drv.h"
#include "adjust/core/CmcTick.h"
#include "adjust/core/FrmCom.h"
#include "adjust/core/SequenceClients.h"

#include <string>

// What the transceiver is checked against, and the local image.
class clsCmcRadio {
public:
    // Expected model code, 4 hex digits.
    const std::string& radioNameM() const { return radioNameM_; }
    void set_radioNameM(const std::string& code) { radioNameM_ = code; }
    // Sub-code sent in requests: the last one the transceiver reported and the model accepted.
    const std::string& radionameS() const { return radionameS_; }
    void set_radionameS(const std::string& code) { radionameS_ = code; }
    clsCmcEeprom& eepImage() { return eepImage_; }
    const clsCmcEeprom& eepImage() const { return eepImage_; }

private:
    std::string radioNameM_ = "0000";
    std::string radionameS_ = "0000";
    clsCmcEeprom eepImage_;
};

// The data of an adjust command: the sub-command byte, then the value's two hex digits as ASCII
// characters (the low byte of a negative value).
std::string E8HexText(int subCommand, int value);

class clsCmcKdt3Sequence {
public:
    static constexpr int16_t kOpNone = 0;
    static constexpr int16_t kOpCloneRead = 2;
    static constexpr int16_t kOpAdjust = 4;
    // Results of the identify check.
    static constexpr int16_t kErrModel = 1;
    static constexpr int16_t kErrSubCode = 2;
    static constexpr int16_t kErrIdentify = 3;
    static constexpr int32_t kHighSpeed = 38400;
    static constexpr int32_t kNormalSpeed = 9600;

    // The driver is the serial form's; check and errorBox are not called before the first task.
    clsCmcKdt3Sequence(frmCom& com, clsCmcKdt3Drv& driver, clsCmcRadio& radio, ISubNameCheck& check,
                       ICloneErrorBox& errorBox, const ITickSource& ticks);

    void Reset();
    void Standby();
    void easyReset(int16_t portNo);
    void easyCloneRead();
    int16_t easySendE8NoAnswer(const std::string& hex);
    int16_t easySendE8ReqAnswer(const std::string& hex);
    void set_Operation(int16_t op);
    int16_t Operation() const { return operation_; }
    void set_e8HexStrToSend(const std::string& hex) { e8HexStrToSend_ = hex; }
    void set_e8AnsRequired(bool required) { e8AnsRequired_ = required; }
    void set_comHoldReload(int32_t ms);
    int32_t comHoldReload() const { return comHoldReload_; }
    int16_t ComPortNo() const { return comPortNo_; }
    void set_ComPortNo(int16_t n) { comPortNo_ = n; }
    void start();
    bool OpRunning() const { return stepCount_ != 0; }
    int16_t error() const { return error_; }
    const ByteString& ansInfo() const;
    std::string ansNameM() const;
    std::string ansNameS() const;
    void task();

private:
    // What DoStep performs. Failed is never performed: it closes the port, shows the error box
    // and becomes Standby.
    enum class Step : int16_t {
        None = 0,
        Identify = 1,  // the identify request
        CloneRead = 2, // the clone read request
        Adjust = 4,    // the adjust command
        Failed = 5,
        Standby = 6, // the operation has ended
    };

    void PreparePort();
    void DoStep();
    void ChangeToHighSpeed();
    void ReturnToNormalSpeed();
    void Reopen(int32_t baud, int rThreshold);

    frmCom& com_;
    clsCmcKdt3Drv& drv_;
    clsCmcRadio& radio_;
    ISubNameCheck& check_;
    ICloneErrorBox& errorBox_;
    int16_t comPortNo_ = 1;
    int16_t operation_ = 0;
    Step step_ = Step::None;
    int16_t stepCount_ = 0;
    std::string e8HexStrToSend_;
    bool e8AnsRequired_ = false;
    int32_t comHoldReload_ = 0;
    clsCmcTick holdTimer_;
    int16_t error_ = 0;
};
