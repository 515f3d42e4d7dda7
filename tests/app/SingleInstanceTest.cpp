#include "app/SingleInstance.h"

#include "clone/ui/MessageBoxPrompt.h"
#include "tests/support/LockFolderCases.h"

#include <gtest/gtest.h>

namespace {

using other_user::LockOutcome;

constexpr char kLockName[] = "WKT7ZR-APP-Exclusive-Mutex.lock";

LockOutcome Take(const char* runtimeFolder, const std::string& tempFolder) {
    CSingleInstance lock;
    const bool acquired = lock.Acquire(runtimeFolder, tempFolder);
    return {acquired, lock.IsHeldElsewhere(), acquired ? lock.GetPath() : std::string(), lock.GetProblem()};
}

} // namespace

TEST(SingleInstanceFolder, TheLockGoesOnlyWhereNoOtherUserCanHavePutIt) {
    other_user::RunLockFolderCases(kLockName, Take);
}

TEST(SingleInstanceFolder, ALockFileThatIsALinkIsToldWithItsReason) {
    other_user::RunLockFileLinkCase(kLockName, Take);
}

// The user's own running copy holds the lock: that is a second start, no fault.
TEST(SingleInstanceFolder, TheUsersOwnRunningCopyHoldsTheLock) {
    other_user::SharedTemp temp;
    CSingleInstance first, second;
    ASSERT_TRUE(first.Acquire(nullptr, temp.path));
    EXPECT_FALSE(second.Acquire(nullptr, temp.path));
    EXPECT_TRUE(second.IsHeldElsewhere());
    EXPECT_EQ(second.GetProblem(), "");
}

// The start-up box names the folder as the user wrote it: the program's own words are 8-bit
// characters, the folder's name is in the file system's encoding.
TEST(SingleInstanceFolder, TheBoxShowsTheFolderAsItsNameIsWritten) {
    other_user::SharedTemp temp;
    const std::string missing = temp.path + "/Temporär"; // not there: no lock folder can be made in it
    CSingleInstance lock;
    ASSERT_FALSE(lock.Acquire(nullptr, missing));
    EXPECT_FALSE(lock.IsHeldElsewhere());
    EXPECT_NE(lock.GetProblem().find(missing), std::string::npos) << lock.GetProblem();
    const auto box = CMessageBoxPrompt("WK-T7ZR").Build(lock.GetProblemText(), MB_OK | MB_ICONERROR);
    EXPECT_TRUE(
        box->text().startsWith("the folder for its lock file, " + QString::fromUtf8(missing) + "/WKT7ZR-"))
        << box->text().toStdString();
}
