// The kernel's terminal structures: they give the exact speed of a line, standard code or not. This
// file must not include <termios.h>, whose structures clash with them.
#include "tests/sim/TransceiverSim.h"

#include <asm/termbits.h>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace sim_pty {
int ReadSpeed(int fd) {
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return 0;
    return static_cast<int>(t.c_ospeed);
}

bool MakeRaw(int fd, int baud) {
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return false;
    t.c_iflag = IGNPAR;
    t.c_oflag = 0;
    t.c_lflag = 0;
    t.c_cflag = CS8 | CREAD | CLOCAL | BOTHER;
    t.c_ispeed = static_cast<speed_t>(baud);
    t.c_ospeed = static_cast<speed_t>(baud);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return ioctl(fd, TCSETS2, &t) == 0;
}

bool OpenPair(int baud, int& master, int& slave, std::string& slavePath, std::string& error) {
    auto fail = [&](const char* what) {
        error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0) return fail("cannot make a pseudo-terminal");
    char name[128] = {};
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0)
        return fail("cannot make a pseudo-terminal");
    slavePath = name;
    // Held open for the simulator's life: the terminal and its settings survive the program's closes.
    slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) return fail("cannot open the pseudo-terminal");
    if (!MakeRaw(slave, baud)) return fail("cannot set up the pseudo-terminal");
    return true;
}

void StopLoop(std::atomic<bool>& stop, std::thread& thread, int wake, std::initializer_list<int*> fds) {
    stop = true;
    if (wake >= 0) {
        uint64_t one = 1;
        (void)!::write(wake, &one, sizeof one);
    }
    if (thread.joinable()) thread.join();
    for (int* fd : fds) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

int RateOfCode(int code) {
    switch (code) {
    case 0x1A:
        return 14400;
    case 0x13:
        return 19200;
    case 0x0C:
        return 28800;
    case 0x09:
        return 38400;
    case 0x27:
        return 9600;
    default:
        return 0;
    }
}
} // namespace sim_pty
