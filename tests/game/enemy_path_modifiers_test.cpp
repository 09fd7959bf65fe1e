// The two path modifiers that move enemies outside their behaviour queue:
// the patrol across the screen and the flight through Bezier samples.

#include "gamefolder_fixture.h"

#include "enemy/behaviour/bezier.h"
#include "enemy/behaviour/flyacrossscreen.h"
#include "entity/abstractentity.h"
#include "hge/hgerect.h"

#include <cmath>
#include <memory>

namespace {

class PathModifierTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        mEntity = std::make_unique<AbstractEntity>();
    }
    void TearDown() override
    {
        mEntity.reset();
        GameFolderTest::TearDown();
    }
    void place(float x, float y)
    {
        mEntity->mX = x;
        mEntity->mY = y;
    }
    std::unique_ptr<AbstractEntity> mEntity;
};

TEST_F(PathModifierTest, PatrolPointsLieOnTheOtherHalf)
{
    mEntity->mWidth = 40;
    mEntity->mHeight = 30;
    const hgeRect area(371, 208, 672, 292);
    struct Case
    {
        float x, y;
        const hgeRect* area;
        float low, high, top, bottom;
    };
    const Case cases[] = {
        {600, 100, nullptr, 40, 472, 30, 307.2f},   // upper right: to the left half
        {300, 100, nullptr, 512, 984, 30, 307.2f},  // upper left: to the right half
        {600, 600, nullptr, 512, 984, 30, 307.2f},  // lower right
        {-50, 100, nullptr, 40, 472, 30, 307.2f},   // off the screen counts as upper right
        {400, 280, &area, 521.5f, 672, 208, 292},   // lower left of the area
        {600, 220, &area, 371, 521.5f, 208, 292},   // upper right of the area
        {100, 100, &area, 371, 521.5f, 208, 292},   // outside the area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.area ? " in the area" : ""));
        place(c.x, c.y);
        FlyAcrossScreen patrol(mEntity.get(), 0, c.area);
        for (int i = 0; i < 50; ++i) {
            const PathPoint point = patrol.pickPoint();
            EXPECT_GE(point.x, c.low);
            EXPECT_LE(point.x, c.high);
            EXPECT_GE(point.y, c.top);
            EXPECT_LE(point.y, c.bottom);
        }
    }
}

TEST_F(PathModifierTest, PatrolStandsThePauseAtEveryLegStart)
{
    mEntity->mWidth = 40;
    mEntity->mHeight = 30;
    mEntity->mSpeed = 400;
    place(300, 100);
    FlyAcrossScreen patrol(mEntity.get(), 2, nullptr);
    EXPECT_EQ(patrol.getName(), "FlyAcrossScreen");
    const float dt = 0.25f;
    for (int leg = 0; leg < 3; ++leg) {
        SCOPED_TRACE(leg);
        const float startX = mEntity->mX;
        const float startY = mEntity->mY;
        // Eight steps of 0.25 s make the pause of 2 s.
        for (int i = 0; i < 8; ++i) {
            patrol.update(dt);
            EXPECT_EQ(mEntity->mX, startX);
            EXPECT_EQ(mEntity->mY, startY);
        }
        const PathPoint end = patrol.legEnd();
        const float length = std::hypot(end.x - startX, end.y - startY);
        int steps = 0;
        do {
            patrol.update(dt);
            ++steps;
        } while (std::hypot(mEntity->mX - startX, mEntity->mY - startY) <= length && steps < 100);
        // Flying at 100 px a step, the point is passed within the leg's length.
        EXPECT_LE(steps, static_cast<int>(length / 100) + 1);
        patrol.update(dt);  // the next leg begins here
        EXPECT_FALSE(patrol.isFinished());
    }
}

TEST_F(PathModifierTest, BezierFliesItsPointsAndEndsWithTheLast)
{
    mEntity->mWidth = 20;
    mEntity->mHeight = 10;
    mEntity->mSpeed = 100;
    mEntity->mAngle = 90;
    place(0, 0);
    Bezier bezier(mEntity.get(), {{100, 0, 0}, {100, 100, 0}});
    bezier.nextPoint();
    bezier.placeBehind();
    // One width behind (100, 0), away from (100, 100): straight up.
    EXPECT_NEAR(mEntity->mX, 100, 1e-3);
    EXPECT_NEAR(mEntity->mY, -10, 1e-3);
    bezier.aim();
    EXPECT_FLOAT_EQ(bezier.heading(), 90);
    EXPECT_EQ(bezier.remaining(), 1u);
    EXPECT_FALSE(bezier.isFinished());
    // With one point left the aim is kept for 500 px of flight.
    int steps = 0;
    while (bezier.remaining() == 1 && steps < 1000) {
        bezier.update(0.1f);
        ++steps;
    }
    EXPECT_EQ(steps, 51);
    EXPECT_NEAR(mEntity->mY, 490, 1e-2);
    EXPECT_TRUE(bezier.isFinished());
    EXPECT_FLOAT_EQ(bezier.aimY(), 100);
}

TEST_F(PathModifierTest, BezierOnItsAimTurnsAtOnceInsteadOfDividingByZero)
{
    mEntity->mSpeed = 100;
    mEntity->mAngle = 0;
    place(50, 50);
    Bezier still(mEntity.get(), {{50, 50, 0}, {50, 80, 0}});
    still.nextPoint();
    // No point after the aim's: placing behind keeps the target.
    still.aim();
    EXPECT_FLOAT_EQ(still.turnRate(), 0);
    // Equal points point at 180.
    EXPECT_FLOAT_EQ(mEntity->mAngle, 180);
    EXPECT_TRUE(std::isfinite(mEntity->mAngleRad));

    mEntity->mSpeed = 0;
    Bezier stopped(mEntity.get(), {{80, 50, 0}});
    stopped.nextPoint();
    stopped.placeBehind();
    EXPECT_FLOAT_EQ(mEntity->mX, 50);
    stopped.aim();
    EXPECT_FLOAT_EQ(stopped.turnRate(), 0);
    EXPECT_FLOAT_EQ(mEntity->mAngle, 0);
}

}  // namespace
