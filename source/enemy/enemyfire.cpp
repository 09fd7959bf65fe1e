/*
 * Turns an enemy's weapons into shots and appends them to the caller's list. A volley is driven by
 * the may-shoot flag, while the timed forms use the timer kept in each weapon description. Those
 * two forms share one loop and differ only in the function that builds the request, which sets the
 * firing point.
 */
#include "enemy/enemyfire.h"

#include "enemy/abstractenemy.h"
#include "enemy/enemy.h"
#include "helper/weaponcreator.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

namespace EnemyFire {

namespace {

ShotRequest requestAt(float x, float y, WeaponDescription* description)
{
    ShotRequest request;
    request.mDescription = description;
    request.mRotate = false;
    request.mX = x;
    request.mY = y;
    return request;
}

ShotRequest requestFor(const AbstractEnemy& enemy, WeaponDescription* description)
{
    return requestAt(enemy.mX - enemy.mHeight / 2.0f, enemy.mY - enemy.mWidth / 2.0f, description);
}

template <class MakeRequest>
void timedBy(AbstractEnemy& enemy, float dt, WeaponList& shots, Enemy* muzzleFlashes, MakeRequest makeRequest)
{
    for (const auto& description : enemy.getWeapons()) {
        // The timer is compared before dt is added. With a delay of 1 and steps of 0.25, four
        // calls bring it from 0 to 1 and the fifth fires; that call adds no time, and any excess
        // over the delay is dropped.
        if (description->mShotDelay <= description->mTimer) {
            description->mTimer = 0.0f;
            const ShotRequest request = makeRequest(description.get());
            WeaponList made = WeaponCreator::createEnemyShots(request);
            // Splicing moves the new shots over and leaves the temporary list empty.
            shots.splice(shots.end(), made);
            if (muzzleFlashes)
                muzzleFlashes->addMuzzleFlashes(request);
        } else {
            description->mTimer += dt;
        }
    }
}

}  // namespace

void volley(AbstractEnemy& enemy, WeaponList& shots)
{
    // An enemy without weapons returns here with its flag still set.
    if (!enemy.mMayShoot || enemy.getWeapons().empty())
        return;
    for (const auto& description : enemy.getWeapons())
    {
        WeaponList made = WeaponCreator::createEnemyShots(requestFor(enemy, description.get()));
        shots.splice(shots.end(), made);
    }
    // Cleared after the loop, so one grant covers every weapon.
    enemy.mMayShoot = false;
}

void timed(AbstractEnemy& enemy, float dt, WeaponList& shots, Enemy* muzzleFlashes)
{
    timedBy(enemy, dt, shots, muzzleFlashes,
            [&enemy](WeaponDescription* description) { return requestFor(enemy, description); });
}

void timedFrom(AbstractEnemy& enemy, float dt, WeaponList& shots, float x, float y)
{
    timedBy(enemy, dt, shots, nullptr,
            [x, y](WeaponDescription* description) { return requestAt(x, y, description); });
}

}  // namespace EnemyFire
