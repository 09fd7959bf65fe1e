// bench_last_enemies [game-folder]
//
// The last enemies at work on the headless back-end with the demo data of
// the game folder (target gamedata): two RunWay carriers with twenty of
// their ships, six Catamarans, six Mosquitos with their beams out, ten
// falling pyramids and four tank guns throwing their jets, all made to
// last, under 100 player shots a frame spread over the carriers' boxes,
// through the level's passes (logic, fire, update, render, hit tests). Then
// the burn test of a beam and of a jet against a ship outline. Prints the
// CPU time per frame and the heap allocations, apart for the frames in
// which nothing fired, was hit or changed. The figures mean something in a
// Release build.
#include "benchharness.h"
#include "benchrun.h"
#include "scenesteps.h"

#include "enemy/catamaran.h"
#include "enemy/enemy.h"
#include "enemy/enemydescription.h"
#include "enemy/mosquito.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/guntank.h"
#include "enemy/piramidrotate.h"
#include "enemy/platformplacement.h"
#include "enemy/runway.h"
#include "entity/entityscalable.h"
#include "explosion/explosion.h"
#include "helper/platformcreator.h"
#include "levelworld.h"
#include "platform/abstractplatform.h"
#include "platform/platformrecords.h"
#include "scene/testshot.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Step in seconds handed to each fire() and update() call: 0.004 is 250 frames a second, so 2,000
// frames cover 8 seconds of play.
constexpr float kDt = 0.004f;
const int kWarmUpFrames = bench::count(700, 10);
const int kFrames = bench::count(2000, 10);
constexpr int kShots = 100;

// Takes the shared scene description for the name and speed and replaces only its behaviour, so
// all the composite enemies below start from the same "ease" script.
EnemyDescription wave(const char* name, float speed)
{
    EnemyDescription description = bench::sceneWave(name, speed);
    description.mBehaviour = "ease";
    return description;
}

}  // namespace

