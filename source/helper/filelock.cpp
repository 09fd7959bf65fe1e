#include "helper/filelock.h"

#include "log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// A save takes well under a second; a holder that keeps the lock for
// longer is stuck, and every other game would freeze with it.
std::chrono::milliseconds gPatience{5000};

FileLock::LockCall gLockCall = ::flock;

// The folders already named in the warning: every save would repeat it.
std::set<std::string>& toldFolders()
{
    static std::set<std::string> folders;
    return folders;
}

// Read-write where the game may (it creates the file), else read-only: a
// lock file of another user, or a folder of that name, locks just as well.
// Non-blocking: a FIFO of that name must not stall the open.
int openLockFile(const std::string& path, int& error)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd >= 0)
        return fd;
    error = errno;
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

}  // namespace

FileLock::FileLock(const std::string& path)
{
    int openError = 0;
    const int fd = openLockFile(path, openError);
    if (fd < 0) {
        mError = "can not lock " + path + ": " + std::strerror(openError);
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + gPatience;
    auto pause = std::chrono::milliseconds(5);
    for (;;) {
        const Outcome outcome = take(fd, LOCK_EX | LOCK_NB, path);
        if (outcome == Outcome::Held)
            break;
        const int reason = errno;
        if (outcome == Outcome::Unsupported) {
            ::close(fd);
            mUnsupported = true;
            return;
        }
        if (outcome == Outcome::Failed) {
            mError = "can not lock " + path + ": " + std::strerror(reason);
            ::close(fd);
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            std::ostringstream text;
            text << "can not lock " << path << ": another game holds it (waited " << gPatience.count() / 1000.0
                 << " s)";
            mError = text.str();
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    mFd = fd;
}

FileLock::~FileLock()
{
    if (mFd >= 0)
        ::close(mFd);
}

std::chrono::milliseconds FileLock::setPatience(std::chrono::milliseconds patience)
{
    const std::chrono::milliseconds previous = gPatience;
    gPatience = patience;
    return previous;
}

FileLock::Outcome FileLock::attempt(int fd, int operation)
{
    while (gLockCall(fd, operation) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return Outcome::Busy;
        return lockingUnsupported(errno) ? Outcome::Unsupported : Outcome::Failed;
    }
    return Outcome::Held;
}

FileLock::Outcome FileLock::take(int fd, int operation, const std::string& path)
{
    const Outcome outcome = attempt(fd, operation);
    if (outcome == Outcome::Unsupported) {
        const int reason = errno;
        sayUnlocked(path, reason);
        errno = reason;
    }
    return outcome;
}

bool FileLock::lockingUnsupported(int error)
{
    // ENOLCK: a network mount without its lock service; EOPNOTSUPP (ENOTSUP
    // on some systems) and ENOSYS: user-space and other mounts that do not
    // implement flock. The game's operations are always valid, so EINVAL
    // can only mean a file that can not be locked.
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EINVAL;
}

void FileLock::sayUnlocked(const std::string& path, int error)
{
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored).lexically_normal();
    const std::string folder = absolute.has_parent_path() ? absolute.parent_path().string() : std::string(".");
    if (!toldFolders().insert(folder).second)
        return;
    LOG_SHOWN_WARNING("The file system of " << folder << " has no file locks (" << std::strerror(error)
                                            << "): this game writes " << absolute.filename().string()
                                            << " and its other files there without them, so two games run "
                                               "in that folder at once may overwrite each other's saves");
}

FileLock::LockCall FileLock::installLockCall(LockCall call)
{
    const LockCall previous = gLockCall;
    gLockCall = call ? call : ::flock;
    toldFolders().clear();
    return previous;
}
