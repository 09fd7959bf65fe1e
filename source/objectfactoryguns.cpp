/*
 * Fills the registry's gun map, so that a lookup by part name gives a function that makes the
 * matching gun as an AbstractPart.
 */
#include "objectfactory.h"

#include "enemy/part/gunhelicopter.h"
#include "enemy/part/gunplatform.h"
#include "enemy/part/guntank.h"
#include "enemy/part/gunturret11.h"
#include "enemy/part/gunturret13.h"
#include "enemy/part/gunturret4.h"
#include "enemy/part/gunturret5.h"
#include "enemy/part/gunturret8.h"

namespace {

// The unnamed namespace keeps this make() apart from the functions of the same name in the sibling
// tables.
template <class T>
AbstractPart* make()
{
    return new T();
}

}  // namespace

// One line per gun part type name and the class it makes.
void ObjectFactory::registerGuns()
{
    addGun("gun-helicopter", make<GunHelicopter>);
    addGun("gun-platform", make<GunPlatform>);
    addGun("gun-turret4", make<GunTurret4>);
    addGun("gun-turret5", make<GunTurret5>);
    addGun("gun-turret8", make<GunTurret8>);
    addGun("gun-turret11", make<GunTurret11>);
    addGun("gun-turret13", make<GunTurret13>);
    addGun("gun-tank", make<GunTank>);
}
