// The scenery behind a mission, one kind at a time: how each moves, comes
// back and what it draws.
#include "scenery_support.h"

#include "hge/hgeanim.h"
#include "level/background.h"
#include "level/cosmos.h"
#include "level/fog.h"
#include "level/foghor.h"
#include "level/mist.h"
#include "level/planet.h"
#include "level/shinecosmos.h"
#include "level/star.h"
#include "level/staranim.h"
#include "level/starrandom.h"
#include "level/starrandomrotate.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds one scenery entity at a time with hand-picked numbers, steps it by direct update and
// process calls, and compares its place, scale, angle or alpha with values worked out by hand.
// Where drawing matters, newScene comes before render, so that the recorded calls belong to that
// one render. The four small functions reduce a drawn quad to its edges or its middle, whatever
// the order of its corners. Choices left to chance are checked against their ranges, and repeated
// where one try would prove little.
float left(const hgetest::DrawCall& call)
{
    return std::min({call.v[0].x, call.v[1].x, call.v[2].x, call.v[3].x});
}

// y grows downwards, so the smallest y is the upper edge, also for a turned or flipped quad.
float top(const hgetest::DrawCall& call)
{
    return std::min({call.v[0].y, call.v[1].y, call.v[2].y, call.v[3].y});
}

// The mean of the four corners is the middle of a rectangle at any angle, so it can be compared
// with the place of a sprite drawn around its middle.
float centreX(const hgetest::DrawCall& call)
{
    return (call.v[0].x + call.v[1].x + call.v[2].x + call.v[3].x) / 4.0f;
}

float centreY(const hgetest::DrawCall& call)
{
    return (call.v[0].y + call.v[1].y + call.v[2].y + call.v[3].y) / 4.0f;
}

TEST_F(SceneryTest, PictureLayersAndHazeWrapAtTheirEdges)
{
    // A 1024 px layer at y 700 falling at 15 px/s passes 768 after about
    // 4.5 s and goes back a picture height above the top.
    Background layer(sprite("tall"), 0.0f, 700.0f, 15.0f);
    layer.update(4.5f);
    EXPECT_FLOAT_EQ(layer.mY, 767.5f);
    // 0.04 s adds 0.6 px, which makes 768.1. The layer restarts at exactly -1024; the 0.1 px
    // beyond the edge is not carried over.
    layer.update(0.04f);
    EXPECT_FLOAT_EQ(layer.mY, -1024.0f);
    EXPECT_FLOAT_EQ(layer.mHeight, 1024.0f);
    newScene();
    layer.render();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].tex, sprite("tall")->GetTexture());
    EXPECT_FLOAT_EQ(top(calls()[0]), -1024.0f);

    // The side haze: from -1000 at 100 px/s, -1024.5 after 0.245 s starts
    // again at 0; drawn twice, 1024 px apart.
    FogHor side(sprite("tall"), -1000.0f, 10.0f, 100.0f);
    side.update(0.24f);
    EXPECT_NEAR(side.mX, -1024.0f, 1e-3f);
    side.update(0.005f);
    EXPECT_FLOAT_EQ(side.mX, 0.0f);
    side.mX = -300.0f;
    newScene();
    side.render();
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_FLOAT_EQ(left(calls()[0]), -300.0f);
    // -300 + 1024 = 724: the second picture starts where the first ends, so together they cover
    // the screen's width.
    EXPECT_FLOAT_EQ(left(calls()[1]), 724.0f);
    EXPECT_FLOAT_EQ(top(calls()[1]), 10.0f);
}

