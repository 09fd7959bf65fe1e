// bench_flyers [game-folder]
//
// The simple flyers at the scale of a busy level, on the headless back-end
// with the demo data of the game folder (target gamedata): 300 enemies made
// by the enemy creator from wave descriptions (distract ships on curves into
// formations, pyramids on way points, hovering linear enemies and gnats that
// fire, falling linear enemies and stones) run through the level's passes
// (logic, fire, update, render). Prints the CPU time per frame and the heap
// allocations, separately for the frames in which nothing fired, was
// removed or changed its behaviour. The figures mean something in a
// Release build.
#include "benchharness.h"
#include "scenesteps.h"

#include "enemy/abstractenemy.h"
#include "enemy/behaviour/behaviour.h"
#include "enemy/enemydescription.h"
#include "explosion/explosion.h"
#include "helper/enemycreator.h"
#include "helper/utilsshape.h"
#include "levelworld.h"
#include "weapon/abstractweapon.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr float kDt = 0.004f;
const int kWarmUpFrames = bench::count(500);
const int kFrames = bench::count(1000);

EnemyDescription wave(const char* name, const char* sprite, float speed, const char* weapon)
{
    EnemyDescription description;
    description.mName = name;
    description.mSprite = sprite;
    description.mSpeed = speed;
    description.mHealth = 1000;
    description.mWeapon = weapon;
    description.mShotDelay = 1.0f;
    description.mInterval = 1.0f;
    description.mAngle = 90;
    description.mExplosion = "general-explosion2";
    return description;
}

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_flyers", argc, argv);
    if (!hge)
        return 1;
    bench::LevelScene scene(hge, 1);
    EnemyList& enemies = scene.enemies;
    WeaponList& shots = scene.enemyShots;
    ExplosionList& explosions = scene.explosions;

    struct Kind
    {
        EnemyDescription description;
        int count;
    };
    std::vector<Kind> kinds;
    EnemyDescription distract = wave("distract-ship", "distract-ship", 300, "shot-blue");
    distract.mCurve = "14\\distract-left";
    distract.mShape = "V";
    Utils::loadShapePoints(distract.mShapePoints, "V");
    kinds.push_back({distract, 60});
    kinds.push_back({wave("piramid-02", "", 150, "shot-piramid"), 60});
    EnemyDescription hovering = wave("linear-hor-enemy", "linear-enemy-01", 300, "shot-blue");
    hovering.mShotDelay = 0.5f;
    kinds.push_back({hovering, 60});
    EnemyDescription gnat = wave("gnat", "", 300, "");
    gnat.mEngine = "gnat-engine";
    gnat.mShotDelay = 0.5f;
    kinds.push_back({gnat, 40});
    kinds.push_back({wave("linear-enemy", "linear-enemy-01", 40, "shot-blue"), 40});
    kinds.push_back({wave("stone", "stone-01", 0, ""), 40});
    for (Kind& kind : kinds) {
        for (int i = 0; i < kind.count; ++i) {
            kind.description.mClock = static_cast<float>(i) + 0.5f;
            for (const auto& enemy : EnemyCreator::createEnemies(kind.description)) {
                enemy->mEnemyShots = &shots;
                enemy->mExplosions = &explosions;
                enemies.push_back(enemy);
            }
        }
    }
    const std::size_t made = enemies.size();

    std::vector<const Behaviour*> fronts;
    fronts.reserve(made);
    bench::FrameTally tally;
    hge->Gfx_BeginScene();
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
        fronts.clear();
        for (const auto& enemy : enemies)
            fronts.push_back(enemy->frontBehaviour());
        const std::size_t shotsBefore = shots.size();
        const std::size_t enemiesBefore = enemies.size();
        const long long allocationsBefore = bench::gAllocations.load();
        const auto from = bench::Clock::now();

        for (const auto& enemy : enemies)
            enemy->process();
        for (auto entry = enemies.begin(); entry != enemies.end();) {
            (*entry)->fire(kDt, shots);
            (*entry)->update(kDt);
            entry = (*entry)->mDead ? enemies.erase(entry) : std::next(entry);
        }
        for (const auto& enemy : enemies)
            enemy->render();

        const double spent = bench::microseconds(from, bench::Clock::now());
        const long long allocations = bench::gAllocations.load() - allocationsBefore;
        bool changed = shots.size() != shotsBefore || enemies.size() != enemiesBefore;
        std::size_t i = 0;
        for (const auto& enemy : enemies) {
            if (i < fronts.size() && enemy->frontBehaviour() != fronts[i])
                changed = true;
            ++i;
        }
        // The shots fly off elsewhere: only the enemies are measured.
        for (AbstractWeapon* shot : shots)
            delete shot;
        shots.clear();
        if (frame >= kWarmUpFrames)
            tally.add(changed, spent, allocations);
    }
    hge->Gfx_EndScene();

    std::printf("%zu flyers made, %zu left after %d frames\n", made, enemies.size(), kWarmUpFrames + kFrames);
    std::printf("quiet frames (nothing fired, went or changed behaviour): %lld, %.1f us per frame, "
                "%.2f heap allocations per frame (at most %lld)\n",
                tally.quietFrames, tally.quietMean(), tally.quietAllocationsPerFrame(), tally.maxQuietAllocations);
    std::printf("busy frames: %lld, %.1f us per frame, %.2f heap allocations per frame\n", tally.busyFrames,
                tally.busyMean(), tally.busyAllocationsPerFrame());
    std::printf("all frames: %.1f us per frame\n", tally.mean(kFrames));

    return 0;
}
