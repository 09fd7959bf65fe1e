#include "objectfactory.h"

#include "standin/shiplauncher.h"

#include "platform/platform.h"
#include "platform/platform1.h"
#include "platform/platformaction.h"
#include "platform/platformrotate.h"
#include "platform/spray.h"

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
    addPlatform("factory02", [] { return static_cast<AbstractPlatform*>(new ShipLauncher(ShipLauncher::Plasmers)); });
    addPlatform("hangar", [] { return static_cast<AbstractPlatform*>(new ShipLauncher(ShipLauncher::Pogankas)); });
}
