/*
 * Checks the angle, circle, screen and curve helpers of Utils against hand-worked tables, closed
 * formulas and a second way of computing the same value. Angles are in degrees and screen y grows
 * downward, so 90 points down and positive turns look clockwise. Many table rows sit on ties and
 * limits, because the helpers differ in which side a limit belongs to. Tests that depend on the
 * Game's screen size share a fixture that destroys the Game afterwards. Exit paths are drawn at
 * random inside the helper, so they are repeated and checked by bounds and spread, not by exact
 * values.
 */
#include "modifier_support.h"

#include "helper/utilsgeometry.h"
#include "hge/hgerect.h"
#include "game.h"
#include "levelworld.h"

#include <set>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

// The fields mean what each test makes of them: the normalising test leaves b unused, and the turn
// test reads expected as a whole number, -1 or 1.
struct AngleCase {
    float a;
    float b;
    float expected;
};

// At most one full turn is added or subtracted: 450 becomes 90, but 725 only 365 and -400 only
// -40. 360 is left alone, so a result can be 360 as well as 0.
TEST(GeometryAngleTest, NormalizeWrapsOnce)
{
    const AngleCase cases[] = {
        {360, 0, 360}, {-90, 0, 270}, {450, 0, 90}, {725, 0, 365}, {-400, 0, -40}, {0, 0, 0},
    };
    for (const AngleCase& c : cases) {
        EXPECT_FLOAT_EQ(Utils::normalizeAngle(c.a), c.expected) << c.a;
        float stored = 0.0f;
        EXPECT_EQ(Utils::setAngle(&stored, c.a), &stored);
        EXPECT_FLOAT_EQ(stored, c.expected);
    }
}

// The result is b minus a, wrapped to the half turn: from 350 to 10 the raw -340 becomes 20. An
// exact half turn comes out as -180, so the range includes -180 but not 180.
TEST(GeometryAngleTest, DifferenceIsTheSignedShortestTurn)
{
    const AngleCase cases[] = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, -180}, {90, 90, 0},
        {0, 90, 90},   {90, 0, -90},   {-90, 0, 90},   {450, 0, -90},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Utils::angleDifference(c.a, c.b), c.expected, 1e-4f) << c.a << " " << c.b;
    }
}

TEST(GeometryAngleTest, SmallAngleTablesPickTheRightSide)
{
    // 1 means the angle should grow, -1 that it should shrink: from 45 to 300 the short way is 105
    // degrees down. Exact half turns depend on the order, 90 to 270 giving -1 and 270 to 90 giving
    // 1. Equal angles give -1, not 0, so a caller has to test for having arrived itself.
    const AngleCase turns[] = {{45, 300, -1}, {300, 45, 1}, {100, 200, 1}, {200, 100, -1},
                               {90, 270, -1}, {270, 90, 1}, {10, 10, -1}};
    for (const AngleCase& c : turns) {
        EXPECT_EQ(Utils::turnDirection(c.a, c.b), static_cast<int>(c.expected)) << c.a << " " << c.b;
    }
    // Mirrors left and right: 180 minus the angle, plus 360 when that is negative. 200 gives -20
    // and so 340; 400 gives -220 and so 140.
    const std::pair<float, float> mirrors[] = {{30, 150}, {180, 0}, {0, 180}, {200, 340}, {400, 140}};
    for (const auto& [a, mirrored] : mirrors) {
        EXPECT_FLOAT_EQ(Utils::mirrorAngle(a), mirrored) << a;
    }
    // A limit belongs to the lower quadrant: 90 is in 1 and 180 in 2. Angles are not wrapped
    // first, so 360 lands in 4 although 0 is in 1.
    const std::pair<float, int> quadrants[] = {{0, 1},   {90, 1},  {90.5f, 2}, {180, 2},
                                               {270, 3}, {271, 4}, {-1, 4},    {360, 4}};
    for (const auto& [a, quadrant] : quadrants) {
        EXPECT_EQ(Utils::angleQuadrant(a), quadrant) << a;
    }
    // 1 is within 45 degrees of right, 2 within 45 degrees of left, limits included, and 0 is the
    // rest. 360 gives 0 because it is not wrapped to 0 degrees first.
    const std::pair<float, int> sectors[] = {{180, 2}, {135, 2}, {225, 2}, {0, 1},   {45, 1},
                                             {315, 1}, {359, 1}, {90, 0},  {300, 0}, {360, 0}};
    for (const auto& [a, sector] : sectors) {
        EXPECT_EQ(Utils::horizontalSector(a), sector) << a;
    }
}

