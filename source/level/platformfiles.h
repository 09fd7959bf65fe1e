#pragma once

#include <map>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

// The installation description files a level names, each read and checked
// once when the level loads and kept while it runs: a broken one ends the
// program at the start, naming the file, and an installation arriving later
// is built from the document kept here, without touching the disk.
class PlatformFiles
{
public:
    PlatformFiles();
    ~PlatformFiles();
    PlatformFiles(const PlatformFiles&) = delete;
    PlatformFiles& operator=(const PlatformFiles&) = delete;

    // The document of data\config\platforms\<file>, read on the first call.
    const pugi::xml_document& read(const std::string& file);

private:
    std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>> mDocuments;
};
