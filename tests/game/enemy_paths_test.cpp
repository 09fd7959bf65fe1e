// The behaviours that move the flying enemies: way points, wings, the flight
// away, straight flight and the curves into their formations.

#include "flyer_support.h"

#include "enemy/behaviour/curve.h"
#include "enemy/behaviour/expandwing.h"
#include "enemy/behaviour/flyawayfire.h"
#include "enemy/behaviour/linear.h"
#include "enemy/behaviour/waypoint.h"
#include "enemy/distractship.h"
#include "enemy/enemy.h"
#include "enemy/piramid01.h"
#include "helper/utilsxml.h"
#include "hge/hgeanim.h"

namespace {

class PathsTest : public FlyerTest
{
protected:
    std::shared_ptr<Enemy> makeEnemy(float speed)
    {
        auto enemy = std::make_shared<Enemy>();
        enemy->setSprite("ship-40x20");
        enemy->setSpeed(speed);
        return enemy;
    }
};

TEST_F(PathsTest, OneWayPointIsFlownWaitedAtAndFinished)
{
    auto enemy = makeEnemy(200);
    enemy->mMayShoot = true;
    enemy->addBehaviour(std::make_unique<WayPoint>(enemy.get(), false, false,
                                                   std::vector<WayPointRecord>{WayPointRecord(300, 200, 1.0f)}));
    // Straight over the point, just above the screen, nose down.
    EXPECT_FLOAT_EQ(enemy->mX, 300);
    EXPECT_FLOAT_EQ(enemy->mY, -10);
    EXPECT_FLOAT_EQ(enemy->mAngle, 90);
    EXPECT_EQ(enemy->mState, 0);
    EXPECT_EQ(enemy->getBehaviourName(), "waypoint");

    // 210 px at 200 px/s.
    run(*enemy, 1.04f);
    EXPECT_FALSE(enemy->mWaiting);
    run(*enemy, 0.04f);
    EXPECT_TRUE(enemy->mWaiting);
    EXPECT_EQ(enemy->mState, 0);
    EXPECT_NEAR(enemy->mY, 200, 2);
    const float x = enemy->mX;
    const float y = enemy->mY;
    run(*enemy, 0.9f);
    EXPECT_TRUE(enemy->mWaiting);
    EXPECT_TRUE(enemy->hasBehaviours());
    EXPECT_FLOAT_EQ(enemy->mX, x);
    EXPECT_FLOAT_EQ(enemy->mY, y);
    EXPECT_TRUE(enemy->mMayShoot);
    run(*enemy, 0.12f);
    EXPECT_FALSE(enemy->mWaiting);
    EXPECT_FALSE(enemy->mMayShoot);
    EXPECT_FALSE(enemy->hasBehaviours());
}

TEST_F(PathsTest, HeadingSetsTheBankingStateAndCyclingNeverEnds)
{
    auto enemy = makeEnemy(400);
    enemy->setPosition(500, 100);
    enemy->addBehaviour(std::make_unique<WayPoint>(
        enemy.get(), true, true, std::vector<WayPointRecord>{WayPointRecord(700, 100, 0.1f), WayPointRecord(300, 100, 0.1f)}));
    EXPECT_EQ(enemy->mState, 1);  // heading right
    run(*enemy, 0.45f);
    run(*enemy, 0.2f);
    EXPECT_EQ(enemy->mState, 2);  // back to the left
    run(*enemy, 5);
    EXPECT_TRUE(enemy->hasBehaviours());
    EXPECT_GE(enemy->mX, 298);
    EXPECT_LE(enemy->mX, 702);
}

TEST_F(PathsTest, WanderingStaysAboveTheLowerScreen)
{
    auto enemy = makeEnemy(600);
    enemy->addBehaviour(
        std::make_unique<WayPoint>(enemy.get(), false, false, std::vector<WayPointRecord>{}));
    auto* wander = static_cast<WayPoint*>(enemy->frontBehaviour());
    for (int i = 0; i < 200; ++i) {
        step(*enemy, 0.02f);
        EXPECT_LE(wander->targetY(), 400);
        EXPECT_GE(wander->targetX(), 40);
        EXPECT_LE(wander->targetX(), 984);
    }
    EXPECT_TRUE(enemy->hasBehaviours());
}

TEST_F(PathsTest, WingsPlayOnceAndTheFlightAwayFiresOnce)
{
    auto pyramid = std::make_shared<Piramid01>(100, 10);
    pyramid->clearBehaviours();
    hgeAnimation* wings = pyramid->mStateAnimations.at(3).get();
    pyramid->addBehaviour(std::make_unique<ExpandWing>(pyramid.get(), wings));
    pyramid->addBehaviour(std::make_unique<FlyAwayFire>(pyramid.get(), wings, wings->GetFrames(), 150.0f));
    pyramid->setPosition(300, 100);
    // The fire line is not reached before the wings are out.
    run(*pyramid, 0.5f);
    EXPECT_TRUE(wings->IsPlaying());
    run(*pyramid, 0.2f);
    EXPECT_EQ(pyramid->mState, 4);
    EXPECT_EQ(pyramid->getBehaviourName(), "");
    int grants = 0;
    for (int i = 0; i < 500; ++i) {
        pyramid->process();
        grants += pyramid->mMayShoot ? 1 : 0;
        pyramid->update(0.004f);
    }
    EXPECT_EQ(grants, 1);
    EXPECT_GT(pyramid->mY, 150);
}

TEST_F(PathsTest, LinearStartsAboveTheScreenAndNeverEnds)
{
    auto enemy = makeEnemy(100);
    for (int i = 0; i < 20; ++i) {
        Linear linear(enemy.get(), 90);
        EXPECT_GE(enemy->mX, 40);
        EXPECT_LE(enemy->mX, 984);
        EXPECT_FLOAT_EQ(enemy->mY, -20);
        linear.update(0.5f);
        EXPECT_NEAR(enemy->mY, 30, 1e-3);
        EXPECT_FALSE(linear.isFinished());
    }
}

TEST_F(PathsTest, CurvesEndInTheirFormation)
{
    auto ship = std::make_shared<DistractShip>("distract-ship", 400, 10);
    bool cycle = false;
    bool rotate = false;
    auto curve = std::make_unique<Curve>(ship.get(), false, Utils::loadCurve("14\\line", cycle, rotate));
    curve->mSlot = 4;
    curve->setShape("three");
    // Slot 4 of three points: two widths + 20 right of the last.
    EXPECT_FLOAT_EQ(curve->path().formation().x, 300 + 2 * (40 + 20));
    EXPECT_FLOAT_EQ(curve->path().formation().y, 70);
    EXPECT_FALSE(ship->mFlyBack);
    curve->setShape("V");
    EXPECT_TRUE(ship->mFlyBack);
    // A shape that does not say leaves the flag as it was.
    ship->mFlyBack = false;
    curve->setShape("one");
    EXPECT_FALSE(ship->mFlyBack);

    auto* flown = curve.get();
    flown->setShape("stuff");
    ship->addBehaviour(std::move(curve));
    run(*ship, 5);
    // The last sample of the line, then the hover there (an ellipse of
    // 2 x 6.4 by 2 x 3.2 px from where it stopped, within 2 px of the sample).
    EXPECT_EQ(ship->getBehaviourName(), "ellipse");
    EXPECT_NEAR(ship->mY, 100, 9);
    EXPECT_NEAR(ship->mX, 100 + 600 * 0.975f, 15);
}

}  // namespace
