/*
 * Drives the player's ship with a simulated pointer and checks where it goes, which turn
 * animations it queues, how it collides and how it dies. Each test gets a new User without a
 * listener, and pass() runs one frame of it: process(), update(), render(). Turns depend on how
 * far the pointer moved between two passes, so most tests first run one pass to set the starting
 * position. The death test also connects a HUD and the LevelWorld singleton and has to disconnect
 * them again.
 */
#include "level_support.h"

#include "cursor.h"
#include "helper/property.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "level/bararmor3.h"
#include "level/barshield.h"
#include "level/turnappearance.h"
#include "level/uilevel.h"
#include "levelworld.h"
#include "level/user.h"

#include <memory>
#include <tuple>
#include <vector>

namespace {

class UserTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        loadShipAndHudArt();
        mUser = std::make_unique<User>(nullptr);
    }
    void TearDown() override
    {
        mUser.reset();
        LevelTest::TearDown();
    }

    // One frame of the level's passes as far as the ship goes.
    void pass(float dt)
    {
        mUser->process();
        mUser->update(dt);
        mUser->render();
    }

    // Keys of the queued turns, oldest record first as getTurns() yields them, so that a whole
    // queue can be compared with a plain vector.
    std::vector<int> queuedKeys() const
    {
        std::vector<int> keys;
        for (const auto& record : mUser->getTurns())
            keys.push_back(record.key);
        return keys;
    }

    std::unique_ptr<User> mUser;
};

TEST_F(UserTest, TheShipStaysOnTheScreenAndTheDronesNarrowItsRange)
{
    // The frame of the test art is 150 x 112, as "user-width"/"user-height".
    const std::tuple<const char*, float, float, float, float> cases[] = {
        {"none", 5000.0f, 5000.0f, 1024.0f - 150.0f, 768.0f - 112.0f},
        {"war", 5000.0f, 5000.0f, 1024.0f - 150.0f - 60.0f, 768.0f - 112.0f},
        {"war", 10.0f, 100.0f, 40.0f, 100.0f},
        {"none", 10.0f, 100.0f, 10.0f, 100.0f},
    };
    // The pointer sets the ship's top left corner, clamped to the screen less the ship's frame:
    // 1024 - 150 = 874 and 768 - 112 = 656. With "war" the range of x shrinks to 40..814, while y
    // is not affected. The property outlives a case, so each one sets it, and the last leaves it
    // at "none".
    for (const auto& [drone, pointerX, pointerY, x, y] : cases) {
        Property::setString("drone", drone);
        movePointer(pointerX, pointerY);
        runFrames(1, 0.01f, [&](float dt) { pass(dt); });
        EXPECT_FLOAT_EQ(mUser->mShipX, x) << drone << " " << pointerX;
        EXPECT_FLOAT_EQ(mUser->mShipY, y) << drone << " " << pointerX;
        EXPECT_FLOAT_EQ(mUser->mBoundingRect.x2, x + 150.0f);
        EXPECT_FLOAT_EQ(mUser->mCenterX, x + 75.0f);
    }
}

TEST_F(UserTest, WithoutATurnTheEnginesSitUnderTheShipAndLevelFlightIsDrawn)
{
    movePointer(300.0f, 200.0f);
    runFrames(1, 0.01f, [&](float dt) { pass(dt); });
    ASSERT_TRUE(mUser->getTurns().empty());
    // With the corner at (300, 200) the engines are 78 px down and 44 and 106 px across, which is
    // 31 px to either side of the centre line at x = 375.
    float x = 0.0f;
    float y = 0.0f;
    mUser->mEngineLeft->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 344.0f);
    EXPECT_FLOAT_EQ(y, 278.0f);
    mUser->mEngineRight->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 406.0f);
    EXPECT_FLOAT_EQ(y, 278.0f);

    // The last quad is the still first frame of "user-fly" at the corner.
    ASSERT_FALSE(calls().empty());
    const auto& ship = calls().back();
    EXPECT_FLOAT_EQ(ship.v[0].x, 300.0f);
    EXPECT_FLOAT_EQ(ship.v[0].y, 200.0f);
    EXPECT_FLOAT_EQ(ship.v[2].x, 450.0f);
    // A texture x of 0 is the left edge of the picture, where the first frame begins.
    EXPECT_FLOAT_EQ(ship.v[0].tx, 0.0f);
    EXPECT_EQ(mUser->getFrameWidth(), 150);
    EXPECT_EQ(mUser->getFrameHeight(), 112);
}

