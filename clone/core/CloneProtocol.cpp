#include "clone/core/CloneProtocol.h"

#include "clone/core/Frame.h"
#include "model/StringTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

using namespace std::chrono_literals;

namespace {
constexpr auto kOpenPause = 200ms;    // after opening, before the request
constexpr auto kRequestPause = 200ms; // after the request, before watching for the answer
constexpr auto kRecordPause = 200ms;  // after the write request, before the first record
constexpr auto kClosePause = 500ms;   // the progress dialog stays this long after a run
// The windows are let repaint at least this often while a run waits.
constexpr auto kPumpInterval = 50ms;
// Longest single wait on the line, so the loop sees time-outs and pumps in good time.
constexpr auto kWaitSlice = 20ms;
// A frame goes out only while less than this waits for the line: about two records.
constexpr size_t kLineAhead = 128;
// Received bytes taken in one pass of the run loop, between its looks at the clock.
constexpr size_t kBytesPerPass = 4096;
// No step for more than this many whole seconds ends a run.
constexpr long long kStepTimeoutSeconds = 2;

long long WholeSeconds(IClock::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// Blanks at both ends, as clone data lines may carry them.
std::string Trimmed(const std::string& s) {
    const char* blanks = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

CByteString HexOf(const CByteString& bytes) {
    CByteString hex = bytes;
    hex.ToHex();
    return hex;
}
} // namespace

CCloneProtocol::CCloneProtocol(ITransferUi* ui, IClock* clock) : ui_(ui) {
    SetClock(clock);
    SetModelCode(0);
    SetSubCode(0);
    zeroPair_.Append(uint8_t{0}).Append(uint8_t{0});
}

CCloneProtocol::~CCloneProtocol() {
    Close();
}

void CCloneProtocol::SetClock(IClock* clock) {
    clock_ = clock != nullptr ? clock : &SteadyClock();
}

void CCloneProtocol::SetModelCode(uint16_t code) {
    modelBytes_.Empty();
    modelBytes_.Append(static_cast<uint8_t>(code >> 8)).Append(static_cast<uint8_t>(code & 0xFF));
}

void CCloneProtocol::SetSubCode(uint16_t code) {
    subCodeBytes_.Empty();
    subCodeBytes_.Append(static_cast<uint8_t>(code >> 8)).Append(static_cast<uint8_t>(code & 0xFF));
}

void CCloneProtocol::SetBaud(int baud) {
    baud_ = serial_line::IsKnownBaud(baud) ? baud : 9600;
}

int CCloneProtocol::Identify() {
    isWrite_ = false;
    return Run(kRunIdentify);
}

int CCloneProtocol::RequestSpeedChange() {
    isWrite_ = false;
    return Run(kRunSpeedChange);
}

int CCloneProtocol::ReceiveClone() {
    if (stream_ == nullptr) throw std::logic_error("clone read without a stream");
    if (ui_ != nullptr) ui_->SetStatusText(LoadString(IDS_NOW_READING_TR));
    stream_->Close();
    // A file that cannot take the records fails the read before anything is asked of the transceiver.
    if (!stream_->OpenCreate()) return CLONE_FAILED;
    CByteString header = modelBytes_;
    header.Append(subCodeBytes_).ToHex();
    stream_->WriteLine(std::string(reinterpret_cast<const char*>(header.GetBuffer()), header.GetLength()));
    stream_->WriteLine("#");
    if (stream_->HasFailed()) {
        stream_->Close();
        return CLONE_FAILED;
    }
    isWrite_ = false;
    int result = Run(kRunRead);
    const bool flushed = stream_->Flush();
    const bool closed = stream_->Close();
    // Records that did not reach the file are a failed read, not a shorter image.
    if (result == CLONE_OK && !(flushed && closed)) result = CLONE_FAILED;
    return result;
}

int CCloneProtocol::SendClone() {
    if (stream_ == nullptr) throw std::logic_error("clone write without a stream");
    if (ui_ != nullptr) ui_->SetStatusText(LoadString(IDS_NOW_WRITING_TR));
    CountRecords(kRunWrite);
    stream_->Close();
    std::string header;
    if (!stream_->OpenExisting() || !stream_->ReadLine(header) || header.size() < 8) {
        stream_->Close();
        return CLONE_BAD_FRAME;
    }
    isWrite_ = true;
    int result = Run(kRunWrite);
    stream_->Close();
    return result;
}

unsigned CCloneProtocol::CountRecords(int type) {
    if (type == kRunRead) return expectedCount_;
    if (type != kRunWrite) return 0;
    unsigned count = 0;
    if (stream_ != nullptr && (stream_->IsOpen() || stream_->OpenExisting()) && stream_->SeekToBegin()) {
        std::string line;
        while (stream_->ReadLine(line)) {
            std::string trimmed = Trimmed(line);
            if (trimmed.empty()) break;
            if (trimmed[0] != '#') ++count;
        }
    }
    writeCount_ = count;
    return count;
}

int CCloneProtocol::Run(int type) {
    runType_ = static_cast<int16_t>(type);
    runStatus_ = 0;
    echoState_ = true;
    frameComplete_ = false;
    awaitingWriteResult_ = false;
    // Nothing of an earlier run's half frame may join this run's first frame.
    receive_.Empty();
    sent_ = 0;
    echoing_ = false;
    nextPump_ = clock_->Now() + kPumpInterval;

    if ((type == kRunRead || type == kRunWrite) && ui_ != nullptr) progress_ = ui_->CreateProgressDialog();
    const std::string name = "COM" + std::to_string(static_cast<unsigned>(portNumber_));
    if (!Open(name.c_str(), baud_, kQueueSize)) {
        progress_.reset();
        return CLONE_PORT_ERROR;
    }
    Pause(kOpenPause);
    BuildRequest(type);
    SendFrame(request_);
    Pause(kRequestPause);

    pendingCode_ = CLONE_NO_RESPONSE;
    TimePoint lastStep = clock_->Now();
    recordsDone_ = 0;
    runStatus_ = 0;
    int shown = -1;
    size_t leftToSend = SIZE_MAX;
    const bool showsProgress = type == kRunRead || type == kRunWrite;
    while (runStatus_ == 0) {
        bool moved = false;
        if (echoState_) {
            if (WaitingForTheLine() < kLineAhead) {
                DispatchOwnCopy();
                moved = true;
                lastStep = clock_->Now();
                if (showsProgress) ShowProgress(shown);
            }
        } else {
            // The write result cannot come before the last record has left: output that still leaves
            // keeps the run alive, output that does not move ends it like silence.
            if (awaitingWriteResult_) {
                const size_t waiting = GetOutQueueCount();
                if (waiting < leftToSend) lastStep = clock_->Now();
                leftToSend = waiting;
            }
            // The bytes that wait are taken one at a time, a pass at a time.
            uint8_t byte = 0;
            uint32_t got = 0;
            for (size_t n = 0; n < kBytesPerPass && runStatus_ == 0 && Read(&byte, 1, &got) && got == 1;
                 ++n) {
                moved = true;
                if (FeedByte(byte)) {
                    DispatchFrame();
                    frameComplete_ = false;
                    lastStep = clock_->Now();
                    if (showsProgress) ShowProgress(shown);
                }
            }
        }
        const TimePoint now = clock_->Now();
        if (runStatus_ == 0 && WholeSeconds(now) - WholeSeconds(lastStep) > kStepTimeoutSeconds)
            runStatus_ = pendingCode_;
        PumpIfDue(now);
        if (runStatus_ == 0 && !moved) Idle(now, now + kWaitSlice);
    }

    int result = runStatus_;
    if (result < 0 || result > CLONE_DONE) result = CLONE_FAILED;
    if (result == CLONE_DONE) result = CLONE_OK;
    frameComplete_ = false;
    Close();
    if (progress_) {
        Pause(kClosePause);
        progress_.reset();
    }
    return result;
}

void CCloneProtocol::BuildRequest(int type) {
    request_.Empty();
    request_.Append(cable::kPreamble).Append(cable::kPreamble).Append(cable::kTransceiver).Append(cable::kPc);
    switch (type) {
    case kRunIdentify:
        request_.Append(cable::kIdentify).Append(modelBytes_).Append(zeroPair_);
        break;
    case kRunRead:
        request_.Append(cable::kReadRequest).Append(modelBytes_).Append(subCodeBytes_);
        break;
    case kRunWrite:
        request_.Append(cable::kWriteRequest).Append(modelBytes_).Append(subCodeBytes_);
        break;
    case kRunSpeedChange: {
        CByteString code;
        code.SetHexByte(baudCode_);
        request_.Append(cable::kSpeedChange)
            .Append(modelBytes_)
            .Append(subCodeBytes_)
            .Append(0x01)
            .Append(code);
        break;
    }
    default:
        break;
    }
    request_.Append(cable::kEndOfFrame);
}

size_t CCloneProtocol::WaitingForTheLine() {
    const size_t queued = GetOutQueueCount();
    // Nothing is read in the echo state, so the input queue holds all that has come back.
    const size_t received = GetInQueueCount();
    if (!echoing_ && received >= request_.GetLength()) {
        // The cable echoes when what came back begins with the request as it went out; a reply of the
        // transceiver, or noise, on a cable without echo is no echo.
        std::array<uint8_t, 256> head{};
        const size_t n = PeekInput(head.data(), request_.GetLength());
        echoing_ =
            n == request_.GetLength() && std::equal(head.begin(), head.begin() + n, request_.GetBuffer());
    }
    if (!echoing_ || received >= sent_) return queued;
    return std::max(queued, sent_ - received);
}

void CCloneProtocol::SendFrame(const CByteString& frame) {
    // Our own copy of what the cable will echo: the frame without its FE bytes and its FD.
    uint16_t first = 0;
    while (first < frame.GetLength() && frame.GetAt(first) == cable::kPreamble)
        ++first;
    echo_ = frame;
    echo_.Mid(first, frame.GetLength() > first ? frame.GetLength() - first - 1 : 0);
    Write(frame.GetBuffer(), frame.GetLength());
    sent_ += frame.GetLength();
}

void CCloneProtocol::SendNextRecord() {
    CByteString frame;
    for (uint8_t i = 0; i < preambleCount_; ++i)
        frame.Append(cable::kPreamble);
    frame.Append(cable::kPreamble).Append(cable::kPreamble).Append(cable::kTransceiver).Append(cable::kPc);

    std::string line;
    bool found = false;
    while (stream_->ReadLine(line)) {
        line = Trimmed(line);
        if (line.empty()) break;
        if (line[0] == '#') continue;
        found = true;
        break;
    }
    if (found) {
        CByteString address, count, data;
        address = line.substr(0, 4).c_str();
        count = line.size() > 4 ? line.substr(4, 2).c_str() : "";
        data = line.size() > 6 ? line.substr(6).c_str() : "";
        address.FromHex();
        count.FromHex();
        data.FromHex();
        CByteString summed = address;
        summed.Append(count).Append(data);
        CByteString checksum;
        checksum.SetHexByte(cable::Checksum(summed.GetBuffer(), summed.GetLength()));
        const std::string text = line.substr(0, 6 + 2 * size_t{data.GetLength()});
        // A line too long for one frame would go out cut short, without its end.
        if (frame.GetLength() + 1 + text.size() + 2 + 1 > frame.GetCapacity()) {
            runStatus_ = CLONE_BAD_FRAME;
            return;
        }
        frame.Append(cable::kDataRecord).Append(text.c_str()).Append(checksum).Append(cable::kEndOfFrame);
        ++recordsDone_;
    } else {
        frame.Append(cable::kEndRecord)
            .Append(std::string(cable::kEndRecordText).c_str())
            .Append(cable::kEndOfFrame);
        recordsDone_ = writeCount_;
    }
    SendFrame(frame);
    pendingCode_ = CLONE_NO_RESPONSE;
}

bool CCloneProtocol::FeedByte(uint8_t byte) {
    if (byte == cable::kEndOfFrame) {
        // A frame's bytes belong to that frame alone; a lone FD (nothing collected) is line noise, not
        // a frame: it must neither repeat the last frame nor count as a step.
        if (receive_.GetLength() == 0) return false;
        lastFrame_ = receive_;
        receive_.Empty();
        frameComplete_ = true;
        return true;
    }
    if (byte == cable::kPreamble) {
        receive_.Empty();
        return false;
    }
    receive_.Append(byte);
    return false;
}

void CCloneProtocol::DispatchOwnCopy() {
    if (echo_.GetLength() < 3 || echo_.GetAt(0) != cable::kTransceiver || echo_.GetAt(1) != cable::kPc)
        return;
    switch (echo_.GetAt(2)) {
    case cable::kIdentify:
        echoState_ = false;
        pendingCode_ = CLONE_NO_ANSWER;
        break;
    case cable::kReadRequest:
        pendingCode_ = CLONE_NO_ANSWER;
        recordsDone_ = 0;
        echoState_ = false;
        break;
    case cable::kWriteRequest:
        Pause(kRecordPause);
        recordsDone_ = 0;
        SendNextRecord();
        break;
    case cable::kDataRecord:
        SendNextRecord();
        break;
    case cable::kEndRecord:
        if (isWrite_) {
            awaitingWriteResult_ = true;
            echoState_ = false;
            pendingCode_ = CLONE_NO_ANSWER;
        } else {
            runStatus_ = CLONE_DONE;
        }
        break;
    case cable::kSpeedChange:
        recordsDone_ = 0;
        runStatus_ = CLONE_DONE;
        break;
    default:
        break;
    }
}

void CCloneProtocol::DispatchFrame() {
    // Frames to the PC or from the transceiver; the cable's echoes of our own frames (EE EF) drop out.
    if (lastFrame_.GetAt(0) != cable::kPc && lastFrame_.GetAt(1) != cable::kTransceiver) return;
    switch (lastFrame_.GetAt(2)) {
    case cable::kIdentifyReply:
        OnIdentifyReply();
        break;
    case cable::kDataRecord:
        OnDataRecord();
        break;
    case cable::kEndRecord:
        OnEndRecord();
        break;
    case cable::kWriteResult:
        OnWriteResult();
        break;
    default:
        break;
    }
}

void CCloneProtocol::OnIdentifyReply() {
    const CByteString& f = lastFrame_;
    bool valid = runType_ == kRunIdentify && !echoState_ && f.GetLength() >= 7;
    for (uint16_t i = 7; valid && i < f.GetLength(); ++i)
        if (f.GetAt(i) >= cable::kPayloadLimit) valid = false;
    if (!valid) {
        runStatus_ = CLONE_BAD_FRAME;
        return;
    }
    identity_.modelCode = static_cast<uint16_t>(f.GetAt(3) << 8 | f.GetAt(4));
    identity_.subCode = static_cast<uint16_t>(f.GetAt(5) << 8 | f.GetAt(6));
    // A shorter reply than the last one must not leave that transceiver's bytes behind.
    identity_.info.fill(0);
    const uint16_t n = std::min<uint16_t>(static_cast<uint16_t>(f.GetLength() - 7), identity_.info.size());
    std::copy_n(f.GetBuffer() + 7, n, identity_.info.begin());
    identity_.infoLength = n;
    runStatus_ = CLONE_DONE;
}

void CCloneProtocol::OnDataRecord() {
    CByteString characters = lastFrame_;
    characters.Mid(3, characters.GetLength());
    CByteString bytes;
    if (runType_ != kRunRead || !cable::DecodeRecord(characters, bytes)) {
        runStatus_ = CLONE_BAD_FRAME;
        return;
    }
    bytes.Mid(0, bytes.GetLength() - 1);
    const CByteString line = HexOf(bytes);
    if (!stream_->WriteLine(std::string(reinterpret_cast<const char*>(line.GetBuffer()), line.GetLength()))) {
        runStatus_ = CLONE_FAILED;
        return;
    }
    ++recordsDone_;
}

void CCloneProtocol::OnEndRecord() {
    const CByteString& f = lastFrame_;
    const bool valid =
        runType_ == kRunRead && f.GetLength() == 3 + cable::kEndRecordText.size() &&
        std::equal(cable::kEndRecordText.begin(), cable::kEndRecordText.end(), f.GetBuffer() + 3);
    if (!valid) {
        runStatus_ = CLONE_BAD_FRAME;
        return;
    }
    runStatus_ = CLONE_DONE;
    recordsDone_ = expectedCount_;
}

void CCloneProtocol::OnWriteResult() {
    const CByteString& f = lastFrame_;
    const bool accepted =
        runType_ == kRunWrite && awaitingWriteResult_ && f.GetLength() >= 4 && f.GetAt(3) == 0;
    runStatus_ = accepted ? CLONE_DONE : CLONE_BAD_FRAME;
}

void CCloneProtocol::ShowProgress(int& shown) {
    const unsigned total = runType_ == kRunRead ? expectedCount_ : writeCount_;
    int percent = 0;
    if (recordsDone_ != 0)
        percent = total == 0
                      ? 100
                      : static_cast<int>(std::min<uint64_t>(100, uint64_t{recordsDone_} * 100 / total));
    if (percent == shown || !progress_) return;
    shown = percent;
    progress_->SetPercent(percent);
    if (progress_->CheckCancel()) runStatus_ = CLONE_CANCELLED;
}

void CCloneProtocol::Pause(std::chrono::milliseconds length) {
    const TimePoint end = clock_->Now() + length;
    for (TimePoint now = clock_->Now(); now < end; now = clock_->Now()) {
        PumpIfDue(now);
        Idle(now, end);
    }
}

void CCloneProtocol::Idle(TimePoint now, TimePoint until) {
    TimePoint wake = std::min(until, now + kWaitSlice);
    if (ui_ != nullptr) wake = std::min(wake, nextPump_);
    const auto real = clock_->ToRealTime(std::max(wake - now, IClock::Duration(0)));
    // Never a zero wait: that would spin.
    WaitForIo(std::max<std::chrono::nanoseconds>(real, 100us));
}

void CCloneProtocol::PumpIfDue(TimePoint now) {
    if (ui_ == nullptr || now < nextPump_) return;
    ui_->PumpEvents();
    nextPump_ = clock_->Now() + kPumpInterval;
}
