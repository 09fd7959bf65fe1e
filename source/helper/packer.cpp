/*
 * Serves files out of the resource pack through one shared object. A request first makes sure the
 * directory map is filled, then reopens the pack, restores the wanted block through PackReader and
 * closes the file again. Between requests the map stays in memory, so looking up a key needs no
 * disk access. Errors from PackReader end as fatal log reports here.
 */
#include "helper/packer.h"

#include "helper/datanumber.h"
#include "helper/packreader.h"
#include "helper/utilstext.h"
#include "log.h"

#include <hgepath.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

Packer* gInstance = nullptr;

}  // namespace

Packer* Packer::instance()
{
    if (!gInstance)
        gInstance = new Packer();
    return gInstance;
}

Packer::~Packer()
{
    // The constructor is public, so a Packer can exist beside the singleton; destroying such a one
    // must leave the shared pointer alone.
    if (gInstance == this)
        gInstance = nullptr;
}

void Packer::setPackName(const std::string& name) { mPackName = name; }

const std::string& Packer::getPackName() const { return mPackName; }

bool Packer::isLoaded() const { return mLoaded; }

std::vector<std::string> Packer::getNames() const
{
    std::vector<std::string> names;
    names.reserve(mDirectory.size());
    for (const auto& [key, entry] : mDirectory)
        names.push_back(key);
    std::sort(names.begin(), names.end());
    return names;
}

const PackFormat::Entry* Packer::findEntry(const std::string& name) const
{
    const auto it = mDirectory.find(name);
    return it == mDirectory.end() ? nullptr : &it->second;
}

// The reason and then the entry, each on a line of its own.
void Packer::fail(const std::string& reason, const std::string& name) const
{
    LOG_FATAL_REASON(reason);
    LOG_FATAL("fn = " << name << DataNumber::origin());
}

bool Packer::open()
{
    // The data's texts are 8-bit bytes (code page 1251); no locale is set
    // for them: they stay bytes and the C locale classifies them.
    if (mFile.is_open())
        mFile.close();
    mFile.clear();
    const std::string path = hgeResolvePath(Utils::getCurrentDirectory() + mPackName);
    std::error_code error;
    // An empty name would name the directory itself, which opens but reads
    // nothing.
    if (mPackName.empty() || !std::filesystem::is_regular_file(path, error))
        return false;
    mFile.open(path, std::ios::in | std::ios::binary);
    return mFile.is_open();
}

void Packer::readDirectory() { readDirectory(mFile); }

void Packer::readDirectory(std::istream& in)
{
    std::vector<PackFormat::Entry> entries;
    std::int64_t failed = -1;
    const PackReader::Error error = PackReader::readDirectory(in, entries, failed);
    if (error == PackReader::Error::WrongVersion)
        LOG_FATAL(PackReader::describe(error));
    // A negative index means the file header failed, so the pack's name alone is reported;
    // otherwise the text reads like "entry 5 of" and the pack's name.
    if (error != PackReader::Error::None)
        fail(PackReader::describe(error),
             failed < 0 ? mPackName : "entry " + std::to_string(failed) + " of " + mPackName);
    for (auto& entry : entries) {
        // A later entry of the same name replaces the earlier one.
        const std::string key = entry.name;
        // The key is a separate copy because the entry, its own name included, is moved into the
        // map by the same call.
        mDirectory.insert_or_assign(key, std::move(entry));
    }
    mLoaded = true;
}

bool Packer::loadDirectory()
{
    // Once the directory is in memory this succeeds without touching the disk. A pack that
    // disappears later is therefore noticed by getFile's own open(), where it is fatal.
    if (!mLoaded) {
        if (!open())
            return false;
        readDirectory();
        mFile.close();
    }
    return true;
}

bool Packer::contains(const std::string& name)
{
    return loadDirectory() && findEntry(name) != nullptr;
}

char* Packer::getFile(const std::string& name, std::uint32_t& size)
{
    if (!loadDirectory()) {
        size = kNoPack;
        return nullptr;
    }
    if (!open())
        fail("ERROR: Resource file can not be opened.", name);
    char* data = readFile(mFile, name, size);
    mFile.close();
    return data;
}

char* Packer::readFile(std::istream& in, const std::string& name, std::uint32_t& size)
{
    auto it = mDirectory.find(name);
    // An unknown name gets an entry of size 0, which readBlock refuses as EmptyEntry, so missing
    // and empty files share one fatal report.
    if (it == mDirectory.end())
        it = mDirectory.emplace(name, PackFormat::Entry{name, 0, 0}).first;
    std::unique_ptr<char[]> data;
    const PackReader::Error error = PackReader::readBlock(in, it->second, data, size);
    if (error != PackReader::Error::None)
        fail(PackReader::describe(error), name);
    return data.release();
}
