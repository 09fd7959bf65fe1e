#include "helper/filelock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(const std::string& path)
{
    mFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (mFd < 0)
        return;
    int result;
    do {
        result = ::flock(mFd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(mFd);
        mFd = -1;
    }
}

FileLock::~FileLock()
{
    if (mFd >= 0)
        ::close(mFd);
}
