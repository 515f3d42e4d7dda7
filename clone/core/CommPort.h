#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the ports COM1 to COM4 live on this machine: /dev/ttyS0 to /dev/ttyS3 unless the settings
// name another device (a USB cable, a pseudo-terminal).
class CCommDeviceMap {
public:
    static constexpr unsigned kPortCount = 4;

    CCommDeviceMap();
    static std::string DefaultDevice(unsigned port);
    // port 1 to 4; an empty path restores the default. Other ports are ignored.
    void SetDevice(unsigned port, std::string path);
    // The device of port 1 to 4, empty for any other port.
    std::string GetDevice(unsigned port) const;
    // The device behind "COM<n>" or "COM<n>:"; nothing for any other name.
    std::optional<std::string> Resolve(std::string_view name) const;

private:
    std::array<std::string, kPortCount> devices_;
};

namespace serial_line {
// The line's settings as a port found them, put back when it lets the line go (opaque here: the
// kernel's structure stays out of this header).
struct SavedSettings {
    alignas(8) unsigned char bytes[64] = {};
};
} // namespace serial_line

// A serial port opened for one transfer: raw 8N1 without flow control, DTR off and RTS on, opened
// only when it is a terminal nobody else holds. While open the terminal is the port's alone (an
// exclusive terminal and a flock on it); closed, it gets back the settings it had. All I/O is non-blocking:
// what the line does not take at once waits in an output queue of ours (no byte is dropped, no call blocks),
// and what arrives is collected into an input queue of ours, so the kernel's small buffers never overflow
// while the caller is busy.
class CCommPort {
public:
    static constexpr int kInvalidHandle = -1;

    CCommPort() = default;
    CCommPort(const CCommPort&) = delete;
    CCommPort& operator=(const CCommPort&) = delete;
    virtual ~CCommPort();

    virtual int GetHandle() const { return handle_; }
    virtual unsigned GetQueueSize() const { return queueSize_; }
    // true at once when already open. Otherwise opens name ("COM<n>") at baud; false when it cannot.
    virtual bool Open(const char* name, int baud, unsigned queueSize);
    // The open, set-up descriptor, or kInvalidHandle.
    virtual int OpenPort(const char* name, int baud, unsigned queueSize);
    // Discards both queues and closes the port.
    virtual void Close();
    virtual void CloseHandle(int handle);
    // Queues all bytes and sends what the line takes now; 0 when closed or the line has failed.
    virtual int Write(const uint8_t* bytes, size_t count);
    // Takes up to max (at most 256) waiting bytes; 0 when none wait or the line has failed.
    virtual int Read(uint8_t* buffer, size_t max, uint32_t* got);
    // Waits (at most 3 s) until the queued bytes have left.
    virtual void Flush();
    virtual void ReportError(const char* text, int errorCode);

    // Bytes received and not yet read.
    size_t GetInQueueCount();
    // Bytes written and not yet sent on the line.
    size_t GetOutQueueCount();
    // Copies up to max of the received bytes that GetInQueueCount has taken in, leaving them to Read.
    size_t PeekInput(uint8_t* buffer, size_t max) const;
    // Waits up to timeout for the line to move (a byte in, room out), then moves what it can.
    void WaitForIo(std::chrono::nanoseconds timeout);

    void SetDeviceMap(const CCommDeviceMap& map) { devices_ = map; }
    const CCommDeviceMap& GetDeviceMap() const { return devices_; }
    const std::string& GetPortName() const { return portName_; }
    int GetPortBaud() const { return baud_; }

private:
    void PumpOut();
    void PumpIn(bool polled = false);
    size_t InQueued() const { return in_.size() - inHead_; }
    size_t OutQueued() const { return out_.size() - outHead_; }
    void DiscardQueues();
    // Gives the line back as it was found: its settings, and no longer exclusive.
    void ReleaseLine(int fd);

    int handle_ = kInvalidHandle;
    std::string portName_ = "COM1:";
    int baud_ = 9600;
    unsigned queueSize_ = 0;
    unsigned inLimit_ = 4096;
    bool readFailed_ = false;
    bool writeFailed_ = false;
    bool outBlocked_ = false;
    std::chrono::steady_clock::time_point dryUntil_{};
    CCommDeviceMap devices_;
    serial_line::SavedSettings found_;
    bool exclusive_ = false; // the line is ours alone; its settings go back when it is let go
    std::vector<uint8_t> in_;
    size_t inHead_ = 0;
    std::vector<uint8_t> out_;
    size_t outHead_ = 0;
};

// Line settings of an open terminal (separate so that the kernel's terminal structures stay out of
// every other file). Speeds without a standard code are set exactly.
namespace serial_line {
bool IsKnownBaud(int baud);
// Raw 8N1, no flow control, receiver on, modem lines ignored; false when the terminal refuses.
bool SetRaw8N1(int fd, int baud);
// false when the line's settings cannot be read (no terminal).
bool SaveSettings(int fd, SavedSettings& saved);
void RestoreSettings(int fd, const SavedSettings& saved);
// Takes the terminal for this descriptor alone: until ReleaseExclusive, other opens of it fail
// (a privileged caller's excepted). false when another descriptor already holds it so.
bool TakeExclusive(int fd);
void ReleaseExclusive(int fd);
// The output speed the line is set to, 0 when it cannot be read.
int GetSpeed(int fd);
void SetDtr(int fd, bool on);
void SetRts(int fd, bool on);
void Purge(int fd);
size_t KernelOutQueued(int fd);
size_t KernelInQueued(int fd);
void Drain(int fd);
} // namespace serial_line
