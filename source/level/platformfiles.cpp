/*
 * Loads installation documents depth first into a map keyed by file name. read and readBuiltBy
 * both pass the table's child files to readChildren, which calls read again for each, so one call
 * brings in the whole tree below it. find only looks up what is already there.
 */
#include "level/platformfiles.h"

#include <pugixml.hpp>

PlatformFiles::PlatformFiles() = default;

PlatformFiles::~PlatformFiles() = default;

const pugi::xml_document& PlatformFiles::read(const std::string& file)
{
    auto found = mDocuments.find(file);
    if (found != mDocuments.end())
        return *found->second;
    // Kept before its children are read: a child that names its owner
    // again finds it.
    found = mDocuments.emplace(file, PlatformCreator::readChecked(file)).first;
    // Stays valid while the recursion below adds entries, since the map owns each document through
    // a pointer; type points into it too.
    const pugi::xml_document& document = *found->second;
    const std::string_view type = document.child("root").child("platform").attribute("type").as_string();
    readChildren(PlatformCreator::childrenOfInstallation(type));
    return document;
}

void PlatformFiles::readBuiltBy(std::string_view wave)
{
    const PlatformCreator::WaveChildren children = PlatformCreator::childrenOfWave(wave);
    // Only names of the table are kept, never a level file's long one.
    if ((children.installations.empty() && children.waves.empty()) || !mWaves.emplace(wave).second)
        return;
    readChildren(children.installations);
    // The wave was entered in mWaves above, so waves that start each other end the recursion.
    for (const char* started : children.waves)
        readBuiltBy(started);
}

const pugi::xml_document* PlatformFiles::find(std::string_view file) const
{
    const auto found = mDocuments.find(file);
    return found == mDocuments.end() ? nullptr : found->second.get();
}

void PlatformFiles::readChildren(std::span<const PlatformCreator::ChildFile> children)
{
    for (const PlatformCreator::ChildFile& child : children)
        PlatformCreator::checkMakes(read(child.file), child);
}
