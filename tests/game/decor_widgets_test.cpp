// The decorative widgets of the front-end screens: turning, scrolling,
// crossing and glaring pictures driven by the frame time.

#include "decor_support.h"

#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "widget/animation.h"
#include "widget/circle.h"
#include "widget/oscillograph.h"
#include "widget/planship.h"
#include "widget/rotatewidget.h"
#include "widget/scrollvert.h"
#include "widget/shine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

using decortest::boxOf;

namespace {

// A panel that is not at the screen's corner, to tell widget coordinates
// from screen coordinates.
constexpr int kPanelX = 50;
constexpr int kPanelY = 40;

class DecorWidgetTest : public DecorTest
{
protected:
    gcn::Container* panel()
    {
        if (!mPanel) {
            mPanel = add(new gcn::Container());
            mPanel->setOpaque(false);
            mPanel->setDimension(gcn::Rectangle(kPanelX, kPanelY, 600, 400));
        }
        return mPanel;
    }

    template <class W>
    W* onPanel(W* widget)
    {
        mOwned.emplace_back(widget);
        panel()->add(widget);
        return widget;
    }

    gcn::Container* mPanel = nullptr;
    std::vector<std::unique_ptr<gcn::Widget>> mOwned;

    void TearDown() override
    {
        if (mPanel) {
            mPanel->clear();
        }
        mOwned.clear();
        DecorTest::TearDown();
    }
};

TEST_F(DecorWidgetTest, RotateWidgetTurnsAboutTheSpriteCentreAndStartsOverAtZero)
{
    hgeSprite* ring = sprite("ring");
    auto* widget = onPanel(new RotateWidget(ring, 100, 80, 90.0f));
    float hotX = 0.0f;
    float hotY = 0.0f;
    ring->GetHotSpot(&hotX, &hotY);
    EXPECT_EQ(hotX, 20.0f);
    EXPECT_EQ(hotY, 10.0f);
    EXPECT_EQ(widget->getWidth(), 0);

    // A quarter turn in a second: the 40 x 20 ring stands upright about its
    // centre at the widget's screen position, drawn although the widget has
    // no size of its own.
    runFrames(250);
    EXPECT_NEAR(widget->getAngle(), 90.0f, 0.05f);
    const auto quads = quadsOf(ring);
    ASSERT_EQ(quads.size(), 1u);
    const decortest::Box box = boxOf(quads[0]);
    EXPECT_NEAR(box.left, kPanelX + 100 - 10, 0.1f);
    EXPECT_NEAR(box.right, kPanelX + 100 + 10, 0.1f);
    EXPECT_NEAR(box.top, kPanelY + 80 - 20, 0.1f);
    EXPECT_NEAR(box.bottom, kPanelY + 80 + 20, 0.1f);
    EXPECT_TRUE(decortest::wholeInClip(quads[0]));

    // Past 360 the angle is set back to 0, not wrapped: a little over 4 s.
    float previous = widget->getAngle();
    int frame = 250;
    while (frame < 1100) {
        runFrames(1);
        ++frame;
        if (widget->getAngle() < previous) {
            break;
        }
        previous = widget->getAngle();
    }
    EXPECT_EQ(widget->getAngle(), 0.0f);
    EXPECT_GE(frame, 1000);
    EXPECT_LE(frame, 1002);

    // The owner's own drawing: at the widget's x, y (not the screen position).
    newScene();
    widget->drawAt(5.0f, 6.0f);
    ASSERT_EQ(quadsOf(ring).size(), 1u);
    EXPECT_NEAR(boxOf(quadsOf(ring)[0]).left, 100 + 5 - 20, 0.1f);
    EXPECT_NEAR(boxOf(quadsOf(ring)[0]).top, 80 + 6 - 10, 0.1f);
}

TEST_F(DecorWidgetTest, CircleTurnsLikeARotateWidget)
{
    auto* circle = onPanel(new Circle(sprite("ring"), 10, 10, -45.0f));
    runFrames(250);
    EXPECT_NEAR(circle->getAngle(), -45.0f, 0.05f);
    ASSERT_EQ(quadsOf(sprite("ring")).size(), 1u);
}

TEST_F(DecorWidgetTest, AnimationPlaysFromItsConstructionAtTheScreenPosition)
{
    hgeAnimation* radar = ResourceManager::instance()->getAnimation("radar");
    radar->Stop();
    radar->SetFrame(0);
    auto* widget = onPanel(new Animation(radar));
    widget->setPosition(30, 20);
    EXPECT_TRUE(radar->IsPlaying());

    // 10 frames a second.
    runFrames(27);
    EXPECT_EQ(radar->GetFrame(), 1);
    runFrames(25);
    EXPECT_EQ(radar->GetFrame(), 2);
    const auto quads = quadsOf(radar);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(boxOf(quads[0]).left, kPanelX + 30, 0.1f);
    EXPECT_NEAR(boxOf(quads[0]).top, kPanelY + 20, 0.1f);
    EXPECT_TRUE(decortest::wholeInClip(quads[0]));
}

TEST_F(DecorWidgetTest, OscillographScrollsLeftSeamlesslyAndJumpsBackAfterAWidth)
{
    hgeSprite* trace = sprite("trace");
    // On the screen-sized top container, as the main menu places it.
    auto* widget = add(new Oscillograph(trace));
    EXPECT_EQ(widget->getWidth(), 100);
    EXPECT_EQ(widget->getHeight(), 30);
    widget->setPosition(200, 300);
    widget->setSpeed(100.0f);
    EXPECT_EQ(widget->getScrollX(), 200.0f);

    // Every frame the two copies together cover the widget's box, and only
    // the box is shown.
    float lowest = 200.0f;
    for (int frame = 0; frame < 300; ++frame) {
        runFrames(1);
        const auto quads = quadsOf(trace);
        ASSERT_EQ(quads.size(), 2u);
        const decortest::Box first = boxOf(quads[0]);
        const decortest::Box second = boxOf(quads[1]);
        EXPECT_FLOAT_EQ(first.left, widget->getScrollX());
        EXPECT_FLOAT_EQ(second.left, first.right);
        EXPECT_LE(first.left, 200.0f);
        EXPECT_GE(second.right, 300.0f);
        EXPECT_FLOAT_EQ(first.top, 300.0f);
        EXPECT_TRUE(quads[0].clipped);
        EXPECT_EQ(quads[0].clipX, 200);
        EXPECT_EQ(quads[0].clipW, 100);
        lowest = std::min(lowest, widget->getScrollX());
    }
    // It went down to a whole width left of its place and came back.
    EXPECT_LT(lowest, 100.5f);
    EXPECT_GT(lowest, 99.0f);
    EXPECT_NEAR(widget->getScrollX(), 200.0f - (1.2f - 1.0f) * 100.0f, 0.5f);
}

TEST_F(DecorWidgetTest, ScrollVertScrollsDownSeamlesslyAndJumpsBackAfterAHeight)
{
    hgeSprite* sky = sprite("sky");
    auto* widget = add(new ScrollVert(sky, 400, 100));
    EXPECT_EQ(widget->getX(), 400);
    EXPECT_EQ(widget->getY(), 100);
    EXPECT_EQ(widget->getHeight(), 80);
    widget->setSpeed(200.0f);

    float highest = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        runFrames(1);
        const auto quads = quadsOf(sky);
        ASSERT_EQ(quads.size(), 2u);
        const decortest::Box upper = boxOf(quads[0]);
        const decortest::Box lower = boxOf(quads[1]);
        EXPECT_FLOAT_EQ(lower.top, widget->getScrollY());
        EXPECT_FLOAT_EQ(upper.bottom, lower.top);
        EXPECT_LE(upper.top, 100.0f);
        EXPECT_GE(lower.bottom, 180.0f);
        EXPECT_FLOAT_EQ(upper.left, 400.0f);
        highest = std::max(highest, widget->getScrollY());
    }
    EXPECT_GT(highest, 179.0f);
    EXPECT_LE(highest, 180.5f);
    EXPECT_NEAR(widget->getScrollY(), 100.0f + (0.6f - 0.4f) * 200.0f, 1.0f);
}

