// What the headless benchmark programs share: entering the game folder,
// starting and stopping the headless back-end, timing rounds of frames with
// their heap allocations. It brings in allocationcounter.h, so it goes into
// exactly one source file of a program, like that header.
#pragma once

#include "allocationcounter.h"
#include "benchrun.h"
#include "explosion/explosion.h"
#include "game.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levellists.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double microseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Enters the game folder (the first argument, else the build's), then starts
// the headless back-end without sound and seeds its random numbers with 1.
// Null, after a line on standard error that starts with the program's name,
// when either fails.
inline HGE* startHeadless(const char* program, int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ZARVO_GAME_DIR;
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot enter %s: %s\n", program, folder.c_str(), error.message().c_str());
        return nullptr;
    }
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_USESOUND, false);
    if (!hge->System_Initiate()) {
        std::fprintf(stderr, "%s: %s\n", program, hge->System_GetErrorMessage());
        return nullptr;
    }
    hge->Random_Seed(1);
    return hge;
}

inline void stopHeadless(HGE* hge)
{
    hge->System_Shutdown();
    hge->Release();
}

// A mission's world for a benchmark, from the headless start to the end:
// the game's own files and one mission's resource file loaded as the
// mission loads them, and the level's lists handed to the level world. Its
// end deletes the shots and explosions the lists still hold (the objects
// that made them must be gone by then: declare the scene first), releases
// the singletons a scene's objects reach and stops the back-end.
class LevelScene
{
public:
    LevelScene(HGE* hge, int mission) : hge(hge)
    {
        ResourceManager* resources = ResourceManager::instance();
        resources->load("data\\config\\weapons-user.xml");
        resources->load("data\\config\\weapons-enemy.xml");
        useMission(mission);
        Property::load("data\\config\\property.xml");
        Stream::instance()->load("data\\config\\stream-level.xml");
        wire();
    }

    ~LevelScene()
    {
        enemies.clear();
        world->flushPending();
        deleteAll(enemyShots);
        deleteAll(playerShots);
        deleteAll(explosions);
        world->clearLevel();
        LevelWorld::destroy();
        ObjectFactory::destroy();
        ExplosionCreator::forget();
        Game::destroy();
        delete Stream::instance();
        ResourceManager::release();
        stopHeadless(hge);
    }

    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    // One mission's resources at a time, as the game loads them (missions
    // declare the same names): hands back the current mission's file and
    // loads mission `next`'s (none for 0).
    void useMission(int next)
    {
        if (mission > 0)
            ResourceManager::instance()->unload(resourceFile(mission));
        mission = next;
        if (mission > 0)
            ResourceManager::instance()->load(resourceFile(mission));
    }

    // Hands the scene's lists to the level world (again, after a part that
    // wired lists of its own and cleared the level).
    void wire()
    {
        world->mEnemies = &enemies;
        world->mEnemyShots = &enemyShots;
        world->mGunShots = &playerShots;
        world->mExplosions = &explosions;
        world->mPlatforms = &platforms;
        world->mBonuses = &bonuses;
        world->mWaves = &waves;
    }

    static std::string resourceFile(int mission)
    {
        char file[64];
        std::snprintf(file, sizeof file, "data\\config\\levels\\level-%02d-resource.xml", mission);
        return file;
    }

    HGE* hge;
    LevelWorld* world = LevelWorld::instance();
    EnemyList enemies;
    WeaponList enemyShots;
    WeaponList playerShots;
    ExplosionList explosions;
    // What the scene's own code puts here it deletes itself.
    PlatformList platforms;
    BonusList bonuses;
    WaveList waves;

private:
    int mission = 0;
};

struct Timing
{
    // Microseconds per frame: the fastest round's and the median round's.
    double fastest;
    double median;
    // Heap allocations over all the rounds.
    long long allocations;
    int frames;

    double allocationsPerFrame() const { return double(allocations) / double(frames); }
};

// Runs `warmUp` frames unmeasured, then `rounds` rounds of `framesPerRound`
// frames each (a token few of each in the smoke run). `beforeRound` runs ahead of each round: its allocations are
// counted, its time is not.
template <class Frame, class BeforeRound>
Timing timeRounds(int warmUp, int rounds, int framesPerRound, Frame&& frame, BeforeRound&& beforeRound)
{
    warmUp = count(warmUp);
    rounds = count(rounds);
    framesPerRound = count(framesPerRound);
    for (int i = 0; i < warmUp; ++i)
        frame();
    std::vector<double> perFrame;
    perFrame.reserve(static_cast<std::size_t>(rounds));
    const long long before = gAllocations.load();
    for (int round = 0; round < rounds; ++round) {
        beforeRound();
        const auto from = Clock::now();
        for (int i = 0; i < framesPerRound; ++i)
            frame();
        perFrame.push_back(microseconds(from, Clock::now()) / framesPerRound);
    }
    const long long allocations = gAllocations.load() - before;
    std::sort(perFrame.begin(), perFrame.end());
    return Timing{perFrame.front(), perFrame[perFrame.size() / 2], allocations, rounds * framesPerRound};
}

template <class Frame>
Timing timeRounds(int warmUp, int rounds, int framesPerRound, Frame&& frame)
{
    return timeRounds(warmUp, rounds, framesPerRound, frame, [] {});
}

// One frame of a steady set of shots, in a scene of its own: the logic
// pass; `hitTests` hit tests of the next shots in turn (from `nextTest` on)
// against the targets in turn; each shot brought back from the edges by
// `recycle`, so that the count stays steady, and updated; then, with `draw`,
// the drawing. Returns the frame's draw calls (0 when not drawn).
template <class Shots, class Targets, class Recycle>
std::size_t steadyShotFrame(HGE* hge, Shots& shots, const Targets& targets, int hitTests, int& nextTest,
                            Recycle&& recycle, float dt, bool draw = true)
{
    hge->Gfx_BeginScene();
    for (auto& shot : shots)
        shot->process();
    for (int t = 0; t < hitTests; ++t) {
        targets[static_cast<std::size_t>(t) % targets.size()]->hitBy(shots[static_cast<std::size_t>(nextTest)].get());
        nextTest = (nextTest + 1) % static_cast<int>(shots.size());
    }
    for (auto& shot : shots) {
        recycle(*shot);
        shot->update(dt);
    }
    std::size_t drawn = 0;
    if (draw) {
        for (auto& shot : shots)
            shot->render();
        drawn = hgetest::drawCallCount();
    }
    hge->Gfx_EndScene();
    return drawn;
}

}  // namespace bench
