#include "objectfactory.h"

#include "enemy/part/gunhelicopter.h"
#include "enemy/part/gunplatform.h"
#include "enemy/part/gunturret5.h"
#include "standin/guntank.h"
#include "standin/gunturret4.h"

namespace {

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
    addGun("gun-turret5", make<GunTurret5>);
    // Stand-ins until the real guns land.
    addGun("gun-turret4", make<GunTurret4>);
    addGun("gun-tank", make<GunTank>);
}