TEST_F(DecorWidgetTest, PlanShipCrossesThePlanWhileTheMarkerRunsDownIt)
{
    hgeSprite* plan = sprite("plan");
    auto* widget = add(new PlanShip(plan));
    widget->setShipSprite(sprite("plan-ship"));
    widget->setMarkerSprite(sprite("plan-marker"));
    EXPECT_EQ(widget->getWidth(), 120);
    EXPECT_EQ(widget->getHeight(), 60);
    widget->setPosition(500, 400);

    // 70 px/s across, 40 px/s down.
    runFrames(250);
    EXPECT_NEAR(widget->getShipX(), 570.0f, 0.2f);
    EXPECT_NEAR(widget->getMarkerY(), 440.0f, 0.2f);
    ASSERT_EQ(quadsOf(sprite("plan-ship")).size(), 1u);
    EXPECT_NEAR(boxOf(quadsOf(sprite("plan-ship"))[0]).left, widget->getShipX(), 0.01f);
    ASSERT_EQ(quadsOf(sprite("plan-marker")).size(), 1u);
    EXPECT_FLOAT_EQ(boxOf(quadsOf(sprite("plan-marker"))[0]).top,
                    std::trunc(widget->getMarkerY()));
    EXPECT_FLOAT_EQ(boxOf(quadsOf(plan)[0]).left, 500.0f);

    // The marker leaves the plan's bottom at 1.5 s and comes in again from
    // just above its top; the ship starts over at 120 / 70 s.
    runFrames(130);
    EXPECT_LT(widget->getMarkerY(), 402.0f);
    EXPECT_GE(widget->getMarkerY(), 398.0f);
    runFrames(50);
    EXPECT_LT(widget->getShipX(), 510.0f);
    EXPECT_GE(widget->getShipX(), 500.0f);
}

