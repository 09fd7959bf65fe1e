#pragma once

// Reads files out of the resource pack (resources.pak in the current
// directory) by their data path, such as "data\config\menu.xml". Callers look
// for the loose file first and ask the pack only when it is not on disk.
// The directory is read once, at the first successful request; the file is
// opened and closed within every request.

#include "helper/packformat.h"

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

class Packer
{
public:
    // The size reported when the pack cannot be opened.
    static constexpr std::uint32_t kNoPack = 0xFFFFFFFFu;

    // The singleton; created on first use. Deleting it (at shutdown, or
    // between tests) clears the pointer, so the next call makes a fresh one.
    static Packer* instance();

    Packer() = default;
    ~Packer();
    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;

    // The pack's file name below the current directory.
    void setPackName(const std::string& name);
    const std::string& getPackName() const;

    // A new buffer (freed with delete[]) holding the file's bytes, and their
    // count in size. When the pack cannot be opened before its directory was
    // read: nullptr and size = kNoPack, and the next call tries again. A name
    // that is not in the pack, an empty entry and a damaged pack are fatal.
    char* getFile(const std::string& name, std::uint32_t& size);
    // Whether the pack holds an entry of that name, reading the directory as
    // getFile does; false when the pack cannot be opened. Leaves the file
    // closed. For readers to whom a missing entry is not fatal.
    bool contains(const std::string& name);

    bool open();
    void readDirectory();

    // The same two steps over a pack that is already open: the tools and the
    // fuzz targets use them.
    void readDirectory(std::istream& in);
    char* readFile(std::istream& in, const std::string& name, std::uint32_t& size);

    bool isLoaded() const;
    // Every key of the directory, sorted.
    std::vector<std::string> getNames() const;
    // The directory entry of a key, or nullptr.
    const PackFormat::Entry* findEntry(const std::string& name) const;

private:
    // Reads the directory once (the file is closed again); false when the
    // pack cannot be opened.
    bool loadDirectory();
    [[noreturn]] void fail(const std::string& reason, const std::string& name) const;

    bool mLoaded = false;
    std::ifstream mFile;
    std::string mPackName;
    std::unordered_map<std::string, PackFormat::Entry> mDirectory;
};
