/*
 * Reads an engine file into a plain record. Loading turns the name into a path, opens the document
 * and passes its root element on; the path serves for messages, while the document is fetched by
 * name.
 */
#include "enemy/enginedescription.h"

#include "helper/datanumber.h"

#include "helper/utilstext.h"
#include "helper/utilsxml.h"
#include "level/levelfiles.h"
#include "log.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace {

PathPoint readPoint(const pugi::xml_node& element)
{
    PathPoint point;
    point.x = DataNumber::readAny(element, "x");
    point.y = DataNumber::readAny(element, "y");
    return point;
}

}  // namespace

std::string EngineDescription::pathOf(const std::string& name)
{
    std::string path = "data\\config\\engine\\" + name;
    // "flame" becomes "data\config\engine\flame.xml"; a name with an extension is kept as it is.
    if (Utils::getExtension(name).empty())
        path += ".xml";
    return path;
}

EngineDescription EngineDescription::read(const pugi::xml_node& engine, const std::string& path)
{
    const pugi::xml_node point1 = engine.child("point1");
    // pugixml returns an empty node for a missing child, even of an empty node, so a file without
    // the engine element is caught here too.
    if (!point1)
        LOG_FATAL("Engine file \"" << path << "\" has no engine element with a point1");
    EngineDescription description;
    description.particle = engine.attribute("particle").value();
    description.point1 = readPoint(point1);
    if (const pugi::xml_node point2 = engine.child("point2")) {
        description.hasPoint2 = true;
        description.point2 = readPoint(point2);
    }
    return description;
}

EngineDescription EngineDescription::load(const std::string& name)
{
    const std::string path = pathOf(name);
    // Nodes are only handles into the document, so it must stay alive until read has returned.
    const LevelFiles::Document document = LevelFiles::engine(name);
    const DataNumber::FileScope numbersOf(path);
    return read(document->child("engine"), path);
}
