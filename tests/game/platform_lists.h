#pragma once

// The level's lists an installation fixture owns, wired into the level world
// and into each installation as the level wires them, and emptied at the
// end of a test.

#include "explosion/explosion.h"
#include "game.h"
#include "levelworld.h"
#include "platform/abstractplatform.h"
#include "bonus/bonus.h"
#include "weapon/abstractweapon.h"

class User;

struct PlatformLists
{
    // The world's lists are these; god mode off, normal difficulty.
    void wireWorld()
    {
        LevelWorld* world = LevelWorld::instance();
        world->mEnemies = &mEnemies;
        world->mEnemyShots = &mEnemyShots;
        world->mExplosions = &mExplosions;
        world->mBonuses = &mBonuses;
        world->mPlatforms = &mPlatforms;
        world->mGodMode = false;
        Game::instance()->mDifficulty = 1.0f;
    }

    void wire(AbstractPlatform& platform, User* user)
    {
        platform.mExplosions = &mExplosions;
        platform.mShots = &mEnemyShots;
        platform.mBonuses = &mBonuses;
        platform.mEnemies = &mEnemies;
        platform.mUser = user;
    }

    void deletePlatforms()
    {
        for (AbstractPlatform* platform : mPlatforms)
            delete platform;
        mPlatforms.clear();
    }

    // After the installations and the ship are gone: the level cleared and
    // what the installations left in the lists deleted.
    void endLevel()
    {
        LevelWorld* world = LevelWorld::instance();
        world->mGodMode = false;
        world->clearLevel();
        for (AbstractWeapon* shot : mEnemyShots)
            delete shot;
        mEnemyShots.clear();
        for (Explosion* explosion : mExplosions)
            delete explosion;
        mExplosions.clear();
        for (Bonus* bonus : mBonuses)
            delete bonus;
        mBonuses.clear();
    }

    EnemyList mEnemies;
    WeaponList mEnemyShots;
    ExplosionList mExplosions;
    BonusList mBonuses;
    PlatformList mPlatforms;
};
