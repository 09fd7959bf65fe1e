// The RunWay carrier and its launch waves, from the demo files.

#include "last_enemy_support.h"

#include "enemy/enemy.h"
#include "enemy/runway.h"
#include "game.h"
#include "hge/hgeanim.h"
#include "enemy/part/partanim.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Logs each action with the carrier's own running time before handing it to RunWay, so a test can
// let whole seconds pass and then ask when something happened and how often.
class RecordingRunWay : public RunWay
{
public:
    void onAction(const std::string& name) override
    {
        // Written down before the base class acts, so an action that sets off another one at once
        // still stands ahead of it in the log.
        mEvents.emplace_back(mClock, name);
        RunWay::onAction(name);
    }
    void update(float dt) override
    {
        // The clock moves first, so an action raised inside this update carries the time at the
        // end of the step. A logged time can thus be up to one frame late, which the tolerances
        // allow for.
        mClock += dt;
        RunWay::update(dt);
    }
    std::vector<float> timesOf(const std::string& name) const
    {
        std::vector<float> times;
        for (const auto& [at, event] : mEvents) {
            if (event == name)
                times.push_back(at);
        }
        return times;
    }

    float mClock = 0.0f;
    std::vector<std::pair<float, std::string>> mEvents;
};

class RunWayTest : public LastEnemyTest
{
protected:
    std::shared_ptr<RecordingRunWay> arrive() { return spawn<RecordingRunWay>(wave("runway", 1, 100)); }

    // Picks the launched ships out of the scene by their type. The tests that expect an empty list
    // rely on the carrier itself not being an Enemy.
    std::vector<std::shared_ptr<Enemy>> ships() const
    {
        std::vector<std::shared_ptr<Enemy>> found;
        for (const auto& enemy : mScene->mEnemies) {
            if (auto ship = std::dynamic_pointer_cast<Enemy>(enemy))
                found.push_back(ship);
        }
        return found;
    }
};

TEST_F(RunWayTest, TheWeaponDelayGrowsWithTheDifficulty)
{
    // At 1.9 the delay is still that of 1.0. From 2.0 on both values fit 0.2 + difficulty / 6: 2.0
    // gives 0.533 s and 3.0 gives 0.2 + 0.5 = 0.7 s.
    for (const auto& [difficulty, delay] :
         {std::pair{1.0f, 0.2f}, std::pair{1.9f, 0.2f}, std::pair{2.0f, 0.2f + 2.0f / 6.0f}, std::pair{3.0f, 0.7f}}) {
        // The difficulty belongs to the one Game instance, so each round puts it back. EXPECT_NEAR
        // does not leave the function on failure, so the line that restores it is reached either
        // way.
        const float previous = Game::instance()->mDifficulty;
        Game::instance()->mDifficulty = difficulty;
        EXPECT_NEAR(RunWay::weaponDelay(), delay, 1e-5f) << difficulty;
        Game::instance()->mDifficulty = previous;
    }
}

TEST_F(RunWayTest, GlidesInThenStartsItsScriptsAndAWaveOfTenShips)
{
    Game::instance()->mDifficulty = 1.0f;
    auto runway = arrive();
    EXPECT_FLOAT_EQ(runway->mY, -367.0f);
    EXPECT_FALSE(runway->mBonus);
    // Long enough to take in the whole timetable of one wave, whose last entry is the change of
    // wave at 12.6 s.
    runSeconds(13.0f);
    // Time of the first such action, or -1 if it never came. That makes the comparison fail
    // instead of reading the front of an empty vector.
    const auto first = [&](const char* name) {
        const std::vector<float> times = runway->timesOf(name);
        return times.empty() ? -1.0f : times.front();
    };
    EXPECT_NEAR(first("arrive"), 3.8f, 0.2f);
    EXPECT_NEAR(first("start-shot-rocket"), 2.0f, 0.02f);
    EXPECT_NEAR(first("start-shot-homing"), 3.0f, 0.02f);
    EXPECT_NEAR(first("start-shot-vulcan"), 4.0f, 0.02f);
    EXPECT_NEAR(first("open-hangar"), 5.0f, 0.02f);
    const std::vector<float> moves = runway->timesOf("move-ship");
    // An assertion that stops the test, because the elements 0 and 9 are read next. The ships
    // follow each other every 0.7 s: 5.2 + 9 x 0.7 = 11.5 s.
    ASSERT_EQ(moves.size(), 10u);
    EXPECT_NEAR(moves[0], 5.2f, 0.02f);
    EXPECT_NEAR(moves[1], 5.9f, 0.02f);
    EXPECT_NEAR(moves[9], 11.5f, 0.03f);
    EXPECT_NEAR(first("close-hangar"), 12.5f, 0.03f);
    EXPECT_NEAR(first("change-wave"), 12.6f, 0.03f);
    EXPECT_EQ(runway->waveShip(), "tooth-fly");
    // Ten ships, five to each side; the tenth left after the door closed.
    runSeconds(1.0f);
    const std::vector<std::shared_ptr<Enemy>> launched = ships();
    ASSERT_EQ(launched.size(), 10u);
    EXPECT_TRUE(runway->leftSide());
    for (const auto& ship : launched) {
        EXPECT_FLOAT_EQ(ship->mMaxHealth, 14.0f);
        EXPECT_FLOAT_EQ(ship->mSpeed, 200.0f);
        EXPECT_EQ(ship->mExplosionName, "distract-ship-explosion");
    }
    EXPECT_FALSE(runway->isDoorOpen());
}

