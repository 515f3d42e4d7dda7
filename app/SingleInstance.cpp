/*
 * Takes a lock that lives as long as the open descriptor: fd_ is set only once the lock is held,
 * and closing it gives the lock up.
 */
#include "app/SingleInstance.h"

#include "clone/core/TempFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kLockName[] = "WKT7ZR-APP-Exclusive-Mutex";
}

std::string CSingleInstance::LockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (runtime && runtime[0] == '/' && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode))
        return std::string(runtime) + "/" + kLockName + ".lock";
    // A shared folder: the user's id keeps users apart.
    return CTempFile::Folder() + "/" + kLockName + "-" + std::to_string(::getuid()) + ".lock";
}

CSingleInstance::~CSingleInstance() {
    if (fd_ >= 0) ::close(fd_);
}

bool CSingleInstance::Acquire() {
    // Opening the file again would conflict with this object's own lock.
    if (fd_ >= 0) return true;
    const std::string path = LockPath();
    // O_CLOEXEC keeps programs started from here from inheriting the lock and holding it after
    // this one ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close(), which may change errno.
        error_ = errno;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}
