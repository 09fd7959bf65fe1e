// Homing missiles and ground installations: the installation's aim point,
// the wrapped part as target, the bearing windows and the turn.
#include "platform_support.h"

#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "enemy/temporaryenemy.h"
#include "helper/utilsgeometry.h"
#include "weapon/homing01.h"

#include <memory>
#include <string>

namespace {

struct Flyer : AbstractEnemy
{
    Flyer(float x, float y)
    {
        mX = x;
        mY = y;
        mHealth = 10.0f;
    }
    void start() override {}
};

class PlatformHomingTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Two bodies 40 x 30 with their polygons, side by side.
        writePlatform("targets.xml", R"(<platform type="platform" width="200" height="100">
  <touchable>
    <poly id="left" x="0,40,40,0" y="0,0,30,30"><before texture="body" x="0" y="0"/></poly>
    <poly id="right" x="100,140,140,100" y="0,0,30,30"><before texture="body" x="100" y="0"/></poly>
  </touchable>
</platform>)");
        // Puts the ship's centre at (75, 656), an offset of (75, 56) from the cursor; the
        // distances that decide between the parts below start there.
        Cursor::instance()->mX = 0.0f;
        Cursor::instance()->mY = 600.0f;
    }

    // An on-screen installation whose parts know their screen zone.
    AbstractPlatform* placeTargets(float x, float y)
    {
        AbstractPlatform* platform = build("targets.xml", x, y);
        // A step of zero time and a process pass let the parts learn their zone while the
        // installation stays where it was built. A part whose zone is not on screen is not offered
        // as a target.
        platform->update(0.0f);
        platform->process();
        return platform;
    }

    std::unique_ptr<Homing01> missile(float x, float y)
    {
        auto homing = std::make_unique<Homing01>();
        homing->setPosition(x, y);
        homing->mTargets = &mEnemies;
        homing->mHomingClock = 0.1f;
        return homing;
    }
};

TEST_F(PlatformHomingTest, TheInstallationOffersItsLiveShootablePartNearestTheShip)
{
    AbstractPlatform* platform = placeTargets(100.0f, 300.0f);
    // Filled in by the call with the middle of the chosen part, here 100 + 20 and 300 + 15.
    float point[2] = {0.0f, 0.0f};
    // The ship's centre (75, 656) is nearer the left body, centre (120, 315).
    EXPECT_EQ(platform->findNearestTarget(point), platform->findPart("left"));
    EXPECT_FLOAT_EQ(point[0], 120.0f);
    EXPECT_FLOAT_EQ(point[1], 315.0f);

    struct Row
    {
        const char* what;
        void (*spoil)(AbstractPart&);
    };
    // Each row rules out the left part for one reason. The right one, centre (220, 315), is
    // farther from the ship, about 371 against 344, so it comes back just when the left is
    // refused.
    const Row rows[] = {
        {"hidden", [](AbstractPart& p) { p.mVisible = false; }},
        {"destroyed", [](AbstractPart& p) { p.mDestroyed = true; }},
        {"undamageable", [](AbstractPart& p) { p.mCanDamage = false; }},
        {"shielded", [](AbstractPart& p) { p.mShielded = true; }},
        {"not on screen", [](AbstractPart& p) { p.mZone = AbstractPart::PartlyAbove; }},
    };
    for (const Row& row : rows) {
        AbstractPlatform* other = placeTargets(100.0f, 300.0f);
        row.spoil(*other->findPart("left"));
        EXPECT_EQ(other->findNearestTarget(point), other->findPart("right")) << row.what;
    }
    // Farther than 2000 pixels from the ship nothing qualifies.
    Cursor::instance()->mX = 5000.0f;
    // The ship's centre is now at x = 5075, more than 4800 from either part.
    EXPECT_EQ(platform->findNearestTarget(point), nullptr);
}

TEST_F(PlatformHomingTest, ANearerInstallationPartBecomesTheTargetUntilItDiesOrLeaves)
{
    AbstractPlatform* platform = placeTargets(100.0f, 300.0f);
    mEnemies.push_back(std::make_shared<Flyer>(400.0f, 100.0f));
    auto homing = missile(300.0f, 500.0f);
    homing->steer();

    auto target = homing->mTarget.lock();
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->mKind, AbstractEnemy::KindTemporary);
    const auto& wrapper = static_cast<const TemporaryEnemy&>(*target);
    // The part is the one nearest the ship, not the missile: from (300, 500) the right body is
    // about 202 away and the left 258. The offered part is then weighed against the flyer, about
    // 412 away, and wins.
    EXPECT_EQ(wrapper.mPart, platform->findPart("left"));
    EXPECT_EQ(wrapper.mPlatform, platform);
    EXPECT_FLOAT_EQ(homing->mHeading, Utils::angleTo(300.0f, 500.0f, 120.0f, 315.0f));
    EXPECT_TRUE(homing->isPlatformTargetValid());

    // The part dies: the next step drops it and takes the next target.
    platform->findPart("left")->mHealth = 0.0f;
    platform->process();
    EXPECT_FALSE(homing->isPlatformTargetValid());
    // The local pointer still holds the old wrapper during this step, so the missile has to drop
    // it by checking the part, not because the target has expired.
    homing->steer();
    target = homing->mTarget.lock();
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->mKind, AbstractEnemy::KindTemporary);
    // Casts anew because the reference taken earlier belongs to the old wrapper, which may be gone
    // once the local pointer is reassigned.
    EXPECT_EQ(static_cast<const TemporaryEnemy&>(*target).mPart, platform->findPart("right"));

    // The installation leaves the screen: the flyer is all that is left.
    platform->mScreenState = AbstractPlatform::Gone;
    homing->steer();
    target = homing->mTarget.lock();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, mEnemies.front());
    EXPECT_EQ(homing->mPlatformTarget, nullptr);
}

