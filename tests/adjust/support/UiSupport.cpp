/*
 * Gives the Qt-side tests a serial line without hardware, and ways to let the event loop run for a
 * time or until something is true. The terminal's master side never blocks, so a test can read
 * what has arrived or write a long block in the same thread as the program it watches. Reading,
 * writing and asking for the speed all use that one descriptor, which the object owns and closes.
 */
#include "tests/adjust/support/UiSupport.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

CPtyPair::CPtyPair() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // On failure the slave name stays empty; a master that was opened is still closed by the
    // destructor.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = ptsname(master_);
    // Raw on both ends: no echo, no line editing, bytes as they are.
    termios t{};
    // On Linux both ends share one set of line settings, so setting them through the master also
    // makes the slave raw. Speed relies on the same thing.
    tcgetattr(master_, &t);
    cfmakeraw(&t);
    tcsetattr(master_, TCSANOW, &t);
}

CPtyPair::~CPtyPair() {
    if (master_ >= 0) close(master_);
}

ByteString CPtyPair::ReadAll() {
    ByteString out;
    uint8_t buf[4096];
    for (;;) {
        // The master is non-blocking: with nothing waiting, read fails and the loop ends with what
        // it has, perhaps nothing. An interrupted call is tried again.
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0)
            out.insert(out.end(), buf, buf + n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return out;
}

void CPtyPair::Write(const ByteString& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n == 0 || errno == EAGAIN) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5); // full: let the reader drain it
        } else if (errno != EINTR) {
            break;
        }
    }
}

int CPtyPair::Speed() const {
    // 0 means the settings could not be read, -1 a speed other than the three known here.
    termios t{};
    if (tcgetattr(master_, &t) != 0) return 0;
    switch (cfgetospeed(&t)) {
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    default:
        return -1;
    }
}

std::string MakeTempDir(const std::string& tag) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + tag + ".XXXXXX";
    // mkdtemp replaces the six X in the string itself, so the pattern is the finished path
    // afterwards. An empty result means that no folder was made.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The short sleep keeps the loop from using a whole processor while nothing happens.
        usleep(1000);
    }
    return true;
}

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        usleep(1000);
    }
}
