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
#include <vector>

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
    // Copies of damaged inputs are checked below and not kept: the folder
    // stays as small as one input.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path()))
        if (entry.path().filename().string().rfind(std::string(Profile::kFileName) + ".bad-", 0) == 0)
            std::filesystem::remove(entry.path());
    std::ofstream(Profile::kFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // Only whole records that pass their check are read; anything else makes
    // the file damaged, and a damaged file is copied aside byte for byte.
    const std::size_t count = size / Profile::kRecordSize;
    std::vector<const char*> plausible;
    for (std::size_t i = 0; i < count; ++i) {
        const char* record = reinterpret_cast<const char*>(data) + i * Profile::kRecordSize;
        if (Profile::fromStored(record).isPlausible())
            plausible.push_back(record);
    }
    auto records = Profile::loadAll();
    check(records.size() == plausible.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string stored = records[i].toStored();
        check(stored.size() == Profile::kRecordSize);
        check(stored == Profile::fromStored(plausible[i]).toStored());
    }
    const std::string copy = std::string(Profile::kFileName) + ".bad-1";
    if (std::filesystem::exists(copy)) {
        std::ifstream in(copy, std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        check(kept == std::string(reinterpret_cast<const char*>(data), size));
    }
    const auto current = Profile::loadCurrent();
    if (current) {
        const char* flagged = nullptr;
        for (const char* record : plausible) {
            if (record[16] != 0)
                flagged = record;
        }
        check(flagged && current->toStored() == Profile::fromStored(flagged).toStored());
    }
    if (records.empty())
        return 0;

    try {
        Profile first = records.front();
        check(Profile::save(first));
        const std::string saved = fileBytes();
        check(saved.size() == plausible.size() * Profile::kRecordSize);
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
