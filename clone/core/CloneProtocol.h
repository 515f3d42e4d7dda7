#pragma once
#include "clone/core/ByteString.h"
#include "clone/core/Clock.h"
#include "clone/core/CloneResult.h"
#include "clone/core/CommPort.h"
#include "clone/core/TextStream.h"
#include "clone/core/TransferUi.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

// What the transceiver told about itself in its last identify reply.
struct CIdentityBlock {
    uint16_t modelCode = 0;
    uint16_t subCode = 0;
    uint16_t infoLength = 0;
    std::array<uint8_t, 258> info{};
};

// Runs one exchange of the cloning cable at a time: identify, speed change, clone read into a text
// stream of clone data lines, clone write from one. Each run opens the port, sends its request, follows
// the transceiver's frames and ends in a CloneResult. The cable's echo of our own frames is never
// waited for: each frame counts as echoed as soon as the line has room for the next, and the echoes
// that do arrive are recognised and dropped, so a cable without echo works as well.
//
// The line has room while less than about two records (kLineAhead, 128 bytes) wait for it: in the
// port's output queue (ours and the driver's) and, once the cable's echo of the request has come
// back, among the bytes sent and not yet echoed (a pseudo-terminal or an adapter may take far more
// than a serial driver's few KiB without saying so). So records go out no faster than the line takes them,
// the shown percentage of a write follows the bytes that have left, Cancel is taken all along, and a line
// that stops taking bytes stops the run at the time-out, with output waiting or not.
//
// While a run waits, the windows are let repaint (ITransferUi::PumpEvents) every 50 ms; that changes
// nothing on the line.
class CCloneProtocol : public CCommPort {
public:
    enum RunType : int16_t { kRunRead = 1, kRunWrite = 3, kRunIdentify = 4, kRunSpeedChange = 5 };
    static constexpr unsigned kQueueSize = 65536;

    // ui and clock may be null: then nothing is shown and the steady clock is used.
    explicit CCloneProtocol(ITransferUi* ui = nullptr, IClock* clock = nullptr);
    ~CCloneProtocol() override;

    int Identify();
    int RequestSpeedChange();
    int ReceiveClone();
    int SendClone();

    void SetModelCode(uint16_t code);
    void SetSubCode(uint16_t code);
    CIdentityBlock& GetIdentity() { return identity_; }
    const CIdentityBlock& GetIdentity() const { return identity_; }
    // The stream of clone data lines; owned by the caller.
    void SetStream(CTextStream* stream) { stream_ = stream; }
    void SetPortNumber(int port) { portNumber_ = port; }
    int GetPortNumber() const { return portNumber_; }
    // 9600, 14400, 19200, 28800 or 38400; anything else becomes 9600.
    void SetBaud(int baud);
    int GetBaud() const { return baud_; }
    void SetBaudCode(uint8_t code) { baudCode_ = code; }
    void SetPreambleCount(uint8_t count) { preambleCount_ = count; }
    void SetExpectedRecordCount(unsigned count) { expectedCount_ = count; }
    unsigned GetExpectedRecordCount() const { return expectedCount_; }
    // Read: the expected record count. Write: the stream's lines up to the first empty one, comment
    // lines not counted, the header counted. Else 0.
    unsigned CountRecords(int type);
    void ClearStatus() { runStatus_ = 0; }

    void SetUi(ITransferUi* ui) { ui_ = ui; }
    void SetClock(IClock* clock);

    // Port errors surface as result codes only.
    void ReportError(const char*, int) override {}

private:
    using TimePoint = IClock::TimePoint;

    int Run(int type);
    void BuildRequest(int type);
    // Bytes still to leave for the line; see the class comment. Only in the echo state.
    size_t WaitingForTheLine();
    void SendFrame(const CByteString& frame);
    void SendNextRecord();
    bool FeedByte(uint8_t byte);
    void DispatchOwnCopy();
    void DispatchFrame();
    void OnIdentifyReply();
    void OnDataRecord();
    void OnEndRecord();
    void OnWriteResult();
    void ShowProgress(int& shown);
    void Pause(std::chrono::milliseconds length);
    void Idle(TimePoint now, TimePoint until);
    void PumpIfDue(TimePoint now);

    ITransferUi* ui_ = nullptr;
    IClock* clock_ = nullptr;
    std::unique_ptr<IProgressDialog> progress_;
    unsigned writeCount_ = 0;
    unsigned expectedCount_ = 300;
    CIdentityBlock identity_;
    int portNumber_ = 1;
    int baud_ = 9600;
    uint8_t baudCode_ = 39;
    uint8_t preambleCount_ = 0;
    CTextStream* stream_ = nullptr;
    CByteString receive_;
    CByteString lastFrame_;
    CByteString request_;
    CByteString echo_;
    CByteString modelBytes_;
    CByteString subCodeBytes_;
    CByteString zeroPair_;
    int16_t runType_ = 0;
    bool frameComplete_ = false;
    bool echoState_ = false;
    bool isWrite_ = false;
    bool awaitingWriteResult_ = false;
    uint16_t pendingCode_ = CLONE_NO_RESPONSE;
    unsigned recordsDone_ = 0;
    int runStatus_ = 0;
    size_t sent_ = 0;      // bytes written in this run
    bool echoing_ = false; // the cable's echo of this run's request has come back
    TimePoint nextPump_{};
};
