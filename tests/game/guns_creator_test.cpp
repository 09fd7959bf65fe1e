// The player's side of the weapon creator: the volley of every gun item
// from the ship position, casings and muzzle flashes, fire sounds, and the
// bad inputs (missing description, a side without barrels, no frame rate).

#include "guns_support.h"

#include "explosion/explosion.h"
#include "helper/gunfirerequest.h"
#include "helper/weaponcreator.h"
#include "modifier/sequencemodifier.h"
#include "weapon/fulgurator01.h"
#include "weapon/gatling01.h"
#include "weapon/gatling03.h"
#include "weapon/gauss01.h"
#include "weapon/gauss02.h"
#include "weapon/gauss03.h"
#include "weapon/laser01.h"
#include "weapon/laser02.h"
#include "weapon/laser03.h"
#include "weapon/shell.h"
#include "weapon/shotcorner.h"
#include "weapon/shotsin.h"
#include "weapon/vulcan01.h"
#include "weapon/vulcan02.h"
#include "weapon/vulcan03.h"

#include "resourcemanager.h"

#include <algorithm>
#include <cmath>

namespace {

// Five centre barrels with angles 270, 271, ... so that a shot tells which
// barrel it left; one barrel on the left mount, none on the right.
std::string gunCreatorWeapon(const std::string& name, float speed = 900.0f, float damage = 4.0f)
{
    // Barrel i of the centre mount sits at (10, -10) times i + 1, so the position tells the barrel
    // as well as the angle does. std::to_string writes six decimals, which makes a speed of 900
    // read "900.000000".
    return "    <weapon name=\"" + name + "\" type=\"gun\" speed=\"" + std::to_string(speed) + "\" damage=\"" +
           std::to_string(damage) + R"(">
      <left x="-5" y="4" angle="260"/>
      <center x="10" y="-10" angle="270"/>
      <center x="20" y="-20" angle="271"/>
      <center x="30" y="-30" angle="272"/>
      <center x="40" y="-40" angle="273"/>
      <center x="50" y="-50" angle="274"/>
    </weapon>
)";
}

// Gives each test a full set of gun descriptions and a ship at (100, 200). Shots handed out by
// fire() belong to the base fixture's list, while the explosions are raw pointers that TearDown
// must delete.
class CreatorTest : public GunsTest
{
protected:
    void SetUp() override
    {
        GunsTest::SetUp();
        std::string weapons;
        for (const char* name : {"laser-01", "laser-02", "laser-03", "vulcan-01", "vulcan-02", "vulcan-03",
                                 "gatling-01", "gatling-02", "gatling-03", "gauss-00", "gauss-01", "gauss-02",
                                 "gauss-03"})
            weapons += gunCreatorWeapon(name);
        // The damage of 6 sets the discharge apart from the other guns' 4. Its speed attribute is
        // used as the frame rate of its animation.
        weapons += gunCreatorWeapon("fulgurator-01", 20.0f, 6.0f);
        writeResources(weapons);
        setMouse(100, 200);
    }

    void TearDown() override
    {
        for (Explosion* explosion : mExplosions)
            delete explosion;
        GunsTest::TearDown();
    }

    // The shots of a gun fired from the mount; they are freed after the test.
    std::vector<AbstractWeapon*> fire(int item, int side = 1)
    {
        GunFireRequest request;
        request.mEffects = &mEffects;
        request.mExplosions = &mExplosions;
        request.mItemId = item;
        request.mMountSide = side;
        auto shots = WeaponCreator::createGunShots(request);
        // Copied only after the call, because the creator writes the description and the ship
        // position back into the request and tests read them here.
        mRequest = request;
        if (!shots)
            return {};
        // The pointers must be copied before the splice, which leaves the returned list empty.
        // They stay valid because splice moves the list nodes and not the shots. An item without a
        // builder gives the same empty vector as a mount without barrels.
        std::vector<AbstractWeapon*> result(shots->begin(), shots->end());
        mGunShots.splice(mGunShots.end(), *shots);
        return result;
    }

    // A sound that has no effect resource leaves this warning in the log, so the count shows
    // whether the creator asked for it. The whole line must match, not just the name.
    int warningsNaming(const std::string& sound)
    {
        const auto messages = logMessages();
        return static_cast<int>(std::count(messages.begin(), messages.end(),
                                           "WARNING: Can not find effect \"" + sound + "\""));
    }

