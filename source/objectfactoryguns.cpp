#include "objectfactory.h"

// One line per gun part type name and the class it makes.
void ObjectFactory::registerGuns() {}
