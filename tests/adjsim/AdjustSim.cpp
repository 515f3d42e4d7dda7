// The line side of the simulator: the pseudo-terminal, the cable's echo, pacing, the speeds and the log.
//
// The PC's speed is read from the terminal's settings. A pseudo-terminal hands bytes over at once, so
// bytes the PC wrote at one speed may still wait unread when it has already reopened the port at
// another. The master is put in packet mode and the slave in EXTPROC, so that every change of the
// settings is reported at once, ahead of the bytes still waiting; until a read finds nothing more
// waiting, a frame is taken as sent at the earlier speed when the transceiver listens there (and no
// frame has yet gone at the later one), else at the later speed.
#include "tests/adjsim/AdjustSim.h"
#include "tests/adjsim/AdjustRadio.h"
#include "tests/sim/TransceiverSim.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr uint8_t kFe = 0xFE;
constexpr uint8_t kFd = 0xFD;
constexpr size_t kMaxBody = 1024;
// Paced bytes are carried in batches at most this often, so the thread does not wake for each byte.
constexpr Steady::duration kPacedTick = std::chrono::milliseconds(1);

Steady::duration ByteTime(int rate) {
    if (rate <= 0) rate = 9600;
    return std::chrono::duration_cast<Steady::duration>(std::chrono::nanoseconds(10'000'000'000LL / rate));
}

std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}
} // namespace

// Everything the simulator's thread alone works with.
struct CAdjustSim::Line {
    explicit Line(CAdjustSim& s) : sim(s) {}

    CAdjustSim& sim;
    // What the simulator's thread reads of the configuration on every pass.
    bool paced = false;
    bool noEcho = false;
    bool split = false;
    Steady::duration splitPause{};

    // The PC's speed as last seen (Start sets the terminal to 9600). After a change, until a read finds
    // nothing more waiting, bytes sent at the speed before may still come: catching up, in window n.
    int pcRate = 9600;
    bool catchingUp = false;
    int earlierRate = 0;
    int window = 0;
    AdjSimTime noticedAt{};
    // A frame of window laterWindow has been taken at the later speed: the rest of it is too.
    int laterWindow = -1;

    // Bytes read from the terminal that the line has not yet carried to the transceiver.
    struct Arrival {
        std::vector<uint8_t> bytes;
        size_t taken = 0;
        int rate = 0;        // the PC's speed when they were read
        int earlierRate = 0; // while catching up: the speed before; else 0
        int window = 0;
    };
    std::deque<Arrival> inbox;
    // Paced: the line is busy with the PC's bytes, the last one carried ended at rxClock.
    bool rxBusy = false;
    Steady::time_point rxClock{};

    // The transceiver's receiver.
    bool inFrame = false;
    int feCount = 0;
    AdjSimTime feTime{}, startTime{};
    std::vector<uint8_t> body;

    // The transceiver's bytes still to go on the line, and everything still to go to the master.
    std::deque<AdjSimSegment> segments;
    size_t offset = 0;
    bool pausing = false, pauseDone = false;
    Steady::time_point pauseEnd{};
    bool txBusy = false;
    Steady::time_point txClock{};
    std::vector<uint8_t> toMaster;
    Steady::time_point nextSplit{};
    bool writeBlocked = false;

    Steady::time_point wakeAt{};

    void Run();
    void ReadSettings();
    void NoteRate();
    void CaughtUp();
    void ReadInput();
    void CarryInput(Steady::time_point now);
    void Take(const Arrival& a, size_t n);
    void Complete(const Arrival& a, AdjSimTime end);
    void MoveOutput(Steady::time_point now);
    void WriteMaster(Steady::time_point now);
    void Sleep();
    void WakeBy(Steady::time_point t) {
        if (t < wakeAt) wakeAt = t;
    }
};

CAdjustSim::CAdjustSim(AdjSimConfig config) : config_(std::move(config)) {
    if (config_.image.empty()) config_.image = AdjSimDefaultImage();
    if (!config_.clock) config_.clock = [] { return AdjSimClock::now(); };
}

CAdjustSim::~CAdjustSim() {
    Stop();
}

