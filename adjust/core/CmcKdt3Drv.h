#pragma once
// The utility's side of the cable protocol: builds request frames, assembles and checks answers,
// stores clone-read records into the local image, and times the answer out.
#include "adjust/core/CmcEeprom.h"
#include "adjust/core/CmcTick.h"
#include "adjust/core/CommControl.h"
#include "adjust/core/Common.h"

#include <functional>
#include <vector>

class clsCmcKdt3Drv {
public:
    // Exchanges.
    static constexpr int16_t kModeNone = 0;
    static constexpr int16_t kModeIdentify = 1;
    static constexpr int16_t kModeCloneRead = 2;
    static constexpr int16_t kModeAdjust = 5;
    // Errors.
    static constexpr int16_t kErrNoAnswer = 2;
    static constexpr int16_t kErrIllegalData = 3;
    static constexpr int16_t kErrDataOverflow = 4;
    // Receiving (rxState): every byte dropped; the echo step of a frame just handed over; the
    // answer awaited.
    static constexpr int16_t kRxIdle = 0;
    static constexpr int16_t kRxEcho = 1;
    static constexpr int16_t kRxAnswer = 2;
    static constexpr int32_t kAnswerWait = 1200;
    static constexpr size_t kRxLimit = 256;
    // Free bytes the output buffer must have before a request is accepted.
    static constexpr int kSendRoom = 257;

    // port: where frames go and how much room its send buffer has; sendEnable: whether the port
    // owner lets frames go out at all (the serial form's comSendEnable).
    clsCmcKdt3Drv(ICommControl& port, std::function<bool()> sendEnable, const ITickSource& ticks);

    void set_workMode(int16_t mode);
    int16_t workMode() const { return workMode_; }
    void set_waitAnswer(bool wait) { waitAnswer_ = wait; }
    void set_retryCount(int16_t n) { retryCount_ = n; }
    void set_myEep(clsCmcEeprom* eep) { myEep_ = eep; }
    bool Running() const { return running_; }
    int16_t nowError() const { return nowError_; }
    void set_nowError(int16_t e);
    int16_t lastError() const { return lastError_; }
    void set_lastError(int16_t e) { lastError_ = e; }
    const ByteString& ansInfo() const { return ansInfo_; }
    const ByteString& varLastE8Answer() const { return varLastE8Answer_; }
    int32_t lastEeAdr() const { return lastEeAdr_; }
    bool SendEnable() const;
    bool waitEcho() const { return workMode_ >= kModeIdentify && workMode_ <= kModeAdjust; }

    int16_t Send(const ByteString& payload);
    int16_t RetrySend();
    int16_t RealSend(const ByteString& payload);
    void SendFE(int n);
    void read(ByteString v);
    void task();
    void Reset();
    void ClearRxBuffer();

    // State seen from outside, for the window and tests.
    int16_t rxState() const { return rxState_; }
    bool idle() const { return idleFlag_; }

private:
    void SetWaitState(int16_t s);
    void GoIdle();
    void Append(ByteString::const_iterator from, ByteString::const_iterator to);
    void StepEvent();
    int16_t DispatchFrame(const ByteString& p);
    bool CheckPacket(const ByteString& p) const;
    void StoreDataRecord(const ByteString& p);
    bool ImageComplete() const;

    ICommControl& port_;
    std::function<bool()> sendEnable_;
    clsCmcEeprom* myEep_ = nullptr;
    int16_t workMode_ = 0;
    bool waitAnswer_ = false;
    int16_t retryCount_ = 0;
    int16_t retriesLeft_ = 0;
    int16_t rxState_ = kRxIdle;
    clsCmcTick waitTimer_;
    bool idleFlag_ = true;
    bool running_ = false;
    ByteString txFrame_;
    ByteString lastRequest_;
    ByteString rxBuffer_;
    bool frameOpen_ = false;
    int16_t nowError_ = 0;
    int16_t lastError_ = 0;
    ByteString ansInfo_;
    ByteString varLastE8Answer_;
    int16_t e8SubCommand_ = -1;
    int32_t lastEeAdr_ = 0;
    // Which image bytes the current clone read has delivered: a read that misses any of them fails.
    std::vector<bool> received_;
};
