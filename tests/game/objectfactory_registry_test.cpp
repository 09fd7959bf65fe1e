/*
 * Checks that the names handed to the object factory lead to creators for the right classes. The
 * tests walk small tables of names, fetch the creator for a name, call it and compare the class of
 * the result with the expected one, by reported name for shots and by type_index for enemies, guns
 * and installations. The shot and exact-name tests run without a game folder, while the others use
 * the fixture that provides one. Objects made are held by unique_ptr, so they are freed before a
 * test destroys the factory.
 */
#include "gamefolder_fixture.h"

#include "enemy/enemy.h"
#include "enemy/part/gunhelicopter.h"
#include "enemy/part/gunplatform.h"
#include "objectfactory.h"
#include "platform/platform.h"
#include "platform/platform1.h"
#include "platform/platformaction.h"
#include "platform/platformrotate.h"
#include "platform/gearwheel.h"
#include "platform/platformship.h"
#include "platform/platformsmallturret.h"
#include "platform/platformtank.h"
#include "platform/platformturret2x.h"
#include "platform/platformvulcan.h"
#include "platform/spray.h"
#include "platform/turret4.h"
#include "platform/turret5.h"
#include "platform/turret8.h"
#include "platform/turretfourbarrel.h"
#include "weapon/abstractweapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace {

TEST(ObjectFactoryRegistry, EveryShotNameMakesItsOwnClass)
{
    ObjectFactory* factory = ObjectFactory::instance();
    // Shots report their class through getClassName, so strings are enough and no header of a
    // concrete shot is needed.
    const std::pair<const char*, const char*> rows[] = {
        {"shot7", "Shot7"},
        {"shot8", "Shot8"},
        {"plasma-division", "PlasmaDivision"},
        {"gear-wheel-weapon", "GearWheelWeapon"},
    };
    for (const auto& [name, className] : rows) {
        const ObjectFactory::MakeShot make = factory->findShot(name);
        // ASSERT, not EXPECT: the creator is called next, and an empty one cannot be.
        ASSERT_NE(make, nullptr) << name;
        const std::unique_ptr<AbstractWeapon> first(make());
        const std::unique_ptr<AbstractWeapon> second(make());
        EXPECT_EQ(first->getClassName(), className) << name;
        // Both objects are alive here, so equal addresses would mean that the creator hands out
        // one shared object.
        EXPECT_NE(first.get(), second.get());
    }
    ObjectFactory::destroy();
}

using ObjectFactoryRegistryTest = GameFolderTest;

// The flying enemies' rows are checked with the enemy creator; these are
// the plain enemy and the gun table's rows whose classes exist so far.
TEST_F(ObjectFactoryRegistryTest, ThePlainEnemyAndTheGunsMakeTheirRowsClasses)
{
    ObjectFactory* factory = ObjectFactory::instance();
    const ObjectFactory::MakeEnemy makeEnemy = factory->findEnemy("enemy");
    ASSERT_NE(makeEnemy, nullptr);
    const std::unique_ptr<AbstractEnemy> enemy(makeEnemy());
    // typeid of the dereferenced pointer gives the dynamic type. The comparison is exact, so a
    // class derived from Enemy fails too, where a dynamic_cast would let it through.
    EXPECT_EQ(std::type_index(typeid(*enemy)), std::type_index(typeid(Enemy)));
    const std::pair<const char*, std::type_index> guns[] = {
        {"gun-helicopter", typeid(GunHelicopter)},
        {"gun-platform", typeid(GunPlatform)},
    };
    for (const auto& [name, type] : guns) {
        const ObjectFactory::MakeGun make = factory->findGun(name);
        ASSERT_NE(make, nullptr) << name;
        const std::unique_ptr<AbstractPart> gun(make());
        EXPECT_EQ(std::type_index(typeid(*gun)), type) << name;
    }
}

TEST_F(ObjectFactoryRegistryTest, TheInstallationRowsMakeTheirClasses)
{
    ObjectFactory* factory = ObjectFactory::instance();
    // The names follow no single spelling rule ("platformturret2x" has no hyphen,
    // "platform-small-turret" has two), so each is paired with its class by hand.
    const std::pair<const char*, std::type_index> rows[] = {
        {"platform", typeid(Platform)},
        {"platform1", typeid(Platform1)},
        {"platform-rotate", typeid(PlatformRotate)},
        {"spray", typeid(Spray)},
        {"platform-action", typeid(PlatformAction)},
        {"turret8", typeid(Turret8)},
        {"turret-four-barrel", typeid(TurretFourBarrel)},
        {"platform-small-turret", typeid(PlatformSmallTurret)},
        {"platformturret2x", typeid(PlatformTurret2x)},
        {"turret4", typeid(Turret4)},
        {"platform-ship", typeid(PlatformShip)},
        {"platform-vulcan", typeid(PlatformVulcan)},
        {"platform-tank", typeid(PlatformTank)},
        {"gear-wheel", typeid(GearWheel)},
        {"turret5", typeid(Turret5)},
    };
    for (const auto& [name, type] : rows) {
        const ObjectFactory::MakePlatform make = factory->findPlatform(name);
        ASSERT_NE(make, nullptr) << name;
        const std::unique_ptr<AbstractPlatform> first(make());
        const std::unique_ptr<AbstractPlatform> second(make());
        EXPECT_EQ(std::type_index(typeid(*first)), type) << name;
        EXPECT_NE(first.get(), second.get()) << name;
    }
    // Near misses of the rows above: another case, an added hyphen, an underscore for the hyphen,
    // and the empty name. Each must give null, not the closest row.
    for (const char* name : {"Platform", "platform-1", "platform_action", ""})
        EXPECT_EQ(factory->findPlatform(name), nullptr) << name;
    ObjectFactory::destroy();
}

TEST(ObjectFactoryRegistry, NamesAreExact)
{
    ObjectFactory* factory = ObjectFactory::instance();
    // "gear-wheel" is an installation's name, so its null here also shows that a shot lookup does
    // not search the other families.
    for (const char* name : {"Shot7", "shot-7", "SHOT8", "gear-wheel", ""})
        EXPECT_EQ(factory->findShot(name), nullptr) << name;
    // "gnat " ends in a space: names are not trimmed before the lookup.
    for (const char* name : {"Stone", "linear_enemy", "gnat ", "turret-3"})
        EXPECT_EQ(factory->findEnemy(name), nullptr) << name;
    EXPECT_EQ(factory->findGun("gun-Platform"), nullptr);
    ObjectFactory::destroy();
}

}  // namespace
