#pragma once

#include "helper/pathpoint.h"

#include <string>

namespace pugi {
class xml_node;
}

// An engine file, data\config\engine\<name>.xml: the particle system of a
// ship's flames and where its one or two flames sit.
struct EngineDescription
{
    std::string particle;
    PathPoint point1;
    bool hasPoint2 = false;
    PathPoint point2;

    // "data\config\engine\" + name, with ".xml" when the name has no
    // extension of its own.
    static std::string pathOf(const std::string& name);
    // Reads the root element "engine" of the file at path; a file without
    // "point1" is fatal, naming the file.
    static EngineDescription read(const pugi::xml_node& engine, const std::string& path);
    // Loads and reads the file; a missing or broken file is fatal.
    static EngineDescription load(const std::string& name);
};
