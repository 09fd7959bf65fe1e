// Mission 4's hazards in a real window: a laser barrier breaking down as
// its second generator goes, a flame thrower's long flame, and spinning
// helicopter walls and a radar.
#include "test_scene_screen.h"

#include "enemy/part/abstractpart.h"
#include "enemy/platformplacement.h"
#include "entity/entity.h"
#include "helper/platformcreator.h"
#include "hge/hgeanim.h"
#include "platform/abstractplatform.h"
#include "platform/flamethrower.h"
#include "platform/helicopterwall.h"
#include "platform/platformbarrier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

using namespace windowtest;

namespace {

class HazardsSceneWindowTest : public TestSceneScreenTest
{
protected:
    HazardsSceneWindowTest() : TestSceneScreenTest("hazards-scene") {}
};

bool isJetFlame(const std::array<int, 3>& rgb)
{
    return rgb[0] > 150 && rgb[0] > rgb[2] + 60;
}

TEST_F(HazardsSceneWindowTest, TheBarrierBreaksDownAndTheFlameThrowerBurns)
{
    seedNextEngine(4);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 4);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-04-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        scene->enter();
        auto* barrier = dynamic_cast<PlatformBarrier*>(place(*scene, "platformbarrier.xml", 0.0f, 40.0f));
        auto* thrower = dynamic_cast<FlameThrower*>(place(*scene, "flame-thrower.xml", 260.0f, 380.0f));
        ASSERT_TRUE(barrier && thrower);

        // Both generators break 0.4 s in; the picture is taken 0.6 s later,
        // the laser half faded and the loose beam on its way.
        int frame = 0;
        const std::string path = (mFolder / "hazards.png").string();
        ASSERT_TRUE(engine.run(
            250, [&](HGE*) { scene->render(); }, path,
            [&](HGE*) {
                if (++frame == 100) {
                    for (const char* generator : {"generator-left", "generator-right"})
                        barrier->findPart(generator)->mHealth = 0.0f;
                }
                scene->logic();
                scene->update(0.004f);
            }));
        Picture picture;
        ASSERT_TRUE(loadPicture(path, picture));
        std::filesystem::copy_file(path, mPrevious / "hazards-scene.png",
                                   std::filesystem::copy_options::overwrite_existing);

        EXPECT_EQ(barrier->getEvents(), 2);
        const DWORD laser = barrier->getLaser()->getAnimation()->GetColor();
        EXPECT_GT(GETA(laser), 0u);
        EXPECT_LT(GETA(laser), 200u) << "the laser fades";
        ASSERT_NE(thrower->getFlame(), nullptr);

        // The fading beam still spans the gap between the emitters; the
        // flame, about 60 px wide, runs from the nozzle off the screen.
        const auto reddish = [](const std::array<int, 3>& rgb) { return rgb[0] > rgb[2] + 30; };
        EXPECT_GT(count(picture, 320, 150, 700, 180, reddish), 380 * 8);
        EXPECT_GT(count(picture, 260, 470, 520, 768, isJetFlame), 50 * 280) << "the flame below the nozzle";
        EXPECT_EQ(count(picture, 600, 470, 1024, 768, isJetFlame), 0);
        scene->leave();
    }
    releaseSceneData();
}

TEST_F(HazardsSceneWindowTest, HelicopterWallsSpinAndFanTheirShots)
{
    seedNextEngine(5);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 5);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-04-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        scene->enter();
        auto* wall = dynamic_cast<HelicopterWall*>(place(*scene, "helicopter-wall.xml", 20.0f, 80.0f));
        auto* bouncing =
            dynamic_cast<HelicopterWall*>(place(*scene, "helicopter-wall.xml", 524.0f, 80.0f, {{"reflect", "1"}}));
        ASSERT_TRUE(wall && bouncing);
        ASSERT_NE(place(*scene, "helicopter-radar.xml", 262.0f, 260.0f), nullptr);

        // 2.5 s: each wall's right arm has fanned its shots once.
        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 625, 0.004f, "walls.png", "walls-scene.png", picture));
        int balls = 0;
        for (AbstractWeapon* shot : scene->mEnemyShots)
            balls += shot->getClassName() == "Shot8" ? 1 : 0;
        EXPECT_EQ(scene->mEnemyShots.size(), 6u);
        EXPECT_EQ(balls, 3);

        // 20 to 50 degrees a second, either way.
        const float turned = wall->findPart("gun-right")->mAngle;
        EXPECT_GE(std::min(turned, 360.0f - turned), 45.0f) << turned;
        EXPECT_LE(std::min(turned, 360.0f - turned), 130.0f) << turned;
        const auto drawn = [](const std::array<int, 3>& rgb) { return rgb[0] + rgb[1] + rgb[2] > 120; };
        // Each wall's beam and hubs, the radar's dome.
        EXPECT_GT(count(picture, 120, 130, 400, 150, drawn), 280 * 15);
        EXPECT_GT(count(picture, 624, 130, 904, 150, drawn), 280 * 15);
        EXPECT_GT(count(picture, 472, 470, 552, 550, drawn), 60 * 60);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
