// The whole vocabulary of the object registry: every type name the level,
// enemy, installation and weapon files may use, with the class it makes.
// A row whose class is still to be built carries a pending mark naming the
// work that brings it; that work registers the name and removes the mark.
#include "gamefolder_fixture.h"

#include "enemy/abstractenemy.h"
#include "enemy/part/abstractpart.h"
#include "helper/property.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "platform/abstractplatform.h"
#include "weapon/abstractweapon.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace {

// The values also index the array of name sets in NoNameIsRegisteredOutsideTheTable, so they must
// run from 0 without gaps. A fifth family needs a larger array there, a check of its map and a
// case in makeTwice.
enum Family { kInstallation, kEnemy, kGun, kShot };

// One expected registration. The family decides which finder of the factory is asked for the name,
// so the same name in another family would be a separate row.
struct Row
{
    Family family;
    // Compared byte for byte with the registered name, so it must be spelled as the data files
    // spell it.
    const char* name;
    // Compared with the demangled dynamic type, which includes any namespace. It need not resemble
    // the name: "laser-double" makes PlatformLaser and "arc" makes PlatformArc.
    const char* className;
    // Null when the class exists and is registered; else the work that
    // brings it.
    const char* pending;
};

// The tests only ask whether a mark is null; the text itself appears just in the failure message
// that asks for the mark's removal.
const char* const kInstallationsII = "installations II";
const char* const kBosses = "bosses";
const char* const kFinalBattle = "final battle";

