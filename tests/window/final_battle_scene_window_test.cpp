// The final battle in a real window: the hangar carrier 13 s after its
// arrival with its wings open and its ships leaving, and the portal of the
// ending below it, the hole and its flame over the sky.
#include "test_scene_screen.h"

#include "enemy/distractship.h"
#include "enemy/enemydescription.h"
#include "enemy/mitehangar.h"
#include "enemy/part/abstractpart.h"
#include "enemy/portalhole.h"
#include "enemy/sequenceenemy.h"

#include <memory>
#include <string>

using namespace windowtest;

namespace {

class FinalBattleSceneWindowTest : public TestSceneScreenTest
{
protected:
    FinalBattleSceneWindowTest() : TestSceneScreenTest("final-battle-scene") {}
};

// The portal's purple ring and the flame's orange.
bool isPortal(const std::array<int, 3>& rgb)
{
    return (rgb[2] > 120 && rgb[0] > 120 && rgb[1] < rgb[0]) || (rgb[0] > 160 && rgb[1] > 110 && rgb[0] > rgb[2] + 60);
}

TEST_F(FinalBattleSceneWindowTest, HangarCarrierWithItsShipsAndThePortal)
{
    seedNextEngine(5);
    WindowEngine engine(1024, 768);
    unseed();
    ASSERT_TRUE(engine.open()) << engine.error();
    loadSceneData(engine, 5);
    {
        auto scene = std::make_unique<TestScene>();
        scene->loadResources("data\\config\\levels\\level-14-resource.xml");
        scene->loadResources("data\\config\\weapons-enemy.xml");
        auto mite = std::make_shared<MiteHangar>();
        mite->init(EnemyDescription());
        mite->setPosition(512.0f, 200.0f);
        scene->addEnemy(mite);
        // The director with its portal on the way down.
        auto director = std::make_shared<SequenceEnemy>();
        EnemyDescription battle;
        battle.mName = "sequence-enemy";
        director->init(battle);
        director->onAction("start-enemy");
        director->onAction("portal");
        scene->addEnemy(director);
        scene->enter();
        // 13 s of 10-ms frames: both wings open, the first ships out; the
        // portal 520 px further down.
        Picture picture;
        ASSERT_TRUE(runScene(engine, *scene, 1300, 0.01f, "final-battle.png", "final-battle-scene.png", picture));
        const auto drawn = [&](int x, int y, int half, auto test) {
            return count(picture, x - half, y - half, x + half, y + half, test);
        };
        const auto notBackground = [](const std::array<int, 3>& rgb) { return !isBackground(rgb); };
        EXPECT_GT(drawn(static_cast<int>(mite->mX), static_cast<int>(mite->mY), 40, notBackground), 2000)
            << "carrier at " << mite->mX << ", " << mite->mY;
        int ships = 0;
        for (const auto& enemy : scene->mEnemies) {
            if (!dynamic_cast<DistractShip*>(enemy.get()))
                continue;
            const int x = static_cast<int>(enemy->mX);
            const int y = static_cast<int>(enemy->mY);
            if (x < 12 || y < 12 || x > 1012 || y > 756)
                continue;
            ++ships;
            EXPECT_GT(drawn(x, y, 10, notBackground), 100) << "ship at " << x << ", " << y;
        }
        EXPECT_GE(ships, 2);
        // The wings stand open.
        const AbstractPart* wing = mite->role(Mite::sideRole(Mite::Left, Mite::WingOk));
        ASSERT_NE(wing, nullptr);
        EXPECT_GT(std::min(wing->mAngle, 360.0f - wing->mAngle), 40.0f);
        ASSERT_NE(director->portal(), nullptr);
        const int portalY = static_cast<int>(director->portal()->mY);
        EXPECT_NEAR(portalY, -256 + 520, 2);
        // Straight below its centre: the hole's ring (radius 184 to 200 at
        // scale 2), then the flame's (281 to 302 at scale 2.7).
        EXPECT_GT(drawn(512, portalY + 192, 6, isPortal), 20);
        EXPECT_GT(drawn(512, portalY + 291, 6, isPortal), 20);
        scene->leave();
    }
    releaseSceneData();
}

}  // namespace
