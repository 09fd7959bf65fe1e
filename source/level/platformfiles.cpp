#include "level/platformfiles.h"

#include "helper/platformcreator.h"

#include <pugixml.hpp>

PlatformFiles::PlatformFiles() = default;

PlatformFiles::~PlatformFiles() = default;

const pugi::xml_document& PlatformFiles::read(const std::string& file)
{
    auto found = mDocuments.find(file);
    if (found == mDocuments.end())
        found = mDocuments.emplace(file, PlatformCreator::readChecked(file)).first;
    return *found->second;
}
