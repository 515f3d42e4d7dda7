#pragma once
// What the serial form needs of its serial control, and of the timer that drives the main loop.
#include "adjust/core/Common.h"

#include <functional>
#include <string>

// The control's notifications (its CommEvent values).
namespace commevent {
constexpr int kReceive = 2;
constexpr int kBreak = 1001;
constexpr int kCtsTimeout = 1002;
constexpr int kDsrTimeout = 1003;
constexpr int kFrame = 1004;
constexpr int kOverrun = 1006;
constexpr int kCdTimeout = 1007;
constexpr int kRxOver = 1008;
constexpr int kRxParity = 1009;
constexpr int kTxFull = 1010;
constexpr int kDcb = 1011;
} // namespace commevent

class ICommControl {
public:
    virtual ~ICommControl() = default;

    virtual void SetCommPort(int16_t port) = 0;
    // The device that stands for COMn (by default the n-th serial port of the machine).
    virtual void SetDeviceName(int16_t port, const std::string& device) = 0;
    // "<baud>,N,8,1"; takes effect at once on an open port.
    virtual void SetSettings(const std::string& settings) = 0;
    virtual bool PortOpen() const = 0;
    // Opens or closes the port; false when the control reports an error. Whatever was handed to
    // the port leaves it before the port closes.
    virtual bool SetPortOpen(bool open) = 0;
    virtual void SetDTREnable(bool on) = 0;
    virtual void SetRTSEnable(bool on) = 0;
    virtual void SetInBufferSize(int bytes) = 0;
    virtual void SetOutBufferSize(int bytes) = 0;
    virtual int OutBufferSize() const = 0;
    virtual int InBufferCount() const = 0;
    virtual int OutBufferCount() const = 0;
    virtual void SetInputLen(int bytes) = 0;   // 0: every waiting byte
    virtual void SetInputMode(int mode) = 0;   // 1: raw bytes
    virtual void SetRThreshold(int bytes) = 0; // a receive event once this many bytes wait; 0 none
    virtual void SetSThreshold(int bytes) = 0;
    virtual ByteString Input() = 0;
    // Written and flushed at once.
    virtual void Output(const ByteString& bytes) = 0;

    // Who receives the control's OnComm event (none: nobody).
    void SetOnComm(std::function<void(int)> handler) { onComm = std::move(handler); }

protected:
    // The control's OnComm event, with its CommEvent value.
    std::function<void(int)> onComm;
};

class ITimerControl {
public:
    virtual ~ITimerControl() = default;
    virtual void SetEnabled(bool enabled) = 0;
    // One more pass after ms, besides the ticks, while the timer is enabled: a countdown that runs
    // out between two ticks is seen when it runs out.
    virtual void WakeIn(int32_t ms) = 0;
};
