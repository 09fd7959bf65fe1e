#pragma once

#include <list>
#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

class AbstractPlatform;
class Fire;
class PlatformPlacement;
struct ExplosionZoneRecord;

// Builds a ground installation from its placement and its description file,
// data\config\platforms\<file>: the class registered under the file's type,
// its parts with their fly zones, wrecks, bonuses, actions and fires, its
// named animations and its delayed explosion zones; then raises "init" on
// it. The caller wires it to the level's lists and ship and keeps it.
//
// File (root > platform): type, music, id, sprite or width and height;
// properties > property*; touchable > poly* (the parts); animation > anim*;
// explosionable > zone*. A type, or a gun type, that no registry map holds
// ends the program naming it and the file.
class PlatformCreator
{
public:
    static std::unique_ptr<AbstractPlatform> create(const PlatformPlacement& placement);

    static void readParts(const pugi::xml_node& platformElement, AbstractPlatform& platform);
    // One fire per fireplace of the element's first "fire" child.
    static void readFires(const pugi::xml_node& element, std::vector<std::unique_ptr<Fire>>& fires);
    static std::list<ExplosionZoneRecord> readExplosionZones(const pugi::xml_node& platformElement,
                                                             AbstractPlatform& platform);
    static void readAnimations(const pugi::xml_node& platformElement, AbstractPlatform& platform);
};
