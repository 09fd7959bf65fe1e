#pragma once

// An advisory lock on a lock file beside the file it guards, held for the
// object's life: two games started in one folder take turns at reading and
// rewriting a shared file instead of interleaving. A lock that can not be
// had (a read-only folder) is no lock; what it guards then fails on its own.

#include <string>

class FileLock
{
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool held() const { return mFd >= 0; }

private:
    int mFd = -1;
};
