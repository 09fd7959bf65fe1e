// Homing enemies, kamikazes, ghosts and their absorbers from the demo files,
// and the registered keys of mission 2's enemies.

#include "carrier_support.h"

#include "enemy/absorbertarget.h"
#include "enemy/absorberweapon.h"
#include "enemy/cargo.h"
#include "enemy/enemyhoming.h"
#include "enemy/ghost.h"
#include "enemy/kamikaze.h"
#include "enemy/miner.h"
#include "enemy/mite.h"
#include "enemy/projectile.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "objectfactory.h"
#include "scene/testshot.h"
#include "weapon/homing01.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

// Puts single enemies into a test scene, lets simulated time pass in frames of 0.004 s, and
// compares their position, heading, speed and modifiers with numbers worked out by hand. Timed
// changes are mostly bracketed by one check shortly before and one shortly after. Within a test
// each step builds on the state left by the one before, so the order of the runs matters. The
// ghost tests follow one chain: the ghost reaches its slot and leaves an absorber, which then acts
// on a ship through the AbsorberTarget interface.
class HomingFlyerTest : public CarrierTest
{
protected:
    EnemyDescription homingWave(float turnRate)
    {
        EnemyDescription description = wave("enemy-homing", 30, 150);
        description.mSprite = "enemy-homing-ship";
        description.mWeapon = "enemy-homing-gun";
        // For these enemies the shot delay carries the turn rate in degrees a second: 60 gives a
        // turn of 30 degrees in half a second, and 0 keeps the heading fixed.
        description.mShotDelay = turnRate;
        description.mExplosion = "general-explosion2";
        return description;
    }
};

TEST_F(HomingFlyerTest, SlidesDownThenTurnsAtItsRate)
{
    pointShipAt(900, 700);
    EnemyDescription description = homingWave(60);
    // With no speed of its own, the 200 units it covers in the first second come from the slide
    // alone.
    description.mSpeed = 0;
    auto enemy = spawn<EnemyHoming>(description);
    const float startY = enemy->mY;
    EXPECT_FLOAT_EQ(startY, -20.0f);
    runSeconds(0.9f);
    EXPECT_FALSE(enemy->mHoming);
    EXPECT_FLOAT_EQ(enemy->mAngle, 90.0f);
    runSeconds(0.2f);
    EXPECT_TRUE(enemy->mHoming);
    EXPECT_NEAR(enemy->mY - startY, 200.0f, 1.0f);
    // The ship lies to the lower right: the angle falls at 60 degrees a
    // second.
    const float angle = enemy->mAngle;
    runSeconds(0.5f);
    EXPECT_NEAR(std::fabs(angle - enemy->mAngle), 30.0f, 0.5f);
    // Angles grow clockwise on screen, with 90 pointing down, so a ship to the right needs a
    // falling angle and direction -1.
    EXPECT_EQ(enemy->mTurnDirection, enemy->mX < 900.0f ? -1 : 1);
    // Without a turn rate it never turns.
    auto still = spawn<EnemyHoming>(homingWave(0));
    runSeconds(2.0f);
    EXPECT_FLOAT_EQ(still->mAngle, 90.0f);
}

