/*
 * Reads the XML files a level's enemies will need ahead of time, following each platform, wave and
 * bonus through PlatformCreator's tables to what it can bring in turn. Documents are kept in
 * mDocuments under their path: platforms through read, the other kinds through readKind, which
 * also runs the builders once as a check. Later enemy, curve, engine and shapes hand the kept
 * documents out through take, which reads a file afresh when no level files are held. mWaves
 * remembers the wave names already followed.
 */
#include "level/levelfiles.h"

#include "enemy/enemydescription.h"
#include "enemy/enginedescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/sequenceenemy.h"
#include "helper/enemycreator.h"
#include "helper/utils.h"
#include "helper/utilsshape.h"
#include "helper/utilsxml.h"
#include "levelworld.h"
#include "log.h"

#include <pugixml.hpp>

namespace {

const char* const kPlatformFolder = "data\\config\\platforms\\";

// True when the curve's own name (after the level's folder) is a way-point
// flight's, as the interceptor tells one.
bool namesWaypoint(const std::string& curve)
{
    return curve.find("waypoint") != std::string::npos;
}

}  // namespace

LevelFiles::LevelFiles() = default;

LevelFiles::~LevelFiles() = default;

// Asked again for the same file, it gives the kept document and follows nothing a second time. The
// first time it also reads what the platform's type can build and what the bonuses of its parts
// can drop.
const pugi::xml_document& LevelFiles::read(const std::string& file)
{
    const std::string path = kPlatformFolder + file;
    auto found = mDocuments.find(path);
    if (found != mDocuments.end())
        return *found->second;
    // Kept before its children are read: a child that names its owner
    // again finds it.
    found = mDocuments.emplace(path, PlatformCreator::readChecked(file)).first;
    // Refers to the document, not to its map entry, as the calls below add entries while it is in
    // use.
    const pugi::xml_document& document = *found->second;
    const std::string_view type = document.child("root").child("platform").attribute("type").as_string();
    const PlatformCreator::InstallationChildren children = PlatformCreator::childrenOfInstallation(type);
    readChildren(children.installations);
    readParts(children.ships);
    // What the bonuses its parts leave drop.
    for (const pugi::xml_node poly : document.child("root").child("platform").child("touchable").children("poly"))
        readBonus(poly.child("bonus").attribute("name").value());
    return document;
}

// Covers one wave node, then its nested enemies and its follower by recursion, also when the node
// is a director's step.
void LevelFiles::readWave(const pugi::xml_node& wave, const std::string& curveFolder, std::string_view source)
{
    const std::string name = wave.attribute("name").value();
    // A step of the director that is no enemy type is its own.
    const bool step = std::string_view(wave.parent().attribute("name").value()) == SequenceEnemy::kType;
    if (const PlatformCreator::WaveChildren* ownStep = step ? PlatformCreator::childrenOfStep(name) : nullptr) {
        readBuiltBy(*ownStep);
    } else {
        EnemyCreator::checkType(name, source);
        readBuiltBy(name);
        const auto inFolder = [&](const char* attribute) {
            const std::string curve = wave.attribute(attribute).value();
            // An empty name must stay empty, as it means no curve; with the folder in front it
            // would pass for a name in readNamedBy.
            return curve.empty() ? curve : curveFolder + curve;
        };
        readNamedBy(PlatformCreator::childrenOfWave(name).reads, inFolder("curve"), inFolder("curveex"),
                    wave.attribute("sprite").value(), wave.attribute("engine").value(), wave.attribute("shape").value());
    }
    for (const pugi::xml_node& member : wave.children("enemy"))
        readWave(member, curveFolder, source);
    if (const pugi::xml_node follow = wave.child("child"))
        readWave(follow, curveFolder, source);
}

// For a wave already turned into a description: its curve names are used as they are, with no
// folder put in front.
void LevelFiles::readWave(const EnemyDescription& wave, std::string_view source)
{
    EnemyCreator::checkType(wave.mName, source);
    readBuiltBy(wave.mName);
    readNamedBy(PlatformCreator::childrenOfWave(wave.mName).reads, wave.mCurve, wave.mCurveEx, wave.mSprite,
                wave.mEngine, wave.mShape);
}

void LevelFiles::readBuiltBy(std::string_view wave)
{
    const PlatformCreator::WaveChildren children = PlatformCreator::childrenOfWave(wave);
    // Only names of the table are kept, never a level file's long one.
    if (children.installations.empty() && children.waves.empty() && children.enemyFiles.empty())
        return;
    // The name goes in before its children are followed, so two waves that start each other end
    // here at the second visit.
    if (mWaves.emplace(wave).second)
        readBuiltBy(children);
}

void LevelFiles::readBuiltBy(const PlatformCreator::WaveChildren& children)
{
    readChildren(children.installations);
    readParts(children.enemyFiles);
    for (const char* started : children.waves)
        readBuiltBy(started);
}

void LevelFiles::readBonus(std::string_view name)
{
    readChildren(PlatformCreator::childrenOfBonus(name));
}

