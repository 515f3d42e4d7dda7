#pragma once
// Turns the console's operations (read the image, send one adjust command) into driver
// exchanges, one step per call of task, and releases the port after a set idle time.
#include "adjust/core/CmcEeprom.h"
#include "adjust/core/CmcTick.h"

#include <string>

class frmCom;
class clsCmcKdt3Sequence;

// What the transceiver is checked against, and the local image.
class clsCmcRadio {
public:
    std::string radioNameM = "0000"; // expected model code, 4 hex digits
    std::string radionameS = "0000"; // sub-code sent in requests
    clsCmcEeprom& eepImage() { return eepImage_; }

private:
    clsCmcEeprom eepImage_;
};

// The model's check of the transceiver's sub-code.
class ISubNameCheck {
public:
    virtual ~ISubNameCheck() = default;
    virtual bool RigOpFunc_CheckSubNameLegal(const std::string& nameS) = 0;
};

// The main window's error box of a failed operation.
class ICloneErrorBox {
public:
    virtual ~ICloneErrorBox() = default;
    virtual void MsgBoxCloneErr(clsCmcKdt3Sequence& sequence) = 0;
};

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

    clsCmcKdt3Sequence(frmCom& com, clsCmcRadio& radio, const ITickSource& ticks);
    void SetOwners(ISubNameCheck* check, ICloneErrorBox* errorBox);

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
    void PreparePort();
    void DoStep();
    void ChangeToHighSpeed();
    void ReturnToNormalSpeed();
    void Reopen(int32_t baud, int rThreshold);

    frmCom& com_;
    clsCmcRadio& radio_;
    ISubNameCheck* check_ = nullptr;
    ICloneErrorBox* errorBox_ = nullptr;
    int16_t comPortNo_ = 1;
    int16_t operation_ = 0;
    int16_t step_ = 0;
    int16_t stepCount_ = 0;
    std::string e8HexStrToSend_;
    bool e8AnsRequired_ = false;
    int32_t comHoldReload_ = 0;
    clsCmcTick holdTimer_;
    int16_t error_ = 0;
};
