#pragma once

#include "levellists.h"

class AbstractEnemy;
class Enemy;

// The two ways the simple flyers fire, each from the drawn nose of the ship
// (x - height / 2, y - width / 2: it is drawn turned by 90 degrees).
namespace EnemyFire {

// Every weapon once, whatever its timer; the may-shoot flag is then cleared.
// Nothing while the flag is clear.
void volley(AbstractEnemy& enemy, WeaponList& shots);

// Each weapon whose timer has reached its shot interval fires and restarts
// its timer; the others advance theirs by dt. With muzzleFlashes an Enemy
// also shows the flashes of the weapon's centre barrels. The may-shoot flag
// is not looked at: callers decide when to call.
void timed(AbstractEnemy& enemy, float dt, WeaponList& shots, Enemy* muzzleFlashes = nullptr);

// The same timers, every weapon fired from (x, y) (a composite's top-left
// corner).
void timedFrom(AbstractEnemy& enemy, float dt, WeaponList& shots, float x, float y);

}  // namespace EnemyFire
