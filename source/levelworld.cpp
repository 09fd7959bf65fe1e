/*
 * Holds the one context through which gameplay code reaches the running level, built on first use
 * and kept until destroyed. Shots and platforms made during play wait in queues until a flush
 * splices them onto the level's lists, whereas explosions go straight to theirs. At mission end
 * the order matters: the flush needs the list pointers that are nulled after it.
 */
#include "levelworld.h"

#include "log.h"
#include "platform/abstractplatform.h"
#include "weapon/abstractweapon.h"
#include "explosion/explosion.h"

namespace {

LevelWorld* gInstance = nullptr;

// Moves everything queued to the end of the target, keeping the order; the
// nodes move, nothing is allocated.
template <class List>
void flushInto(List& pending, List* target)
{
    if (target && !pending.empty())
        target->splice(target->end(), pending);
}

}  // namespace

LevelWorld* LevelWorld::instance()
{
    if (!gInstance)
        gInstance = new LevelWorld();
    return gInstance;
}

LevelWorld* LevelWorld::existing()
{
    return gInstance;
}

void LevelWorld::destroy()
{
    delete gInstance;
    // Nulled so that a later instance() builds a fresh context instead of returning the deleted
    // one.
    gInstance = nullptr;
}

LevelWorld::LevelWorld() : mHge(hgeCreate(HGE_VERSION)) {}

LevelWorld::~LevelWorld()
{
    // Only the queues are freed here; the level's own lists are the level's to free.
    deleteAll(mPendingPlayerShots);
    deleteAll(mPendingEnemyShots);
    deleteAll(mPendingPlatforms);
    mHge->Release();
}

void LevelWorld::addExplosions(const ExplosionList& explosions)
{
    if (!mExplosions) {
        LOG_WARNING("explosions made while no level runs are dropped");
        for (Explosion* explosion : explosions)
            delete explosion;
        return;
    }
    mExplosions->insert(mExplosions->end(), explosions.begin(), explosions.end());
}

void LevelWorld::flushPending()
{
    flushInto(mPendingPlayerShots, mGunShots);
    flushInto(mPendingEnemyShots, mEnemyShots);
    flushInto(mPendingPlatforms, mSpawnedPlatforms);
}

void LevelWorld::clearLevel()
{
    flushPending();
    if (!mPendingPlayerShots.empty() || !mPendingEnemyShots.empty() || !mPendingPlatforms.empty())
        LOG_WARNING("objects queued with no level list to take them are dropped");
    // After the flush a queue still holds objects only if its list was null.
    deleteAll(mPendingPlayerShots);
    deleteAll(mPendingEnemyShots);
    deleteAll(mPendingPlatforms);

    mLevel = nullptr;
    mLevelClock = nullptr;
    mEnemies = nullptr;
    mGunShots = nullptr;
    mExtraPlayerShots = nullptr;
    mEnemyShots = nullptr;
    mExplosions = nullptr;
    mBonuses = nullptr;
    mPlatforms = nullptr;
    mSpawnedPlatforms = nullptr;
    mWaves = nullptr;
    mLevelFiles = nullptr;
    mUiLevel = nullptr;
    mUser = nullptr;
    mBonusTimer = nullptr;
    mBonusCreator = nullptr;
}
