/*
 * Checks how homing missiles choose a target, turn toward it and end. Some tests call the turning,
 * filtering and nearest-enemy methods directly with hand-set angles and lists. Others step a whole
 * missile through short frames and read its public fields, with enemies taken from the fixture's
 * list or, for the enemy missile, with the ship placed through the Cursor. Angles are in degrees
 * and y grows downward, so 270 points up the screen and 90 down.
 */
#include "weapon_support.h"

#include "cursor.h"
#include "enemy/enemy.h"
#include "game.h"
#include "helper/property.h"
#include "helper/utilsgeometry.h"
#include "weapon/homing01.h"
#include "weapon/homing02.h"
#include "weapon/homingenemy.h"

#include <memory>

namespace {

class HomingTest : public ShotFixture
{
protected:
    void SetUp() override
    {
        ShotFixture::SetUp();
        loadArt();
    }

    // Every enemy also joins mEnemies, which keeps it alive and makes it visible to launched
    // missiles. The returned pointer lets a test kill it or change it later.
    std::shared_ptr<AbstractEnemy> enemyAt(float x, float y)
    {
        auto enemy = std::make_shared<Enemy>();
        enemy->setPosition(x, y);
        mEnemies.push_back(enemy);
        return enemy;
    }

    // A launched missile: the level hands it the enemies and steers it once.
    std::unique_ptr<Homing01> launch(float x, float y, float angle)
    {
        auto missile = std::make_unique<Homing01>(x, y, angle);
        missile->setSpeed(300.0f);
        missile->mTurnRate = 300.0f;
        // The missile gets the address of the fixture's list, so later changes to the enemies
        // reach it, and the fixture has to outlive the missile.
        missile->mTargets = &mEnemies;
        missile->steer();
        return missile;
    }

