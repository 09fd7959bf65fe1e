// packtool: the resource pack of the game folder.
//
//   packtool pack <game-folder> <out.pak> [--store] [path...]
//       Packs every file below the given paths (files or folders relative to
//       the game folder; "data" when none is given). Keys are the paths
//       relative to the game folder with backslashes: data\config\menu.xml.
//       Each file is compressed unless that does not make it smaller;
//       --store keeps every file as it is.
//   packtool list <pak>
//   packtool extract <pak> <folder>

#include "helper/packreader.h"
#include "helper/packwriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exit code 2 marks a wrong command line, while failure() gives 1 for a job that was understood
// but could not be done. Both return the code, so a caller can print and leave in one statement.
int usage()
{
    std::cerr << "usage: packtool pack <game-folder> <out.pak> [--store] [path...]\n"
                 "       packtool list <pak>\n"
                 "       packtool extract <pak> <folder>\n";
    return 2;
}

int failure(const std::string& message)
{
    std::cerr << "packtool: " << message << "\n";
    return 1;
}

// Replaces bytes with the content of the file. Binary mode keeps line endings and control
// characters as they are on Windows too. False covers both a file that does not open and a stream
// that breaks while it is read.
bool readWholeFile(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// generic_string() separates folders with forward slashes on every platform, so replacing that one
// character is enough: data/config/menu.xml becomes data\config\menu.xml.
std::string keyOf(const fs::path& relative)
{
    std::string key = relative.generic_string();
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

// Collects the paths of all files first, then adds their contents to the writer, and writes the
// pack last. A missing path, an unreadable file or a name that is too long therefore ends the run
// before writeTo() is called on the output.
int pack(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        return usage();
    const fs::path game = args[0];
    const fs::path out = args[1];
    bool store = false;
    std::vector<std::string> roots;
    // --store may stand anywhere after the two fixed arguments; everything else there is taken as
    // a path.
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--store")
            store = true;
        else
            roots.push_back(args[i]);
    }
    if (roots.empty())
        roots.push_back("data");
    if (!fs::is_directory(game))
        return failure("not a folder: " + game.string());

    std::error_code error;
    // weakly_canonical also accepts a path whose last parts do not exist yet, which is the normal
    // case for a new pack.
    const fs::path outAbsolute = fs::weakly_canonical(out, error);
    // The set also drops duplicates, so giving both data and data/config packs the files of the
    // inner folder once.
    std::set<fs::path> files;  // sorted: the same folder always gives the same pack
    for (const auto& root : roots) {
        const fs::path path = game / root;
        if (fs::is_regular_file(path)) {
            files.insert(path);
        } else if (fs::is_directory(path)) {
            for (const auto& item : fs::recursive_directory_iterator(path)) {
                if (item.is_regular_file())
                    files.insert(item.path());
            }
        } else {
            return failure("no such file or folder: " + path.string());
        }
    }

    PackWriter writer;
    std::uint64_t before = 0;
    for (const auto& file : files) {
        // An output inside the packed folder may still be there from an earlier run and must not
        // become an entry of its own successor. Both sides are canonical, so different spellings
        // of the same path still match.
        if (fs::weakly_canonical(file, error) == outAbsolute)
            continue;
        // The key is relative to the game folder, not to the given path: with the path data/config
        // the key still starts with data\config.
        const std::string key = keyOf(fs::relative(file, game));
        std::string bytes;
        if (!readWholeFile(file, bytes))
            return failure("cannot read " + file.string());
        // The game treats an empty entry as missing; an empty loose file is
        // read from disk anyway.
        if (bytes.empty()) {
            std::cerr << "packtool: skipped empty file " << key << "\n";
            continue;
        }
        const auto mode = store ? QuickLz::BlockMode::Stored : QuickLz::BlockMode::Automatic;
        if (!writer.addFile(key, bytes, mode))
            return failure("name too long for the pack (99 bytes at most): " + key);
        before += bytes.size();
    }
    // A bare file name has no parent folder to create. If creating the folder fails, the error
    // shows up when writeTo() cannot write.
    if (out.has_parent_path())
        fs::create_directories(out.parent_path(), error);
    if (!writer.writeTo(out.string()))
        return failure("cannot write " + out.string());
    std::cout << "packed " << writer.getCount() << " files, " << before << " bytes into "
              << fs::file_size(out) << " bytes: " << out.string() << "\n";
    return 0;
}

// Shared start of list and extract. On success the stream stays open, because the entries only
// describe blocks that are still to be read from it. On failure the message is already printed and
// result holds the exit code for the caller to return.
bool openPack(const std::string& path, std::ifstream& in, std::vector<PackFormat::Entry>& entries, int& result)
{
    in.open(path, std::ios::binary);
    if (!in) {
        result = failure("cannot open " + path);
        return false;
    }
    // Stays negative when the error does not belong to a particular entry; the message then leaves
    // the entry number out.
    std::int64_t failed = -1;
    const auto error = PackReader::readDirectory(in, entries, failed);
    if (error != PackReader::Error::None) {
        result = failure(std::string(PackReader::describe(error)) +
                         (failed >= 0 ? " (entry " + std::to_string(failed) + ")" : ""));
        return false;
    }
    return true;
}

// Reads every block, not just the directory, so the listing also shows which entries cannot be
// read. Such an entry gets a line with its error and turns the exit code into 1, but the listing
// goes on.
int list(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return usage();
    std::ifstream in;
    std::vector<PackFormat::Entry> entries;
    int result = 0;
    if (!openPack(args[0], in, entries, result))
        return result;
    std::cout << "size\tblock\tkind\tname\n";
    for (const auto& entry : entries) {
        std::unique_ptr<char[]> data;
        std::uint32_t size = 0;
        const auto error = PackReader::readBlock(in, entry, data, size);
        if (error != PackReader::Error::None) {
            std::cout << "-\t" << entry.size << "\t" << PackReader::describe(error) << "\t" << entry.name << "\n";
            result = 1;
            continue;
        }
        // Bit 0 of the first byte of a block tells compressed from stored. readBlock() has moved
        // the stream, so the position is set back to the start of the block first.
        unsigned char flags = 0;
        in.seekg(entry.offset);
        in.read(reinterpret_cast<char*>(&flags), 1);
        std::cout << size << "\t" << entry.size << "\t" << ((flags & 1) ? "compressed" : "stored") << "\t"
                  << entry.name << "\n";
    }
    return result;
}

// Stops at the first entry that is refused or cannot be read or written; files extracted before it
// stay on disk.
int extract(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return usage();
    std::ifstream in;
    std::vector<PackFormat::Entry> entries;
    int result = 0;
    if (!openPack(args[0], in, entries, result))
        return result;
    const fs::path folder = args[1];
    for (const auto& entry : entries) {
        // Backslash is an ordinary character in file names outside Windows, so the key has to use
        // slashes before it is split into folders.
        std::string relative = entry.name;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        // Normalizing folds inner ".." parts, which brings a remaining one to the front: a/../b
        // becomes b, while a/../../b becomes ../b and is refused below.
        const fs::path path = fs::path(relative).lexically_normal();
        // A key must stay inside the folder it is extracted into.
        if (relative.empty() || path.is_absolute() || *path.begin() == "..")
            return failure("refusing to extract " + entry.name);
        std::unique_ptr<char[]> data;
        std::uint32_t size = 0;
        const auto error = PackReader::readBlock(in, entry, data, size);
        if (error != PackReader::Error::None)
            return failure(std::string(PackReader::describe(error)) + " (" + entry.name + ")");
        const fs::path target = folder / path;
        std::error_code ignored;
        fs::create_directories(target.parent_path(), ignored);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        // A stream that failed to open ignores the write and stays failed, so the one test after
        // it covers both opening and writing.
        out.write(data.get(), size);
        if (!out)
            return failure("cannot write " + target.string());
    }
    std::cout << "extracted " << entries.size() << " files into " << folder.string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before argv[1] and argv + 2 are used below. The commands get only what follows the
    // command word, so args[0] is their first own argument.
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "pack")
        return pack(args);
    if (command == "list")
        return list(args);
    if (command == "extract")
        return extract(args);
    return usage();
}
