#pragma once

// A file system without locks, played by the lock call FileLock makes:
// every flock fails with one errno, as it does on such a mount (ENOLCK on a
// network share without its lock service, EOPNOTSUPP or ENOSYS on some
// user-space mounts). The whole test binary runs so with
// ZARVO_TEST_NO_LOCKS=<errno name> (see no_locks_run.cpp).

#include "helper/filelock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace nolocks {

inline int& failure()
{
    static int error = EOPNOTSUPP;
    return error;
}

inline int failingLock(int, int)
{
    errno = failure();
    return -1;
}

// Every lock of the scope fails with error; the previous lock call (the
// real one, or a whole run's failing one) comes back after it.
class Scope
{
public:
    explicit Scope(int error) : mPreviousError(failure())
    {
        failure() = error;
        mPrevious = FileLock::installLockCall(&failingLock);
    }
    ~Scope()
    {
        FileLock::installLockCall(mPrevious);
        failure() = mPreviousError;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    FileLock::LockCall mPrevious = nullptr;
    int mPreviousError;
};

// Whether files in the current folder can be locked: tests of what locks
// guard against skip where there are none, as on such a mount.
inline bool locksHere()
{
    const std::string probe = ".lock-probe-" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool locked = FileLock::attempt(fd, LOCK_EX | LOCK_NB) == FileLock::Outcome::Held;
    ::close(fd);
    ::unlink(probe.c_str());
    return locked;
}

}  // namespace nolocks