TEST(GeometryAngleTest, AngleToGrowsClockwiseOnWholePixels)
{
    struct Case {
        float x2, y2, expected;
    };
    // Offsets are cut to whole pixels before the angle is taken: (0.9, 5) counts as (0, 5) and
    // gives exactly 90, and (10, 0.99) gives 0. Two points on the same pixel have no direction and
    // give 180.
    const Case cases[] = {
        {0, 0, 180}, {10, 0, 0}, {0, 10, 90}, {-10, -10, 225}, {0.9f, 5, 90},
        {-5, 0, 180}, {0, -10, 270}, {10, 10, 45}, {-10, 10, 135}, {10, -10, 315},
        {10, 0.99f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Utils::angleTo(0, 0, c.x2, c.y2), c.expected, 1e-4f) << c.x2 << " " << c.y2;
    }
    const PathPoint origin{100, 100, 0};
    // The target comes first and the starting point second, the reverse of angleTo: from (100,
    // 100) to (100, 50) is straight up, 270.
    EXPECT_NEAR(Utils::angleToPoint(PathPoint{100, 50, 0}, origin), 270.0f, 1e-4f);

    // Against the two-argument arc tangent on whole-pixel offsets.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> offset(-800, 800);
    for (int i = 0; i < 2000; ++i) {
        const int dx = offset(random);
        const int dy = offset(random);
        // Offsets along an axis are covered by the table above.
        if (dx == 0 || dy == 0) continue;
        double reference = std::atan2(double(dy), double(dx)) * 180.0 / 3.14159265358979;
        // atan2 answers between -180 and 180, while angleTo answers from 0 up to but not including
        // 360, so -45 has to be compared as 315.
        if (reference < 0) reference += 360.0;
        const float angle = Utils::angleTo(3, 4, 3.0f + dx, 4.0f + dy);
        ASSERT_GE(angle, 0.0f);
        ASSERT_LT(angle, 360.0f);
        ASSERT_NEAR(angle, reference, 2e-3) << dx << " " << dy;
    }
}

TEST(GeometryCircleTest, DistancesAndCircleTests)
{
    EXPECT_FLOAT_EQ(Utils::distance(1, 1, 4, 5), 5.0f);
    EXPECT_FLOAT_EQ(Utils::distanceTo(PathPoint{1, 1, 0}, 4, 5), 5.0f);
    EXPECT_TRUE(Utils::isPointInCircle(4.9f, 0, 0, 0, 5));
    // The comparison is strict: a point exactly on the circle is outside.
    EXPECT_FALSE(Utils::isPointInCircle(5, 0, 0, 0, 5));
    // The radius sum truncates to 10: 100 < 100 fails.
    EXPECT_FALSE(Utils::circlesOverlap(0, 0, 4.9f, 10, 0, 5.9f));
    EXPECT_TRUE(Utils::circlesOverlap(0, 0, 4.9f, 10, 0, 6.2f));
    // The centre offsets are truncated too: 0.9 becomes 0, and 0 is less than the squared radius
    // sum of 1. Untruncated, the squared distance of 1.62 would fail.
    EXPECT_TRUE(Utils::circlesOverlap(0, 0, 1, 0.9f, 0.9f, 0.5f));
}

