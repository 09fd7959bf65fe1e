#include "objectfactory.h"

#include "enemy/distractshiprandom.h"
#include "enemy/distractshipred.h"
#include "enemy/enemy.h"
#include "enemy/gnat.h"
#include "enemy/horizenemy.h"
#include "enemy/linearenemy.h"
#include "enemy/linearhorenemy.h"
#include "enemy/stone.h"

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
    addEnemy("distract-ship-red", make<DistractShipRed>);
    addEnemy("distract-ship-random", make<DistractShipRandom>);
    addEnemy("linear-enemy", make<LinearEnemy>);
    addEnemy("linear-hor-enemy", make<LinearHorEnemy>);
    addEnemy("horiz-enemy", make<HorizEnemy>);
    addEnemy("stone", make<Stone>);
    addEnemy("gnat", make<Gnat>);
}