    EffectList mEffects;
    ExplosionList mExplosions;
    GunFireRequest mRequest;
};

}  // namespace

TEST_F(CreatorTest, EachGunItemFiresItsOwnShotsFromTheShipPosition)
{
    struct Case
    {
        int item;
        std::size_t count;
        const char* className;
    };
    // Laser-01 fires one shot although its description has five centre barrels. Items 11, 12, 15
    // and 16 mix corner and middle shots in one volley and have tests of their own.
    const Case cases[] = {
        {7, 1, "Laser01"},  {8, 5, "Laser02"},    {9, 5, "Laser03"},    {10, 5, "Vulcan01"},
        {14, 5, "Gatling01"}, {18, 5, "Gauss01"}, {19, 5, "Gauss01"},   {20, 5, "Gauss02"},
        {21, 5, "Gauss03"}, {25, 5, "Fulgurator01"}, {39, 5, "Fulgurator01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto shots = fire(c.item);
        ASSERT_EQ(shots.size(), c.count);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i]->getClassName(), c.className);
            // Barrel angles rise by one degree, so this also proves that the list keeps the barrel
            // order: the shot at index 3 must head 273.
            EXPECT_FLOAT_EQ(shots[i]->mAngle, 270.0f + static_cast<float>(i));
            EXPECT_FLOAT_EQ(shots[i]->mDamage, c.item == 25 || c.item == 39 ? 6.0f : 4.0f);
        }
        const AbstractWeapon& first = *shots[0];
        if (c.item == 25 || c.item == 39) {
            // The discharge keeps its barrel offset and stands at the mouse.
            EXPECT_FLOAT_EQ(static_cast<const Fulgurator01&>(first).mBarrelX, 10.0f);
            EXPECT_FLOAT_EQ(first.mX, 110.0f);
            EXPECT_FLOAT_EQ(first.mY, 190.0f);
        } else {
            EXPECT_FLOAT_EQ(first.mSpeed, 900.0f);
            EXPECT_FLOAT_EQ(first.mX, 110.0f);
            if (c.item == 14) {
                // Gatling-01 scatters its shots up to 16 pixels below.
                EXPECT_GE(first.mY, 190.0f);
                EXPECT_LE(first.mY, 206.0f);
            } else {
                EXPECT_FLOAT_EQ(first.mY, 190.0f);
            }
        }
    }
}

TEST_F(CreatorTest, VulcanVolleysThrowACasingAndTwoFlashesPerShot)
{
    const auto shots = fire(10);
    ASSERT_EQ(shots.size(), 5u);
    // Through the gun request vulcan-01 fires from the barrel itself.
    EXPECT_FLOAT_EQ(shots[2]->mY, 170.0f);
    // Each of the five shots brings one casing and one explosion, and the two flashes are the only
    // pieces of that explosion.
    EXPECT_EQ(mEffects.size(), 5u);
    ASSERT_EQ(mExplosions.size(), 5u);
    EXPECT_EQ(mExplosions.front()->flashes().size(), 2u);
    EXPECT_EQ(mExplosions.front()->pieceCount(), 2u);
    EXPECT_EQ(mRequest.mDescription, ResourceManager::instance()->getWeapon("vulcan-01"));
    // The request gets the ship's own position, without a barrel offset; the casing below starts
    // at the first barrel, 100 + 10 and 200 - 10.
    EXPECT_FLOAT_EQ(mRequest.mX, 100.0f);
    auto* shell = dynamic_cast<Shell*>(mEffects.front().get());
    ASSERT_NE(shell, nullptr);
    EXPECT_FLOAT_EQ(shell->mX, 110.0f);
    EXPECT_FLOAT_EQ(shell->mY, 190.0f);
    EXPECT_TRUE(shell->findModifierByName("movemodifier"));
    EXPECT_TRUE(shell->findModifierByName("alphamodifier"));
    EXPECT_TRUE(shell->findModifierByName("rotationmodifier"));
}

