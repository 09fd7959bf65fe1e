/*
 * Steers the inherited flash by the enemy's last known position, refreshed on each update while
 * the enemy still exists.
 */
#include "explosion/flashenemy.h"

#include "entity/abstractentity.h"
#include "hge/hgeparticle.h"

FlashEnemy::FlashEnemy(std::weak_ptr<const AbstractEntity> enemy, const std::string& particleName, float offsetX,
                       float offsetY)
    : Flash(particleName, offsetX, offsetY)
    , mEnemy(std::move(enemy))
{
    if (const auto followed = mEnemy.lock()) {
        mLastX = followed->mX;
        mLastY = followed->mY;
    }
    // The base constructor has already fired at the cursor, so this restarts the effect at the
    // enemy.
    mParticles.FireAt(mLastX + offsetX, mLastY + offsetY);
}

void FlashEnemy::update(float dt)
{
    // Locking costs no allocation: the enemy's control block exists.
    if (const auto followed = mEnemy.lock()) {
        mLastX = followed->mX;
        mLastY = followed->mY;
    }
    follow(mLastX, mLastY, dt);
}