// One row a line, in registration order.
const Row kRows[] = {
    {kEnemy, "distract-ship-red", "DistractShipRed", nullptr},
    {kEnemy, "distract-ship-random", "DistractShipRandom", nullptr},
    {kEnemy, "linear-enemy", "LinearEnemy", nullptr},
    {kEnemy, "linear-hor-enemy", "LinearHorEnemy", nullptr},
    {kEnemy, "geo", "Geo", nullptr},
    {kEnemy, "geo2", "Geo2", nullptr},
    {kEnemy, "geored", "GeoRed", nullptr},
    {kEnemy, "rocket-ship", "RocketShip", nullptr},
    {kEnemy, "enemy", "Enemy", nullptr},
    {kEnemy, "horiz-enemy", "HorizEnemy", nullptr},
    {kEnemy, "mite", "Mite", nullptr},
    {kEnemy, "projectile", "Projectile", nullptr},
    {kEnemy, "stone", "Stone", nullptr},
    {kEnemy, "miner", "Miner", nullptr},
    {kEnemy, "cargo", "Cargo", nullptr},
    {kEnemy, "gnat", "Gnat", nullptr},
    {kEnemy, "ghost", "Ghost", nullptr},
    {kEnemy, "catamaran", "Catamaran", nullptr},
    {kEnemy, "runway", "RunWay", nullptr},
    {kEnemy, "enemy-homing", "EnemyHoming", nullptr},
    {kEnemy, "kamikaze", "Kamikaze", nullptr},
    {kEnemy, "piramid-rotate", "PiramidRotate", nullptr},
    {kEnemy, "mosquito", "Mosquito", nullptr},
    {kEnemy, "boss-9", "Boss9", nullptr},
    {kEnemy, "boss-hangar", "BossHangar", nullptr},
    {kEnemy, "mite-hangar", "MiteHangar", nullptr},
    {kEnemy, "runway2", "RunWay2", nullptr},
    {kEnemy, "sequence-enemy", "SequenceEnemy", nullptr},
    {kGun, "gun-helicopter", "GunHelicopter", nullptr},
    {kGun, "gun-turret4", "GunTurret4", nullptr},
    {kGun, "gun-turret5", "GunTurret5", nullptr},
    {kGun, "gun-turret8", "GunTurret8", nullptr},
    {kGun, "gun-turret11", "GunTurret11", nullptr},
    {kGun, "gun-turret13", "GunTurret13", nullptr},
    {kGun, "gun-platform", "GunPlatform", nullptr},
    {kGun, "gun-tank", "GunTank", nullptr},
    {kShot, "shot7", "Shot7", nullptr},
    {kShot, "shot8", "Shot8", nullptr},
    {kShot, "plasma-division", "PlasmaDivision", nullptr},
    {kShot, "gear-wheel-weapon", "GearWheelWeapon", nullptr},
    {kInstallation, "platform-rotate", "PlatformRotate", nullptr},
    {kInstallation, "helicopter-flame", "HelicopterFlame", nullptr},
    {kInstallation, "platformbarrier", "PlatformBarrier", nullptr},
    {kInstallation, "platform1", "Platform1", nullptr},
    {kInstallation, "platformvilka", "PlatformVilka", nullptr},
    {kInstallation, "platformturret2x", "PlatformTurret2x", nullptr},
    {kInstallation, "platform", "Platform", nullptr},
    {kInstallation, "platform-small-turret", "PlatformSmallTurret", nullptr},
    {kInstallation, "platform-rhomb", "PlatformRhomb", nullptr},
    {kInstallation, "platform-helicopter", "PlatformHelicopter", nullptr},
    {kInstallation, "helicopter-wall", "HelicopterWall", kInstallationsII},
    {kInstallation, "helicopter-radar", "HelicopterRadar", kInstallationsII},
    {kInstallation, "laser-double", "PlatformLaser", nullptr},
    {kInstallation, "cupola", "Cupola", nullptr},
    {kInstallation, "turret-3", "Turret3", nullptr},
    {kInstallation, "turret4", "Turret4", nullptr},
    {kInstallation, "turret5", "Turret5", nullptr},
    {kInstallation, "laser-triple", "LaserTriple", nullptr},
    {kInstallation, "platform-stone", "PlatformStone", nullptr},
    {kInstallation, "smeltery", "Smeltery", nullptr},
    {kInstallation, "platform-flame", "PlatformFlame", nullptr},
    {kInstallation, "production-line", "ProductionLine", nullptr},
    {kInstallation, "thresher", "Thresher", kInstallationsII},
    {kInstallation, "thresher-right", "ThresherRight", kInstallationsII},
    {kInstallation, "platform-ship", "PlatformShip", nullptr},
    {kInstallation, "factory01", "Factory01", nullptr},
    {kInstallation, "factory02", "Factory02", nullptr},
    {kInstallation, "factory03", "Factory03", nullptr},
    {kInstallation, "factory04", "Factory04", nullptr},
    {kInstallation, "gear-wheel", "GearWheel", nullptr},
    {kInstallation, "platform-tank", "PlatformTank", nullptr},
    {kInstallation, "platform-vulcan", "PlatformVulcan", nullptr},
    {kInstallation, "arc", "PlatformArc", nullptr},
    {kInstallation, "flame-thrower", "FlameThrower", nullptr},
    {kInstallation, "turret-four-barrel", "TurretFourBarrel", nullptr},
    {kInstallation, "turret8", "Turret8", nullptr},
    {kInstallation, "platform-action", "PlatformAction", nullptr},
    {kInstallation, "weapons-system", "WeaponsSystem", nullptr},
    {kInstallation, "bulb", "Bulb", nullptr},
    {kInstallation, "energo", "Energo", nullptr},
    {kInstallation, "hangar", "Hangar", nullptr},
    {kInstallation, "solar", "Solar", nullptr},
    {kInstallation, "gate", "Gate", nullptr},
    {kInstallation, "spray", "Spray", nullptr},
    {kInstallation, "solar2", "Solar2", nullptr},
    {kInstallation, "light", "Light", nullptr},
    {kInstallation, "laser-radar", "LaserRadar", nullptr},
    {kInstallation, "turret-laser-radar", "TurretLaserRadar", nullptr},
    {kInstallation, "ufo1", "Ufo1", nullptr},
    {kInstallation, "ufo2", "Ufo2", nullptr},
};

// The readable name of a type, as "Boss9" for that class. If demangling fails, the raw type name
// is returned, so a comparison with a row fails with something to look at instead of an empty
// string.
std::string demangled(const std::type_info& type)
{
    int status = 0;
    // With a null output buffer the function allocates one with malloc, which the caller has to
    // free.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    // The text has been copied into result by now. After a failed call name is null, which free
    // accepts.
    std::free(name);
    return result;
}

