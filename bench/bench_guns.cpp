// bench_guns [game-folder]
//
// The player's gun shots at the scale of a busy fight, on the headless
// back-end with the build's demo data (target gamedata):
//  - a steady frame of 2,000 live shots of the classes that create nothing
//    while they fly (bullets, corner and weaving shots, gauss shots, child
//    shots): logic pass, update pass and drawing into the recording
//    back-end, plus 300 hit tests against 20 enemies; shots that leave the
//    screen are moved back, so the count stays steady. Prints the time per
//    frame and the heap allocations per frame;
//  - one full pairing of the 2,000 shots against the 20 enemies;
//  - one frame of 200 lasers that all spray their side shots;
//  - the bytes a flying bullet holds.
// Printed, not checked. The figures mean something in a Release build.
#include "cursor.h"
#include "enemy/enemy.h"
#include "helper/property.h"
#include "hge/hgeparticle.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "weapon/gatling01.h"
#include "weapon/gatlingchild.h"
#include "weapon/gauss01.h"
#include "weapon/gauss02.h"
#include "weapon/laser03.h"
#include "weapon/shotcorner.h"
#include "weapon/shotsin.h"
#include "weapon/vulcan01.h"
#include "weapon/vulcan02.h"
#include "modifier/anglemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/sequencemodifier.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long long> gAllocations{0};

constexpr int kShots = 2000;
constexpr int kEnemies = 20;
constexpr int kHitTestsPerFrame = 300;
constexpr int kLasers = 200;
constexpr float kDt = 0.004f;

using Clock = std::chrono::steady_clock;

double microseconds(Clock::time_point start, Clock::time_point stop)
{
    return std::chrono::duration<double, std::micro>(stop - start).count();
}

// One shot of each kind in turn, spread over the left part of the screen,
// all flying up at their guns' speed.
AbstractWeapon* makeShot(int i)
{
    const float x = static_cast<float>(20 + (i * 37) % 560);
    const float y = static_cast<float>(40 + (i * 53) % 700);
    AbstractWeapon* shot = nullptr;
    switch (i % 7) {
    case 0: shot = new Vulcan01(x, y, 270); break;
    case 1: shot = new Vulcan02(x, y, 270); break;
    case 2: {
        auto* corner = new ShotCorner("weapon-vulcan-02", x, y, 250);
        corner->mTurnDirection = 1;
        corner->mTurnStep = 40;
        corner->mPeriod = 0.12f;
        corner->init(nullptr);
        shot = corner;
        break;
    }
    case 3: {
        shot = new ShotSin("weapon-gatling-01", x, y, 270);
        auto* weave = new SequenceModifier();
        for (int k = 0; k < 6; ++k)
            weave->addModifier(new AngleModifier(shot, 150.0f, k % 2 == 0 ? -1 : 1, k == 0 ? 10.0f : 20.0f));
        shot->addModifier(weave);
        break;
    }
    case 4: shot = new Gauss01(x, y, 270); break;
    case 5: shot = new Gauss02(x, y, 270); break;
    default: {
        auto* child = new GatlingChild();
        child->setAngle(270);
        child->setSprite("weapon-gatling-03");
        child->setSpeed(600);
        child->setPosition(x, y);
        child->addModifier(new MoveModifier(child, 600.0f, 270.0f, -1.0f));
        shot = child;
        break;
    }
    }
    shot->mDamage = 1.0f;
    if (shot->mSpeed > 0.0f && i % 7 != 6)
        shot->setSpeed(900.0f);
    return shot;
}

// A shot near an edge goes back across before it can leave.
void recycle(AbstractWeapon& shot)
{
    if (shot.mY < 30.0f)
        shot.setPosition(shot.mX, 740.0f);
    if (shot.mX < 20.0f)
        shot.setPosition(580.0f, shot.mY);
    else if (shot.mX > 600.0f)
        shot.setPosition(40.0f, shot.mY);
}

}  // namespace

