// bench_platforms [game-folder]
//
// Ground installations at the scale of a busy level, on the headless
// back-end with the demo data of the game folder (target gamedata): 20
// copies of the shielded platform (four visible parts each) on the screen,
// their guns aiming but not firing (firing creates shots), through the
// level's logic (process), update, 300 player-shot hit tests and render;
// the median of each step over rounds and its heap allocations. Then a
// homing missile steering among them: the steps while it holds a target
// (which must not allocate) and one target search from scratch (one wrapper
// per installation that offers a part). Last the "machines" scene: tanks,
// vulcans, the gear wheel and allied turrets fighting, whole frames; the
// "hazards" scene of lasers, flames and panels; and the "district" scene of
// lit buildings, factories and the planes they launch.
// The figures mean something in a Release build.
#include "benchharness.h"
#include "benchrun.h"
#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "enemy/platformplacement.h"
#include "explosion/explosion.h"
#include "helper/platformcreator.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "enemy/linearenemy.h"
#include "platform/abstractplatform.h"
#include "platform/planelaunch.h"
#include "platform/thresher.h"
#include "platform/turret5.h"
#include "scene/testshot.h"
#include "weapon/homing01.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kPlatforms = 20;
// 15 shots, each handed to every installation: 300 hit tests.
constexpr int kShots = 15;
const int kRounds = bench::count(50);
constexpr float kDt = 0.004f;

struct Timing
{
    double median;
    long long allocations;
};

Timing measure(HGE* hge, const std::function<void()>& step)
{
    for (int i = 0; i < 5; ++i)
        step();
    std::vector<double> times;
    times.reserve(kRounds);
    const long long before = bench::gAllocations.load();
    for (int round = 0; round < kRounds; ++round) {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
        const auto from = std::chrono::steady_clock::now();
        step();
        times.push_back(bench::microseconds(from, std::chrono::steady_clock::now()));
    }
    const long long allocations = bench::gAllocations.load() - before;
    std::sort(times.begin(), times.end());
    return Timing{times[times.size() / 2], allocations};
}

// Places installations as a level does, with the scene's lists.
struct Placer
{
    bench::LevelScene& scene;
    // Installations that the ship flies over ("angleFly" 90).
    bool flownOver;
    // Planes and ships they launch join the scene's enemies.
    bool launching;

    AbstractPlatform* operator()(const char* file, float x, float y) const
    {
        PlatformPlacement placement;
        placement.mFileName = file;
        placement.mX = x;
        placement.mY = y;
        if (flownOver)
            placement.mProperties["angleFly"] = "90";
        AbstractPlatform* platform = PlatformCreator::create(placement).release();
        platform->mExplosions = scene.world->mExplosions;
        platform->mShots = &scene.enemyShots;
        platform->mUser = scene.world->mUser;
        if (launching)
            platform->mEnemies = &scene.enemies;
        scene.platforms.push_back(platform);
        return platform;
    }
};

// 100 player shots in five rows at the bottom of the screen.
std::vector<std::unique_ptr<TestShot>> shotRows()
{
    std::vector<std::unique_ptr<TestShot>> shots;
    for (int i = 0; i < 100; ++i)
        shots.push_back(std::make_unique<TestShot>(static_cast<float>(i % 20) * 50.0f + 7.0f,
                                                   static_cast<float>(i / 20) * 60.0f + 640.0f, 270.0f, 0.0f, 0.0f));
    return shots;
}

// A whole frame of the scene's installations (and, with `enemies`, of the
// enemies among them) under `shots`: logic, update, hit tests, render.
void installationFrame(bench::LevelScene& scene, const std::vector<std::unique_ptr<TestShot>>& shots,
                       EnemyList* enemies)
{
    for (AbstractPlatform* platform : scene.platforms)
        platform->process();
    if (enemies) {
        for (const auto& enemy : *enemies)
            enemy->process();
    }
    scene.world->flushPending();
    for (AbstractPlatform* platform : scene.platforms)
        platform->update(kDt);
    if (enemies) {
        for (const auto& enemy : *enemies)
            enemy->update(kDt);
    }
    for (const auto& shot : shots) {
        for (AbstractPlatform* platform : scene.platforms) {
            if (platform->mScreenState != AbstractPlatform::Above)
                platform->hitBy(shot.get());
        }
    }
    for (AbstractPlatform* platform : scene.platforms)
        platform->render();
    if (enemies) {
        for (const auto& enemy : *enemies)
            enemy->render();
    }
}

