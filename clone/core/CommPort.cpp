#include "clone/core/CommPort.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr size_t kReadChunk = 256;
constexpr unsigned kDefaultInLimit = 4096;
// How long an input found empty counts as empty for callers that do not poll.
constexpr auto kDryTime = std::chrono::milliseconds(1);
} // namespace

// ---- CCommDeviceMap

CCommDeviceMap::CCommDeviceMap() {
    for (unsigned port = 1; port <= kPortCount; ++port) devices_[port - 1] = DefaultDevice(port);
}

std::string CCommDeviceMap::DefaultDevice(unsigned port) {
    if (port < 1 || port > kPortCount) return {};
    return "/dev/ttyS" + std::to_string(port - 1);
}

void CCommDeviceMap::SetDevice(unsigned port, std::string path) {
    if (port < 1 || port > kPortCount) return;
    devices_[port - 1] = path.empty() ? DefaultDevice(port) : std::move(path);
}

std::string CCommDeviceMap::GetDevice(unsigned port) const {
    if (port < 1 || port > kPortCount) return {};
    return devices_[port - 1];
}

std::optional<std::string> CCommDeviceMap::Resolve(std::string_view name) const {
    if (name.size() < 4 || name.substr(0, 3) != "COM") return std::nullopt;
    name.remove_prefix(3);
    if (name.back() == ':') name.remove_suffix(1);
    unsigned port = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), port);
    if (ec != std::errc() || end != name.data() + name.size() || port < 1 || port > kPortCount)
        return std::nullopt;
    return devices_[port - 1];
}

// ---- CCommPort

CCommPort::~CCommPort() {
    CCommPort::Close();
}

bool CCommPort::Open(const char* name, int baud, unsigned queueSize) {
    if (handle_ != kInvalidHandle) return true;
    portName_ = name != nullptr ? std::string(name).substr(0, 255) : std::string();
    baud_ = baud;
    int handle = OpenPort(portName_.c_str(), baud, queueSize);
    if (handle == kInvalidHandle) {
        Close();
        return false;
    }
    handle_ = handle;
    queueSize_ = queueSize;
    inLimit_ = queueSize != 0 ? queueSize : kDefaultInLimit;
    return true;
}

int CCommPort::OpenPort(const char* name, int baud, unsigned queueSize) {
    std::optional<std::string> device = devices_.Resolve(name != nullptr ? name : "");
    // Only a terminal is a port: a missing path, a regular file or a folder all fail alike, and only
    // character devices are opened at all, so that no other kind of file is touched.
    struct stat st {};
    if (!device || device->empty() || ::stat(device->c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) {
        ReportError(" not Open ", ENOENT);
        return kInvalidHandle;
    }
    // Non-blocking: the open must not wait for a carrier, no read or write may wait for the line.
    int fd = ::open(device->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        ReportError(" not Open ", errno);
        return kInvalidHandle;
    }
    // The file opened is the one checked, whatever the path has become meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(fd)) {
        ReportError(" not Open ", ENOTTY);
        CloseHandle(fd);
        return kInvalidHandle;
    }
    // One program per port, as with an exclusive open: a flock against programs that take one (the
    // lock goes with the descriptor), and an exclusive terminal against those that do not.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ReportError(" not Open ", EBUSY);
        CloseHandle(fd);
        return kInvalidHandle;
    }
    if (!serial_line::SaveSettings(fd, found_)) {
        CloseHandle(fd);
        return kInvalidHandle;
    }
    if (!serial_line::TakeExclusive(fd)) {
        ReportError(" not Open ", EBUSY);
        CloseHandle(fd);
        return kInvalidHandle;
    }
    exclusive_ = true;
    DiscardQueues();
    in_.reserve(queueSize);
    out_.reserve(queueSize);
    serial_line::Purge(fd);
    if (!serial_line::SetRaw8N1(fd, baud)) {
        ReportError(" invarid setting ", errno);
        ReleaseLine(fd);
        CloseHandle(fd);
        return kInvalidHandle;
    }
    // The state in which the cloning cable works.
    serial_line::SetDtr(fd, false);
    serial_line::SetRts(fd, true);
    return fd;
}

void CCommPort::Close() {
    if (handle_ == kInvalidHandle) return;
    serial_line::Purge(handle_);
    DiscardQueues();
    ReleaseLine(handle_);
    CloseHandle(handle_);
    handle_ = kInvalidHandle;
}

void CCommPort::ReleaseLine(int fd) {
    // A line left raw at the transfer's speed would be no use to whatever uses the device next (a
    // terminal named as the device stays the user's terminal).
    if (!exclusive_) return;
    serial_line::RestoreSettings(fd, found_);
    serial_line::ReleaseExclusive(fd);
    exclusive_ = false;
}

void CCommPort::CloseHandle(int handle) {
    if (handle != kInvalidHandle) ::close(handle);
}