TEST(GeometryCircleTest, CircleAgainstBoxReachesTheCornerOnlyWithinItsRadius)
{
    const Utils::HitBox box{0, 0, 10, 10, 0};
    struct Case {
        float x, y;
        bool expected;
    };
    const Case cases[] = {
        {13, 14, true},   // 3 right, 4 below the corner: 25 <= 25
        {14, 14, false},  // 32 > 25
        {5, 5, true},     {5, 15, true}, {5, 15.1f, false}, {-5, 5, true}, {-5.1f, 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::circleIntersectsRect(box, PathPoint{c.x, c.y, 0}, 5), c.expected)
            << c.x << " " << c.y;
    }
}

TEST(GeometryCircleTest, RotationsTurnClockwiseOnTheScreen)
{
    const PathPoint centre{0, 0, 0};
    const PathPoint right{10, 0, 0};
    const PathPoint down = Utils::rotatePoint(right, centre, 90);
    EXPECT_NEAR(down.x, 0, 1e-4f);
    EXPECT_NEAR(down.y, 10, 1e-4f);
    const PathPoint up = Utils::rotatePoint(right, centre, -90);
    EXPECT_NEAR(up.x, 0, 1e-4f);
    EXPECT_NEAR(up.y, -10, 1e-4f);

    // rotateAround takes the centre first and the point second, the other way round from
    // rotatePoint.
    const PathPoint around = Utils::rotateAround(centre, right, 90);
    EXPECT_NEAR(around.x, 0, 1e-4f);
    EXPECT_NEAR(around.y, 10, 1e-4f);
    // A point left of the centre turns from its mirror image on the right.
    const PathPoint mirrored = Utils::rotateAround(PathPoint{5, 5, 0}, PathPoint{-5, 5, 0}, 0);
    EXPECT_NEAR(mirrored.x, 15, 1e-4f);
    EXPECT_NEAR(mirrored.y, 5, 1e-4f);
    // On the centre there is no direction: the centre itself, not NaN.
    const PathPoint same = Utils::rotateAround(PathPoint{7, 8, 0}, PathPoint{7, 8, 0}, 30);
    EXPECT_FLOAT_EQ(same.x, 7);
    EXPECT_FLOAT_EQ(same.y, 8);
    EXPECT_EQ(same.reserved, 0);
}

// Quarters run 1 bottom right, 2 bottom left, 3 top left, 4 top right, and the middle lines belong
// to the right and bottom. Points outside fall into 4 wherever they are, as (-1, -1) shows. The
// far edges are outside too: (100, 100) in the rectangle gives 4, not 1.
TEST(GeometryScreenTest, QuartersOfTheScreenAndOfARectangle)
{
    struct Case {
        float x, y;
        int expected;
    };
    const Case screen[] = {{511.5f, 600, 2}, {512, 512, 1}, {1024, 0, 4}, {-1, -1, 4},
                           {100, 100, 3},    {600, 100, 4}, {1023.9f, 767.9f, 1}, {0, 767, 2}};
    for (const Case& c : screen) {
        EXPECT_EQ(Utils::screenQuarter(c.x, c.y), c.expected) << c.x << " " << c.y;
    }
    const hgeRect rect(0, 0, 100, 100);
    const Case inRect[] = {{10, 90, 2}, {90, 10, 4}, {90, 90, 1}, {10, 10, 3}, {50, 50, 1}, {100, 100, 4}};
    for (const Case& c : inRect) {
        EXPECT_EQ(Utils::rectQuarter(rect, c.x, c.y), c.expected) << c.x << " " << c.y;
    }
}

// The screen tests read the screen size from the Game, made on first use.
class GeometryEntityTest : public EngineTest
{
protected:
    // Destroying the Game also drops a screen size that a test wrote into it, so the next test
    // does not inherit the 800 pixel width.
    void TearDown() override
    {
        // The Game makes the level world on first use (its debug options).
        Game::destroy();
        LevelWorld::destroy();
        EngineTest::TearDown();
    }
};