// Shots leave as they would off the screen: the scene stays full.
void keepAtMost200(WeaponList& shots)
{
    while (shots.size() > 200) {
        delete shots.front();
        shots.pop_front();
    }
}

// Runs `warmUp` frames into the fight, then measures them.
template <class Frame>
Timing runScene(HGE* hge, int warmUp, Frame&& frame)
{
    hge->Gfx_BeginScene();
    for (int i = 0; i < warmUp; ++i)
        frame();
    const Timing timing = measure(hge, frame);
    hge->Gfx_EndScene();
    return timing;
}

// The "machines" scene: 2 tank bases with open turrets and driving tanks,
// 4 vulcans in mid-burst, a gear wheel firing and 2 allied turrets under 100
// player shots, through whole frames (logic, update, the hit tests, render).
void machinesScene(bench::LevelScene& scene)
{
    scene.useMission(3);
    const Placer place{scene, true, false};
    place("platform-tank.xml", 0.0f, -50.0f);
    place("platform-tank.xml", 790.0f, -50.0f);
    for (int i = 0; i < 4; ++i)
        place("platform-vulcan.xml", 150.0f + 180.0f * static_cast<float>(i), 430.0f);
    place("gear-wheel.xml", 256.0f, -120.0f);
    for (const float x : {300.0f, 600.0f})
        static_cast<Turret5*>(place("turret5.xml", x, 600.0f))->playAppearance();
    const auto shots = shotRows();
    // Into the fight: the vulcans open and fire, the turrets unfold.
    const Timing machines = runScene(scene.hge, 750, [&] {
        installationFrame(scene, shots, nullptr);
        keepAtMost200(scene.enemyShots);
        keepAtMost200(scene.playerShots);
    });
    std::printf("machines (2 tanks, 4 vulcans, a gear wheel, 2 allied turrets, 100 shots): %.1f us a frame, "
                "%.2f heap allocations a frame (shots, flames, shells made)\n",
                machines.median, static_cast<double>(machines.allocations) / kRounds);
    deleteAll(scene.platforms);
    deleteAll(scene.playerShots);
}

// The "hazards" scene: a laser barrier, a fork, a double laser, a laser
// turret and a triple laser, two burners (one always
// up), two solar panels, two flame throwers whose flames lie over the
// ship, two helicopter walls and a radar, a laser radar and two threshers
// throwing stones and debris, under 100 player shots, through whole frames.
// The burn tests make no allocation, nor do the threshers' frames without a
// throw.
void hazardsScene(bench::LevelScene& scene)
{
    scene.useMission(4);
    LevelWorld* world = scene.world;
    // The ship under the flames, its shield up: every burn takes a hit.
    auto hud = std::make_unique<UILevel>();
    auto ship = std::make_unique<User>(nullptr);
    ship->mUiLevel = hud.get();
    ship->setPosition(420.0f, 620.0f);
    world->mUser = ship.get();
    const Placer place{scene, false, false};
    place("platformbarrier.xml", 0.0f, 20.0f);
    place("platformvilka.xml", 0.0f, 240.0f);
    place("laser-double.xml", 72.0f, 120.0f);
    place("turret-3.xml", 120.0f, 160.0f);
    place("laser-triple.xml", 158.0f, 480.0f);
    place("platform-flame.xml", 40.0f, 360.0f);
    place("platform-flame-always.xml", 700.0f, 360.0f);
    place("solar.xml", 300.0f, 200.0f);
    place("solar2.xml", 520.0f, 200.0f);
    place("flame-thrower.xml", 260.0f, 380.0f);
    place("flame-thrower-2.xml", 560.0f, 380.0f);
    // Two spinning walls fanning shots and a radar.
    place("helicopter-wall.xml", 20.0f, 60.0f);
    place("helicopter-wall.xml", 524.0f, 60.0f);
    place("helicopter-radar.xml", 262.0f, 0.0f);
    // A throwing laser radar: its stones fly and leave as the level's
    // enemies do.
    place("laser-radar.xml", 72.0f, 100.0f)->mEnemies = &scene.enemies;
    // Two threshers at full debris, throwing into the same enemies.
    Thresher* threshers[2] = {dynamic_cast<Thresher*>(place("thresher.xml", 20.0f, 60.0f)),
                              dynamic_cast<Thresher*>(place("thresher-right.xml", 580.0f, 60.0f))};
    for (Thresher* thresher : threshers)
        thresher->mEnemies = &scene.enemies;
    const auto shots = shotRows();
    const Timing hazards = runScene(scene.hge, 750, [&] {
        installationFrame(scene, shots, &scene.enemies);
        scene.enemies.remove_if([](const std::shared_ptr<AbstractEnemy>& stone) { return stone->isDead(); });
        keepAtMost200(scene.enemyShots);
    });
    std::printf("hazards (a barrier, a fork, 3 lasers, 2 burners, 2 panels, 2 flame throwers, a throwing laser radar, "
                "2 helicopter walls, a radar, 2 throwing threshers, 100 shots): %.1f us a frame, "
                "%.2f heap allocations a frame\n",
                hazards.median, static_cast<double>(hazards.allocations) / kRounds);
    // The threshers' own steps frame by frame: a frame in which neither
    // threw (no new stone, no new newest debris piece) allocates nothing.
    const auto newestPiece = [](const Thresher* thresher) -> const Entity* {
        const auto& pieces = thresher->getDebris().pieces();
        return pieces.empty() ? nullptr : pieces.back().get();
    };
    scene.enemies.clear();
    long long quietFrames = 0;
    long long quietAllocations = 0;
    scene.hge->Gfx_BeginScene();
    for (int i = 0; i < bench::count(500); ++i) {
        scene.hge->Gfx_EndScene();
        scene.hge->Gfx_BeginScene();
        const Entity* newest[2] = {newestPiece(threshers[0]), newestPiece(threshers[1])};
        const long long before = bench::gAllocations.load();
        for (Thresher* thresher : threshers)
            thresher->process();
        for (Thresher* thresher : threshers)
            thresher->update(kDt);
        for (Thresher* thresher : threshers)
            thresher->render();
        const long long made = bench::gAllocations.load() - before;
        if (scene.enemies.empty() && newestPiece(threshers[0]) == newest[0] && newestPiece(threshers[1]) == newest[1]) {
            ++quietFrames;
            quietAllocations += made;
        }
        scene.enemies.clear();
    }
    scene.hge->Gfx_EndScene();
    std::printf("the threshers' own steps: %lld heap allocations in %lld frames without a throw\n", quietAllocations,
                quietFrames);
    deleteAll(scene.platforms);
    scene.enemies.clear();
    world->mUser = nullptr;
    // The next scene starts from mission 3's files, as this one did.
    scene.useMission(3);
}

