// bench_mission [game-folder]
//
// A busy frame of mission 1 on the headless back-end with the demo data of
// the game folder (target gamedata): the real level state with its backdrop,
// ground, HUD and ship, 300 enemies from the enemy creator, 2,000 slow
// player shots spread over the screen and burning wrecks' smoke. Prints the
// CPU time per frame of the logic pass (and of the collision step inside
// it), the update pass and the render submission, all from the same frames,
// the heap allocations per frame of the frames in which no object was
// created or removed and no enemy moved on to another behaviour, the
// backdrop's starfield alone (its 300 points drawn as 900 lines), time per
// frame, and a summary line of the whole busy frame. The figures mean
// something in a Release build.
#include "benchharness.h"
#include "brief/itemlists.h"
#include "enemy/abstractenemy.h"
#include "enemy/enemydescription.h"
#include "entity/entity.h"
#include "game.h"
#include "helper/enemycreator.h"
#include "helper/enum.h"
#include "helper/gunfirerequest.h"
#include "helper/weaponcreator.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "hge/hgeparticle.h"
#include "level/cosmos.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "state/levelstate.h"
#include "weapon/abstractweapon.h"

#include <hge.h>
#include <hgetest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 0.004f;
constexpr int kWarmUpFrames = 200;
constexpr int kRounds = 10;
constexpr int kFramesPerRound = 50;

