#pragma once
// One running instance per user: an exclusive flock on a lock file in the user's runtime folder
// ($XDG_RUNTIME_DIR, else the temporary folder with the user's id in the name). The lock is atomic
// and goes with the process, also when it crashes.
#include <string>

class CSingleInstance {
public:
    CSingleInstance() = default;
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True when this process now holds the lock; false when another instance holds it (or the lock
    // file cannot be made, which is reported by GetError as an errno value).
    bool Acquire();
    int GetError() const { return error_; }
    static std::string LockPath();

private:
    int fd_ = -1;
    int error_ = 0;
};
