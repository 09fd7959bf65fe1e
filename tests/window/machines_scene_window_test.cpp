// The war machines in a real window: a pop-up vulcan in mid-burst, a tank
// base with its turret and a driving tank, the gear wheel and the allied
// turret that has just unfolded, each drawn where it stands.
#include "test_scene_screen.h"

#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "enemy/platformplacement.h"
#include "helper/platformcreator.h"
#include "platform/abstractplatform.h"
#include "platform/platformtank.h"
#include "platform/platformvulcan.h"
#include "platform/turret5.h"

#include <memory>
#include <string>

using namespace windowtest;

namespace {

class MachinesSceneWindowTest : public TestSceneScreenTest
{
protected:
    MachinesSceneWindowTest() : TestSceneScreenTest("machines-scene") {}
};

bool isAlliedGreen(const std::array<int, 3>& rgb)
{
    return rgb[1] > rgb[0] + 40 && rgb[1] > rgb[2];
}

TEST_F(MachinesSceneWindowTest, TheVulcanTheTankTheGearWheelAndTheAlliedTurretAreDrawn)
{
    seedNextEngine(9);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 9);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-03-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        scene->enter();
        Cursor::instance()->mX = 437.0f;
        Cursor::instance()->mY = 650.0f;
        place(*scene, "gear-wheel.xml", 250.0f, -120.0f);
        auto* vulcan = dynamic_cast<PlatformVulcan*>(place(*scene, "platform-vulcan.xml", 40.0f, 420.0f));
        auto* tank = dynamic_cast<PlatformTank*>(place(*scene, "platform-tank.xml", 780.0f, -50.0f));
        auto* allied = dynamic_cast<Turret5*>(place(*scene, "turret5.xml", 600.0f, 560.0f));
        ASSERT_TRUE(vulcan && tank && allied);
        allied->playAppearance();

        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 750, 0.004f, "machines.png", "machines-scene.png", picture));

        // 3 s in: the vulcan fires, the tank drives, the turret has opened.
        EXPECT_TRUE(vulcan->findPart("vulcan")->mVisible);
        EXPECT_GT(vulcan->entityCount(), 0u) << "flames and shells";
        EXPECT_FALSE(scene->mEnemyShots.empty());
        EXPECT_TRUE(allied->isBodyVisible());
        EXPECT_GT(tank->findPart("tank-body")->mX, 51.0f);

        const auto drawnIn = [&](int x0, int y0, int x1, int y1) {
            return count(picture, x0, y0, x1, y1, [](const std::array<int, 3>& rgb) { return !isBackground(rgb); });
        };
        // The vulcan's deck, the gear wheel's ring, the tank base, the
        // allied turret's green body.
        EXPECT_GT(drawnIn(44, 424, 134, 514), 80 * 80);
        EXPECT_GT(drawnIn(420, 100, 600, 250), 150 * 120);
        EXPECT_GT(drawnIn(790, 0, 990, 300), 190 * 250);
        EXPECT_GT(count(picture, 610, 570, 676, 636, isAlliedGreen), 400);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
