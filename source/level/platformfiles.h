#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "helper/platformcreator.h"

namespace pugi {
class xml_document;
}

// The installation description files a level will build from, each read and
// checked once when the level loads and kept while it runs: a broken one
// ends the program at the start, naming the file, and an installation
// arriving later is built from the document kept here, without touching the
// disk. Besides the files the level names, these are the files its
// installations, bosses and director build children from while they run
// (PlatformCreator's children tables), read with the file or wave that
// builds them, down to the children's children.
class PlatformFiles
{
public:
    PlatformFiles();
    ~PlatformFiles();
    PlatformFiles(const PlatformFiles&) = delete;
    PlatformFiles& operator=(const PlatformFiles&) = delete;

    // The document of data\config\platforms\<file>, read on the first call
    // with the files of the children its installation builds.
    const pugi::xml_document& read(const std::string& file);
    // Reads the files of the installations a wave of that name builds while
    // it runs, and of the waves it starts.
    void readBuiltBy(std::string_view wave);
    // The document read for file, or null.
    const pugi::xml_document* find(std::string_view file) const;

private:
    void readChildren(std::span<const PlatformCreator::ChildFile> children);

    std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>> mDocuments;
    // The waves whose children have been read.
    std::set<std::string, std::less<>> mWaves;
};
