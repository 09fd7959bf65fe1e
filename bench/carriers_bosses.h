// The bosses of missions 10 to 12 in bench_carriers: the light black
// interceptor on its patrol curve, the rocket ship flying a leg with its
// laser on, and the second runway while its hangar launches a wave, each
// alone under 100 player shots a frame anywhere in its box, its parts made
// to last. Included once, by bench_carriers.cpp (whose allocation counter
// it reads).
#pragma once

#include "allocationcounter.h"
#include "enemy/rocketship.h"
#include "enemy/runway2.h"
#include "helper/enemycreator.h"
#include "resourcemanager.h"
#include "scenesteps.h"

#include <hge.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

namespace bosses {

struct BossScene
{
    const char* name;
    const char* resources;
    // Frames before the measured ones: the runway's hangar opens after 5 s.
    int warmUp;
    std::shared_ptr<CompositeEnemy> (*make)();
};

inline std::shared_ptr<CompositeEnemy> makeLight()
{
    EnemyDescription description = bench::sceneWave("interceptor-black-light.xml", 120, "10\\ibl-patrol");
    auto light = std::static_pointer_cast<CompositeEnemy>(EnemyCreator::createEnemies(description).front());
    // Its shell already broken: the shots go to the parts, as through most
    // of the fight.
    light->mHealth = -1.0f;
    return light;
}

inline std::shared_ptr<CompositeEnemy> makeRocketShip()
{
    auto ship = std::make_shared<RocketShip>();
    ship->init(bench::sceneWave("rocket-ship", 40));
    ship->removeAllModifiers();
    ship->setPosition(600.0f, 250.0f);
    // Its engines turned out, on a leg to the left with the laser on.
    for (const char* engine : {"rocket-engine-right", "rocket-engine-left"})
        ship->findPart(engine)->mAngle = 90.0f;
    ship->onAction("finish-rot-engine-right");
    ship->onAction("finish-rot-engine-left");
    return ship;
}

inline std::shared_ptr<CompositeEnemy> makeRunWay()
{
    auto runway = std::make_shared<RunWay2>();
    runway->init(bench::sceneWave("runway2", 100));
    return runway;
}

// Prints one line per boss: time per frame, quiet and busy apart, and the
// heap allocations of the quiet frames.
inline void runBossScenes(HGE* hge, int frames)
{
    const BossScene scenes[] = {
        {"the light black interceptor", "data\\config\\levels\\level-10-resource.xml", 250, makeLight},
        {"the rocket ship in flight", "data\\config\\levels\\level-11-resource.xml", 250, makeRocketShip},
        {"the second runway mid-wave", "data\\config\\levels\\level-12-resource.xml", 1400, makeRunWay},
    };
    ResourceManager* resources = ResourceManager::instance();
    LevelWorld* world = LevelWorld::instance();
    for (const BossScene& scene : scenes) {
        resources->load(scene.resources);
        EnemyList enemies;
        WeaponList enemyShots;
        ExplosionList explosions;
        world->mEnemies = &enemies;
        world->mEnemyShots = &enemyShots;
        world->mExplosions = &explosions;
        std::shared_ptr<CompositeEnemy> boss = scene.make();
        boss->mEnemyShots = &enemyShots;
        boss->mExplosions = &explosions;
        bench::makeLasting(*boss);
        enemies.push_back(boss);
        bench::FrameTally phases[2] = {{"100 shots a frame missing every part"},
                                       {"100 shots a frame anywhere in its box"}};
        bench::Shots shots = bench::makeShots(100);
        const auto clearLists = [&] {
            // The level would take the launched ships and the shots.
            boss->mChildren.clear();
            bench::dropFrameLeftovers(*world, enemyShots, explosions);
        };
        const int warmUp = bench::quick() ? 2 : scene.warmUp;
        // Two phases: shots at points of the box that miss every part (the
        // hit loops run in full, nothing changes), then anywhere in the box.
        std::vector<std::pair<float, float>> misses;
        for (int frame = 0; frame < warmUp + 2 * frames; ++frame) {
            hge->Gfx_EndScene();
            hge->Gfx_BeginScene();
            const bool anywhere = frame >= warmUp + frames;
            const hgeRect& box = boss->getBoundingRect();
            if (frame == warmUp) {
                // Where the boss stands now: the points that miss it.
                TestShot probe(0.0f, 0.0f, 270.0f, 0.0f, 0.0f);
                for (int tries = 0; tries < 100000 && misses.size() < shots.size(); ++tries) {
                    const float x = hge->Random_Float(box.x1, box.x2);
                    const float y = hge->Random_Float(box.y1, box.y2);
                    bench::rearm(probe, x, y);
                    boss->hitBy(&probe);
                    if (!probe.mExplode && !probe.mDead)
                        misses.emplace_back(x, y);
                }
                clearLists();
            }
            for (std::size_t i = 0; i < shots.size(); ++i) {
                if (anywhere || frame < warmUp || misses.empty())
                    bench::rearm(*shots[i], hge->Random_Float(box.x1, box.x2), hge->Random_Float(box.y1, box.y2));
                else
                    bench::rearm(*shots[i], misses[i % misses.size()].first, misses[i % misses.size()].second);
            }
            const std::size_t shotsBefore = enemyShots.size() + world->mPendingEnemyShots.size();
            const std::size_t explosionsBefore = explosions.size();
            const long long allocationsBefore = bench::gAllocations.load();
            const auto from = std::chrono::steady_clock::now();
            bench::enemyPasses(std::span(&boss, 1), shots, enemyShots, 0.004f);
            const double spent =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
            const long long allocations = bench::gAllocations.load() - allocationsBefore;
            bool changed = enemyShots.size() + world->mPendingEnemyShots.size() != shotsBefore ||
                           explosions.size() != explosionsBefore || !boss->mChildren.empty();
            for (const auto& shot : shots)
                changed = changed || shot->mExplode || shot->mDead;
            clearLists();
            if (frame < warmUp)
                continue;
            phases[anywhere ? 1 : 0].add(changed, spent, allocations);
        }
        for (const bench::FrameTally& phase : phases) {
            std::printf("%s, %s, %d frames: %.1f us per frame; quiet %lld frames, %.1f us, %.2f heap allocations "
                        "per frame; busy %lld frames, %.1f us\n",
                        scene.name, phase.name, frames, phase.mean(frames), phase.quietFrames, phase.quietMean(),
                        phase.quietAllocationsPerFrame(), phase.busyFrames, phase.busyMean());
        }
        enemies.clear();
        boss.reset();
        shots.clear();
        world->clearLevel();
        resources->unload(scene.resources);
    }
}

}  // namespace bosses
