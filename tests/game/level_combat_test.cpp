// Combat in a mission: what bonuses give, the rocket ring, the selection of
// a loaded rocket type, and the random waves that fill a gap.
#include "level_state_support.h"

#include "bonus/bonus.h"
#include "enemy/abstractenemy.h"
#include "enemy/enemydescription.h"
#include "helper/property.h"
#include "levelworld.h"
#include "level/user.h"
#include "platform/turret5.h"
#include "weapon/abstractweapon.h"
#include "weapondescription.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using levelstatetest::LevelStateTest;

struct Target : AbstractEnemy
{
    Target()
    {
        setPosition(500.0f, 300.0f);
        mRadius = 30.0f;
        mHealth = mMaxHealth = 50.0f;
    }
    void start() override {}
};

struct Bullet : AbstractWeapon
{
    Bullet()
    {
        setPosition(505.0f, 300.0f);
        mDamage = 5.0f;
    }
};

class LevelCombatTest : public LevelStateTest
{
protected:
    void SetUp() override
    {
        LevelStateTest::SetUp();
        folder().writeText("data\\config\\ring.xml", R"(<root><weapons>
  <weapon name="rocket-flash-simple" type="rocket" animation="user-fly" particle="user-engine-left" speed="300" damage="7">
    <center x="0" y="0" angle="270"/>
  </weapon>
</weapons><animations>
  <animation name="simple-01" file="data\images\icon.png" frames="1" fps="1" width="32" height="32"/>
  <animation name="fragmentary-01" file="data\images\icon.png" frames="1" fps="1" width="32" height="32"/>
  <animation name="rocket-flash-simple" file="data\images\icon.png" frames="1" fps="1" width="32" height="32"/>
</animations></root>)");
        ResourceManager::instance()->load("data\\config\\ring.xml");
    }

    MissileList& rockets() { return *ResourceManager::instance()->getLauncher(ITEM_LAUNCHER_01); }
};

