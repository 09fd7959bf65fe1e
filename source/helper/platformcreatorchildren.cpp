// Which files the level's waves, installations, bosses, director and
// bonuses read while they run: the one table the level walks when it loads.
// Every key is the constant the object factory registers the type under (or
// the director's step name), and every file the constant its owner builds
// from: renaming either renames the line here.
#include "helper/platformcreator.h"

#include "enemy/boss9.h"
#include "enemy/bosshangar.h"
#include "enemy/cargo.h"
#include "enemy/catamaran.h"
#include "enemy/distractship.h"
#include "enemy/geo.h"
#include "enemy/geo2.h"
#include "enemy/geored.h"
#include "enemy/gnat.h"
#include "enemy/horizenemy.h"
#include "enemy/interceptorblack.h"
#include "enemy/interceptorblacklight.h"
#include "enemy/linearenemy.h"
#include "enemy/linearhorenemy.h"
#include "enemy/miner.h"
#include "enemy/mite.h"
#include "enemy/mitehangar.h"
#include "enemy/mosquito.h"
#include "enemy/piramidrotate.h"
#include "enemy/projectile.h"
#include "enemy/rocketship.h"
#include "enemy/runway.h"
#include "enemy/runway2.h"
#include "enemy/sequenceenemy.h"
#include "log.h"
#include "objectfactory.h"
#include "platform/factory02.h"
#include "platform/hangar.h"
#include "platform/laserradar.h"
#include "platform/platform.h"
#include "platform/platformtank.h"
#include "platform/platformvulcan.h"
#include "platform/turret5.h"
#include "platform/turretfourbarrel.h"
#include "platform/turretlaserradar.h"
#include "platform/weaponssystem.h"

#include <pugixml.hpp>

#include <memory>

