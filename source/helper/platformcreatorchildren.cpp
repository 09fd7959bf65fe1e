// Which owners build installations from files while they run, and from
// which: the one table the level walks when it loads. An owner that builds a
// child of a file names the file by the constant it declares, and so does
// its line here.
#include "helper/platformcreator.h"

#include "enemy/boss9.h"
#include "enemy/bosshangar.h"
#include "enemy/sequenceenemy.h"
#include "log.h"
#include "objectfactory.h"
#include "platform/laserradar.h"
#include "platform/platform.h"
#include "platform/platformtank.h"
#include "platform/platformvulcan.h"
#include "platform/turretfourbarrel.h"
#include "platform/turretlaserradar.h"
#include "platform/weaponssystem.h"

#include <pugixml.hpp>

#include <memory>

namespace {

template <class T>
bool isA(const AbstractPlatform& made)
{
    return dynamic_cast<const T*>(&made) != nullptr;
}

template <class T>
constexpr PlatformCreator::ChildFile child(const char* file, const char* className)
{
    return {file, isA<T>, className};
}

// ------------------------------------------------------ installations

const PlatformCreator::ChildFile kWeaponsSystem[] = {
    child<PlatformVulcan>(WeaponsSystem::kVulcanFile, "PlatformVulcan"),
    child<TurretFourBarrel>(WeaponsSystem::kTurretFile, "TurretFourBarrel"),
};
const PlatformCreator::ChildFile kTank[] = {child<PlatformVulcan>(PlatformTank::kTurretFile, "PlatformVulcan")};
const PlatformCreator::ChildFile kLaserRadar[] = {
    child<TurretLaserRadar>(LaserRadar::kTurretFile, "TurretLaserRadar")};

struct InstallationEntry
{
    std::string_view type;
    std::span<const PlatformCreator::ChildFile> children;
};

const InstallationEntry kInstallations[] = {
    {"weapons-system", kWeaponsSystem},
    {"platform-tank", kTank},
    {"laser-radar", kLaserRadar},
};

// -------------------------------------------------------------- waves

const PlatformCreator::ChildFile kBoss9[] = {child<Platform>(Boss9::kTurretFile, "Platform")};
const PlatformCreator::ChildFile kBossHangar[] = {child<PlatformVulcan>(BossHangar::kVulcanFile, "PlatformVulcan")};
const PlatformCreator::ChildFile kWeaponsSystemStep[] = {
    child<WeaponsSystem>(SequenceEnemy::kWeaponsSystemFile, "WeaponsSystem")};
const char* const kAfterWeaponsSystem[] = {SequenceEnemy::kBoss9Wave};

struct WaveEntry
{
    std::string_view name;
    PlatformCreator::WaveChildren children;
};

const WaveEntry kWaves[] = {
    {"boss-9", {kBoss9, {}}},
    {"boss-hangar", {kBossHangar, {}}},
    {SequenceEnemy::kWeaponsSystemStep, {kWeaponsSystemStep, kAfterWeaponsSystem}},
};

}  // namespace

std::span<const PlatformCreator::ChildFile> PlatformCreator::childrenOfInstallation(std::string_view type)
{
    for (const InstallationEntry& entry : kInstallations) {
        if (entry.type == type)
            return entry.children;
    }
    return {};
}

PlatformCreator::WaveChildren PlatformCreator::childrenOfWave(std::string_view name)
{
    for (const WaveEntry& entry : kWaves) {
        if (entry.name == name)
            return entry.children;
    }
    return {};
}

void PlatformCreator::checkMakes(const pugi::xml_document& document, const ChildFile& child)
{
    const std::string type = document.child("root").child("platform").attribute("type").as_string();
    // The document was checked: its type makes something.
    const ObjectFactory::MakePlatform make = ObjectFactory::instance()->findPlatform(type);
    const std::unique_ptr<AbstractPlatform> made(make());
    if (!child.makes(*made))
        LOG_FATAL("data\\config\\platforms\\" << child.file << " makes \"" << type << "\", not a " << child.className);
}