TEST_F(LevelCombatTest, RocketBonusesFillOnlyTypesTheLauncherHasAndSelectThem)
{
    enter({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    mLevel->selectLauncherSlot(1);
    Bonus first("simple-01", 100.0f, 100.0f);
    first.mValue = 4;
    mLevel->applyBonus(first);
    EXPECT_EQ(rockets()[0]->mQuantity, 9);
    EXPECT_EQ(mLevel->mLauncherSlot, 0);
    // Launcher-01 has two types: a third-type bonus gives nothing and
    // selects nothing.
    Bonus third("fragmentary-01", 100.0f, 100.0f);
    third.mValue = 4;
    mLevel->applyBonus(third);
    EXPECT_EQ(rockets().size(), 2u);
    EXPECT_EQ(rockets()[0]->mQuantity, 9);
    EXPECT_EQ(rockets()[1]->mQuantity, 3);
    EXPECT_EQ(mLevel->mLauncherSlot, 0);
}

TEST_F(LevelCombatTest, TheRocketRingStartsEvenlyRoundTheBonus)
{
    enter({});
    Bonus ring("rocket-flash-simple", 300.0f, 200.0f);
    ring.mValue = 4;
    mLevel->applyBonus(ring);
    std::vector<float> angles;
    for (const AbstractWeapon* rocket : mLevel->mPlayerShots) {
        angles.push_back(rocket->mAngle);
        EXPECT_FLOAT_EQ(rocket->mDamage, 7.0f);
    }
    EXPECT_EQ(angles, (std::vector<float>{0.0f, 90.0f, 180.0f, 270.0f}));
}

TEST_F(LevelCombatTest, AnEmptiedTypeSelectsTheFirstLoadedOne)
{
    enter({item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER)});
    rockets()[0]->mQuantity = 2;
    rockets()[1]->mQuantity = 1;
    mLevel->selectLauncherSlot(1);
    mLevel->mLaunchHeld = true;
    mLevel->launchRocket();
    EXPECT_FALSE(mLevel->mLaunchHeld) << "one rocket per press";
    EXPECT_EQ(rockets()[1]->mQuantity, 0);
    EXPECT_EQ(mLevel->mLauncherSlot, 0);
    // Nothing loaded: the selection stays.
    rockets()[0]->mQuantity = 0;
    mLevel->selectLauncherSlot(1);
    mLevel->selectNextLoadedSlot();
    EXPECT_EQ(mLevel->mLauncherSlot, 1);
}

TEST_F(LevelCombatTest, AFittedLauncherFliesItsMissileFromTheShipsCentre)
{
    // A fitted launcher's record names no mount, as a stored pilot's does.
    ItemData* launcher = item(ITEM_LAUNCHER_01, CATEGORY_LAUNCHER);
    launcher->mount = MOUNT_NONE;
    enter({launcher});
    // The fixture's first rocket type, as the simple rocket of the shop,
    // with the looks that rocket asks for.
    folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");
    folder().writeText("data\\config\\simple.xml", R"(<root>
<sprites><sprite name="trail-dot" file="data\images\icon.png"/></sprites>
<particles><particle name="simple-01-trail" file="data\particles\trail.psi" sprite="trail-dot"/></particles>
<animations><animation name="weapon-simple-01" file="data\images\icon.png" frames="1" fps="1" width="32" height="32"/></animations>
</root>)");
    ResourceManager::instance()->load("data\\config\\simple.xml");
    rockets()[0]->mName = "simple-01";
    rockets()[0]->mTimer = rockets()[0]->mShotDelay;
    mLevel->selectLauncherSlot(0);
    mLevel->mLaunchHeld = true;
    mLevel->launchRocket();
    ASSERT_EQ(mLevel->mPlayerShots.size(), 1u) << "the press launched no missile";
    EXPECT_FLOAT_EQ(mLevel->mPlayerShots.front()->mDamage, 10.0f);
}

TEST_F(LevelCombatTest, RandomWavesFillOnlyAGapOfMoreThanOnePointThreeSeconds)
{
    // No scheduled waves: the level file holds only checkpoints.
    folder().writeText("data\\config\\levels\\level-07.xml", R"(<root><checkpoint/></root>)");
    enter({});
    ASSERT_TRUE(mLevel->mWaves.empty());
    EnemyDescription& pattern = *mLevel->mDescriptionEnemyMap.at("stone").at("linear-enemy");
    pattern.mInterval = 1.0f;
    mLevel->mRandomEnemies = {{"stone", {{"linear-enemy", &pattern}}}};
    mLevel->generateRandomEnemies(1.2f);
    EXPECT_TRUE(mLevel->mWaves.empty());

    // An empty wave list: a gap of 4 s; the first wave spawns 4 times in
    // 3.9 s, the others get nothing left.
    mLevel->generateRandomEnemies(-1.0f);
    ASSERT_GE(mLevel->mWaves.size(), 2u);
    EXPECT_FLOAT_EQ(mLevel->mWaves.front()->mDuration, 3.9f);
    EXPECT_FLOAT_EQ(mLevel->mWaves.front()->mDelay, 0.0f);
    // The next one waits a pause as long as the first and spawns at most
    // once: the 0.1 s left is shorter than an interval.
    const EnemyDescription& second = **std::next(mLevel->mWaves.begin());
    EXPECT_FLOAT_EQ(second.mDelay, 7.8f);
    EXPECT_FLOAT_EQ(second.mDuration, -0.1f);

    // A template without interval is skipped with a warning naming it.
    const std::size_t before = mLevel->mWaves.size();
    pattern.mInterval = 0.0f;
    mLevel->generateRandomEnemies(5.0f);
    EXPECT_EQ(mLevel->mWaves.size(), before);
    const auto messages = logMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "WARNING: random enemy \"stone\" behaviour \"linear-enemy\" has no interval above 0: skipped"),
              messages.end());
}

TEST_F(LevelCombatTest, AShotOverTwoEnemiesDamagesTheFirstOnly)
{
    enter({});
    auto first = std::make_shared<Target>();
    auto second = std::make_shared<Target>();
    mLevel->mEnemies = {first, second};
    mLevel->mPlayerShots.push_back(new Bullet());
    mLevel->checkCollisions();
    EXPECT_FLOAT_EQ(first->mHealth, 45.0f);
    EXPECT_FLOAT_EQ(second->mHealth, 50.0f);
    EXPECT_FALSE(mLevel->mPlayerShots.front()->mActive);
}

