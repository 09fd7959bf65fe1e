// Mission 2's waves on the enemy scene, from the demo files, and what the
// frames draw of the Mite.

#include "carrier_support.h"

#include "enemy/absorberweapon.h"
#include "enemy/cargo.h"
#include "enemy/distractship.h"
#include "enemy/enemyhoming.h"
#include "enemy/ghost.h"
#include "enemy/kamikaze.h"
#include "enemy/mine.h"
#include "enemy/miner.h"
#include "enemy/mite.h"
#include "enemy/projectile.h"
#include "scene/enemyshow.h"

#include <cmath>
#include <set>
#include <typeindex>

namespace {

class MissionTwoSceneTest : public CarrierTest
{
protected:
    MissionTwoSceneTest() { mLoadFirstMission = false; }
};

TEST_F(MissionTwoSceneTest, EveryWaveOfTheMissionFliesItsLife)
{
    // The mission's carriers and stranger flyers, from the projectile among
    // the early flyers to the ghost at the end; the run stops once each kind
    // has flown.
    EnemyShow::stage(*mScene, "data\\config\\levels\\level-02.xml", 34.0f);
    const std::set<std::type_index> kinds = {
        std::type_index(typeid(Mite)),   std::type_index(typeid(DistractShip)), std::type_index(typeid(Projectile)),
        std::type_index(typeid(Miner)),  std::type_index(typeid(Mine)),         std::type_index(typeid(Cargo)),
        std::type_index(typeid(EnemyHoming)), std::type_index(typeid(Kamikaze)), std::type_index(typeid(Ghost)),
        std::type_index(typeid(AbsorberWeapon))};
    std::set<std::type_index> seen;
    for (int frame = 0; frame < 30000 && seen.size() < kinds.size(); ++frame) {
        runFrame();
        for (const auto& enemy : mScene->mEnemies) {
            if (kinds.count(typeid(*enemy)))
                seen.insert(typeid(*enemy));
        }
    }
    for (const std::type_index kind : kinds)
        EXPECT_TRUE(seen.count(kind)) << kind.name();
    // Every picture, sound and weapon they use is in the demo files.
    for (const std::string& message : logMessages())
        EXPECT_EQ(message.find("WARNING"), std::string::npos) << message;
}

TEST_F(MissionTwoSceneTest, FramesShowTheOpenedLeftWingAndItsFiveShips)
{
    folder().writeText("data\\config\\levels\\no-waves.xml", "<root/>");
    EnemyShow::stage(*mScene, "data\\config\\levels\\no-waves.xml");
    EnemyDescription description = wave("mite", 1000, 60);
    description.mCurve = "14\\mite-entry";
    description.mCurveEx = "14\\mite-cruise";
    auto mite = spawn<Mite>(description);
    const auto leftShips = [&] {
        int ships = 0;
        for (const auto& enemy : mScene->mEnemies)
            ships += dynamic_cast<DistractShip*>(enemy.get()) && enemy->mX < mite->mX ? 1 : 0;
        return ships;
    };
    int frames = 0;
    while (leftShips() < 5 && frames < 5000) {
        runFrame();
        ++frames;
    }
    ASSERT_EQ(leftShips(), 5);
    // The frame that launched the fifth: the wing is still wide open.
    const HTEXTURE wing = sprite("mite-wing-left-ok");
    const HTEXTURE ship = sprite("distract-ship-darkblue");
    int wings = 0;
    int ships = 0;
    for (const hgetest::DrawCall& call : calls()) {
        if (call.tex == wing) {
            ++wings;
            // The wing's top edge, drawn turned by the swing.
            const float angle = std::atan2(call.v[1].y - call.v[0].y, call.v[1].x - call.v[0].x) * 180.0f / 3.1415927f;
            EXPECT_NEAR(angle, 80.0f, 1.0f);
            // Turned about its hinge at (170, 120) from the top-left corner.
            const float hingeX = mite->originX() + 170.0f;
            const float hingeY = mite->originY() + 120.0f;
            const float c = std::cos(80.0f * 3.1415927f / 180.0f);
            const float s = std::sin(80.0f * 3.1415927f / 180.0f);
            EXPECT_NEAR(call.v[0].x, hingeX + (-150.0f) * c - (-12.0f) * s, 1.5f);
            EXPECT_NEAR(call.v[0].y, hingeY + (-150.0f) * s + (-12.0f) * c, 1.5f);
        } else if (call.tex == ship) {
            float x = 0;
            for (const hgeVertex& vertex : call.v)
                x += vertex.x / 4;
            ships += x < mite->mX ? 1 : 0;
        }
    }
    EXPECT_EQ(wings, 1);
    EXPECT_EQ(ships, 5);
}

}  // namespace
