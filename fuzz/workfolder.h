#pragma once

// A folder of this process's own below the temporary directory, for the
// files the entries hand to the game's readers. The folder and everything
// in it go with the object: the entries keep theirs in function statics,
// so it is removed when the process exits normally.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace fuzz {

class WorkFolder
{
public:
    // <temp>/zarvo-fuzz-<name>-<pid>, with the sub-folders named.
    explicit WorkFolder(const std::string& name, std::initializer_list<const char*> subFolders = {});
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

void writeFile(const std::filesystem::path& path, const void* data, std::size_t size);
void writeText(const std::filesystem::path& path, const std::string& text);
// A 4 x 4 white PNG the art files of the entries name.
void writeWhitePng(const std::filesystem::path& path);

}  // namespace fuzz