TEST_F(LevelCombatTest, AWaveSpawnsAtItsDelayThenEveryIntervalUntilItsTimeIsUp)
{
    folder().writeText("data\\config\\levels\\level-07.xml",
                       R"(<root><enemy name="stone" sprite="simple-01" delay="2" duration="7" interval="3"/></root>)");
    enter({});
    ASSERT_EQ(mLevel->mWaves.size(), 1u);
    std::vector<int> spawnedAt;
    float clock = 0.0f;
    std::size_t enemies = 0;
    int retiredAt = -1;
    for (int step = 1; step <= 1000 && retiredAt < 0; ++step) {
        mLevel->updateWaves(0.01f);
        clock = static_cast<float>(step) * 0.01f;
        if (mLevel->mEnemies.size() != enemies) {
            enemies = mLevel->mEnemies.size();
            spawnedAt.push_back(static_cast<int>(clock * 100.0f + 0.5f));
        }
        if (mLevel->mWaves.empty())
            retiredAt = step;
    }
    // At 2 s, then 3 s and a frame later each time (the frame that spawns
    // does not advance the spawn timer); gone at 9 s. The clock sums 10 ms
    // steps in floats: a frame either way.
    const std::vector<int> expected{200, 501, 802};
    ASSERT_EQ(spawnedAt.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(spawnedAt[i], expected[i], 3) << i;
    EXPECT_NEAR(retiredAt, 900, 1);
}

TEST_F(LevelCombatTest, BadMissionDataEndsTheProgramNamingWhatIsMissing)
{
    // A random enemy whose group or behaviour the templates lack ends the
    // load, not the mission when it is first generated.
    folder().writeText("data\\config\\levels\\level-07.xml", R"(<root><checkpoint/></root>)");
    const struct
    {
        const char* entry;
        const char* message;
    } randomCases[] = {
        {R"(<enemy name="nobody" behaviour="linear-enemy"/>)",
         "Can not find nameEnemy=\"nobody\" in mDescriptionEnemyMap (data\\config\\enemy-random.xml, level 7)"},
        {R"(<enemy name="stone" behaviour="linear-enemy,ellipse"/>)",
         "Can not find behaviour=\"ellipse\" in mDescriptionEnemyMap (data\\config\\enemy-random.xml, level 7)"},
    };
    for (const auto& random : randomCases) {
        folder().writeText("data\\config\\enemy-random.xml",
                           std::string(R"(<root><level id="7">)") + random.entry + "</level></root>");
        EXPECT_EQ(fatalMessage([&] { enter({}); }), random.message) << random.entry;
    }
    // Without behaviours it is never generated: no fault.
    folder().writeText("data\\config\\enemy-random.xml", R"(<root><level id="7"><enemy name="nobody"/></level></root>)");
    enter({});
    mLevel->generateRandomEnemies(5.0f);
    EXPECT_TRUE(mLevel->mWaves.empty());

    // A won zet mission without gifts.xml, and a shop list naming an item
    // the game does not know.
    EXPECT_EQ(fatalMessage([&] { mLevel->completeMission(); }), "File was not found \"data\\config\\gifts.xml\"");
    folder().writeText("data\\config\\item-shop.xml", R"(<root><shop id="7" weapon="laser-99"/></root>)");
    EXPECT_FALSE(fatalMessage([&] { mLevel->restockShop(); }).empty());
}

}  // namespace

namespace {

int gTurnedShotsDeleted = 0;

// An enemy shot that a shield sends back as a new player shot.
struct TurningShot : AbstractWeapon
{
    ~TurningShot() override { ++gTurnedShotsDeleted; }
    AbstractWeapon* reflect(float) override
    {
        auto* turned = new Bullet();
        turned->setPosition(mX, mY);
        return turned;
    }
};

}  // namespace

TEST_F(LevelCombatTest, AShotTheShieldTurnsIntoANewOneIsDeleted)
{
    folder().writeText("data\\config\\sparks.xml", R"(<root><sprites>
  <sprite name="spark-dot" file="data\images\dot.png"/>
</sprites><particles>
  <particle name="shield-hell-touch-weapon" file="data\particles\trail.psi" sprite="spark-dot"/>
</particles></root>)");
    ResourceManager::instance()->load("data\\config\\sparks.xml");
    enter({});
    mLevel->mUser->applyHellShield(20.0f);
    ASSERT_TRUE(mLevel->mUser->hasHellOrGoldShield());
    gTurnedShotsDeleted = 0;
    auto* shot = new TurningShot();
    shot->setPosition(mLevel->mUser->mCenterX, mLevel->mUser->mCenterY);
    mLevel->mEnemyShots.push_back(shot);
    const std::size_t playerShots = mLevel->mPlayerShots.size();
    mLevel->checkCollisions();
    EXPECT_EQ(gTurnedShotsDeleted, 1);
    EXPECT_TRUE(mLevel->mEnemyShots.empty());
    EXPECT_EQ(mLevel->mPlayerShots.size(), playerShots + 1);
}

