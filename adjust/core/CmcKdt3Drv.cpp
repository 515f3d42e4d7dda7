/*
 * Frames requests for the serial port, puts answers together from received chunks of any size, and
 * acts on them by work mode. Send and RetrySend go through RealSend, which leaves the driver idle
 * or awaiting an answer; read hands a finished frame to StepEvent and DispatchFrame, and
 * clone-read data goes from there into the image. task turns a wait that has run out into a repeat
 * or an error. set_workMode comes before Send, as it sets whether an answer is awaited and which
 * commands are accepted.
 */
#include "adjust/core/CmcKdt3Drv.h"

#include <algorithm>
#include <cstddef>

namespace {
constexpr uint8_t kPreamble = 0xFE;
constexpr uint8_t kEnd = 0xFD;
constexpr uint8_t kToRadio = 0xEE;
constexpr uint8_t kToPc = 0xEF;
constexpr uint8_t kCmdIdentifyAnswer = 0xE1;
constexpr uint8_t kCmdRecord = 0xE4;
constexpr uint8_t kCmdEnd = 0xE5;
constexpr uint8_t kCmdAdjust = 0xE8;
constexpr const char* kCompanyHex = "566F726E20496E632E"; // "Vorn Inc."

// Bytes from..to (numbered from 1) as hex text read as a decimal number: digits 0-9 only.
bool DecimalDigitsOnly(const ByteString& p, size_t from, size_t to) {
    for (char c : BytesToHexText(Mid(p, from, to - from + 1)))
        if (c < '0' || c > '9') return false;
    return true;
}
} // namespace

clsCmcKdt3Drv::clsCmcKdt3Drv(ICommControl& port, std::function<bool()> sendEnable, const ITickSource& ticks)
    : port_(port), sendEnable_(std::move(sendEnable)), waitTimer_(ticks) {
    Reset();
}

void clsCmcKdt3Drv::set_workMode(int16_t mode) {
    workMode_ = mode;
    // An adjust exchange starts out without an answer, so set_waitAnswer has to come after this
    // call.
    waitAnswer_ = mode == kModeIdentify || mode == kModeCloneRead;
    varLastE8Answer_.clear();
    lastEeAdr_ = 0;
    received_.assign(clsCmcEeprom::kImageSize, false);
    // A new identify starts from no answer, so a port that never opened is not taken for one.
    if (mode == kModeIdentify) ansInfo_.clear();
}

void clsCmcKdt3Drv::set_nowError(int16_t e) {
    nowError_ = e;
    // A zero or Reset clears nowError_ only; lastError_ stays until set_lastError, so the
    // sequencer can still read it once the driver is idle.
    if (e != 0) lastError_ = e;
    GoIdle();
}

bool clsCmcKdt3Drv::SendEnable() const {
    return idleFlag_ && sendEnable_() && port_.OutBufferSize() - port_.OutBufferCount() >= kSendRoom;
}

int16_t clsCmcKdt3Drv::Send(const ByteString& payload) {
    const int16_t result = RealSend(payload);
    retriesLeft_ = retryCount_;
    return result;
}

int16_t clsCmcKdt3Drv::RetrySend() {
    if (retriesLeft_ < 1) return 1;
    // GoIdle lets RealSend pass its idle and empty-frame tests. It zeroes retryCount_, but the
    // repeats still due are held in retriesLeft_.
    GoIdle();
    const int16_t result = RealSend(lastRequest_);
    --retriesLeft_;
    return result;
}

