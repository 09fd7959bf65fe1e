/*
 * Copies wave templates, works out formation slots and frees wave records. A copy carries its own
 * timing state, so it can be scheduled apart from its template.
 */
#include "enemy/enemydescription.h"

std::unique_ptr<EnemyDescription> EnemyDescription::copyTemplate(const EnemyDescription& other)
{
    auto copy = std::make_unique<EnemyDescription>();
    copy->mName = other.mName;
    copy->mWeapon = other.mWeapon;
    copy->mSprite = other.mSprite;
    copy->mExplosion = other.mExplosion;
    copy->mDelay = other.mDelay;
    copy->mDuration = other.mDuration;
    copy->mInterval = other.mInterval;
    copy->mHealth = other.mHealth;
    copy->mTimeOffset = other.mTimeOffset;
    copy->mSpeed = other.mSpeed;
    copy->mClock = other.mClock;
    copy->mScale = other.mScale;
    copy->mBonus = other.mBonus;
    copy->mShotDelay = other.mShotDelay;
    copy->mDelayBeforeGoAway = other.mDelayBeforeGoAway;
    // An interval of 2 gives a timer of 3, already past the interval. The member records are not
    // copied, so deleting the copy leaves the template's members alone.
    copy->mSource = other.mSource;
    // The first spawn happens as soon as the delay is reached.
    copy->mSpawnTimer = other.mInterval + 1.0f;
    return copy;
}

int EnemyDescription::spawnIndex() const
{
    if (!(mInterval > 0.0f)) {
        return 0;
    }
    // With clock 7.5, delay 3 and interval 2 this is 2.25, which is slot 2.
    const float index = (mClock - mDelay) / mInterval;
    // Far beyond any formation; keeps the conversion defined.
    if (!(index > -1.0e9f && index < 1.0e9f)) {
        // A NaN also ends here, because both comparisons fail for it.
        return 0;
    }
    return static_cast<int>(index);
}

void EnemyDescription::deleteWave(EnemyDescription* wave)
{
    // Members go first, while the list that holds them still exists. The wave must not be null,
    // and no member may be listed twice.
    for (EnemyDescription* member : wave->mChildren)
        deleteWave(member);
    delete wave;
}
