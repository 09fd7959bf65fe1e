// bench_shots [game-folder]
//
// The enemy shots and the homing missiles at the scale of a busy fight, on
// the headless back-end with the build's demo data (target gamedata):
//  - a steady frame of 2,000 live shots of the kinds that create nothing
//    while they fly (sprite, particle and trailed shots, the wavy shot, the
//    bouncing ball, the boss emitter's orbiting shot, enemy rockets and
//    homing missiles, the plasma shot, the shot that lays a trail of
//    shades, and player homing missiles steering
//    among 50 enemies): logic pass, update pass and drawing into the
//    recording back-end, plus 300 hit tests; shots that near an edge are
//    moved back, so the count stays steady. Prints the time per frame and
//    the heap allocations per frame;
//  - the cost of one target search of a homing missile among 50 enemies.
// Printed, not checked. The figures mean something in a Release build.
#include "benchharness.h"
#include "cursor.h"
#include "enemy/enemy.h"
#include "helper/property.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "resourcemanager.h"
#include "weapon/homing01.h"
#include "weapon/homingenemy.h"
#include "weapon/rocketenemy.h"
#include "weapon/shot1.h"
#include "weapon/shot2.h"
#include "weapon/shot3.h"
#include "weapon/shot4.h"
#include "weapon/shot6.h"
#include "weapon/shot7.h"
#include "weapon/shot8.h"
#include "weapon/shotrequest.h"
#include "weapon/weapon.h"
#include "weapondescription.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kShots = 2000;
constexpr int kEnemies = 50;
constexpr int kHitTestsPerFrame = 300;
constexpr int kKinds = 12;
constexpr float kDt = 0.004f;

using bench::Clock;
using bench::microseconds;

// One shot of each kind in turn, spread over the middle of the screen.
AbstractWeapon* makeShot(int i, EnemyList& enemies, const WeaponDescription& ball, const WeaponDescription& shaded)
{
    const float x = static_cast<float>(160 + (i * 37) % 480);
    const float y = static_cast<float>(60 + (i * 53) % 640);
    const float down = 90.0f;
    AbstractWeapon* shot = nullptr;
    switch (i % kKinds) {
    case 0: shot = new Shot1("shot-red", "shot-red-trail", x, y, down); break;
    case 1: shot = new Shot2("shot-plasma", x, y, down); break;
    case 2: shot = new Shot3("shot-green", x, y, down); break;
    case 3: shot = new Shot4("shot-green", "shot4-trail", x, y, down); break;
    case 4: {
        auto* bouncing = new Shot8();
        bouncing->AbstractEntity::mAngle = down;
        bouncing->setPosition(x, y);
        ShotRequest request;
        request.mDescription = const_cast<WeaponDescription*>(&ball);
        bouncing->init(&request);
        shot = bouncing;
        break;
    }
    case 5: {
        auto* orbiting = new Weapon();
        orbiting->setPosition(x, y);
        orbiting->setSprite(ResourceManager::instance()->getSprite("shot-blue-original", true, true));
        orbiting->centerHotSpot();
        orbiting->mParticles.reset(ResourceManager::instance()->getParticle("shot-gate", true, true));
        orbiting->mParticles->FireAt(x, y);
        orbiting->addModifier(new EllipseModifier(orbiting, 0.0f, 40.0f, 90.0f));
        orbiting->addModifier(new MoveModifier(orbiting, 80.0f, down, -1.0f));
        shot = orbiting;
        break;
    }
    case 6: shot = new RocketEnemy("enemy-rocket", "shot-enemy-trail", x, y, down); break;
    case 7: {
        auto* homing = new HomingEnemy("enemy-homing", "shot-enemy-trail", x, y, down);
        homing->mTurnRate = 120.0f;
        homing->mLife = 0.0f;
        shot = homing;
        break;
    }
    case 8: shot = new Shot6("shot-red", "shot-red-trail", x, y, down); break;
    case 9: {
        auto* trailing = new Shot7();
        trailing->AbstractEntity::mAngle = down;
        trailing->setPosition(x, y);
        ShotRequest request;
        request.mDescription = const_cast<WeaponDescription*>(&shaded);
        trailing->init(&request);
        shot = trailing;
        break;
    }
    default: {
        auto* homing = new Homing01(x, y, 270.0f);
        homing->mTurnRate = 240.0f;
        homing->mLife = 0.0f;
        homing->mTargets = &enemies;
        shot = homing;
        break;
    }
    }
    shot->mDamage = 1.0f;
    if (i % kKinds != 3 && i % kKinds != 5)
        shot->setSpeed(300.0f);
    return shot;
}

