// The installations' turret guns and the tank's gun with its flame jet, from
// the demo files.

#include "last_enemy_support.h"

#include "enemy/part/guntank.h"
#include "enemy/part/gunturret11.h"
#include "enemy/part/gunturret13.h"
#include "enemy/part/gunturret4.h"
#include "enemy/part/gunturret8.h"
#include "enemy/shipburn.h"
#include "entity/entityscalable.h"
#include "game.h"
#include "helper/utilsgeometry.h"
#include "level/user.h"
#include "modifier/timermodifier.h"
#include "weapondescription.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Hears the turret's "fire".
class Owner : public AppearanceListener
{
public:
    void onAction(const std::string& name) override { mHeard.push_back(name); }
    // Kept in order of arrival, so front() is the first event the owner was told of.
    std::vector<std::string> mHeard;
};

class TurretGunTest : public LastEnemyTest
{
protected:
    // Runs the gun's own frame steps as its installation does.
    static void step(AbstractPart& gun, float seconds, WeaponList& shots)
    {
        // Adding 0.5 rounds to the nearest count: 0.1 s gives 25 steps even if the division comes
        // out slightly below 25, where a plain cast would drop one.
        const int frames = static_cast<int>(seconds / 0.004f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The order within a step stays the same for the whole run: fire, then update, then
            // process. Timings measured in these tests count in such steps of 0.004 s.
            gun.fire(0.004f, shots);
            gun.update(0.004f);
            gun.process();
        }
    }
    static int pendingShots()
    {
        // Counts the level context's queue and not the list given to fire(), since that is where
        // the tests look for a gun's shots. The cast allows comparison with plain ints.
        const int count = static_cast<int>(LevelWorld::instance()->mPendingEnemyShots.size());
        return count;
    }
    void TearDown() override
    {
        // The queue holds raw pointers, and no scene here takes the shots over. They are deleted
        // and the queue emptied before the base class tears the level down, so it finds no
        // dangling entries.
        for (AbstractWeapon* shot : LevelWorld::instance()->mPendingEnemyShots)
            delete shot;
        LevelWorld::instance()->mPendingEnemyShots.clear();
        LastEnemyTest::TearDown();
    }
};

TEST_F(TurretGunTest, TheMineThrowerPicksTargetsOnTheFarSide)
{
    struct Case
    {
        float screenX;
        float low;
        float high;
    };
    // A gun at x 512 still counts as standing on the left and aims at 712 to 850; one at 600 aims
    // at 150 to 400.
    for (const Case& c : {Case{512.0f, 712.0f, 850.0f}, Case{600.0f, 150.0f, 400.0f}}) {
        // Targets are drawn at random, so each side is tried twenty times with a fresh gun.
        for (int draw = 0; draw < 20; ++draw) {
            GunTurret4 gun;
            gun.setWeapons("turret4");
            gun.mOriginX = c.screenX;
            gun.mOriginY = 100.0f;
            gun.onAction("select-target");
            EXPECT_GE(gun.getTarget().x, c.low) << c.screenX;
            EXPECT_LE(gun.getTarget().x, c.high) << c.screenX;
            EXPECT_GE(gun.getTarget().y, 50.0f);
            EXPECT_LE(gun.getTarget().y, 600.0f);
            const float remaining = Utils::angleDifference(gun.mAngle, Utils::angleTo(c.screenX, 100.0f,
                                                                                     gun.getTarget().x, gun.getTarget().y));
            // The remaining turn is stored as a size and a sign; their product must equal the
            // signed difference between the gun's angle and the direction of the target.
            EXPECT_NEAR(gun.getRemainingTurn() * static_cast<float>(gun.getTurnSign()), remaining, 1e-3f);
            // A delay of 1000 s holds the weapon back while the gun is still turning.
            EXPECT_FLOAT_EQ(gun.getWeapons().front()->mShotDelay, 1000.0f);
        }
    }
}

TEST_F(TurretGunTest, TheMineThrowerFiresOnceAtRestAndWaitsByDifficulty)
{
    Game::instance()->mDifficulty = 3.0f;
    Owner owner;
    GunTurret4 gun;
    gun.setWeapons("turret4");
    gun.setOwner(&owner);
    gun.mOriginX = 300.0f;
    gun.mOriginY = 200.0f;
    gun.mZone = AbstractPart::OnScreen;
    WeaponList shots;
    float rested = -1.0f;
    float clock = 0.0f;
    // Steps one frame at a time until the owner hears the event, which marks the moment the gun
    // came to rest. The 12 s bound turns a gun that stays silent into a failed assertion.
    while (clock < 12.0f && rested < 0.0f) {
        step(gun, 0.004f, shots);
        clock += 0.004f;
        if (!owner.mHeard.empty())
            rested = clock;
    }
    ASSERT_GT(rested, 0.0f);
    EXPECT_EQ(owner.mHeard.front(), "fire");
    EXPECT_NEAR(gun.getWeapons().front()->mShotDelay, 1.95f, 1e-4f);
    // The next target is chosen 0.1 s after the shot is due, 2.05 s against 1.95 s. The looks
    // below at 1.9 and 2.0 s lie on either side of the shot and before the new choice.
    EXPECT_NEAR(timer(gun, "select-target"), 2.05f, 1e-4f);
    step(gun, 1.9f, shots);
    EXPECT_EQ(pendingShots(), 0);
    step(gun, 0.1f, shots);
    EXPECT_EQ(pendingShots(), 1);
}

