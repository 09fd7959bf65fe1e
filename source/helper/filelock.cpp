#include "helper/filelock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// A save takes well under a second; a holder that keeps the lock for
// longer is stuck, and every other game would freeze with it.
std::chrono::milliseconds gPatience{5000};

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
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            mError = "can not lock " + path + ": " + std::strerror(errno);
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
