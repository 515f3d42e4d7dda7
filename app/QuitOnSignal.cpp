#include "app/QuitOnSignal.h"

#include "clone/ui/TransferEvents.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int) {
    // Only what a signal handler may do: the event loop reads the byte and quits.
    const char byte = 1;
    // A write that fails on a full pipe loses nothing, as unread bytes already wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}
} // namespace

CQuitOnSignal::CQuitOnSignal() {
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        QuitWhenNoTransfer();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal that the starter had ignored (nohup) stays ignored.
    struct sigaction previous {};
    for (int signal : kSignals)
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
}

void CQuitOnSignal::QuitWhenNoTransfer() {
    // A transfer's windows refuse to close, so a quit now would be refused and the signal lost; and
    // an image must not be left half-written. The transfer runs to its end, then the program ends.
    if (TransferEventsPumping()) {
        QTimer::singleShot(100, this, &CQuitOnSignal::QuitWhenNoTransfer);
        return;
    }
    QCoreApplication::quit();
}

CQuitOnSignal::~CQuitOnSignal() {
    if (!notifier_) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    struct sigaction current {};
    // A handler that someone else has installed since is left alone.
    for (int signal : kSignals)
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == OnSignal)
            ::sigaction(signal, &action, nullptr);
    delete notifier_;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}
