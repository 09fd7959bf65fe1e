// The enemy scene in a real window: after a pinned time the screenshot
// shows the pyramids, the V formation, a stone and a gnat where the scene
// has put them.
#include "test_scene_screen.h"

#include "enemy/abstractenemy.h"
#include "enemy/distractship.h"
#include "enemy/gnat.h"
#include "enemy/piramid01.h"
#include "enemy/stone.h"
#include "scene/enemyshow.h"

#include <fstream>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

using namespace windowtest;

namespace {

class EnemySceneWindowTest : public TestSceneScreenTest
{
protected:
    EnemySceneWindowTest() : TestSceneScreenTest("enemy-scene") {}
};

TEST_F(EnemySceneWindowTest, FlyersStandWhereTheSceneHasThem)
{
    std::ofstream("data/config/levels/window-waves.xml") << R"(<root>
  <enemy name="distract-ship" delay="0" duration="2.3" interval="0.5" health="20" speed="320" curve="distract-left"
         shape="V" sprite="distract-ship" weapon="shot-blue" shotDelay="100" explosion="distract-ship-explosion"/>
  <enemy name="piramid-01" delay="5" duration="0.5" interval="0.4" health="30" speed="300" explosion="general-explosion2"/>
  <enemy name="stone" delay="5" duration="0.1" interval="1" health="30" sprite="stone-01" angle="90" scale="1"/>
  <enemy name="gnat" delay="4" duration="0.1" interval="1" health="40" speed="300" engine="gnat-engine" shotDelay="100"/>
</root>)";
    seedNextEngine(11);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 11);
    {
        auto scene = std::make_unique<TestScene>();
        EnemyShow::stage(*scene, "data\\config\\levels\\window-waves.xml");
        scene->enter();
        // 6.4 s of frames of 4 ms: the V hovers, the pyramids have reached
        // their points, the gnat hovers, the stone falls.
        const int frames = 1600;
        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, frames, EnemyShow::kFrameTime, "enemies.png", "enemy-scene.png", picture));

        int ships = 0;
        int pyramids = 0;
        int stones = 0;
        int gnats = 0;
        for (const auto& enemy : scene->mEnemies) {
            const int x = static_cast<int>(enemy->mX);
            const int y = static_cast<int>(enemy->mY);
            if (x < 12 || y < 12 || x > 1012 || y > 756)
                continue;
            const int drawn = count(picture, x - 10, y - 10, x + 10, y + 10,
                                    [](const std::array<int, 3>& rgb) { return !isBackground(rgb); });
            EXPECT_GT(drawn, 100) << enemy->mName << " at " << x << ", " << y;
            ships += dynamic_cast<DistractShip*>(enemy.get()) ? 1 : 0;
            pyramids += typeid(*enemy) == typeid(Piramid01) ? 1 : 0;
            stones += typeid(*enemy) == typeid(Stone) ? 1 : 0;
            gnats += typeid(*enemy) == typeid(Gnat) ? 1 : 0;
        }
        EXPECT_EQ(ships, 5);
        EXPECT_EQ(pyramids, 2);
        EXPECT_EQ(stones, 1);
        EXPECT_EQ(gnats, 1);
        // Away from every enemy the backdrop shows.
        EXPECT_TRUE(isBackground(picture.at(5, 760)));
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
