#pragma once

#include "helper/pathpoint.h"

#include <memory>
#include <string>
#include <vector>

// One enemy wave: which enemy type to build, with which weapons, picture,
// path, formation and health, and when and how often the level spawns it.
// Filled from a level file's "enemy" element, from the random-enemy tables or
// by the bosses and carriers that launch enemies of their own. Every enemy
// class reads what it needs from it in its init.
class EnemyDescription
{
public:
    // A copy of a random-enemy template: the identity, timing, health, speed,
    // scale, bonus and delays are taken over; the path, shape, engine, music,
    // angle, radius, shape points and children keep their defaults.
    static std::unique_ptr<EnemyDescription> copyTemplate(const EnemyDescription& other);
    // Deletes a wave record and the member records of a sequence, which no
    // enemy has taken over while the wave is still scheduled.
    static void deleteWave(EnemyDescription* wave);

    // The formation slot of the current spawn: (clock - delay) / interval,
    // truncated. A wave without interval spawns everything in slot 0.
    int spawnIndex() const;

    // Enemy class key (object factory) or one of the hand-built names.
    std::string mName;
    // Comma-separated enemy weapon description names.
    std::string mWeapon;
    std::string mCurve;
    std::string mCurveEx;
    std::string mBehaviour;
    std::string mSprite;
    // Death explosion in explosion-list.xml.
    std::string mExplosion;
    // Formation shape of the current planet's shape list.
    std::string mShape;
    std::string mEngine;
    std::string mMusic;
    // The file the wave was read from ("" when made in code), for the
    // reports of names no creator knows.
    std::string mSource;
    // Wave clock value at which the wave begins to spawn.
    float mDelay = 0.0f;
    // How long after its delay the wave keeps spawning.
    float mDuration = 0.0f;
    float mInterval = 0.0f;
    float mHealth = 0.0f;
    // Extra seconds the level adds to the duration.
    float mTimeOffset = 0.0f;
    float mSpeed = 0.0f;
    // The wave's clock, advanced by the level.
    float mClock = 0.0f;
    // Seconds since the last spawn.
    float mSpawnTimer = 0.0f;
    float mAngle = 0.0f;
    float mScale = 1.0f;
    // The enemy may drop a bonus.
    bool mBonus = true;
    std::vector<PathPoint> mShapePoints;
    // Hit radius override; -1 = the class's own.
    float mRadius = -1.0f;
    // Steps of a sequence enemy; not owned (the sequence enemy frees them).
    std::vector<EnemyDescription*> mChildren;
    // Minimum time between two shots.
    float mShotDelay = 0.0f;
    // Seconds after which a hovering enemy leaves; -1 = never.
    float mDelayBeforeGoAway = -1.0f;
};
