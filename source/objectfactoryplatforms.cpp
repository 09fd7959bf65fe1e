#include "objectfactory.h"

// One line per ground installation type name and the class it makes.
void ObjectFactory::registerPlatforms() {}