TEST_F(HomingFlyerTest, FiresOnlyWhilePointingAtTheShip)
{
    auto enemy = spawn<EnemyHoming>(homingWave(0));
    // Setting the flag directly skips the one-second slide, and the turn rate of 0 stops update()
    // from closing the gap that each case sets up.
    enemy->mHoming = true;
    enemy->setPosition(500, 100);
    struct Case
    {
        float gap;
        bool fires;
    };
    // The limit of 2 degrees is inclusive. The ship is straight below, at a bearing of 90, so a
    // heading of 92 still fires and 92.1 does not.
    for (const Case& c : {Case{1.9f, true}, Case{2.0f, true}, Case{2.1f, false}}) {
        // The ship straight ahead, the heading off by the gap.
        pointShipAt(500, 600);
        enemy->setAngle(90.0f + c.gap);
        enemy->update(0.0f);
        EXPECT_EQ(enemy->mMayShoot, c.fires) << c.gap;
        // The timers get the same value in each case, which leaves the heading as the one thing
        // that decides whether a shot comes.
        for (const auto& weapon : enemy->getWeapons())
            weapon->mTimer = 10.0f;
        WeaponList shots;
        enemy->fire(0.004f, shots);
        EXPECT_EQ(shots.empty(), !c.fires) << c.gap;
        // Permission is used up by fire(): it has to be granted again by the next update().
        EXPECT_FALSE(enemy->mMayShoot);
        for (AbstractWeapon* shot : shots) {
            EXPECT_NEAR(shot->mAngle, 90.0f + c.gap, 0.01f);
            // The shots never enter the scene, so the test owns these raw pointers and must free
            // them.
            delete shot;
        }
    }
}

TEST_F(HomingFlyerTest, KamikazeBoostsOnceWhileAlignedAndBrakesWhileTurning)
{
    EnemyDescription description = wave("kamikaze", 25, 120);
    description.mSprite = "kamikaze";
    description.mWeapon = "kamikaze-trail";
    description.mShotDelay = 90;
    auto kamikaze = spawn<Kamikaze>(description);
    // The weapon name stands for the trail here, not for a gun, so the weapon list stays empty.
    EXPECT_TRUE(kamikaze->getWeapons().empty());
    ASSERT_NE(kamikaze->trail(), nullptr);
    runSeconds(1.1f);
    ASSERT_TRUE(kamikaze->mHoming);
    // The ship goes straight below, at a bearing of 90 that matches the heading set next, which is
    // what starts the boost.
    pointShipAt(kamikaze->mX, kamikaze->mY + 500);
    kamikaze->setAngle(90.0f);
    runSeconds(0.1f);
    EXPECT_TRUE(kamikaze->mBoosting);
    EXPECT_NE(kamikaze->findModifierByName("speed-increase"), nullptr);
    EXPECT_GT(kamikaze->mSpeed, 120.0f);
    EXPECT_LT(kamikaze->mSpeed, 600.0f);
    // Five times its speed, and while it stays aligned no second boost.
    runSeconds(0.4f);
    // The boost is complete at 5 x 120 = 600. Its modifier is gone by now, but mBoosting stays
    // set, which is how a running or finished boost is told from none.
    EXPECT_FLOAT_EQ(kamikaze->mSpeed, 600.0f);
    EXPECT_EQ(kamikaze->findModifierByName("speed-increase"), nullptr);
    EXPECT_TRUE(kamikaze->mBoosting);
    // Off course: the boost goes, the brake comes.
    pointShipAt(kamikaze->mX + 400, kamikaze->mY);
    // The bearing has jumped by about 90 degrees, and 0.05 s at 90 degrees a second turns just 4.5
    // of them, so it is still off course when checked.
    runSeconds(0.05f);
    EXPECT_FALSE(kamikaze->mBoosting);
    EXPECT_EQ(kamikaze->findModifierByName("speed-increase"), nullptr);
    EXPECT_NE(kamikaze->findModifierByName("speed-decrease"), nullptr);
}

TEST_F(HomingFlyerTest, KamikazeTrailMustExist)
{
    EnemyDescription description = wave("kamikaze", 25, 120);
    description.mSprite = "kamikaze";
    description.mWeapon = "no-such-trail";
    const std::string text = fatalMessage([&] { spawn<Kamikaze>(description); });
    EXPECT_NE(text.find("no-such-trail"), std::string::npos) << text;
}

class GhostTest : public CarrierTest
{
protected:
    std::shared_ptr<Ghost> glide()
    {
        EnemyDescription description = wave("ghost", 60, 300);
        // The single shape point is the slot the ghost glides to; the later checks expect it at x
        // 400 and y 300.
        description.mShapePoints = {PathPoint{400, 300, 0}};
        description.mDelay = 0;
        description.mClock = 0.5f;
        return spawn<Ghost>(description);
    }

