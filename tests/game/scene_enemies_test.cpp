// The enemy scene: waves of a level file spawn through the enemy creator on
// the test scene and run the level's frame passes; what the frames draw.

#include "demo_scene_support.h"

#include "enemy/abstractenemy.h"
#include "enemy/distractship.h"
#include "scene/enemyshow.h"
#include "scene/testshot.h"

#include <cmath>
#include <map>
#include <set>
#include <typeinfo>
#include <vector>

namespace {

class SceneEnemiesTest : public DemoSceneTest
{
protected:
    void stage(const std::string& waves)
    {
        folder().writeText("data\\config\\levels\\test-waves.xml", "<root>" + waves + "</root>");
        EnemyShow::stage(*mScene, "data\\config\\levels\\test-waves.xml");
        start();
    }

    // The centres of the last frame's quads drawn with the texture.
    static std::vector<std::pair<float, float>> centresOf(HTEXTURE texture)
    {
        std::vector<std::pair<float, float>> centres;
        for (const hgetest::DrawCall& call : calls()) {
            if (call.tex != texture)
                continue;
            float x = 0;
            float y = 0;
            for (const hgeVertex& vertex : call.v) {
                x += vertex.x / 4;
                y += vertex.y / 4;
            }
            centres.emplace_back(x, y);
        }
        return centres;
    }
};

TEST_F(SceneEnemiesTest, AVWaveFliesIntoItsFormationAndHovers)
{
    stage(R"(<enemy name="distract-ship" delay="0" duration="2.3" interval="0.5" health="20" speed="320"
                    curve="distract-left" shape="V" weapon="shot-blue" shotDelay="0.6" sprite="distract-ship"
                    explosion="distract-ship-explosion"/>)");
    const HTEXTURE ship = sprite("distract-ship");
    const std::vector<std::pair<float, float>> shape = {{312, 120}, {412, 170}, {512, 220}, {612, 170}, {712, 120}};
    auto hovering = [&] {
        int count = 0;
        for (const auto& enemy : mScene->mEnemies)
            count += enemy->getBehaviourName() == "ellipse" ? 1 : 0;
        return count;
    };
    int frames = 0;
    while (hovering() < 5 && frames < 5000) {
        runFrame();
        ++frames;
    }
    ASSERT_EQ(hovering(), 5) << "after " << frames << " frames";
    int volleys = 0;
    for (int second = 0; second < 3; ++second) {
        for (int i = 0; i < 250; ++i) {
            runFrame();
            volleys += mScene->mEnemyShots.empty() ? 0 : 1;
        }
        // The ships, as drawn: one near each point of the V (a hover of 10 x 5
        // stays within 15 x 9 px of where it began).
        const auto drawn = centresOf(ship);
        ASSERT_EQ(drawn.size(), 5u);
        for (const auto& [x, y] : shape) {
            const bool near = std::any_of(drawn.begin(), drawn.end(), [&](const auto& centre) {
                return std::fabs(centre.first - x) <= 15 && std::fabs(centre.second - y) <= 9;
            });
            EXPECT_TRUE(near) << "no ship at " << x << ", " << y << " after " << second + 1 << " s";
        }
    }
    // The group of five was granted volleys.
    EXPECT_GT(volleys, 0);
    EXPECT_GT(centresOf(sprite("shot-blue-original")).size() + mScene->mEnemyShots.size(), 0u);
}

TEST_F(SceneEnemiesTest, EveryKindShotUntilDeadExplodesAndGoes)
{
    stage(R"(
        <enemy name="piramid-01" delay="0" duration="0.1" interval="1" health="30" speed="150" explosion="general-explosion2"/>
        <enemy name="piramid-02" delay="0" duration="0.1" interval="1" health="30" speed="150" weapon="shot-piramid" explosion="general-explosion2"/>
        <enemy name="piramid-03" delay="0" duration="0.1" interval="1" health="30" speed="150" weapon="shot-piramid" explosion="general-explosion2"/>
        <enemy name="piramid-05" delay="0" duration="0.1" interval="1" health="30" speed="150" explosion="general-explosion2"/>
        <enemy name="distract-ship" delay="0" duration="0.1" interval="1" health="20" speed="300" curve="distract-right" shape="stuff" sprite="distract-ship" explosion="distract-ship-explosion"/>
        <enemy name="distract-ship-red" delay="0" duration="0.1" interval="1" health="30" speed="150" weapon="shot-blue" explosion="distract-ship-explosion"/>
        <enemy name="distract-ship-random" delay="0" duration="0.1" interval="1" health="20" speed="150" sprite="distract-ship" explosion="distract-ship-explosion"/>
        <enemy name="linear-enemy" delay="0" duration="0.1" interval="1" health="20" speed="120" sprite="linear-enemy-01" weapon="shot-blue" explosion="general-explosion2"/>
        <enemy name="linear-hor-enemy" delay="0" duration="0.1" interval="1" health="20" speed="300" sprite="linear-enemy-01" weapon="shot-blue" shotDelay="1" explosion="general-explosion2"/>
        <enemy name="horiz-enemy" delay="0" duration="0.1" interval="1" health="20" speed="300" sprite="horiz-enemy-01" weapon="shot-blue" explosion="general-explosion2"/>
        <enemy name="stone" delay="0" duration="0.1" interval="1" health="20" sprite="stone-01" angle="90" scale="1"/>
        <enemy name="gnat" delay="0" duration="0.1" interval="1" health="40" speed="300" engine="gnat-engine" shotDelay="1"/>
    )");
    struct Watched
    {
        std::weak_ptr<AbstractEnemy> enemy;
        std::string kind;
        HTEXTURE texture;
    };
    std::vector<Watched> watched;
    std::set<std::string> exploded;
    for (int frame = 0; frame < 2500; ++frame) {
        runFrame();
        for (const auto& enemy : mScene->mEnemies) {
            const bool known = std::any_of(watched.begin(), watched.end(),
                                           [&](const Watched& w) { return w.enemy.lock() == enemy; });
            if (!known)
                watched.push_back({enemy, typeid(*enemy).name(), enemy->getTexture()});
        }
        // After a second the player shoots every ship on the screen.
        if (frame > 250) {
            for (const auto& enemy : mScene->mEnemies) {
                if (enemy->mX > 0 && enemy->mX < 1024 && enemy->mY > 0 && enemy->mY < 768)
                    mScene->addShot(new TestShot(enemy->mX, enemy->mY, 270, 0, 100));
            }
        }
        for (const Watched& w : watched) {
            // Gone, and its shards drawn from its picture in the same frame.
            if (w.enemy.expired() && quadsWith(w.texture) > 0)
                exploded.insert(w.kind);
        }
        if (frame > 300 && mScene->mEnemies.empty())
            break;
    }
    EXPECT_EQ(watched.size(), 12u);
    EXPECT_TRUE(mScene->mEnemies.empty());
    EXPECT_EQ(exploded.size(), 12u);
    for (const Watched& w : watched)
        EXPECT_TRUE(exploded.count(w.kind)) << w.kind << " left no explosion";
    EXPECT_GE(mScene->mBonusCreator.mRequests, 12);
}

}  // namespace

namespace {

TEST_F(SceneEnemiesTest, TheFirstMissionsWavesAllFly)
{
    EnemyShow::stage(*mScene);
    start();
    std::set<std::string> kinds;
    int most = 0;
    for (int frame = 0; frame < 145 * 250; ++frame) {
        try {
            runFrame();
        } catch (const gamefolder::FatalError&) {
            FAIL() << "at " << frame * 0.004f << " s: " << logMessages().back();
        }
        for (const auto& enemy : mScene->mEnemies)
            kinds.insert(typeid(*enemy).name());
        most = std::max(most, static_cast<int>(mScene->mEnemies.size()));
    }
    // Four pyramids, three distract ships, the linear, horizontal and hovering
    // enemies, stones and the gnat (the mission has no boss).
    EXPECT_EQ(kinds.size(), 12u);
    EXPECT_GT(most, 5);
    // Every look, sound and weapon of the waves is in the demo data.
    // (The Game's own line of each state change is not a complaint.)
    for (const std::string& message : logMessages())
        if (message.rfind("state: ", 0) != 0)
            ADD_FAILURE() << message;
}

}  // namespace
