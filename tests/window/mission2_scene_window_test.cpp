// Mission 2's enemy scene in a real window: at about 13 s the screenshot
// shows the Mite with its wings open and its ships leaving, and the trail of
// a projectile racing down.
#include "test_scene_screen.h"

#include "enemy/abstractenemy.h"
#include "enemy/distractship.h"
#include "enemy/mite.h"
#include "enemy/part/abstractpart.h"
#include "enemy/projectile.h"
#include "hge/hgeparticle.h"
#include "scene/enemyshow.h"

#include <fstream>
#include <memory>
#include <string>

using namespace windowtest;

namespace {

class MissionTwoSceneWindowTest : public TestSceneScreenTest
{
protected:
    MissionTwoSceneWindowTest() : TestSceneScreenTest("mission2-scene") {}
};

TEST_F(MissionTwoSceneWindowTest, MiteItsShipsAndAProjectileTrail)
{
    std::ofstream("data/config/levels/window-waves.xml") << R"(<root>
  <enemy name="mite" delay="0" duration="0.1" interval="1" health="1000" speed="60" curve="mite-entry" curveex="mite-cruise"/>
  <enemy name="projectile" delay="8.4" duration="0.1" interval="1" health="60" speed="220"/>
</root>)";
    seedNextEngine(5);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 5);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-02-resource.xml");
        EnemyShow::stage(*scene, "data\\config\\levels\\window-waves.xml");
        scene->enter();
        // 13 s of frames of 4 ms: both wings are open and the first ships
        // are on their way; the projectile has thrown its casing.
        const int frames = 3250;
        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, frames, EnemyShow::kFrameTime, "mission2.png", "mission2-scene.png", picture));

        const auto drawn = [&](int x, int y, int half) {
            return count(picture, x - half, y - half, x + half, y + half,
                         [](const std::array<int, 3>& rgb) { return !isBackground(rgb); });
        };
        int mites = 0;
        int ships = 0;
        int projectiles = 0;
        for (const auto& enemy : scene->mEnemies) {
            const int x = static_cast<int>(enemy->mX);
            const int y = static_cast<int>(enemy->mY);
            if (dynamic_cast<Mite*>(enemy.get())) {
                ++mites;
                // The hull around its middle.
                EXPECT_GT(drawn(x, y, 40), 2000) << "Mite at " << x << ", " << y;
            } else if (dynamic_cast<DistractShip*>(enemy.get())) {
                if (x < 12 || y < 12 || x > 1012 || y > 756)
                    continue;
                ++ships;
                EXPECT_GT(drawn(x, y, 10), 100) << "ship at " << x << ", " << y;
            } else if (auto* projectile = dynamic_cast<Projectile*>(enemy.get())) {
                ++projectiles;
                ASSERT_NE(projectile->core(), nullptr);
                EXPECT_TRUE(projectile->core()->mVisible);
                // The trail behind (above) the core.
                const int trailX = static_cast<int>(projectile->originX() + 42);
                const int trailY = static_cast<int>(projectile->originY() - 20);
                EXPECT_GT(drawn(trailX, trailY, 12), 20) << "trail at " << trailX << ", " << trailY;
            }
        }
        EXPECT_EQ(mites, 1);
        EXPECT_GE(ships, 2);
        EXPECT_EQ(projectiles, 1);
        EXPECT_TRUE(isBackground(picture.at(5, 760)));
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
