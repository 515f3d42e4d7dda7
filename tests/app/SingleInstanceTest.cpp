#include "app/SingleInstance.h"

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
