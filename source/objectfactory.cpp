#include "objectfactory.h"

namespace {

ObjectFactory* gInstance = nullptr;

}  // namespace

ObjectFactory* ObjectFactory::instance()
{
    if (!gInstance) {
        gInstance = new ObjectFactory();
        gInstance->registerPlatforms();
        gInstance->registerEnemies();
        gInstance->registerGuns();
        gInstance->registerShots();
    }
    return gInstance;
}

void ObjectFactory::destroy()
{
    delete gInstance;
}

ObjectFactory::~ObjectFactory()
{
    if (gInstance == this)
        gInstance = nullptr;
}
