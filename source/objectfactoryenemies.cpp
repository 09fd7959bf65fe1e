/*
 * Fills the registry's enemy map by pairing each type name with a small function that makes one
 * class. The code that builds the registry runs this once; after that a lookup by name gives the
 * function, and calling it gives a new enemy seen through its base class.
 */
#include "objectfactory.h"

#include "enemy/boss9.h"
#include "enemy/bosshangar.h"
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
#include "enemy/rocketship.h"
#include "enemy/runway.h"
#include "enemy/runway2.h"
#include "enemy/sequenceenemy.h"
#include "enemy/stone.h"

namespace {

// Each class gets its own plain function from this template, so its address fits the MakeEnemy
// pointer. T needs a default constructor and has to derive from AbstractEnemy, or the table does
// not compile.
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
    // Where a class has a kType, the table takes the name from it, so that the name is changed in
    // one place.
    addEnemy(LinearEnemy::kType, make<LinearEnemy>);
    addEnemy(LinearHorEnemy::kType, make<LinearHorEnemy>);
    addEnemy(HorizEnemy::kType, make<HorizEnemy>);
    addEnemy("stone", make<Stone>);
    addEnemy(Gnat::kType, make<Gnat>);
    addEnemy(Mite::kType, make<Mite>);
    addEnemy(Projectile::kType, make<Projectile>);
    addEnemy(Miner::kType, make<Miner>);
    addEnemy(Cargo::kType, make<Cargo>);
    addEnemy("ghost", make<Ghost>);
    addEnemy("enemy-homing", make<EnemyHoming>);
    addEnemy("kamikaze", make<Kamikaze>);
    addEnemy(Catamaran::kType, make<Catamaran>);
    addEnemy(PiramidRotate::kType, make<PiramidRotate>);
    addEnemy(GeoRed::kType, make<GeoRed>);
    addEnemy(Geo::kType, make<Geo>);
    addEnemy(Geo2::kType, make<Geo2>);
    addEnemy(Mosquito::kType, make<Mosquito>);
    addEnemy(RunWay::kType, make<RunWay>);
    addEnemy(RocketShip::kType, make<RocketShip>);
    addEnemy(RunWay2::kType, make<RunWay2>);
    addEnemy(SequenceEnemy::kType, make<SequenceEnemy>);
    addEnemy(MiteHangar::kType, make<MiteHangar>);
    addEnemy(BossHangar::kType, make<BossHangar>);
    addEnemy(Boss9::kType, make<Boss9>);
}
