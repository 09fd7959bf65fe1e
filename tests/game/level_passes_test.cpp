#include "level_state_support.h"

#include "explosion/explosion.h"
#include "hge/hgesprite.h"
#include "level/barenergy.h"
#include "level/bonustimer.h"
#include "level/titlemusic.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "enemy/abstractenemy.h"
#include "platform/abstractplatform.h"
#include "bonus/bonus.h"
#include "weapon/abstractweapon.h"
#include "weapon/fragmentary01.h"
#include "weapondescription.h"

#include <guichan/mouseevent.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using levelstatetest::LevelStateTest;

// Every marker draws one 1 x 1 quad whose colour is its row of the drawing
// order, so the recorded calls show the order.
void drawMarker(int row)
{
    // Not kept between calls: a sprite holds the engine, which must end
    // with the test.
    hgeSprite sprite(0, 0.0f, 0.0f, 1.0f, 1.0f);
    // The row sits in the lowest byte, where the render test reads it with col & 0xFF: row 5
    // becomes 0xFF000005. A row above 255 would spill into the next colour byte and read back
    // wrong.
    sprite.SetColor(0xFF000000u | static_cast<DWORD>(row));
    sprite.Render(0.0f, 0.0f);
}

struct MarkerEntity : AbstractEntity
{
    explicit MarkerEntity(int row) : mRow(row) {}
    void render() override { drawMarker(mRow); }
    int mRow;
};

struct MarkerPlatform : AbstractPlatform
{
    explicit MarkerPlatform(int row) : mRow(row) {}
    void render() override { drawMarker(mRow); }
    int mRow;
};

// A shot that moves right at 100 px/s.
struct MarkerShot : AbstractWeapon
{
    explicit MarkerShot(int row) : mRow(row) {}
    // A step of 0.01 s moves the shot 1 px, so its position tells how much time the level passed
    // on to it.
    void update(float dt) override { mX += 100.0f * dt; }
    void render() override { drawMarker(mRow); }
    int mRow;
};

struct MarkerExplosion : Explosion
{
    explicit MarkerExplosion(int row) : Explosion(0.0f, 0.0f), mRow(row) {}
    void render() override { drawMarker(mRow); }
    // Not finished for good, so the marker does not report itself done in the logic and update
    // that come before the drawing.
    bool isFinished() override { return false; }
    int mRow;
};

struct MarkerBonus : Bonus
{
    explicit MarkerBonus(int row) : Bonus("user-fly", 0.0f, 0.0f), mRow(row) {}
    void render() override { drawMarker(mRow); }
    int mRow;
};

struct MarkerEffect : Appearance
{
    void update(float) override {}
    void render() override { drawMarker(11); }
    void apply() override {}
    bool isFinished() override { return false; }
    void start() override {}
};

// Counts its process steps; the first one may spawn children.
struct CountingEnemy : AbstractEnemy
{
    // The log is borrowed and may be null. It is a local of the test while the level keeps the
    // enemy until TearDown, which works because process() is the one place that writes to it.
    explicit CountingEnemy(std::vector<std::string>* log, std::string name) : mLog(log) { mName = std::move(name); }
    void process() override
    {
        if (mLog)
            mLog->push_back(mName);
        // Children go into mChildren in the middle of the level's walk over its enemies; the level
        // has to move them into its own list afterwards.
        for (auto& child : mToSpawn)
            mChildren.push_back(child);
        // Emptied so that a second process step does not spawn the same children again.
        mToSpawn.clear();
    }
    void start() override {}
    void render() override { drawMarker(5); }
    std::vector<std::string>* mLog;
    std::vector<std::shared_ptr<AbstractEnemy>> mToSpawn;
};

