/*
 * Checks a simple straight-flying shot: its movement, its end on a hit and its end beyond the
 * screen edge.
 */
#include "explosion_support.h"

#include "scene/testshot.h"

namespace {

using StandInTest = ExplosionTest;

TEST_F(StandInTest, TestShotFliesStraightAndVanishesOnHitOrOffScreen)
{
    TestShot shot(100.0f, 700.0f, 270.0f, 500.0f, 12.0f, "shell");
    EXPECT_FLOAT_EQ(shot.mDamage, 12.0f);
    EXPECT_EQ(shot.getClassName(), "TestShot");
    shot.process();
    shot.update(0.1f);
    EXPECT_NEAR(shot.mX, 100.0f, 1e-3);
    // An angle of 270 points up the screen: 500 * 0.1 = 50, so y falls from 700 to 650 and x
    // stays.
    EXPECT_NEAR(shot.mY, 650.0f, 1e-3);
    newScene();
    shot.render();
    ASSERT_EQ(calls().size(), 1u);

    shot.hit(nullptr);
    EXPECT_FALSE(shot.mActive);
    EXPECT_TRUE(shot.mDead);
    newScene();
    shot.render();
    EXPECT_TRUE(calls().empty()) << "gone at once";

    // It climbs 10 per step from y 50, so ten steps are enough to carry it past the top edge.
    TestShot away(100.0f, 50.0f, 270.0f, 1000.0f, 1.0f);
    for (int i = 0; i < 10 && !away.mDead; ++i)
        away.update(0.01f);
    EXPECT_TRUE(away.mDead) << "left the screen";
}

}  // namespace
