// The player's guns in a real window with the demo data: the gun scene's
// first vulcan volleys at a pinned frame, read back from a screenshot.
#include "screen_support.h"

#include "../game/gun_scene.h"
#include "cursor.h"
#include "game.h"
#include "helper/property.h"
#include "levelworld.h"
#include "resourcemanager.h"

#include <hge.h>
#include <hgetest.h>

using namespace windowtest;

namespace {

class GunSceneWindowTest : public GameFolderScreenTest
{
protected:
    GunSceneWindowTest() : GameFolderScreenTest("guns") {}

    void TearDown() override
    {
        Game::destroy();
        LevelWorld::destroy();
        Cursor::destroy();
        ResourceManager::release();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        GameFolderScreenTest::TearDown();
    }
};

}  // namespace

TEST_F(GunSceneWindowTest, VulcanVolleysFlyUpFromTheShip)
{
    WindowEngine engine(1024, 768);
    ASSERT_TRUE(engine.open()) << engine.error();
    engine.hge()->Random_Seed(1);
    hgetest::setFrameTime(0.004f);
    ResourceManager::instance()->load("data\\config\\weapons-user.xml");
    ResourceManager::instance()->load("data\\config\\levels\\level-01-resource.xml");
    Property::load("data\\config\\property.xml");
    std::string error;
    ASSERT_TRUE(hgetest::loadInputScript("0 move 480 600\n", error)) << error;

    auto* scene = new TestScene();
    gunscene::addEnemies(*scene, "enemy-dart");
    scene->mScript = gunscene::script;
    Game::instance()->changeState(nullptr, nullptr, scene);

    // Frame 40: the first volley (logic pass 12) has flown 28 frames.
    const std::string path = (mPrevious / "guns-scene.png").string();
    ASSERT_TRUE(engine.run(
        40, [](HGE*) { Game::instance()->render(); }, path,
        [](HGE* hge) {
            Game::instance()->logic();
            Game::instance()->update(hge->Timer_GetDelta());
        }));
    Picture picture;
    ASSERT_TRUE(loadPicture(path, picture));
    ASSERT_EQ(picture.width, 1024);

    // The pale yellow bullets of vulcan-01, about 100 px above their barrels
    // (x 490 to 534 from the ship at 480, 600), none far to the left.
    auto bullet = [](std::array<int, 3> c) { return c[0] > 200 && c[1] > 180 && c[2] > 90 && c[2] < 230; };
    EXPECT_GE(count(picture, 480, 440, 560, 560, bullet), 6);
    EXPECT_EQ(count(picture, 100, 440, 300, 560, bullet), 0);
    // The enemies stand in their row on the dark background.
    EXPECT_FALSE(colourNear(picture, 180, 150, {6, 10, 22}, 4));
    EXPECT_TRUE(colourNear(picture, 40, 700, {6, 10, 22}, 4));
    Game::instance()->clearStates();
}
