#pragma once

#include "helper/pathpoint.h"
#include "levellists.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}

class AbstractEnemy;
class AbstractPart;
class CompositeEnemy;
class CurveSimple;
class EnemyDescription;

// Turns an enemy wave's description into its enemies, fills composite
// enemies with the parts of their files (data\config\enemy\<file>), and
// builds the two stock paths several enemies share.
class EnemyCreator
{
public:
    // The enemies of one spawn of the wave, by its enemy type name: the
    // hand-built pyramids, distract ships and interceptors, or the object
    // factory's class of that name configured by its init. A distract ship
    // wave's shot delay may grow (difficulty). An unknown name is fatal.
    static EnemyList createEnemies(EnemyDescription& description);

    // A curve flown once from the curve file, into the wave's formation
    // (empty shape: "stuff"); the owner turns nose down. The caller queues it.
    static std::unique_ptr<CurveSimple> createCurveSimple(const std::string& curveName,
                                                          const EnemyDescription& description,
                                                          AbstractEnemy* owner, bool keepPosition);

    // Ends the program, naming the type and source, when no wave of that
    // type can be created.
    static void checkType(std::string_view name, std::string_view source);

    // data\config\enemy\<file>
    static std::string partsPath(const std::string& file);
    // Appends the parts of data\config\enemy\<file> to the enemy, from the
    // running level's document of it (LevelFiles).
    static void loadParts(CompositeEnemy* enemy, const std::string& file);
    // The parts the document of path describes.
    static std::vector<std::unique_ptr<AbstractPart>> makeParts(const pugi::xml_document& document,
                                                                const std::string& path);
    // The damage views of the part element's "view" child.
    static void readPartViews(const pugi::xml_node& element, AbstractPart* part);
    // The element's "x" and "y" integer lists paired by index.
    static std::vector<PathPoint> readPoints(const pugi::xml_node& element);

    // A way-point path round two random points on opposite halves of the
    // screen, 1.5 s at each, queued on the enemy.
    static void addWayPointBehaviour(AbstractEnemy* enemy, const std::string& name);

    // The control-point groups of data\config\curve\<name>.xml and its
    // flags, from the running level's document of it (LevelFiles); a file
    // without "curve" groups is fatal.
    static std::vector<std::vector<PathPoint>> loadCurve(const std::string& name, bool& cycle, bool& rotate);
    // The same from the document of that curve.
    static std::vector<std::vector<PathPoint>> readCurve(const pugi::xml_document& document, const std::string& name,
                                                         bool& cycle, bool& rotate);
};
