// bench_carriers [game-folder]
//
// The big composite enemies of mission 2 at work, on the headless back-end
// with the demo data of the game folder (target gamedata): a Mite whose
// wings stand swung open (the hit test turns the shots back about the
// hinges), two Cargos and three Projectiles, all of them made to last, take
// 100 player shots per frame spread over their boxes, through the level's
// passes (logic, fire, update, render, hit tests). Prints the CPU time per
// frame and the heap allocations, separately for the frames in which
// nothing fired, was hit or changed. Then the weapons-system boss of
// mission 8 with its vulcan and turret, hovering, its parts made to last,
// takes 100 player shots a frame spread over its box; the bosses of missions
// 10 to 12 alone (carriers_bosses.h); and the final battle's Boss9 with its
// turrets awake, both lasers burning and 200 of its sphere shots in the air,
// under 100 player shots a frame: the CPU time per frame. The figures mean
// something in a Release build.
#include "benchharness.h"
#include "benchrun.h"
#include "carriers_bosses.h"
#include "scenesteps.h"
#include "enemy/boss9.h"
#include "enemy/cargo.h"
#include "enemy/enemydescription.h"
#include "enemy/mite.h"
#include "enemy/part/abstractpart.h"
#include "enemy/platformplacement.h"
#include "enemy/projectile.h"
#include "explosion/explosion.h"
#include "helper/platformcreator.h"
#include "levelworld.h"
#include "platform/abstractplatform.h"
#include "platform/platformvulcan.h"
#include "platform/weaponssystem.h"
#include "scene/testshot.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr float kDt = 0.004f;
constexpr int kShots = 100;

using bench::makeLasting;
using bench::rearm;

