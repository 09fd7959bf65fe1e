#pragma once

#include "levellists.h"

#include <hge.h>

class BonusCreator;
class BonusTimer;
class LevelState;
class LevelFiles;
class UILevel;
class User;

// How gameplay objects reach the running mission: the level, its clock, its
// object lists, the player ship, the HUD and the bonus machinery, plus a few
// flags that outlive one mission. The level points the fields at its own
// objects when a mission starts and clears them when it ends; no list
// pointer may be used while no level runs.
//
// Objects made while the level walks a list never append to that list: they
// queue in the pending lists, which the level's flush moves into its lists
// once per logic pass.
class LevelWorld
{
public:
    // The singleton, created on first use; never null.
    static LevelWorld* instance();
    // The context when one exists, without making it (null otherwise).
    static LevelWorld* existing();
    // Deletes the singleton when it exists.
    static void destroy();

    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    void addPendingPlayerShot(AbstractWeapon* shot) { mPendingPlayerShots.push_back(shot); }
    void addPendingEnemyShot(AbstractWeapon* shot) { mPendingEnemyShots.push_back(shot); }
    void addPendingPlatform(AbstractPlatform* platform) { mPendingPlatforms.push_back(platform); }
    // True while something queued waits for the next flush.
    bool hasPending() const
    {
        return !mPendingPlayerShots.empty() || !mPendingEnemyShots.empty() || !mPendingPlatforms.empty();
    }
    // Appends the explosions, in order, to the level's explosion list; the
    // caller keeps and frees the list object. With no level running the
    // explosions are deleted (the caller's list then holds stale pointers).
    void addExplosions(const ExplosionList& explosions);

    // Moves the queued player shots to the gun-shot list, the queued enemy
    // shots to the enemy-shot list and the queued installations to the
    // spawned-installation list, in order. A queue whose list is not set
    // keeps its objects.
    void flushPending();

    // Mission end: flushes what is still queued into the level's lists (so
    // that the level frees it with them; call it before freeing their
    // elements), then forgets the level and everything of it. The flags and
    // the lingering-enemy count stay. What no list takes is deleted.
    void clearLevel();

    // The running level and its mission clock (seconds since the start).
    LevelState* mLevel = nullptr;
    float* mLevelClock = nullptr;
    HGE* mHge;
    // Enemies alive that do not keep the sky busy (mines and the like): the
    // level counts the sky as empty when its enemy count equals this.
    int mLingeringEnemies = 0;
    // The final battle's director while it runs: it never keeps the sky
    // busy (see level/emptysky.h). Set and cleared by the director itself.
    const AbstractEnemy* mDirector = nullptr;
    // The level may generate random enemies.
    bool mAutoGenerate = false;
    // Hits and collisions on the player ship are ignored.
    bool mGodMode = false;
    // options.ini "level": the mission a test run starts with after the
    // opening (0: the normal route).
    int mStartLevel = 0;
    // A test run's first mission has taken options.ini "offset".
    bool mStartOffsetTaken = false;

    // The level's lists (owned by the level).
    EnemyList* mEnemies = nullptr;
    // The player's shots: tested against enemies and installations.
    WeaponList* mGunShots = nullptr;
    // Player shots tested against enemies only.
    WeaponList* mExtraPlayerShots = nullptr;
    WeaponList* mEnemyShots = nullptr;
    ExplosionList* mExplosions = nullptr;
    BonusList* mBonuses = nullptr;
    // The installations of the construction map.
    PlatformList* mPlatforms = nullptr;
    // Installations created during play.
    PlatformList* mSpawnedPlatforms = nullptr;
    WaveList* mWaves = nullptr;
    // The description files the level read when it loaded (owned by the
    // level): what is built while it runs is built from these.
    LevelFiles* mLevelFiles = nullptr;

    // Objects created during a pass, owned by nobody until flushed.
    WeaponList mPendingPlayerShots;
    WeaponList mPendingEnemyShots;
    PlatformList mPendingPlatforms;

    UILevel* mUiLevel = nullptr;
    User* mUser = nullptr;
    BonusTimer* mBonusTimer = nullptr;
    BonusCreator* mBonusCreator = nullptr;

private:
    LevelWorld();
    ~LevelWorld();
};