TEST_F(CreatorTest, CasingsFlyLeftFromTheLeftMountRightFromTheOthers)
{
    struct Case
    {
        int side;
        float low;
        float high;
    };
    // Angles grow clockwise on the screen from the right, so 190 to 225 is left and slightly up,
    // and 335 to 350 is right and slightly up.
    for (const Case& c : {Case{0, 190.0f, 225.0f}, Case{1, 335.0f, 350.0f}}) {
        for (int round = 0; round < 5; ++round) {
            // Without the clear, front() would still be the casing of an earlier round.
            mEffects.clear();
            fire(10, c.side);
            ASSERT_FALSE(mEffects.empty());
            auto* shell = static_cast<Shell*>(mEffects.front().get());
            const float x = shell->mX;
            const float y = shell->mY;
            shell->process();
            shell->update(0.1f);
            // atan2 gives -180 to 180 degrees; adding 360 and taking the remainder brings that to
            // 0 to 360, so -170 becomes 190 and -10 becomes 350.
            const float heading = std::atan2(shell->mY - y, shell->mX - x) * 180.0f / 3.14159265f + 360.0f;
            EXPECT_GE(std::fmod(heading, 360.0f), c.low - 0.01f);
            EXPECT_LE(std::fmod(heading, 360.0f), c.high + 0.01f);
        }
    }
}

TEST_F(CreatorTest, CornerVolleysSwingFromTheirCornerBarrels)
{
    struct Case
    {
        int item;
        std::size_t secondCorner;
        const char* middle;
        float damage;
    };
    // The first corner shot leaves barrel 0 for both items, the second barrel 3 for item 11 and
    // barrel 4 for item 12.
    for (const Case& c : {Case{11, 3, "Vulcan02", 2.0f}, Case{12, 4, "Vulcan03", 3.0f}}) {
        SCOPED_TRACE(c.item);
        mEffects.clear();
        const auto shots = fire(c.item);
        ASSERT_EQ(shots.size(), 5u);
        EXPECT_EQ(mEffects.size(), 5u);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const bool corner = i == 0 || i == c.secondCorner;
            EXPECT_EQ(shots[i]->getClassName(), corner ? "ShotCorner" : c.middle) << i;
            if (!corner) {
                EXPECT_FLOAT_EQ(shots[i]->mAngle, 270.0f + static_cast<float>(i));
                EXPECT_FLOAT_EQ(shots[i]->mDamage, 4.0f);
            }
        }
        auto* first = static_cast<ShotCorner*>(shots[0]);
        auto* second = static_cast<ShotCorner*>(shots[c.secondCorner]);
        EXPECT_FLOAT_EQ(first->mAngle, 270.0f - 20.0f);
        EXPECT_EQ(first->mTurnDirection, 1);
        // For item 11 this is 270 + 3 + 20 = 293, for item 12 it is 294. The corner shots start 20
        // degrees outwards on opposite sides and turn back by 40, hence the opposite turn
        // directions.
        EXPECT_FLOAT_EQ(second->mAngle, 270.0f + static_cast<float>(c.secondCorner) + 20.0f);
        EXPECT_EQ(second->mTurnDirection, -1);
        // Corner shots take their damage and their speed of 600 from the volley, not from the
        // description's 4 and 900.
        EXPECT_FLOAT_EQ(first->mDamage, c.damage);
        EXPECT_FLOAT_EQ(first->mSpeed, 600.0f);
        EXPECT_FLOAT_EQ(first->mTurnStep, 40.0f);
        EXPECT_FLOAT_EQ(first->mPeriod, 0.12f);
        EXPECT_NE(first->findModifierById("change-angle"), nullptr);
    }
}

TEST_F(CreatorTest, GatlingWeaveVolleysWeaveTheirCornerShots)
{
    struct Case
    {
        int item;
        const char* corner;
        const char* middle;
        float damage;
        float scale;
    };
    // Item 16 uses one class for corner and middle shots, so only damage, speed, scale and the
    // presence of modifiers tell them apart.
    for (const Case& c : {Case{15, "ShotSin", "Gatling01", 2.0f, 1.0f}, Case{16, "Gatling03", "Gatling03", 3.0f, 0.6f}}) {
        SCOPED_TRACE(c.item);
        const auto shots = fire(c.item);
        ASSERT_EQ(shots.size(), 5u);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const bool corner = i == 0 || i == 3;
            EXPECT_EQ(shots[i]->getClassName(), corner ? c.corner : c.middle);
            EXPECT_FLOAT_EQ(shots[i]->mDamage, corner ? c.damage : 4.0f);
            EXPECT_FLOAT_EQ(shots[i]->mSpeed, corner ? 600.0f : 900.0f);
            EXPECT_FLOAT_EQ(shots[i]->mScale, corner ? c.scale : 1.0f);
            EXPECT_EQ(shots[i]->hasModifiers(), corner);
        }
        // Barrel 0 weaves 10 degrees one way first, barrel 3 the other.
        for (AbstractWeapon* shot : {shots[0], shots[3]})
            run(*shot, 0.004f, 20);
        // Each shot is compared with its own launch angle, 270 for barrel 0 and 273 for barrel 3,
        // after 20 steps of 0.004 s, or 0.08 s.
        EXPECT_LT(shots[0]->mAngle, 270.0f);
        EXPECT_GT(shots[3]->mAngle, 273.0f);
    }
}