int16_t clsCmcKdt3Drv::RealSend(const ByteString& payload) {
    if (!SendEnable() || !txFrame_.empty()) return 1;
    lastRequest_ = payload;
    ByteString frame{kPreamble, kPreamble, kToRadio, kToPc};
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(kEnd);
    // The sub-command is the sixth payload byte, after E8 and two bytes each of model and
    // sub-code; in the answer two address bytes put it at p[7], where CheckPacket compares it.
    if (workMode_ == kModeAdjust && payload.size() >= 6) e8SubCommand_ = payload[5];
    port_.Output(frame);
    txFrame_ = frame;
    idleFlag_ = false;
    if (waitEcho()) {
        rxState_ = kRxEcho;
        running_ = true;
    } else {
        GoIdle();
    }
    // The echo step is not waited for: the echo comes back later and is dropped as a frame to the
    // transceiver.
    StepEvent();
    if (!waitAnswer_) GoIdle();
    return 0;
}

void clsCmcKdt3Drv::SendFE(int n) {
    txFrame_.insert(txFrame_.end(), static_cast<size_t>(std::max(n, 0)), kPreamble);
    port_.Output(txFrame_);
}

void clsCmcKdt3Drv::Append(ByteString::const_iterator from, ByteString::const_iterator to) {
    rxBuffer_.insert(rxBuffer_.end(), from, to);
    if (rxBuffer_.size() > kRxLimit)
        rxBuffer_.erase(rxBuffer_.begin(), rxBuffer_.end() - static_cast<std::ptrdiff_t>(kRxLimit));
}

void clsCmcKdt3Drv::read(ByteString v) {
    while (!v.empty()) {
        // Tested on each round, because a finished frame can end the exchange, and the rest of the
        // chunk is then dropped.
        if (rxState_ != kRxAnswer) return;
        const auto fe = std::find(v.begin(), v.end(), kPreamble);
        const auto fd = std::find(v.begin(), v.end(), kEnd);
        bool complete = false;
        if (fe == v.end() || (fd != v.end() && fd < fe)) {
            // Bytes of an open frame, up to its end if it comes. Without an open frame they are noise
            // (the tail of a frame cut off when the port opened, say): dropped up to the next frame,
            // which is kept.
            if (!frameOpen_) {
                if (fe == v.end()) return;
                v.erase(v.begin(), fe);
                continue;
            }
            if (fd != v.end()) {
                Append(v.begin(), fd);
                v.erase(v.begin(), fd + 1);
                complete = true;
            } else {
                Append(v.begin(), v.end());
                v.clear();
            }
        } else {
            // A preamble begins the frame afresh: bytes gathered before it are thrown away, and
            // the second FE of a pair just clears an empty buffer.
            v.erase(v.begin(), fe + 1);
            rxBuffer_.clear();
            frameOpen_ = true;
        }
        if (complete) {
            StepEvent();
            rxBuffer_.clear();
            frameOpen_ = false;
        }
    }
}

void clsCmcKdt3Drv::StepEvent() {
    if (rxState_ == kRxEcho) {
        if (waitAnswer_)
            SetWaitState(kRxAnswer);
        else
            GoIdle();
    } else if (rxState_ == kRxAnswer) {
        varLastE8Answer_ = rxBuffer_;
        if (DispatchFrame(rxBuffer_) == 0) GoIdle();
    }
}

int16_t clsCmcKdt3Drv::DispatchFrame(const ByteString& p) {
    if (p.size() < 3) return 1;
    // The echo of a request starts EE EF, the other way round, and is turned down here; a result
    // of 1 keeps the driver waiting for the real answer.
    if (p[0] != kToPc || p[1] != kToRadio) return 1;
    const uint8_t command = p[2];
    const bool expected = (command == kCmdIdentifyAnswer && workMode_ == kModeIdentify) ||
                          ((command == kCmdRecord || command == kCmdEnd) && workMode_ == kModeCloneRead) ||
                          (command == kCmdAdjust && workMode_ == kModeAdjust);
    if (!expected) return 1;
    if (!CheckPacket(p)) {
        set_nowError(kErrIllegalData);
        return 0;
    }
    switch (command) {
    case kCmdIdentifyAnswer:
        ansInfo_ = p;
        return 0;
    case kCmdRecord:
        // A record that passes the check restarts the wait, so the limit applies to the gap
        // between records and not to the whole read.
        waitTimer_.set_counter(kAnswerWait);
        StoreDataRecord(p);
        return 1;
    case kCmdEnd:
        // The end of a read that left a byte of the image unsent is not a finished read.
        if (!ImageComplete()) set_nowError(kErrIllegalData);
        return 0;
    default: // adjust answer
        varLastE8Answer_ = Mid(p, 4);
        return 0;
    }
}

