// Boss9 in a real window: come down into its band, its right lower wing shot
// away, it fires its laser down the screen between its two turrets.
#include "test_scene_screen.h"

#include "enemy/boss9.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "platform/abstractplatform.h"

#include <memory>

using namespace windowtest;

namespace {

// Flies one boss through a seeded scene in which a per-frame script breaks a wing at a set frame,
// then samples the picture for the beam, both turrets and the hull. The sample points come from
// where the parts stand after the run, so the checks depend on the timing of the attack but not on
// exact screen positions.
class CarrierBossesSceneWindowTest : public TestSceneScreenTest
{
protected:
    CarrierBossesSceneWindowTest() : TestSceneScreenTest("carrier-bosses-scene") {}
};

// The beam's red and white core.
bool isBeam(const std::array<int, 3>& rgb)
{
    // Red must lead blue by more than 30, so (255, 200, 200) counts while pure white and neutral
    // greys do not.
    return rgb[0] > 200 && rgb[0] > rgb[2] + 30;
}

// The turret deck's grey-blue ring.
bool isDeck(const std::array<int, 3>& rgb)
{
    return rgb[2] > 120 && rgb[2] >= rgb[0];
}

TEST_F(CarrierBossesSceneWindowTest, Boss9FiresItsLaserBetweenItsTurrets)
{
    seedNextEngine(9);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 9);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-14-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        auto boss = std::make_shared<Boss9>();
        EnemyDescription description;
        description.mName = "boss-9";
        boss->init(description);
        scene->addEnemy(boss);
        // The lambda holds its own shared_ptr to the boss, so the boss stays alive as long as the
        // script does. Frame 850 at 4 ms is 3.4 s.
        scene->mScript = [boss](TestScene& running) {
            // Once it has arrived, its right lower wing goes.
            if (running.mFrame == 850) {
                if (AbstractPart* wing = boss->findPart("down-wing-right"))
                    wing->mHealth = -1.0f;
            }
        };
        scene->enter();
        // 3.4 s to arrive, then the glow (1.275 s) and the beam.
        Picture picture;
        // 1250 frames make 5 s. Arrival and glow take 3.4 + 1.275 = 4.675 s, so the picture falls
        // about 0.3 s into the beam; changing either frame number shifts that moment.
        ASSERT_TRUE(runScene(engine, *scene, 1250, 0.004f, "boss9-laser.png", "boss9-laser.png", picture));
        AbstractPart* laser = boss->findPart("laser-right");
        ASSERT_NE(laser, nullptr);
        ASSERT_TRUE(laser->mVisible);
        const int beamX = static_cast<int>(laser->screenX() + laser->mWidth / 2.0f);
        for (const int below : {80, 250}) {
            const int beamY = static_cast<int>(laser->screenY()) + below;
            EXPECT_GT(count(picture, beamX - 3, beamY - 3, beamX + 3, beamY + 3, isBeam), 6)
                << "beam at " << beamX << ", " << beamY;
        }
        // The counter-check: 60 pixels to the right of the beam's middle nothing may pass as beam,
        // so a screen tinted red as a whole would fail here.
        EXPECT_EQ(count(picture, beamX + 60, 700, beamX + 66, 706, isBeam), 0);
        for (Boss9::Side side : {Boss9::Right, Boss9::Left}) {
            const AbstractPlatform* turret = boss->turret(side);
            ASSERT_NE(turret, nullptr);
            const int x = static_cast<int>(turret->mX);
            const int y = static_cast<int>(turret->mY);
            EXPECT_GT(count(picture, x, y, x + 70, y + 70, isDeck), 100) << "turret at " << x << ", " << y;
        }
        const auto notBackground = [](const std::array<int, 3>& rgb) { return !isBackground(rgb); };
        // This box is centred on the boss's position, whereas the turret boxes start at theirs. It
        // spans 120 by 120, about 14400 pixels, and more than 9000 must be drawn.
        EXPECT_GT(count(picture, static_cast<int>(boss->mX) - 60, static_cast<int>(boss->mY) - 60,
                        static_cast<int>(boss->mX) + 60, static_cast<int>(boss->mY) + 60, notBackground),
                  9000);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