TEST_F(PlatformHomingTest, AnInstallationTargetIsDroppedEvenWhenNothingElseIsLeft)
{
    AbstractPlatform* platform = placeTargets(100.0f, 300.0f);
    auto homing = missile(300.0f, 500.0f);
    homing->steer();
    ASSERT_NE(homing->mTarget.lock(), nullptr);
    // The installation leaves and nothing else is there to aim at: the step
    // without targets lets the wrapped part go all the same.
    platform->mScreenState = AbstractPlatform::Gone;
    // No flyer was added, so the list is empty and there is nothing to replace the target with.
    // The earlier check that a target was set keeps the null below from passing trivially.
    homing->steer();
    EXPECT_EQ(homing->mTarget.lock(), nullptr);
    EXPECT_EQ(homing->mPlatformTarget, nullptr);
}

TEST_F(PlatformHomingTest, ANearerFlyerWinsAndEqualDistancesGoToTheInstallation)
{
    placeTargets(100.0f, 300.0f);
    // Left body centre (120, 315); the missile at (120, 415) is 100 below it.
    mEnemies.push_back(std::make_shared<Flyer>(120.0f, 330.0f));
    auto homing = missile(120.0f, 415.0f);
    homing->steer();
    EXPECT_EQ(homing->mTarget.lock(), mEnemies.front());

    // As far as the part: the installation wins.
    mEnemies.front()->setPosition(120.0f, 315.0f);
    // Without this the missile could simply keep the flyer; cleared, it chooses again with both at
    // distance 100.
    homing->mTarget.reset();
    homing->steer();
    ASSERT_NE(homing->mTarget.lock(), nullptr);
    EXPECT_EQ(homing->mTarget.lock()->mKind, AbstractEnemy::KindTemporary);
}

TEST_F(PlatformHomingTest, InstallationsOffTheScreenOfferNothing)
{
    AbstractPlatform* platform = placeTargets(100.0f, 300.0f);
    platform->mScreenState = AbstractPlatform::Above;
    auto homing = missile(300.0f, 500.0f);
    EXPECT_FALSE(homing->hasPlatformTargets());
    homing->selectPlatformTarget();
    EXPECT_EQ(homing->mPlatformTarget, nullptr);
    platform->mScreenState = AbstractPlatform::Entering;
    EXPECT_TRUE(homing->hasPlatformTargets());
    homing->selectPlatformTarget();
    EXPECT_NE(homing->mPlatformTarget, nullptr);
}

TEST_F(PlatformHomingTest, WindowEdgesAreOutsideTheFirstWindowAndInsideTheSecond)
{
    auto homing = missile(1000.0f, 2000.0f);
    auto at240 = std::make_shared<TemporaryEnemy>();
    at240->setPosition(1000.0f - 780.0f, 2000.0f - 1351.0f);
    auto at290 = std::make_shared<TemporaryEnemy>();
    at290->setPosition(1000.0f + 99.0f, 2000.0f - 272.0f);
    // The offsets give the bearings exactly; with a rounding error the edge would no longer be
    // tested. Angles grow clockwise on the screen from 0 at the right, so both points lie above
    // the missile.
    ASSERT_EQ(Utils::angleTo(1000.0f, 2000.0f, at240->mX, at240->mY), 240.0f);
    ASSERT_EQ(Utils::angleTo(1000.0f, 2000.0f, at290->mX, at290->mY), 290.0f);
    // The empty entry has to be skipped by the filter and by the search for the nearest.
    const Homing01::TargetList both{at240, nullptr, at290};
    EXPECT_TRUE(homing->filterByBearing(240.0f, 290.0f, both).empty());
    EXPECT_EQ(homing->filterByBearing(180.0f, 360.0f, both), (Homing01::TargetList{at240, at290}));
    // The nearer of the two, the earlier on a tie.
    EXPECT_EQ(homing->findNearest(both), at290);
    auto twin = std::make_shared<TemporaryEnemy>();
    twin->setPosition(at290->mX, at290->mY);
    EXPECT_EQ(homing->findNearest({twin, at290}), twin);
}

TEST_F(PlatformHomingTest, TheTurnStopsInsideTheDeadBand)
{
    auto homing = missile(0.0f, 0.0f);
    homing->setAngle(100.0f);
    homing->mHeading = 110.0f;
    homing->mTurnRate = 300.0f;
    homing->turnToTarget(0.01f);
    EXPECT_NEAR(homing->mAngle, 103.0f, 1e-4f);
    // The first call turns by 300 x 0.01 = 3 degrees, as the gap of 10 is outside the band. The
    // remaining 7 degrees are inside it, so the same call now changes nothing.
    homing->turnToTarget(0.01f);
    EXPECT_NEAR(homing->mAngle, 103.0f, 1e-4f);
    homing->mHeading = 103.0f;
    // A marker value: with no gap left, neither the angle nor the direction may be touched.
    homing->mTurnDirection = -1.0f;
    homing->turnToTarget(0.01f);
    EXPECT_FLOAT_EQ(homing->mAngle, 103.0f);
    EXPECT_FLOAT_EQ(homing->mTurnDirection, -1.0f);
}

}  // namespace
