#pragma once

// Shared by the profile tests: a scratch current directory (profile.dat lives
// there) with its own log and fatal reports as exceptions, the prices of
// fixtures/profile/property.xml, a file writer that fails on purpose, each
// operation that rewrites the file, and a child process to play another game.

#include "helper/filewriter.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "packer_testing.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <iterator>
#include <string>
#include <vector>

namespace profiletest {

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string storedFile(const std::vector<Profile>& records)
{
    std::string bytes;
    for (const Profile& record : records)
        bytes += record.toStored();
    return bytes;
}

inline Profile named(const std::string& name, bool current = false)
{
    Profile record;
    record.setName(name);
    record.setCurrent(current);
    return record;
}

// Writes normally until failAfter bytes have gone out, then reports a full
// disk; or fails the flush.
class FailingWriter : public FileWriter
{
public:
    explicit FailingWriter(std::size_t failAfter, bool failFlush = false)
        : mFailAfter(failAfter), mFailFlush(failFlush)
    {
    }

protected:
    long writeSome(int fd, const char* data, std::size_t size) override
    {
        if (mWritten >= mFailAfter) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t part = std::min(size, mFailAfter - mWritten);
        const long written = FileWriter::writeSome(fd, data, part);
        if (written > 0)
            mWritten += std::size_t(written);
        return written;
    }

    bool flush(int fd) override
    {
        if (mFailFlush) {
            errno = EIO;
            return false;
        }
        return FileWriter::flush(fd);
    }

private:
    std::size_t mFailAfter;
    bool mFailFlush;
    std::size_t mWritten = 0;
};

// Each operation that rewrites profile.dat, on a file that holds "ann".
struct ProfileWrite
{
    const char* what;
    bool (*run)();
};

inline const std::vector<ProfileWrite>& profileWrites()
{
    static const std::vector<ProfileWrite> writes = {
        {"save", [] { Profile ann = named("ann"); ann.setMoney(77); return Profile::save(ann); }},
        {"append", [] { return Profile::append(named("cid")); }},
        {"remove", [] { return Profile::remove("cid"); }},
        {"save all", [] {
             std::vector<Profile> all = Profile::loadAll();
             std::vector<Profile*> records;
             for (Profile& record : all)
                 records.push_back(&record);
             return Profile::saveAll(records);
         }},
    };
    return writes;
}

// Runs body in a child process, as another game or a later start of this
// one; gives the child's exit code (128 + the signal that ended it).
template <class F>
int inChild(F body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Installs a writer for the scope.
class WriterScope
{
public:
    explicit WriterScope(FileWriter* writer) : mPrevious(FileWriter::install(writer)) {}
    ~WriterScope() { FileWriter::install(mPrevious); }

private:
    FileWriter* mPrevious;
};

}  // namespace profiletest

class ProfileTest : public PackDirTest
{
protected:
    void SetUp() override
    {
        PackDirTest::SetUp();
        Property::load(ZARVO_TEST_DATA "profile/property.xml");
    }
};
