#include "objectfactory.h"

#include "enemy/part/gunhelicopter.h"
#include "enemy/part/gunplatform.h"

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
}
