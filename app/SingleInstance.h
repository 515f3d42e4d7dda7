#pragma once
// One running instance per user: an exclusive flock on a lock file in a folder that only the user can
// have made, so that no other user can take the lock first or put something in its place. The folder
// is $XDG_RUNTIME_DIR when that is the user's own 0700 folder, else <temporary folder>/WKT7ZR-<uid>,
// made 0700 and used only while it is a real folder, the user's own, mode 0700. The lock is atomic
// and goes with the process, also when it crashes.
#include "model/Shell.h"

#include <string>

class CSingleInstance {
public:
    CSingleInstance() = default;
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True when this process now holds the lock. False when another instance of the user holds it
    // (GetError is EWOULDBLOCK) or when no lock can be had (GetProblem says where and why).
    bool Acquire();
    // The same with the runtime folder (null: none) and the temporary folder given.
    bool Acquire(const char* runtimeFolder, const std::string& tempFolder);
    int GetError() const { return error_; }
    bool IsHeldElsewhere() const;
    // Why no lock could be had, naming the folder or the file: "the folder for its lock file, /tmp/x,
    // belongs to another user."
    std::string GetProblem() const { return problem_.Bytes(); }
    // The same with the folder or file as a name, for a message box to show as the file system encodes it.
    const CPromptText& GetProblemText() const { return problem_; }
    // The lock file taken or tried.
    const std::string& GetPath() const { return path_; }
    // Where the lock goes in this environment.
    static std::string LockPath();

private:
    int fd_ = -1;
    int error_ = 0;
    CPromptText problem_;
    std::string path_;
};
