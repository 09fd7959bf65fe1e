// The profile.dat reader under fuzzing: whatever the file holds, reading,
// saving and removing records never leave the bytes, never crash, and a
// record written back reads as itself.

#include "entries.h"
#include "workfolder.h"

#include "helper/filewriter.h"
#include "helper/profile.h"
#include "log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

namespace {

struct ProfileFatal
{
};

[[noreturn]] void throwProfileFatal(int) { throw ProfileFatal{}; }

// Inputs come fast: the bytes still go through the temporary file and the
// rename, only the flush to the disk is left out.
class UnflushedWriter : public FileWriter
{
protected:
    bool flush(int) override { return true; }
};

// profile.dat lives in the current directory: each input gets it in a
// folder of this process's own, and the caller's directory back afterwards.
class ProfileFolder
{
public:
    ProfileFolder() : mPrevious(std::filesystem::current_path())
    {
        static const WorkFolder folder("profile");
        std::filesystem::current_path(folder.path());
        mPreviousWriter = FileWriter::install(&mWriter);
        mPreviousHandler = zlog::setFatalHandler(&throwProfileFatal);
    }
    ~ProfileFolder()
    {
        zlog::setFatalHandler(mPreviousHandler);
        FileWriter::install(mPreviousWriter);
        std::filesystem::current_path(mPrevious);
    }

private:
    std::filesystem::path mPrevious;
    UnflushedWriter mWriter;
    FileWriter* mPreviousWriter;
    zlog::FatalHandler mPreviousHandler;
};

std::string fileBytes()
{
    std::ifstream in(Profile::kFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

int profile(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        zlog::reopen("/dev/null");
        return true;
    }();
    (void)quiet;
    ProfileFolder folder;
    std::ofstream(Profile::kFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const std::size_t count = size / Profile::kRecordSize;
    auto records = Profile::loadAll();
    check(records.size() == count);
    for (const Profile& record : records) {
        const std::string stored = record.toStored();
        check(stored.size() == Profile::kRecordSize);
        check(Profile::fromStored(stored.data()).toStored() == stored);
    }
    const auto current = Profile::loadCurrent();
    if (current) {
        const char* flagged = nullptr;
        for (std::size_t i = 0; i < count; ++i) {
            if (data[i * Profile::kRecordSize + 16] != 0)
                flagged = reinterpret_cast<const char*>(data) + i * Profile::kRecordSize;
        }
        check(flagged && current->toStored() == Profile::fromStored(flagged).toStored());
    }
    if (records.empty())
        return 0;

    try {
        Profile first = records.front();
        check(Profile::save(first));
        const std::string saved = fileBytes();
        check(saved.size() == count * Profile::kRecordSize);
        check(saved.compare(0, Profile::kRecordSize, first.toStored()) == 0);
    } catch (const ProfileFatal&) {
        check(false);  // the first record always finds itself
    }
    const std::string gone = records.back().getName();
    check(Profile::remove(gone));
    check(fileBytes().size() % Profile::kRecordSize == 0);
    for (const Profile& record : Profile::loadAll())
        check(record.getName() != gone);
    return 0;
}

}  // namespace fuzz
