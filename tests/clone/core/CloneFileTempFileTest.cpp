/*
 * Checks that CTempFile makes a private, empty file and removes it with its owner, and how Folder
 * picks the place. Ownership runs through the cases: an inner block ends an owner's life, and the
 * path copied before is then looked up on disk. The umask and TMPDIR belong to the whole process,
 * so they are changed only for a short stretch and put back.
 */
#include "clone/core/TempFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& path) {
    // lstat does not follow links, so a link that leads nowhere still counts as existing.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the variable changes, since getenv's pointer may not
        // survive that. had_ tells a variable that was unset from one set to nothing.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // The pointer is kept, not the text, so the name must outlive this object; the tests pass
    // literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(TempFileTest, PrivateEmptyFileNamedAfterThePrefixAndRemovedWithItsOwner) {
    // With an empty mask, the mode 0600 checked below can come only from CTempFile itself.
    mode_t mask = ::umask(0);
    std::string path;
    {
        CTempFile file("~WK");
        ::umask(mask);
        ASSERT_TRUE(file.IsValid()) << file.GetError();
        path = file.GetPath();
        EXPECT_EQ(path.rfind(CTempFile::Folder() + "/~WK", 0), 0u) << path;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(info.st_size, 0);
    }
    EXPECT_FALSE(Exists(path));
}

TEST(TempFileTest, EachFileIsNew) {
    CTempFile first("cl"), second("cl");
    ASSERT_TRUE(first.IsValid() && second.IsValid());
    EXPECT_NE(first.GetPath(), second.GetPath());
}

TEST(TempFileTest, MovingHandsOverTheRemoval) {
    CTempFile first("cl");
    std::string path = first.GetPath();
    CTempFile second(std::move(first));
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(second.GetPath(), path);
    {
        CTempFile third("cl");
        std::string thirdPath = third.GetPath();
        // The file third held goes at the assignment, not at the end of the block, while the one
        // taken over stays until third ends.
        third = std::move(second);
        EXPECT_FALSE(Exists(thirdPath)) << "the file it held before goes";
        EXPECT_TRUE(Exists(path));
    }
    EXPECT_FALSE(Exists(path));
}

TEST(TempFileTest, FileReplacedUnderItsNameIsStillRemoved) {
    std::string path;
    {
        CTempFile file("cl");
        path = file.GetPath();
        std::string other = path + ".new";
        {
            CTempFile scratch("cl");
            // Moves the file out from under scratch's name, so it outlives scratch and can then
            // take the place of the first file.
            ASSERT_EQ(::rename(scratch.GetPath().c_str(), other.c_str()), 0);
        }
        ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
    }
    EXPECT_FALSE(Exists(path));
}

TEST(TempFileTest, FolderFollowsTmpdirWhenItIsAnAbsoluteFolder) {
    char pattern[] = "/tmp/tempfile-test-XXXXXX";
    // mkdtemp fills in the name in place, which is why the pattern is an array and not a literal
    // pointer.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    std::string folder = pattern;
    {
        ScopedEnv env("TMPDIR", (folder + "/").c_str());
        // The slash at the end of TMPDIR is dropped, so paths built from the folder have just one.
        EXPECT_EQ(CTempFile::Folder(), folder);
        CTempFile file("cl");
        ASSERT_TRUE(file.IsValid());
        EXPECT_EQ(file.GetPath().rfind(folder + "/cl", 0), 0u);
    }
    {
        ScopedEnv env("TMPDIR", "relative/folder");
        EXPECT_EQ(CTempFile::Folder(), "/tmp");
    }
    {
        ScopedEnv env("TMPDIR", (folder + "/missing").c_str());
        EXPECT_EQ(CTempFile::Folder(), "/tmp");
    }
    std::filesystem::remove_all(folder);
}

} // namespace