TEST_F(RunWayTest, TheOpenDoorCannotBeHit)
{
    auto runway = arrive();
    // Between the opening of the hangar at 5.0 s and the first ship at 5.2 s.
    runSeconds(5.1f);
    ASSERT_TRUE(runway->isDoorOpen());
    AbstractPart* door = runway->part(RunWay::Door);
    const float health = door->mHealth;
    const PathPoint middle = middleOf(*runway, *door);
    auto shot = shotAt(middle.x, middle.y + 20.0f, 1.0f);
    runway->hitBy(shot.get());
    EXPECT_FLOAT_EQ(door->mHealth, health);
    // Brings the clock to 12.6 s, just after the hangar closes at 12.5 s. The middle of the door
    // is then worked out again, so the second shot is aimed at where the door is now.
    runSeconds(7.5f);
    ASSERT_FALSE(runway->isDoorOpen());
    const PathPoint closed = middleOf(*runway, *door);
    auto again = shotAt(closed.x, closed.y + 20.0f, 1.0f);
    runway->hitBy(again.get());
    EXPECT_FLOAT_EQ(door->mHealth, health - 1.0f);
}

TEST_F(RunWayTest, AVulcanLostMidBurstStopsAndShowsItsWreck)
{
    Game::instance()->mDifficulty = 3.0f;
    auto runway = arrive();
    // The right burst starts at 4 s: its steps come 0.7 s apart, the first
    // plays the vulcan, the second shot leaves at 4 + 3 x 0.7 s.
    runSeconds(4.0f + 3.0f * 0.7f + 0.1f);
    // The clock stands at 6.2 s, 0.1 s after the second shot and 0.6 s before the next step at 6.8
    // s, so exactly one such shot must be in the log.
    const std::size_t shotsSoFar = runway->timesOf("shot-runway-vulcan-right-2").size();
    EXPECT_EQ(shotsSoFar, 1u);
    runway->part(RunWay::VulcanRight)->mHealth = -1.0f;
    // Runs to 9.2 s, well past the step at 6.8 s, so the third shot had time to come if the burst
    // had gone on.
    runSeconds(3.0f);
    EXPECT_EQ(runway->timesOf("shot-runway-vulcan-right-3").size(), 0u);
    AbstractPart* wreck = runway->findPart("runway-vulcan-right-bad");
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(wreck->mVisible);
}

TEST_F(RunWayTest, OnlyTheLeftVulcanLeftRearmsEveryThreeSeconds)
{
    Game::instance()->mDifficulty = 1.0f;
    auto runway = arrive();
    runway->part(RunWay::VulcanRight)->mHealth = -1.0f;
    // The vulcan script first starts at 4 s, so with 3 s between starts the ones at 4, 7 and 10 s
    // fall within this time.
    runSeconds(11.0f);
    const std::vector<float> starts = runway->timesOf("start-shot-vulcan");
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 3.0f, 0.02f);
    EXPECT_NEAR(starts[2] - starts[1], 3.0f, 0.02f);
    const std::vector<float> left = runway->timesOf("start-shot-vulcan-left");
    ASSERT_FALSE(left.empty());
    // The left burst still waits nine weapon delays after the start, 9 x 0.2 = 1.8 s, although the
    // right vulcan is gone.
    EXPECT_NEAR(left[0] - starts[0], 9.0f * 0.2f, 0.02f);
}

