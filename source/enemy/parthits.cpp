/*
 * Finds the parts under a shot and applies its damage. run() leaves both the test point and the
 * effect to a hook, while hitCarrier() has fixed rules and uses strike() for the damage. Both go
 * on after a hit, so one shot can harm several overlapping parts.
 */
#include "enemy/parthits.h"

#include "enemy/compositeenemy.h"
#include "enemy/hitgate.h"
#include "enemy/part/abstractpart.h"
#include "helper/explosioncreator.h"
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
    // The hit comes before the test of mActive, because it may change whether the shot is still
    // active.
    shot.hit(&enemy);
    if (onlyWhenSpent && shot.mActive)
        return false;
    AbstractWeapon::playHitSound(shot);
    // Health is not clamped: 5 less a damage of 8 leaves -3.
    part.mHealth -= shot.mDamage;
    part.mTint = 0.0f;
    return true;
}

void hitCarrier(CompositeEnemy& enemy, AbstractWeapon& shot, bool blackHoleSkipsQuery, const AbstractPart* hull,
                std::span<AbstractPart* const> hullFlashes)
{
    if (!HitGate::passes(enemy, shot, HitGate::kActive | HitGate::kScale | HitGate::kSolid))
        return;
    if (shot.mPointTest && !enemy.getBoundingRect().TestPoint(shot.mX, shot.mY))
        return;
    const bool asksShot = shot.mKind != AbstractWeapon::kNuclear &&
                          !(blackHoleSkipsQuery && shot.mKind == AbstractWeapon::kBlackHole);
    // A true answer ends the test before a part is touched.
    if (asksShot && shot.hitEnemy(&enemy))
        return;
    for (const auto& part : enemy.getParts()) {
        if (!part->mVisible || !part->mCanDamage || !part->containsPoint(shot.mX, shot.mY, 0.0f, 0.0f))
            continue;
        // A shot still active after its hit leaves this part's health and tint alone, and the next
        // part is tried.
        if (!strike(enemy, *part, shot, true))
            continue;
        ExplosionCreator::createDamageExplosion(shot, part->getTexture());
        // With a null hull no part matches, so the extra flashes are skipped.
        if (part.get() != hull)
            continue;
        for (AbstractPart* flash : hullFlashes) {
            if (flash)
                flash->mTint = 0.0f;
        }
    }
}

}  // namespace PartHits
