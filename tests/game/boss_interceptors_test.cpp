// The black interceptors of mission 10, from the demo files: the light
// interceptor's flap, lamps, sphere, volley and rockets, and the plain one's
// capture by a black hole.

#include "last_enemy_support.h"

#include "enemy/interceptorblack.h"
#include "enemy/interceptorblacklight.h"
#include "entity/entity.h"
#include "helper/enemycreator.h"
#include "hge/hgeanim.h"
#include "modifier/modifier.h"

#include <string>
#include <vector>

namespace {

class InterceptorBlackLightTest : public LastEnemyTest
{
protected:
    InterceptorBlackLightTest() { mResourceFile = "data\\config\\levels\\level-10-resource.xml"; }

    std::shared_ptr<InterceptorBlackLight> make()
    {
        EnemyDescription description = wave("interceptor-black-light.xml", 20, 120);
        description.mCurve = "10\\ibl-patrol";
        auto light = std::dynamic_pointer_cast<InterceptorBlackLight>(EnemyCreator::createEnemies(description).front());
        mScene->addEnemy(light);
        return light;
    }

    static bool shown(const InterceptorBlackLight& light, const char* key) { return light.piece(key)->mVisible; }

    // The flap modifiers on the upper wings, and whether one reports.
    static int flaps(const InterceptorBlackLight& light, bool& reported)
    {
        int count = 0;
        reported = false;
        for (const char* wing : {"wing-left-up", "wing-right-up"}) {
            const AbstractPart* part = light.findPart(wing);
            if (!part)
                continue;
            for (Modifier* modifier : part->allModifiers()) {
                if (modifier->getName() == "rotationlimitmodifier") {
                    ++count;
                    reported = reported || modifier->getId() == "play-anim";
                }
            }
        }
        return count;
    }
};

// One cycle: two 40-degree swings at 30 degrees a second (2.67 s), the
// lamps at 1, 2 and 2.5 s, the volley at 3.1 s, the next flap 1 s later.
TEST_F(InterceptorBlackLightTest, OneCycleLightsTheLampsGrowsTheSphereAndFiresEverything)
{
    auto light = make();
    bool reported = false;
    ASSERT_EQ(flaps(*light, reported), 2);
    EXPECT_TRUE(reported);
    const float flap = 80.0f / 30.0f;
    runSeconds(flap + 0.1f);
    EXPECT_TRUE(shown(*light, "light-up-left"));
    EXPECT_TRUE(shown(*light, "light-up-right"));
    EXPECT_FALSE(shown(*light, "light-down-left1"));
    runSeconds(1.0f);
    EXPECT_TRUE(shown(*light, "light-down-left1"));
    EXPECT_TRUE(shown(*light, "light-down-right1"));
    EXPECT_TRUE(shown(*light, "sphere"));
    EXPECT_FALSE(shown(*light, "light-down-right2"));
    runSeconds(1.6f);
    for (const char* key : {"light-down-left2", "light-down-left3", "light-down-right2", "light-down-right3"})
        EXPECT_TRUE(shown(*light, key)) << key;
    // The sphere and the lamps are drawn over the parts.
    runFrame();
    EXPECT_GT(quadsWith(sprite("int-black-light-sphere")), 0);
    EXPECT_GT(quadsWith(sprite("ibl-light-down-left3")), 0);
    const std::size_t before = enemyShots();
    runSeconds(0.6f);
    // Three lamp shots a side and the sphere's.
    EXPECT_EQ(enemyShots() - before, 7u);
    EXPECT_FALSE(shown(*light, "sphere"));
    runSeconds(1.0f);
    for (const char* key : {"light-up-left", "light-down-right1", "light-down-right3"})
        EXPECT_FALSE(shown(*light, key)) << key;
    EXPECT_EQ(flaps(*light, reported), 2);
    EXPECT_TRUE(reported);
}

TEST_F(InterceptorBlackLightTest, WithOnlyTheRightLowerWingTheFirstFrameLightsOneLamp)
{
    auto light = make();
    light->removePart("wing-left-down");
    light->onAction("first-frame");
    EXPECT_TRUE(shown(*light, "light-down-right1"));
    EXPECT_FALSE(shown(*light, "light-down-left1"));
    EXPECT_FALSE(shown(*light, "sphere"));
}

// A side whose upper wing is gone does not flap; the other carries the
// event, so the cycle goes on.
TEST_F(InterceptorBlackLightTest, AMissingUpperWingLeavesTheFlapToTheOtherSide)
{
    auto light = make();
    light->findPart("wing-right-up")->removeAllModifiers();
    light->removePart("wing-left-up");
    light->start();
    bool reported = false;
    EXPECT_EQ(flaps(*light, reported), 1);
    EXPECT_TRUE(reported);
}

// Both lower wings lost: no flap, no lamps or volleys; each upper wing's
// rockets from 1.5 s on, every 4 s.
TEST_F(InterceptorBlackLightTest, LosingBothLowerWingsStopsTheCycleAndStartsTheRockets)
{
    auto light = make();
    runSeconds(3.0f);
    light->findPart("wing-left-down")->mHealth = -1.0f;
    light->findPart("wing-right-down")->mHealth = -1.0f;
    runFrame();
    ASSERT_FALSE(light->hasPart("wing-left-down"));
    EXPECT_FALSE(shown(*light, "light-down-left1"));
    EXPECT_FLOAT_EQ(timer(*light, "fire-rocket-left"), 1.5f);
    EXPECT_FLOAT_EQ(timer(*light, "fire-rocket-right"), 1.5f);
    light->removeModifierById("fire");
    light->removeModifierById("initBehaviour");
    // Hovering on the screen, where its shots live.
    light->setPosition(512.0f, 300.0f);
    light->start();
    bool reported = false;
    EXPECT_EQ(flaps(*light, reported), 0);
    // Shots leave the screen: count each launch in a short window.
    runSeconds(1.45f);
    std::size_t before = enemyShots();
    runSeconds(0.1f);
    EXPECT_EQ(enemyShots() - before, 2u);
    EXPECT_FLOAT_EQ(timer(*light, "fire-rocket-left"), 4.0f);
    runSeconds(3.8f);
    before = enemyShots();
    runSeconds(0.2f);
    EXPECT_EQ(enemyShots() - before, 2u);
    EXPECT_FALSE(shown(*light, "sphere"));
}

TEST_F(InterceptorBlackLightTest, AFadeHidesItsPieceInItsOwnMap)
{
    auto light = make();
    for (const char* key : {"sphere", "light-up-left", "light-down-left2", "light-up-right"}) {
        light->piece(key)->mVisible = true;
        light->onFadeFinished(key);
        EXPECT_FALSE(shown(*light, key)) << key;
    }
}

// A black hole catches the plain interceptor, never the light one.
TEST_F(InterceptorBlackLightTest, OnlyThePlainInterceptorFallsIntoABlackHole)
{
    auto light = make();
    light->onBlackHole(500.0f, 400.0f);
    EXPECT_EQ(light->findBehaviour("wayblackhole"), nullptr);
    EnemyDescription plainWave = wave("interceptor-black.xml", 10, 200);
    auto plain = std::dynamic_pointer_cast<InterceptorBlack>(EnemyCreator::createEnemies(plainWave).front());
    ASSERT_NE(plain, nullptr);
    plain->onBlackHole(500.0f, 400.0f);
    EXPECT_NE(plain->findBehaviour("wayblackhole"), nullptr);
}

}  // namespace

