// bench_enemies [game-folder]
//
// Composite enemies at the scale of a busy level, on the headless back-end
// with the demo data of the game folder (target gamedata): one frame of 50
// six-part cruisers (logic, update, render) taking 300 player-shot hit tests
// (half of them with the shell up, half against the parts), alone and
// together with 200 live explosions; the median over rounds and the heap
// allocations of such frames, which create and remove nothing. The figures
// mean something in a Release build.
#include "benchharness.h"
#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "hge/hgesprite.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "scene/testfight.h"
#include "scene/testshot.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kCruisers = 50;
constexpr int kShotsPerCruiser = 6;
constexpr int kExplosions = 200;
const int kRounds = bench::count(20);
constexpr float kDt = 0.004f;

// Points of a cruiser's box, from its origin, that neither its shell circle
// nor any part holds: every test runs to its end and nothing is hit.
constexpr float kMisses[kShotsPerCruiser][2] = {{2, 2}, {258, 2}, {2, 128}, {258, 128}, {30, 20}, {230, 20}};

// Five frames to warm up, then single frames, each in a scene of its own.
template <class Frame>
bench::Timing measure(HGE* hge, Frame& frame)
{
    return bench::timeRounds(5, kRounds, 1, frame, [hge] {
        hge->Gfx_EndScene();
        hge->Gfx_BeginScene();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    HGE* hge = bench::startHeadless("bench_enemies", argc, argv);
    if (!hge)
        return 1;
    ResourceManager* resources = ResourceManager::instance();
    resources->load("data\\config\\weapons-user.xml");
    resources->load("data\\config\\levels\\level-01-resource.xml");
    Property::load("data\\config\\property.xml");
    Stream::instance()->load("data\\config\\stream-level.xml");

    std::vector<std::shared_ptr<CompositeEnemy>> cruisers;
    std::vector<std::unique_ptr<TestShot>> shots;
    for (int i = 0; i < kCruisers; ++i) {
        const float x = 140.0f + static_cast<float>(i % 5) * 190.0f;
        const float y = 70.0f + static_cast<float>(i / 5) * 70.0f;
        auto cruiser = TestFight::makeCruiser(x, y);
        // Their guns aim but do not fire: firing creates shots.
        for (const auto& part : cruiser->getParts())
            part->mMayFire = false;
        if (i % 2 == 1) {
            // Shell down: shots are tested against the parts.
            cruiser->mHealth = 0.0f;
            cruiser->mShell = false;
        }
        cruiser->update(0.0f);
        for (const auto& miss : kMisses)
            shots.push_back(std::make_unique<TestShot>(cruiser->originX() + miss[0], cruiser->originY() + miss[1],
                                                       270.0f, 0.0f, 10.0f));
        cruisers.push_back(std::move(cruiser));
    }

    ExplosionRequest request;
    request.name = "enemy-explosion-big";
    request.texture = resources->getSprite("cruiser-hull")->GetTexture();
    request.x = 512.0f;
    request.y = 384.0f;
    request.points.push_back(ExplosionPoint{});
    std::vector<Explosion*> explosions;
    explosions.reserve(kExplosions);
    while (static_cast<int>(explosions.size()) < kExplosions) {
        for (Explosion* explosion : ExplosionCreator::create(request))
            explosions.push_back(explosion);
    }

    int hitTests = 0;
    auto enemyFrame = [&] {
        hitTests = 0;
        for (const auto& cruiser : cruisers)
            cruiser->process();
        for (int i = 0; i < kCruisers; ++i) {
            for (int s = 0; s < kShotsPerCruiser; ++s) {
                cruisers[i]->hitBy(shots[i * kShotsPerCruiser + s].get());
                ++hitTests;
            }
        }
        for (const auto& cruiser : cruisers)
            cruiser->update(kDt);
        for (const auto& cruiser : cruisers)
            cruiser->render();
    };
    auto fullFrame = [&] {
        for (Explosion* explosion : explosions)
            explosion->apply();
        enemyFrame();
        for (Explosion* explosion : explosions)
            explosion->update(kDt);
        for (Explosion* explosion : explosions)
            explosion->render();
    };

    hge->Gfx_BeginScene();
    const bench::Timing enemies = measure(hge, enemyFrame);
    const bench::Timing full = measure(hge, fullFrame);
    hge->Gfx_EndScene();

    int parts = 0;
    for (const auto& cruiser : cruisers)
        parts += static_cast<int>(cruiser->getParts().size());
    std::printf("frame of %d six-part cruisers (%d parts) with %d hit tests: %.1f us median, %.1f us fastest, "
                "%lld heap allocations in %d frames\n",
                kCruisers, parts, hitTests, enemies.median, enemies.fastest, enemies.allocations, kRounds);
    std::printf("the same with %d live explosions: %.1f us median, %.1f us fastest, %lld heap allocations in %d "
                "frames\n",
                kExplosions, full.median, full.fastest, full.allocations, kRounds);

    for (Explosion* explosion : explosions)
        delete explosion;
    cruisers.clear();
    shots.clear();
    LevelWorld::destroy();
    ExplosionCreator::forget();
    delete Stream::instance();
    ResourceManager::release();
    bench::stopHeadless(hge);
    return 0;
}
