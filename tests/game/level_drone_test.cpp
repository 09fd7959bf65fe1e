/*
 * Checks the pair of drones that escorts the pointer: where they stand, how they drift when the
 * pointer rests, and how they are drawn. A mouse event goes into the input queue, the top state's
 * GUI logic takes it in, and the pair's logic then places both drones before each is updated. The
 * fixture owns the pair and the shot and enemy lists it is created with, so every test drives the
 * drones through the same steps.
 */
#include "level_support.h"
#include "gui_input.h"

#include "game.h"
#include "helper/property.h"
#include "level/dronepair.h"
#include "level/dronewar.h"
#include "state/basestate.h"

#include <guichan/gui.hpp>

#include <cmath>
#include <tuple>

namespace {

// A screen whose GUI input tells the drones where the pointer is.
class PointerState : public BaseState
{
public:
    void enter() override {}
    void leave() override {}
    void update(float) override {}
    void render() override {}
    void logic() override { mGui->logic(); }
};

class DroneTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        loadShipAndHudArt();
        // Must be on the stack before the first pass, which calls logic() on the top state.
        Game::instance()->changeState(nullptr, nullptr, new PointerState());
        DronePair::createPair(mPair, &mShots, &mEnemies);
    }
    void TearDown() override
    {
        // The drones go first, while the game set up by the base fixture still stands.
        mPair.mLeft.reset();
        mPair.mRight.reset();
        LevelTest::TearDown();
    }

    void pointTo(float x, float y)
    {
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
        runFrames(1, 0.01f, [&](float dt) { pass(dt); });
    }

    // The order matters: the GUI must have the new pointer position before the pair's logic reads
    // it, or the drones would lag a frame behind.
    void pass(float dt)
    {
        Game::instance()->getTopState()->logic();
        DronePair::logic(mPair);
        mPair.mLeft->update(dt);
        mPair.mRight->update(dt);
    }

    DronePair mPair;
    WeaponList mShots;
    EnemyList mEnemies;
};

TEST_F(DroneTest, DronesFlyBesideThePointerWithinTheirLimits)
{
    // Limits of the test folder: left drone -60..700, right drone 200..900.
    const std::tuple<float, float, float, float> cases[] = {
        {300.0f, 200.0f, 278.0f, 472.0f},
        {10.0f, 100.0f, -12.0f, 200.0f},
        {1000.0f, 600.0f, 700.0f, 900.0f},
    };
    // Unclamped, the left drone stands at x - 22 and the right one at x + 172. For x = 10 that
    // gives -12 and 182, and the right limit lifts 182 to 200; for x = 1000, 978 and 1172 are cut
    // to 700 and 900.
    for (const auto& [x, y, left, right] : cases) {
        pointTo(x, y);
        EXPECT_FLOAT_EQ(mPair.mLeft->mX, left) << x;
        EXPECT_FLOAT_EQ(mPair.mRight->mX, right) << x;
        EXPECT_FLOAT_EQ(mPair.mLeft->mY, y + 58.0f);
        EXPECT_FLOAT_EQ(mPair.mRight->mY, y + 58.0f);
    }
    EXPECT_TRUE(mPair.mLeft->mLeftSide);
    EXPECT_FALSE(mPair.mRight->mLeftSide);
    EXPECT_EQ(mPair.mLeft->mKind, "war");
}

TEST_F(DroneTest, AStillDroneDriftsSlowlyNearItsRestingPoint)
{
    pointTo(400.0f, 300.0f);
    float maxOffset = 0.0f;
    float previousX = mPair.mLeft->mHoverOffsetX;
    float previousY = mPair.mLeft->mHoverOffsetY;
    float fastest = 0.0f;
    runFrames(1000, 0.01f, [&](float dt) {
        pass(dt);
        const DroneWar& drone = *mPair.mLeft;
        // Distance moved in this frame; divided by dt it is a speed, so 0.02 in 0.01 s counts as 2
        // per second.
        const float step = std::hypot(drone.mHoverOffsetX - previousX, drone.mHoverOffsetY - previousY);
        fastest = std::max(fastest, step / dt);
        previousX = drone.mHoverOffsetX;
        previousY = drone.mHoverOffsetY;
        maxOffset = std::max({maxOffset, std::fabs(drone.mHoverOffsetX), std::fabs(drone.mHoverOffsetY)});
        EXPECT_LE(std::fabs(drone.mHoverX - drone.mRestX), 4.0f);
        EXPECT_LE(std::fabs(drone.mHoverY - drone.mRestY), 4.0f);
    });
    EXPECT_NEAR(fastest, 2.0f, 0.01f);
    EXPECT_GT(maxOffset, 0.0f);
    EXPECT_LE(maxOffset, 4.5f);
    // Nothing is ever fired or aimed.
    EXPECT_TRUE(mShots.empty());
    EXPECT_FLOAT_EQ(mPair.mLeft->mAngle, 270.0f);
}

TEST_F(DroneTest, DronesAreDrawnTurnedUpWithTheirDrift)
{
    pointTo(400.0f, 300.0f);
    newScene();
    mPair.mLeft->render();
    ASSERT_EQ(calls().size(), 1u);
    // 20 x 30 picture about its centre, turned by 270 degrees.
    const auto& quad = calls().front();
    // Corners 0 and 2 are opposite, so their midpoint is the centre however the picture is turned.
    const float cx = (quad.v[0].x + quad.v[2].x) / 2.0f;
    const float cy = (quad.v[0].y + quad.v[2].y) / 2.0f;
    EXPECT_NEAR(cx, mPair.mLeft->mX + mPair.mLeft->mHoverOffsetX, 0.01f);
    EXPECT_NEAR(cy, mPair.mLeft->mY + mPair.mLeft->mHoverOffsetY, 0.01f);
    // After a quarter turn the edge from corner 0 to corner 1 runs vertically, so both share one
    // x.
    EXPECT_NEAR(std::fabs(quad.v[1].x - quad.v[0].x), 0.0f, 0.01f);
}

}  // namespace
