#pragma once

#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
// arrives mid-mission; its placements carry the documents read. So are the
// files that its installations, bosses, director and bonuses build
// installations from while they run, and the enemy, curve and engine files
// its waves read (the tables of platformcreatorchildren.cpp, which the
// level's LevelFiles walks): nothing is read when a child is built.
class PlatformCreator
{
public:
    // A file an owner builds an installation from while it runs
    // (data\config\platforms\<file>), and the class it needs it to make.
    struct ChildFile
    {
        const char* file;
        bool (*makes)(const AbstractPlatform& made);
        const char* className;
    };
    // What an installation of a type builds while it runs: installations,
    // and ships of data\config\enemy\<file>.
    struct InstallationChildren
    {
        std::span<const ChildFile> installations;
        std::span<const char* const> ships;
    };
    // The files a wave names in its own attributes that its enemies read.
    enum WaveReads : unsigned
    {
        kCurve = 1,           // curve (data\config\curve\<level>\<curve>.xml)
        kCurveEx = 2,         // curveex, the same way
        kEngineOfSprite = 4,  // data\config\engine\<sprite>
        kEngineNamed = 8,     // data\config\engine\<engine>
        kWaypoint = 16,       // a curve naming "waypoint" is a way-point flight, no file
    };
    // What a wave builds while it runs: its installations, the waves it
    // starts (the director's Boss9 after the weapons system), the part files
    // of data\config\enemy\ its enemies and their ships are built from, and
    // which of its own attributes name files (WaveReads).
    struct WaveChildren
    {
        std::span<const ChildFile> installations;
        std::span<const char* const> waves;
        std::span<const char* const> enemyFiles;
        unsigned reads = 0;
    };

    // From the placement's document; else from the running level's document
    // of its file (read now when the level has not read it); else, with no
    // level running, from its file read now. A document read and checked
    // before said its problems then: building from it again says nothing.
    static std::unique_ptr<AbstractPlatform> create(const PlatformPlacement& placement);
    // The document of data\config\platforms\<file>, checked: every name it
    // gives is looked up, and what create would end the program for ends it
    // now.
    static std::unique_ptr<pugi::xml_document> readChecked(const std::string& file);

    // The children of an installation of that type: empty for most.
    static InstallationChildren childrenOfInstallation(std::string_view type);
    // The children of a wave of that enemy type: empty for most.
    static WaveChildren childrenOfWave(std::string_view name);
    // The children of a step of the final battle's director that is no
    // enemy type (the weapons system, the mite hangar, the random enemies);
    // null for a step that spawns a wave of its name.
    static const WaveChildren* childrenOfStep(std::string_view name);
    // The installations a bonus of that name drops (the allied turret).
    static std::span<const ChildFile> childrenOfBonus(std::string_view name);
    // Ends the program when the checked document of child.file makes an
    // installation of another class, naming file, type and class, with the
    // line its owner would end it with when it builds the child.
    static void checkMakes(const pugi::xml_document& document, const ChildFile& child);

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
