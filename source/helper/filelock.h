#pragma once

// An advisory lock on a lock file beside the file it guards, held for the
// object's life: two games started in one folder take turns at reading and
// rewriting a shared file instead of interleaving. flock(2) takes a file
// opened for reading alone, so a lock file this game may not write (made by
// another user, or read-only) locks all the same. A holder that never lets
// go (a game stopped in a debugger) is waited for a bounded time only; a
// lock not had says why, and its owner must then leave the file alone.

#include <chrono>
#include <string>

class FileLock
{
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool held() const { return mFd >= 0; }
    // Why the lock is not held: "can not lock <path>: <reason>"; empty when held.
    const std::string& error() const { return mError; }

    // How long a lock waits for another holder; tests shorten it. Returns
    // the previous bound.
    static std::chrono::milliseconds setPatience(std::chrono::milliseconds patience);

private:
    int mFd = -1;
    std::string mError;
};
