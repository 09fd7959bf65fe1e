/*
 * Steps enemies by hand through the ellipse hover and the pull into a black hole. An enemy owns
 * its behaviours in a queue whose front one moves it, so the tests keep plain pointers to ask a
 * behaviour about itself. suckIntoBlackHole replaces the whole queue, whereas onBlackHole leaves
 * the enemy alone when a pull is already queued at any place.
 */
#include "enemy_support.h"

#include "enemy/behaviour/ellipseway.h"
#include "enemy/behaviour/wayblackhole.h"
#include "enemy/enemy.h"

#include <memory>

namespace {

using BehaviourTest = EnemyTest;

// Runs the enemy's frames (logic, then update) for the given seconds.
void run(Enemy& enemy, float seconds, float dt = 0.01f)
{
    // The loop ends half a step early because t gathers rounding errors: 1 s at 0.01 must give 100
    // steps, not 101.
    for (float t = 0.0f; t < seconds - dt / 2.0f; t += dt) {
        enemy.process();
        enemy.update(dt);
    }
}

TEST_F(BehaviourTest, EllipseHoversAroundWhereTheOwnerStands)
{
    Enemy enemy;
    enemy.setPosition(500.0f, 300.0f);
    auto hover = std::make_unique<EllipseWay>(&enemy, 30.0f, 10.0f);
    EXPECT_EQ(hover->getName(), "ellipse");
    EllipseWay* ellipse = hover.get();
    enemy.addBehaviour(std::move(hover));

    // x - x0 = 30 / w * sin(wt), y - y0 = 10 / w * (1 - cos(wt)), w = pi / 2.
    run(enemy, 1.0f);
    // After 1 s wt is a quarter turn, so the sine and 1 - cosine are both 1: 19.1 px across and
    // 6.4 px down.
    EXPECT_NEAR(enemy.mX, 500.0f + 60.0f / 3.14159f, 0.3f);
    EXPECT_NEAR(enemy.mY, 300.0f + 20.0f / 3.14159f, 0.3f);
    run(enemy, 3.0f);
    EXPECT_NEAR(enemy.mX, 500.0f, 0.5f) << "one round takes 4 s";
    EXPECT_NEAR(enemy.mY, 300.0f, 0.5f);
    EXPECT_EQ(enemy.mAngle, 0.0f) << "the owner's own angle is left alone";
    EXPECT_FALSE(ellipse->isFinished());

    // Moved elsewhere, it hovers from there on.
    enemy.setPosition(100.0f, 100.0f);
    enemy.mAngle = 90.0f;
    ellipse->start();
    run(enemy, 1.0f);
    // With the owner's angle at 90 the round is mirrored in x: 19.1 px to the left this time.
    EXPECT_NEAR(enemy.mX, 100.0f - 60.0f / 3.14159f, 0.3f);
    EXPECT_NEAR(enemy.mY, 100.0f + 20.0f / 3.14159f, 0.3f);
}

TEST_F(BehaviourTest, BlackHolePullsShrinksBurstsAndRemoves)
{
    Enemy enemy;
    enemy.setPosition(500.0f, 200.0f);
    enemy.mMayShoot = true;
    enemy.mWaiting = true;
    enemy.addBehaviour(std::make_unique<EllipseWay>(&enemy, 30.0f, 10.0f));
    enemy.suckIntoBlackHole(500.0f, 400.0f);
    ASSERT_EQ(enemy.getBehaviourName(), "wayblackhole");
    EXPECT_EQ(enemy.findBehaviour("ellipse"), nullptr) << "the queue is replaced";
    EXPECT_EQ(enemy.mSpeed, 300.0f);
    EXPECT_FALSE(enemy.mMayShoot);
    EXPECT_FALSE(enemy.mWaiting);
    auto* hole = static_cast<WayBlackHole*>(enemy.frontBehaviour());

    // Within 256 px from the start: the scale falls by 1.2 per second and
    // the burst starts once it is below 0.07, after about 0.78 s.
    float t = 0.0f;
    while (!hole->hasBurst() && t < 2.0f) {
        run(enemy, 0.01f);
        t += 0.01f;
    }
    // The scale has 0.93 to lose at 1.2 per second, which takes 0.775 s.
    EXPECT_NEAR(t, 0.78f, 0.015f);
    EXPECT_LT(enemy.mScale, 0.07f);
    EXPECT_GE(enemy.mScale, 0.0f);
    EXPECT_NEAR(enemy.mY, 400.0f, 4.0f) << "it homes on the hole";
    EXPECT_FALSE(enemy.mDead);
    while (!enemy.mDead && t < 10.0f) {
        run(enemy, 0.01f);
        t += 0.01f;
    }
    EXPECT_TRUE(enemy.mDead) << "removed once the burst has died out";
    EXPECT_LT(t, 10.0f);
    // Removal goes through mDead; the pull does not report itself finished even now.
    EXPECT_FALSE(hole->isFinished());
}

TEST_F(BehaviourTest, ASecondBlackHoleQueuesNothingWhileOneIsQueuedAnywhere)
{
    Enemy enemy;
    enemy.setPosition(100.0f, 100.0f);
    // The pull waits behind a hover: it still counts.
    enemy.addBehaviour(std::make_unique<EllipseWay>(&enemy, 1.0f, 1.0f));
    enemy.addBehaviour(std::make_unique<WayBlackHole>(&enemy, false,
                                                      std::vector<WayPointRecord>{WayPointRecord(300.0f, 300.0f, 0.0f)}));
    enemy.mMayShoot = true;
    enemy.onBlackHole(700.0f, 700.0f);
    EXPECT_EQ(enemy.getBehaviourName(), "ellipse");
    auto* pull = static_cast<WayBlackHole*>(enemy.findBehaviour("wayblackhole"));
    ASSERT_NE(pull, nullptr);
    EXPECT_EQ(pull->getTargetX(), 300.0f);
    // Set again so that the second call is judged by itself: had it begun a new pull, the flag
    // would be cleared.
    enemy.mMayShoot = true;
    enemy.onBlackHole(700.0f, 700.0f);
    EXPECT_TRUE(enemy.mMayShoot) << "nothing changed";
}

}  // namespace
