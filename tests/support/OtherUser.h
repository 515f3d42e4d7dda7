#pragma once
// Steps taken as another user of the machine would take them: in a child process that has dropped to
// that user's ids, without supplementary groups. Only root can switch users; a test that needs it
// skips with kCannotSwitchUsers otherwise. Header only, so that the tests of both programs can use it.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace other_user {
// Two unprivileged users: "nobody" and an id no one has.
inline constexpr uid_t kFirst = 65534;
inline constexpr uid_t kSecond = 65533;
inline constexpr const char* kCannotSwitchUsers =
    "acting as another user needs root (CI runs as root); skipped as an unprivileged user";

inline bool CanSwitchUsers() {
    return ::geteuid() == 0;
}

// Runs step as uid (its group the same) in a child process; true when the step returned true. A
// step works on descriptors it inherits, or on paths that user may reach.
inline bool RunAs(uid_t uid, const std::function<bool()>& step) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(2);
        ::_exit(step() ? 0 : 1);
    }
    int status = 0;
    pid_t done = -1;
    do {
        done = ::waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    return done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether another user's program (or, when not root, another program of this user's) can open the
// device now: 0, else why not (an errno value). It opens the device as a program that takes no lock.
inline int OpenErrorForOthers(const std::string& device) {
    auto tryOpen = [&device] {
        const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        return fd >= 0 ? 0 : errno;
    };
    if (!CanSwitchUsers()) return tryOpen();
    // The other user may open the terminal at all; only the port's hold may keep them out.
    if (::chmod(device.c_str(), 0666) != 0) return errno;
    int error = -1;
    int result[2];
    if (::pipe(result) != 0) return errno;
    RunAs(kFirst, [&] {
        const int e = tryOpen();
        return ::write(result[1], &e, sizeof e) == sizeof e;
    });
    ::close(result[1]);
    if (::read(result[0], &error, sizeof error) != sizeof error) error = -1;
    ::close(result[0]);
    return error;
}

// A shared temporary folder as /tmp is one: anyone may add to it, no one may remove another's entry.
// Other users reach it through the descriptor their step inherits. The lock folder both programs
// would make in it is named for the user running the test.
struct SharedTemp {
    SharedTemp() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sharedtmpXXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
        ::chmod(path.c_str(), 01777);
        fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~SharedTemp() {
        if (fd >= 0) ::close(fd);
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    SharedTemp(const SharedTemp&) = delete;
    SharedTemp& operator=(const SharedTemp&) = delete;
    std::string Folder() const { return path + "/" + FolderName(); }
    const std::string& FolderName() const { return name; }

    std::string path;
    std::string name = "WKT7ZR-" + std::to_string(::geteuid());
    int fd = -1;
};
} // namespace other_user