TEST_F(UserTest, MovesChooseTheirTurns)
{
    // Steps are pointer offsets, one per pass; keys are the whole queue expected afterwards, so a
    // full turn that follows a small one must replace it, not join it.
    struct Case
    {
        const char* what;
        std::vector<std::pair<float, float>> steps;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"1 px left", {{-1, 0}}, {User::kLeftSmall}},
        {"3 px left", {{-3, 0}}, {User::kLeft}},
        {"2.5 px after the small one", {{-1, 0}, {-2.5f, 0}}, {User::kLeft}},
        {"2 px left after the small one", {{-1, 0}, {-2, 0}}, {User::kLeftSmall}},
        {"2 px right", {{2, 0}}, {User::kRightSmall}},
        {"3 px right", {{3, 0}}, {User::kRight}},
        {"below 1 px", {{-0.9f, 0.9f}}, {}},
        {"diagonal from rest", {{-5, -5}}, {User::kLeft}},
        {"up", {{0, -1}}, {User::kFrontSmall}},
        {"up 3 px after the small one", {{0, -1}, {0, -3}}, {User::kFront}},
        {"down", {{0, 2}}, {User::kBackSmall}},
    };
    for (const Case& c : cases) {
        // A new ship for each case, as queued turns and the last position would otherwise carry
        // over into the next one.
        mUser = std::make_unique<User>(nullptr);
        float x = 500.0f;
        float y = 300.0f;
        movePointer(x, y);
        // This pass only gives the moves a starting point. The steps are 1 ms long so that no turn
        // has time to finish before the queue is read.
        runFrames(1, 0.001f, [&](float dt) { pass(dt); });
        for (const auto& [dx, dy] : c.steps) {
            x += dx;
            y += dy;
            movePointer(x, y);
            runFrames(1, 0.001f, [&](float dt) { pass(dt); });
        }
        EXPECT_EQ(queuedKeys(), c.keys) << c.what;
    }
}

TEST_F(UserTest, TheFirstPassAndMovesFromZeroStartNoTurn)
{
    movePointer(700.0f, 0.0f);
    runFrames(1, 0.01f, [&](float dt) { pass(dt); });
    // Moving 50 px down would normally choose a back turn, as 2 px already do in the test above,
    // but a previous y of 0 does not count as a position to move from.
    movePointer(700.0f, 50.0f);
    runFrames(1, 0.01f, [&](float dt) { pass(dt); });
    EXPECT_TRUE(mUser->getTurns().empty());
}

TEST_F(UserTest, ATiltIsHeldBrieflyAfterTheMoveStopsThenPlaysBack)
{
    float x = 600.0f;
    movePointer(x, 300.0f);
    const float dt = 0.005f;
    runFrames(1, dt, [&](float step) { pass(step); });
    // 3 px a pass to the left: the full left turn tilts in and holds.
    for (int i = 0; i < 60; ++i) {
        x -= 3.0f;
        movePointer(x, 300.0f);
        runFrames(1, dt, [&](float step) { pass(step); });
    }
    // 60 passes of 5 ms make 0.3 s and 180 px of travel, yet repeated moves the same way keep the
    // one turn and queue no more.
    ASSERT_EQ(queuedKeys(), std::vector<int>{User::kLeft});
    // Taken from the ship and not from the queue record, so it can still be read once the turn has
    // left the queue.
    hgeAnimation* tilt = mUser->getAnimation(User::kLeft);
    // Frame 2 while not playing is the held tilt.
    EXPECT_EQ(tilt->GetFrame(), 2);
    EXPECT_FALSE(tilt->IsPlaying());

    // Standing still: held until 0.11 s have passed, then it plays back.
    float still = 0.0f;
    // The limit of one second makes the test fail instead of hanging if playback never starts.
    while (!tilt->IsPlaying() && still < 1.0f) {
        runFrames(1, dt, [&](float step) { pass(step); });
        still += dt;
    }
    EXPECT_NEAR(still, 0.11f, dt + 0.001f);
    EXPECT_EQ(mUser->getTurns().front().turn->getStateValue(), TurnAppearance::kReturning);

    // Back at level flight the turn ends and leaves the queue.
    runFrames(60, dt, [&](float step) { pass(step); });
    EXPECT_TRUE(mUser->getTurns().empty());
    EXPECT_EQ(tilt->GetFrame(), 0);
}