void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ZARVO_GAME_DIR;
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "bench_guns: cannot enter %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_USESOUND, false);
    if (!hge->System_Initiate()) {
        std::fprintf(stderr, "bench_guns: %s\n", hge->System_GetErrorMessage());
        return 1;
    }
    hge->Random_Seed(1);
    ResourceManager::instance()->load("data\\config\\weapons-user.xml");
    Property::load("data\\config\\property.xml");
    Cursor::instance()->mX = 480.0f;
    Cursor::instance()->mY = 600.0f;
    WeaponList gunShots;
    LevelWorld::instance()->mGunShots = &gunShots;

    std::vector<std::shared_ptr<Enemy>> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        auto enemy = std::make_shared<Enemy>();
        enemy->setPosition(700.0f + static_cast<float>(i % 5) * 70.0f, 100.0f + static_cast<float>(i / 5) * 150.0f);
        enemy->mRadius = 30.0f;
        enemy->mHealth = enemy->mMaxHealth = 1000.0f;
        enemies.push_back(enemy);
    }

    std::vector<std::unique_ptr<AbstractWeapon>> shots;
    shots.reserve(kShots);
    for (int i = 0; i < kShots; ++i)
        shots.emplace_back(makeShot(i));

    int nextTest = 0;
    auto frame = [&] {
        hge->Gfx_BeginScene();
        for (auto& shot : shots)
            shot->process();
        for (int t = 0; t < kHitTestsPerFrame; ++t) {
            enemies[static_cast<std::size_t>(t % kEnemies)]->hitBy(shots[static_cast<std::size_t>(nextTest)].get());
            nextTest = (nextTest + 1) % kShots;
        }
        for (auto& shot : shots) {
            recycle(*shot);
            shot->update(kDt);
        }
        for (auto& shot : shots)
            shot->render();
        hge->Gfx_EndScene();
    };

    // Past the weaves and the first turns, so that the frames measured are
    // the steady ones.
    for (int i = 0; i < 500; ++i)
        frame();
    constexpr int kRounds = 10;
    constexpr int kFramesPerRound = 100;
    std::vector<double> perFrame;
    const long long allocationsBefore = gAllocations.load();
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < kFramesPerRound; ++i)
            frame();
        perFrame.push_back(microseconds(start, Clock::now()) / kFramesPerRound);
    }
    const double allocationsPerFrame =
        double(gAllocations.load() - allocationsBefore) / double(kRounds * kFramesPerRound);
    int dead = 0;
    for (auto& shot : shots)
        dead += shot->mDead ? 1 : 0;
    std::sort(perFrame.begin(), perFrame.end());
    std::printf("bench_guns: %d live shots (7 classes), %d hit tests per frame against %d enemies\n", kShots,
                kHitTestsPerFrame, kEnemies);
    std::printf("  %.1f us per frame (fastest round; median %.1f): logic, update, drawing, hit tests\n",
                perFrame.front(), perFrame[perFrame.size() / 2]);
    std::printf("  heap allocations per frame in steady state: %.2f (shots lost: %d)\n", allocationsPerFrame, dead);

    // One full pairing.
    {
        const auto start = Clock::now();
        for (auto& shot : shots) {
            for (auto& enemy : enemies)
                enemy->hitBy(shot.get());
        }
        std::printf("  one pairing of %d shots x %d enemies: %.1f us\n", kShots, kEnemies,
                    microseconds(start, Clock::now()));
    }

    // 200 lasers spraying in the same frame.
    {
        std::vector<std::unique_ptr<Laser03>> lasers;
        for (int i = 0; i < kLasers; ++i)
            lasers.push_back(std::make_unique<Laser03>(static_cast<float>(20 + i * 4), 700.0f, 270.0f));
        // Until their first timers are due.
        for (int i = 0; i < 25; ++i) {
            for (auto& laser : lasers) {
                laser->process();
                laser->update(kDt);
            }
        }
        const long long before = gAllocations.load();
        const auto start = Clock::now();
        hge->Gfx_BeginScene();
        for (auto& laser : lasers)
            laser->process();
        for (auto& laser : lasers)
            laser->update(kDt);
        for (auto& laser : lasers)
            laser->render();
        hge->Gfx_EndScene();
        const double spent = microseconds(start, Clock::now());
        const std::size_t sprayed = LevelWorld::instance()->mPendingPlayerShots.size();
        std::printf("  a frame of %d lasers spraying %zu side shots: %.1f us, %lld heap allocations\n", kLasers,
                    sprayed, spent, gAllocations.load() - before);
        for (AbstractWeapon* shot : LevelWorld::instance()->mPendingPlayerShots)
            delete shot;
        LevelWorld::instance()->mPendingPlayerShots.clear();
    }

    // What a flying bullet holds, and what it held with its burst copied at
    // construction.
    {
        Vulcan01 bullet(100, 100, 270);
        const std::size_t flying = sizeof(Vulcan01) + bullet.getExplosion().heapBytes();
        std::printf("  bytes per flying bullet: %zu (its burst, %zu bytes, is copied at its first hit)\n", flying,
                    sizeof(hgeParticleSystem));
    }

    shots.clear();
    enemies.clear();
    LevelWorld::destroy();
    Cursor::destroy();
    ResourceManager::release();
    hge->System_Shutdown();
    hge->Release();
    return 0;
}
