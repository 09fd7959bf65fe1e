#include "objectfactory.h"

#include "enemy/enemy.h"

namespace {

template <class T>
AbstractEnemy* make()
{
    return new T();
}

}  // namespace

// One line per enemy type name and the class it makes.
void ObjectFactory::registerEnemies()
{
    addEnemy("enemy", make<Enemy>);
}
