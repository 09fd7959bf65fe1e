#include "objectfactory.h"

#include "platform/flamethrower.h"
#include "platform/gearwheel.h"
#include "platform/lasertriple.h"
#include "platform/platform.h"
#include "platform/platform1.h"
#include "platform/platformaction.h"
#include "platform/platformbarrier.h"
#include "platform/platformflame.h"
#include "platform/platformlaser.h"
#include "platform/platformrotate.h"
#include "platform/platformship.h"
#include "platform/platformsmallturret.h"
#include "platform/platformstone.h"
#include "platform/platformvilka.h"
#include "platform/platformtank.h"
#include "platform/platformturret2x.h"
#include "platform/platformvulcan.h"
#include "platform/solar.h"
#include "platform/solar2.h"
#include "platform/spray.h"
#include "platform/turret3.h"
#include "platform/turret4.h"
#include "platform/turret5.h"
#include "platform/turret8.h"
#include "platform/turretfourbarrel.h"
#include "standin/shiplauncher.h"
#include "standin/weaponssystem.h"

namespace {

template <class T>
AbstractPlatform* make()
{
    return new T();
}

}  // namespace

// One line per ground installation type name and the class it makes.
void ObjectFactory::registerPlatforms()
{
    addPlatform("platform", make<Platform>);
    addPlatform("platform1", make<Platform1>);
    addPlatform("platform-rotate", make<PlatformRotate>);
    addPlatform("spray", make<Spray>);
    addPlatform("platform-action", make<PlatformAction>);
    // War machines and the allied turret.
    addPlatform("turret8", make<Turret8>);
    addPlatform("turret-four-barrel", make<TurretFourBarrel>);
    addPlatform("platform-small-turret", make<PlatformSmallTurret>);
    addPlatform("platformturret2x", make<PlatformTurret2x>);
    addPlatform("turret4", make<Turret4>);
    addPlatform("platform-ship", make<PlatformShip>);
    addPlatform("platform-vulcan", make<PlatformVulcan>);
    addPlatform("platform-tank", make<PlatformTank>);
    addPlatform("gear-wheel", make<GearWheel>);
    addPlatform("turret5", make<Turret5>);
    addPlatform("factory02", [] { return static_cast<AbstractPlatform*>(new ShipLauncher(ShipLauncher::Plasmers)); });
    addPlatform("hangar", [] { return static_cast<AbstractPlatform*>(new ShipLauncher(ShipLauncher::Pogankas)); });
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
    // The weapons system of the final battle.
    addPlatform("weapons-system", make<WeaponsSystem>);
}
