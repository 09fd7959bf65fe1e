#pragma once

#include "enemy/abstractenemy.h"
#include "levellists.h"
#include "weapondescription.h"

class Enemy;
struct ShotRequest;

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

// Told of each request that fired, after its shots joined the list (muzzle
// flashes of one weapon, say).
class Fired
{
public:
    virtual ~Fired() = default;
    virtual void onFired(const ShotRequest& request) = 0;
};

// The same timers, every weapon fired from (x, y) (a composite's top-left
// corner).
void timedFrom(AbstractEnemy& enemy, float dt, WeaponList& shots, float x, float y, Fired* fired = nullptr);

// The timer walk under all of them: each weapon whose timer has reached its
// shot delay (passed it, with strictlyAfter) restarts its timer and is
// handed to fire; the others advance their timers by dt.
template <class Fire>
void eachDue(AbstractEnemy& enemy, float dt, Fire&& fire, bool strictlyAfter = false)
{
    for (const auto& description : enemy.getWeapons()) {
        const bool due = strictlyAfter ? description->mShotDelay < description->mTimer
                                       : description->mShotDelay <= description->mTimer;
        if (!due) {
            description->mTimer += dt;
            continue;
        }
        description->mTimer = 0.0f;
        fire(*description);
    }
}

}  // namespace EnemyFire
