// The one place that decides what a failed flock means: another game holds
// the lock, the file system has no locks at all (the file is written
// without one), or the lock itself failed (the file is left alone).

#include "no_locks.h"

#include "helper/filewriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Fails with the errnos given, one a call, then locks.
std::vector<int> gScriptedLockErrors;

int scriptedLock(int, int)
{
    if (gScriptedLockErrors.empty())
        return 0;
    errno = gScriptedLockErrors.front();
    gScriptedLockErrors.erase(gScriptedLockErrors.begin());
    return -1;
}

}  // namespace

TEST(FileLock, EachFailureOfFlockMeansOneThing)
{
    struct Case
    {
        std::vector<int> errors;
        FileLock::Outcome outcome;
        int reason;  // errno after Unsupported or Failed
    };
    const Case cases[] = {
        {{}, FileLock::Outcome::Held, 0},
        {{EINTR, EINTR}, FileLock::Outcome::Held, 0},  // a signal in between: asked again
        {{EWOULDBLOCK}, FileLock::Outcome::Busy, 0},
        {{ENOLCK}, FileLock::Outcome::Unsupported, ENOLCK},
        {{EOPNOTSUPP}, FileLock::Outcome::Unsupported, EOPNOTSUPP},
        {{ENOTSUP}, FileLock::Outcome::Unsupported, ENOTSUP},
        {{ENOSYS}, FileLock::Outcome::Unsupported, ENOSYS},
        {{EINVAL}, FileLock::Outcome::Unsupported, EINVAL},
        {{EINTR, ENOSYS}, FileLock::Outcome::Unsupported, ENOSYS},
        {{EBADF}, FileLock::Outcome::Failed, EBADF},
        {{EIO}, FileLock::Outcome::Failed, EIO},
    };
    const FileLock::LockCall previous = FileLock::installLockCall(&scriptedLock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors.empty() ? std::string("no error") : std::string(std::strerror(c.errors.back())));
        gScriptedLockErrors = c.errors;
        errno = 0;
        EXPECT_EQ(FileLock::attempt(0, LOCK_EX | LOCK_NB), c.outcome);
        if (c.outcome == FileLock::Outcome::Unsupported || c.outcome == FileLock::Outcome::Failed) {
            EXPECT_EQ(errno, c.reason);
        }
        EXPECT_EQ(FileLock::lockingUnsupported(c.reason), c.outcome == FileLock::Outcome::Unsupported);
        EXPECT_TRUE(gScriptedLockErrors.empty());
    }
    FileLock::installLockCall(previous);
}

// Every lock of the game goes through one decision: on a file system
// without locks the lock, the writer's temporary file and any later lock go
// without one, and the folder is named once; a lock that fails otherwise
// (EIO) refuses the save and says why, naming no missing locks.
TEST(FileLock, OnlyAFileSystemWithoutLocksIsWrittenWithoutThem)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarvo-lock-decision-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    for (const int error : {ENOSYS, EIO}) {
        SCOPED_TRACE(std::strerror(error));
        std::filesystem::remove("profile.dat");
        const nolocks::Scope scope(error);
        testing::internal::CaptureStderr();
        const FileLock lock("profile.dat.lock");
        std::string writeError;
        const bool written = FileWriter::current().replace("profile.dat", "saved", writeError);
        const FileLock later("settings.ini.lock");
        const std::string terminal = testing::internal::GetCapturedStderr();
        const auto told = [&terminal](const std::string& what) {
            std::size_t count = 0;
            for (auto at = terminal.find(what); at != std::string::npos; at = terminal.find(what, at + 1))
                ++count;
            return count;
        };
        EXPECT_FALSE(lock.held());
        if (error == ENOSYS) {
            EXPECT_TRUE(lock.mayWrite());
            EXPECT_TRUE(later.mayWrite());
            EXPECT_TRUE(written) << writeError;
            EXPECT_EQ(told("has no file locks"), 1u) << terminal;
        } else {
            EXPECT_FALSE(lock.mayWrite());
            EXPECT_EQ(lock.error(), std::string("can not lock profile.dat.lock: ") + std::strerror(EIO));
            EXPECT_FALSE(written);
            EXPECT_NE(writeError.find(std::strerror(EIO)), std::string::npos) << writeError;
            EXPECT_FALSE(std::filesystem::exists("profile.dat"));
            EXPECT_EQ(told("has no file locks"), 0u) << terminal;
        }
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
