// The missiles and enemy shots in a real window with the demo data: the
// black hole of the missile scene pulling the enemies and their shots in,
// at a pinned frame, read back from a screenshot.
#include "game_scene_screen.h"

#include "../game/missile_scene.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"

using namespace windowtest;

namespace {

class MissileSceneWindowTest : public GameSceneScreenTest
{
protected:
    MissileSceneWindowTest() : GameSceneScreenTest("missiles") {}
};

}  // namespace

TEST_F(MissileSceneWindowTest, BlackHolePullsTheEnemiesAndTheirShots)
{
    WindowEngine engine(1024, 768);
    ASSERT_TRUE(engine.open()) << engine.error();
    engine.hge()->Random_Seed(3);
    hgetest::setFrameTime(missilescene::kFrameTime);
    ExplosionCreator::forget();
    ResourceManager::instance()->load("data\\config\\weapons-user.xml");
    Property::load("data\\config\\property.xml");
    std::string error;
    ASSERT_TRUE(hgetest::loadInputScript("0 move 480 650\n", error)) << error;

    auto* scene = new TestScene();
    scene->loadResources("data\\config\\levels\\level-01-resource.xml");
    scene->loadResources("data\\config\\weapons-enemy.xml");
    missilescene::addShooters(*scene);
    scene->mScript = missilescene::script;
    Game::instance()->changeState(nullptr, nullptr, scene);

    // The hole stops at (555, 241), above the nose of the ship whose left
    // edge is at the mouse's 480 (the rockets leave from its centre line,
    // 75 px in), and has been pulling for about 1.5 s.
    const std::string path = (mPrevious / "missiles-scene.png").string();
    ASSERT_TRUE(runGame(engine, missilescene::kPullFrame, path));
    Picture picture;
    ASSERT_TRUE(loadPicture(path, picture));
    ASSERT_EQ(picture.width, 1024);

    // Its black core around the stop point (the background is a dark
    // blue), its violet rings around it (inner ring at 40 to 100 px of the
    // 256 px frame, drawn at about 2.2 times).
    auto black = [](std::array<int, 3> c) { return c[0] <= 4 && c[1] <= 4 && c[2] <= 4; };
    EXPECT_GE(count(picture, 475, 161, 635, 321, black), 5000);
    EXPECT_EQ(count(picture, 0, 600, 200, 768, black), 0);
    auto violet = [](std::array<int, 3> c) { return c[2] > 180 && c[0] > 100 && c[1] < c[2] - 40; };
    EXPECT_GE(count(picture, 315, 0, 795, 480, violet), 2000);
    EXPECT_EQ(count(picture, 0, 600, 120, 768, violet), 0);
    // The shooters at the row's ends are on their way in, drawn smaller
    // than the 48 px darts; the background far left shows.
    EXPECT_TRUE(colourNear(picture, 20, 700, {6, 10, 22}, 8));
    Game::instance()->clearStates();
}
