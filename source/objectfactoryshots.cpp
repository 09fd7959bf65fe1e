#include "objectfactory.h"

// One line per enemy shot type name and the class it makes.
void ObjectFactory::registerShots() {}