TEST_F(UserTest, ArmourItemsSetTheFactors)
{
    const std::tuple<int, float, float> cases[] = {
        {43, 1.0f, 1.5f}, {44, 0.7f, 2.6f}, {45, 0.5f, 3.5f}, {40, 0.5f, 3.5f}};
    for (const auto& [id, factor, divisor] : cases) {
        // The same ship takes the items one after another, so each has to replace both values.
        // Item 40 gives the same pair as 45.
        mUser->setArmourFactor(id);
        EXPECT_FLOAT_EQ(mUser->getArmourFactor(), factor) << id;
        EXPECT_FLOAT_EQ(mUser->getRammingDivisor(), divisor) << id;
    }
}

TEST_F(UserTest, HullRectanglesTakeOverlapsAtTheShipPosition)
{
    movePointer(100.0f, 100.0f);
    runFrames(1, 0.01f, [&](float dt) { pass(dt); });
    // (64, 26, 21, 63) and (22, 59, 111, 20) at (100, 100).
    EXPECT_TRUE(mUser->hullIntersects(hgeRect(170.0f, 130.0f, 175.0f, 135.0f)));
    EXPECT_TRUE(mUser->hullIntersects(hgeRect(225.0f, 165.0f, 240.0f, 170.0f)));
    EXPECT_FALSE(mUser->hullIntersects(hgeRect(100.0f, 100.0f, 150.0f, 150.0f)));
}

TEST_F(UserTest, TheDeadShipReportsTheLossOnceAfterItsGlowHasFaded)
{
    struct Listener : AppearanceListener
    {
        // Keeps every reported name, so a second report of the loss would show up as an extra
        // entry.
        std::vector<std::string> events;
        void onAction(const std::string& name) override { events.push_back(name); }
    } listener;
    UILevel hud;
    LevelWorld::instance()->mUiLevel = &hud;
    mUser = std::make_unique<User>(&listener);
    mUser->mUiLevel = &hud;
    LevelWorld::instance()->mUser = mUser.get();
    mUser->die(-1.0f, -1.0f);
    // Both bars are empty at once, before any frame has run.
    EXPECT_EQ(hud.mArmor->getPercent(), 0);
    EXPECT_EQ(hud.mShield->getPercent(), 0);
    // The damage glow fades from 255 at 70 per second (3.64 s), then the
    // ship waits half a second: about 4.14 s.
    runFrames(410, 0.01f, [&](float dt) { pass(dt); });
    EXPECT_TRUE(listener.events.empty());
    runFrames(100, 0.01f, [&](float dt) { pass(dt); });
    EXPECT_EQ(listener.events, std::vector<std::string>{"mission-lost"});
    // The body is no longer drawn, only the broken glass.
    for (const auto& call : calls())
        EXPECT_FALSE(call.v[2].x - call.v[0].x == 150.0f && call.v[2].y - call.v[0].y == 112.0f);
    // The HUD is local to this test and the ship goes in TearDown(), so the singleton must not
    // keep their addresses.
    LevelWorld::instance()->mUser = nullptr;
    LevelWorld::instance()->mUiLevel = nullptr;
}

TEST_F(UserTest, CenterFollowsThePointerWithoutAShip)
{
    mUser.reset();
    Cursor::instance()->mX = 5000.0f;
    Cursor::instance()->mY = 10.0f;
    float x = 0.0f;
    float y = 0.0f;
    // Static, so it works with no ship: the pointer plus half a frame, 5000 + 75 and 10 + 56,
    // without clamping to the screen.
    User::getCenter(x, y);
    EXPECT_FLOAT_EQ(x, 5075.0f);
    EXPECT_FLOAT_EQ(y, 66.0f);
}

}  // namespace
