#include "level/missiontally.h"

#include "enemy/abstractenemy.h"
#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "platform/abstractplatform.h"

bool MissionTally::isDestroyed(const AbstractEnemy& enemy)
{
    // The one kill rule of both counters. Killed: its health gone, setDead,
    // or a boss's own script ending it once its last part fell.
    if (enemy.isDead())
        return true;
    if (enemy.mKind != AbstractEnemy::KindComposite)
        return enemy.mHealth <= 0.0f;
    // A composite's own health says nothing: every part shot away.
    const auto* composite = dynamic_cast<const CompositeEnemy*>(&enemy);
    return composite && composite->getParts().empty();
}

bool MissionTally::isDestroyed(const AbstractPlatform& installation)
{
    // Broken parts leave the installation's list, or stay marked broken
    // when the class brings them back (a tank's gun): it is destroyed once
    // one is broken and none that could still be shot is unbroken.
    bool broken = installation.getPartRemovals() > 0;
    for (const auto& record : installation.getParts()) {
        const AbstractPart* part = record->mPart.get();
        if (record->mBroken) {
            broken = true;
            continue;
        }
        if (part && part->mVisible && part->mCanDamage && !part->mDestroyed)
            return false;
    }
    return broken;
}

void MissionTally::enemyRemoved(const AbstractEnemy& enemy)
{
    ++mEnemiesRemoved;
    if (isDestroyed(enemy))
        ++mEnemiesDestroyed;
}

void MissionTally::installationRemoved(const AbstractPlatform& installation)
{
    if (isDestroyed(installation))
        ++mInstallationsDestroyed;
}

MissionTally MissionTally::settled(const EnemyList& enemies, const PlatformList& placed,
                                   const PlatformList& spawned) const
{
    MissionTally tally = *this;
    for (const auto& enemy : enemies) {
        if (enemy)
            tally.enemyRemoved(*enemy);
    }
    for (const PlatformList* list : {&placed, &spawned}) {
        for (const AbstractPlatform* installation : *list)
            tally.installationRemoved(*installation);
    }
    return tally;
}

std::string MissionTally::text() const
{
    return "enemies destroyed " + std::to_string(mEnemiesDestroyed) + " of " + std::to_string(mEnemiesRemoved) +
           ", installations destroyed " + std::to_string(mInstallationsDestroyed) + ", bonuses taken " +
           std::to_string(mBonusesTaken) + ", shots fired " + std::to_string(mShotsFired);
}
