#pragma once
// What another user can put in the way of a single-instance lock in a shared temporary folder, and the
// user's own folders that will not do, for the lock of either program: the lock is taken only in a
// folder of the user's own, else the program is told where and why. Header only: both programs'
// tests run these cases on their own lock.
#include "tests/support/OtherUser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace other_user {

// What a program's lock made of the folders it was given.
struct LockOutcome {
    bool acquired = false;
    bool heldElsewhere = false;
    std::string path;    // the lock file taken
    std::string problem; // what the user is told when there is none
};
// Takes the lock with the runtime folder (null: none) and the temporary folder given; the lock is
// let go when the call returns.
using TakeLock = std::function<LockOutcome(const char* runtimeFolder, const std::string& tempFolder)>;

inline mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// lockName: the lock file's name in its folder.
inline void RunLockFolderCases(const std::string& lockName, const TakeLock& take) {
    struct Case {
        const char* what;
        bool byOtherUser; // the arrangement is another user's doing
        std::function<bool(const SharedTemp&)> arrange;
        bool runtime;        // the runtime folder given is <shared>/runtime
        const char* lockIn;  // "runtime", "fallback", or null: no lock
        const char* problem; // what the user is told then
    };
    auto mkdirMode = [](const SharedTemp& t, const std::string& name, mode_t mode) {
        return ::mkdirat(t.fd, name.c_str(), mode) == 0 && ::fchmodat(t.fd, name.c_str(), mode, 0) == 0;
    };
    const Case cases[] = {
        {"nothing there", false, [](const SharedTemp&) { return true; }, false, "fallback", nullptr},
        {"another user's folder in its place", true,
         [&](const SharedTemp& t) { return mkdirMode(t, t.FolderName(), 0777); }, false, nullptr,
         "belongs to another user"},
        {"another user's link to a folder of theirs", true,
         [&](const SharedTemp& t) {
             return mkdirMode(t, "theirs", 0777) && ::symlinkat("theirs", t.fd, t.FolderName().c_str()) == 0;
         },
         false, nullptr, "is a symbolic link, not a folder"},
        {"another user's file in its place", true,
         [](const SharedTemp& t) {
             const int fd = ::openat(t.fd, t.FolderName().c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
             return fd >= 0 && ::close(fd) == 0;
         },
         false, nullptr, "is not a folder"},
        {"its own folder open to others", false,
         [&](const SharedTemp& t) { return mkdirMode(t, t.FolderName(), 0755); }, false, nullptr,
         "has mode 0755, not 0700"},
        {"a runtime folder of another user's (carried over by su)", true,
         [&](const SharedTemp& t) { return mkdirMode(t, "runtime", 0700); }, true, "fallback", nullptr},
        {"its own runtime folder", false, [&](const SharedTemp& t) { return mkdirMode(t, "runtime", 0700); },
         true, "runtime", nullptr},
        {"its own runtime folder open to others", false,
         [&](const SharedTemp& t) { return mkdirMode(t, "runtime", 0755); }, true, "fallback", nullptr},
        {"a runtime folder that is a link to its own", false,
         [&](const SharedTemp& t) {
             return mkdirMode(t, "real", 0700) && ::symlinkat("real", t.fd, "runtime") == 0;
         },
         true, "fallback", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.byOtherUser && !CanSwitchUsers()) {
            std::printf("[  SKIPPED ] %s: %s\n", c.what, kCannotSwitchUsers);
            continue;
        }
        SharedTemp temp;
        ASSERT_GE(temp.fd, 0);
        ASSERT_TRUE(c.byOtherUser ? RunAs(kFirst, [&] { return c.arrange(temp); }) : c.arrange(temp));
        const std::string runtime = temp.path + "/runtime";
        const LockOutcome got = take(c.runtime ? runtime.c_str() : nullptr, temp.path);
        EXPECT_FALSE(got.heldElsewhere);
        if (c.lockIn) {
            ASSERT_TRUE(got.acquired) << got.problem;
            const std::string folder = std::string(c.lockIn) == "runtime" ? runtime : temp.Folder();
            EXPECT_EQ(got.path, folder + "/" + lockName);
            EXPECT_TRUE(S_ISREG(ModeOf(folder + "/" + lockName)));
            EXPECT_TRUE(S_ISDIR(ModeOf(folder)));
            EXPECT_EQ(ModeOf(folder) & 07777, 0700u);
        } else {
            EXPECT_FALSE(got.acquired);
            EXPECT_EQ(got.problem, "the folder for its lock file, " + temp.Folder() + ", " + c.problem + ".");
            EXPECT_EQ(ModeOf(temp.path + "/theirs/" + lockName), 0u)
                << "nothing was made in another user's folder";
        }
    }
}

// A lock file in the user's folder that is a link: told with its reason, not taken for a running copy.
inline void RunLockFileLinkCase(const std::string& lockName, const TakeLock& take) {
    SharedTemp temp;
    ASSERT_EQ(::mkdir(temp.Folder().c_str(), 0700), 0);
    ASSERT_EQ(::symlink("/dev/null", (temp.Folder() + "/" + lockName).c_str()), 0);
    const LockOutcome got = take(nullptr, temp.path);
    EXPECT_FALSE(got.acquired);
    EXPECT_FALSE(got.heldElsewhere);
    EXPECT_EQ(got.problem, "the lock file " + temp.Folder() + "/" + lockName +
                               " cannot be made (Too many levels of symbolic links).");
}
} // namespace other_user