TEST_F(SceneryTest, FogSinksInWholePixelsOnlyOnePerFrame)
{
    // 25 px/s in 4 ms frames: a pixel every tenth frame, never a fraction.
    Fog fog(sprite("tall"), 0.0f, 0.0f, 25.0f);
    std::vector<int> moves;
    for (int frame = 1; frame <= 100; ++frame) {
        const float before = fog.mY;
        // Each frame is worth 25 x 0.004 = 0.1 px. The fractions have to add up inside the fog, as
        // mY itself stays whole.
        fog.update(0.004f);
        EXPECT_EQ(fog.mY, std::floor(fog.mY));
        if (fog.mY != before) {
            EXPECT_FLOAT_EQ(fog.mY - before, 1.0f);
            moves.push_back(frame);
        }
    }
    EXPECT_EQ(moves, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));

    // A long frame still moves one pixel, the rest waits for the next
    // frames; below the picture it starts over.
    Fog slow(sprite("tall"), 0.0f, 100.0f, 25.0f);
    // One second is worth 25 px. One is taken now and 24 stay owed, which is why the step of 0 s
    // below still moves the fog.
    slow.update(1.0f);
    EXPECT_FLOAT_EQ(slow.mY, 101.0f);
    slow.update(0.0f);
    EXPECT_FLOAT_EQ(slow.mY, 102.0f);
    // At the picture's own height the fog goes to exactly 0, although pixels are still owed.
    slow.mY = 1024.0f;
    slow.update(0.0f);
    EXPECT_FLOAT_EQ(slow.mY, 0.0f);
    slow.mY = 100.0f;
    newScene();
    slow.render();
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_FLOAT_EQ(top(calls()[0]), 100.0f);
    // 100 - 1024 = -924: the second picture fills the gap above the first.
    EXPECT_FLOAT_EQ(top(calls()[1]), -924.0f);
}

