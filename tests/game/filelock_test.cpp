// The one place that decides what a failed flock means: another game holds
// the lock, the file system has no locks at all (the file is written
// without one), or the lock itself failed (the file is left alone).

#include "no_locks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/file.h>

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
