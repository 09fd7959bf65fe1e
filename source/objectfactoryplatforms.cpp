/*
 * Fills the registry's platform map, the table that ties the names of ground installations to
 * their classes. Each name is paired with a function that makes the class with its default
 * constructor and returns it through the base class. The lines are independent of each other,
 * since the map is searched by name, so their order and grouping only help the reader.
 */
#include "objectfactory.h"

#include "platform/bulb.h"
#include "platform/cupola.h"
#include "platform/energo.h"
#include "platform/factory01.h"
#include "platform/factory02.h"
#include "platform/factory03.h"
#include "platform/factory04.h"
#include "platform/flamethrower.h"
#include "platform/gate.h"
#include "platform/gearwheel.h"
#include "platform/hangar.h"
#include "platform/helicopterradar.h"
#include "platform/helicopterwall.h"
#include "platform/laserradar.h"
#include "platform/lasertriple.h"
#include "platform/light.h"
#include "platform/platform.h"
#include "platform/platform1.h"
#include "platform/platformaction.h"
#include "platform/platformarc.h"
#include "platform/platformbarrier.h"
#include "platform/platformflame.h"
#include "platform/platformhelicopter.h"
#include "platform/platformlaser.h"
#include "platform/platformrhomb.h"
#include "platform/platformrotate.h"
#include "platform/platformship.h"
#include "platform/platformsmallturret.h"
#include "platform/platformstone.h"
#include "platform/platformtank.h"
#include "platform/platformturret2x.h"
#include "platform/platformvilka.h"
#include "platform/platformvulcan.h"
#include "platform/productionline.h"
#include "platform/smeltery.h"
#include "platform/solar.h"
#include "platform/solar2.h"
#include "platform/spray.h"
#include "platform/thresher.h"
#include "platform/thresherright.h"
#include "platform/turret3.h"
#include "platform/turretlaserradar.h"
#include "platform/turret4.h"
#include "platform/turret5.h"
#include "platform/turret8.h"
#include "platform/turretfourbarrel.h"
#include "platform/ufo1.h"
#include "platform/weaponssystem.h"

namespace {

// One function per class comes out of this template. A class that is still abstract, lacks a
// default constructor or does not derive from AbstractPlatform stops the build here rather than
// failing when a level is loaded.
template <class T>
AbstractPlatform* make()
{
    return new T();
}

}  // namespace

// One line per ground installation type name and the class it makes.
void ObjectFactory::registerPlatforms()
{
    // A name has to be unique in this table: a second line with the same name would take the first
    // one's place without a message.
    addPlatform("platform", make<Platform>);
    addPlatform("platform1", make<Platform1>);
    addPlatform("platform-rotate", make<PlatformRotate>);
    addPlatform("spray", make<Spray>);
    addPlatform("platform-action", make<PlatformAction>);
    // War machines and the allied turret.
    addPlatform("turret8", make<Turret8>);
    addPlatform("turret-four-barrel", make<TurretFourBarrel>);
    addPlatform("platform-small-turret", make<PlatformSmallTurret>);
    // Names are matched letter by letter, so the missing hyphen counts: "platform-turret2x" would
    // not be found.
    addPlatform("platformturret2x", make<PlatformTurret2x>);
    addPlatform("turret4", make<Turret4>);
    addPlatform("platform-ship", make<PlatformShip>);
    addPlatform("platform-vulcan", make<PlatformVulcan>);
    addPlatform(PlatformTank::kType, make<PlatformTank>);
    addPlatform("gear-wheel", make<GearWheel>);
    addPlatform(Turret5::kType, make<Turret5>);
    // Lit buildings, factories and their launchers.
    addPlatform("energo", make<Energo>);
    addPlatform("bulb", make<Bulb>);
    addPlatform("light", make<Light>);
    addPlatform("platform-helicopter", make<PlatformHelicopter>);
    // No include above carries this class's name, so its declaration comes in through one of the
    // others. Check this line before removing an include that looks unused.
    addPlatform("helicopter-flame", make<HelicopterFlame>);
    addPlatform("cupola", make<Cupola>);
    addPlatform("factory03", make<Factory03>);
    addPlatform("production-line", make<ProductionLine>);
    addPlatform("smeltery", make<Smeltery>);
    addPlatform("platform-rhomb", make<PlatformRhomb>);
    addPlatform("factory01", make<Factory01>);
    // A name need not follow its class: "arc" makes a PlatformArc, as "laser-double" makes a
    // PlatformLaser. Renaming a class therefore leaves the name as it is.
    addPlatform("arc", make<PlatformArc>);
    addPlatform("factory04", make<Factory04>);
    addPlatform("gate", make<Gate>);
    addPlatform(Factory02::kType, make<Factory02>);
    addPlatform("ufo1", make<Ufo1>);
    // Like HelicopterFlame, this class has no include of its own name and relies on another
    // header.
    addPlatform("ufo2", make<Ufo2>);
    addPlatform(Hangar::kType, make<Hangar>);
    // Lasers, flames and panels.
    addPlatform("platformbarrier", make<PlatformBarrier>);
    addPlatform("platformvilka", make<PlatformVilka>);
    addPlatform("platform-flame", make<PlatformFlame>);
    addPlatform("platform-stone", make<PlatformStone>);
    addPlatform("solar", make<Solar>);
    addPlatform("solar2", make<Solar2>);
    addPlatform("flame-thrower", make<FlameThrower>);
    addPlatform("laser-double", make<PlatformLaser>);
    addPlatform("turret-3", make<Turret3>);
    addPlatform("laser-triple", make<LaserTriple>);
    // The threshers.
    addPlatform("thresher", make<Thresher>);
    addPlatform("thresher-right", make<ThresherRight>);
    // The laser radar and its shielded turret.
    addPlatform(LaserRadar::kType, make<LaserRadar>);
    addPlatform("turret-laser-radar", make<TurretLaserRadar>);
    // Spinning walls and radars.
    addPlatform("helicopter-wall", make<HelicopterWall>);
    addPlatform("helicopter-radar", make<HelicopterRadar>);
    // Bosses: the weapons system of mission 8 and the final battle.
    addPlatform(WeaponsSystem::kType, make<WeaponsSystem>);
}