class ShineTest : public DecorWidgetTest
{
protected:
    Shine* makeShine(float interval = 0.2f)
    {
        return add(new Shine(sprite("glare"), 180.0f, 2.0f, interval));
    }
};

TEST_F(ShineTest, TakesItsPlacesOnlyFromTheThreeGiven)
{
    Shine* shine = makeShine(0.02f);
    float hotX = 0.0f;
    float hotY = 0.0f;
    sprite("glare")->GetHotSpot(&hotX, &hotY);
    // Half the width both ways.
    EXPECT_EQ(hotX, 32.0f);
    EXPECT_EQ(hotY, 32.0f);

    shine->setPositions("100,200,300", "10,20,30");
    const std::set<std::pair<int, int>> places = {{100, 10}, {200, 20}, {300, 30}};
    std::set<std::pair<int, int>> seen = {{shine->getX(), shine->getY()}};
    // Each glare: 0.5 s up, 0.5 s down, a short pause.
    for (int glare = 0; glare < 40; ++glare) {
        runFrames(270);
        seen.insert({shine->getX(), shine->getY()});
    }
    EXPECT_EQ(seen, places);
}

TEST_F(ShineTest, GrowsShrinksWaitsAndGrowsAgain)
{
    Shine* shine = makeShine(0.2f);
    shine->setPositions("100,100,100", "50,50,50");
    // The first pause, then at once a second one before the first growth.
    runFrames(50);
    EXPECT_EQ(shine->getScale(), 0.0f);
    runFrames(2);
    EXPECT_EQ(shine->getScale(), 0.0f);
    EXPECT_GT(shine->getPauseLeft(), 0.19f);
    runFrames(45);
    EXPECT_EQ(shine->getScale(), 0.0f);

    // Up to full size in half a second, turning at 180 degrees a second.
    int growing = 0;
    runUntil(
        [&] {
            growing += shine->getScale() > 0.0f ? 1 : 0;
            return shine->getScale() >= 1.0f;
        },
        200);
    EXPECT_NEAR(growing * kFrame, 0.5f, 0.01f);
    EXPECT_NEAR(shine->getAngle(), 90.0f, 2.0f);
    // Turned a quarter about the hot spot (32, 32) of the 64 x 32 glare.
    const auto quads = quadsOf(sprite("glare"));
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(boxOf(quads[0]).left, 100.0f, 1.5f);
    EXPECT_NEAR(boxOf(quads[0]).right, 132.0f, 1.5f);
    EXPECT_NEAR(boxOf(quads[0]).top, 50.0f - 32.0f, 1.5f);
    EXPECT_NEAR(boxOf(quads[0]).bottom, 50.0f + 32.0f, 1.5f);
    EXPECT_TRUE(decortest::wholeInClip(quads[0]));

    // Down to nothing in another half second, then a pause.
    const int shrunk = runUntil([&] { return shine->getScale() <= 0.0f; }, 200);
    EXPECT_NEAR(shrunk * kFrame, 0.5f, 0.02f);
    EXPECT_GT(shine->getPauseLeft(), 0.19f);
}

TEST_F(ShineTest, ShortPlaceListsAreReportedAndStillUsed)
{
    Shine* shine = makeShine(0.02f);
    shine->setPositions("100,200,300", "10,20");
    EXPECT_EQ(shine->getPositions().size(), 2u);
    EXPECT_EQ(countMessages("WARNING: Shine needs 3 places with an x and a y each, got 3 x and 2 y"), 1);
    std::set<std::pair<int, int>> seen;
    for (int glare = 0; glare < 20; ++glare) {
        runFrames(270);
        seen.insert({shine->getX(), shine->getY()});
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{100, 10}, {200, 20}}));

    shine->setPosition(7, 8);
    shine->setPositions("", "");
    runFrames(600);
    EXPECT_EQ(shine->getX(), 7);
    EXPECT_EQ(shine->getY(), 8);
}

}  // namespace
