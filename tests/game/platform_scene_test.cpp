// The demo installations on the test scene, from the game folder's own
// description files: what they are made of, and what the frames draw.
#include "demo_scene_support.h"

#include "enemy/part/abstractpart.h"
#include "enemy/temporaryenemy.h"
#include "entity/entity.h"
#include "levelworld.h"
#include "platform/abstractplatform.h"
#include "platform/platform.h"
#include "platform/platform1.h"
#include "platform/platformaction.h"
#include "platform/platformrotate.h"
#include "platform/spray.h"
#include "scene/platformshow.h"
#include "weapon/abstractweapon.h"

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

class PlatformSceneTest : public DemoSceneTest
{
protected:
    void stage()
    {
        PlatformShow::stage(*mScene);
        start();
    }

    AbstractPlatform* platformAt(std::size_t index) const
    {
        auto it = mScene->mPlatforms.begin();
        std::advance(it, index);
        return *it;
    }

    void runFor(float seconds)
    {
        const int frames = static_cast<int>(seconds / PlatformShow::kFrameTime + 0.5f);
        for (int i = 0; i < frames; ++i)
            runFrame();
    }
};

TEST_F(PlatformSceneTest, TheDemoFilesBuildTheirInstallations)
{
    stage();
    ASSERT_EQ(mScene->mPlatforms.size(), 6u);
    const std::type_index types[] = {typeid(Platform), typeid(Platform1), typeid(PlatformRotate),
                                     typeid(Spray),    typeid(Platform),  typeid(PlatformAction)};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(std::type_index(typeid(*platformAt(i))), types[i]) << i;

    AbstractPlatform* plain = platformAt(0);
    ASSERT_NE(plain->findPart("body"), nullptr);
    ASSERT_NE(plain->findPart("gun"), nullptr);
    EXPECT_TRUE(plain->findPart("gun")->hasWeapons());
    const PlatformPartRecord* body = plain->findPartRecord("body");
    EXPECT_FALSE(body->mAfterTexture.empty());
    EXPECT_FALSE(body->mFires.empty());
    EXPECT_NE(body->mBonus, nullptr);
    EXPECT_FALSE(body->mPart->mExplosionName.empty());

    AbstractPlatform* shielded = platformAt(1);
    EXPECT_TRUE(shielded->findPart("gun")->mShielded);
    EXPECT_NE(shielded->findPart("red1"), nullptr);
    EXPECT_NE(shielded->findPart("red2"), nullptr);
    EXPECT_FALSE(shielded->findPart("border-gun")->mVisible);
    ASSERT_EQ(shielded->getExplosionZones().size(), 1u);
    std::vector<std::string> actions;
    for (const auto& [name, listener] : shielded->getExplosionZones().front().mZoneActions)
        actions.push_back(name);
    EXPECT_EQ(actions, (std::vector<std::string>{"turn-off-shield", "explode-gun"}));

    EXPECT_NE(platformAt(2)->findPart("body"), nullptr);
    ASSERT_NE(platformAt(3)->findAnimation("spray-fire"), nullptr);
    EXPECT_FALSE(platformAt(3)->getProperty("angleFire", true).empty());
    EXPECT_GT(platformAt(5)->mWidth, 0.0f);
    EXPECT_GT(platformAt(5)->mHeight, 0.0f);
}

TEST_F(PlatformSceneTest, InstallationsScrollFireAndLeaveAWreckWithFires)
{
    stage();
    LevelWorld::instance()->mAutoGenerate = true;
    runFor(4.0f);

    // Every installation has scrolled down to its place.
    for (std::size_t i = 0; i < PlatformShow::layout().size(); ++i)
        EXPECT_NEAR(platformAt(i)->mY, PlatformShow::layout()[i].y, 0.5f) << i;
    // Each deck is drawn where its installation stands.
    const HTEXTURE deck = sprite("platform-deck");
    int decks = 0;
    for (const hgetest::DrawCall& call : calls()) {
        if (call.tex != deck)
            continue;
        ++decks;
        EXPECT_TRUE(call.v[0].x == platformAt(0)->mX || call.v[0].x == platformAt(4)->mX);
    }
    EXPECT_EQ(decks, 2);
    // The guns have fired at the ship, and their shots are drawn.
    EXPECT_FALSE(mScene->mEnemyShots.empty());
    EXPECT_GT(quadsWith(sprite("shot-red")), 0);
    // The first platform's bunker broke at 2 s: its wreck is drawn, its
    // fires burn, and its explosions went to the scene.
    EXPECT_EQ(platformAt(0)->findPart("body"), nullptr);
    EXPECT_EQ(quadsWith(sprite("platform-wreck")), 1);
    EXPECT_EQ(quadsWith(sprite("platform-body")), 2);  // the second plain platform's and the shielded one's
    EXPECT_EQ(platformAt(0)->getEffects().size(), 2u);
    EXPECT_EQ(mScene->mBonuses.size(), 1u);
    // The trigger entered the screen and stopped the random enemies.
    EXPECT_FALSE(LevelWorld::instance()->mAutoGenerate);
}

}  // namespace
