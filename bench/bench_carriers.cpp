// bench_carriers [game-folder]
//
// The big composite enemies of mission 2 at work, on the headless back-end
// with the demo data of the game folder (target gamedata): a Mite whose
// wings stand swung open (the hit test turns the shots back about the
// hinges), two Cargos and three Projectiles, all of them made to last, take
// 100 player shots per frame spread over their boxes, through the level's
// passes (logic, fire, update, render, hit tests). Prints the CPU time per
// frame and the heap allocations, separately for the frames in which
// nothing fired, was hit or changed. The figures mean something in a
// Release build.
#include "allocationcounter.h"
#include "benchrun.h"
#include "enemy/cargo.h"
#include "enemy/enemydescription.h"
#include "enemy/mite.h"
#include "enemy/part/abstractpart.h"
#include "enemy/projectile.h"
#include "explosion/explosion.h"
#include "game.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "standin/testshot.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 0.004f;
constexpr int kShots = 100;

EnemyDescription wave(const char* name, float speed, const char* curve, const char* curveEx = "")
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
void makeLasting(CompositeEnemy& enemy)
{
    for (const auto& part : enemy.getParts())
        part->mHealth = 1.0e9f;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ZARVO_GAME_DIR;
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "bench_carriers: cannot enter %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_USESOUND, false);
    if (!hge->System_Initiate()) {
        std::fprintf(stderr, "bench_carriers: %s\n", hge->System_GetErrorMessage());
        return 1;
    }
    hge->Random_Seed(1);
    // What mission 2 has loaded when it starts: the game's own files, then
    // the mission's (one mission's resources at a time: the missions share
    // names).
    ResourceManager* resources = ResourceManager::instance();
    resources->load("data\\config\\weapons-user.xml");
    resources->load("data\\config\\weapons-enemy.xml");
    resources->load("data\\config\\levels\\level-02-resource.xml");
    Property::load("data\\config\\property.xml");
    Stream::instance()->load("data\\config\\stream-level.xml");

    const int kWarmUpFrames = bench::count(250);
    const int kFrames = bench::count(2000);

    EnemyList enemies;
    WeaponList enemyShots;
    WeaponList playerShots;
    ExplosionList explosions;
    LevelWorld* world = LevelWorld::instance();
    world->mEnemies = &enemies;
    world->mEnemyShots = &enemyShots;
    world->mGunShots = &playerShots;
    world->mExplosions = &explosions;

    std::vector<std::shared_ptr<CompositeEnemy>> carriers;
    auto mite = std::make_shared<Mite>();
    mite->init(wave("mite", 0, "14\\mite-entry", "14\\mite-cruise"));
    carriers.push_back(mite);
    for (int i = 0; i < 2; ++i) {
        auto cargo = std::make_shared<Cargo>();
        cargo->init(wave("cargo", 0, "14\\cargo"));
        carriers.push_back(cargo);
    }
    for (int i = 0; i < 3; ++i) {
        auto projectile = std::make_shared<Projectile>();
        projectile->init(wave("projectile", 0, ""));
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

    std::vector<std::unique_ptr<TestShot>> shots;
    for (int i = 0; i < kShots; ++i)
        shots.push_back(std::make_unique<TestShot>(0.0f, 0.0f, 270.0f, 0.0f, 0.0f));
    const auto rearm = [](TestShot& shot, float x, float y) {
        shot.setPosition(x, y);
        shot.mExplode = false;
        shot.mActive = true;
        shot.mDead = false;
        shot.mState = AbstractWeapon::kFlying;
    };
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

    struct Phase
    {
        const char* name;
        double quietTime = 0.0;
        double busyTime = 0.0;
        int quietFrames = 0;
        int busyFrames = 0;
        long long quietAllocations = 0;
        long long busyAllocations = 0;
        long long maxQuietAllocations = 0;
    };
    Phase phases[2] = {{"shots missing every part"}, {"shots anywhere in the boxes"}};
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

        for (const auto& enemy : enemies)
            enemy->process();
        for (const auto& enemy : enemies) {
            enemy->fire(kDt, enemyShots);
            enemy->update(kDt);
        }
        for (const auto& enemy : enemies)
            enemy->render();
        for (const auto& shot : shots) {
            for (const auto& enemy : enemies)
                enemy->hitBy(shot.get());
        }

        const double spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
        const long long allocations = bench::gAllocations.load() - allocationsBefore;
        bool changed = enemyShots.size() + world->mPendingEnemyShots.size() != shotsBefore ||
                       explosions.size() != explosionsBefore;
        for (const auto& shot : shots)
            changed = changed || shot->mExplode;
        // Parts queue their shots in the level context.
        world->flushPending();
        for (AbstractWeapon* shot : enemyShots)
            delete shot;
        enemyShots.clear();
        for (Explosion* explosion : explosions)
            delete explosion;
        explosions.clear();
        if (frame < kWarmUpFrames)
            continue;
        Phase& phase = phases[anywhere ? 1 : 0];
        if (changed) {
            ++phase.busyFrames;
            phase.busyTime += spent;
            phase.busyAllocations += allocations;
        } else {
            ++phase.quietFrames;
            phase.quietTime += spent;
            phase.quietAllocations += allocations;
            phase.maxQuietAllocations = std::max(phase.maxQuietAllocations, allocations);
        }
    }
    hge->Gfx_EndScene();

    std::printf("a Mite, two Cargos, three Projectiles, %d player shots a frame\n", kShots);
    for (const Phase& phase : phases) {
        std::printf("%s, %d frames:\n", phase.name, kFrames);
        std::printf("  quiet frames (nothing fired, was hit or changed): %d, %.1f us per frame, "
                    "%.2f heap allocations per frame (at most %lld)\n",
                    phase.quietFrames, phase.quietFrames ? phase.quietTime / phase.quietFrames : 0.0,
                    phase.quietFrames ? double(phase.quietAllocations) / phase.quietFrames : 0.0,
                    phase.maxQuietAllocations);
        std::printf("  busy frames: %d, %.1f us per frame, %.2f heap allocations per frame\n", phase.busyFrames,
                    phase.busyFrames ? phase.busyTime / phase.busyFrames : 0.0,
                    phase.busyFrames ? double(phase.busyAllocations) / phase.busyFrames : 0.0);
        std::printf("  all frames: %.1f us per frame\n", (phase.quietTime + phase.busyTime) / kFrames);
    }

    enemies.clear();
    carriers.clear();
    mite.reset();
    shots.clear();
    world->clearLevel();
    LevelWorld::destroy();
    ExplosionCreator::forget();
    Game::destroy();
    delete Stream::instance();
    ResourceManager::release();
    hge->System_Shutdown();
    hge->Release();
    return 0;
}