// Boss9 in the middle of its fight, standing still: both lasers shown, the
// turret guns awake, 200 sphere shots held where they were fired. Returns
// the mean CPU time of a frame in microseconds.
double runBoss9(bench::LevelScene& scene, int warmUpFrames, int frames)
{
    scene.useMission(14);
    scene.wire();
    HGE* hge = scene.hge;
    EnemyList& enemies = scene.enemies;
    WeaponList& enemyShots = scene.enemyShots;
    ExplosionList& explosions = scene.explosions;
    LevelWorld* world = scene.world;
    auto boss = std::make_shared<Boss9>();
    boss->init(bench::sceneWave("boss-9", 0));
    boss->removeAllModifiers();
    boss->setPosition(512.0f, 250.0f);
    boss->mEnemyShots = &enemyShots;
    boss->mExplosions = &explosions;
    makeLasting(*boss);
    for (const char* laser : {"laser-right", "laser-right2", "laser-left", "laser-left2"}) {
        if (AbstractPart* beam = boss->findPart(laser))
            beam->mVisible = true;
    }
    boss->activateTurretGun(Boss9::Right);
    boss->activateTurretGun(Boss9::Left);
    enemies.push_back(boss);
    boss->update(kDt);
    for (int i = 0; i < 200; ++i)
        boss->fireSphereShot(i % 2 == 0 ? Boss9::Right : Boss9::Left);
    boss->removeAllModifiers();
    world->flushPending();
    for (AbstractWeapon* shot : enemyShots) {
        shot->removeAllModifiers();
        shot->setPosition(hge->Random_Float(100.0f, 924.0f), hge->Random_Float(300.0f, 700.0f));
    }
    const std::size_t sphereShots = enemyShots.size();

    const bench::Shots shots = bench::makeShots(kShots);
    double total = 0.0;
    hge->Gfx_BeginScene();
    for (int frame = 0; frame < warmUpFrames + frames; ++frame) {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
        const hgeRect& box = boss->getBoundingRect();
        for (const auto& shot : shots)
            rearm(*shot, hge->Random_Float(box.x1, box.x2), hge->Random_Float(box.y1, box.y2));
        const auto from = std::chrono::steady_clock::now();
        boss->process();
        auto it = enemyShots.begin();
        for (std::size_t i = 0; i < sphereShots && it != enemyShots.end(); ++i, ++it) {
            (*it)->update(kDt);
            (*it)->process();
            (*it)->render();
        }
        boss->fire(kDt, enemyShots);
        boss->update(kDt);
        boss->render();
        for (const auto& shot : shots)
            boss->hitBy(shot.get());
        const double spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
        // What the turrets fired and the hits made go; the sphere shots stay.
        world->flushPending();
        while (enemyShots.size() > sphereShots) {
            delete enemyShots.back();
            enemyShots.pop_back();
        }
        deleteAll(explosions);
        if (frame >= warmUpFrames)
            total += spent;
    }
    hge->Gfx_EndScene();
    std::printf("Boss9 with its turrets, both lasers and %zu sphere shots, %d player shots a frame, %d frames:\n",
                sphereShots, kShots, frames);
    std::printf("  all frames: %.1f us per frame\n", total / frames);
    enemies.clear();
    boss.reset();
    for (AbstractWeapon* shot : enemyShots)
        delete shot;
    enemyShots.clear();
    world->clearLevel();
    return total / frames;
}

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_carriers", argc, argv);
    if (!hge)
        return 1;
    // What mission 2 has loaded when it starts: the game's own files, then
    // the mission's.
    bench::LevelScene scene(hge, 2);
    EnemyList& enemies = scene.enemies;
    WeaponList& enemyShots = scene.enemyShots;
    ExplosionList& explosions = scene.explosions;
    LevelWorld* world = scene.world;

    const int kWarmUpFrames = bench::count(250);
    const int kFrames = bench::count(2000);

    std::vector<std::shared_ptr<CompositeEnemy>> carriers;
    auto mite = std::make_shared<Mite>();
    mite->init(bench::sceneWave("mite", 0, "14\\mite-entry", "14\\mite-cruise"));
    carriers.push_back(mite);
    for (int i = 0; i < 2; ++i) {
        auto cargo = std::make_shared<Cargo>();
        cargo->init(bench::sceneWave("cargo", 0, "14\\cargo"));
        carriers.push_back(cargo);
    }
    for (int i = 0; i < 3; ++i) {
        auto projectile = std::make_shared<Projectile>();
        projectile->init(bench::sceneWave("projectile", 0));
        carriers.push_back(projectile);
    }
    // Standing still where the shots find them: the Mite at the top with its
    // wings swung open, the others below it.
    const float places[6][2] = {{512, 200}, {200, 500}, {824, 500}, {300, 650}, {512, 650}, {724, 650}};
    for (std::size_t i = 0; i < carriers.size(); ++i) {
        CompositeEnemy& carrier = *carriers[i];
        carrier.clearBehaviours();
        carrier.removeAllModifiers();
        carrier.setPosition(places[i][0], places[i][1]);
        carrier.mEnemyShots = &enemyShots;
        carrier.mExplosions = &explosions;
        makeLasting(carrier);
        enemies.push_back(carriers[i]);
    }
    mite->role(Mite::sideRole(Mite::Left, Mite::WingOk))->mAngle = 60.0f;
    mite->role(Mite::sideRole(Mite::Right, Mite::WingOk))->mAngle = 300.0f;
    // The batteries and rockets go on firing: those frames count as busy.
    mite->onAction("shot-gun-left");
    mite->onAction("shot-rocket-simple-right");

    bench::Shots shots = bench::makeShots(kShots);
    // Points inside the boxes that miss every part: the hit loops run in
    // full and nothing changes.
    std::vector<std::pair<float, float>> misses;
    TestShot probe(0.0f, 0.0f, 270.0f, 0.0f, 0.0f);
    while (misses.size() < static_cast<std::size_t>(kShots)) {
        const hgeRect& box = carriers[misses.size() % carriers.size()]->getBoundingRect();
        const float x = hge->Random_Float(box.x1, box.x2);
        const float y = hge->Random_Float(box.y1, box.y2);
        rearm(probe, x, y);
        for (const auto& enemy : enemies)
            enemy->hitBy(&probe);
        if (!probe.mExplode)
            misses.emplace_back(x, y);
    }

    bench::FrameTally phases[2] = {{"shots missing every part"}, {"shots anywhere in the boxes"}};
    hge->Gfx_BeginScene();
    for (int frame = 0; frame < kWarmUpFrames + 2 * kFrames; ++frame) {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
        const bool anywhere = frame >= kWarmUpFrames + kFrames;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            if (anywhere) {
                const hgeRect& box = carriers[i % carriers.size()]->getBoundingRect();
                rearm(*shots[i], hge->Random_Float(box.x1, box.x2), hge->Random_Float(box.y1, box.y2));
            } else {
                rearm(*shots[i], misses[i].first, misses[i].second);
            }
        }
        const std::size_t shotsBefore = enemyShots.size() + world->mPendingEnemyShots.size();
        const std::size_t explosionsBefore = explosions.size();
        const long long allocationsBefore = bench::gAllocations.load();
        const auto from = std::chrono::steady_clock::now();

        bench::enemyPasses(enemies, shots, enemyShots, kDt);

        const double spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
        const long long allocations = bench::gAllocations.load() - allocationsBefore;
        bool changed = enemyShots.size() + world->mPendingEnemyShots.size() != shotsBefore ||
                       explosions.size() != explosionsBefore;
        for (const auto& shot : shots)
            changed = changed || shot->mExplode;
        // Parts queue their shots in the level context.
        bench::dropFrameLeftovers(*world, enemyShots, explosions);
        if (frame >= kWarmUpFrames)
            phases[anywhere ? 1 : 0].add(changed, spent, allocations);
    }
    hge->Gfx_EndScene();

    std::printf("a Mite, two Cargos, three Projectiles, %d player shots a frame\n", kShots);
    for (const bench::FrameTally& phase : phases) {
        std::printf("%s, %d frames:\n", phase.name, kFrames);
        std::printf("  quiet frames (nothing fired, was hit or changed): %lld, %.1f us per frame, "
                    "%.2f heap allocations per frame (at most %lld)\n",
                    phase.quietFrames, phase.quietMean(), phase.quietAllocationsPerFrame(), phase.maxQuietAllocations);
        std::printf("  busy frames: %lld, %.1f us per frame, %.2f heap allocations per frame\n", phase.busyFrames,
                    phase.busyMean(), phase.busyAllocationsPerFrame());
        std::printf("  all frames: %.1f us per frame\n", phase.mean(kFrames));
    }

    enemies.clear();
    carriers.clear();
    mite.reset();

    // The weapons system: mission 8's files in place of mission 2's.
    scene.useMission(8);
    {
        PlatformPlacement placement;
        placement.mFileName = "weapons-system-ex.xml";
        placement.mX = 184.0f;
        placement.mY = -50.0f;
        std::unique_ptr<AbstractPlatform> boss = PlatformCreator::create(placement);
        boss->mExplosions = &explosions;
        boss->mShots = &enemyShots;
        boss->mEnemies = &enemies;
        auto* system = static_cast<WeaponsSystem*>(boss.get());
        for (AbstractPlatform* platform : {boss.get(), static_cast<AbstractPlatform*>(system->getVulcan()),
                                           system->getTurret()}) {
            for (const auto& record : platform->getParts())
                record->mPart->mHealth = 1.0e9f;
        }
        bench::FrameTally tally;
        for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
            hge->Gfx_BeginScene();
            for (auto& shot : shots) {
                rearm(*shot, hge->Random_Float(boss->mX, boss->mX + boss->mWidth),
                      hge->Random_Float(boss->mY, boss->mY + boss->mHeight));
            }
            const std::size_t shotsBefore = enemyShots.size() + world->mPendingEnemyShots.size();
            const long long allocationsBefore = bench::gAllocations.load();
            const auto from = std::chrono::steady_clock::now();
            boss->process();
            boss->update(kDt);
            boss->render();
            for (const auto& shot : shots)
                boss->hitBy(shot.get());
            const double spent =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
            const long long allocations = bench::gAllocations.load() - allocationsBefore;
            hge->Gfx_EndScene();
            bool changed = enemyShots.size() + world->mPendingEnemyShots.size() != shotsBefore ||
                           !explosions.empty() || !enemies.empty();
            for (const auto& shot : shots)
                changed = changed || shot->mExplode;
            bench::dropFrameLeftovers(*world, enemyShots, explosions);
            enemies.clear();
            if (frame >= kWarmUpFrames)
                tally.add(changed, spent, allocations);
        }
        std::printf("the weapons system with its vulcan and turret, %d player shots a frame, %d frames:\n", kShots,
                    kFrames);
        std::printf("  quiet frames: %lld, %.1f us per frame, %.2f heap allocations per frame (at most %lld)\n",
                    tally.quietFrames, tally.quietMean(), tally.quietAllocationsPerFrame(), tally.maxQuietAllocations);
        std::printf("  all frames: %.1f us per frame\n", tally.mean(kFrames));
    }
    shots.clear();
    world->clearLevel();
    // One mission's resources at a time: each boss brings its own.
    scene.useMission(0);
    bosses::runBossScenes(hge, kFrames);
    runBoss9(scene, kWarmUpFrames, kFrames);
    return 0;
}
