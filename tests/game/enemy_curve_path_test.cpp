// The flight along curve files' control-point groups that the curve
// behaviours run: sampling, placement off the screen, the end of the path.

#include "gamefolder_fixture.h"

#include "enemy/behaviour/curvepath.h"
#include "entity/abstractentity.h"

#include <cmath>
#include <memory>

namespace {

class CurvePathTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        mOwner = std::make_unique<AbstractEntity>();
        mOwner->mWidth = 20;
        mOwner->mHeight = 10;
        mOwner->mSpeed = 100;
    }
    void TearDown() override
    {
        mOwner.reset();
        GameFolderTest::TearDown();
    }
    // Runs the path like its behaviour does: update, then apply.
    void run(CurvePath& path, int frames, float dt = 0.01f)
    {
        for (int i = 0; i < frames; ++i) {
            path.update(dt);
            path.apply();
        }
    }
    std::unique_ptr<AbstractEntity> mOwner;
};

TEST_F(CurvePathTest, EveryGroupIsFlownThroughSixteenSamples)
{
    mOwner->mX = 300;
    mOwner->mY = 200;
    mOwner->mAngle = 45;
    // One-point groups where the owner stands: each sample is reached at
    // once, and a path of nothing to fly turns at once instead of dividing
    // by zero.
    CurvePath path(*mOwner, true, {{{300, 200, 0}}, {{300, 200, 0}}});
    EXPECT_FLOAT_EQ(path.t(), CurvePath::kStep);
    run(path, 15);
    EXPECT_EQ(path.groupIndex(), 0u);
    EXPECT_GE(path.t(), 1.0f);
    run(path, 1);
    EXPECT_EQ(path.groupIndex(), 1u);
    EXPECT_FLOAT_EQ(path.t(), CurvePath::kStep);
    EXPECT_TRUE(std::isfinite(path.visualAngle()));
    EXPECT_FLOAT_EQ(path.turnRate(), 0);
    EXPECT_TRUE(std::isfinite(mOwner->mAngleRad));
}

TEST_F(CurvePathTest, OwnerStartsOffTheScreenBehindTheFirstSample)
{
    // Backward is left: stepped out by its width until wholly off the left edge.
    CurvePath left(*mOwner, false, {{{100, 100, 0}, {300, 100, 0}}});
    EXPECT_FLOAT_EQ(mOwner->mX, -40);
    EXPECT_FLOAT_EQ(mOwner->mY, 100);
    EXPECT_FLOAT_EQ(mOwner->mAngle, 0);
    EXPECT_FLOAT_EQ(left.visualAngle(), 0);
    EXPECT_FLOAT_EQ(left.turnRate(), 0);
    EXPECT_FALSE(left.arrived());

    // Backward is down: there is no bottom test, so all ten steps are taken.
    CurvePath down(*mOwner, false, {{{500, 100, 0}, {500, 50, 0}}});
    EXPECT_FLOAT_EQ(mOwner->mX, 500);
    EXPECT_FLOAT_EQ(mOwner->mY, 210);
    EXPECT_FLOAT_EQ(mOwner->mAngle, 270);
}

TEST_F(CurvePathTest, FormationSlotsPastTheShapeContinueItsLastPoint)
{
    const std::vector<PathPoint> shape{{100, 50, 0}, {200, 60, 0}, {300, 70, 0}};
    struct Case
    {
        unsigned int slot;
        float x, y;
    };
    const Case cases[] = {{0, 100, 50}, {1, 200, 60}, {2, 300, 70}, {3, 340, 70}, {4, 380, 70}};
    for (const Case& c : cases) {
        const PathPoint point = CurvePath::formationPoint(shape, c.slot, 20);
        EXPECT_FLOAT_EQ(point.x, c.x) << c.slot;
        EXPECT_FLOAT_EQ(point.y, c.y) << c.slot;
    }
}

TEST_F(CurvePathTest, TheEndOfThePath)
{
    const std::vector<std::vector<PathPoint>> line{{{100, 100, 0}, {400, 100, 0}}};
    const PathPoint last = CurvePath::evaluate(line[0], 15 * CurvePath::kStep);

    // "stuff": the owner stays at its last sample.
    CurvePath stuff(*mOwner, false, line);
    stuff.setFormation("stuff", {512, 200, 0});
    run(stuff, 2000);
    EXPECT_FALSE(stuff.running());
    EXPECT_TRUE(stuff.arrived());
    // Within 2 px counts as reached: the owner is not snapped onto it.
    EXPECT_NEAR(mOwner->mX, last.x, 2);
    EXPECT_NEAR(mOwner->mY, last.y, 2);

    // A formation point: the owner flies on to it and stops there.
    CurvePath formation(*mOwner, false, line);
    formation.setFormation("V", {512, 300, 0});
    run(formation, 2000);
    EXPECT_FALSE(formation.running());
    EXPECT_TRUE(formation.arrived());
    EXPECT_NEAR(mOwner->mX, 512, 2);
    EXPECT_NEAR(mOwner->mY, 300, 2);
    EXPECT_FLOAT_EQ(formation.targetHeading(), 90);

    // No formation: straight on along the path's end, for good.
    CurvePath exit(*mOwner, false, line);
    run(exit, 2000);
    EXPECT_TRUE(exit.straightExit());
    EXPECT_FALSE(exit.arrived());
    const float x = mOwner->mX;
    run(exit, 100);
    EXPECT_NEAR(mOwner->mX - x, 100, 0.1f);
    EXPECT_NEAR(mOwner->mY, 100, 0.1f);
    EXPECT_FALSE(exit.arrived());

    // Cycling starts over and never ends.
    CurvePath cycle(*mOwner, false, line);
    cycle.setCycle(true);
    run(cycle, 3000);
    EXPECT_TRUE(cycle.running());
    EXPECT_FALSE(cycle.straightExit());
}

TEST_F(CurvePathTest, KeptPositionTurnsOnlyThePlusWayOnItsFirstLeg)
{
    mOwner->mAngle = 90;
    // The first sample lies down-right (heading 45): smaller than the angle,
    // so the first leg does not turn at all.
    CurvePath path(*mOwner, true, {{{100, 100, 0}, {400, 100, 0}}});
    EXPECT_FLOAT_EQ(mOwner->mX, 0);
    EXPECT_FLOAT_EQ(path.targetHeading(), 45);
    run(path, 50);
    EXPECT_FLOAT_EQ(path.visualAngle(), 90);
    EXPECT_GT(mOwner->mX, 30);
    // Past the first sample the turn goes on toward the path (heading 0).
    run(path, 200);
    EXPECT_LT(path.visualAngle(), 90);
}

TEST_F(CurvePathTest, WithoutRotateTheOwnerKeepsItsAngle)
{
    mOwner->mAngle = 90;
    CurvePath path(*mOwner, true, {{{0, 100, 0}, {300, 400, 0}}});
    path.setRotate(false);
    run(path, 50);
    EXPECT_FLOAT_EQ(mOwner->mAngle, 90);
    path.setRotate(true);
    run(path, 1);
    EXPECT_FLOAT_EQ(mOwner->mAngle, path.visualAngle());
}

}  // namespace
