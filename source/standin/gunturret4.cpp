/*
 * Detects a shot by comparing the level's pending list before and after the base class fires.
 */
#include "standin/gunturret4.h"

#include "levelworld.h"

GunTurret4::GunTurret4()
{
    setSprite("turret4");
    mHead = true;
    mAngle = 180.0f;
    mTurnSpeed = 20.0f;
}

void GunTurret4::fire(float dt, WeaponList& shots)
{
    // Shots join the level's pending enemy shots.
    const std::size_t before = LevelWorld::instance()->mPendingEnemyShots.size();
    GunPlatform::fire(dt, shots);
    // Several shots from one call still raise "fire" once.
    if (mOwner && LevelWorld::instance()->mPendingEnemyShots.size() > before)
        mOwner->onAction("fire");
}
