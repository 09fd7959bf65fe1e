/*
 * Drives a black hole weapon frame by frame through its life: flight up, growth, pull, shrinking
 * and fade. A hit, or reaching the stop line, moves it from flight to the "increase" phase, so
 * most tests call hit(nullptr) to skip the flight. Pulling is seen from outside, by the modifier
 * left on a shot or the behaviour left on an enemy. The fixture keeps one shot list handed to the
 * hole and one installed in the level, which tells the explicit target from the default.
 */
#include "weapon_support.h"

#include "enemy/enemy.h"
#include "levelworld.h"
#include "weapon/blackhole.h"

#include <memory>

namespace {

class BlackHoleTest : public ShotFixture
{
protected:
    void SetUp() override
    {
        ShotFixture::SetUp();
        loadArt();
        LevelWorld::instance()->mEnemyShots = &mWorldShots;
    }

    void TearDown() override
    {
        // Both lists hold raw pointers made with new in the tests, so they are freed here; enemies
        // are shared pointers and need no such step.
        for (WeaponList* list : {&mShots, &mWorldShots}) {
            for (AbstractWeapon* shot : *list)
                delete shot;
            list->clear();
        }
        LevelWorld::instance()->clearLevel();
        ShotFixture::TearDown();
    }

    static bool pulled(const AbstractWeapon& shot)
    {
        return shot.findModifierById("invisible-weapon-black-hole") != nullptr;
    }

    EnemyList mEnemies;
    WeaponList mShots;
    WeaponList mWorldShots;
};

TEST_F(BlackHoleTest, FliesUpAndStopsJustBelowTheLine)
{
    BlackHole hole(500.0f, 700.0f, 270.0f);
    EXPECT_EQ(hole.mKind, 48);
    EXPECT_FLOAT_EQ(hole.mSpeed, 900.0f) << "until the creator sets the description's";
    EXPECT_FLOAT_EQ(hole.mWidth, 256.0f);
    EXPECT_FLOAT_EQ(hole.getRenderScale(), 0.1f);
    EXPECT_EQ(hole.getPhase(), "");
    int frames = 0;
    while (hole.mSpeed > 0.0f && frames < 100) {
        frame(hole, 0.05f);
        ++frames;
    }
    // At 900 px/s a 0.05 s step is 45 px: ten steps reach 250 and an eleventh would land on 205,
    // so exactly 241 means the last step is cut at the line.
    EXPECT_FLOAT_EQ(hole.mY, 241.0f) << "whatever its speed";
    EXPECT_FALSE(hole.mDead);
    EXPECT_EQ(hole.getPhase(), "increase");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"black-hole"});

    // A hit where it stands starts nothing new.
    hole.hit(nullptr);
    EXPECT_EQ(soundsPlayed().size(), 1u);
}

TEST_F(BlackHoleTest, HitOnTheWayStopsItThere)
{
    BlackHole hole(500.0f, 700.0f, 270.0f);
    frame(hole, 0.1f);
    hole.hit(nullptr);
    const float y = hole.mY;
    frame(hole, 0.1f);
    EXPECT_FLOAT_EQ(hole.mY, y);
    EXPECT_GT(y, 241.0f);
    EXPECT_EQ(hole.getPhase(), "increase");
}

TEST_F(BlackHoleTest, PullsFromTheEndOfItsGrowthUntilShortlyBeforeItClosesThenFades)
{
    auto enemy = std::make_shared<Enemy>();
    enemy->setPosition(100.0f, 100.0f);
    mEnemies.push_back(enemy);
    BlackHole hole(500.0f, 300.0f, 270.0f);
    hole.mEnemies = &mEnemies;
    hole.mEnemyShots = &mShots;
    hole.hit(nullptr);

    // Each pass a fresh enemy shot is fired: the pass that follows catches it.
    const float dt = 0.004f;
    float clock = 0.0f;
    float firstPull = -1.0f;
    float lastPull = -1.0f;
    float enemyPulled = -1.0f;
    while (!hole.mDead && clock < 6.0f) {
        // A caught shot may keep its modifier, so only a new one shows whether the hole is pulling
        // in this very pass.
        auto* shot = new AbstractWeapon();
        shot->setPosition(900.0f, 700.0f);
        mShots.push_back(shot);
        hole.process();
        if (pulled(*shot)) {
            if (firstPull < 0.0f)
                firstPull = clock;
            lastPull = clock;
        }
        if (enemyPulled < 0.0f && enemy->findBehaviour("wayblackhole"))
            enemyPulled = clock;
        hole.update(dt);
        clock += dt;
    }
    EXPECT_NEAR(firstPull, 2.1f / 11.0f, 2 * dt) << "once the vortex has grown from 0.1 past 2.2";
    EXPECT_NEAR(enemyPulled, firstPull, dt);
    EXPECT_NEAR(lastPull, firstPull + 2.7f, 2 * dt);
    EXPECT_NEAR(clock, firstPull + 3.0f + 255.0f / 170.0f, 3 * dt) << "then it fades for about 1.5 s";
    EXPECT_TRUE(hole.mDead);
    EXPECT_TRUE(mWorldShots.empty());
}

TEST_F(BlackHoleTest, WithoutAnEnemyListItPullsTheLevelsShots)
{
    auto* shot = new AbstractWeapon();
    shot->setPosition(100.0f, 100.0f);
    mWorldShots.push_back(shot);
    BlackHole hole(500.0f, 300.0f, 270.0f);
    hole.hit(nullptr);
    // 60 steps of 0.004 s make 0.24 s, past the roughly 0.19 s of growth before pulling starts.
    for (int i = 0; i < 60; ++i)
        frame(hole, 0.004f);
    EXPECT_TRUE(pulled(*shot)) << "the shots default to the level's enemy shots";
}

TEST_F(BlackHoleTest, VortexGrowsThenShrinksAndFadesAsItIsDrawn)
{
    BlackHole hole(500.0f, 300.0f, 270.0f);
    hole.hit(nullptr);
    float largest = 0.0f;
    int alphaAtEnd = 255;
    while (!hole.mDead) {
        frame(hole, 0.01f);
        largest = std::max(largest, hole.getRenderScale());
        newScene();
        hole.render();
        ASSERT_EQ(calls().size(), 1u);
        const hgetest::DrawCall& call = calls().front();
        EXPECT_NEAR(call.v[2].x - call.v[0].x, 10.0f * hole.getRenderScale(), 0.05f)
            << "the 10 px test frame drawn at the vortex's scale";
        // Alpha is the top byte of the colour. The pass that kills the hole is still drawn, so the
        // last value kept is from its final frame.
        alphaAtEnd = static_cast<int>(call.v[0].col >> 24);
    }
    EXPECT_GT(largest, 2.2f);
    // Growing 11 per second adds 0.11 a step: 2.19 after 19 steps, then 2.30, the first value past
    // 2.2.
    EXPECT_LT(largest, 2.32f);
    EXPECT_LT(alphaAtEnd, 3);
}

}  // namespace