bool CAdjustSim::Start(std::string* error) {
    if (thread_.joinable()) return true;
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        Stop();
        return false;
    };
    std::string why;
    if (!sim_pty::OpenPair(9600, master_, slave_, slavePath_, why)) return fail(why);
    struct termios t {};
    if (::tcgetattr(slave_, &t) != 0) return fail(Errno("terminal settings"));
    t.c_lflag |= EXTPROC;
    int one = 1;
    if (::tcsetattr(slave_, TCSANOW, &t) != 0 || ::ioctl(master_, TIOCPKT, &one) != 0)
        return fail(Errno("packet mode"));
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_ < 0) return fail(Errno("eventfd"));
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void CAdjustSim::Stop() {
    sim_pty::StopLoop(stop_, thread_, wake_, {&slave_, &master_, &wake_});
}

void CAdjustSim::Configure(const std::function<void(AdjSimConfig&)>& change) {
    std::lock_guard lock(mutex_);
    change(config_);
    if (config_.image.empty()) config_.image = AdjSimDefaultImage();
    if (!config_.clock) config_.clock = [] { return AdjSimClock::now(); };
}

AdjSimConfig CAdjustSim::Config() const {
    std::lock_guard lock(mutex_);
    return config_;
}

void CAdjustSim::SetReadout(int channel, AdjSimReadout readout) {
    std::lock_guard lock(mutex_);
    config_.readouts[channel] = std::move(readout);
}

AdjSimLog CAdjustSim::Log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void CAdjustSim::ClearLog() {
    std::lock_guard lock(mutex_);
    log_ = {};
}

AdjSimSent CAdjustSim::Sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

bool CAdjustSim::WaitUntil(const std::function<bool(const AdjSimLog&)>& done,
                           std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return done(log_); });
}

int CAdjustSim::TransceiverRate() const {
    std::lock_guard lock(mutex_);
    return trRate_;
}

int CAdjustSim::PcRate() const {
    return master_ >= 0 ? sim_pty::ReadSpeed(master_) : 0;
}