// Builds the scene once, then runs a single loop whose frames fall into warm-up, first phase and
// second phase by their index. The burn tests at the end reuse the Mosquitos and tanks of that
// loop.
int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_last_enemies", argc, argv);
    if (!hge)
        return 1;
    // The references below are the scene's own lists. Enemies and tanks get raw pointers to them,
    // so the scene has to outlive both; being declared first, it is destroyed last.
    bench::LevelScene scene(hge, 6);
    EnemyList& enemies = scene.enemies;
    WeaponList& enemyShots = scene.enemyShots;
    ExplosionList& explosions = scene.explosions;
    LevelWorld* world = scene.world;

    // The enemies that the player shots are tested against. Only place() fills it, so the twenty
    // ships and the tanks are run and drawn but never hit.
    std::vector<std::shared_ptr<CompositeEnemy>> targets;
    // Call it after init(): with `still` set it strips the behaviours and modifiers the enemy has
    // at that moment, and any added later would stay. The enemy is then shared between the scene's
    // list and the hit test targets.
    const auto place = [&](const std::shared_ptr<CompositeEnemy>& enemy, float x, float y, bool still) {
        if (still) {
            enemy->clearBehaviours();
            enemy->removeAllModifiers();
        }
        enemy->setPosition(x, y);
        enemy->mEnemyShots = &enemyShots;
        enemy->mExplosions = &explosions;
        bench::makeLasting(*enemy);
        enemies.push_back(enemy);
        targets.push_back(enemy);
    };
    // Kept by their own type besides the scene's list, because the loop reads their boxes each
    // frame to aim the shots.
    std::vector<std::shared_ptr<RunWay>> runways;
    for (int i = 0; i < 2; ++i) {
        auto runway = std::make_shared<RunWay>();
        runway->init(wave("runway", 100));
        runways.push_back(runway);
        // Kept on their scripts: they fire and launch as in a mission.
        place(runway, 260.0f + 500.0f * static_cast<float>(i), 200.0f, false);
    }
    for (int i = 0; i < 6; ++i) {
        auto catamaran = std::make_shared<Catamaran>();
        catamaran->init(wave("catamaran", 160));
        place(catamaran, 120.0f + 160.0f * static_cast<float>(i), 420.0f, false);
    }
    // Kept by type for laser() and beamContains(). They are placed still, so no script or modifier
    // from init() moves them.
    std::vector<std::shared_ptr<Mosquito>> gnats;
    for (int i = 0; i < 6; ++i) {
        auto gnat = std::make_shared<Mosquito>();
        gnat->init(wave("mosquito", 120));
        gnats.push_back(gnat);
        place(gnat, 100.0f + 160.0f * static_cast<float>(i), 560.0f, true);
    }
    for (int i = 0; i < 10; ++i) {
        auto pyramid = std::make_shared<PiramidRotate>();
        pyramid->init(wave("piramid-rotate", 0));
        place(pyramid, 60.0f + 100.0f * static_cast<float>(i), 650.0f, false);
    }
    // Twenty ships of the carriers' waves, circling.
    std::vector<std::shared_ptr<Enemy>> ships;
    // Odd ships get the tick sprite and shot, even ones the tooth pair. They stand 48 apart, from
    // x = 50 to x = 962.
    for (int i = 0; i < 20; ++i) {
        auto ship = std::make_shared<Enemy>();
        ship->setSprite(i % 2 ? "tick-fly" : "tooth-fly");
        ship->setAngle(90.0f);
        ship->setWeapons(i % 2 ? "shot-tick" : "shot-tooth-slow");
        ship->mMayShoot = true;
        ship->mHealth = 1.0e9f;
        ship->setPosition(50.0f + 48.0f * static_cast<float>(i), 120.0f);
        ship->mEnemyShots = &enemyShots;
        ship->mExplosions = &explosions;
        enemies.push_back(ship);
        ships.push_back(ship);
    }
    // The tanks stay out of the scene's platform list, so this vector owns them and the loop must
    // process, update and render them itself.
    std::vector<std::unique_ptr<AbstractPlatform>> tanks;
    for (int i = 0; i < 4; ++i) {
        PlatformPlacement placement;
        placement.mFileName = "tank-gun.xml";
        placement.mX = 40.0f + 250.0f * static_cast<float>(i);
        placement.mY = 560.0f;
        auto tank = PlatformCreator::create(placement);
        tank->mExplosions = &explosions;
        tank->mShots = &enemyShots;
        tank->mEnemies = &enemies;
        for (const auto& record : tank->getParts())
            record->mPart->mHealth = 1.0e9f;
        tanks.push_back(std::move(tank));
    }

    // Made once and rearmed every frame, so creating player shots adds nothing to the measured
    // time or allocations.
    const bench::Shots shots = bench::makeShots(kShots);

    bench::FrameTally phases[2] = {{"shots beside every enemy"}, {"shots anywhere in the carriers' boxes"}};
    // Opens a scene so that the first pass of the loop has one to end. Each pass ends the previous
    // scene and begins its own before the clock starts.
    hge->Gfx_BeginScene();
    for (int frame = 0; frame < kWarmUpFrames + 2 * kFrames; ++frame) {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
        // With 700 warm-up and 2,000 measured frames, frames 700 to 2699 belong to the first phase
        // and 2700 to 4699 to the second.
        const bool anywhere = frame >= kWarmUpFrames + kFrames;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            // Shots alternate between the two carriers, fifty each. The box is fetched anew every
            // frame because the carriers move on their scripts.
            const hgeRect& box = runways[i % runways.size()]->getBoundingRect();
            if (anywhere)
                bench::rearm(*shots[i], hge->Random_Float(box.x1, box.x2), hge->Random_Float(box.y1, box.y2));
            else
                bench::rearm(*shots[i], -200.0f, hge->Random_Float(0.0f, 768.0f));
        }
        // Set again before each frame, so a beam that the last frame switched off is out once
        // more.
        for (const auto& gnat : gnats)
            gnat->laser()->mVisible = true;
        // Shots still waiting in the world's pending list count as fired too. These sizes are
        // taken before the clock starts and compared after it stops.
        const std::size_t shotsBefore = enemyShots.size() + world->mPendingEnemyShots.size();
        const std::size_t explosionsBefore = explosions.size();
        const std::size_t enemiesBefore = enemies.size();
        const long long allocationsBefore = bench::gAllocations.load();
        const auto from = bench::Clock::now();

        for (const auto& enemy : enemies)
            enemy->process();
        for (const auto& tank : tanks)
            tank->process();
        // Each enemy fires before its own update, so the shot is made from the state it had before
        // this frame's step.
        for (const auto& enemy : enemies) {
            enemy->fire(kDt, enemyShots);
            enemy->update(kDt);
        }
        for (const auto& tank : tanks)
            tank->update(kDt);
        for (const auto& enemy : enemies)
            enemy->render();
        for (const auto& tank : tanks)
            tank->render();
        // 100 shots against 24 targets make 2,400 calls a frame. A shot that has already hit is
        // still handed to the remaining targets, so the number of calls stays the same.
        for (const auto& shot : shots) {
            for (const auto& target : targets)
                target->hitBy(shot.get());
        }

        // The clock and the allocation counter are read before the checks below, which keeps the
        // bookkeeping out of the figures.
        const double spent = bench::microseconds(from, bench::Clock::now());
        const long long allocations = bench::gAllocations.load() - allocationsBefore;
        bool changed = enemyShots.size() + world->mPendingEnemyShots.size() != shotsBefore ||
                       explosions.size() != explosionsBefore;
        // A launched ship shows up among its carrier's children, so this check has to come before
        // they are cleared.
        for (const auto& enemy : enemies)
            changed = changed || !enemy->mChildren.empty();
        changed = changed || enemies.size() != enemiesBefore;
        for (const auto& shot : shots)
            changed = changed || shot->mExplode;
        // Launched ships stay with their carriers: the count stays steady.
        for (const auto& enemy : enemies)
            enemy->mChildren.clear();
        // Runs only after the sizes have been compared, and in warm-up frames as well, so that
        // every frame starts after the same upkeep.
        bench::dropFrameLeftovers(*world, enemyShots, explosions);
        if (frame >= kWarmUpFrames)
            phases[anywhere ? 1 : 0].add(changed, spent, allocations);
    }
    hge->Gfx_EndScene();

    std::printf("two RunWays, 20 ships, six Catamarans, six Mosquitos with their beams out, ten pyramids, four "
                "tank guns; %d player shots a frame\n",
                kShots);
    // Warm-up frames were never added to a tally, so kFrames is the right divisor for each phase.
    for (const bench::FrameTally& phase : phases) {
        std::printf("%s, %d frames: %.1f us per frame\n", phase.name, kFrames, phase.mean(kFrames));
        std::printf("  quiet frames (nothing fired, was hit or changed): %lld, %.1f us per frame, %.2f heap "
                    "allocations per frame (at most %lld)\n",
                    phase.quietFrames, phase.quietMean(), phase.quietAllocationsPerFrame(), phase.maxQuietAllocations);
        std::printf("  busy frames: %lld, %.1f us per frame\n", phase.busyFrames, phase.busyMean());
    }

    // The burn tests themselves, without a ship: the outline points against
    // the beam's column and the jet's band.
    GunTank* gun = nullptr;
    // Keeps the first GunTank among the first tank's parts; once it is found, the cast is skipped.
    // If there is none, gun stays null and the jet tests below count nothing.
    for (const auto& record : tanks.front()->getParts())
        gun = gun ? gun : dynamic_cast<GunTank*>(record->mPart.get());
    // Printing this sum uses the results of the tests, so the compiler cannot drop the calls as
    // dead code.
    int inside = 0;
    const long long burnAllocationsBefore = bench::gAllocations.load();
    const auto burnFrom = bench::Clock::now();
    const int burnRounds = bench::count(100000, 100);
    for (int round = 0; round < burnRounds; ++round) {
        for (int point = 0; point < 10; ++point) {
            const float x = 100.0f + 30.0f * static_cast<float>(point);
            // The ten points lie at x = 100 to 370 in steps of 30, while y runs through 600 to 649
            // and repeats every 50 rounds: round 127 tests y = 627.
            const float y = 600.0f + static_cast<float>(round % 50);
            inside += gnats.front()->beamContains(x, y) ? 1 : 0;
            inside += gun && gun->inBand(x, y) ? 1 : 0;
        }
    }
    const double burnTime = bench::microseconds(burnFrom, bench::Clock::now());
    // The time is per round, that is ten beam tests and, with a gun, ten jet tests. The
    // allocations and the inside count are totals over all rounds.
    std::printf("burn tests of ten outline points against a beam and a jet: %.3f us each, %lld heap allocations "
                "(%d inside)\n",
                burnTime / burnRounds, bench::gAllocations.load() - burnAllocationsBefore, inside);

    return 0;
}