namespace {

// Tells by dynamic_cast whether the object is a T or derived from T; the pointer form gives null
// on a mismatch instead of throwing. Each use of ZARVO_CHILD stores the address of one instance of
// this template as the makes test, which checkMakes calls later.
template <class T>
bool isA(const AbstractPlatform& made)
{
    return dynamic_cast<const T*>(&made) != nullptr;
}

// The class is named as its owner's fatal line names it.
#define ZARVO_CHILD(Class, file) PlatformCreator::ChildFile{file, isA<Class>, #Class}

using Reads = PlatformCreator::WaveReads;

// ------------------------------------------------------ installations

const PlatformCreator::ChildFile kWeaponsSystem[] = {
    ZARVO_CHILD(PlatformVulcan, WeaponsSystem::kVulcanFile),
    ZARVO_CHILD(TurretFourBarrel, WeaponsSystem::kTurretFile),
};
// The tables below hold spans, which do not own what they point at. These arrays therefore have to
// stay at namespace scope, where they live as long as the program; a local array would leave the
// table pointing at nothing.
const PlatformCreator::ChildFile kTank[] = {ZARVO_CHILD(PlatformVulcan, PlatformTank::kTurretFile)};
const PlatformCreator::ChildFile kLaserRadar[] = {ZARVO_CHILD(TurretLaserRadar, LaserRadar::kTurretFile)};
const char* const kWeaponsSystemShips[] = {WeaponsSystem::kPlasmerFile};
const char* const kFactory02Ships[] = {Factory02::kShipFile};
const char* const kHangarShips[] = {Hangar::kShipFile};

// One row of the installation table: the type to look up and the spans handed out for it.
struct InstallationEntry
{
    std::string_view type;
    PlatformCreator::InstallationChildren children;
};

// childrenOfInstallation walks this from the top and stops at the first equal type, so a second
// row for the same type would never be reached. An empty pair of braces is an empty span: the tank
// builds an installation but no ship, Factory02 a ship but no installation.
const InstallationEntry kInstallations[] = {
    {WeaponsSystem::kType, {kWeaponsSystem, kWeaponsSystemShips}},
    {PlatformTank::kType, {kTank, {}}},
    {LaserRadar::kType, {kLaserRadar, {}}},
    {Factory02::kType, {{}, kFactory02Ships}},
    {Hangar::kType, {{}, kHangarShips}},
};

// -------------------------------------------------------------- waves

const PlatformCreator::ChildFile kBoss9[] = {ZARVO_CHILD(Platform, Boss9::kTurretFile)};
const char* const kBoss9Parts[] = {Boss9::kPartsFile};
const PlatformCreator::ChildFile kBossHangar[] = {ZARVO_CHILD(PlatformVulcan, BossHangar::kVulcanFile)};
const char* const kBossHangarParts[] = {BossHangar::kPartsFile, BossHangar::kPlasmerFile};
// This names a wave, not a file. It goes into the waves member of the BossHangar row, and the same
// constant is the key of a row in kWaves, where the parts and curves of that wave are found.
const char* const kBossHangarCarrier[] = {MiteHangar::kType};
const char* const kMiteParts[] = {Mite::kPartsFile};
const char* const kMiteHangarParts[] = {MiteHangar::kPartsFile};
const char* const kProjectileParts[] = {Projectile::kPartsFile};
const char* const kCargoParts[] = {Cargo::kPartsFile};
const char* const kCatamaranParts[] = {Catamaran::kPartsFile};
const char* const kPiramidRotateParts[] = {PiramidRotate::kPartsFile};
const char* const kGeoRedParts[] = {GeoRed::kPartsFile};
const char* const kGeoParts[] = {Geo::kPartsFile};
const char* const kMosquitoParts[] = {Mosquito::kPartsFile};
const char* const kRunWayParts[] = {RunWay::kPartsFile};
const char* const kRunWay2Parts[] = {RunWay2::kPartsFile};
const char* const kRocketShipParts[] = {RocketShip::kPartsFile};
// For the two interceptors the type constant itself is given as the name of the enemy file, so
// changing that constant changes both the key of the row and the file that is read.
const char* const kInterceptorParts[] = {InterceptorBlack::kType};
const char* const kInterceptorLightParts[] = {InterceptorBlackLight::kType};

// One row for a wave or, in kSteps, for a step of the director; both tables share the layout of
// the children.
struct WaveEntry
{
    std::string_view name;
    PlatformCreator::WaveChildren children;
};

// The bits are joined with a bitwise or: 1 | 2 gives 3, which tells the reader of the row to look
// at both curve attributes of the wave.
constexpr unsigned kCurves = Reads::kCurve | Reads::kCurveEx;

// The braces fill WaveChildren in the order of its members: installations, waves, enemy files,
// reads. Several members are spans of the same kind, so swapped entries would still compile. Geo2
// shares the parts of Geo. InterceptorBlack has reads 1 | 16 = 17: its curve attribute may name a
// file or the way-point flight.
const WaveEntry kWaves[] = {
    {Boss9::kType, {kBoss9, {}, kBoss9Parts, 0}},
    {BossHangar::kType, {kBossHangar, kBossHangarCarrier, kBossHangarParts, 0}},
    {Mite::kType, {{}, {}, kMiteParts, kCurves}},
    {MiteHangar::kType, {{}, {}, kMiteHangarParts, kCurves}},
    {Projectile::kType, {{}, {}, kProjectileParts, 0}},
    {Cargo::kType, {{}, {}, kCargoParts, Reads::kCurve}},
    {Catamaran::kType, {{}, {}, kCatamaranParts, 0}},
    {PiramidRotate::kType, {{}, {}, kPiramidRotateParts, 0}},
    {GeoRed::kType, {{}, {}, kGeoRedParts, 0}},
    {Geo::kType, {{}, {}, kGeoParts, kCurves}},
    {Geo2::kType, {{}, {}, kGeoParts, kCurves}},
    {Mosquito::kType, {{}, {}, kMosquitoParts, 0}},
    {RunWay::kType, {{}, {}, kRunWayParts, 0}},
    {RunWay2::kType, {{}, {}, kRunWay2Parts, 0}},
    {RocketShip::kType, {{}, {}, kRocketShipParts, 0}},
    {InterceptorBlack::kType, {{}, {}, kInterceptorParts, Reads::kCurve | Reads::kWaypoint}},
    {InterceptorBlackLight::kType, {{}, {}, kInterceptorLightParts, Reads::kCurve}},
    {DistractShip::kType, {{}, {}, {}, Reads::kCurve}},
    {Miner::kType, {{}, {}, {}, Reads::kCurve}},
    {LinearEnemy::kType, {{}, {}, {}, Reads::kEngineOfSprite}},
    {LinearHorEnemy::kType, {{}, {}, {}, Reads::kEngineOfSprite}},
    {HorizEnemy::kType, {{}, {}, {}, Reads::kEngineOfSprite}},
    {Gnat::kType, {{}, {}, {}, Reads::kEngineNamed}},
};

// ------------------------------------------- the final battle's director

const PlatformCreator::ChildFile kWeaponsSystemStep[] = {
    ZARVO_CHILD(WeaponsSystem, SequenceEnemy::kWeaponsSystemFile)};
// The wave that the weapons system step leads to. As it is listed under waves, its own files are
// found through its row in kWaves and are not repeated in the step.
const char* const kAfterWeaponsSystem[] = {Boss9::kType};
const char* const kMiteHangarStep[] = {MiteHangar::kType};

// Steps whose name is not a wave type. The random step has nothing but empty members, yet its row
// is needed: without it childrenOfStep would return null, which tells the caller to treat the name
// as that of a wave.
const WaveEntry kSteps[] = {
    {SequenceEnemy::kWeaponsSystemStep, {kWeaponsSystemStep, kAfterWeaponsSystem, {}, 0}},
    {SequenceEnemy::kMiteHangarStep, {{}, kMiteHangarStep, {}, 0}},
    // The level's random enemies, read with the level whatever its waves.
    {SequenceEnemy::kRandomStep, {{}, {}, {}, 0}},
};

// ------------------------------------------------------------ bonuses

const PlatformCreator::ChildFile kTurretBonus[] = {ZARVO_CHILD(Turret5, Turret5::kFile)};

// One row for a bonus and the installations it drops; a bonus has no ships or waves, so a single
// span is enough.
struct BonusDropEntry
{
    std::string_view name;
    std::span<const PlatformCreator::ChildFile> installations;
};

// A bonus without a row gives an empty span in childrenOfBonus, so only bonuses that drop an
// installation need one.
const BonusDropEntry kBonuses[] = {
    {Turret5::kBonus, kTurretBonus},
};

#undef ZARVO_CHILD

}  // namespace