// The class names of two objects the row's creator makes, or "" without a
// creator; distinct is false when both calls gave the same object.
std::string makeTwice(const ObjectFactory& factory, const Row& row, bool& distinct)
{
    // Generic because each family's finder returns its own creator type; the base class held by
    // the pointers is deduced from what the creator returns.
    auto twice = [&](auto make) -> std::string {
        // Without a creator, distinct is left as the caller set it.
        if (!make)
            return {};
        // Both objects are kept alive until the addresses are compared. Were the first freed
        // earlier, the second could be given the same memory and look like a shared object.
        const std::unique_ptr<std::remove_pointer_t<decltype(make())>> first(make());
        const std::unique_ptr<std::remove_pointer_t<decltype(make())>> second(make());
        distinct = first.get() != second.get();
        // Dereferencing makes typeid look at the object itself, so this names the concrete class
        // and not the family's base.
        return demangled(typeid(*first));
    };
    // No default case, so that a compiler can warn when a new family is not handled here.
    switch (row.family) {
    case kInstallation:
        return twice(factory.findPlatform(row.name));
    case kEnemy:
        return twice(factory.findEnemy(row.name));
    case kGun:
        return twice(factory.findGun(row.name));
    case kShot:
        return twice(factory.findShot(row.name));
    }
    // Reached only with a value that is none of the enumerators; the result then reads like a name
    // without a creator.
    return {};
}