// Changes when an enemy moves on to another behaviour.
std::uintptr_t behaviourSignature(const EnemyList& enemies)
{
    std::uintptr_t signature = 0;
    for (const auto& enemy : enemies) {
        if (enemy)
            signature = signature * 31 + reinterpret_cast<std::uintptr_t>(enemy->frontBehaviour());
    }
    return signature;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ZARVO_GAME_DIR;
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "bench_mission: cannot enter %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_USESOUND, false);
    if (!hge->System_Initiate()) {
        std::fprintf(stderr, "bench_mission: %s\n", hge->System_GetErrorMessage());
        return 1;
    }
    hge->Random_Seed(1);
    Property::load("data\\config\\property.xml");
    ResourceManager* resources = ResourceManager::instance();
    for (const char* file :
         {"data\\config\\strings.xml", "data\\config\\items-resource.xml", "data\\config\\weapons-user.xml"})
        resources->load(file);
    LevelWorld::instance()->mGodMode = true;

    {
        std::unique_ptr<ItemLists> lists = ItemLists::fromProfile(Profile());
        auto level = std::make_unique<LevelState>(1, 5000, "zet");
        // No hint box and no waves of its own: the scene below is the load.
        level->mRestarted = true;
        level->setItems(&lists->fitted, &lists->hold, &lists->shop);
        level->enter();
        for (EnemyDescription* wave : level->mWaves)
            delete wave;
        level->mWaves.clear();
        level->mRandomEnemies.clear();

        EnemyDescription hovering;
        hovering.mName = "linear-hor-enemy";
        hovering.mSprite = "linear-enemy-01";
        hovering.mSpeed = 300.0f;
        hovering.mHealth = 1.0e9f;
        hovering.mShotDelay = 1000.0f;
        hovering.mInterval = 1.0f;
        hovering.mAngle = 90.0f;
        hovering.mExplosion = "general-explosion2";
        for (int i = 0; i < 300; ++i) {
            hovering.mClock = static_cast<float>(i % 10) + 0.5f;
            for (const auto& enemy : EnemyCreator::createEnemies(hovering)) {
                enemy->mEnemyShots = &level->mEnemyShots;
                enemy->mExplosions = &level->mExplosions;
                enemy->mExtraPlayerShots = &level->mExtraPlayerShots;
                level->mEnemies.push_back(enemy);
            }
        }
        // Slow shots over the lower screen, below the hovering enemies.
        while (level->mPlayerShots.size() < 2000) {
            GunFireRequest request;
            request.mItemId = ITEM_VULCAN_01;
            std::optional<WeaponList> volley = WeaponCreator::createGunShots(request);
            if (!volley)
                break;
            for (AbstractWeapon* shot : *volley) {
                shot->setPosition(hge->Random_Float(40.0f, 980.0f), hge->Random_Float(420.0f, 740.0f));
                shot->setSpeed(1.0f);
            }
            level->mPlayerShots.splice(level->mPlayerShots.end(), *volley);
        }
        // Smoke of burning wrecks: particle systems on the ground.
        for (int i = 0; i < 20; ++i) {
            auto smoke = std::make_unique<Entity>();
            hgeParticleSystem* particles = resources->getParticle("fire-smoke", true, true);
            particles->FireAt(hge->Random_Float(100.0f, 900.0f), hge->Random_Float(100.0f, 700.0f));
            smoke->setParticleSystem(particles);
            level->mConstructions.push_back(std::move(smoke));
        }

        // Rounds of frames: each frame's stages are timed from inside one
        // pass of the level (the logic pass times its own collision step),
        // the round's figure is its mean whole frame. In every other round
        // the headless recorder keeps every quad, as tests read them; in the
        // others it only counts them: the game's own frame, up to the
        // renderer (the window back-end's cost per quad is bench_quads').
        const int warmUp = bench::count(kWarmUpFrames);
        const int rounds = bench::count(kRounds);
        const int framesPerRound = bench::count(kFramesPerRound);
        double logicTime = 0.0;
        double updateTime = 0.0;
        double renderTime = 0.0;
        long long quietAllocations = 0;
        int quietFrames = 0;
        int particles = 0;
        std::vector<double> roundTimes;
        std::vector<double> recordedRoundTimes;
        level->mTimeCollisions = true;
        hge->Gfx_BeginScene();
        for (int frame = 0; frame < warmUp + rounds * framesPerRound; ++frame) {
            // Warm-up frames are kept, so that the recorder has its room.
            // Warm-up frames are kept, so that the recorder has its room.
            const bool recorded = frame < warmUp || (frame - warmUp) / framesPerRound % 2 == 1;
            hge->Gfx_EndScene();
            hgetest::keepDrawCalls(recorded);
            hge->Gfx_BeginScene();
            if (frame == warmUp)
                level->mCollisionMicroseconds = 0.0;
            const std::uintptr_t behaviours = behaviourSignature(level->mEnemies);
            const std::size_t objects = level->mEnemies.size() + level->mPlayerShots.size() +
                                        level->mExplosions.size() + level->mConstructions.size() +
                                        level->mEnemyShots.size() + level->mEffects.size();
            const long long allocationsBefore = bench::gAllocations.load();
            const auto from = std::chrono::steady_clock::now();
            level->logic();
            const auto logicEnd = std::chrono::steady_clock::now();
            level->update(kDt);
            const auto updateEnd = std::chrono::steady_clock::now();
            level->render();
            const auto renderEnd = std::chrono::steady_clock::now();
            const long long allocations = bench::gAllocations.load() - allocationsBefore;
            const std::size_t after = level->mEnemies.size() + level->mPlayerShots.size() +
                                      level->mExplosions.size() + level->mConstructions.size() +
                                      level->mEnemyShots.size() + level->mEffects.size();
            if (frame < warmUp)
                continue;
            logicTime += bench::microseconds(from, logicEnd);
            updateTime += bench::microseconds(logicEnd, updateEnd);
            renderTime += bench::microseconds(updateEnd, renderEnd);
            std::vector<double>& times = recorded ? recordedRoundTimes : roundTimes;
            if ((frame - warmUp) % framesPerRound == 0)
                times.push_back(0.0);
            times.back() += bench::microseconds(from, renderEnd) / framesPerRound;
            // Quiet: nothing made or removed, no enemy onto another behaviour
            // (an arrival arms the hover and its fire timer).
            if (after == objects && behaviourSignature(level->mEnemies) == behaviours) {
                ++quietFrames;
                quietAllocations += allocations;
            }
            particles = 0;
            for (const auto& construction : level->mConstructions) {
                if (auto* entity = dynamic_cast<Entity*>(construction.get()); entity && entity->getParticleSystem())
                    particles += entity->getParticleSystem()->GetParticlesAlive();
            }
        }
        const std::size_t quads = hgetest::drawCallCount();
        hge->Gfx_EndScene();
        hgetest::keepDrawCalls(true);
        const int frames = rounds * framesPerRound;
        const double collisionTime = level->mCollisionMicroseconds;
        const bench::Spread whole = bench::spread(roundTimes);
        const bench::Spread recordedWhole = bench::spread(recordedRoundTimes);
        const double quiet = quietFrames ? double(quietAllocations) / quietFrames : 0.0;
        std::printf("%zu enemies, %zu player shots, %d live smoke particles, %zu draw calls in the last frame\n",
                    level->mEnemies.size(), level->mPlayerShots.size(), particles, quads);
        std::printf("per frame (mean of %d): logic %.1f us (of which collisions %.1f us), update %.1f us, "
                    "render %.1f us; whole frame %.1f us\n",
                    frames, logicTime / frames, collisionTime / frames, updateTime / frames, renderTime / frames,
                    (logicTime + updateTime + renderTime) / frames);
        std::printf("whole frame, median round: %.1f us; with the headless recorder keeping every quad %.1f us\n",
                    whole.median, recordedWhole.median);
        std::printf("frames that made, removed or changed nothing: %d, %.2f heap allocations per frame\n", quietFrames,
                    quiet);
        {
            // Its update and drawing, each round in a scene of its own.
            Cosmos cosmos;
            hge->Gfx_BeginScene();
            const bench::Timing stars = bench::timeRounds(
                kWarmUpFrames, kRounds * 10, kFramesPerRound,
                [&cosmos] {
                    cosmos.update(kDt);
                    cosmos.render();
                },
                [hge] {
                    hge->Gfx_EndScene();
                    hge->Gfx_BeginScene();
                });
            const std::size_t lines = hgetest::drawCallCount() / static_cast<std::size_t>(bench::count(kFramesPerRound));
            hge->Gfx_EndScene();
            std::printf("starfield of %d points: %.2f us a frame median, %.2f us fastest, %zu lines a frame, "
                        "%.2f heap allocations a frame\n",
                        Cosmos::kPoints, stars.median, stars.fastest, lines, stars.allocationsPerFrame());
        }
        bench::printSummary(whole.median, whole.fastest, quiet);
        level.reset();
    }
    Game::destroy();
    LevelWorld::destroy();
    ObjectFactory::destroy();
    delete Stream::instance();
    ResourceManager::release();
    hge->System_Shutdown();
    hge->Release();
    return 0;
}