TEST_F(LevelStateTest, WhilePausedNothingMovesAndTheClockStands)
{
    enter({});
    auto* shot = new MarkerShot(6);
    mLevel->mPlayerShots.push_back(shot);
    mLevel->setPaused();
    const float clock = mLevel->mMissionTime;
    runFrames(10, 0.01f, [&](float dt) {
        mLevel->logic();
        mLevel->update(dt);
    });
    // Ten paused frames would have moved the shot 10 px had the pause let them through.
    EXPECT_FLOAT_EQ(shot->mX, 0.0f);
    EXPECT_FLOAT_EQ(mLevel->mMissionTime, clock);

    mLevel->clearPaused();
    runFrames(10, 0.01f, [&](float dt) {
        mLevel->logic();
        mLevel->update(dt);
    });
    // 10 frames of 0.01 s at 100 px/s make 10 px. The tolerance covers the rounding that adds up,
    // as 0.01 has no exact float value.
    EXPECT_NEAR(shot->mX, 10.0f, 1e-3f);
    EXPECT_NEAR(mLevel->mMissionTime, clock + 0.1f, 1e-4f);

    // A dead ship stops the clock but not the lists.
    mLevel->mUser->die(-1.0f, -1.0f);
    const float atDeath = mLevel->mMissionTime;
    runFrames(10, 0.01f, [&](float dt) {
        mLevel->logic();
        mLevel->update(dt);
    });
    EXPECT_FLOAT_EQ(mLevel->mMissionTime, atDeath);
    // The 10 px from before the death and 10 more after it: the shot flies on while the clock
    // stands.
    EXPECT_NEAR(shot->mX, 20.0f, 1e-3f);
}

TEST_F(LevelStateTest, SpawnedChildrenJoinAfterTheWalkAndNoEnemyWaits)
{
    enter({});
    std::vector<std::string> log;
    auto spawner = std::make_shared<CountingEnemy>(&log, "spawner");
    auto behind = std::make_shared<CountingEnemy>(&log, "behind");
    auto front = std::make_shared<CountingEnemy>(&log, "front-child");
    auto back = std::make_shared<CountingEnemy>(&log, "back-child");
    spawner->mToSpawn = {front};
    // The null entry stands in the middle so that the walk has to step over it and still reach the
    // enemy behind.
    mLevel->mEnemies = {spawner, nullptr, behind};
    mLevel->logic();
    EXPECT_EQ(log, (std::vector<std::string>{"spawner", "behind"}));
    // Three entries, the null one included, plus one child.
    ASSERT_EQ(mLevel->mEnemies.size(), 4u);
    // With mChildrenFirst left at its default the child goes to the head of the list, so the next
    // pass runs it before its parent.
    EXPECT_EQ(mLevel->mEnemies.front(), front);
    EXPECT_TRUE(spawner->mChildren.empty());

    log.clear();
    spawner->mChildrenFirst = false;
    spawner->mToSpawn = {back};
    mLevel->logic();
    // The front child from the last pass now takes its turn first. The back child is missing from
    // the log because it joined after this walk; its first step comes in the next pass.
    EXPECT_EQ(log, (std::vector<std::string>{"front-child", "spawner", "behind"}));
    EXPECT_EQ(mLevel->mEnemies.back(), back);

    log.clear();
    mLevel->logic();
    EXPECT_EQ(log, (std::vector<std::string>{"front-child", "spawner", "behind", "back-child"}));
}

// Kills the ship in its logic step when told to.
struct ShipKillingPlatform : AbstractPlatform
{
    explicit ShipKillingPlatform(User& user) : mUser(user) {}
    // Runs inside the level's logic(), so the ship is alive when the pass begins and dead for
    // whatever follows the platforms.
    void process() override
    {
        if (mKill)
            mUser.die(-1.0f, -1.0f);
    }
    User& mUser;
    bool mKill = false;
};

