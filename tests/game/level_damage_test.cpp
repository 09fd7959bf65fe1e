// The player ship's damage: shots on the shield circle and the hull, rams by
// the armour fitted, and the cockpit cracks that follow the armour.
#include "level_support.h"

#include "enemy/abstractenemy.h"
#include "enemy/absorberweapon.h"
#include "helper/enum.h"
#include "level/bararmor3.h"
#include "level/barshield.h"
#include "level/crack.h"
#include "level/fragmentglass.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "entity/entity.h"
#include "helper/property.h"
#include "levelworld.h"
#include "modifier/timermodifier.h"
#include "weapon/abstractweapon.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct PlacedShot : AbstractWeapon
{
    PlacedShot(float x, float y, float damage)
    {
        setPosition(x, y);
        mDamage = damage;
    }
};

struct RamEnemy : AbstractEnemy
{
    RamEnemy(float x, float y)
    {
        setPosition(x, y);
        mRadius = 20.0f;
        mHealth = mMaxHealth = 30.0f;
    }
    void start() override {}
};

class ShipDamageTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        loadShipAndHudArt();
        mHud = std::make_unique<UILevel>();
        LevelWorld::instance()->mUiLevel = mHud.get();
        mUser = std::make_unique<User>(nullptr);
        mUser->mUiLevel = mHud.get();
        LevelWorld::instance()->mUser = mUser.get();
        // Ship corner at (300, 400): centre (375, 456), shield radius 75.
        mUser->mShipX = 300.0f;
        mUser->mShipY = 400.0f;
        mUser->update(0.0f);
    }
    void TearDown() override
    {
        LevelWorld::instance()->mUser = nullptr;
        LevelWorld::instance()->mUiLevel = nullptr;
        mUser.reset();
        mHud.reset();
        LevelTest::TearDown();
    }

    std::unique_ptr<UILevel> mHud;
    std::unique_ptr<User> mUser;
};

TEST_F(ShipDamageTest, AShotTheShieldCanTakeIsAbsorbedOnlyInsideTheShieldCircle)
{
    mUser->mShieldFactor = 0.5f;
    mHud->mShield->setDamagePercent(60.0f);
    ASSERT_EQ(mHud->mShield->getPercent(), 40);
    // 80 x 0.5 = 40: exactly the shield's percent.
    PlacedShot outside(375.0f + 80.0f, 456.0f, 80.0f);
    mUser->hitByShot(&outside);
    EXPECT_TRUE(outside.mActive) << "outside the circle the shot flies on";
    EXPECT_EQ(mHud->mShield->getPercent(), 40);

    PlacedShot inside(375.0f + 70.0f, 456.0f, 80.0f);
    mUser->hitByShot(&inside);
    EXPECT_FALSE(inside.mActive);
    EXPECT_EQ(mHud->mShield->getPercent(), 0);
    EXPECT_EQ(mHud->mArmor->getPercent(), 100);
    EXPECT_EQ(mUser->mRipples.size(), 1u);
}

TEST_F(ShipDamageTest, AHullHitLeavingExactlyNoArmourDoesNotKill)
{
    mHud->mShield->clear();
    mHud->mArmor->setDamagePercent(70.0f);
    ASSERT_EQ(mHud->mArmor->getPercent(), 30);
    // In both hull rectangles at once (ship-relative 70, 65): one hit.
    PlacedShot shot(300.0f + 70.0f, 400.0f + 65.0f, 30.0f);
    mUser->hitByShot(&shot);
    EXPECT_EQ(mUser->mDeathState, User::kAlive);
    EXPECT_EQ(mHud->mArmor->getPercent(), 0);
    EXPECT_EQ(mUser->mCracks->mShown.size(), 6u);

    PlacedShot next(300.0f + 70.0f, 400.0f + 65.0f, 1.0f);
    mUser->hitByShot(&next);
    EXPECT_EQ(mUser->mDeathState, User::kDying);
    // A shot on no hull rectangle of a dead ship does nothing more.
    PlacedShot late(300.0f + 70.0f, 400.0f + 65.0f, 1.0f);
    mUser->hitByShot(&late);
    EXPECT_TRUE(late.mActive);
}

