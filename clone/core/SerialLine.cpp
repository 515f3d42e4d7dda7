// Kernel terminal structures (termios2 allows the speeds that have no standard code); this file must
// not include <termios.h>, whose structures clash with them.
#include "clone/core/CommPort.h"

#include <cstring>

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace serial_line {
namespace {
// The standard code of a speed, or 0 when it has none.
unsigned StandardCode(int baud) {
    switch (baud) {
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    default:
        return 0;
    }
}
} // namespace

bool IsKnownBaud(int baud) {
    return baud == 9600 || baud == 14400 || baud == 19200 || baud == 28800 || baud == 38400;
}

static_assert(sizeof(struct termios2) <= sizeof(SavedSettings::bytes));

bool SaveSettings(int fd, SavedSettings& saved) {
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return false;
    std::memcpy(saved.bytes, &t, sizeof t);
    return true;
}

void RestoreSettings(int fd, const SavedSettings& saved) {
    struct termios2 t {};
    std::memcpy(&t, saved.bytes, sizeof t);
    (void)ioctl(fd, TCSETS2, &t);
}

bool TakeExclusive(int fd) {
    // Kernels before 3.8 cannot tell; then the line is taken as it is.
    int held = 0;
    if (ioctl(fd, TIOCGEXCL, &held) == 0 && held != 0) return false;
    (void)ioctl(fd, TIOCEXCL);
    return true;
}

void ReleaseExclusive(int fd) {
    (void)ioctl(fd, TIOCNXCL);
}

bool SetRaw8N1(int fd, int baud) {
    struct termios2 t {};
    if (baud <= 0 || ioctl(fd, TCGETS2, &t) != 0) return false;
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON |
                                        IXOFF | IXANY | INPCK | IUCLC | IMAXBEL);
    t.c_iflag |= IGNPAR;
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    if (unsigned code = StandardCode(baud)) {
        t.c_cflag |= code;
    } else {
        t.c_cflag |= BOTHER;
    }
    t.c_ispeed = static_cast<speed_t>(baud);
    t.c_ospeed = static_cast<speed_t>(baud);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return ioctl(fd, TCSETS2, &t) == 0;
}

int GetSpeed(int fd) {
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return 0;
    return static_cast<int>(t.c_ospeed);
}

// Modem lines: a pseudo-terminal has none and refuses; that is of no concern.
void SetDtr(int fd, bool on) {
    int bits = TIOCM_DTR;
    (void)ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bits);
}

void SetRts(int fd, bool on) {
    int bits = TIOCM_RTS;
    (void)ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bits);
}

void Purge(int fd) {
    (void)ioctl(fd, TCFLSH, TCIOFLUSH);
}

size_t KernelOutQueued(int fd) {
    int n = 0;
    if (ioctl(fd, TIOCOUTQ, &n) != 0 || n < 0) return 0;
    return static_cast<size_t>(n);
}

size_t KernelInQueued(int fd) {
    int n = 0;
    if (ioctl(fd, FIONREAD, &n) != 0 || n < 0) return 0;
    return static_cast<size_t>(n);
}

void Drain(int fd) {
    (void)ioctl(fd, TCSBRK, 1);
}
} // namespace serial_line
