#include "objectfactory.h"

#include "weapon/gearwheelweapon.h"
#include "weapon/plasmadivision.h"
#include "weapon/shot7.h"
#include "weapon/shot8.h"

namespace {

template <class Shot>
AbstractWeapon* makeShot()
{
    return new Shot();
}

}  // namespace

// One line per enemy shot type name and the class it makes.
void ObjectFactory::registerShots()
{
    addShot("shot7", makeShot<Shot7>);
    addShot("shot8", makeShot<Shot8>);
    // Made on the enemies' side: its children are enemy shots until a
    // reflection turns it.
    addShot("plasma-division", makeShot<PlasmaDivision>);
    addShot("gear-wheel-weapon", makeShot<GearWheelWeapon>);
}