    // Holds the owning pointers. A missile's mTarget is only a weak reference, so without this
    // list a target would expire as soon as the test let go of it.
    EnemyList mEnemies;
};

TEST_F(HomingTest, TurnsTheShorterWayAndStopsInsideTheDeadBand)
{
    struct Case
    {
        float angle;
        float heading;
        float after;      // the angle after one step of 0.01 s at 300 per second
        float direction;  // the direction stored
    };
    // Each step is 300 * 0.01 = 3 degrees, and the band reaches 5 degrees to either side of the
    // heading. From 100 the step gives 103, still outside, and is taken. From 103 it would give
    // 106, inside, so the missile rests 7 degrees short of its heading.
    const Case cases[] = {
        {100.0f, 110.0f, 103.0f, 1.0f},  // outside the band 105..115
        {103.0f, 110.0f, 103.0f, 1.0f},  // 106 lies in the band: it stays
        {110.0f, 110.0f, 110.0f, 1.0f},  // on the heading: nothing changes
        {10.0f, 350.0f, 7.0f, -1.0f},    // through 0: 20 degrees the short way
        {350.0f, 30.0f, 353.0f, 1.0f},
        {90.0f, 270.0f, 87.0f, -1.0f},   // opposite: the turn goes through 0/360
        {200.0f, 20.0f, 203.0f, 1.0f},   // from either side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " -> " + std::to_string(c.heading));
        Homing01 missile;
        missile.setAngle(c.angle);
        missile.mHeading = c.heading;
        missile.mTurnRate = 300.0f;
        missile.turnToTarget(0.01f);
        // The direction is checked as well as the angle, because it is set even when the step is
        // not taken, as in the second row.
        EXPECT_NEAR(missile.mAngle, c.after, 1e-3);
        EXPECT_FLOAT_EQ(missile.mTurnDirection, c.direction);
    }

    // Near 0/360 the band is empty: it keeps stepping round the heading.
    Homing01 missile;
    // The step from 1 lands on 4, just 2 degrees from the heading. Away from the wrap a landing
    // that close would have been refused.
    missile.setAngle(1.0f);
    missile.mHeading = 2.0f;
    missile.mTurnRate = 300.0f;
    missile.turnToTarget(0.01f);
    EXPECT_NEAR(missile.mAngle, 4.0f, 1e-3);
}

TEST_F(HomingTest, BearingFilterIsStrictAndNearestKeepsTheEarlierOnTies)
{
    Homing01 missile;
    missile.setPosition(500.0f, 500.0f);
    // Seen from (500, 500), the first four enemies are 200 pixels away and the last about 283. The
    // null entry shows that both methods must tolerate gaps in the list.
    const Homing01::TargetList list = {
        enemyAt(500.0f, 300.0f),  // 270: straight up
        nullptr,                  // skipped
        enemyAt(700.0f, 500.0f),  // 0: straight right
        enemyAt(300.0f, 500.0f),  // 180: straight left
        enemyAt(500.0f, 700.0f),  // 90: straight down
        enemyAt(700.0f, 300.0f),  // 315
    };
    auto in = [&](float low, float high) { return missile.filterByBearing(low, high, list).size(); };
    EXPECT_EQ(in(260.0f, 280.0f), 1u);
    // Only 270 and 315 lie strictly between the limits.
    EXPECT_EQ(in(180.0f, 360.0f), 2u) << "180 itself is outside";
    EXPECT_EQ(in(0.0f, 359.9f), 4u) << "bearing 0 lies in no window";
    // An enemy exactly on the lower limit is left out too, although 270 passed the wider window
    // above.
    EXPECT_EQ(in(270.0f, 280.0f), 0u);

    EXPECT_EQ(missile.findNearest(list), list[0]) << "four at 200 px: the first";
    // The nearer enemy wins although it comes later, so list order matters only between equal
    // distances.
    EXPECT_EQ(missile.findNearest({nullptr, list[5], list[3]}), list[3]);
    EXPECT_EQ(missile.findNearest({}), nullptr);
}

TEST_F(HomingTest, PrefersEnemiesAheadAndIgnoresTheDeadAndTheUntargetable)
{
    // Only 60 pixels away, against about 300 for the enemy ahead. Choosing the far one proves that
    // the cone is tried before distance is compared.
    auto below = enemyAt(500.0f, 560.0f);      // nearest, but behind
    auto wide = enemyAt(300.0f, 400.0f);       // upper half, not ahead
    auto ahead = enemyAt(510.0f, 200.0f);      // inside the cone 260..280
    auto deadAhead = enemyAt(500.0f, 450.0f);  // nearer in the cone, killed
    deadAhead->setDead(true);
    auto mine = enemyAt(500.0f, 420.0f);  // nearer in the cone, not a target
    mine->mHomingTarget = false;

    auto missile = launch(500.0f, 500.0f, 270.0f);
    EXPECT_TRUE(missile->mTarget.expired()) << "nothing before 0.08 s";
    // The three frames add up to 0.11 s, past the 0.08 s wait.
    frame(*missile, 0.05f);
    frame(*missile, 0.05f);
    frame(*missile, 0.01f);
    EXPECT_EQ(missile->mTarget.lock(), ahead);

    // The missile must notice that its target died and choose again within a single frame.
    ahead->setDead(true);
    frame(*missile, 0.01f);
    EXPECT_EQ(missile->mTarget.lock(), wide) << "the upper half next";
    wide->setDead(true);
    frame(*missile, 0.01f);
    EXPECT_EQ(missile->mTarget.lock(), below) << "then anywhere";
    // A heading between 0 and 180 points down the screen, where the last enemy is.
    EXPECT_GT(missile->mHeading, 0.0f);
    EXPECT_LT(missile->mHeading, 180.0f);
}

TEST_F(HomingTest, SteersTowardItsTargetAndHits)
{
    // The bearing is about 304, outside the cone but in the upper half, so the missile has to turn
    // some 34 degrees to get there.
    auto target = enemyAt(700.0f, 200.0f);
    auto missile = launch(500.0f, 500.0f, 270.0f);
    // 150 frames at 300 pixels per second allow 450 pixels for a distance of about 361, which
    // leaves room for the curve.
    for (int i = 0; i < 150 && missile->mActive; ++i) {
        frame(*missile, 0.01f);
        // Stops at the first close pass, so the check below measures that moment and not a
        // position beyond the target. A frame moves 3 pixels, too little to jump across the
        // circle.
        if (Utils::distance(missile->mX, missile->mY, target->mX, target->mY) < 10.0f)
            break;
    }
    EXPECT_LT(Utils::distance(missile->mX, missile->mY, target->mX, target->mY), 10.0f);
}

TEST_F(HomingTest, WithoutTargetsItNeverTurnsAndExplodesAfterThreeSeconds)
{
    auto missile = launch(500.0f, 700.0f, 250.0f);
    // Replaces the 300 set by launch. The missile now drifts about 30 pixels in three seconds
    // instead of 900, which would carry it past the top of the screen.
    missile->setSpeed(10.0f);
    float clock = 0.0f;
    // The limit of 4 seconds ends the loop even if the missile never explodes.
    while (missile->mActive && clock < 4.0f) {
        frame(*missile, 0.01f);
        clock += 0.01f;
        ASSERT_FLOAT_EQ(missile->mAngle, 250.0f);
    }
    EXPECT_NEAR(clock, 3.0f, 0.025f);
    EXPECT_TRUE(missile->mExplode);
    EXPECT_NE(missile->mExplosionParticles, nullptr);
    EXPECT_EQ(missile->getAnimation(), nullptr);
    EXPECT_LT(runUntilDead(*missile, 0.01f, 200), 200) << "gone once trail and burst are spent";
}

TEST_F(HomingTest, FragmentsLiveLongerOnHarderDifficulties)
{
    struct Case
    {
        float difficulty;
        float life;
    };
    // 1.9 still gives the life of 1.0, so the first increase comes at exactly 2.0.
    for (const Case c : {Case{1.0f, 2.0f}, Case{1.9f, 2.0f}, Case{2.0f, 2.4f}, Case{5.0f, 3.0f}}) {
        // Has to be set before the fragment is built, since its life is read straight after
        // construction.
        Game::instance()->mDifficulty = c.difficulty;
        Homing02 fragment(100.0f, 100.0f, 60.0f);
        EXPECT_FLOAT_EQ(fragment.mLife, c.life) << c.difficulty;
        EXPECT_EQ(fragment.mKind, 30);
        EXPECT_FLOAT_EQ(fragment.mHeading, 60.0f);
    }
}

TEST_F(HomingTest, EnemyMissileChasesTheShipFromAQuarterSecond)
{
    folder().writeText("data\\config\\property.xml",
                       "<root><item name=\"user-width\" value=\"64\"/><item name=\"user-height\" value=\"64\"/></root>");
    Property::load("data\\config\\property.xml");
    // The cursor holds the ship's top left corner. Half of the 64 pixels loaded above is 32, and
    // 468 + 32 = 500, 668 + 32 = 700.
    Cursor::instance()->mX = 468.0f;  // ship centre (500, 700)
    Cursor::instance()->mY = 668.0f;
    float cx = 0.0f, cy = 0.0f;
    Cursor::instance()->getUserCenter(cx, cy);

    HomingEnemy missile("anim", "trail", 500.0f, 100.0f, 0.0f);
    missile.setSpeed(100.0f);
    missile.mTurnRate = 200.0f;
    EXPECT_EQ(missile.mKind, 30);
    EXPECT_FLOAT_EQ(missile.mLife, 4.0f);
    // 24 frames make 0.24 s, just under the wait. The two frames after the check bring it to 0.26
    // s.
    for (int i = 0; i < 24; ++i)
        frame(missile, 0.01f);
    EXPECT_FLOAT_EQ(missile.mHeading, 0.0f) << "not before 0.25 s";
    frame(missile, 0.01f);
    frame(missile, 0.01f);
    // The missile moves about a pixel per frame, so the bearing taken now can differ slightly from
    // the one it stored. One degree covers that.
    EXPECT_NEAR(missile.mHeading, Utils::angleTo(missile.mX, missile.mY, cx, cy), 1.0f);
    EXPECT_GT(missile.mAngle, 0.0f) << "turning down toward the ship";
}

TEST_F(HomingTest, ReflectedEnemyMissileIsAPlayerMissileOfTheSameLook)
{
    HomingEnemy missile("anim", "trail", 300.0f, 400.0f, 90.0f);
    missile.mDamage = 12.0f;
    missile.setSpeed(150.0f);
    // reflect hands back a new missile that the caller owns, hence the unique_ptr.
    std::unique_ptr<AbstractWeapon> back(missile.reflect(250.0f));
    auto* player = dynamic_cast<Homing01*>(back.get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getClassName(), "Homing01");
    EXPECT_EQ(player->mKind, 29);
    // Damage and position carry over from the enemy missile and the angle comes from the argument,
    // but speed and turn rate are the new missile's own: 900, not the 150 set above.
    EXPECT_FLOAT_EQ(player->mDamage, 12.0f);
    EXPECT_FLOAT_EQ(player->mTurnRate, 450.0f);
    EXPECT_FLOAT_EQ(player->mSpeed, 900.0f);
    EXPECT_FLOAT_EQ(player->mAngle, 250.0f);
    EXPECT_FLOAT_EQ(player->mX, 300.0f);
    ASSERT_NE(player->getAnimation(), nullptr) << "the enemy missile's animation";
    EXPECT_NE(player->getTrail(), nullptr);
    // With no target it keeps the heading the shield gave it.
    for (int i = 0; i < 20; ++i)
        frame(*player, 0.01f);
    EXPECT_FLOAT_EQ(player->mAngle, 250.0f);
}

TEST_F(HomingTest, EnemyMissileExplodesOnceWhereverItIsHit)
{
    HomingEnemy missile("anim", "trail", 300.0f, 400.0f, 90.0f);
    missile.hit(nullptr);
    EXPECT_TRUE(missile.mExplode);
    EXPECT_FALSE(missile.mActive);
    const hgeParticleSystem* burst = missile.mExplosionParticles.get();
    ASSERT_NE(burst, nullptr);
    missile.hit(nullptr);
    // The same pointer after a second hit shows that the burst was not created again.
    EXPECT_EQ(missile.mExplosionParticles.get(), burst);
    EXPECT_LT(runUntilDead(missile, 0.01f, 300), 300);
}

}  // namespace
