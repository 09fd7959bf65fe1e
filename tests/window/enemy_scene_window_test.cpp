// The enemy scene in a real window: after a pinned time the screenshot
// shows the pyramids, the V formation, a stone and a gnat where the scene
// has put them.
#include "screen_support.h"

#include "enemy/abstractenemy.h"
#include "enemy/distractship.h"
#include "enemy/gnat.h"
#include "enemy/piramid01.h"
#include "enemy/stone.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "standin/enemyshow.h"
#include "standin/testscene.h"

#include <fstream>
#include <typeinfo>
#include <memory>
#include <string>
#include <vector>

using namespace windowtest;

namespace {

class EnemySceneWindowTest : public GameFolderScreenTest
{
protected:
    EnemySceneWindowTest() : GameFolderScreenTest("enemy-scene") {}
};

// The scene's backdrop (6, 10, 22), give or take.
bool isBackground(const std::array<int, 3>& rgb)
{
    return rgb[0] < 20 && rgb[1] < 24 && rgb[2] < 36;
}

TEST_F(EnemySceneWindowTest, FlyersStandWhereTheSceneHasThem)
{
    std::ofstream("data/config/levels/window-waves.xml") << R"(<root>
  <enemy name="distract-ship" delay="0" duration="2.3" interval="0.5" health="20" speed="320" curve="distract-left"
         shape="V" sprite="distract-ship" weapon="shot-blue" shotDelay="100" explosion="distract-ship-explosion"/>
  <enemy name="piramid-01" delay="5" duration="0.5" interval="0.4" health="30" speed="300" explosion="general-explosion2"/>
  <enemy name="stone" delay="5" duration="0.1" interval="1" health="30" sprite="stone-01" angle="90" scale="1"/>
  <enemy name="gnat" delay="4" duration="0.1" interval="1" health="40" speed="300" engine="gnat-engine" shotDelay="100"/>
</root>)";
    setenv("HGE_SEED", "11", 1);
    WindowEngine engine(1024, 768);
    unsetenv("HGE_SEED");
    ASSERT_TRUE(engine.open()) << engine.error();
    engine.hge()->Random_Seed(11);
    ResourceManager::instance()->load("data\\config\\weapons-user.xml");
    Property::load("data\\config\\property.xml");
    ExplosionCreator::forget();
    {
        auto scene = std::make_unique<TestScene>();
        EnemyShow::stage(*scene, "data\\config\\levels\\window-waves.xml");
        scene->enter();
        // 6.4 s of frames of 4 ms: the V hovers, the pyramids have reached
        // their points, the gnat hovers, the stone falls.
        const int frames = 1600;
        ASSERT_TRUE(engine.run(
            frames, [&](HGE*) { scene->render(); }, (mFolder / "enemies.png").string(),
            [&](HGE*) {
                scene->logic();
                scene->update(EnemyShow::kFrameTime);
            }));
        Picture picture;
        ASSERT_TRUE(loadPicture((mFolder / "enemies.png").string(), picture));
        std::filesystem::copy_file(mFolder / "enemies.png", mPrevious / "enemy-scene.png",
                                   std::filesystem::copy_options::overwrite_existing);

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
    ExplosionCreator::forget();
    LevelWorld::destroy();
    ObjectFactory::destroy();
    delete Stream::instance();
    ResourceManager::release();
}

}  // namespace
