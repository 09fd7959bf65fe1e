#include "enemy/parthits.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "weapon/abstractweapon.h"

namespace PartHits {

void run(CompositeEnemy& enemy, AbstractWeapon& shot, Hook& hook)
{
    if (!enemy.getBoundingRect().TestPoint(shot.mX, shot.mY))
        return;
    for (const auto& part : enemy.getParts()) {
        if (!part->mVisible || !hook.takes(*part))
            continue;
        const PathPoint point = hook.testPoint(*part, shot.mX, shot.mY);
        if (part->containsPoint(point.x, point.y, 0.0f, 0.0f))
            hook.onHit(*part, shot);
    }
}

bool strike(CompositeEnemy& enemy, AbstractPart& part, AbstractWeapon& shot, bool onlyWhenSpent)
{
    shot.mExplode = true;
    shot.hit(&enemy);
    if (onlyWhenSpent && shot.mActive)
        return false;
    AbstractWeapon::playHitSound(shot);
    part.mHealth -= shot.mDamage;
    part.mTint = 0.0f;
    return true;
}

}  // namespace PartHits