bool clsCmcKdt3Drv::CheckPacket(const ByteString& p) const {
    const size_t length = p.size();
    switch (p[2]) {
    case kCmdIdentifyAnswer:
        return length >= 7 && DecimalDigitsOnly(p, 4, 7);
    case kCmdRecord: {
        // Three header bytes, four address digits, two count digits, 2n data digits and two
        // checksum digits make 11 + 2n bytes, which is odd and at least 13. With address 0010,
        // count 01 and data 05 the sum is 16 hex, the checksum EA brings it to 100 hex, and (13 -
        // 11) / 2 = 1 matches the count.
        if (length % 2 == 0 || length < 13) return false;
        unsigned sum = 0;
        for (size_t i = 4; i + 1 <= length; i += 2) {
            if (!IsHexDigit(p[i - 1]) || !IsHexDigit(p[i])) return false;
            sum += static_cast<unsigned>(HexDigitValue(p[i - 1]) * 16 + HexDigitValue(p[i]));
        }
        if (sum % 256 != 0) return false;
        return HexBytesToInt(Mid(p, 8, 2)) == static_cast<int16_t>((length - 11) / 2);
    }
    case kCmdEnd:
        return BytesToHexText(Mid(p, 4)) == kCompanyHex;
    case kCmdAdjust:
        return length >= 8 && DecimalDigitsOnly(p, 4, 7) && p[7] == e8SubCommand_;
    default:
        return false;
    }
}

void clsCmcKdt3Drv::StoreDataRecord(const ByteString& p) {
    const int32_t address = HexBytesToInt(Mid(p, 4, 4));
    const int32_t n = HexBytesToInt(Mid(p, 8, 2));
    ByteString data;
    for (int32_t k = 0; k < n; ++k)
        data.push_back(static_cast<uint8_t>(HexBytesToInt(Mid(p, 10 + 2 * k, 2))));
    if (!myEep_ || myEep_->WriteBlock(address, data) != 0) {
        set_nowError(kErrDataOverflow);
        return;
    }
    lastEeAdr_ = address + n - 1;
    // Records may repeat or come in any order; ImageComplete only asks that no byte is missing.
    for (int32_t a = address; a < address + n && a < static_cast<int32_t>(received_.size()); ++a)
        received_[a] = true;
}

bool clsCmcKdt3Drv::ImageComplete() const {
    return std::all_of(received_.begin(), received_.end(), [](bool b) { return b; });
}

void clsCmcKdt3Drv::task() {
    // With two retries set, a request goes out three times, and the third wait to run out gives
    // kErrNoAnswer; a repeat that cannot be sent gives the same error at once.
    if (rxState_ == kRxAnswer && waitTimer_.counter() == 0 && RetrySend() == 1) set_nowError(kErrNoAnswer);
}

void clsCmcKdt3Drv::Reset() {
    GoIdle();
    ClearRxBuffer();
    nowError_ = 0;
}

void clsCmcKdt3Drv::ClearRxBuffer() {
    rxBuffer_.clear();
    frameOpen_ = false;
}

void clsCmcKdt3Drv::SetWaitState(int16_t s) {
    rxState_ = s;
    if (s == kRxAnswer) waitTimer_.set_counter(kAnswerWait);
}

void clsCmcKdt3Drv::GoIdle() {
    rxState_ = kRxIdle;
    txFrame_.clear();
    running_ = false;
    retryCount_ = 0;
    idleFlag_ = true;
}