TEST_F(TurretGunTest, AMineThrowerAlreadyFacingItsTargetFiresAtOnce)
{
    GunTurret4 gun;
    gun.setWeapons("turret4");
    Owner owner;
    gun.setOwner(&owner);
    // Straight ahead (angle 180) lies any far-left target of a gun at x 1500
    // level with it: keep drawing until one lands within 0.1 degree.
    gun.mOriginX = 512.0f;
    gun.mOriginY = 325.0f;
    // Points the gun at the middle of its target area: x (712 + 850) / 2 = 781 and y (50 + 600) /
    // 2 = 325. Random targets then often need only a small turn.
    gun.mAngle = Utils::angleTo(512.0f, 325.0f, 781.0f, 325.0f);
    // No frame is run in between, so an event heard here comes from the target choice itself and
    // not from a finished turn.
    for (int draw = 0; draw < 4000 && owner.mHeard.empty(); ++draw)
        gun.onAction("select-target");
    ASSERT_FALSE(owner.mHeard.empty());
    EXPECT_LT(gun.getWeapons().front()->mShotDelay, 1000.0f);
}

TEST_F(TurretGunTest, HiddenTurretsFireByTheirOwnRules)
{
    GunTurret8 eight;
    eight.setWeapons("turret8-plasma");
    eight.mVisible = false;
    eight.mZone = AbstractPart::Above;
    GunTurret11 eleven;
    eleven.setWeaponsEx("turret11-burst");
    eleven.mVisible = false;
    GunTurret11 elevenAbove;
    elevenAbove.setWeaponsEx("turret11-burst");
    elevenAbove.mVisible = false;
    WeaponList shots;
    step(eight, 1.0f, shots);
    EXPECT_GT(pendingShots(), 0);
    // The first gun's shots stay queued, so the later count is compared with this one and not with
    // zero.
    const int afterEight = pendingShots();
    eleven.mOriginY = 300.0f;
    for (int i = 0; i < 1000; ++i) {
        // The zone is set again before each fire, so the two guns differ in nothing but being on
        // the screen or above it.
        eleven.mZone = AbstractPart::OnScreen;
        eleven.fire(0.004f, shots);
        elevenAbove.mZone = AbstractPart::Above;
        elevenAbove.fire(0.004f, shots);
    }
    EXPECT_GT(pendingShots(), afterEight);
    // The puff left the muzzle that fired.
    ASSERT_NE(eleven.trail(), nullptr);
    EXPECT_NE(eleven.trail()->mX, 0.0f);
}

TEST_F(TurretGunTest, TheSphereGunChargesThenFiresItsBurstTwoTenthsApart)
{
    GunTurret13 gun;
    gun.setWeaponsEx("turret13-burst");
    gun.mOriginX = 400.0f;
    gun.mOriginY = 300.0f;
    gun.mZone = AbstractPart::OnScreen;
    WeaponList shots;
    std::vector<float> firedAt;
    float clock = 0.0f;
    float fullAt = -1.0f;
    // One charge and its burst (the next charge is full at about 3.7 s).
    for (int i = 0; i < 750; ++i) {
        // Comparing the queue before and after a step finds the steps that fired, and with them
        // the times of the shots.
        const int before = pendingShots();
        gun.fire(0.004f, shots);
        gun.update(0.004f);
        gun.process();
        clock += 0.004f;
        // The first step with the sphere hidden marks the end of the charge, expected after 0.5 /
        // 0.3, about 1.67 s.
        if (fullAt < 0.0f && !gun.sphere()->mVisible)
            fullAt = clock;
        if (pendingShots() > before)
            firedAt.push_back(clock);
        // Step 100 is about 0.4 s in, well inside the charge, when the sphere is still in front of
        // the gun.
        if (i == 100) {
            // 45 px ahead of the gun along its angle (it turns toward the ship).
            const float angle = Utils::toRadians(gun.mAngle);
            EXPECT_NEAR(gun.sphere()->mX, gun.mX + 45.0f * std::cos(angle), 0.5f);
            EXPECT_NEAR(gun.sphere()->mY, gun.mY + 45.0f * std::sin(angle), 0.5f);
        }
    }
    EXPECT_NEAR(fullAt, 0.5f / 0.3f, 0.02f);
    ASSERT_GE(firedAt.size(), 3u);
    EXPECT_NEAR(firedAt[1] - firedAt[0], 0.2f, 0.01f);
    EXPECT_NEAR(firedAt[2] - firedAt[1], 0.2f, 0.01f);
    // After the burst the sphere shows and charges again; the weapon waits.
    EXPECT_TRUE(gun.sphere()->mVisible);
    // The long delay keeps the burst weapon silent until the new charge is complete.
    EXPECT_FLOAT_EQ(gun.getBurstWeapons().front()->mShotDelay, 1000.0f);
}

