#pragma once
// The serial control on QSerialPort: COMn is /dev/ttyS<n-1> unless the settings name another
// device, opened only when it is a terminal that no other program holds; raw 8N1 without flow
// control, DTR and RTS raised; the terminal the port's alone while it is open and closed with the
// settings it had; output written through at once and drained before the port closes. No received byte is
// dropped here (the receive buffer grows as needed); an overflow is reported when the system's own buffer
// lost bytes, and line errors as the system counts them.
#include "adjust/core/CommControl.h"

#include <QObject>
#include <QSerialPort>

#include <map>

#include <linux/serial.h>
#include <termios.h>

class CQtCommControl final : public QObject, public ICommControl {
    Q_OBJECT
public:
    explicit CQtCommControl(QObject* parent = nullptr);
    ~CQtCommControl() override;

    void SetCommPort(int16_t port) override { commPort_ = port; }
    void SetDeviceName(int16_t port, const std::string& device) override;
    void SetSettings(const std::string& settings) override;
    bool PortOpen() const override { return port_.isOpen(); }
    bool SetPortOpen(bool open) override;
    void SetDTREnable(bool on) override;
    void SetRTSEnable(bool on) override;
    void SetInBufferSize(int) override {} // the buffer grows as needed
    void SetOutBufferSize(int bytes) override { outBufferSize_ = bytes; }
    int OutBufferSize() const override { return outBufferSize_; }
    int InBufferCount() const override;
    int OutBufferCount() const override;
    void SetInputLen(int) override {}  // every waiting byte is taken
    void SetInputMode(int) override {} // always raw bytes
    void SetRThreshold(int bytes) override { rThreshold_ = bytes; }
    void SetSThreshold(int) override {} // no send events are used
    ByteString Input() override;
    void Output(const ByteString& bytes) override;

    // The device COMn stands for.
    std::string DeviceName(int16_t port) const;
    int Baud() const { return baud_; }
    // Bytes the port has been handed since it was made (for measurements).
    long long BytesOut() const { return bytesOut_; }

private:
    void OnReadyRead();
    void OnError(QSerialPort::SerialPortError error);
    void Drain();
    // False when bytes were lost (the overflow has been reported).
    bool CheckLineCounters();
    // Gives the terminal back as it was found and closes the lock's descriptor.
    void ReleaseLine();

    QSerialPort port_;
    int lockFd_ = -1; // the device as checked: its flock, the settings it had
    termios found_{};
    int16_t commPort_ = 1;
    int baud_ = 9600;
    std::map<int16_t, std::string> devices_;
    int outBufferSize_ = 1024;
    int rThreshold_ = 1;
    bool dtr_ = true;
    bool rts_ = true;
    long long bytesOut_ = 0;
    serial_icounter_struct counts_{};
    bool countsKnown_ = false;
    bool closing_ = false;
};
