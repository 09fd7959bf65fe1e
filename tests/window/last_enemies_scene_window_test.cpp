// The last enemies in a real window: a Mosquito burning a beam down the
// screen and a tank gun throwing its flame jet under the arriving RunWay
// carrier, then the carrier with the first ships of its wave out.
#include "test_scene_screen.h"

#include "enemy/enemy.h"
#include "enemy/enemydescription.h"
#include "enemy/mosquito.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/guntank.h"
#include "enemy/platformplacement.h"
#include "enemy/runway.h"
#include "entity/entityscalable.h"
#include "helper/platformcreator.h"
#include "platform/abstractplatform.h"
#include "platform/platformrecords.h"

#include <cmath>
#include <memory>
#include <string>

using namespace windowtest;

namespace {

class LastEnemiesSceneWindowTest : public TestSceneScreenTest
{
protected:
    LastEnemiesSceneWindowTest() : TestSceneScreenTest("last-enemies-scene") {}
};

// The beam's lime and the jet's orange.
bool isBeam(const std::array<int, 3>& rgb)
{
    // Red isn't tested, so a bright yellow passes too, while white fails: 255 is not above 255 +
    // 60.
    return rgb[1] > 150 && rgb[1] > rgb[2] + 60;
}
// Describes a one-health enemy for both the carrier and the gnat; fields not set here keep their
// defaults.
EnemyDescription wave(const char* name, float speed)
{
    EnemyDescription description;
    description.mName = name;
    description.mHealth = 1;
    description.mSpeed = speed;
    description.mInterval = 1.0f;
    return description;
}

TEST_F(LastEnemiesSceneWindowTest, CarrierAndShipsABeamAndAFlameJet)
{
    // The seed must be set before the engine is constructed and is taken back right after.
    seedNextEngine(5);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 5);
    {
        // The scene lives in its own block so that it and the shared enemies are gone before
        // releaseSceneData() runs.
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-06-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        auto runway = std::make_shared<RunWay>();
        runway->init(wave("runway", 100));
        scene->addEnemy(runway);
        auto gnat = std::make_shared<Mosquito>();
        gnat->init(wave("mosquito", 120));
        scene->addEnemy(gnat);
        PlatformPlacement placement;
        placement.mFileName = "tank-gun.xml";
        placement.mX = 40.0f;
        placement.mY = 520.0f;
        placement.mSpeed = 0.0f;
        // release() gives up the ownership here, so the test never deletes the tank; the raw
        // pointer is kept to find its gun later.
        AbstractPlatform* tank = PlatformCreator::create(placement).release();
        scene->addPlatform(tank);
        scene->enter();
        const auto notBackground = [](const std::array<int, 3>& rgb) { return !isBackground(rgb); };
        // 4.2 s: the gnat's first beam is up and the tank's jet out.
        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 1050, 0.004f, "last-enemies-beam.png", "last-enemies-beam.png", picture));
        // Counts in a square of twice the half size, always in the first picture; the later
        // picture is counted directly.
        const auto drawn = [&](int x, int y, int half, auto test) {
            return count(picture, x - half, y - half, x + half, y + half, test);
        };
        // The square is 80 x 80, or 6400 pixels, so more than three quarters must be covered.
        EXPECT_GT(drawn(static_cast<int>(runway->mX), static_cast<int>(runway->mY), 40, notBackground), 5000);
        ASSERT_TRUE(gnat->laser()->mVisible);
        AbstractPart* body = gnat->findPart("gnat-fly");
        ASSERT_NE(body, nullptr);
        const int beamX = static_cast<int>(body->screenX());
        for (const int below : {100, 250}) {
            const int beamY = static_cast<int>(body->screenY()) + below;
            // A point too near the bottom edge is skipped: with the body at y 500, 600 is checked
            // and 750 is not.
            if (beamY < 740) {
                EXPECT_GT(drawn(beamX, beamY, 3, isBeam), 3) << "beam at " << beamX << ", " << beamY;
            }
        }
        // The jet runs from the muzzle along the gun.
        GunTank* gun = nullptr;
        // Keeps the first GunTank among the parts; the cast gives null for other kinds.
        for (const auto& record : tank->getParts())
            gun = gun ? gun : dynamic_cast<GunTank*>(record->mPart.get());
        ASSERT_NE(gun, nullptr);
        ASSERT_TRUE(gun->longFlame()->mVisible);
        // The muzzle and angle are live values, so they must be read before the second run moves
        // the scene past the saved picture.
        const PathPoint muzzle = gun->muzzle();
        const float angle = gun->mAngle * 3.14159265f / 180.0f;
        // A point 60 px from the muzzle along the barrel. Screen y grows downwards, so an angle of
        // 90 degrees puts it straight below the muzzle.
        const int jetX = static_cast<int>(muzzle.x + 60.0f * std::cos(angle));
        const int jetY = static_cast<int>(muzzle.y + 60.0f * std::sin(angle));
        EXPECT_GT(drawn(jetX, jetY, 6, isFlame), 20) << "jet at " << jetX << ", " << jetY;

        // 8.3 s: the first ships of the wave are out of the hangar.
        Picture later;
        // Continues the same scene: 1025 frames of 4 ms add 4.1 s to the first 4.2 s.
        ASSERT_TRUE(runScene(engine, *scene, 1025, 0.004f, "last-enemies.png", "last-enemies-scene.png", later));
        int ships = 0;
        for (const auto& enemy : scene->mEnemies) {
            if (!dynamic_cast<Enemy*>(enemy.get()))
                continue;
            const int x = static_cast<int>(enemy->mX);
            const int y = static_cast<int>(enemy->mY);
            // The margin of 12 keeps the 20 px square counted below inside the 1024 x 768 picture;
            // ships nearer the edge or outside it are neither counted nor checked.
            if (x < 12 || y < 12 || x > 1012 || y > 756)
                continue;
            ++ships;
            EXPECT_GT(count(later, x - 10, y - 10, x + 10, y + 10, notBackground), 150) << "ship at " << x << ", " << y;
        }
        EXPECT_GE(ships, 2);
        // The carrier's position is read again, as it may have moved since the first picture.
        EXPECT_GT(count(later, static_cast<int>(runway->mX) - 40, static_cast<int>(runway->mY) - 40,
                        static_cast<int>(runway->mX) + 40, static_cast<int>(runway->mY) + 40, notBackground),
                  5000);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