TEST_F(CreatorTest, OnlyTheCentreMountPlaysTheFireSoundNamedLikeTheItem)
{
    // A volley from a side mount stays silent, so a gun firing from several mounts at once is
    // heard once.
    fire(8, 0);
    EXPECT_EQ(warningsNaming("laser-02"), 0);
    fire(8, 1);
    EXPECT_EQ(warningsNaming("laser-02"), 1);
    // The sound follows the item, not the description: item 25 fires fulgurator-01 but asks for
    // neutron-01.
    fire(25, 1);
    EXPECT_EQ(warningsNaming("neutron-01"), 1);
    // Launching plays the slot's sound; guns pass no slot.
    WeaponCreator::createPlayerWeapons(34, 2, 1);
    EXPECT_EQ(warningsNaming("fire-by-right-button-2"), 1);
    WeaponCreator::createPlayerWeapons(34, 3, 1);
    EXPECT_EQ(warningsNaming("fire-by-right-button-3"), 0);
}

TEST_F(CreatorTest, TheShipPositionStopsAtTheScreenEdgeOnlyAtTheBottomRight)
{
    setMouse(1024, 768);
    auto shots = fire(19);
    ASSERT_FALSE(shots.empty());
    // The ship stops 64 pixels short of the right edge and 48 short of the bottom, at (960, 720).
    // The first barrel then puts the shot at (970, 710).
    EXPECT_FLOAT_EQ(shots[0]->mX, 1024.0f - 64.0f + 10.0f);
    EXPECT_FLOAT_EQ(shots[0]->mY, 768.0f - 48.0f - 10.0f);
    setMouse(-50, -50);
    shots = fire(19);
    ASSERT_FALSE(shots.empty());
    // Nothing holds the ship at the top left: -50 + 10 gives -40 and -50 - 10 gives -60.
    EXPECT_FLOAT_EQ(shots[0]->mX, -40.0f);
    EXPECT_FLOAT_EQ(shots[0]->mY, -60.0f);
}

TEST_F(CreatorTest, ItemsWithoutABuilderGiveNoListAndMakeNothing)
{
    for (int item : {0, 6, 34, 38, 40, 1000}) {
        GunFireRequest request;
        request.mEffects = &mEffects;
        request.mExplosions = &mExplosions;
        request.mItemId = item;
        // No value at all means that the item has no builder, unlike the empty list of a mount
        // without barrels.
        EXPECT_FALSE(WeaponCreator::createGunShots(request).has_value()) << item;
        EXPECT_FALSE(WeaponCreator::createPlayerWeapons(item, -1, 1).has_value()) << item;
    }
    EXPECT_TRUE(mEffects.empty());
    EXPECT_TRUE(mExplosions.empty());
}

TEST_F(CreatorTest, CornerVulcansThroughThePlainBuilderAreFatal)
{
    // Their corner volleys come only through createGunShots. The plain builder ends with the same
    // message for both items, so item 12 is reported as VULCAN02 too.
    for (int item : {11, 12})
        EXPECT_EQ(fatalMessage([&] { WeaponCreator::createPlayerWeapons(item, -1, 1); }),
                  "Not exist weapon type VULCAN02");
}

TEST_F(CreatorTest, ASideWithoutBarrelsFiresAnEmptyList)
{
    for (int item : {7, 10, 11, 15, 21, 39}) {
        GunFireRequest request;
        request.mItemId = item;
        request.mMountSide = 2;
        const auto shots = WeaponCreator::createGunShots(request);
        // The list must exist and be empty: the item is known, but mount side 2 has no barrels in
        // the description.
        ASSERT_TRUE(shots.has_value()) << item;
        EXPECT_TRUE(shots->empty()) << item;
    }
}

TEST_F(CreatorTest, LeftMountShotsLeaveTheLeftBarrelsWithTheLeftFlash)
{
    const auto shots = fire(10, 0);
    ASSERT_EQ(shots.size(), 1u);
    // The left barrel's offset of -5 from the ship at 100 gives 95, and its angle of 260 occurs on
    // no centre barrel.
    EXPECT_FLOAT_EQ(shots[0]->mX, 95.0f);
    EXPECT_FLOAT_EQ(shots[0]->mAngle, 260.0f);
    ASSERT_EQ(mExplosions.size(), 1u);
}

