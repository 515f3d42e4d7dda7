#include "adjust/ui/QtCommControl.h"

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

CQtCommControl::CQtCommControl(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &CQtCommControl::OnReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &CQtCommControl::OnError);
}

CQtCommControl::~CQtCommControl() {
    SetPortOpen(false);
}

void CQtCommControl::SetDeviceName(int16_t port, const std::string& device) {
    if (!device.empty()) devices_[port] = device;
}

std::string CQtCommControl::DeviceName(int16_t port) const {
    const auto it = devices_.find(port);
    return it != devices_.end() ? it->second : "/dev/ttyS" + std::to_string(port - 1);
}

void CQtCommControl::SetSettings(const std::string& settings) {
    const int baud = std::atoi(settings.c_str());
    if (baud <= 0) return;
    baud_ = baud;
    if (port_.isOpen()) port_.setBaudRate(baud_);
}

bool CQtCommControl::SetPortOpen(bool open) {
    if (!open) {
        if (!port_.isOpen()) return true;
        closing_ = true;
        Drain();
        closing_ = false;
        port_.close();
        ReleaseLine();
        return true;
    }
    if (port_.isOpen()) return true;
    const std::string device = DeviceName(commPort_);
    // Only a terminal is a port, and only a character device is opened at all to find out: no other
    // kind of file (a regular file, a block device) is ever opened for writing.
    struct stat named {};
    if (stat(device.c_str(), &named) != 0 || !S_ISCHR(named.st_mode)) return false;
    // Without taking it for a controlling terminal or waiting for a carrier; what was opened is
    // checked before anything is written or set: a terminal, none that another program holds as its
    // own (an exclusive terminal), nor one of ours (the flock).
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    int exclusive = 0;
    if (fstat(fd, &opened) != 0 || !S_ISCHR(opened.st_mode) || !isatty(fd) ||
        (ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0) || flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        tcgetattr(fd, &found_) != 0) {
        close(fd);
        return false;
    }
    lockFd_ = fd;
    port_.setPortName(QString::fromStdString(device));
    port_.setBaudRate(baud_);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        ReleaseLine();
        return false;
    }
    // The line is the port's alone while it is open: other programs' opens fail.
    ioctl(lockFd_, TIOCEXCL);
    // A pseudo-terminal has no modem lines: the error it gives here is no reason to fail.
    port_.setDataTerminalReady(dtr_);
    port_.setRequestToSend(rts_);
    // What arrived while the port was closed (the rest of a read cut short) belongs to no exchange.
    port_.clear(QSerialPort::Input);
    port_.clearError();
    countsKnown_ = false;
    CheckLineCounters();
    return true;
}

void CQtCommControl::SetDTREnable(bool on) {
    dtr_ = on;
    if (port_.isOpen()) {
        port_.setDataTerminalReady(on);
        port_.clearError();
    }
}

void CQtCommControl::SetRTSEnable(bool on) {
    rts_ = on;
    if (port_.isOpen()) {
        port_.setRequestToSend(on);
        port_.clearError();
    }
}

int CQtCommControl::InBufferCount() const {
    return port_.isOpen() ? static_cast<int>(port_.bytesAvailable()) : 0;
}

int CQtCommControl::OutBufferCount() const {
    return port_.isOpen() ? static_cast<int>(port_.bytesToWrite()) : 0;
}

ByteString CQtCommControl::Input() {
    if (!port_.isOpen()) return {};
    const QByteArray data = port_.readAll();
    return ByteString(data.begin(), data.end());
}

void CQtCommControl::Output(const ByteString& bytes) {
    if (!port_.isOpen() || bytes.empty()) return;
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    port_.flush();
    bytesOut_ += static_cast<long long>(bytes.size());
}

void CQtCommControl::Drain() {
    // Everything handed over leaves the port before it closes: the last frame before a speed
    // change must reach the transceiver.
    while (port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(1000)) break;
    const int fd = port_.handle();
    if (fd >= 0) tcdrain(fd);
}

void CQtCommControl::OnReadyRead() {
    // The wait for the output to leave reads what arrives meanwhile; a close runs inside a command
    // or a pass, which must not get a pass of its own.
    if (!onComm || closing_) return;
    if (!CheckLineCounters()) return;
    if (rThreshold_ > 0 && port_.bytesAvailable() >= rThreshold_) onComm(commevent::kReceive);
}

bool CQtCommControl::CheckLineCounters() {
    // The system counts what it lost and what arrived broken; a pseudo-terminal keeps no counts.
    serial_icounter_struct now{};
    const int fd = port_.handle();
    if (fd < 0 || ioctl(fd, TIOCGICOUNT, &now) != 0) return true;
    if (!countsKnown_) {
        counts_ = now;
        countsKnown_ = true;
        return true;
    }
    const serial_icounter_struct before = counts_;
    counts_ = now;
    if (now.buf_overrun != before.buf_overrun) {
        onComm(commevent::kRxOver); // bytes were dropped: the frame in progress is broken
        return false;
    }
    const std::pair<int, int> changes[] = {{now.overrun - before.overrun, commevent::kOverrun},
                                           {now.frame - before.frame, commevent::kFrame},
                                           {now.parity - before.parity, commevent::kRxParity},
                                           {now.brk - before.brk, commevent::kBreak}};
    for (const auto& [count, event] : changes)
        if (count != 0) onComm(event);
    return true;
}

void CQtCommControl::OnError(QSerialPort::SerialPortError error) {
    // A port that went away (a cable pulled out) is closed, so that it does not keep waking the
    // program; the exchange then ends by its time-out and the next one cannot open it.
    if (error == QSerialPort::ResourceError && port_.isOpen()) {
        port_.clearError();
        port_.close();
        ReleaseLine();
    }
}

void CQtCommControl::ReleaseLine() {
    // The terminal as it was found: its settings (a terminal named as the device stays the user's
    // terminal), and open to others again.
    if (lockFd_ < 0) return;
    tcsetattr(lockFd_, TCSANOW, &found_);
    ioctl(lockFd_, TIOCNXCL);
    close(lockFd_);
    lockFd_ = -1;
}
