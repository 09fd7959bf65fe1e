#include "helper/filewriter.h"

#include "helper/filelock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileWriter* installed = nullptr;

std::string describe(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

// The rename itself must reach the disk too, or a crash could bring the old
// directory entry back. Failing here loses nothing, so it is not an error.
void flushFolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// "<path>.tmp.<pid>.<n>": what every temporary file of path starts with.
std::string temporaryPrefix(const std::string& path)
{
    return path + ".tmp.";
}

// Whether fd is still the file of that name: a cleaner may have removed the
// name between the open and the lock.
bool stillNamed(int fd, const std::string& name)
{
    struct stat byName {};
    struct stat open {};
    return ::stat(name.c_str(), &byName) == 0 && ::fstat(fd, &open) == 0 && byName.st_dev == open.st_dev &&
           byName.st_ino == open.st_ino;
}

// A name no other writer uses, taken with O_EXCL: two games saving into one
// folder each write their own file, so neither truncates the other's. The
// file stays locked until it is renamed, which tells a cleaner that its
// writer lives (see removeLeftovers).
int createTemporary(const std::string& path, std::string& temporary)
{
    static unsigned counter = 0;
    const std::string stem = temporaryPrefix(path) + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(counter++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fd;
        const FileLock::Outcome locked = FileLock::take(fd, LOCK_EX, temporary);
        // Without locks on this file system no cleaner can lock it either,
        // and then none removes it.
        if (locked == FileLock::Outcome::Unsupported)
            return fd;
        if (locked != FileLock::Outcome::Held) {
            const int reason = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = reason;
            return -1;
        }
        if (stillNamed(fd, temporary))
            return fd;
        ::close(fd);
    }
    return -1;
}

// Removes the temporary file of a writer that is gone: its lock died with
// it. A live writer holds its file's lock, and its file stays.
void removeIfAbandoned(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    if (FileLock::attempt(fd, LOCK_EX | LOCK_NB) == FileLock::Outcome::Held && stillNamed(fd, name))
        ::unlink(name.c_str());
    ::close(fd);
}

}  // namespace

void FileWriter::removeLeftovers(const std::string& path)
{
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = temporaryPrefix(target.filename().string());
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Only the form this writer makes: a file of the same name with
        // more after it is not ours to remove.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        const auto digits = [](const std::string& text) {
            return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        };
        if (dot == std::string::npos || !digits(rest.substr(0, dot)) || !digits(rest.substr(dot + 1)))
            continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored))
            removeIfAbandoned(entry.path().string());
    }
}

FileWriter& FileWriter::current()
{
    static FileWriter normal;
    return installed ? *installed : normal;
}

FileWriter* FileWriter::install(FileWriter* writer)
{
    FileWriter* previous = installed;
    installed = writer;
    return previous;
}

long FileWriter::writeSome(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

bool FileWriter::flush(int fd)
{
    return ::fsync(fd) == 0;
}

bool FileWriter::replace(const std::string& path, std::string_view bytes, std::string& error)
{
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        error = describe("can not create", temporary);
        return false;
    }
    auto fail = [&](const std::string& what) {
        error = describe(what, temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        const long written = writeSome(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return fail("can not write");
        }
        done += static_cast<std::size_t>(written);
    }
    if (!flush(fd))
        return fail("can not flush");
    // Renamed while still open and locked, so that no cleaner takes it for
    // a dead writer's before it has its name.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string target = path;
        error = describe("can not rename " + temporary + " to", target);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // The bytes reached the disk with the flush: a failing close loses none.
    ::close(fd);
    flushFolderOf(path);
    return true;
}