    // The ship as the absorber sees it.
    struct Ship : AbsorberTarget
    {
        bool gold = false;
        int percent = 50;
        // Drained amounts are summed without lowering percent, so repeated drains always meet a
        // ship with half its armour.
        float drained = 0;
        int flashes = 0;
        bool hasGoldShield() const override { return gold; }
        int armourPercent() const override { return percent; }
        void damageArmour(float amount) override { drained += amount; }
        void flashShieldHit() override { ++flashes; }
    };
};

TEST_F(GhostTest, OnlyMissilesHurtIt)
{
    auto ghost = glide();
    runFrame();
    // The hit radius is 180 / 2.5 = 72.
    EXPECT_FLOAT_EQ(ghost->mRadius, 180.0f / 2.5f);
    EXPECT_FLOAT_EQ(ghost->mX, 400.0f);
    TestShot gun(ghost->mX, ghost->mY, 270, 0, 10);
    ghost->hitBy(&gun);
    EXPECT_FLOAT_EQ(ghost->mHealth, 60.0f);
    EXPECT_FALSE(gun.mExplode);
    for (const int kind : {AbstractWeapon::kHoming01, AbstractWeapon::kHoming02, AbstractWeapon::kNuclear}) {
        TestShot missile(ghost->mX, ghost->mY, 270, 0, 10);
        // The kind is all that differs from the gun shot above, which passed through without
        // exploding.
        missile.mKind = kind;
        const float before = ghost->mHealth;
        ghost->hitBy(&missile);
        EXPECT_FLOAT_EQ(ghost->mHealth, before - 10) << kind;
        EXPECT_TRUE(missile.mExplode);
    }
    EXPECT_EQ(ghost->getSprite()->GetColor(), 0xFFFF0000u);
}

TEST_F(GhostTest, GlidesToItsSlotLightsUpAndLeavesAnAbsorber)
{
    auto ghost = glide();
    std::shared_ptr<AbsorberWeapon> absorber;
    float arrivedAt = -1;
    // At most 1500 x 0.004 = 6 s; the loop ends as soon as an absorber turns up in the scene.
    for (int frame = 1; frame <= 1500 && !absorber; ++frame) {
        runFrame();
        if (arrivedAt < 0 && ghost->electricSide()->mVisible)
            arrivedAt = frame * 0.004f;
        for (const auto& enemy : mScene->mEnemies) {
            if (auto found = std::dynamic_pointer_cast<AbsorberWeapon>(enemy))
                absorber = found;
        }
    }
    ASSERT_NE(absorber, nullptr);
    EXPECT_GT(arrivedAt, 0.0f);
    EXPECT_NEAR(ghost->mY, 300.0f, 1.0f);
    // The absorber sits 7 left of and 78 below the ghost's position, so about (393, 378) for this
    // slot.
    EXPECT_FLOAT_EQ(absorber->mX, ghost->mX - 60 + 53);
    EXPECT_FLOAT_EQ(absorber->mY, ghost->mY - 90 + 168);
    EXPECT_FLOAT_EQ(absorber->mScale, 2.0f);
    EXPECT_EQ(absorber->mKind, AbstractEnemy::KindComposite);
    EXPECT_FALSE(absorber->mHomingTarget);
    // It swallows shots without harm.
    TestShot shot(absorber->mX, absorber->mY, 270, 0, 10);
    absorber->hitBy(&shot);
    EXPECT_FLOAT_EQ(absorber->mHealth, 10.0f);
    EXPECT_TRUE(shot.mDead);
    EXPECT_TRUE(AbsorberWeapon::isAbsorber(absorber.get()));
    EXPECT_FALSE(AbsorberWeapon::isAbsorber(ghost.get()));
    // From 13 s on it fades and shrinks, then goes.
    runSeconds(12.8f);
    EXPECT_FALSE(absorber->mDead);
    EXPECT_FLOAT_EQ(absorber->mScale, 2.0f);
    runSeconds(0.4f);
    EXPECT_LT(absorber->mScale, 2.0f);
    runSeconds(0.6f);
    // The test's own pointer keeps the object alive, so its absence from the scene's list is what
    // shows that it has gone.
    EXPECT_TRUE(std::none_of(mScene->mEnemies.begin(), mScene->mEnemies.end(),
                             [&](const auto& enemy) { return enemy == absorber; }));
}

