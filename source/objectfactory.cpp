/*
 * Keeps the one registry that instance() builds on demand, and a count of builds that outlives it.
 */
#include "objectfactory.h"

namespace {

ObjectFactory* gInstance = nullptr;
int gInstancesMade = 0;

}  // namespace

ObjectFactory* ObjectFactory::instance()
{
    if (!gInstance) {
        gInstance = new ObjectFactory();
        ++gInstancesMade;
        gInstance->registerPlatforms();
        gInstance->registerEnemies();
        gInstance->registerGuns();
        gInstance->registerShots();
    }
    return gInstance;
}

void ObjectFactory::destroy()
{
    // The destructor clears the pointer, so a later instance() builds and fills a new registry.
    delete gInstance;
}

int ObjectFactory::getInstancesMade()
{
    return gInstancesMade;
}

ObjectFactory::~ObjectFactory()
{
    if (gInstance == this)
        gInstance = nullptr;
}