void CAdjustSim::OnFrame(std::function<void(const AdjSimFrame&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void CAdjustSim::Run() {
    Line line(*this);
    line.Run();
}

void CAdjustSim::Line::Run() {
    while (!sim.stop_) {
        ReadSettings();
        const Steady::time_point now = Steady::now();
        wakeAt = now + 1s;
        ReadInput();
        CarryInput(now);
        MoveOutput(now);
        WriteMaster(now);
        Sleep();
    }
}

void CAdjustSim::Line::ReadSettings() {
    std::lock_guard lock(sim.mutex_);
    paced = sim.config_.paced;
    noEcho = sim.config_.faults.noEcho;
    split = sim.config_.faults.splitBytes;
    splitPause = sim.config_.faults.splitPause;
}

void CAdjustSim::Line::NoteRate() {
    const int rate = sim_pty::ReadSpeed(sim.master_);
    if (rate <= 0 || rate == pcRate) return;
    if (!catchingUp) {
        catchingUp = true;
        earlierRate = pcRate;
        ++window;
    }
    pcRate = rate;
    std::lock_guard lock(sim.mutex_);
    noticedAt = sim.config_.clock();
}

void CAdjustSim::Line::CaughtUp() {
    if (!catchingUp) return;
    catchingUp = false;
    {
        std::lock_guard lock(sim.mutex_);
        sim.log_.speeds.push_back({noticedAt, pcRate});
    }
    sim.changed_.notify_all();
}

void CAdjustSim::Line::ReadInput() {
    uint8_t buffer[4097];
    for (;;) {
        const ssize_t n = ::read(sim.master_, buffer, sizeof buffer);
        if (n <= 0) {
            // Nothing waits (a read that finds nothing has waited for what the terminal was still
            // passing on): whatever comes next was sent at the speed the line has now.
            CaughtUp();
            return;
        }
        if (buffer[0] != TIOCPKT_DATA) {
            if (buffer[0] & TIOCPKT_IOCTL) NoteRate();
            if (buffer[0] & TIOCPKT_FLUSHWRITE) {
                {
                    std::lock_guard lock(sim.mutex_);
                    ++sim.log_.counts.outputFlushes;
                }
                sim.changed_.notify_all();
            }
            continue;
        }
        NoteRate();
        inbox.push_back(
            {std::vector<uint8_t>(buffer + 1, buffer + n), 0, pcRate, catchingUp ? earlierRate : 0, window});
    }
}

void CAdjustSim::Line::CarryInput(Steady::time_point now) {
    while (!inbox.empty()) {
        Arrival& a = inbox.front();
        size_t n = a.bytes.size() - a.taken;
        if (paced) {
            const bool earlier = a.earlierRate != 0 && laterWindow != a.window;
            const Steady::duration byteTime = ByteTime(earlier ? a.earlierRate : a.rate);
            if (!rxBusy) {
                rxBusy = true;
                rxClock = now;
            }
            n = std::min(n, static_cast<size_t>((now - rxClock) / byteTime));
            rxClock += byteTime * static_cast<long>(n);
            WakeBy(std::max(rxClock + byteTime, now + kPacedTick));
        }
        if (n == 0) return;
        Take(a, n);
        a.taken += n;
        if (a.taken == a.bytes.size()) inbox.pop_front();
    }
    rxBusy = false;
}

void CAdjustSim::Line::Take(const Arrival& a, size_t n) {
    const uint8_t* bytes = a.bytes.data() + a.taken;
    if (!noEcho) toMaster.insert(toMaster.end(), bytes, bytes + n);
    AdjSimTime t;
    {
        std::lock_guard lock(sim.mutex_);
        t = sim.config_.clock();
        sim.log_.chunks.push_back({t, a.rate, std::vector<uint8_t>(bytes, bytes + n)});
        sim.log_.counts.bytesFromPc += static_cast<long long>(n);
    }
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = bytes[i];
        if (b == kFe) {
            // Every FE starts the frame anew; a run of them is its preamble.
            if (!body.empty()) {
                body.clear();
                feCount = 0;
            }
            if (feCount == 0) feTime = t;
            ++feCount;
            inFrame = true;
        } else if (b == kFd) {
            if (inFrame && !body.empty()) Complete(a, t);
            inFrame = false;
            body.clear();
            feCount = 0;
        } else if (inFrame) {
            if (body.empty()) startTime = t;
            if (body.size() < kMaxBody) body.push_back(b);
        }
    }
    sim.changed_.notify_all();
}

void CAdjustSim::Line::Complete(const Arrival& a, AdjSimTime end) {
    AdjSimFrame frame;
    frame.body = body;
    frame.leadingFe = feCount;
    frame.feTime = feTime;
    frame.start = startTime;
    frame.end = end;
    std::function<void(const AdjSimFrame&)> observer;
    {
        std::lock_guard lock(sim.mutex_);
        AdjSimLog& log = sim.log_;
        AdjSimRadio radio{sim.config_, log.counts, sim.sent_, sim.trRate_};
        const bool catching = a.earlierRate != 0 && laterWindow != a.window;
        int rate = a.rate;
        if (catching && radio.Hears(body, a.earlierRate))
            rate = a.earlierRate;
        else if (catching)
            laterWindow = a.window;
        AdjSimAnswer answer = radio.Hear(body, rate);
        // A speed change moves the rest of what is caught up with to the later speed.
        if (catching && sim.trRate_ == a.rate) laterWindow = a.window;
        frame.rate = rate;
        frame.heard = answer.heard;
        frame.understood = answer.understood;
        ++log.counts.frames;
        if (!answer.heard) ++log.counts.unheard;
        log.frames.push_back(frame);
        for (AdjSimSegment& s : answer.segments) segments.push_back(std::move(s));
        observer = sim.observer_;
    }
    if (observer) observer(frame);
}

void CAdjustSim::Line::MoveOutput(Steady::time_point now) {
    while (!segments.empty()) {
        AdjSimSegment& seg = segments.front();
        if (offset == 0 && seg.pauseMs > 0 && !pauseDone) {
            if (!pausing) {
                pausing = true;
                pauseEnd = now + std::chrono::milliseconds(seg.pauseMs);
            }
            if (now < pauseEnd) {
                WakeBy(pauseEnd);
                return;
            }
            pausing = false;
            pauseDone = true;
            txBusy = false;
        }
        if (!paced) {
            toMaster.insert(toMaster.end(), seg.bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                            seg.bytes.end());
            offset = seg.bytes.size();
        } else {
            int rate;
            {
                std::lock_guard lock(sim.mutex_);
                rate = sim.trRate_;
            }
            const Steady::duration byteTime = ByteTime(rate);
            if (!txBusy) {
                txBusy = true;
                txClock = now;
            }
            const size_t due = static_cast<size_t>((now - txClock) / byteTime);
            const size_t k = std::min(due, seg.bytes.size() - offset);
            toMaster.insert(toMaster.end(), seg.bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                            seg.bytes.begin() + static_cast<std::ptrdiff_t>(offset + k));
            offset += k;
            txClock += byteTime * static_cast<long>(k);
            if (offset < seg.bytes.size()) {
                WakeBy(std::max(txClock + byteTime, now + kPacedTick));
                return;
            }
        }
        {
            std::lock_guard lock(sim.mutex_);
            sim.log_.counts.bytesToPc += static_cast<long long>(seg.bytes.size());
            if (seg.rateAfter != 0) sim.trRate_ = seg.rateAfter;
        }
        sim.changed_.notify_all();
        segments.pop_front();
        offset = 0;
        pauseDone = false;
    }
    txBusy = false;
}

void CAdjustSim::Line::WriteMaster(Steady::time_point now) {
    writeBlocked = false;
    while (!toMaster.empty()) {
        size_t n = toMaster.size();
        if (split) {
            if (now < nextSplit) {
                WakeBy(nextSplit);
                return;
            }
            n = 1;
        }
        const ssize_t w = ::write(sim.master_, toMaster.data(), n);
        if (w > 0) {
            toMaster.erase(toMaster.begin(), toMaster.begin() + w);
            if (split) {
                nextSplit = now + splitPause;
                if (!toMaster.empty()) WakeBy(nextSplit);
                return;
            }
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        writeBlocked = true;
        return;
    }
}

void CAdjustSim::Line::Sleep() {
    pollfd fds[2] = {{sim.master_, POLLIN, 0}, {sim.wake_, POLLIN, 0}};
    if (writeBlocked) fds[0].events |= POLLOUT;
    const auto wait = std::max<Steady::duration>(wakeAt - Steady::now(), Steady::duration::zero());
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    const timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    ::ppoll(fds, 2, &ts, nullptr);
    if (fds[1].revents & POLLIN) {
        uint64_t count = 0;
        (void)!::read(sim.wake_, &count, sizeof count);
    }
}

// ---- the log

int AdjSimFrame::SubCommand() const {
    return Command() == 0xE8 && body.size() >= 8 ? body[7] : -1;
}

int AdjSimFrame::Value() const {
    return Command() == 0xE8 && body.size() >= 10 ? AdjSimHexPair(body[8], body[9]) : -1;
}

std::vector<uint8_t> AdjSimLog::Bytes() const {
    std::vector<uint8_t> all;
    for (const AdjSimChunk& c : chunks) all.insert(all.end(), c.bytes.begin(), c.bytes.end());
    return all;
}

std::vector<AdjSimFrame> AdjSimLog::FramesOf(uint8_t command, int subCommand) const {
    std::vector<AdjSimFrame> out;
    for (const AdjSimFrame& f : frames)
        if (f.Command() == command && (subCommand < 0 || f.SubCommand() == subCommand)) out.push_back(f);
    return out;
}

std::string AdjSimLog::Text(std::optional<AdjSimTime> from) const {
    std::string text;
    const AdjSimTime origin = from ? *from : frames.empty() ? AdjSimTime{} : frames.front().feTime;
    for (const AdjSimFrame& f : frames) {
        char head[96];
        const double ms = std::chrono::duration<double, std::milli>(f.start - origin).count();
        std::snprintf(head, sizeof head, "%10.3f %6d %s%s FE x%-3d", ms, f.rate, f.heard ? "heard" : "-----",
                      f.understood ? "+" : " ", f.leadingFe);
        text += head;
        for (uint8_t b : f.body) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02X", b);
            text += hex;
        }
        text += '\n';
    }
    return text;
}
