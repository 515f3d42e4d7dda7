// Measures programs from outside on the X server of $DISPLAY, the way a user meets them: each run
// starts the program with a fresh settings, runtime and temporary folder, times fork + exec until the
// X server reports the MapNotify of the program's top-level window with the given title, then lets
// the program idle and reads its resident memory before ending it. The programs take turns (the
// order alternates from run to run) so that a change in the machine's load falls on all of them.
//
//   StartupCompare [--runs N] [--settle MS] --title TEXT PROGRAM [ARG...] --title TEXT PROGRAM ...
//
// TEXT is a part of the window title that tells the main window from a splash or other windows.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ftw.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Subject {
    std::string title;
    std::vector<std::string> argv;
    std::vector<double> mapMs;
    std::vector<double> rssMiB;
};

struct Sample {
    double mapMs;
    double rssMiB;
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "StartupCompare: %s\n", what.c_str());
    std::exit(2);
}

std::string WindowTitle(Display* display, Window window) {
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// A missing window property or a window already gone is no reason to stop measuring.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return ::remove(path);
}

void End(pid_t pid) {
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

std::optional<Sample> RunOnce(Display* display, const Subject& subject, int settleMs) {
    char folder[] = "/tmp/startup-compare-XXXXXX";
    if (!::mkdtemp(folder)) Fail(std::string("mkdtemp: ") + std::strerror(errno));
    const std::string base = folder;
    for (const char* sub : {"/config", "/runtime", "/tmp"}) ::mkdir((base + sub).c_str(), 0700);

    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True); // nothing left over from the run before

    std::vector<char*> argv;
    for (const std::string& a : subject.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t pid = ::fork();
    if (pid < 0) Fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        ::setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (base + "/runtime").c_str(), 1);
        ::setenv("TMPDIR", (base + "/tmp").c_str(), 1);
        ::setenv("HOME", base.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::execv(argv[0], argv.data());
        std::fprintf(stderr, "StartupCompare: cannot run %s: %s\n", argv[0], std::strerror(errno));
        ::_exit(127);
    }

    std::optional<double> mapped;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!mapped && Clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            ::poll(&fd, 1, 50);
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                break;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        const Clock::time_point at = Clock::now();
        if (WindowTitle(display, event.xmap.window).find(subject.title) == std::string::npos) continue;
        mapped = std::chrono::duration<double, std::milli>(at - start).count();
    }
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    XSync(display, True);

    std::optional<Sample> sample;
    if (mapped && pid) {
        ::usleep(static_cast<useconds_t>(settleMs) * 1000);
        sample = Sample{*mapped, ResidentMiB(pid)};
    }
    if (pid) End(pid);
    ::nftw(base.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    return sample;
}

struct Spread {
    double min, median, max;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

void PrintSpread(const char* what, const Spread& s, const char* unit) {
    std::printf("  %-22s min %8.2f  median %8.2f  max %8.2f %s\n", what, s.min, s.median, s.max, unit);
}

} // namespace

int main(int argc, char** argv) {
    int runs = 10;
    int settleMs = 1500;
    std::vector<Subject> subjects;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--settle" && i + 1 < argc)
            settleMs = std::atoi(argv[++i]);
        else if (a == "--title" && i + 1 < argc)
            subjects.push_back({argv[++i], {}, {}, {}});
        else if (!subjects.empty())
            subjects.back().argv.push_back(a);
        else
            Fail("usage: StartupCompare [--runs N] [--settle MS] --title TEXT PROGRAM [ARG...] ...");
    }
    if (subjects.empty() || runs < 1) Fail("nothing to measure");
    for (const Subject& s : subjects)
        if (s.argv.empty()) Fail("no program after --title " + s.title);

    Display* display = XOpenDisplay(nullptr);
    if (!display) Fail("cannot open the display (is DISPLAY set?)");
    XSetErrorHandler(IgnoreErrors);

    for (int run = 0; run < runs; ++run) {
        for (size_t k = 0; k < subjects.size(); ++k) {
            // Every other run in reverse order.
            Subject& subject = subjects[run % 2 ? subjects.size() - 1 - k : k];
            std::optional<Sample> sample = RunOnce(display, subject, settleMs);
            if (!sample) Fail(subject.argv[0] + " showed no window titled \"" + subject.title + "\"");
            subject.mapMs.push_back(sample->mapMs);
            subject.rssMiB.push_back(sample->rssMiB);
            std::printf("run %2d  %-40s map %8.2f ms  rss %7.2f MiB\n", run + 1, subject.argv[0].c_str(),
                        sample->mapMs, sample->rssMiB);
            std::fflush(stdout);
        }
    }
    XCloseDisplay(display);

    std::printf("\n%d runs, settle %d ms\n", runs, settleMs);
    for (const Subject& s : subjects) {
        std::printf("%s\n", s.argv[0].c_str());
        PrintSpread("exec to map", SpreadOf(s.mapMs), "ms");
        PrintSpread("resident once idle", SpreadOf(s.rssMiB), "MiB");
    }
    // The first program against each of the others, run by run.
    for (size_t k = 1; k < subjects.size(); ++k) {
        std::vector<double> time, memory;
        for (int run = 0; run < runs; ++run) {
            time.push_back(subjects[0].mapMs[run] / subjects[k].mapMs[run]);
            memory.push_back(subjects[0].rssMiB[run] / subjects[k].rssMiB[run]);
        }
        std::printf("%s / %s, run by run\n", subjects[0].argv[0].c_str(), subjects[k].argv[0].c_str());
        PrintSpread("exec to map", SpreadOf(time), "x");
        PrintSpread("resident once idle", SpreadOf(memory), "x");
        std::printf("  %-22s %8.2f x (time)  %8.2f x (memory)\n", "ratio of medians",
                    SpreadOf(subjects[0].mapMs).median / SpreadOf(subjects[k].mapMs).median,
                    SpreadOf(subjects[0].rssMiB).median / SpreadOf(subjects[k].rssMiB).median);
    }
    return 0;
}
