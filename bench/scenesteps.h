// What the scenes of big composite enemies share (bench_carriers and its
// bosses, bench_last_enemies, bench_final_battle): their waves, parts that
// last, the player shots put back every frame, the level's passes over the
// enemies and the leftovers of a frame; and the tally of quiet and busy
// frames, which bench_flyers keeps too.
#pragma once

#include "enemy/compositeenemy.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "explosion/explosion.h"
#include "levellists.h"
#include "levelworld.h"
#include "scene/testshot.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace bench {

// A level wave for a scene's enemy, with health to spare.
inline EnemyDescription sceneWave(const char* name, float speed, const char* curve = "", const char* curveEx = "")
{
    EnemyDescription description;
    description.mName = name;
    description.mHealth = 1000;
    description.mSpeed = speed;
    description.mInterval = 1.0f;
    description.mCurve = curve;
    description.mCurveEx = curveEx;
    return description;
}

// Parts that never give out, so that every frame has the same work.
inline void makeLasting(CompositeEnemy& enemy)
{
    for (const auto& part : enemy.getParts())
        part->mHealth = 1.0e9f;
}

using Shots = std::vector<std::unique_ptr<TestShot>>;

// The player shots a scene puts back every frame.
inline Shots makeShots(int count)
{
    Shots shots;
    for (int i = 0; i < count; ++i)
        shots.push_back(std::make_unique<TestShot>(0.0f, 0.0f, 270.0f, 0.0f, 0.0f));
    return shots;
}

// A shot back in flight at (x, y), as if just fired.
inline void rearm(TestShot& shot, float x, float y)
{
    shot.setPosition(x, y);
    shot.mExplode = false;
    shot.mActive = true;
    shot.mDead = false;
    shot.mState = AbstractWeapon::kFlying;
}

// The level's passes over the enemies as a frame runs them: logic, fire and
// update, drawing, then every shot offered to every enemy.
template <class Enemies>
void enemyPasses(const Enemies& enemies, const Shots& shots, WeaponList& enemyShots, float dt)
{
    for (const auto& enemy : enemies)
        enemy->process();
    for (const auto& enemy : enemies) {
        enemy->fire(dt, enemyShots);
        enemy->update(dt);
    }
    for (const auto& enemy : enemies)
        enemy->render();
    for (const auto& shot : shots) {
        for (const auto& enemy : enemies)
            enemy->hitBy(shot.get());
    }
}

// Deletes what the enemies fired and the hits made (the queued shots too),
// so that every frame starts alike.
inline void dropFrameLeftovers(LevelWorld& world, WeaponList& enemyShots, ExplosionList& explosions)
{
    world.flushPending();
    deleteAll(enemyShots);
    deleteAll(explosions);
}

// The measured frames of one phase, those in which nothing fired, was hit or
// changed ("quiet") apart from the others.
struct FrameTally
{
    const char* name = "";
    long long quietFrames = 0;
    long long busyFrames = 0;
    double quietTime = 0.0;
    double busyTime = 0.0;
    long long quietAllocations = 0;
    long long busyAllocations = 0;
    long long maxQuietAllocations = 0;

    void add(bool changed, double spent, long long allocations)
    {
        if (changed) {
            ++busyFrames;
            busyTime += spent;
            busyAllocations += allocations;
        } else {
            ++quietFrames;
            quietTime += spent;
            quietAllocations += allocations;
            maxQuietAllocations = std::max(maxQuietAllocations, allocations);
        }
    }

    static double per(double sum, long long frames) { return frames ? sum / double(frames) : 0.0; }
    double quietMean() const { return per(quietTime, quietFrames); }
    double busyMean() const { return per(busyTime, busyFrames); }
    double quietAllocationsPerFrame() const { return per(double(quietAllocations), quietFrames); }
    double busyAllocationsPerFrame() const { return per(double(busyAllocations), busyFrames); }
    // Over all measured frames of the phase.
    double mean(long long frames) const { return per(quietTime + busyTime, frames); }
};

}  // namespace bench
