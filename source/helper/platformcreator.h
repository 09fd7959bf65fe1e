#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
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
//
// A level reads its installations' files when it loads (readChecked), so
// that a broken one ends the program then, not when its installation
// arrives mid-mission; its placements carry the documents read.
class PlatformCreator
{
public:
    // From the placement's document, or else from its file read now.
    static std::unique_ptr<AbstractPlatform> create(const PlatformPlacement& placement);
    // The document of data\config\platforms\<file>, checked: every name it
    // gives is looked up, and what create would end the program for ends it
    // now.
    static std::unique_ptr<pugi::xml_document> readChecked(const std::string& file);

    static void readParts(const pugi::xml_node& platformElement, AbstractPlatform& platform);
    // One fire per fireplace of the element's first "fire" child.
    static void readFires(const pugi::xml_node& element, std::vector<std::unique_ptr<Fire>>& fires);
    static std::list<ExplosionZoneRecord> readExplosionZones(const pugi::xml_node& platformElement,
                                                             AbstractPlatform& platform);
    static void readAnimations(const pugi::xml_node& platformElement, AbstractPlatform& platform);

private:
    // Everything create does but the "init" that starts the installation.
    static std::unique_ptr<AbstractPlatform> build(const PlatformPlacement& placement,
                                                   const pugi::xml_document& document);
};
