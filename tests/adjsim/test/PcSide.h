#pragma once
// The PC's end of the simulator's line, set up the way a serial port library does (raw, 8N1, the
// rate by cfsetspeed), and the frames it sends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using Bytes = std::vector<uint8_t>;

inline Bytes Frame(const Bytes& body, int fe = 2) {
    Bytes f(static_cast<size_t>(fe), 0xFE);
    f.insert(f.end(), body.begin(), body.end());
    f.push_back(0xFD);
    return f;
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline Bytes Chars(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Requests of the adjust utility with the transceiver's default codes.
inline const Bytes kIdentify = {0xEE, 0xEF, 0xE0, 0x23, 0x36, 0x00, 0x00};
inline const Bytes kCloneRead = {0xEE, 0xEF, 0xE2, 0x23, 0x36, 0x01, 0x00};
inline Bytes Adjust(uint8_t n, const std::string& value, uint16_t sub = 0x0100) {
    return Cat(
        {{0xEE, 0xEF, 0xE8, 0x23, 0x36, static_cast<uint8_t>(sub >> 8), static_cast<uint8_t>(sub & 0xFF), n},
         Chars(value)});
}

class CPcSide {
public:
    explicit CPcSide(const std::string& path, speed_t speed = B9600) : path_(path) { Open(speed); }
    ~CPcSide() { Close(); }
    bool Ok() const { return fd_ >= 0; }

    void Open(speed_t speed) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        termios t{};
        ::tcgetattr(fd_, &t);
        ::cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        ::cfsetspeed(&t, speed);
        ::tcsetattr(fd_, TCSANOW, &t);
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Closes the port and opens it again at another speed, as the utility does.
    void Reopen(speed_t speed) {
        Close();
        Open(speed);
    }

    // Discards what it has written but the line has not yet taken.
    void Flush() const { ::tcflush(fd_, TCOFLUSH); }

    void Send(const Bytes& b) const {
        size_t done = 0;
        while (done < b.size()) {
            const ssize_t n = ::write(fd_, b.data() + done, b.size() - done);
            ASSERT_TRUE(n > 0 || errno == EAGAIN);
            if (n > 0) done += static_cast<size_t>(n);
        }
    }
    // What arrives until n bytes are in or the time is up, and in how many reads it came.
    Bytes Receive(size_t n, std::chrono::milliseconds within = std::chrono::seconds(5)) {
        Bytes got;
        reads = 0;
        const auto end = std::chrono::steady_clock::now() + within;
        uint8_t buf[4096];
        while (got.size() < n && std::chrono::steady_clock::now() < end) {
            const ssize_t r = ::read(fd_, buf, std::min(sizeof buf, n - got.size()));
            if (r > 0) {
                got.insert(got.end(), buf, buf + r);
                ++reads;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        return got;
    }
    // Bytes that arrive within the time, however many.
    Bytes Drain(std::chrono::milliseconds within) { return Receive(SIZE_MAX, within); }

    int reads = 0;

private:
    std::string path_;
    int fd_ = -1;
};