// The position is the entity's middle: at x -9 with width 20 it spans -19 to 1. hasLeftScreen sets
// mBeenOnScreen while the entity overlaps the screen, and clears it when it reports the exit, so
// calling it changes the entity. One that has not yet appeared gives false.
TEST_F(GeometryEntityTest, LeavingTheScreenIsReportedOnceAfterBeingOnIt)
{
    AbstractEntity entity;
    entity.mWidth = 20;
    entity.mHeight = 20;
    entity.setPosition(-100, 100);
    EXPECT_FALSE(Utils::hasLeftScreen(entity, 0));
    EXPECT_TRUE(Utils::isOffScreen(entity));
    entity.setPosition(-9, 100);  // overlaps by one pixel
    EXPECT_FALSE(Utils::hasLeftScreen(entity, 0));
    EXPECT_TRUE(entity.mBeenOnScreen);
    EXPECT_FALSE(Utils::isOffScreen(entity));
    // The scroll is subtracted from y: 1000 - 300 puts the middle at 700, above the bottom edge at
    // 768.
    entity.setPosition(100, 1000);
    // Scrolled by 300 the entity still overlaps the screen.
    EXPECT_FALSE(Utils::hasLeftScreen(entity, 300));
    EXPECT_TRUE(Utils::hasLeftScreen(entity, 0));
    EXPECT_FALSE(Utils::hasLeftScreen(entity, 0));
    EXPECT_FALSE(entity.mBeenOnScreen);
}

// The entity spans 890 to 910, inside the default width but outside 800. The changed answer shows
// that the size is read at the call and not kept from the first use.
TEST_F(GeometryEntityTest, ScreenTestsFollowTheGameScreenSize)
{
    AbstractEntity entity;
    entity.mWidth = 20;
    entity.mHeight = 20;
    entity.setPosition(900, 100);
    EXPECT_FALSE(Utils::isOffScreen(entity));
    Game::instance()->mWidth = 800.0f;
    EXPECT_TRUE(Utils::isOffScreen(entity));
}

TEST_F(GeometryEntityTest, PartRectangleSitsAtOriginPlusOffsetMinusHotSpot)
{
    AbstractEntity part;
    part.setPosition(10, 20);
    part.mWidth = 30;
    part.mHeight = 40;
    // Left is 100 + 10 - 5 and top is 200 + 20 - 6. The part's own position is an offset from the
    // origin, and its size is not halved as in the screen tests.
    const Utils::HitBox box = Utils::getObjectRect(part, 100, 200, 5, 6);
    EXPECT_FLOAT_EQ(box.left, 105);
    EXPECT_FLOAT_EQ(box.top, 214);
    EXPECT_FLOAT_EQ(box.width, 30);
    EXPECT_FLOAT_EQ(box.height, 40);
    EXPECT_EQ(box.flag, 0);
}

TEST(GeometryCurveTest, BezierAndSampledCurves)
{
    // An empty list of points gives the zero point instead of reading past the end.
    EXPECT_FLOAT_EQ(Utils::evaluateBezier({}, 0.5f).x, 0.0f);
    const std::vector<PathPoint> cubic{{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}};
    const PathPoint start = Utils::evaluateBezier(cubic, 0);
    // At one half the four weights are 1, 3, 3 and 1 eighths: x is (300 + 100) / 8 = 50 and y is
    // (300 + 300) / 8 = 75.
    const PathPoint middle = Utils::evaluateBezier(cubic, 0.5f);
    const PathPoint end = Utils::evaluateBezier(cubic, 1);
    EXPECT_FLOAT_EQ(start.x, 0);
    EXPECT_FLOAT_EQ(middle.x, 50);
    EXPECT_FLOAT_EQ(middle.y, 75);
    EXPECT_FLOAT_EQ(end.x, 100);
    EXPECT_FLOAT_EQ(end.y, 0);

    const auto samples = Utils::sampleCurves({{{0, 0, 0}, {100, 0, 0}}, cubic});
    // Each curve gives 16 points at steps of 0.065, so the last is at 0.975 and the end point is
    // not sampled: the line from 0 to 100 stops at 97.5. Point 16 is the start of the second
    // curve.
    ASSERT_EQ(samples.size(), 32u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(samples[i].x, 6.5f * i, 1e-3f) << i;
        EXPECT_FLOAT_EQ(samples[i].y, 0);
    }
    EXPECT_FLOAT_EQ(samples[16].x, 0);

    const auto descent = Utils::makeDescentPath(300, -50);
    ASSERT_EQ(descent.size(), 16u);
    EXPECT_FLOAT_EQ(descent[0].x, 300);
    EXPECT_FLOAT_EQ(descent[0].y, -50);
    EXPECT_GT(descent.back().y, 700);
    EXPECT_LT(descent.back().y, 850);
}

