#pragma once

#include "levellists.h"

#include <string>

// What the player did in one mission. Each line that closes a mission
// ("mission-complete: ...", "mission-lost: ...", "mission-aborted: ...") is
// followed by one line of its figures, all whole numbers:
//   mission-tally: level N, enemies destroyed D of S, installations destroyed I, bonuses taken B, shots fired F
// S counts every enemy that entered the level (waves, random enemies and
// what enemies or shots spawned); D those of them that were shot down (a
// carrier that flees once beaten is not among them). An installation counts
// as destroyed once every part shown that could be shot is broken. Shots are the
// bullets and rockets the player fired; fragments and reflected shots are
// not counted. A restart from a checkpoint hands the tally on, so the
// figures cover the whole mission.
struct MissionTally
{
    int mEnemiesDestroyed = 0;
    // Enemies that left the level, shot down or not.
    int mEnemiesRemoved = 0;
    int mInstallationsDestroyed = 0;
    int mBonusesTaken = 0;
    int mShotsFired = 0;

    static bool isDestroyed(const AbstractEnemy& enemy);
    static bool isDestroyed(const AbstractPlatform& installation);

    void enemyRemoved(const AbstractEnemy& enemy);
    void installationRemoved(const AbstractPlatform& installation);
    // The tally as if every enemy and installation still in the lists left
    // now.
    MissionTally settled(const EnemyList& enemies, const PlatformList& placed, const PlatformList& spawned) const;
    // "enemies destroyed D of S, ..., shots fired F" (above).
    std::string text() const;
};
