// The district in a real window: the gate half open with its sphere
// firing, a hangar launching its ships and a saucer's lit rim.
#include "test_scene_screen.h"

#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "enemy/platformplacement.h"
#include "helper/platformcreator.h"
#include "platform/abstractplatform.h"
#include "platform/gate.h"
#include "platform/hangar.h"
#include "platform/ufo1.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

using namespace windowtest;

namespace {

class DistrictSceneWindowTest : public TestSceneScreenTest
{
protected:
    DistrictSceneWindowTest() : TestSceneScreenTest("district-scene") {}
};

bool isBlueLight(const std::array<int, 3>& rgb)
{
    return rgb[2] > 150 && rgb[2] > rgb[0] + 60;
}

TEST_F(DistrictSceneWindowTest, TheGateFiresTheHangarLaunchesAndTheSaucerShines)
{
    seedNextEngine(11);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 11);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-05-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        scene->enter();
        Cursor::instance()->mX = 437.0f;
        Cursor::instance()->mY = 650.0f;
        auto* gate = dynamic_cast<Gate*>(place(*scene, "gate.xml", 0.0f, 20.0f));
        auto* hangar = dynamic_cast<Hangar*>(place(*scene, "hangar.xml", 60.0f, 300.0f, {{"angleFly", "90"}}));
        auto* saucer = dynamic_cast<Ufo2*>(place(*scene, "ufo2.xml", 560.0f, 330.0f));
        ASSERT_TRUE(gate && hangar && saucer);

        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 750, 0.004f, "district.png", "district-scene.png", picture));

        // 3 s in: the leaves opened part way from the snap, the sphere has
        // fired, two ships have left the hangar.
        const float left = gate->findPart("gate-left")->mX;
        EXPECT_LT(left, -199.0f);
        EXPECT_GT(left, -299.0f);
        EXPECT_FALSE(scene->mEnemyShots.empty());
        EXPECT_GE(scene->mEnemies.size(), 2u);

        const auto drawnIn = [&](int x0, int y0, int x1, int y1) {
            return count(picture, x0, y0, x1, y1, [](const std::array<int, 3>& rgb) { return !isBackground(rgb); });
        };
        // The leaves across the top, the sphere between them, the hangar,
        // the saucer's blue rim (its lights at x 898 to 954).
        EXPECT_GT(drawnIn(0, 30, 280, 130), 260 * 90);
        EXPECT_GT(count(picture, 480, 60, 545, 130, isBlueLight), 200);
        EXPECT_GT(drawnIn(70, 320, 300, 560), 200 * 200);
        EXPECT_GT(count(picture, 890, 370, 970, 670, isBlueLight), 150);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