// Long curves: each point checked against a de Casteljau reduction in long
// double done here, and against closed forms of the Bernstein polynomials
// (equally spaced points reproduce the line; y_i = (i/m)^2 gives
// t^2 + t(1 - t)/m; a single raised point gives C(m, k) t^k (1 - t)^(m - k)).
TEST(GeometryCurveTest, LongCurvesStayFiniteAndMatchDeCasteljau)
{
    const auto reference = [](const std::vector<PathPoint>& points, long double t) {
        std::vector<long double> xs;
        std::vector<long double> ys;
        for (const PathPoint& p : points) {
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
        // Each pass blends neighbours in place and leaves one point fewer. Going upward is
        // essential, since xs[i + 1] must still hold the previous level's value when it is read.
        // The list must not be empty, or size() - 1 would wrap around.
        for (std::size_t level = points.size() - 1; level > 0; --level)
            for (std::size_t i = 0; i < level; ++i) {
                xs[i] = (1 - t) * xs[i] + t * xs[i + 1];
                ys[i] = (1 - t) * ys[i] + t * ys[i + 1];
            }
        return std::pair<long double, long double>{xs[0], ys[0]};
    };
    // With 300 points the factorial of 299 is far beyond a double, although the binomials
    // themselves fit. Weights built from plain factorials would turn into infinity or NaN, which
    // the isfinite check catches.
    for (const int n : {100, 300}) {
        const int m = n - 1;
        std::mt19937 random(static_cast<unsigned>(n));
        std::uniform_real_distribution<float> coordinate(-200.0f, 1200.0f);
        std::vector<PathPoint> scattered;
        std::vector<PathPoint> parabola;
        std::vector<PathPoint> spike(n);
        for (int i = 0; i < n; ++i) {
            scattered.push_back({coordinate(random), coordinate(random), 0});
            const float f = static_cast<float>(i) / static_cast<float>(m);
            parabola.push_back({10.0f + 900.0f * f, 1000.0f * f * f, 0});
        }
        const int k = m / 3;
        spike[k].y = 1000.0f;
        // Besides the ends and some middle values, this takes 0.065 and 0.975, the first and last
        // nonzero steps of sampleCurves.
        for (const float t : {0.0f, 0.065f, 0.25f, 0.5f, 0.7f, 0.975f, 1.0f}) {
            const PathPoint got = Utils::evaluateBezier(scattered, t);
            const auto [wantX, wantY] = reference(scattered, t);
            ASSERT_TRUE(std::isfinite(got.x) && std::isfinite(got.y)) << n << " " << t;
            EXPECT_NEAR(got.x, static_cast<float>(wantX), 0.01f) << n << " " << t;
            EXPECT_NEAR(got.y, static_cast<float>(wantY), 0.01f) << n << " " << t;

            const PathPoint line = Utils::evaluateBezier(parabola, t);
            EXPECT_NEAR(line.x, 10.0f + 900.0f * t, 0.01f) << n << " " << t;
            // For 100 points m is 99, and at one half y is 1000 * (0.25 + 0.25 / 99), about 252.5:
            // slightly above the 250 of the parabola itself.
            EXPECT_NEAR(line.y, 1000.0f * (t * t + t * (1.0f - t) / static_cast<float>(m)), 0.01f)
                << n << " " << t;

            // lgamma(m + 1) is the logarithm of m factorial, so the weight is summed in logarithms
            // and only the finished, small product goes through exp. At t 0 and 1 the raised inner
            // point has no weight, and the logarithm of 0 is avoided.
            const double logWeight = std::lgamma(m + 1.0) - std::lgamma(k + 1.0) - std::lgamma(m - k + 1.0);
            const double bump = t == 0.0f || t == 1.0f
                                    ? 0.0
                                    : 1000.0 * std::exp(logWeight + k * std::log(double(t)) +
                                                        (m - k) * std::log(1.0 - double(t)));
            EXPECT_NEAR(Utils::evaluateBezier(spike, t).y, bump, 0.01) << n << " " << t;
        }
        EXPECT_FLOAT_EQ(Utils::evaluateBezier(scattered, 0.0f).x, scattered.front().x);
        EXPECT_FLOAT_EQ(Utils::evaluateBezier(scattered, 1.0f).y, scattered.back().y);
        EXPECT_EQ(Utils::sampleCurves({scattered}).size(), 16u);
    }
}

// The path holds four control points: the start, a turn lower down on the way to the middle, a
// turn on the other half at the same height, and the exit. Starts alternate between the halves so
// that both branches see 100 random draws.
TEST_F(GeometryEntityTest, ExitPathsLeadToAScreenEdge)
{
    for (int i = 0; i < 200; ++i) {
        const bool left = i % 2 == 0;
        const float x = left ? 300.0f : 700.0f;
        std::vector<std::vector<PathPoint>> paths;
        Utils::makeExitPath(paths, x, 400);
        ASSERT_EQ(paths.size(), 1u);
        const auto& p = paths[0];
        ASSERT_EQ(p.size(), 4u);
        EXPECT_FLOAT_EQ(p[0].x, x);
        EXPECT_FLOAT_EQ(p[0].y, 400);
        EXPECT_GE(p[1].y, 530);
        EXPECT_LE(p[1].y, 668);
        EXPECT_FLOAT_EQ(p[2].y, p[1].y);
        // An exit through the top or bottom may have any x within the bound checked below; any
        // other exit must lie on the side edge, x 1023 or 1. The bounds differ by side: from the
        // left the exit may fall up to 100 short of the second turn, from the right not at all.
        const bool topOrBottom = p[3].y == 1.0f || p[3].y == 768.0f;
        if (left) {
            EXPECT_GE(p[1].x, x);
            EXPECT_LE(p[1].x, 512);
            EXPECT_GE(p[2].x, 700);
            EXPECT_LE(p[2].x, 900);
            EXPECT_TRUE(topOrBottom ? p[3].x >= p[2].x - 100 : p[3].x == 1023.0f);
        } else {
            EXPECT_GE(p[1].x, 512);
            EXPECT_LE(p[1].x, x);
            EXPECT_GE(p[2].x, 200);
            EXPECT_LE(p[2].x, 312);
            EXPECT_TRUE(topOrBottom ? p[3].x <= p[2].x : p[3].x == 1.0f);
        }
    }
}

// From any point left of the centre, also from one above or below the screen
// (which takes the path of the right half), the path's first turn lies
// anywhere between the point and the middle: not always at one x.
TEST_F(GeometryEntityTest, ExitPathsFromTheLeftSpreadTheirFirstTurn)
{
    for (float y : {100.0f, 600.0f, -50.0f, 800.0f}) {
        SCOPED_TRACE(y);
        std::set<int> turns;
        for (int i = 0; i < 50; ++i) {
            std::vector<std::vector<PathPoint>> paths;
            Utils::makeExitPath(paths, 300, y);
            const float turn = paths[0][1].x;
            EXPECT_GE(turn, 300.0f);
            EXPECT_LE(turn, 512.0f);
            turns.insert(static_cast<int>(turn));
        }
        // A turn fixed at one x would leave a single entry in the set. Fifty draws over some 210
        // whole pixels repeat now and then, so 20 leaves ample room for chance.
        EXPECT_GT(turns.size(), 20u);
    }
}

}  // namespace