namespace {

// The plain interceptor's shell breaks, then its body, and it is gone.
TEST_F(InterceptorBlackLightTest, ThePlainInterceptorIsShotDown)
{
    EnemyDescription plainWave = wave("interceptor-black.xml", 4, 200);
    auto plain = std::dynamic_pointer_cast<InterceptorBlack>(EnemyCreator::createEnemies(plainWave).front());
    mScene->addEnemy(plain);
    plain->removeAllModifiers();
    plain->setPosition(500.0f, 300.0f);
    runFrame();
    for (int i = 0; i < 40 && !plain->mDead; ++i) {
        auto shot = shotAt(500.0f, 300.0f, 1.0f);
        plain->hitBy(shot.get());
        runFrame();
    }
    EXPECT_TRUE(plain->mDead) << plain->mHealth << " " << plain->getParts().size();
}

}  // namespace

namespace {

// An upper wing shot off mid-flap takes its flap with it (nothing turns a
// deleted part) and hands the lamps' event to the other wing.
TEST_F(InterceptorBlackLightTest, AnUpperWingLostMidFlapHandsOverTheEvent)
{
    auto light = make();
    runSeconds(1.0f);
    light->findPart("wing-left-up")->mHealth = -1.0f;
    runSeconds(2.0f);
    ASSERT_FALSE(light->hasPart("wing-left-up"));
    EXPECT_TRUE(shown(*light, "light-up-right"));
}

}  // namespace
