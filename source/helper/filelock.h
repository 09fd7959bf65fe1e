#pragma once

// An advisory lock on a lock file beside the file it guards, held for the
// object's life: two games started in one folder take turns at reading and
// rewriting a shared file instead of interleaving. flock(2) takes a file
// opened for reading alone, so a lock file this game may not write (made by
// another user, or read-only) locks all the same. A holder that never lets
// go (a game stopped in a debugger) is waited for a bounded time only; a
// lock not had says why, and its owner must then leave the file alone.
//
// Some file systems have no locks at all (network and user-space mounts).
// There no game can lock, so none could ever save if a lock were required:
// every file of the game (this lock, the file writer's temporary files, the
// log) is then written without one, and the folder is named once in a
// warning. What that means is decided and done in take() alone, which every
// lock of the game goes through.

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
    // Held, or nothing to hold (a file system without locks, said once for
    // the folder): the owner may write the guarded file.
    bool mayWrite() const { return held() || mUnsupported; }
    // Why the owner may not write: "can not lock <path>: <reason>"; empty
    // when it may.
    const std::string& error() const { return mError; }

    // How long a lock waits for another holder; tests shorten it. Returns
    // the previous bound.
    static std::chrono::milliseconds setPatience(std::chrono::milliseconds patience);

    // One flock(2) call, interrupted calls repeated. Busy only with
    // LOCK_NB. errno tells the reason of Unsupported and Failed.
    enum class Outcome { Held, Busy, Unsupported, Failed };
    static Outcome attempt(int fd, int operation);
    // A lock of the game on fd, the open file path: attempt(), and on a file
    // system without locks (Unsupported) the folder is named once in a
    // warning, after which the caller writes the file without a lock.
    // Failed: the lock itself failed, errno tells why.
    static Outcome take(int fd, int operation, const std::string& path);
    // Whether flock's errno says the file system has no locks at all.
    static bool lockingUnsupported(int error);

    // The flock(2) that attempt() calls. Tests install one that fails as a
    // file system without locks does; null restores flock(2). An installed
    // call is another file system: each folder is told again. Returns the
    // previous call.
    using LockCall = int (*)(int fd, int operation);
    static LockCall installLockCall(LockCall call);

private:
    // Says once for the folder of path that the game writes there without
    // locks, and why (error: the errno of Unsupported).
    static void sayUnlocked(const std::string& path, int error);

    int mFd = -1;
    bool mUnsupported = false;
    std::string mError;
};