// The same set-up runs twice, first with a ship that survives and then with one killed midway. The
// first run proves that a rocket and a checkpoint were really due, so the unchanged values of the
// second can be put down to the death.
TEST_F(LevelStateTest, AShipDyingWithinThePassNeitherFiresNorRecordsTheCheckpoint)
{
    enter({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    // The first rocket type of the launcher, in the resource manager's own record. The level
    // counts down this same record, so the test can set and read it here.
    WeaponDescription& rocket = *(*ResourceManager::instance()->getLauncher(ITEM_LAUNCHER_01))[0];
    auto* killer = new ShipKillingPlatform(*mLevel->mUser);
    mLevel->mPlatforms.push_back(killer);
    mLevel->mCheckpoints.clear();
    // Replaces the level file's checkpoints with default ones, not yet reached, at 10 s and 20 s.
    mLevel->mCheckpoints[10];
    mLevel->mCheckpoints[20];
    mLevel->selectLauncherSlot(0);
    rocket.mQuantity = 3;

    // Alive through the pass: the rocket leaves and 10 s is recorded.
    rocket.mTimer = 10.0f;
    mLevel->mLaunchHeld = true;
    // Past the checkpoint at 10 s and still short of the one at 20 s, which is kept for the second
    // run.
    mLevel->mMissionTime = 11.0f;
    mLevel->logic();
    EXPECT_EQ(rocket.mQuantity, 2);
    EXPECT_TRUE(mLevel->mCheckpoints.at(10).mReached);

    // Killed by an installation within the pass.
    rocket.mTimer = 10.0f;
    // Timer and button are set again so that neither the cooldown nor a released button can be
    // what holds the rocket back.
    mLevel->mLaunchHeld = true;
    mLevel->mMissionTime = 21.0f;
    killer->mKill = true;
    mLevel->logic();
    // Still the 2 left by the first launch (3 - 1).
    EXPECT_EQ(rocket.mQuantity, 2);
    EXPECT_FALSE(mLevel->mCheckpoints.at(20).mReached);
}

TEST_F(LevelStateTest, AnEmptyEnergyBarSlowsTheGunsButNotTheRockets)
{
    ItemData* gun = item(ITEM_VULCAN_01, CATEGORY_WEAPON);
    gun->shotDelay = 0.2f;
    enter({gun, item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    MissileList& rockets = *ResourceManager::instance()->getLauncher(ITEM_LAUNCHER_01);

    // Full energy: the timer stops at the cooldown.
    runFrames(50, 0.01f, [&](float dt) { mLevel->update(dt); });
    // 0.5 s have gone by, yet the timer stands near 0.2 s. The tolerance is a little more than one
    // frame, since the timer may pass the cooldown by one step.
    EXPECT_NEAR(gun->fireTimer, 0.2f, 0.011f);

    // Empty, and the button held so that it stays empty.
    mLevel->mUiLevel->mEnergy->clear();
    // A left press at 0, 0, handed straight to the HUD and never followed by a release, so it
    // counts as held in the frames below.
    gcn::MouseEvent press(nullptr, false, false, false, false, gcn::MouseEvent::PRESSED, gcn::MouseEvent::LEFT, 0,
                          0, 1);
    mLevel->mUiLevel->mousePressed(press);
    gun->fireTimer = 0.0f;
    rockets[0]->mTimer = 0.0f;
    float elapsed = 0.0f;
    bool rocketReadyInTime = false;
    runFrames(100, 0.01f, [&](float dt) {
        mLevel->update(dt);
        elapsed += dt;
        // A rocket needs 0.5 s, and one frame is allowed on top. Slowed like the gun it would take
        // 1.5 s and miss this limit.
        if (elapsed <= 0.51f && rockets[0]->mTimer >= 0.5f)
            rocketReadyInTime = true;
    });
    // Guards the two checks below: had the bar refilled, the run would say nothing about an empty
    // one.
    EXPECT_EQ(mLevel->mUiLevel->mEnergy->getPercent(), 0);
    // Three times the full-energy cooldown: 3 x 0.2 s.
    EXPECT_NEAR(gun->fireTimer, 0.6f, 0.011f);
    EXPECT_TRUE(rocketReadyInTime);
}

TEST_F(LevelStateTest, TheRenderPassDrawsInItsFixedOrder)
{
    enter({item(ITEM_DRONE_WAR_01, CATEGORY_DRONE)});
    mLevel->mConstructions.push_back(std::make_unique<MarkerEntity>(1));
    mLevel->mPlatforms.push_back(new MarkerPlatform(2));
    mLevel->mBlackHoles.push_back(new MarkerShot(3));
    mLevel->mSpawnedPlatforms.push_back(new MarkerPlatform(4));
    // No log here: this enemy is wanted for its row 5 alone.
    mLevel->mEnemies.push_back(std::make_shared<CountingEnemy>(nullptr, "e"));
    mLevel->mPlayerShots.push_back(new MarkerShot(6));
    mLevel->mExtraPlayerShots.push_back(new MarkerShot(7));
    // Far from the ship's shield, which would show a ripple for it.
    auto* enemyShot = new MarkerShot(8);
    enemyShot->setPosition(900.0f, 20.0f);
    mLevel->mEnemyShots.push_back(enemyShot);
    mLevel->mExplosions.push_back(new MarkerExplosion(9));
    mLevel->mBonuses.push_back(new MarkerBonus(10));
    mLevel->mEffects.push_back(std::make_unique<MarkerEffect>());
    mLevel->mTitleMusic->show("Title");
    mLevel->mBonusTimer->start(5.0f);
    movePointer(400.0f, 300.0f);
    runFrames(1, 0.01f, [&](float dt) {
        mLevel->logic();
        mLevel->update(dt);
        mLevel->render();
    });

    // Rows 1..11 are the markers; then the ship (150 x 112), the drones
    // (20 x 30), the HUD (first shield segment at 13, 61), the banner's
    // backdrop (1024 x 40) and the bonus timer's bar (at 13, 730).
    std::vector<int> rows;
    // Corners 0 and 2 lie opposite each other, so their difference is the quad's width and height.
    // The exact comparison suits upright quads of whole-number size; a turned one needs the test
    // further down.
    const auto size = [](const hgetest::DrawCall& call, float w, float h) {
        return call.v[2].x - call.v[0].x == w && call.v[2].y - call.v[0].y == h;
    };
    for (const auto& call : calls()) {
        if (call.tex == 0 && size(call, 1.0f, 1.0f))
            rows.push_back(static_cast<int>(call.v[0].col & 0xFF));
        else if (size(call, 150.0f, 112.0f))
            rows.push_back(12);
        else if (call.kind == hgetest::DrawCall::Quad && std::abs(call.v[1].x - call.v[0].x) < 0.01f &&
                 std::abs(call.v[1].y - call.v[0].y) > 19.0f)
            rows.push_back(13);  // a drone turned by 270 degrees
        else if (call.v[0].x == 13.0f && call.v[0].y == 61.0f)
            rows.push_back(14);
        else if (size(call, 1024.0f, 40.0f))
            rows.push_back(15);
        else if (call.v[0].x == 13.0f && call.v[0].y == 730.0f)
            rows.push_back(16);
    }
    // Merges neighbours of the same row, as when several drones give 13, 13. A row that comes back
    // after another one stays in the list and fails the comparison, so a layer drawn in two
    // separate places is noticed.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(LevelStateTest, FragmentsOfEveryBurstJoinThePlayerShotsAtTheEndOfThePass)
{
    // The missile and its three-fragment burst.
    folder().writePng("data\\images\\strip.png", 40, 6);
    folder().writeText("data\\config\\missiles.xml", R"(<root>
  <animations>
    <animation name="weapon-fragmentary-01" file="data\images\strip.png" frames="4" fps="10" width="10" height="6"/>
    <animation name="weapon-homing-02" file="data\images\strip.png" frames="4" fps="10" width="10" height="6"/>
  </animations>
  <particles>
    <particle name="fragmentary-01-trail" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="fragmentary-01-explosion" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="homing-02-trail" file="data\particles\trail.psi" sprite="dot"/>
    <particle name="homing-02-explosion" file="data\particles\trail.psi" sprite="dot"/>
  </particles>
  <weapons>
    <weapon name="homing-02" type="homing" particle="homing-02-trail" animation="weapon-homing-02" speed="300"
            damage="20" speedRotate="300">
      <center x="0" y="0" angle="0"/><center x="0" y="0" angle="0"/><center x="0" y="0" angle="0"/>
    </weapon>
  </weapons>
</root>)");
    enter({});
    // Registered after the level is entered and before the missiles are built.
    ResourceManager::instance()->load("data\\config\\missiles.xml");
    auto* first = new Fragmentary01(200.0f, 300.0f, 270.0f);
    auto* second = new Fragmentary01(600.0f, 300.0f, 270.0f);
    auto* other = new MarkerShot(6);
    // Asks for both bursts at once, so one pass has to serve more than the first request it meets.
    first->mBurstRequest = true;
    second->mBurstRequest = true;
    mLevel->mPlayerShots = {first, second, other};

    mLevel->logic();
    EXPECT_FALSE(first->mBurstRequest);
    EXPECT_FALSE(second->mBurstRequest);
    // The three shots already there and three fragments from each of two bursts.
    ASSERT_EQ(mLevel->mPlayerShots.size(), 3u + 6u);
    auto it = mLevel->mPlayerShots.begin();
    EXPECT_EQ(*it++, first);
    EXPECT_EQ(*it++, second);
    EXPECT_EQ(*it++, other);
    // The first burst's fragments, then the second's, around each missile.
    for (int i = 0; i < 6; ++i, ++it)
        EXPECT_NEAR((*it)->mX, i < 3 ? 200.0f : 600.0f, 14.0f) << i;
}

}  // namespace
