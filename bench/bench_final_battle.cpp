// bench_final_battle [game-folder]
//
// The final battle's own work on the headless back-end with the demo data
// of the game folder (target gamedata): a hangar carrier with its wings
// swung open and ten distract ships around it under 100 player shots a
// frame, its core exposed so that every hit flashes it, through logic,
// fire, update, render and hit tests; then the director's logic pass with
// 50 other enemies in the sky (the empty-sky count and the phase checks).
// Prints the CPU time and heap allocations per frame. The figures mean
// something in a Release build.
#include "benchharness.h"
#include "benchrun.h"
#include "scenesteps.h"

#include "enemy/distractship.h"
#include "enemy/enemy.h"
#include "enemy/enemydescription.h"
#include "enemy/mitehangar.h"
#include "enemy/part/abstractpart.h"
#include "enemy/sequenceenemy.h"
#include "explosion/explosion.h"
#include "levelworld.h"
#include "scene/testshot.h"

#include <hge.h>
#include <hgetest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr float kDt = 0.004f;
constexpr int kShots = 100;

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_final_battle", argc, argv);
    if (!hge)
        return 1;
    bench::LevelScene scene(hge, 14);
    EnemyList& enemies = scene.enemies;
    WeaponList& enemyShots = scene.enemyShots;
    ExplosionList& explosions = scene.explosions;
    LevelWorld* world = scene.world;

    const int kWarmUpFrames = bench::count(250);
    const int kFrames = bench::count(2000);

    // The carrier standing still with its wings open, its ten ships in their
    // slots, every part lasting, the core exposed.
    auto mite = std::make_shared<MiteHangar>();
    mite->init(EnemyDescription());
    mite->removeAllModifiers();
    mite->processModifiers();
    mite->setPosition(512.0f, 200.0f);
    mite->mEnemyShots = &enemyShots;
    mite->mExplosions = &explosions;
    mite->role(Mite::sideRole(Mite::Left, Mite::WingOk))->mAngle = 80.0f;
    mite->role(Mite::sideRole(Mite::Right, Mite::WingOk))->mAngle = 280.0f;
    enemies.push_back(mite);
    for (int i = 0; i < Mite::kShipsPerOpening; ++i) {
        for (auto ship : {mite->launchLeftDistractShip(), mite->launchRightDistractShip()}) {
            ship->mEnemyShots = &enemyShots;
            ship->mExplosions = &explosions;
            ship->mHealth = 1.0e9f;
            enemies.push_back(ship);
        }
    }
    bench::makeLasting(*mite);
    // Exposed: the milestone walk as the game reaches it.
    mite->findPart("mite-basis")->mCanDamage = true;

    const bench::Shots shots = bench::makeShots(kShots);
    double carrierTime = 0.0;
    long long carrierAllocations = 0;
    hge->Gfx_BeginScene();
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
        const hgeRect& box = mite->getBoundingRect();
        for (const auto& shot : shots)
            bench::rearm(*shot, hge->Random_Float(box.x1, box.x2), hge->Random_Float(box.y1, box.y2 + 250.0f));
        const long long allocationsBefore = bench::gAllocations.load();
        const auto from = std::chrono::steady_clock::now();
        bench::enemyPasses(enemies, shots, enemyShots, kDt);
        const double spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
        const long long allocations = bench::gAllocations.load() - allocationsBefore;
        bench::dropFrameLeftovers(*world, enemyShots, explosions);
        for (const auto& enemy : enemies) {
            for (const auto& child : enemy->mChildren)
                child->mDead = true;
            enemy->mChildren.clear();
            enemy->mDead = false;
        }
        if (frame < kWarmUpFrames)
            continue;
        carrierTime += spent;
        carrierAllocations += allocations;
    }
    hge->Gfx_EndScene();
    std::printf("a hangar carrier, core exposed, wings open, ten distract ships, %d player shots a frame:\n", kShots);
    std::printf("  %.1f us per frame, %.2f heap allocations per frame\n", carrierTime / kFrames,
                double(carrierAllocations) / kFrames);

    // The director with 50 enemies in the sky and a step to start: the
    // empty-sky count, the phase checks.
    enemies.clear();
    mite.reset();
    auto director = std::make_shared<SequenceEnemy>();
    // One step waiting for the sky to clear: every pass counts the sky.
    EnemyDescription battle;
    battle.mName = "sequence-enemy";
    EnemyDescription waiting;
    waiting.mName = "stone";
    battle.mChildren.push_back(&waiting);
    director->init(battle);
    director->onAction("start-enemy");
    enemies.push_back(director);
    for (int i = 0; i < 50; ++i) {
        auto enemy = std::make_shared<Enemy>();
        enemy->setPosition(20.0f * static_cast<float>(i), 300.0f);
        enemies.push_back(enemy);
    }
    const int kPasses = bench::count(100000, 10);
    const long long directorAllocationsBefore = bench::gAllocations.load();
    const auto from = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPasses; ++pass)
        director->process();
    const double directorTime = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
    const long long directorAllocations = bench::gAllocations.load() - directorAllocationsBefore;
    std::printf("the director's logic pass with 50 enemies: %.3f us, %.2f heap allocations per pass (%zu step "
                "still waiting)\n",
                directorTime / kPasses, double(directorAllocations) / kPasses, director->stepsLeft());
    bench::printSummary(carrierTime / kFrames, carrierTime / kFrames, double(carrierAllocations) / kFrames);

    return 0;
}
