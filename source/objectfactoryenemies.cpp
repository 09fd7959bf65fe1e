#include "objectfactory.h"

#include "enemy/cargo.h"
#include "enemy/catamaran.h"
#include "enemy/geo.h"
#include "enemy/geo2.h"
#include "enemy/geored.h"
#include "enemy/mosquito.h"
#include "enemy/piramidrotate.h"
#include "enemy/distractshiprandom.h"
#include "enemy/distractshipred.h"
#include "enemy/enemy.h"
#include "enemy/enemyhoming.h"
#include "enemy/ghost.h"
#include "enemy/gnat.h"
#include "enemy/horizenemy.h"
#include "enemy/kamikaze.h"
#include "enemy/linearenemy.h"
#include "enemy/linearhorenemy.h"
#include "enemy/miner.h"
#include "enemy/mite.h"
#include "enemy/mitehangar.h"
#include "enemy/projectile.h"
#include "enemy/runway.h"
#include "enemy/sequenceenemy.h"
#include "enemy/stone.h"
#include "standin/boss9.h"
#include "standin/bosshangar.h"
#include "standin/rocketship.h"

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
    addEnemy("mite", make<Mite>);
    addEnemy("projectile", make<Projectile>);
    addEnemy("miner", make<Miner>);
    addEnemy("cargo", make<Cargo>);
    addEnemy("ghost", make<Ghost>);
    addEnemy("enemy-homing", make<EnemyHoming>);
    addEnemy("kamikaze", make<Kamikaze>);
    addEnemy("catamaran", make<Catamaran>);
    addEnemy("piramid-rotate", make<PiramidRotate>);
    addEnemy("geored", make<GeoRed>);
    addEnemy("geo", make<Geo>);
    addEnemy("geo2", make<Geo2>);
    addEnemy("mosquito", make<Mosquito>);
    addEnemy("runway", make<RunWay>);
    addEnemy("sequence-enemy", make<SequenceEnemy>);
    addEnemy("mite-hangar", make<MiteHangar>);
    addEnemy("rocket-ship", make<RocketShip>);
    addEnemy("boss-hangar", make<BossHangar>);
    addEnemy("boss-9", make<Boss9>);
}