// A shot near an edge goes back across before it can leave; the homing
// missiles never quite reach the enemies on the right.
void recycle(AbstractWeapon& shot)
{
    if (shot.mY > 720.0f)
        shot.setPosition(shot.mX, 60.0f);
    else if (shot.mY < 40.0f)
        shot.setPosition(shot.mX, 700.0f);
    if (shot.mX < 150.0f)
        shot.setPosition(640.0f, shot.mY);
    else if (shot.mX > 650.0f)
        shot.setPosition(160.0f, shot.mY);
}

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_shots", argc, argv);
    if (!hge)
        return 1;
    ResourceManager::instance()->load("data\\config\\weapons-user.xml");
    ResourceManager::instance()->load("data\\config\\weapons-enemy.xml");
    Property::load("data\\config\\property.xml");
    Cursor::instance()->mX = 480.0f;
    Cursor::instance()->mY = 600.0f;
    WeaponList pending;
    LevelWorld::instance()->mEnemyShots = &pending;

    EnemyList enemies;
    for (int i = 0; i < kEnemies; ++i) {
        auto enemy = std::make_shared<Enemy>();
        enemy->setPosition(720.0f + static_cast<float>(i % 5) * 60.0f, 40.0f + static_cast<float>(i / 5) * 70.0f);
        enemy->mRadius = 20.0f;
        enemy->mHealth = enemy->mMaxHealth = 1000.0f;
        enemies.push_back(enemy);
    }
    std::vector<AbstractEnemy*> targets;
    for (const auto& enemy : enemies)
        targets.push_back(enemy.get());

    WeaponDescription ball;
    ball.mParticle = "shot8-ball";
    const WeaponDescription& shaded = *ResourceManager::instance()->getWeapon("shot7");
    std::vector<std::unique_ptr<AbstractWeapon>> shots;
    shots.reserve(kShots);
    for (int i = 0; i < kShots; ++i)
        shots.emplace_back(makeShot(i, enemies, ball, shaded));

    int nextTest = 0;
    std::size_t drawn = 0;
    bool draw = true;
    auto frame = [&] {
        const std::size_t calls = bench::steadyShotFrame(hge, shots, targets, kHitTestsPerFrame, nextTest, recycle, kDt,
                                                         draw);
        if (draw)
            drawn = calls;
    };

    // Past the homing delays and the first target searches.
    constexpr int kRounds = 10;
    constexpr int kFramesPerRound = 100;
    // The headless recorder only counts the quads: the game's own frame, up
    // to the renderer (the window back-end's cost per quad is bench_quads').
    hgetest::keepDrawCalls(false);
    const bench::Timing steady = bench::timeRounds(100, kRounds, kFramesPerRound, frame);
    // The same frames with every vertex copied by the recorder, as tests
    // read them.
    hgetest::keepDrawCalls(true);
    const bench::Timing recorded = bench::timeRounds(0, kRounds, kFramesPerRound, frame);
    // The same frames without drawing: what the particles' quads cost.
    draw = false;
    const bench::Timing undrawn = bench::timeRounds(0, kRounds, kFramesPerRound, frame);
    int finished = 0;
    int holding = 0;
    for (auto& shot : shots) {
        finished += shot->mDead || shot->mState != AbstractWeapon::kFlying ? 1 : 0;
        if (auto* homing = dynamic_cast<Homing01*>(shot.get()); homing && homing->mTargets)
            holding += homing->mTarget.expired() ? 0 : 1;
    }
    std::printf("bench_shots: %d live shots (%d kinds), %d hit tests per frame, %d enemies\n", kShots, kKinds,
                kHitTestsPerFrame, kEnemies);
    std::printf("  %.1f us per frame (fastest round; median %.1f): logic, update, drawing, hit tests\n",
                steady.fastest, steady.median);
    std::printf("  %.1f us per frame with the headless recorder keeping every quad (fastest round; median %.1f)\n",
                recorded.fastest, recorded.median);
    std::printf("  %.1f us per frame without drawing (fastest round)\n", undrawn.fastest);
    std::printf("  quads drawn per frame: %zu (the trails' and bodies' particles are most of them, and most "
                "of the time)\n",
                drawn);
    std::printf("  heap allocations per frame in steady state: %.2f (shots finished: %d; homing missiles "
                "holding a target: %d)\n",
                steady.allocationsPerFrame(), finished, holding);

    // One target search among the 50 enemies, from a missile that has none.
    {
        Homing01 seeker(400.0f, 700.0f, 270.0f);
        seeker.mTargets = &enemies;
        const int kSearches = bench::count(10000);
        std::size_t found = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kSearches; ++i)
            found += seeker.findTarget().expired() ? 0 : 1;
        std::printf("  one target search among %d enemies: %.2f us (%zu of %d found one)\n", kEnemies,
                    microseconds(start, Clock::now()) / kSearches, found, kSearches);
    }
    bench::printSummary(steady.median, steady.fastest, steady.allocationsPerFrame());

    shots.clear();
    for (AbstractWeapon* shot : pending)
        delete shot;
    enemies.clear();
    LevelWorld::destroy();
    Cursor::destroy();
    ResourceManager::release();
    bench::stopHeadless(hge);
    return 0;
}