TEST_F(ShipDamageTest, ARamCostsOneHundredTwentyByTheArmourFitted)
{
    struct Row
    {
        int item;
        float left;
    };
    // 120 / 1.5, 120 / 2.6, 120 / 3.5 of 100.
    const Row rows[] = {{ITEM_ARMOR_01, 20.0f}, {ITEM_ARMOR_02, 53.85f}, {ITEM_ARMOR_03, 65.71f}};
    for (const Row& row : rows) {
        mHud = std::make_unique<UILevel>();
        LevelWorld::instance()->mUiLevel = mHud.get();
        mUser->mUiLevel = mHud.get();
        mUser->mDeathState = User::kAlive;
        mUser->setArmourFactor(row.item);
        RamEnemy enemy(300.0f + 70.0f, 400.0f + 40.0f);
        mUser->ram(&enemy);
        EXPECT_EQ(mUser->mDeathState, User::kAlive) << row.item;
        EXPECT_NEAR(mHud->mArmor->getPercent(), row.left, 1.0f) << row.item;
        EXPECT_EQ(mHud->mShield->getPercent(), 0) << row.item;
        EXPECT_FALSE(enemy.mSolid);
        EXPECT_LT(enemy.mHealth, 0.0f);
    }
    // Without armour items a ram of 120 kills whatever armour is left.
    mHud = std::make_unique<UILevel>();
    LevelWorld::instance()->mUiLevel = mHud.get();
    mUser->mUiLevel = mHud.get();
    mUser->mDeathState = User::kAlive;
    mUser->mRammingDivisor = 1.0f;
    RamEnemy enemy(300.0f + 70.0f, 400.0f + 40.0f);
    mUser->ram(&enemy);
    EXPECT_EQ(mUser->mDeathState, User::kDying);
}

TEST_F(ShipDamageTest, CracksFollowTheArmourAndFadeAsItRegenerates)
{
    Crack& cracks = *mUser->mCracks;
    mHud->mArmor->setDamagePercent(15.0f);
    cracks.setArmour(85.0f);
    ASSERT_EQ(cracks.mShown.size(), 1u);
    EXPECT_EQ(cracks.mPool.size(), 5u);
    EXPECT_EQ(cracks.mShown.front().high, 100.0f);
    // Regenerated to full: the crack fades out and goes back to the pool.
    mHud->mArmor->damage(-15.0f);
    ASSERT_EQ(mHud->mArmor->getPercent(), 100);
    cracks.update(0.01f);
    EXPECT_TRUE(cracks.mShown.empty());
    EXPECT_EQ(cracks.mPool.size(), 6u);
    EXPECT_EQ(cracks.mRanges.size(), 6u);

    // Down to 5 percent with none shown: all six at once, 40 splinters
    // each but 50 from "crack2".
    cracks.mFragments.clear();
    cracks.setArmour(5.0f);
    EXPECT_EQ(cracks.mShown.size(), 6u);
    EXPECT_EQ(cracks.mFragments.size(), 250u);
}

TEST_F(ShipDamageTest, HellOverInvisibleGivesGoldForTheRestAndHalfAndTheOldShieldFadesAway)
{
    mUser->applyInvisibleShield(15.0f);
    EXPECT_EQ(Property::getInt("invisible-mode"), 1);
    // 5 s later 10 s of invisibility are left.
    for (int i = 0; i < 500; ++i) {
        mUser->update(0.01f);
        mUser->process();
    }
    mUser->applyHellShield(20.0f);
    ASSERT_NE(mUser->mSpecialShield, nullptr);
    EXPECT_EQ(mUser->mSpecialShield->mName, "shield-gold");
    EXPECT_TRUE(mUser->hasHellOrGoldShield());
    EXPECT_EQ(Property::getInt("invisible-mode"), 0);
    const auto* gold = dynamic_cast<const TimerModifier*>(mUser->findModifierByName("duration-shield-gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_NEAR(gold->getDuration(), 20.0f, 0.02f);
    // The invisible shield's still copy fades at 700 per second and then
    // leaves the effects; it has no particles to wait for.
    ASSERT_EQ(mUser->mEffects.size(), 1u);
    EXPECT_EQ(mUser->mEffects.front()->mName, "shield");
    for (int i = 0; i < 50; ++i) {
        mUser->update(0.01f);
        mUser->process();
    }
    EXPECT_TRUE(mUser->mEffects.empty());
}

TEST_F(ShipDamageTest, TheGhostsAbsorberDrainsTheArmourBarOfTheShip)
{
    AbsorberWeapon absorber;
    EXPECT_TRUE(absorber.collideWithUser(mUser.get()));
    EXPECT_EQ(mHud->mArmor->getPercent(), 98);
    // At most one drain every tenth of a second.
    EXPECT_TRUE(absorber.collideWithUser(mUser.get()));
    EXPECT_EQ(mHud->mArmor->getPercent(), 98);
    // Under the gold shield (hell over invisible) nothing is drained.
    mUser->applyInvisibleShield(15.0f);
    mUser->applyHellShield(20.0f);
    ASSERT_TRUE(mUser->hasGoldShield());
    AbsorberWeapon second;
    EXPECT_TRUE(second.collideWithUser(mUser.get()));
    EXPECT_EQ(mHud->mArmor->getPercent(), 98);
}

}  // namespace
