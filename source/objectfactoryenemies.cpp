#include "objectfactory.h"

// One line per enemy type name and the class it makes.
void ObjectFactory::registerEnemies() {}
