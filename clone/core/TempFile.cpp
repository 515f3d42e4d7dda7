/*
 * Creates an empty, uniquely named file and deletes it when its owner goes. The descriptor is
 * closed at once and only the path is kept; an empty path means there is nothing to delete. A
 * failed creation leaves its errno value in error_.
 */
#include "clone/core/TempFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

std::string CTempFile::Folder() {
    const char* folder = std::getenv("TMPDIR");
    struct stat info {};
    if (folder && folder[0] == '/' && ::stat(folder, &info) == 0 && S_ISDIR(info.st_mode)) {
        std::string result = folder;
        while (result.size() > 1 && result.back() == '/') result.pop_back();
        return result;
    }
    return "/tmp";
}

CTempFile::CTempFile(std::string_view prefix) {
    std::string folder = Folder();
    std::string pattern = folder + (folder == "/" ? "" : "/") + std::string(prefix) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkostemp writes the chosen name over the X's, so it needs a writable, terminated buffer.
    name.push_back('\0');
    // mkostemp creates the file with mode 0600 whatever the umask, and never reuses an existing name.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    ::close(fd);
    path_ = name.data();
}

CTempFile::~CTempFile() {
    Remove();
}

// Emptying the source's path keeps its destructor from deleting the file that now belongs here.
CTempFile::CTempFile(CTempFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), error_(std::exchange(other.error_, 0)) {}

CTempFile& CTempFile::operator=(CTempFile&& other) noexcept {
    if (this != &other) {
        // The file held so far goes first; once path_ is overwritten, nothing here could delete
        // it.
        Remove();
        path_ = std::exchange(other.path_, {});
        error_ = std::exchange(other.error_, 0);
    }
    return *this;
}

void CTempFile::Remove() {
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}
