/*
 * Takes a non-blocking exclusive flock and keeps its descriptor open for the life of the object.
 * Acquire tries the runtime folder, then the fallback folder, and creates the lock file relative
 * to the folder descriptor it has checked. The outcome stays in fd_, error_, path_ and problem_
 * for the getters to read afterwards. LockPath makes the same choice of folder but neither creates
 * nor locks anything.
 */
#include "app/SingleInstance.h"

#include "clone/core/TempFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kLockName[] = "WKT7ZR-APP-Exclusive-Mutex.lock";

std::string ErrorText(int error) {
    return std::strerror(error);
}

// A folder that only this user can have made, opened: a real folder (no link to one), owned by the
// user, mode 0700. Checked on the open folder, so nothing can be swapped in between. -1 when it is
// not one; then problem says why, as the user is told.
int OpenOwnFolder(const std::string& path, std::string& problem, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        struct stat st {};
        // The errno of a refused link does not clearly tell it from a plain file, so lstat looks
        // again, for the wording of the message alone.
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            problem = "is a symbolic link, not a folder";
        else if (error == ENOTDIR)
            problem = "is not a folder";
        else
            problem = "cannot be opened (" + ErrorText(error) + ")";
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errno;
        problem = "cannot be examined (" + ErrorText(error) + ")";
    } else if (st.st_uid != ::geteuid()) {
        // No system call failed here, so an error code is supplied for GetError.
        error = EPERM;
        problem = "belongs to another user";
    } else if ((st.st_mode & 0777) != 0700) {
        error = EPERM;
        char mode[8];
        // A folder of mode 0755 is reported as "has mode 0755, not 0700".
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 0777));
        problem = std::string("has mode ") + mode + ", not 0700";
    } else {
        // The caller owns the descriptor and must close it.
        return fd;
    }
    ::close(fd);
    return -1;
}

std::string FallbackFolder(const std::string& tempFolder) {
    // A temporary folder of "/" is dropped, so user 1000 gets "/WKT7ZR-1000" and not a double
    // slash.
    return (tempFolder == "/" ? std::string() : tempFolder) + "/WKT7ZR-" + std::to_string(::geteuid());
}

bool UsableRuntime(const char* runtimeFolder) {
    // Unset, empty and relative values are all refused.
    return runtimeFolder != nullptr && runtimeFolder[0] == '/';
}
} // namespace

std::string CSingleInstance::LockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (UsableRuntime(runtime)) {
        std::string problem;
        int error = 0;
        const int fd = OpenOwnFolder(runtime, problem, error);
        if (fd >= 0) {
            ::close(fd);
            return std::string(runtime) + "/" + kLockName;
        }
    }
    return FallbackFolder(CTempFile::Folder()) + "/" + kLockName;
}

CSingleInstance::~CSingleInstance() {
    // Closing the descriptor releases the lock; the lock file itself stays in its folder.
    if (fd_ >= 0) ::close(fd_);
}

bool CSingleInstance::IsHeldElsewhere() const {
    return fd_ < 0 && error_ == EWOULDBLOCK;
}

bool CSingleInstance::Acquire() {
    return Acquire(std::getenv("XDG_RUNTIME_DIR"), CTempFile::Folder());
}

bool CSingleInstance::Acquire(const char* runtimeFolder, const std::string& tempFolder) {
    if (fd_ >= 0) return true;
    error_ = 0;
    problem_ = CPromptText();
    std::string folder, reason;
    int folderFd = -1;
    if (UsableRuntime(runtimeFolder)) {
        folder = runtimeFolder;
        folderFd = OpenOwnFolder(folder, reason, error_);
    }
    if (folderFd < 0) {
        // A runtime folder that is not the user's own (one carried over by su, say) is not used.
        folder = FallbackFolder(tempFolder);
        // The runtime folder's reason must go, because an empty reason below means that the
        // fallback folder exists and can be opened.
        reason.clear();
        if (::mkdir(folder.c_str(), 0700) == 0) {
            ::chmod(folder.c_str(), 0700); // whatever the umask took away
        } else if (errno != EEXIST) {
            error_ = errno;
            reason = "cannot be made (" + ErrorText(error_) + ")";
        }
        if (reason.empty()) folderFd = OpenOwnFolder(folder, reason, error_);
        if (folderFd < 0) {
            path_ = folder + "/" + kLockName;
            problem_ = CPromptText("the folder for its lock file, ").Name(folder).Text(", " + reason + ".");
            return false;
        }
    }
    path_ = folder + "/" + kLockName;
    // Close-on-exec keeps a program started from this one from inheriting the descriptor and
    // holding the lock after this process ends.
    const int fd = ::openat(folderFd, kLockName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Success resets the error that a rejected runtime folder may have left.
    error_ = fd < 0 ? errno : 0;
    ::close(folderFd);
    if (fd < 0) {
        problem_ =
            CPromptText("the lock file ").Name(path_).Text(" cannot be made (" + ErrorText(error_) + ").");
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which could change errno.
        error_ = errno;
        ::close(fd);
        // When another process holds the lock, problem_ stays empty and IsHeldElsewhere reports
        // the case.
        if (error_ != EWOULDBLOCK)
            problem_ = CPromptText("the lock file ")
                           .Name(path_)
                           .Text(" cannot be locked (" + ErrorText(error_) + ").");
        return false;
    }
    fd_ = fd;
    return true;
}
