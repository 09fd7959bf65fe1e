/*
 * Makes a folder tree owned by one object, deletes it when that object goes, and writes whole
 * files into it or anywhere else. The text and PNG writers go through writeFile, which replaces
 * what the path held.
 */
#include "workfolder.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

namespace fuzz {

WorkFolder::WorkFolder(const std::string& name, std::initializer_list<const char*> subFolders)
    : mPath(std::filesystem::temp_directory_path() / ("zarvo-fuzz-" + name + "-" + std::to_string(::getpid())))
{
    // Throws on failure, so a finished object has its folder. One that already exists is accepted
    // with its contents.
    std::filesystem::create_directories(mPath);
    for (const char* sub : subFolders)
        std::filesystem::create_directories(mPath / sub);
}

WorkFolder::~WorkFolder()
{
    // The entries may leave the process inside the folder: step out first.
    std::error_code ignored;
    const auto current = std::filesystem::current_path(ignored);
    // The added slash keeps siblings out: with mPath ending in "-12", a folder ending in "-123"
    // does not count as inside.
    if (!ignored && (current == mPath || current.native().starts_with(mPath.native() + '/')))
        std::filesystem::current_path(mPath.parent_path(), ignored);
    // The error-code overload does not throw for file system errors, which would end the process
    // if it left a destructor.
    std::filesystem::remove_all(mPath, ignored);
}

void writeFile(const std::filesystem::path& path, const void* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void writeText(const std::filesystem::path& path, const std::string& text)
{
    writeFile(path, text.data(), text.size());
}

void writeWhitePng(const std::filesystem::path& path)
{
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9, 0xf1, 0x9e, 0x7e, 0x00, 0x00, 0x00,
        0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x8f, 0x06, 0x18, 0x48, 0x17, 0x00, 0x00, 0x78, 0x3c,
        0x3f, 0xc1, 0x58, 0xee, 0x29, 0xa8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    writeFile(path, png, sizeof(png));
}

}  // namespace fuzz