// The demo game's looks loaded: some classes take their animations when
// they are made.
class ObjectFactoryTableTest : public GameFolderTest
{
protected:
    // The order matters: the base class provides the folder, the copies and the two written files
    // fill it, and only then are the resource files loaded from it.
    void SetUp() override
    {
        // folder() is used right below, so the base class must be set up first.
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        // overwrite_existing lets the copy replace a file that is already in the folder; without
        // it such a file would make the copy throw and the set-up fail.
        for (const char* part : {"config", "images", "particles"}) {
            std::filesystem::copy(data / part, folder().path() / "data" / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        // The file read here is the one that has just been copied with "config".
        Property::load("data\\config\\property.xml");
        // The grounded helicopters and the rhomb take their pictures when
        // made.
        folder().writeText("data\\config\\rotor-looks.xml", R"(<root><sprites>
  <sprite name="airscrew-up-left" file="data\images\airscrew-up-left.png"/>
  <sprite name="helicopter-cover" file="data\images\helicopter-cover.png"/>
  <sprite name="hf" file="data\images\hf.png"/>
  <sprite name="tile88" file="data\images\tile88.png"/>
  <sprite name="lamp" file="data\images\lamp.png"/>
  <sprite name="lamp-all" file="data\images\lamp-all.png"/>
  <sprite name="rhomb-glow" file="data\images\bulb.png"/>
</sprites><particles>
  <particle name="platform-rhomb" file="data\particles\platform-rhomb.psi" sprite="rhomb-glow"/>
</particles></root>)");
        // The looks of mission 4 that the laser installations take when they
        // are made, beside mission 6's (their level files share names, so
        // they cannot all be loaded).
        folder().writeText(kLaserLooks, R"(<root>
  <sprites>
    <sprite name="line" file="data\images\line.png"/>
    <sprite name="laser-vilka" file="data\images\laser-vilka.png"/>
    <sprite name="part-left-debris" file="data\images\laser-debris.png"/>
    <sprite name="part-right-debris" file="data\images\laser-debris.png"/>
  </sprites>
  <animations>
    <animation name="laser" file="data\images\laser.png" frames="4" fps="20" width="512" height="64"/>
  </animations>
  <particles>
    <particle name="laser-platform" file="data\particles\laser-platform.psi" sprite="particle-glow-enemy"/>
  </particles>
</root>)");
        // Two files of this list are written above, so the loading has to stay below both writes.
        for (const char* file : kResourceFiles)
            ResourceManager::instance()->load(file);
    }

    // Undoes SetUp in reverse: the factory and the loaded resources go first, the folder's fixture
    // last.
    void TearDown() override
    {
        // The tests destroy the factory at their end as well, so this is usually a second call in
        // a row and destroy() has to accept that there is no factory.
        ObjectFactory::destroy();
        for (const char* file : kResourceFiles)
            ResourceManager::instance()->unload(file);
        GameFolderTest::TearDown();
    }

    // Used both to write the file and to load it, so that the two paths cannot drift apart.
    static constexpr const char* kLaserLooks = "data\\config\\made-looks.xml";
    // Loaded in this order by SetUp and unloaded by TearDown from the same list, so a file added
    // here is handled in both places. The laser looks name the sprite "particle-glow-enemy"
    // without declaring it, so they stay behind the other files.
    static constexpr const char* kResourceFiles[] = {"data\\config\\weapons-user.xml",
                                                     "data\\config\\weapons-enemy.xml",
                                                     "data\\config\\levels\\level-06-resource.xml",
                                                     "data\\config\\rotor-looks.xml", kLaserLooks};
};

}  // namespace

// Goes from the table to the factory. A finished row must make two separate objects of its class,
// and a pending row must have no creator at all, so a mark cannot outlive the work it waits for.
TEST_F(ObjectFactoryTableTest, EveryNameMakesItsClassOrWaitsForTheWorkThatBringsIt)
{
    // 28 enemies, 8 guns, 4 shots and 50 installations. The sum catches a row lost or added by
    // accident, which the loop below could not notice; change it together with the table.
    EXPECT_EQ(std::size(kRows), 90u);
    const ObjectFactory& factory = *ObjectFactory::instance();
    for (const Row& row : kRows) {
        // Adds the row's name to each failure in this pass, since the checks below do not print it
        // themselves.
        SCOPED_TRACE(row.name);
        // Starts as false for each row, so that a result of true can only come from two objects
        // really compared.
        bool distinct = false;
        const std::string made = makeTwice(factory, row, distinct);
        // "helicopter-wall" is such a row: its creator must be missing, which makeTwice reports as
        // "". Once it is registered, the class name comes back instead and the message asks for
        // the mark to go.
        if (row.pending) {
            EXPECT_EQ(made, "") << "registered now: remove its pending mark (" << row.pending << ")";
            continue;
        }
        EXPECT_EQ(made, row.className);
        EXPECT_TRUE(distinct);
    }
    ObjectFactory::destroy();
}

// Goes the other way, from the factory's maps to the table, so a name registered without a row is
// found. Pending rows count as known names here; registering one of them is reported by the test
// above.
TEST_F(ObjectFactoryTableTest, NoNameIsRegisteredOutsideTheTable)
{
    const ObjectFactory& factory = *ObjectFactory::instance();
    // One set for each Family value, in the enum's order.
    std::set<std::string> names[4];
    for (const Row& row : kRows)
        names[row.family].insert(row.name);
    // Generic because the four maps hold different creator types. Only the keys are checked; the
    // classes behind them are the other test's matter.
    const auto check = [&](const auto& map, Family family) {
        for (const auto& [name, make] : map)
            EXPECT_EQ(names[family].count(name), 1u) << "\"" << name << "\" is not a name of its table";
    };
    // Each map is held against its own family, so a gun registered among the enemies fails
    // although its name is in the table.
    check(factory.getPlatforms(), kInstallation);
    check(factory.getEnemies(), kEnemy);
    check(factory.getGuns(), kGun);
    check(factory.getShots(), kShot);

    // Variants of real names in case, hyphen or underscore: "turret-4" for "turret4",
    // "sequence_enemy" for "sequence-enemy". Each is asked of both the installations and the
    // enemies.
    for (const char* name : {"Turret4", "turret-4", "Platform1", "GEO", "sequence_enemy"}) {
        EXPECT_EQ(factory.findPlatform(name), nullptr) << name;
        EXPECT_EQ(factory.findEnemy(name), nullptr) << name;
    }
    ObjectFactory::destroy();
}