void LevelFiles::readChildren(std::span<const PlatformCreator::ChildFile> children)
{
    // Each file is read, with what hangs on it, before it goes to checkMakes together with its
    // table entry.
    for (const PlatformCreator::ChildFile& child : children)
        PlatformCreator::checkMakes(read(child.file), child);
}

void LevelFiles::readParts(std::span<const char* const> files)
{
    for (const char* file : files)
        readKind(Kind::Enemy, file);
}

// The bits in reads say which of the names this kind of wave uses; a name without its bit is left
// unread, as is an empty one.
void LevelFiles::readNamedBy(unsigned reads, const std::string& curve, const std::string& curveEx,
                             const std::string& sprite, const std::string& engine, const std::string& shape)
{
    using Reads = PlatformCreator::WaveReads;
    // A way-point flight leaves out the curve and with it the shape check; the name alone is not
    // enough, the wave must have the bit too.
    const bool waypoint = (reads & Reads::kWaypoint) && namesWaypoint(curve);
    if ((reads & Reads::kCurve) && !curve.empty() && !waypoint) {
        readKind(Kind::Curve, curve);
        // The curve ends in the wave's formation, or the planet's "stuff".
        const std::string list = Utils::shapeListPath();
        const pugi::xml_document& shapes = readKind(Kind::Shapes, list);
        if (!shape.empty() && Utils::readShape(shapes.child("map"), shape).points.empty())
            LOG_FATAL("not found shape " << DataNumber::key(shape) << " (" << list << ")");
    }
    if ((reads & Reads::kCurveEx) && !curveEx.empty())
        readKind(Kind::Curve, curveEx);
    // An engine is required: an empty name ends the program when the enemy
    // comes, naming the enemy.
    if ((reads & Reads::kEngineOfSprite) && !sprite.empty())
        readKind(Kind::Engine, sprite);
    if ((reads & Reads::kEngineNamed) && !engine.empty())
        readKind(Kind::Engine, engine);
}

// The result is both the path to load and the key in mDocuments. A shape list comes with its path
// already, so its name is returned unchanged.
std::string LevelFiles::pathOf(Kind kind, const std::string& name)
{
    switch (kind) {
    case Kind::Enemy:
        return EnemyCreator::partsPath(name);
    case Kind::Curve:
        return Utils::curvePath(name);
    case Kind::Engine:
        return EngineDescription::pathOf(name);
    case Kind::Shapes:
        break;
    }
    return name;
}

const pugi::xml_document& LevelFiles::readKind(Kind kind, const std::string& name)
{
    const std::string path = pathOf(kind, name);
    // A kept document was checked when it came in, so it is returned without building anything.
    auto found = mDocuments.find(path);
    if (found != mDocuments.end())
        return *found->second;
    std::unique_ptr<pugi::xml_document> document = Utils::loadXmlDocument(path);
    // Built or read once and thrown away: what the builders would end the
    // program for ends it now, and a bad number is said now, once.
    switch (kind) {
    case Kind::Enemy:
        EnemyCreator::makeParts(*document, path);
        break;
    case Kind::Curve: {
        bool cycle = false;
        bool rotate = false;
        EnemyCreator::readCurve(*document, name, cycle, rotate);
        break;
    }
    case Kind::Engine: {
        const DataNumber::FileScope numbersOf(path);
        EngineDescription::read(document->child("engine"), path);
        break;
    }
    case Kind::Shapes: {
        const DataNumber::FileScope numbersOf(path);
        const pugi::xml_node map = document->child("map");
        // Children that are not elements have no name to look up.
        for (const pugi::xml_node& shape : map.children()) {
            if (shape.type() == pugi::node_element)
                Utils::readShape(map, shape.attribute("name").value());
        }
        break;
    }
    }
    // Kept only now, after the checks; no further files are followed from here, so nothing needs
    // to find it earlier.
    return *mDocuments.emplace(path, std::move(document)).first->second;
}

// With a level's files at hand the result only points into them and must not outlive them;
// otherwise it owns what it read, and mDocument points at mRead.
LevelFiles::Document LevelFiles::take(Kind kind, const std::string& name)
{
    Document document;
    const LevelWorld* world = LevelWorld::existing();
    if (LevelFiles* files = world ? world->mLevelFiles : nullptr) {
        // Read at the load; one the tables missed is read now and kept.
        document.mDocument = &files->readKind(kind, name);
        // Held by the result, so it lasts as long as the caller keeps the document and builds from
        // it.
        document.mSaid = std::make_unique<DataNumber::AlreadyReported>();
    } else {
        document.mRead = Utils::loadXmlDocument(pathOf(kind, name));
        document.mDocument = document.mRead.get();
    }
    return document;
}

LevelFiles::Document LevelFiles::enemy(const std::string& file)
{
    return take(Kind::Enemy, file);
}

LevelFiles::Document LevelFiles::curve(const std::string& name)
{
    return take(Kind::Curve, name);
}

LevelFiles::Document LevelFiles::engine(const std::string& name)
{
    return take(Kind::Engine, name);
}

LevelFiles::Document LevelFiles::shapes(const std::string& path)
{
    return take(Kind::Shapes, path);
}
