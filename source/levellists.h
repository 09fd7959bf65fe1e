#pragma once

#include <list>
#include <memory>

class AbstractEnemy;
class AbstractPlatform;
class AbstractWeapon;
class Bonus;
class EnemyDescription;
class Explosion;

// The object lists of a running level. Lists, so that appending never moves
// what a walk is standing on and queued objects join a list without copying.
using EnemyList = std::list<std::shared_ptr<AbstractEnemy>>;
using WeaponList = std::list<AbstractWeapon*>;
using ExplosionList = std::list<Explosion*>;
using BonusList = std::list<Bonus*>;
using PlatformList = std::list<AbstractPlatform*>;
using WaveList = std::list<EnemyDescription*>;

// Deletes every object a list of raw pointers owns and empties it.
template <class List>
void deleteAll(List& list)
{
    for (auto* object : list)
        delete object;
    list.clear();
}