// -------------------------------------------------------------- tank gun

// The game's difficulty lives in the Game, which the fixture's folder
// provides and ends.
class ShipBurnDamage : public TurretGunTest
{
};

TEST_F(ShipBurnDamage, FollowsTheDifficulty)
{
    struct Case
    {
        float base;
        float difficulty;
        float damage;
    };
    // The burns take their damage from the game's one difficulty scaling.
    Game* game = Game::instance();
    // The Game is shared, so the value found here is put back after the cases.
    const float kept = game->mDifficulty;
    // Below 2 the damage is unchanged, even at 1.99. From 2 it is scaled by 0.8, 4 * 0.8 = 3.2,
    // and at 3 by 0.7, so 4 becomes 2.8 and 5 becomes 3.5.
    for (const Case& c : {Case{4.0f, 1.0f, 4.0f}, Case{4.0f, 1.5f, 4.0f}, Case{4.0f, 1.99f, 4.0f}, Case{4.0f, 2.0f, 3.2f},
                          Case{4.0f, 3.0f, 2.8f}, Case{5.0f, 1.0f, 5.0f}, Case{5.0f, 3.0f, 3.5f}}) {
        game->mDifficulty = c.difficulty;
        EXPECT_FLOAT_EQ(game->decreaseByDifficulty(c.base), c.damage) << c.base << " " << c.difficulty;
    }
    game->mDifficulty = kept;
}

class TankGunTest : public TurretGunTest
{
};

TEST_F(TankGunTest, TheBandIsFiftyPixelsWideAndSixHundredLongPerScale)
{
    GunTank gun;
    gun.mAngle = 0.0f;
    // A scale of 1.5 gives 600 * 1.5 = 900 px, so a band starting at x 100 ends at 1000: 999 is
    // inside and 1001 is not. Its 50 px of width are 25 to each side, so 20 px off the axis is
    // inside and 30 px is not.
    gun.longFlame()->mScaleH = 1.5f;
    gun.burnShip(100.0f, 300.0f);
    EXPECT_TRUE(gun.inBand(200.0f, 320.0f));
    EXPECT_FALSE(gun.inBand(200.0f, 330.0f));
    EXPECT_FALSE(gun.inBand(90.0f, 300.0f));
    EXPECT_TRUE(gun.inBand(999.0f, 300.0f));
    EXPECT_FALSE(gun.inBand(1001.0f, 300.0f));
    // Turned down the screen: the band turns with it.
    gun.mAngle = 90.0f;
    // Called again after each change of angle or scale, so the band is laid out afresh from the
    // same starting point.
    gun.burnShip(100.0f, 300.0f);
    EXPECT_TRUE(gun.inBand(120.0f, 500.0f));
    EXPECT_FALSE(gun.inBand(130.0f, 500.0f));
    // At scale 0 the band has no length, so even a point on its axis 10 px ahead is outside.
    gun.longFlame()->mScaleH = 0.0f;
    gun.burnShip(100.0f, 300.0f);
    EXPECT_FALSE(gun.inBand(100.0f, 310.0f));
}

TEST_F(TankGunTest, ItsFlameCycleGlowsBurnsAndFades)
{
    GunTank gun;
    gun.setWeapons("tank-gun");
    WeaponList shots;
    // The looks fall at about 2.05, 2.55, 4.05, 8.65 and 9.45 s. The small flame is there before
    // the long one and outlasts it, and the long one has reached its full scale of 1.5 by the
    // third look.
    step(gun, 2.05f, shots);
    EXPECT_TRUE(gun.smallFlame()->mVisible);
    EXPECT_FALSE(gun.longFlame()->mVisible);
    step(gun, 0.5f, shots);
    EXPECT_TRUE(gun.longFlame()->mVisible);
    step(gun, 1.5f, shots);
    EXPECT_NEAR(gun.longFlame()->mScaleH, 1.5f, 0.05f);
    step(gun, 4.6f, shots);
    EXPECT_FALSE(gun.longFlame()->mVisible);
    step(gun, 0.8f, shots);
    EXPECT_FALSE(gun.smallFlame()->mVisible);
    EXPECT_NEAR(timer(gun, "start-flame-small"), 2.0f, 1e-4f);
}

TEST_F(TankGunTest, BurstWeaponsAloneThrowNoFlame)
{
    GunTank gun;
    gun.setWeaponsEx("turret13-burst");
    WeaponList shots;
    // 2000 steps are 8 s, far beyond the 2.55 s at which a gun with an ordinary weapon shows its
    // long flame. Looking after each step also catches a short flare.
    for (int i = 0; i < 2000; ++i) {
        step(gun, 0.004f, shots);
        ASSERT_FALSE(gun.longFlame()->mVisible) << i;
    }
}

}  // namespace