// The "district" scene: 3 crab factories, the lit factory, the Plasmer
// factory, a hangar, the gate in its cycle, 2 saucers, 2 domes, the
// conveyor, the smeltery, the rhomb, a helicopter and 10 lamps and
// searchlights, with 30 launched planes and ships in the air under 100
// player shots, through whole frames.
void districtScene(bench::LevelScene& scene)
{
    scene.useMission(5);
    EnemyList& enemies = scene.enemies;
    const Placer place{scene, true, true};
    for (const float x : {0.0f, 340.0f, 680.0f})
        place("factory03.xml", x, 420.0f);
    place("cupola.xml", 120.0f, 250.0f);
    place("cupola.xml", 700.0f, 250.0f);
    place("production-line.xml", 0.0f, 0.0f);
    place("smeltery.xml", 420.0f, 100.0f);
    place("platform-rhomb.xml", 300.0f, 260.0f);
    place("platform-helicopter.xml", 500.0f, 150.0f);
    place("factory01.xml", 600.0f, 100.0f);
    place("factory02.xml", 200.0f, 150.0f);
    place("hangar.xml", 800.0f, 200.0f);
    place("gate.xml", 0.0f, 300.0f);
    place("ufo1.xml", 0.0f, -100.0f);
    place("ufo2.xml", 600.0f, 250.0f);
    for (int i = 0; i < 10; ++i)
        place(i % 2 == 0 ? "bulb.xml" : "light.xml", 40.0f + 95.0f * static_cast<float>(i), 380.0f);
    const auto shots = shotRows();
    // The planes leave and the lamps start their cycles.
    const Timing district = runScene(scene.hge, 1500, [&] {
        installationFrame(scene, shots, &enemies);
        // Planes that left are replaced: the sky stays full.
        enemies.remove_if([](const std::shared_ptr<AbstractEnemy>& enemy) { return enemy->isDead() || enemy->mDead; });
        while (enemies.size() < 30) {
            std::unique_ptr<LinearEnemy> plane =
                PlaneLauncher::makePlane("kamikaze", static_cast<float>(enemies.size() * 31 % 1000), 100.0f, 90.0f);
            plane->mY = 300.0f;
            enemies.push_back(std::shared_ptr<AbstractEnemy>(plane.release()));
        }
    });
    std::printf("district (5 factories, hangar, gate, 2 saucers, 2 domes, belt, smeltery, rhomb, helicopter, "
                "10 lamps, 30 planes and ships, 100 shots): %.1f us a frame, %.2f heap allocations a frame\n",
                district.median, static_cast<double>(district.allocations) / kRounds);
    enemies.clear();
    deleteAll(scene.platforms);
    deleteAll(scene.playerShots);
}

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_platforms", argc, argv);
    if (!hge)
        return 1;
    bench::LevelScene scene(hge, 1);
    Cursor::instance()->mX = 437.0f;
    Cursor::instance()->mY = 650.0f;

    PlatformList& platforms = scene.platforms;
    std::vector<std::unique_ptr<TestShot>> shots;
    for (int i = 0; i < kPlatforms; ++i) {
        PlatformPlacement placement;
        placement.mFileName = "platform1.xml";
        placement.mX = static_cast<float>(i % 5) * 200.0f;
        placement.mY = static_cast<float>(i / 5) * 150.0f;
        AbstractPlatform* platform = PlatformCreator::create(placement).release();
        platform->mExplosions = &scene.explosions;
        platform->mShots = &scene.enemyShots;
        platform->mBonuses = &scene.bonuses;
        for (const auto& record : platform->getParts())
            record->mPart->mMayFire = false;
        platform->update(0.0f);
        platform->process();
        platforms.push_back(platform);
        // Misses inside the deck: every test runs through all the parts.
        if (i < kShots)
            shots.push_back(std::make_unique<TestShot>(platform->mX + 40.0f + static_cast<float>(i) * 9.0f,
                                                       platform->mY + 130.0f, 270.0f, 0.0f, 10.0f));
    }

    int hitTests = 0;
    hge->Gfx_BeginScene();
    const Timing logic = measure(hge, [&] {
        for (AbstractPlatform* platform : platforms)
            platform->process();
    });
    const Timing update = measure(hge, [&] {
        for (AbstractPlatform* platform : platforms)
            platform->update(kDt);
    });
    const Timing hits = measure(hge, [&] {
        hitTests = 0;
        for (const auto& shot : shots) {
            for (AbstractPlatform* platform : platforms) {
                if (platform->mScreenState != AbstractPlatform::Above)
                    platform->hitBy(shot.get());
                ++hitTests;
            }
        }
    });
    const Timing render = measure(hge, [&] {
        for (AbstractPlatform* platform : platforms)
            platform->render();
    });

    auto missile = std::make_unique<Homing01>();
    missile->setPosition(512.0f, 740.0f);
    missile->mHomingClock = 1.0f;
    EnemyList noEnemies;
    missile->mTargets = &noEnemies;
    missile->steer();
    const bool targeted = !missile->mTarget.expired();
    const Timing steering = measure(hge, [&] { missile->steer(); });
    const Timing search = measure(hge, [&] {
        missile->mTarget.reset();
        missile->mPlatformTarget.reset();
        missile->steer();
    });
    hge->Gfx_EndScene();

    const double total = logic.median + update.median + hits.median + render.median;
    std::printf("%d installations of four visible parts on screen, per frame (median of %d):\n", kPlatforms, kRounds);
    std::printf("  logic  %8.1f us (%4.1f %%), %lld heap allocations in %d frames\n", logic.median,
                100.0 * logic.median / total, logic.allocations, kRounds);
    std::printf("  update %8.1f us (%4.1f %%), %lld heap allocations in %d frames\n", update.median,
                100.0 * update.median / total, update.allocations, kRounds);
    std::printf("  %d hit tests %8.1f us (%4.1f %%), %lld heap allocations in %d frames\n", hitTests, hits.median,
                100.0 * hits.median / total, hits.allocations, kRounds);
    std::printf("  render %8.1f us (%4.1f %%), %lld heap allocations in %d frames\n", render.median,
                100.0 * render.median / total, render.allocations, kRounds);
    std::printf("homing missile %s a target: steering %.2f us, %lld heap allocations in %d steps\n",
                targeted ? "holding" : "WITHOUT", steering.median, steering.allocations, kRounds);
    std::printf("one target search over them: %.2f us, %lld heap allocations per search\n", search.median,
                search.allocations / kRounds);

    missile.reset();
    deleteAll(scene.platforms);
    machinesScene(scene);
    hazardsScene(scene);
    districtScene(scene);
    return 0;
}