// Returns a copy of the row's spans, which is cheap and stays valid, since they point at arrays
// that last for the whole program. A type without a row gives two empty spans, so the caller can
// loop over the result without a test.
PlatformCreator::InstallationChildren PlatformCreator::childrenOfInstallation(std::string_view type)
{
    for (const InstallationEntry& entry : kInstallations) {
        if (entry.type == type)
            return entry.children;
    }
    return {};
}

// Works as childrenOfInstallation does, over kWaves. For a name without a row both the spans and
// reads are empty, so no attribute of that wave is taken for a file name.
PlatformCreator::WaveChildren PlatformCreator::childrenOfWave(std::string_view name)
{
    for (const WaveEntry& entry : kWaves) {
        if (entry.name == name)
            return entry.children;
    }
    return {};
}

// Returns a pointer because the caller has to tell a step with no children from a name that is no
// step at all, which an empty value could not show. It points into kSteps and must not be deleted.
const PlatformCreator::WaveChildren* PlatformCreator::childrenOfStep(std::string_view name)
{
    for (const WaveEntry& entry : kSteps) {
        if (entry.name == name)
            return &entry.children;
    }
    return nullptr;
}

// A linear search over the bonus table; the empty span stands for a bonus that drops nothing.
std::span<const PlatformCreator::ChildFile> PlatformCreator::childrenOfBonus(std::string_view name)
{
    for (const BonusDropEntry& entry : kBonuses) {
        if (entry.name == name)
            return entry.installations;
    }
    return {};
}

// The class cannot be read from the document, so one installation is made from the registered type
// just to ask the child's makes test about it. It gets no parts and no placement here, and it is
// destroyed when the function returns.
void PlatformCreator::checkMakes(const pugi::xml_document& document, const ChildFile& child)
{
    // A missing element or attribute does not fail in pugixml: the chain then ends in an empty
    // string.
    const std::string type = document.child("root").child("platform").attribute("type").as_string();
    // The document was checked: its type makes something.
    const ObjectFactory::MakePlatform make = ObjectFactory::instance()->findPlatform(type);
    // The pointer takes ownership at once, so the trial object is freed on return.
    const std::unique_ptr<AbstractPlatform> made(make());
    if (!child.makes(*made))
        LOG_FATAL("data\\config\\platforms\\" << child.file << " makes \"" << type << "\", not a " << child.className);
}
