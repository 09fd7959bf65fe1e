// The profile.dat reader under fuzzing: whatever the file holds, reading,
// saving and removing records never leave the bytes, never crash, and a
// record written back reads as itself. Inputs of several records (fuzz/run.sh
// lets them grow to three and more) reach the rules between records: which
// one is current, which one a save writes over, which ones a removal takes.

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

    // A save writes over the first record of its name, marks it current and
    // keeps every other record byte for byte, in its place.
    std::vector<std::string> kept;
    for (const char* record : plausible)
        kept.emplace_back(record, Profile::kRecordSize);
    try {
        Profile first = records.front();
        first.setMoney(first.getMoney() == 0 ? 1 : 0);
        check(Profile::save(first));
        check(first.isCurrent());
        kept.front() = first.toStored();
        std::string expected;
        for (const std::string& record : kept)
            expected += record;
        check(fileBytes() == expected);
    } catch (const ProfileFatal&) {
        check(false);  // the first record always finds itself
    }
    // The last current record is the one loaded, the saved one or a later one.
    const auto afterSave = Profile::loadCurrent();
    check(afterSave != nullptr);
    std::size_t lastCurrent = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i][16] != 0)
            lastCurrent = i;
    }
    check(afterSave->toStored() == Profile::fromStored(kept[lastCurrent].data()).toStored());

    // A removal takes every record of the name and keeps the others in order.
    const std::string gone = records.back().getName();
    check(Profile::remove(gone));
    std::string expected;
    for (const std::string& record : kept) {
        if (Profile::fromStored(record.data()).getName() != gone)
            expected += record;
    }
    check(fileBytes() == expected);
    return 0;
}

}  // namespace fuzz