namespace {

TEST_F(LevelCombatTest, TheTurretBonusUnfoldsAnAlliedTurretCentredOnIt)
{
    folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");
    folder().writeText("data\\config\\turret-art.xml", R"(<root><sprites>
  <sprite name="turret5-fragment1" file="data\images\icon.png"/>
  <sprite name="turret5-fragment2" file="data\images\icon.png"/>
</sprites><animations>
  <animation name="turret" file="data\images\icon.png" frames="1" fps="1" width="32" height="32"/>
</animations><particles>
  <particle name="turret5-appearance" file="data\particles\trail.psi" sprite="turret5-fragment1"/>
</particles></root>)");
    ResourceManager::instance()->load("data\\config\\turret-art.xml");
    folder().writeText("data\\config\\platforms\\turret5.xml", R"(<root><platform type="turret5"/></root>)");
    enter({});
    Bonus turret("turret", 300.0f, 200.0f);
    mLevel->applyBonus(turret);
    ASSERT_EQ(mLevel->mPlatforms.size(), 1u);
    auto* allied = dynamic_cast<Turret5*>(mLevel->mPlatforms.front());
    ASSERT_NE(allied, nullptr);
    EXPECT_FLOAT_EQ(allied->mX, 257.0f);
    EXPECT_FLOAT_EQ(allied->mY, 157.0f);
    EXPECT_FLOAT_EQ(allied->mSpeed, 13.0f);
    EXPECT_NE(allied->getAppearance(), nullptr) << "its arrival show plays";
    EXPECT_EQ(allied->mShots, &mLevel->mEnemyShots);
}


// An enemy that notes each ram the level asks the ship to check against it
// and takes the ram itself (the ship stays unhurt).
struct RammedTarget : Target
{
    bool collideWithUser(User*) override
    {
        ++mRams;
        return true;
    }
    int mRams = 0;
};

TEST_F(LevelCombatTest, TheShipRamsSolidEnemiesOnlyOutsideGodAndInvisibleMode)
{
    enter({});
    auto target = std::make_shared<RammedTarget>();
    target->setPosition(mLevel->mUser->mCenterX, mLevel->mUser->mCenterY);
    target->mRadius = 400.0f;
    mLevel->mEnemies = {target};
    const struct {
        const char* what;
        bool god;
        int invisible;
        bool solid;
        bool rammed;
    } cases[] = {
        {"plain", false, 0, true, true},
        {"god mode", true, 0, true, false},
        {"invisible mode", false, 1, true, false},
        {"not solid", false, 0, false, false},
    };
    for (const auto& c : cases) {
        target->mRams = 0;
        target->mSolid = c.solid;
        LevelWorld::instance()->mGodMode = c.god;
        Property::setInt("invisible-mode", c.invisible);
        mLevel->checkCollisions();
        // Once for each hull rectangle it overlaps.
        EXPECT_EQ(target->mRams > 0, c.rammed) << c.what;
    }
    LevelWorld::instance()->mGodMode = false;
    Property::setInt("invisible-mode", 0);
}

TEST_F(LevelCombatTest, ABonusTouchingTheShipIsTakenWhilePausedAndOneFarOffStandsStill)
{
    enter({});
    // Rectangles where their first frames would have put them: while paused
    // they are not moved. One covers the whole screen, the ship with it.
    auto* touching = new Bonus("simple-01", 500.0f, 400.0f);
    touching->mRect.Set(-100.0f, -100.0f, 1200.0f, 900.0f);
    auto* far = new Bonus("simple-01", 100.0f, 100.0f);
    far->mRect.Set(-500.0f, -500.0f, -480.0f, -480.0f);
    mLevel->mBonuses = {touching, far};
    mLevel->setPaused();
    const float farY = far->mY;
    for (int frame = 0; frame < 5; ++frame) {
        mLevel->logic();
        mLevel->update(0.01f);
    }
    ASSERT_EQ(mLevel->mBonuses.size(), 1u);
    EXPECT_EQ(mLevel->mBonuses.front(), far);
    EXPECT_FLOAT_EQ(far->mY, farY);
    EXPECT_EQ(mLevel->mTally.mBonusesTaken, 1);
}

}  // namespace
