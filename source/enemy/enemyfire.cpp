#include "enemy/enemyfire.h"

#include "enemy/abstractenemy.h"
#include "enemy/enemy.h"
#include "helper/weaponcreator.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

namespace EnemyFire {

namespace {

ShotRequest requestFor(const AbstractEnemy& enemy, WeaponDescription* description)
{
    ShotRequest request;
    request.mDescription = description;
    request.mRotate = false;
    request.mX = enemy.mX - enemy.mHeight / 2.0f;
    request.mY = enemy.mY - enemy.mWidth / 2.0f;
    return request;
}

}  // namespace

void volley(AbstractEnemy& enemy, WeaponList& shots)
{
    if (!enemy.mMayShoot || enemy.getWeapons().empty())
        return;
    for (const auto& description : enemy.getWeapons())
    {
        WeaponList made = WeaponCreator::createEnemyShots(requestFor(enemy, description.get()));
        shots.splice(shots.end(), made);
    }
    enemy.mMayShoot = false;
}

void timed(AbstractEnemy& enemy, float dt, WeaponList& shots, Enemy* muzzleFlashes)
{
    for (const auto& description : enemy.getWeapons()) {
        if (description->mShotDelay <= description->mTimer) {
            description->mTimer = 0.0f;
            const ShotRequest request = requestFor(enemy, description.get());
            WeaponList made = WeaponCreator::createEnemyShots(request);
            shots.splice(shots.end(), made);
            if (muzzleFlashes)
                muzzleFlashes->addMuzzleFlashes(request);
        } else {
            description->mTimer += dt;
        }
    }
}

}  // namespace EnemyFire