int CCommPort::Write(const uint8_t* bytes, size_t count) {
    if (handle_ == kInvalidHandle) return 0;
    if (outHead_ == out_.size()) {
        out_.clear();
        outHead_ = 0;
    }
    out_.insert(out_.end(), bytes, bytes + count);
    writeFailed_ = false;
    outBlocked_ = false;
    PumpOut();
    return writeFailed_ ? 0 : 1;
}

int CCommPort::Read(uint8_t* buffer, size_t max, uint32_t* got) {
    if (got != nullptr) *got = 0;
    if (handle_ == kInvalidHandle) return 0;
    if (InQueued() == 0) {
        readFailed_ = false;
        PumpIn();
        if (readFailed_) return 0;
    }
    const size_t n = std::min({InQueued(), kReadChunk, max});
    if (n == 0) return 0;
    std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(inHead_), n, buffer);
    inHead_ += n;
    if (inHead_ == in_.size()) {
        in_.clear();
        inHead_ = 0;
    }
    if (got != nullptr) *got = static_cast<uint32_t>(n);
    return 1;
}

void CCommPort::Flush() {
    if (handle_ == kInvalidHandle) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    PumpOut();
    while (OutQueued() != 0 && !writeFailed_ && std::chrono::steady_clock::now() < end) {
        WaitForIo(std::chrono::milliseconds(10));
    }
    serial_line::Drain(handle_);
}

void CCommPort::ReportError(const char* text, int errorCode) {
    std::fprintf(stderr, " COM Port Error    : %s (%d)\n", text, errorCode);
}

size_t CCommPort::GetInQueueCount() {
    if (handle_ == kInvalidHandle) return 0;
    PumpIn();
    const size_t kernel = serial_line::KernelInQueued(handle_);
    // Bytes counted here must be there for the next Read, even within the short dry spell after an
    // empty read.
    if (kernel != 0) dryUntil_ = {};
    return InQueued() + kernel;
}

size_t CCommPort::PeekInput(uint8_t* buffer, size_t max) const {
    const size_t n = std::min(InQueued(), max);
    std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(inHead_), n, buffer);
    return n;
}

size_t CCommPort::GetOutQueueCount() {
    if (handle_ == kInvalidHandle) return 0;
    PumpOut();
    return OutQueued() + serial_line::KernelOutQueued(handle_);
}

void CCommPort::WaitForIo(std::chrono::nanoseconds timeout) {
    using namespace std::chrono;
    timeout = std::max(timeout, nanoseconds(0));
    if (handle_ == kInvalidHandle) {
        std::this_thread::sleep_for(timeout);
        return;
    }
    pollfd p{handle_, 0, 0};
    if (InQueued() < inLimit_) p.events |= POLLIN;
    if (OutQueued() != 0) p.events |= POLLOUT;
    if (p.events == 0) {
        std::this_thread::sleep_for(timeout);
        return;
    }
    const timespec ts{static_cast<time_t>(duration_cast<seconds>(timeout).count()),
                      static_cast<long>((timeout % seconds(1)).count())};
    int r = ::ppoll(&p, 1, &ts, nullptr);
    if (r > 0) {
        readFailed_ = false;
        if ((p.revents & POLLOUT) != 0) outBlocked_ = false;
        PumpOut();
        PumpIn(true);
        // A line that has gone (a hung-up device) reports itself at once, every time: wait anyway
        // rather than spin.
        if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 || readFailed_)
            std::this_thread::sleep_for(timeout);
    }
}

void CCommPort::PumpOut() {
    // Once the line has said it is full, only poll can say it has room again.
    while (OutQueued() != 0 && !outBlocked_) {
        ssize_t n = ::write(handle_, out_.data() + outHead_, OutQueued());
        if (n > 0) {
            outHead_ += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            outBlocked_ = true;
            break;
        }
        // The line is gone: what waits cannot be sent any more.
        writeFailed_ = true;
        ReportError(" write error ", n < 0 ? errno : EIO);
        out_.clear();
        outHead_ = 0;
        break;
    }
    if (outHead_ == out_.size()) {
        out_.clear();
        outHead_ = 0;
    }
}

void CCommPort::PumpIn(bool polled) {
    // Just found empty: until poll says otherwise, a read now would find it empty again.
    if (!polled && std::chrono::steady_clock::now() < dryUntil_) return;
    uint8_t chunk[4096];
    while (InQueued() < inLimit_) {
        const size_t room = std::min(sizeof chunk, static_cast<size_t>(inLimit_) - InQueued());
        ssize_t n = ::read(handle_, chunk, room);
        if (n > 0) {
            if (inHead_ != 0 && inHead_ >= in_.size() / 2) {
                in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(inHead_));
                inHead_ = 0;
            }
            in_.insert(in_.end(), chunk, chunk + n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            dryUntil_ = std::chrono::steady_clock::now() + kDryTime;
            break;
        }
        readFailed_ = true;
        ReportError(" read error ", errno);
        break;
    }
}

void CCommPort::DiscardQueues() {
    in_.clear();
    inHead_ = 0;
    out_.clear();
    outHead_ = 0;
    readFailed_ = false;
    writeFailed_ = false;
    outBlocked_ = false;
    dryUntil_ = {};
}
