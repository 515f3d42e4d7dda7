/*
 * Plays a transceiver at the far end of a pseudo-terminal, on one thread that the simulator starts
 * and joins. Each pass of Run reads what the PC sent, puts it in toMaster as echo and hands it to
 * Receive, which cuts out frames for OnFrame to serve. Replies wait in trQueue until MoveToLine
 * passes them to toMaster at the line's pace, and WriteMaster gives them to the terminal.
 * Configuration and statistics are shared under the simulator's mutex, while the queues and the
 * receiver's state belong to the thread alone.
 */
#include "tests/sim/TransceiverSim.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {
constexpr uint8_t FE = 0xFE;
constexpr uint8_t FD = 0xFD;
// A frame's body names its receiver first, then its sender: TR, PC comes from the PC and PC, TR
// goes to it.
constexpr uint8_t PC = 0xEF;
constexpr uint8_t TR = 0xEE;
// Holds neither FE nor FD, so after a frame it can neither open nor close another.
const uint8_t kGarbage[] = {0x00, 0x31, 0x7F, 0xEF, 0xEE, 0xE1, 0x0D, 0x0A};

std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : bytes) {
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 15]);
    }
    return s;
}

// Lower-case letters give -1 too, so DecodeHex refuses them.
int HexValue(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict: what a correct sender produces, nothing else.
bool DecodeHex(const std::vector<uint8_t>& text, size_t from, std::vector<uint8_t>& out) {
    // The caller keeps `from` within the text, as the subtraction is unsigned. Nothing left to
    // decode gives an empty result and true.
    if ((text.size() - from) % 2 != 0) return false;
    out.clear();
    for (size_t i = from; i < text.size(); i += 2) {
        int hi = HexValue(text[i]), lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return true;
}

// A byte takes ten bits on the line with its start and stop bits: at 9600 that is 1,041,666 ns. A
// speed that could not be read arrives as 0 and counts as 9600, which also avoids dividing by
// zero.
Clock::duration ByteTime(int rate) {
    if (rate <= 0) rate = 9600;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(10'000'000'000LL / rate));
}
} // namespace

// Everything the simulator's thread works with; the shared state stays behind the simulator's mutex.
struct CTransceiverSim::Impl {
    explicit Impl(CTransceiverSim& s) : sim(s) {}

    CTransceiverSim& sim;
    std::vector<uint8_t> toMaster; // echo and transceiver bytes the master has not taken yet
    std::deque<uint8_t> trQueue;   // transceiver bytes still to go on the line
    bool rxActive = false;
    // When the next byte from the PC is due; it means something only while rxActive is set. txNext
    // and txActive work alike for the other direction.
    Clock::time_point rxNext{};
    bool txActive = false;
    Clock::time_point txNext{};
    Clock::time_point nextNoise{};
    // Receiver of the transceiver.
    bool collecting = false;
    int feRun = 0;
    // The length of the FE run before the current body, kept for the statistics because feRun is
    // back at 0 by the time the frame ends.
    int leadingFe = 0;
    std::vector<uint8_t> body;
    // Write in progress.
    bool writing = false;
    int goodRecords = 0;
    int badRecords = 0;
    // Records of a write go into this copy; the real image changes only when FinishWrite accepts
    // the whole.
    std::vector<uint8_t> newImage;
    bool revertWhenSent = false;

    void Run();
    void Receive(const uint8_t* bytes, size_t n, bool garbled);
    void OnFrame(); // caller holds the mutex
    void SendFrame(std::vector<uint8_t> frameBody);
    void ServeIdentify();
    void ServeRead();
    void TakeRecord(const std::vector<uint8_t>& payload);
    void FinishWrite(const std::vector<uint8_t>& payload);
    bool OwnCodes(const std::vector<uint8_t>& payload) const;
    void MoveToLine(Clock::time_point now);
    void WriteMaster();
};

CTransceiverSim::CTransceiverSim(SimConfig config) : config_(std::move(config)) {
    trRate_ = config_.initialRate;
}

CTransceiverSim::~CTransceiverSim() {
    Stop();
}

bool CTransceiverSim::Start() {
    if (thread_.joinable()) return true;
    // Whoever started the simulator learns at once why there is none (a machine without /dev/pts).
    auto fail = [this](const char* what) {
        // errno is printed before Stop, whose own system calls could change it.
        std::fprintf(stderr, "transceiver simulator: %s: %s\n", what, std::strerror(errno));
        Stop();
        return false;
    };
    std::string error;
    if (!sim_pty::OpenPair(config_.initialRate, master_, slave_, slavePath_, error)) {
        std::fprintf(stderr, "transceiver simulator: %s\n", error.c_str());
        Stop();
        return false;
    }
    // Lets Stop end a ppoll at once instead of waiting for its timeout.
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_ < 0) return fail("cannot set up the pseudo-terminal");
    // Must come before the thread starts: after an earlier Stop the flag is still set and the loop
    // would end immediately.
    stop_ = false;
    thread_ = std::thread([this] { Loop(); });
    return true;
}

void CTransceiverSim::Stop() {
    // The thread is joined before the descriptors are closed, so it never works on a closed one.
    // They become -1, which makes a second call harmless. Not to be called from the thread itself,
    // which cannot join itself.
    sim_pty::StopLoop(stop_, thread_, wake_, {&slave_, &master_, &wake_});
}

// `change` runs with the mutex held, so it must not call methods here that lock it again.
void CTransceiverSim::Configure(const std::function<void(SimConfig&)>& change) {
    std::lock_guard lock(mutex_);
    change(config_);
}

SimConfig CTransceiverSim::Config() const {
    std::lock_guard lock(mutex_);
    return config_;
}

SimStats CTransceiverSim::Stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

std::vector<uint8_t> CTransceiverSim::Image() const {
    std::lock_guard lock(mutex_);
    return config_.image;
}

int CTransceiverSim::TransceiverRate() const {
    return trRate_;
}

int CTransceiverSim::PcRate() const {
    // Asked at the master end, the terminal reports the speed that the program set at the slave
    // end.
    return master_ >= 0 ? sim_pty::ReadSpeed(master_) : 0;
}

// The callback later runs on the simulator's thread with the mutex held, so it must not call
// Image, Stats or another method that locks it.
void CTransceiverSim::OnImageWritten(std::function<void(const std::vector<uint8_t>&)> callback) {
    std::lock_guard lock(mutex_);
    onWritten_ = std::move(callback);
}

void CTransceiverSim::Loop() {
    // Lives as long as the thread, so each start begins with empty queues and no half-received
    // frame.
    Impl impl(*this);
    impl.Run();
}

void CTransceiverSim::Impl::Run() {
    uint8_t buffer[4096];
    const Clock::time_point started = Clock::now();
    nextNoise = started;
    while (!sim.stop_) {
        // A copy for this pass, so that the mutex is not held during input, output or sleep.
        struct {
            bool paced;
            int initialRate;
            SimFaults faults;
        } cfg;
        bool frozen = false; // the line stays full: nothing more is taken from it
        {
            std::lock_guard lock(sim.mutex_);
            cfg.paced = sim.config_.paced;
            cfg.initialRate = sim.config_.initialRate;
            cfg.faults = sim.config_.faults;
            // Counts good records over all writes: with stallAt 3, nothing more is read once the
            // third has been taken.
            frozen = cfg.faults.stallAt > 0 && sim.stats_.recordsReceived >= cfg.faults.stallAt;
        }
        const Clock::time_point now = Clock::now();

        // A lone FD now and then, as from a noisy line.
        const bool noisy =
            cfg.faults.fdNoiseMs > 0 && (cfg.faults.fdNoiseForMs == 0 ||
                                         now < started + std::chrono::milliseconds(cfg.faults.fdNoiseForMs));
        if (noisy && now >= nextNoise) {
            // Replies are queued whole, so the FD lands between frames in the queue and not inside
            // one.
            trQueue.push_back(FD);
            nextNoise = now + std::chrono::milliseconds(cfg.faults.fdNoiseMs);
        }

        // From the PC: what the line has carried by now.
        const int pcRate = sim_pty::ReadSpeed(sim.master_);
        size_t allowed = frozen ? 0 : sizeof buffer;
        if (cfg.paced && !frozen) {
            allowed = 0;
            // One byte is due at rxNext and another for each full byte time since. At 9600, 3 ms
            // past rxNext gives 1 + 2 = 3 bytes.
            if (rxActive && now >= rxNext)
                allowed = std::min<size_t>(sizeof buffer, 1 + (now - rxNext) / ByteTime(pcRate));
        }
        if (allowed > 0) {
            ssize_t n = ::read(sim.master_, buffer, allowed);
            if (n > 0) {
                // The PC hears its own bytes, garbled or not. They go in ahead of Receive, so the
                // echo of a request precedes its reply.
                if (!cfg.faults.noEcho) toMaster.insert(toMaster.end(), buffer, buffer + n);
                const bool garbled = pcRate != sim.trRate_;
                {
                    std::lock_guard lock(sim.mutex_);
                    sim.stats_.bytesFromPc += n;
                    sim.stats_.lastPcRate = pcRate;
                    if (garbled) sim.stats_.garbledBytes += n;
                }
                Receive(buffer, static_cast<size_t>(n), garbled);
                // Counted from the planned time and not from now, so late wake-ups do not slow the
                // line down.
                if (cfg.paced) rxNext += ByteTime(pcRate) * n;
                // Fewer bytes than allowed means the sender has paused. The clock stops here, or
                // the idle time would later let a burst through at once.
                if (cfg.paced && static_cast<size_t>(n) < allowed) rxActive = false;
            } else if (cfg.paced) {
                rxActive = false;
            }
        }

        MoveToLine(now);
        WriteMaster();

        // Back at the starting rate once a clone is over and its last byte has gone.
        if (revertWhenSent && trQueue.empty()) {
            revertWhenSent = false;
            // Any earlier, the rest of the reply would be paced at the wrong rate. From now on the
            // PC is heard only at the starting rate.
            sim.trRate_ = cfg.initialRate;
        }

        // Sleep until something can happen.
        Clock::duration wait = 50ms;
        // Only Stop writes to wake_, and the loop ends after that, so it is never read empty.
        pollfd fds[2] = {{sim.master_, 0, 0}, {sim.wake_, POLLIN, 0}};
        // Input is watched only when it may be read at once. Bytes waiting for their time, or left
        // on a frozen line, would end every ppoll immediately and keep the thread spinning.
        if (!frozen && (!cfg.paced || !rxActive)) fds[0].events |= POLLIN;
        if (!toMaster.empty()) fds[0].events |= POLLOUT;
        const Clock::time_point after = Clock::now();
        // At least 1 ms, so at high speeds several bytes are taken per pass: at 38400 a byte lasts
        // about 0.26 ms.
        if (cfg.paced && rxActive) wait = std::min(wait, std::max<Clock::duration>(rxNext - after, 1ms));
        if (txActive) {
            // Without pacing only splitBytes gets here, and its 150 µs steps are shorter than the
            // 1 ms floor.
            Clock::duration floor = cfg.paced ? Clock::duration(1ms) : Clock::duration(0);
            wait = std::min(wait, std::max<Clock::duration>(txNext - after, floor));
        } else if (!trQueue.empty()) {
            wait = 0ms;
        }
        if (noisy) wait = std::min(wait, std::max<Clock::duration>(nextNoise - after, 0ms));
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
        const timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        int r = ::ppoll(fds, 2, &ts, nullptr);
        if (r > 0 && (fds[0].revents & POLLIN) && cfg.paced && !rxActive) {
            rxActive = true;
            // The first byte after a pause counts as received one byte time after it was noticed.
            rxNext = Clock::now() + ByteTime(sim_pty::ReadSpeed(sim.master_));
        }
        // Hang-up and error are reported even when not asked for, so without this pause the loop
        // would spin.
        if (r > 0 && (fds[0].revents & (POLLHUP | POLLERR))) std::this_thread::sleep_for(1ms);
    }
}

void CTransceiverSim::Impl::Receive(const uint8_t* bytes, size_t n, bool garbled) {
    // Held for the whole block: OnFrame and all it calls use the configuration and statistics
    // directly and must not lock again.
    std::lock_guard lock(sim.mutex_);
    if (garbled) {
        // At another rate the transceiver hears noise: nothing it could take for a frame.
        collecting = false;
        body.clear();
        feRun = 0;
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = bytes[i];
        // An FE always starts afresh, even inside a body. FE FE EE EF E0 FD gives leadingFe 2 and
        // the body EE EF E0.
        if (b == FE) {
            ++feRun;
            collecting = true;
            body.clear();
        } else if (b == FD) {
            if (collecting && !body.empty()) OnFrame();
            collecting = false;
            body.clear();
            feRun = 0;
        } else if (collecting) {
            if (body.empty()) leadingFe = feRun;
            feRun = 0;
            body.push_back(b);
        }
    }
}

// Codes are compared high byte first, 0x1234 as 12 34. Bytes after the first four are left to the
// caller.
bool CTransceiverSim::Impl::OwnCodes(const std::vector<uint8_t>& p) const {
    const SimConfig& c = sim.config_;
    return p.size() >= 4 && p[0] == (c.modelCode >> 8) && p[1] == (c.modelCode & 0xFF) &&
           p[2] == (c.subCode >> 8) && p[3] == (c.subCode & 0xFF);
}

void CTransceiverSim::Impl::OnFrame() {
    if (body.size() < 3 || body[0] != TR || body[1] != PC) return;
    // Recorded before the `silent` check, so the statistics show requests that get no answer.
    sim.stats_.frames.push_back({leadingFe, body});
    const SimConfig& c = sim.config_;
    const uint8_t command = body[2];
    const std::vector<uint8_t> payload(body.begin() + 3, body.end());
    if (c.faults.silent) return;
    switch (command) {
    case 0xE0:
        ++sim.stats_.identifies;
        ServeIdentify();
        break;
    case 0xE2:
        if (!OwnCodes(payload)) break;
        ++sim.stats_.reads;
        ServeRead();
        break;
    case 0xE3:
        if (!OwnCodes(payload)) break;
        ++sim.stats_.writes;
        writing = true;
        goodRecords = badRecords = 0;
        // Starts from the present image, so addresses that no record covers keep their contents. A
        // repeated request starts the write over.
        newImage = c.image;
        break;
    case 0xE4:
        if (writing) TakeRecord(payload);
        break;
    case 0xE5:
        if (writing) FinishWrite(payload);
        break;
    case 0xE8: {
        // Four code bytes, 0x01 and two hex digits make 7. The digits "1A" decode to 0x1A, which
        // RateOfCode turns into 14400; an unknown code changes nothing.
        if (!OwnCodes(payload) || payload.size() != 7 || payload[4] != 0x01) break;
        std::vector<uint8_t> code;
        if (!DecodeHex(payload, 5, code) || code.size() != 1) break;
        const int rate = sim_pty::RateOfCode(code[0]);
        if (rate == 0) break;
        ++sim.stats_.speedChanges;
        // Takes effect without a reply; bytes read later at the old rate count as garbled.
        if (!c.faults.stayAt9600) sim.trRate_ = rate;
        break;
    }
    default:
        break;
    }
}

void CTransceiverSim::Impl::SendFrame(std::vector<uint8_t> frameBody) {
    const SimFaults& f = sim.config_.faults;
    auto put = [&](const std::vector<uint8_t>& b) {
        for (int i = 0; i < 2 + f.extraPreamble; ++i) trQueue.push_back(FE);
        trQueue.insert(trQueue.end(), b.begin(), b.end());
        trQueue.push_back(FD);
        if (f.garbage) trQueue.insert(trQueue.end(), std::begin(kGarbage), std::end(kGarbage));
    };
    put(frameBody);
}

void CTransceiverSim::Impl::ServeIdentify() {
    const SimConfig& c = sim.config_;
    // Addressed as from the PC, so it resembles an echo and not the reply that follows.
    if (c.faults.strayPcFrame) SendFrame({TR, PC, 0xE0, 0x23, 0x36, 0x00, 0x00});
    std::vector<uint8_t> reply = {PC,
                                  TR,
                                  0xE1,
                                  static_cast<uint8_t>(c.modelCode >> 8),
                                  static_cast<uint8_t>(c.modelCode & 0xFF),
                                  static_cast<uint8_t>(c.subCode >> 8),
                                  static_cast<uint8_t>(c.subCode & 0xFF)};
    reply.insert(reply.end(), c.info.begin(), c.info.end());
    if (c.faults.highInfoByte) reply.push_back(0xF3);
    // Only shortens, counting from the first address byte: 3 leaves just PC, TR and 0xE1. A
    // negative value leaves the reply whole.
    if (c.faults.identifyLength >= 0 && static_cast<size_t>(c.faults.identifyLength) < reply.size())
        reply.resize(static_cast<size_t>(c.faults.identifyLength));
    SendFrame(reply);
}

void CTransceiverSim::Impl::ServeRead() {
    const SimConfig& c = sim.config_;
    const SimFaults& f = c.faults;
    if (f.strayPcFrame) SendFrame({TR, PC, 0xE2, 0x23, 0x36, 0x01, 0x00});
    // Stands in for the records and the end frame alike, and the rate is not set back afterwards.
    if (!f.readReply.empty()) {
        SendFrame(f.readReply);
        return;
    }
    int k = 0;
    for (uint32_t address = c.readFirst; address <= c.readLast && address < c.image.size();) {
        // Records count from 1, so a fault field of 0 matches none.
        ++k;
        // The last record may be shorter: with recordSize 32, address 0x40 and readLast 0x4F it
        // holds 16 bytes. recordSize must be 1 to 255, since the count is one byte and 0 would
        // never advance.
        const uint32_t n = std::min<uint32_t>({static_cast<uint32_t>(c.recordSize), c.readLast - address + 1,
                                               static_cast<uint32_t>(c.image.size()) - address});
        std::vector<uint8_t> bytes = {static_cast<uint8_t>(address >> 8),
                                      static_cast<uint8_t>(address & 0xFF), static_cast<uint8_t>(n)};
        bytes.insert(bytes.end(), c.image.begin() + address, c.image.begin() + address + n);
        // Removed before the checksum is formed, so the count is the only thing wrong.
        if (f.badCountAt == k) bytes.pop_back();
        unsigned sum = 0;
        for (uint8_t b : bytes) sum += b;
        // Makes the whole record add up to 0 modulo 256: 00 10 02 05 06 sums to 0x1D, so the
        // checksum is 0xE3.
        uint8_t checksum = static_cast<uint8_t>(-sum);
        if (f.badChecksumAt == k) checksum ^= 0x01;
        bytes.push_back(checksum);
        std::string text = Hex(bytes);
        if (f.lowerCaseAt == k)
            std::transform(text.begin(), text.end(), text.begin(), [](char ch) { return std::tolower(ch); });
        std::vector<uint8_t> frame = {PC, TR, 0xE4};
        frame.insert(frame.end(), text.begin(), text.end());
        // Past the three head bytes and the six digits of address and count, this hits the first
        // digit of the data.
        if (f.highByteAt == k) frame[3 + 6] = 0xF5;
        SendFrame(frame);
        ++sim.stats_.recordsSent;
        address += n;
        if (f.endAfter == k) break;
    }
    std::vector<uint8_t> end = {PC, TR, 0xE5};
    end.insert(end.end(), f.endText.begin(), f.endText.end());
    SendFrame(end);
    revertWhenSent = true;
}

void CTransceiverSim::Impl::TakeRecord(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> bytes;
    // The shortest record has two address bytes, a count and a checksum.
    bool ok = DecodeHex(payload, 0, bytes) && bytes.size() >= 4;
    if (ok) {
        unsigned sum = 0;
        for (uint8_t b : bytes) sum += b;
        const uint32_t address = static_cast<uint32_t>(bytes[0]) << 8 | bytes[1];
        const uint32_t n = bytes[2];
        // The count must match the bytes present and the range must fit the image, which keeps the
        // copy below within bounds.
        ok = (sum & 0xFF) == 0 && n == bytes.size() - 4 && address + n <= newImage.size();
        if (ok) std::copy_n(bytes.begin() + 3, n, newImage.begin() + address);
    }
    if (ok) {
        ++goodRecords;
        ++sim.stats_.recordsReceived;
    } else {
        ++badRecords;
        ++sim.stats_.badRecords;
    }
}

void CTransceiverSim::Impl::FinishWrite(const std::vector<uint8_t>& payload) {
    writing = false;
    const SimFaults& f = sim.config_.faults;
    const std::string text(payload.begin(), payload.end());
    const bool good = badRecords == 0 && text == "Vorn Inc.";
    // Set before the early returns, so the rate goes back even when no result is sent.
    revertWhenSent = true;
    if (f.noWriteResult) return;
    if (f.strayPcFrame) SendFrame({TR, PC, 0xE3, 0x23, 0x36, 0x01, 0x00});
    if (f.writeResultMissing) {
        SendFrame({PC, TR, 0xE6});
        return;
    }
    // The configured result applies only to a good write and can still refuse it, since only 0x00
    // replaces the image.
    const uint8_t result = good ? f.writeResult : 0x01;
    SendFrame({PC, TR, 0xE6, result});
    if (result == 0x00) {
        sim.config_.image = newImage;
        ++sim.stats_.writesAccepted;
        // Runs before the result frame leaves the queue, so it has finished when the PC reads the
        // result.
        if (sim.onWritten_) sim.onWritten_(newImage);
    }
}

void CTransceiverSim::Impl::MoveToLine(Clock::time_point now) {
    bool paced, split;
    {
        std::lock_guard lock(sim.mutex_);
        paced = sim.config_.paced;
        split = sim.config_.faults.splitBytes;
    }
    if (trQueue.empty()) {
        txActive = false;
        return;
    }
    // Pacing wins over splitting; with neither, the whole queue moves at once.
    const Clock::duration byteTime = paced   ? ByteTime(sim.trRate_)
                                     : split ? Clock::duration(150us)
                                             : Clock::duration(0);
    if (byteTime == Clock::duration(0)) {
        std::lock_guard lock(sim.mutex_);
        sim.stats_.bytesToPc += static_cast<long long>(trQueue.size());
        toMaster.insert(toMaster.end(), trQueue.begin(), trQueue.end());
        trQueue.clear();
        return;
    }
    if (!txActive) {
        txActive = true;
        txNext = now + byteTime;
        return;
    }
    if (now < txNext) return;
    // As for reception: at 19200, 1.2 ms past txNext gives 1 + 2 = 3 bytes.
    size_t k = std::min<size_t>(trQueue.size(), 1 + (now - txNext) / byteTime);
    if (split) k = 1;
    toMaster.insert(toMaster.end(), trQueue.begin(), trQueue.begin() + static_cast<std::ptrdiff_t>(k));
    trQueue.erase(trQueue.begin(), trQueue.begin() + static_cast<std::ptrdiff_t>(k));
    txNext += byteTime * static_cast<long>(k);
    // A late split byte starts a new interval, so the missed ones are not made up in a burst.
    if (split && txNext < now) txNext = now + byteTime;
    {
        std::lock_guard lock(sim.mutex_);
        sim.stats_.bytesToPc += static_cast<long long>(k);
    }
    if (trQueue.empty()) txActive = false;
}

void CTransceiverSim::Impl::WriteMaster() {
    while (!toMaster.empty()) {
        ssize_t n = ::write(sim.master_, toMaster.data(), toMaster.size());
        if (n > 0) {
            toMaster.erase(toMaster.begin(), toMaster.begin() + n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The terminal is full or failed: the rest stays in toMaster, and Run waits for room with
        // POLLOUT.
        break;
    }
}