TEST_F(SceneryTest, AWaitingStarNeitherMovesNorShowsButTurns)
{
    Star star(sprite("star"), 100.0f, 50.0f, 100.0f, 90.0f, 3.0f, 5.0f);
    star.setSpin(30.0f);
    // Five steps make 2.5 s, still short of the 3 s delay, while the turning already runs: 30 x
    // 2.5 = 75 degrees.
    for (int i = 0; i < 5; ++i)
        star.update(0.5f);
    EXPECT_FLOAT_EQ(star.mX, 100.0f);
    EXPECT_FLOAT_EQ(star.mY, 50.0f);
    EXPECT_FLOAT_EQ(star.getSpinAngle(), 75.0f);
    newScene();
    star.render();
    EXPECT_TRUE(calls().empty());

    // The first of these steps uses up the delay and does not move the star; only the second does,
    // by 100 x 0.5 = 50 px. The turning counts both: 30 x 3.5 = 105.
    star.update(0.5f);
    star.update(0.5f);
    EXPECT_NEAR(star.mY, 100.0f, 1e-3f);
    EXPECT_NEAR(star.mX, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(star.getSpinAngle(), 105.0f);
    newScene();
    star.render();
    ASSERT_EQ(calls().size(), 1u);
    // Drawn around its middle.
    EXPECT_NEAR(centreX(calls()[0]), 100.0f, 1e-3f);
    EXPECT_NEAR(centreY(calls()[0]), 100.0f, 1e-3f);
}

TEST_F(SceneryTest, StarsComeBackAboveTheScreenStraightOrSlanted)
{
    // Straight: inside an allowed range, after its interval.
    Star straight(sprite("star"), 100.0f, 0.0f, 100.0f, 90.0f, 0.0f, 5.0f);
    // The third value has no partner to form a range with, so x is expected between 300 and 310
    // only.
    straight.setRanges({300, 310, 600});
    // Half the star's height is 16, so 784 is the limit itself. The star must be past it, as at
    // 784.5, to return to -16, just above the screen. process alone does this, without an update.
    straight.mY = 768.0f + 16.0f;
    straight.process();
    EXPECT_FLOAT_EQ(straight.mY, 784.0f) << "not yet below by half its height";
    straight.mY = 768.0f + 16.5f;
    straight.process();
    EXPECT_FLOAT_EQ(straight.mY, -16.0f);
    EXPECT_FLOAT_EQ(straight.getDelay(), 5.0f);
    EXPECT_GE(straight.mX, 300.0f);
    EXPECT_LE(straight.mX, 310.0f);

    // Slanted: the left third leaning right, or the right third leaning left.
    Star slanted(sprite("star"), 100.0f, 0.0f, 100.0f, 100.0f, 0.0f, 1.0f);
    // b is 1016, so the thirds end at about 338.7 and 677.3.
    const float b = 1024.0f - 8.0f;
    std::set<bool> sides;
    for (int i = 0; i < 40; ++i) {
        // A return leaves the star above the screen, so it is put below again for each try.
        slanted.mY = 900.0f;
        slanted.process();
        // 90 separates the two sides cleanly, since the ranges end at 85 and begin at 91.
        const bool fromRight = slanted.mAngle > 90.0f;
        sides.insert(fromRight);
        if (fromRight) {
            EXPECT_GE(slanted.mAngle, 91.0f);
            EXPECT_LE(slanted.mAngle, 135.0f);
            EXPECT_GE(slanted.mX, 2.0f * b / 3.0f);
            EXPECT_LE(slanted.mX, b);
        } else {
            EXPECT_GE(slanted.mAngle, 45.0f);
            EXPECT_LE(slanted.mAngle, 85.0f);
            EXPECT_LE(slanted.mX, b / 3.0f);
        }
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(SceneryTest, AnAnimatedStarWaitsThenFallsAndComesBackAtItsScale)
{
    StarAnim star(200.0f, -16.0f, 1.0f, 4.0f, 50.0f, 32.0f, "twinkle");
    star.setScale(2.0f);
    star.update(0.5f);
    EXPECT_FLOAT_EQ(star.mY, -16.0f);
    EXPECT_EQ(star.getAnimation()->GetFrame(), 0);
    // This step completes the 1 s delay without moving the star; the next one moves it by 50 x 0.5
    // = 25 px, from -16 to 9.
    star.update(0.5f);
    star.update(0.5f);
    EXPECT_FLOAT_EQ(star.mY, 9.0f);
    // Drawn while waiting too, at its scale, unturned.
    newScene();
    star.render();
    ASSERT_EQ(calls().size(), 1u);
    // 32 px at scale 2 are 64 px. The top two corners give the full width only because the star is
    // not turned.
    EXPECT_FLOAT_EQ(calls()[0].v[1].x - calls()[0].v[0].x, 64.0f);

    // Below by half its scaled height: back above, waiting its interval.
    star.mY = 768.0f + 32.5f;
    // At scale 2 half the height is 32, so the limit is 800 and 800.5 is past it. The star returns
    // to -32, and the delay becomes the interval of 4 s.
    star.process();
    EXPECT_FLOAT_EQ(star.mY, -32.0f);
    EXPECT_FLOAT_EQ(star.getDelay(), 4.0f);
    EXPECT_GE(star.mX, 30.0f);
    EXPECT_LE(star.mX, 1024.0f - 32.0f);
}

// The times at which the star's current appearance changes, by name ("" for
// none), and whether each frame drew.
struct Timeline
{
    // Each entry holds the end time of the frame in which the change was seen. The first entry is
    // the state after the first frame.
    std::vector<std::pair<float, std::string>> changes;
    int drawnFrames = 0;
    // Frames that drew something while no appearance was current.
    int drawnOutsideCycles = 0;
};

// Runs the star in 10 ms frames: process, update, then render into an emptied scene. Because the
// scene is emptied each time, any recorded call means that the star drew in this very frame. The
// appearance is read after update and before render, so it is the one the drawing belongs to.
Timeline runStar(StarRandom& star, float seconds, GameFolderTest& test, void (*scene)(GameFolderTest&))
{
    Timeline timeline;
    // Differs from the appearance names and from "", so the first frame is recorded even if the
    // star is only waiting.
    std::string current = "-";
    const int frames = static_cast<int>(seconds / 0.01f);
    for (int frame = 0; frame < frames; ++frame) {
        star.process();
        star.update(0.01f);
        Appearance* appearance = star.getCurrentAppearance();
        std::string name = appearance ? std::string(appearance->getName()) : "";
        if (name != current) {
            timeline.changes.emplace_back(static_cast<float>(frame + 1) * 0.01f, name);
            current = name;
        }
        scene(test);
        star.render();
        if (!hgetest::drawCalls().empty()) {
            ++timeline.drawnFrames;
            if (!appearance)
                ++timeline.drawnOutsideCycles;
        }
    }
    return timeline;
}

class SceneryCycleTest : public SceneryTest
{
public:
    // Gives runStar, a free function, a way to call the fixture's newScene. The cast is valid only
    // if the test handed over really is a SceneryCycleTest.
    static void scene(GameFolderTest& test) { static_cast<SceneryCycleTest&>(test).newScene(); }
};

TEST_F(SceneryCycleTest, ARandomStarFadesInShinesAndFadesOutThenWaits)
{
    StarRandom star(1.0f, 2.0f, 10.0f, 32.0f, "twinkle");
    star.setScale(0.5f);
    // The changes fall at about 1, 3.55, 18.55, 19.76 and 21.76 s, so 24 s are enough to see the
    // second cycle begin.
    const Timeline timeline = runStar(star, 24.0f, *this, &SceneryCycleTest::scene);

    // 1 s of waiting, 2.55 s of fade-in, 15 s of shining, about 1.21 s of
    // fade-out, 2 s of waiting, the next cycle.
    ASSERT_GE(timeline.changes.size(), 6u);
    EXPECT_EQ(timeline.changes[0].second, "");
    EXPECT_EQ(timeline.changes[1].second, "increasestar");
    // A change is noticed only at the end of a frame, so the tolerance allows three frames of 0.01
    // s.
    EXPECT_NEAR(timeline.changes[1].first, 1.0f, 0.03f);
    EXPECT_EQ(timeline.changes[2].second, "performance");
    EXPECT_NEAR(timeline.changes[2].first - timeline.changes[1].first, 2.55f, 0.03f);
    EXPECT_EQ(timeline.changes[3].second, "decreasestar");
    EXPECT_NEAR(timeline.changes[3].first - timeline.changes[2].first, 15.0f, 0.03f);
    EXPECT_EQ(timeline.changes[4].second, "");
    EXPECT_NEAR(timeline.changes[4].first - timeline.changes[3].first, 255.0f / 210.0f, 0.03f);
    EXPECT_EQ(timeline.changes[5].second, "increasestar");
    EXPECT_NEAR(timeline.changes[5].first - timeline.changes[4].first, 2.0f, 0.03f);
    EXPECT_EQ(timeline.drawnOutsideCycles, 0);
    // The first cycle shows for about 18.8 s, or 1876 frames, and the second adds some 220 before
    // the run ends.
    EXPECT_GT(timeline.drawnFrames, 1800);
    // It drifts down only while it shows, at its scale.
    EXPECT_FLOAT_EQ(star.mScale, 0.5f);
}

TEST_F(SceneryCycleTest, ARotatingStarGrowsSpinsAndShrinksElsewhereEachTime)
{
    StarRandomRotate star(0.5f, 1.0f, 0.0f, 32.0f, "twinkle");
    star.setCycleScale(1.5f);
    const float firstX = star.mX;
    const float firstY = star.mY;
    EXPECT_GE(firstX, 50.0f);
    EXPECT_LE(firstY, 420.0f);
    // Nothing moves while it waits, not even its animation.
    star.update(0.3f);
    EXPECT_EQ(star.getAnimation()->GetFrame(), 0);

    // 0.3 + 0.21 s passes the delay of 0.5 s. The process call after it is needed before the
    // appearance is looked at.
    star.update(0.21f);
    star.process();
    ASSERT_NE(star.getCurrentAppearance(), nullptr);
    EXPECT_FLOAT_EQ(star.mScale, 0.0f);
    // Grows by 3 a second, turning back by 50 degrees a second.
    star.update(0.25f);
    EXPECT_FLOAT_EQ(star.mScale, 0.75f);
    EXPECT_FLOAT_EQ(star.mAngle, 90.0f - 12.5f);
    // Another 0.25 s at 3 a second brings the scale from 0.75 to 1.5, the cycle scale, where the
    // growing ends. The process calls between the steps let the star move on to its next stage.
    star.update(0.25f);
    star.process();
    star.update(2.0f);
    star.process();
    EXPECT_FLOAT_EQ(star.mScale, 1.5f);

    // 4 s of shining, then it shrinks at 1.5 a second while it fades.
    star.update(2.0f);
    star.process();
    star.update(0.2f);
    // 1.5 - 1.5 x 0.2 = 1.2.
    EXPECT_NEAR(star.mScale, 1.2f, 1e-4f);
    const DWORD faded = star.getAnimation()->GetColor();
    EXPECT_LT(faded >> 24, 255u);
    // The limit of 200 frames ends the loop even if the star never finishes. The inner check skips
    // the update once process has ended the cycle; otherwise 0.01 s would already be gone from the
    // delay of 1 s checked below.
    for (int i = 0; i < 200 && star.getCurrentAppearance(); ++i) {
        star.process();
        if (star.getCurrentAppearance())
            star.update(0.01f);
    }
    // Gone: opaque again and somewhere else for the next cycle.
    EXPECT_EQ(star.getCurrentAppearance(), nullptr);
    EXPECT_EQ(star.getAnimation()->GetColor(), 0xFFFFFFFFu);
    // Only a star with both coordinates unchanged fails, since one of them may be the same by
    // chance.
    EXPECT_FALSE(star.mX == firstX && star.mY == firstY);
    EXPECT_FLOAT_EQ(star.getDelay(), 1.0f);
}

TEST_F(SceneryTest, TheGlintFlaresOnlyAtTheFirstThreePoints)
{
    ShineCosmos shine("twinkle", 32.0f, 90.0f, 2.0f, 0.5f);
    std::vector<ShineCosmos::Point> points;
    // Thirty points with different places, so a flare at any point after the third would add a
    // place to the set.
    for (int i = 0; i < 30; ++i)
        points.push_back({10.0f * static_cast<float>(i), 20.0f * static_cast<float>(i)});
    shine.setPoints(points);
    std::set<std::pair<float, float>> places;
    float largest = 0.0f;
    // 200 s in all, long enough for many flares, as the set must contain all three places.
    for (int frame = 0; frame < 20000; ++frame) {
        shine.update(0.01f);
        largest = std::max(largest, shine.getCurrentScale());
        // The place counts only while the glint has a size, that is, while it can be seen.
        if (shine.getCurrentScale() > 0.0f)
            places.insert({shine.mX, shine.mY});
    }
    EXPECT_EQ(places, (std::set<std::pair<float, float>>{{0.0f, 0.0f}, {10.0f, 20.0f}, {20.0f, 40.0f}}));
    EXPECT_FLOAT_EQ(largest, 1.0f);
}

TEST_F(SceneryTest, APlanetDriftsDownTurningAndLeavesBelowTheScreen)
{
    Planet planet("planet", 850.0f, 570.0f, 15.0f, 10.0f);
    EXPECT_FLOAT_EQ(planet.mHeight, 100.0f);
    // 15 x 16.5 = 247.5 px bring it to 817.5, just short of 768 + 50 = 818, where its upper edge
    // leaves the screen. The 0.1 s step below adds 1.5 px and passes that.
    planet.update(16.5f);
    planet.process();
    EXPECT_FALSE(planet.mDead);
    EXPECT_NEAR(planet.mY, 817.5f, 1e-3f);
    EXPECT_NEAR(planet.mX, 850.0f, 1e-3f);
    // Turning at 10 degrees a second the other way: -165 wraps to 195.
    EXPECT_NEAR(planet.getSpinAngle(), 195.0f, 1e-2f);
    planet.update(0.1f);
    planet.process();
    EXPECT_TRUE(planet.mDead);
}

TEST_F(SceneryTest, AMistReturnsAboveInItsRangesAndFadesByItsAlpha)
{
    // Its own ranges until the level file gives others.
    for (int i = 0; i < 20; ++i) {
        // A new mist each time, as one object would test only a single random choice.
        Mist mist("cloud", 10.0f, 20.0f);
        EXPECT_GE(mist.mScale, 2.0f);
        EXPECT_LE(mist.mScale, 2.8f);
        EXPECT_GE(mist.getAlpha(), 30.0f);
        EXPECT_LE(mist.getAlpha(), 200.0f);
        EXPECT_GE(mist.mSpeed, 10.0f);
        EXPECT_LE(mist.mSpeed, 20.0f);
    }
    // With equal limits the speed can only be 10, so the 10 s step below falls 100 px to 868. At a
    // scale of at most 0.6 the limit is 768 + 30 = 798, so the mist has to return.
    Mist mist("cloud", 10.0f, 10.0f);
    mist.setScaleRange(0.5f, 0.6f);
    mist.setAlphaRange(10.0f, 12.0f);
    mist.setRanges({400, 410});
    // The larger side (100) counts: below by 50 x scale it comes back.
    mist.mY = 768.0f;
    mist.update(10.0f);
    EXPECT_GE(mist.mScale, 0.5f);
    EXPECT_LE(mist.mScale, 0.6f);
    // The height must fit the scale the mist has after its return; at 0.6 it starts at -30.
    EXPECT_FLOAT_EQ(mist.mY, -50.0f * mist.mScale);
    EXPECT_GE(mist.mX, 400.0f);
    EXPECT_LE(mist.mX, 410.0f);
    EXPECT_GE(mist.getAlpha(), 10.0f);
    EXPECT_LE(mist.getAlpha(), 12.0f);
    newScene();
    mist.process();
    mist.render();
    ASSERT_EQ(calls().size(), 1u);
    // The alpha is cut to a whole number, 11.7 to 11, and goes into the top byte above plain
    // white.
    EXPECT_EQ(calls()[0].v[0].col, static_cast<DWORD>(mist.getAlpha()) << 24 | 0xFFFFFFu);
}

TEST_F(SceneryTest, TheCosmosIsThreeHundredTwinklingTriangles)
{
    Cosmos cosmos;
    // auto makes a copy, so these points keep their places while the cosmos moves on.
    const auto before = cosmos.getPoints();
    cosmos.update(5.0f);
    int returned = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const float fallen = before[i].y + before[i].speed * 5.0f;
        // A point that passes 760 goes to -1, whatever its overshoot; the others must have fallen
        // by exactly their speed times 5 s.
        if (fallen > 760.0f) {
            EXPECT_FLOAT_EQ(cosmos.getPoints()[i].y, -1.0f);
            ++returned;
        } else {
            EXPECT_FLOAT_EQ(cosmos.getPoints()[i].y, fallen);
        }
        EXPECT_GE(before[i].speed, 20.0f);
        EXPECT_LE(before[i].speed, 100.0f);
    }
    // Makes sure that the branch for returning points was tested at all.
    EXPECT_GT(returned, 0);

    newScene();
    cosmos.render();
    // 300 points with three lines each.
    ASSERT_EQ(calls().size(), 900u);
    const Cosmos::Point& first = cosmos.getPoints()[0];
    // The second side of the first triangle, the level one from the right corner to the left.
    const hgetest::DrawCall& line = calls()[1];
    EXPECT_EQ(line.kind, hgetest::DrawCall::Line);
    EXPECT_FLOAT_EQ(line.v[0].x, first.x + 1.0f);
    EXPECT_FLOAT_EQ(line.v[0].y, first.y + 1.0f);
    EXPECT_FLOAT_EQ(line.v[1].x, first.x - 1.0f);
    EXPECT_FLOAT_EQ(line.v[0].z, 0.5f);
    std::set<DWORD> alphas;
    for (const hgetest::DrawCall& call : calls()) {
        EXPECT_EQ(call.v[0].col & 0xFFFFFFu, 0xFCB7B7u);
        alphas.insert(call.v[0].col >> 24);
        EXPECT_GE(call.v[0].col >> 24, 50u);
    }
    // Many different alphas among the 300 triangles show that they do not all twinkle in step.
    EXPECT_GT(alphas.size(), 50u);
    // Every point is its own closed triangle at its place, in one colour.
    const float corners[3][2] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    for (int i = 0; i < Cosmos::kPoints; ++i) {
        const Cosmos::Point& point = cosmos.getPoints()[i];
        // The calls come in groups of three in the order of the points, so point i starts at call
        // 3 x i.
        const DWORD colour = calls()[3 * i].v[0].col;
        for (int k = 0; k < 3; ++k) {
            const hgetest::DrawCall& side = calls()[3 * i + k];
            ASSERT_EQ(side.kind, hgetest::DrawCall::Line);
            EXPECT_FLOAT_EQ(side.v[0].x, point.x + corners[k][0]) << "point " << i << " side " << k;
            EXPECT_FLOAT_EQ(side.v[0].y, point.y + corners[k][1]) << "point " << i << " side " << k;
            // The remainder closes the triangle: side 2 runs from corner 2 back to corner 0.
            EXPECT_FLOAT_EQ(side.v[1].x, point.x + corners[(k + 1) % 3][0]) << "point " << i << " side " << k;
            EXPECT_FLOAT_EQ(side.v[1].y, point.y + corners[(k + 1) % 3][1]) << "point " << i << " side " << k;
            EXPECT_EQ(side.v[0].col, colour) << "point " << i;
            EXPECT_EQ(side.v[1].col, colour) << "point " << i;
        }
    }
}

}  // namespace