TEST_F(RunWayTest, LeavesOnceOnTheNinthLoss)
{
    auto runway = arrive();
    runSeconds(4.0f);
    // The order matters: the first eight bring the carrier right up to its limit, and the turbine
    // at the end is the one that makes it leave.
    const RunWay::Role losses[] = {RunWay::VulcanRight,  RunWay::VulcanLeft,  RunWay::PlasmaRight,
                                   RunWay::PlasmaLeft,   RunWay::HomingRight, RunWay::HomingLeft,
                                   RunWay::RocketRight,  RunWay::RocketLeft,  RunWay::TurbineRight};
    for (std::size_t i = 0; i < 8; ++i)
        runway->part(losses[i])->mHealth = -1.0f;
    // Setting the health only marks the part as lost. The carrier counts it while frames run, so
    // the count is read after two of them.
    runFrame();
    runFrame();
    EXPECT_EQ(runway->destroyedParts(), 8);
    EXPECT_TRUE(runway->hasBehaviours());
    runway->part(losses[8])->mHealth = -1.0f;
    runFrame();
    runFrame();
    EXPECT_EQ(runway->destroyedParts(), 9);
    EXPECT_FALSE(runway->hasBehaviours());
    const float y = runway->mY;
    runSeconds(3.0f);
    // 2^(10t/3) px/s: about 1024 px/s after 3 s, some 300 px travelled.
    EXPECT_GT(runway->mY - y, 250.0f);
    // A part lost during the departure is still counted.
    runway->part(RunWay::TurbineLeft)->mHealth = -1.0f;
    runFrame();
    runFrame();
    EXPECT_EQ(runway->destroyedParts(), 10);
}

TEST_F(RunWayTest, NoShipIsShownOrLaunchedOnceTheDoorIsGone)
{
    auto runway = arrive();
    // Gone before the hangar would open at 5 s, and the 14 s that follow cover the time in which a
    // whole wave would have been launched.
    runway->part(RunWay::Door)->mHealth = -1.0f;
    runSeconds(14.0f);
    EXPECT_TRUE(ships().empty());
    EXPECT_EQ(runway->shipPart(), 1);
}

// The body is the carrier's head: when it goes, every shown part goes with
// it, a ship halfway down the chute too, and its slide must go as well.
TEST_F(RunWayTest, AShipInTheChuteGoesWithTheBodyAndItsSlideWithIt)
{
    auto runway = arrive();
    // Waits for the slide itself instead of a fixed time. The limit of 5000 frames keeps a carrier
    // that never launches from hanging the test, and the assertion below then reports it.
    for (int frame = 0; frame < 5000 && !runway->findModifierById("chute-tick-fly-1"); ++frame)
        runFrame();
    ASSERT_NE(runway->findModifierById("chute-tick-fly-1"), nullptr) << "no ship went down the chute";
    runFrame();
    ASSERT_NE(runway->findPart("runway-body"), nullptr);
    runway->findPart("runway-body")->mHealth = -1.0f;
    runFrame();
    runFrame();
    EXPECT_EQ(runway->findPart("tick-fly-1"), nullptr) << "the shown ship went with the body";
    // Its slide is taken off at the next logic pass; the update pass between
    // the two leaves it alone.
    runFrame();
    EXPECT_EQ(runway->findModifierById("chute-tick-fly-1"), nullptr);
    // Time enough for the ship to come out at the bottom if its slide had lived on.
    runSeconds(3.0f);
    EXPECT_TRUE(ships().empty()) << "a ship left the chute of a carrier without a body";
}

TEST_F(RunWayTest, AnUnknownParameterMapIsIgnored)
{
    auto runway = arrive();
    // Apart from its action id the map holds a ship and a counter, so a carrier that did not check
    // the id would have what it needs to launch one.
    auto params = std::make_unique<AppearanceParams>();
    (*params)["actionId"] = "something-else";
    (*params)["currentWaveShip"] = "tick-fly";
    (*params)["counterShip"] = "1";
    runway->onActionParams(std::move(params));
    runFrame();
    EXPECT_TRUE(ships().empty());
}

}  // namespace