namespace {

// Tests here write their own weapon descriptions, since each needs a file that lacks something or
// holds an unusual value.
class CreatorDataTest : public GunsTest
{
};

}  // namespace

TEST_F(CreatorDataTest, AGunWhoseDescriptionIsMissingIsFatalNamingIt)
{
    // Only vulcan-01 is described, so item 20 looks for gauss-02 in vain.
    writeResources(gunCreatorWeapon("vulcan-01"));
    GunFireRequest request;
    request.mItemId = 20;
    EXPECT_EQ(fatalMessage([&] { WeaponCreator::createGunShots(request); }),
              "Can not find weapon description gauss-02 in data\\config\\weapons-user.xml");
}

TEST_F(CreatorDataTest, AFulguratorWithoutAFrameRateWarnsAndPlaysAtTheAnimationsRate)
{
    // A speed of zero stands for the absent frame rate.
    writeResources(gunCreatorWeapon("fulgurator-01", 0.0f));
    auto shots = WeaponCreator::createPlayerWeapons(39, -1, 1);
    ASSERT_TRUE(shots.has_value());
    ASSERT_EQ(shots->size(), 5u);
    // The list holds plain pointers that the caller must free: the first discharge is kept for the
    // timing below, the others are deleted at once.
    std::unique_ptr<AbstractWeapon> discharge(shots->front());
    for (auto it = std::next(shots->begin()); it != shots->end(); ++it)
        delete *it;
    const auto messages = logMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("fulgurator-01"), std::string::npos) << messages.back();
    // rfind with start 0 can match only at the very beginning, so this checks that the line starts
    // with the warning prefix.
    EXPECT_EQ(messages.back().rfind("WARNING: ", 0), 0u);
    // The resource's own 10 frames a second: ten frames in about 1 s.
    float time = 0.0f;
    // The limit of 3 s ends the loop even if the discharge never dies; the check after it then
    // fails instead of the test hanging.
    while (!discharge->mDead && time < 3.0f) {
        discharge->update(0.01f);
        time += 0.01f;
    }
    EXPECT_NEAR(time, 1.0f, 0.03f);
}

TEST_F(CreatorDataTest, MissingShotResourcesAreTheResourceManagersFatalError)
{
    // Each case: the file lacks one resource that the gun's volley needs;
    // the fatal line names it and the weapon that asked for it.
    struct Case
    {
        int item;
        int side;
        const char* missing;
        const char* message;
    };
    const Case cases[] = {
        {7, 1, "weapon-laser-01", "Can't find sprite resource weapon-laser-01 (data\\config\\weapons-user.xml, weapon \"laser-01\")"},
        {16, 1, "gatling-3-explosion", "Can not find particle: gatling-3-explosion (data\\config\\weapons-user.xml, weapon \"gatling-03\")"},
        {21, 1, "gauss-3", "Can not find particle: gauss-3 (data\\config\\weapons-user.xml, weapon \"gauss-03\")"},
        {39, 1, "weapon-fulgurator-01", "Can't find animation resource weapon-fulgurator-01 (data\\config\\weapons-user.xml, weapon \"fulgurator-01\")"},
        // The vulcans' second muzzle flash is named after the mount.
        {10, 0, "flyght-flash-vulcan-01-left", "Can not find particle: flyght-flash-vulcan-01-left (data\\config\\weapons-user.xml, weapon \"vulcan-01\")"},
    };
    std::string weapons;
    for (const char* name : {"laser-01", "gatling-03", "gauss-03", "fulgurator-01", "vulcan-01"})
        weapons += gunCreatorWeapon(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // The manager is released before each case so that a resource loaded for the previous one
        // cannot stand in for the one now left out.
        ResourceManager::release();
        writeResources(weapons, true, c.missing);
        ExplosionList explosions;
        GunFireRequest request;
        request.mExplosions = &explosions;
        request.mItemId = c.item;
        request.mMountSide = c.side;
        EXPECT_EQ(fatalMessage([&] { WeaponCreator::createGunShots(request); }), c.message);
        // The volley may have added explosions before it reached the absent resource, and this
        // local list does not free them itself.
        for (Explosion* explosion : explosions)
            delete explosion;
    }
}
