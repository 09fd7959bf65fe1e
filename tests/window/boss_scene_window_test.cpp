// Mission 8's boss in a real window: the weapons system hovering with its
// rotor spinning over the turret and its vulcan open and firing.
#include "test_scene_screen.h"

#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "enemy/platformplacement.h"
#include "helper/platformcreator.h"
#include "platform/platformvulcan.h"
#include "platform/weaponssystem.h"

#include <memory>
#include <string>

using namespace windowtest;

namespace {

// Runs one boss through a seeded scene of 750 frames at 4 ms, 3 s in all, then checks it twice: by
// the state of its parts and by the pixels of the picture taken. The pixel boxes are offsets from
// the boss's own position, so they follow it wherever it has moved. The scene lives in an inner
// block, so it is gone before the scene data is released.
class BossSceneWindowTest : public TestSceneScreenTest
{
protected:
    BossSceneWindowTest() : TestSceneScreenTest("boss-scene") {}
};

TEST_F(BossSceneWindowTest, TheWeaponsSystemIsDrawnWithItsRotorAndItsOpenVulcan)
{
    seedNextEngine(9);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 9);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-08-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        scene->enter();
        Cursor::instance()->mX = 437.0f;
        Cursor::instance()->mY = 650.0f;
        PlatformPlacement placement;
        placement.mFileName = "weapons-system-ex.xml";
        placement.mX = 184.0f;
        placement.mY = -50.0f;
        auto* boss = dynamic_cast<WeaponsSystem*>(PlatformCreator::create(placement).release());
        ASSERT_NE(boss, nullptr);
        scene->addPlatform(boss);
        // The launcher lost: the vulcan opens at once.
        boss->findPart("rocket")->mHealth = -1.0f;

        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 750, 0.004f, "weapons-system.png", "boss-scene.png", picture));

        PlatformVulcan* vulcan = boss->getVulcan();
        EXPECT_TRUE(vulcan->mOpened);
        EXPECT_TRUE(vulcan->findPart("vulcan")->mVisible || vulcan->findPart("vulcan-up")->mVisible);
        EXPECT_TRUE(boss->findPart("rotor")->mVisible);

        // Counts the pixels that differ from the backdrop. Each minimum below is smaller than its
        // box, which leaves room for gaps: the 86 by 86 deck box holds about 7396 pixels and needs
        // more than 6400.
        const auto drawnIn = [&](int x0, int y0, int x1, int y1) {
            return count(picture, x0, y0, x1, y1, [](const std::array<int, 3>& rgb) { return !isBackground(rgb); });
        };
        // Position after the run, cut to whole pixels. At the starting y of -50 the body box would
        // begin at -10, hence the clamp of its top to 0.
        const int x = static_cast<int>(boss->mX);
        const int y = static_cast<int>(boss->mY);
        // The body, the open vulcan's deck and the turret under the rotor.
        EXPECT_GT(drawnIn(x + 60, std::max(y + 40, 0), x + 600, y + 300), 400 * 200);
        EXPECT_GT(drawnIn(x + 520, y + 113, x + 606, y + 199), 80 * 80);
        EXPECT_GT(drawnIn(x + 330, y + 205, x + 382, y + 290), 45 * 80);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