TEST_F(GhostTest, AbsorberDrainsTheArmourAtMostEveryTenthOfASecond)
{
    // The count is shared by the level, so the checks compare with its value before init() raised
    // it.
    const int lingering = LevelWorld::instance()->mLingeringEnemies;
    auto absorber = std::make_shared<AbsorberWeapon>();
    absorber->init();
    EXPECT_EQ(LevelWorld::instance()->mLingeringEnemies, lingering + 1);
    mScene->addEnemy(absorber);
    Ship ship;
    EXPECT_TRUE(absorber->drain(ship));
    EXPECT_FLOAT_EQ(ship.drained, 2.0f);
    EXPECT_EQ(ship.flashes, 1);
    // Touching every frame for 0.5 s: five more at most.
    for (int frame = 0; frame < 125; ++frame) {
        runFrame();
        // drain() returns true on every touch, including those too early to take more armour;
        // false is kept for the ship that rams.
        EXPECT_TRUE(absorber->drain(ship));
    }
    // The first touch took 2, and 125 frames are 0.5 s, so five more make 12. The lower bound of
    // 10 allows for one drain lost to frame rounding.
    EXPECT_GE(ship.drained, 10.0f);
    EXPECT_LE(ship.drained, 12.0f);
    // Nothing under the gold shield; an armour under 1 % rams.
    Ship gold;
    gold.gold = true;
    EXPECT_TRUE(absorber->drain(gold));
    EXPECT_FLOAT_EQ(gold.drained, 0.0f);
    Ship empty;
    empty.percent = 0;
    EXPECT_FALSE(absorber->drain(empty));
    // Until the ship lands here, no ship offers itself: the level rams.
    EXPECT_FALSE(absorber->collideWithUser(nullptr));
    // The scene and the test both hold the absorber. Both must let go before it is destroyed and
    // the lingering count falls back.
    mScene->mEnemies.clear();
    absorber.reset();
    EXPECT_EQ(LevelWorld::instance()->mLingeringEnemies, lingering);
}

TEST_F(GhostTest, BlackHoleTakesItsElectricEffects)
{
    auto ghost = glide();
    runFrame();
    ghost->onBlackHole(500, 600);
    EXPECT_EQ(ghost->getBehaviourName(), "wayblackhole");
    EXPECT_EQ(ghost->electricSide(), nullptr);
    EXPECT_EQ(ghost->electricCentre(), nullptr);
    // Further frames must run without trouble now that both effects are null.
    runSeconds(0.5f);
}

TEST_F(HomingFlyerTest, EveryKeyOfMissionTwoMakesItsClass)
{
    struct Key
    {
        const char* name;
        const std::type_info& type;
    };
    const Key keys[] = {
        {"mite", typeid(Mite)},     {"projectile", typeid(Projectile)},     {"miner", typeid(Miner)},
        {"cargo", typeid(Cargo)},   {"ghost", typeid(Ghost)},               {"enemy-homing", typeid(EnemyHoming)},
        {"kamikaze", typeid(Kamikaze)},
    };
    for (const Key& key : keys) {
        const ObjectFactory::MakeEnemy make = ObjectFactory::instance()->findEnemy(key.name);
        ASSERT_NE(make, nullptr) << key.name;
        std::unique_ptr<AbstractEnemy> enemy(make());
        // typeid compares the exact class of the object made, so a base or derived class under the
        // same key would fail.
        EXPECT_EQ(typeid(*enemy), key.type) << key.name;
    }
}

}  // namespace
