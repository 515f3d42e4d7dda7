// Kept apart: the kernel's terminal structures clash with <termios.h>.
#include "TestSupport.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

// Asks the kernel for the settings through the descriptor; if the ioctl fails, the caller gets a
// default-constructed LineFlags and no error.
LineFlags ReadLineFlags(int fd) {
    struct termios2 t {};
    LineFlags f;
    if (ioctl(fd, TCGETS2, &t) != 0) return f;
    // CSIZE is a field of several bits, so it is compared whole: a nonzero test would also accept
    // CS6 and CS7.
    f.cs8 = (t.c_cflag & CSIZE) == CS8;
    f.parity = (t.c_cflag & PARENB) != 0;
    f.twoStopBits = (t.c_cflag & CSTOPB) != 0;
    f.hardwareFlow = (t.c_cflag & CRTSCTS) != 0;
    f.softwareFlow = (t.c_iflag & (IXON | IXOFF)) != 0;
    f.canonical = (t.c_lflag & ICANON) != 0;
    f.echo = (t.c_lflag & ECHO) != 0;
    f.outputProcessing = (t.c_oflag & OPOST) != 0;
    f.signals = (t.c_lflag & ISIG) != 0;
    f.receiver = (t.c_cflag & CREAD) != 0;
    f.local = (t.c_cflag & CLOCAL) != 0;
    // termios2 keeps the rate as a plain number, so 28800, which has no B constant, reads back as
    // 28800.
    f.speed = static_cast<int>(t.c_ospeed);
    return f;
}

// GoogleTest finds this overload by argument type and uses it to show both values when an
// EXPECT_EQ on LineFlags fails.
void PrintTo(const LineFlags& f, std::ostream* os) {
    *os << "{speed " << f.speed << (f.cs8 ? ", cs8" : "") << (f.parity ? ", parity" : "")
        << (f.twoStopBits ? ", 2 stop bits" : "") << (f.hardwareFlow ? ", hardware flow" : "")
        << (f.softwareFlow ? ", software flow" : "") << (f.canonical ? ", canonical" : "")
        << (f.echo ? ", echo" : "") << (f.outputProcessing ? ", output processing" : "")
        << (f.signals ? ", signals" : "") << (f.receiver ? ", receiver" : "") << (f.local ? ", local" : "")
        << "}";
}
