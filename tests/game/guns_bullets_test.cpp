// The bullet family of the player's guns: what each class is made of, the
// bullet life (flight, leaving the screen, hits with and without a burst),
// the corner and weaving shots, and the gatling-03 child.

#include "guns_support.h"

#include "entity/abstractentity.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "modifier/timermodifier.h"
#include "weapon/gatling01.h"
#include "weapon/gatling03.h"
#include "weapon/gatlingchild.h"
#include "weapon/gauss01.h"
#include "weapon/gauss02.h"
#include "weapon/laser01.h"
#include "weapon/dronelaser.h"
#include "weapon/laser02.h"
#include "weapon/laser03.h"
#include "weapon/shot3.h"
#include "weapon/shotcorner.h"
#include "weapon/shotsin.h"
#include "weapon/vulcan01.h"
#include "weapon/vulcan02.h"
#include "weapon/vulcan03.h"

#include <cmath>
#include <functional>

namespace {

// The heading (degrees) and length of the top edge of a drawn quad.
float quadAngle(const hgetest::DrawCall& call)
{
    const float a = std::atan2(call.v[1].y - call.v[0].y, call.v[1].x - call.v[0].x) * 180.0f / 3.14159265f;
    return a < 0.0f ? a + 360.0f : a;
}

float quadWidth(const hgetest::DrawCall& call)
{
    return std::hypot(call.v[1].x - call.v[0].x, call.v[1].y - call.v[0].y);
}

class BulletTest : public GunResourcesTest
{
};

}  // namespace

TEST_F(BulletTest, EachClassHasItsKindCategorySpriteSizeAndName)
{
    struct Case
    {
        std::function<AbstractWeapon*()> make;
        int kind;
        int category;
        float width;
        float height;
        float speed;
        const char* name;
    };
    const Case cases[] = {
        {[] { return new Vulcan01(1, 2, 270); }, 10, 1, 16, 6, 900, "Vulcan01"},
        {[] { return new Vulcan02(1, 2, 270); }, 11, 1, 18, 6, 900, "Vulcan02"},
        {[] { return new ShotCorner("weapon-vulcan-03", 1, 2, 270); }, 10, 0, 20, 8, 900, "ShotCorner"},
        {[] { return new ShotSin("weapon-gatling-01", 1, 2, 270); }, 10, 0, 14, 6, 900, "ShotSin"},
        {[] { return new Gatling01("weapon-gatling-02", 1, 2, 270); }, 14, 1, 16, 8, 900, "Gatling01"},
        {[] { return new Gatling03("weapon-gatling-03", 1, 2, 270); }, 14, 1, 18, 8, 900, "Gatling03"},
        {[] { return new Laser01(1, 2, 270); }, 7, 1, 32, 4, 900, "Laser01"},
        {[] { return new DroneLaser(1, 2, 270); }, 5, 1, 24, 4, 1700, "DroneLaser"},
        {[] { return new Laser02(1, 2, 270); }, 8, 1, 36, 6, 900, "Laser02"},
        {[] { return new Laser03(1, 2, 270); }, 9, 1, 40, 6, 900, "Laser03"},
        {[] { return new Gauss01(1, 2, 270); }, 19, 1, 16, 16, 900, "Gauss01"},
        {[] { return new Gauss02(1, 2, 270); }, 20, 1, 20, 20, 900, "Gauss02"},
        {[] { return new Vulcan03(1, 2, 270); }, 12, 1, 20, 8, 900, "Vulcan03"},
        {[] { return new Shot3("weapon-laser-02", 1, 2, 270); }, 24, 1, 36, 6, 900, "Shot3"},
        {[] { return new GatlingChild(); }, 17, 1, 0, 0, 0, "GatlingChild"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AbstractWeapon> shot(c.make());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shot->getClassName(), c.name);
        EXPECT_EQ(shot->mKind, c.kind);
        EXPECT_EQ(shot->mCategory, c.category);
        EXPECT_FLOAT_EQ(shot->mWidth, c.width);
        EXPECT_FLOAT_EQ(shot->mHeight, c.height);
        EXPECT_FLOAT_EQ(shot->mSpeed, c.speed);
        EXPECT_EQ(shot->mState, 0);
        EXPECT_TRUE(shot->mActive);
    }
    EXPECT_FLOAT_EQ(DroneLaser(0, 0, 0).mDamage, 0.5f);
    // The default bullet flies straight up and stands still.
    Vulcan01 still;
    EXPECT_FLOAT_EQ(still.mAngle, 270.0f);
    EXPECT_FLOAT_EQ(still.mSpeed, 0.0f);
}

TEST_F(BulletTest, FliesAlongItsHeadingAndDiesInTheUpdateThatLeavesTheScreen)
{
    // Heading 90 (down) at 900 px/s from y = 760: 3 px inside after 0.004 s
    // is still on screen (its 6 px tall rectangle overlaps), gone after that.
    Vulcan01 shot(100, 760, 90);
    shot.update(0.004f);
    EXPECT_NEAR(shot.mX, 100.0f, 1e-3f);
    EXPECT_NEAR(shot.mY, 763.6f, 1e-3f);
    EXPECT_FALSE(shot.mDead);
    shot.update(0.01f);
    EXPECT_TRUE(shot.mDead);

    // With the explode flag set it waits for its burst (state 3) instead.
    Vulcan01 waiting(100, 760, 90);
    waiting.mExplode = true;
    waiting.update(0.1f);
    EXPECT_FALSE(waiting.mDead);
}

TEST_F(BulletTest, HitWithoutBurstEndsAtOnceAndShowsNothing)
{
    Vulcan01 shot(100, 100, 270);
    shot.hit(nullptr);
    EXPECT_TRUE(shot.mDead);
    EXPECT_FALSE(shot.mActive);
    EXPECT_FALSE(shot.getExplosion().isFired());

    // An inactive shot ignores hits.
    Vulcan01 spent(100, 100, 270);
    spent.mActive = false;
    spent.hit(nullptr);
    EXPECT_FALSE(spent.mDead);
    EXPECT_NE(spent.getSprite(), nullptr);
}

TEST_F(BulletTest, HitWithBurstTurnsInvisibleAndEndsOnceTheBurstHasPlayed)
{
    Vulcan01 shot(100, 100, 270);
    shot.mExplode = true;
    shot.hit(nullptr);
    EXPECT_EQ(shot.getSprite(), nullptr);
    EXPECT_EQ(shot.mState, 1);
    EXPECT_FALSE(shot.mActive);
    ASSERT_TRUE(shot.getExplosion().isFired());
    // A second hit in the same pass cannot fire it again.
    shot.hit(nullptr);
    EXPECT_EQ(shot.mState, 1);

    // The burst emits for 0.05 s, its particles live up to 0.2 s.
    int frames = 0;
    for (; frames < 200; ++frames) {
        shot.process();
        if (shot.mState == 3)
            break;
        shot.update(0.01f);
    }
    EXPECT_EQ(shot.mState, 3);
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 30);
    EXPECT_FALSE(shot.mDead);
    shot.update(0.01f);
    EXPECT_TRUE(shot.mDead);
}

TEST_F(BulletTest, AFlyingBulletHoldsNoParticleArray)
{
    Vulcan01 shot(100, 100, 270);
    const std::size_t flying = sizeof(Vulcan01) + shot.getExplosion().heapBytes();
    EXPECT_LT(flying, 2048u);
    shot.mExplode = true;
    shot.hit(nullptr);
    // The burst's system with room for the particles it emits.
    EXPECT_GT(shot.getExplosion().heapBytes(), sizeof(hgeParticleSystem) + 16 * sizeof(hgeParticle));
}

TEST_F(BulletTest, CornerShotSwingsBetweenTwentyDegreesEitherSideOnceArmed)
{
    // As the vulcan-02 volley makes its first corner shot: 20 degrees to one
    // side, turning back by 40 every 0.12 s.
    ShotCorner shot("weapon-vulcan-02", 500, 700, 250);
    shot.mTurnDirection = 1;
    shot.mTurnStep = 40;
    shot.mPeriod = 0.12f;
    shot.setSpeed(10);
    shot.init(nullptr);
    std::vector<float> headings;
    for (int frame = 0; frame < 100 && headings.size() < 4; ++frame) {
        const float before = shot.mAngle;
        GunsTest::run(shot, 0.01f);
        if (shot.mAngle != before)
            headings.push_back(shot.mAngle);
    }
    ASSERT_EQ(headings.size(), 4u);
    EXPECT_FLOAT_EQ(headings[0], 290.0f);
    EXPECT_FLOAT_EQ(headings[1], 250.0f);
    EXPECT_FLOAT_EQ(headings[2], 290.0f);
    EXPECT_FLOAT_EQ(headings[3], 250.0f);

    // Without init it flies straight.
    ShotCorner straight("weapon-vulcan-02", 500, 700, 250);
    straight.setSpeed(10);
    GunsTest::run(straight, 0.01f, 50);
    EXPECT_FLOAT_EQ(straight.mAngle, 250.0f);
}

TEST_F(BulletTest, WeavingShotsDrawTheirCurrentHeadingUnscaledBulletsTheirLaunchRotation)
{
    ShotSin weaving("weapon-gatling-01", 500, 400, 270);
    weaving.setScale(2.0f);
    Gatling03 side("weapon-gatling-03", 500, 400, 270);
    side.setScale(0.6f);
    // A modifier turning only the degrees, as the weave does.
    weaving.mAngle = 300.0f;
    side.mAngle = 300.0f;
    newScene();
    weaving.render();
    side.render();
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_NEAR(quadAngle(calls()[0]), 300.0f, 0.01f);
    EXPECT_NEAR(quadWidth(calls()[0]), 14.0f, 0.01f);
    EXPECT_NEAR(quadAngle(calls()[1]), 270.0f, 0.01f);
    EXPECT_NEAR(quadWidth(calls()[1]), 18.0f * 0.6f, 0.01f);
}

TEST_F(BulletTest, Gatling03HitReleasesOneChildThatPassesThroughThatTarget)
{
    AbstractEntity target;
    AbstractEntity other;
    Gatling03 shot("weapon-gatling-03", 300, 200, 270);
    shot.mDamage = 3.0f;
    shot.setSpeed(600);
    shot.setScale(0.6f);
    shot.hit(&target);
    EXPECT_TRUE(shot.mDead);
    auto children = takePending();
    ASSERT_EQ(children.size(), 1u);
    auto* child = dynamic_cast<GatlingChild*>(children[0].get());
    ASSERT_NE(child, nullptr);
    EXPECT_FLOAT_EQ(child->mDamage, 3.0f);
    EXPECT_FLOAT_EQ(child->mSpeed, 600.0f);
    EXPECT_FLOAT_EQ(child->mScale, 0.6f);
    EXPECT_FLOAT_EQ(child->mX, 300.0f);
    EXPECT_FLOAT_EQ(child->mY, 200.0f);
    // Any heading but roughly down (45 to 125 degrees).
    EXPECT_FALSE(child->mAngle > 45.0f && child->mAngle < 125.0f) << child->mAngle;
    EXPECT_FLOAT_EQ(child->mWidth, 18.0f);

    // Its own target does not stop it; another one does.
    child->mExplode = true;
    child->hit(&target);
    EXPECT_TRUE(child->mActive);
    EXPECT_FALSE(child->mExplode);
    child->hit(&other);
    EXPECT_FALSE(child->mActive);
    EXPECT_TRUE(child->mDead);

    // A null target still releases one, which ignores only null.
    Gatling03 vanishing("weapon-gatling-03", 300, 200, 270);
    vanishing.hit(nullptr);
    auto nullChildren = takePending();
    ASSERT_EQ(nullChildren.size(), 1u);
    auto* orphan = static_cast<Laser03Child*>(nullChildren[0].get());
    EXPECT_TRUE(orphan->isIgnored(nullptr));
    EXPECT_FALSE(orphan->isIgnored(&target));
}

namespace {

// A shot whose burst the test can take back.
template <class Shot>
struct BurstProbe : Shot
{
    using Shot::Shot;
    using Shot::mExplosion;
};

}  // namespace

// Gatling-03 waits for its flare as for its burst; laser-03 for its flare's
// age. With the burst taken back at once, the flare alone keeps either
// finishing.
TEST_F(BulletTest, Gatling03AndLaser03FinishOnlyOnceTheirFlareHasStoppedToo)
{
    auto check = [this](auto& shot, const char* name) {
        shot.mExplode = true;
        shot.hit(nullptr);
        takePending();
        // Not fired any more: it reads as stopped.
        shot.mExplosion.reset("weapon-explosion");
        ASSERT_TRUE(shot.getExplosion().isDoneAtOrBelow(-1.5f)) << name;
        run(shot, 0.004f, 2);
        EXPECT_EQ(shot.mState, 1) << name << ": the flare still burns";
        int frames = 0;
        while (shot.mState != 3 && frames++ < 5000)
            run(shot, 0.004f);
        EXPECT_EQ(shot.mState, 3) << name;
        EXPECT_LE(shot.getFlare().getAge(), -1.5f) << name;
        EXPECT_GT(frames, 10) << name;
    };
    BurstProbe<Gatling03> gatling("weapon-gatling-03", 300, 200, 270);
    check(gatling, "gatling-03");
    BurstProbe<Laser03> laser(300, 200, 270);
    check(laser, "laser-03");
}

TEST_F(BulletTest, ChildOfAWeavingShotSwingsTenDegreesEitherWayThenFliesStraight)
{
    Gatling03 weaving("weapon-gatling-03", 500, 400, 270);
    weaving.addModifier(new TimerModifier(5.0f));
    weaving.hit(nullptr);
    Gatling03 straight("weapon-gatling-03", 500, 400, 270);
    straight.hit(nullptr);
    auto children = takePending();
    ASSERT_EQ(children.size(), 2u);
    AbstractWeapon& weaver = *children[0];
    AbstractWeapon& plain = *children[1];
    const float start = weaver.mAngle;
    const float plainStart = plain.mAngle;
    float low = 0.0f;
    float high = 0.0f;
    float lastTurn = 0.0f;
    const float dt = 0.004f;
    for (int frame = 1; frame <= 500; ++frame) {
        const float before = weaver.mAngle;
        GunsTest::run(weaver, dt);
        GunsTest::run(plain, dt);
        const float offset = std::remainder(weaver.mAngle - start, 360.0f);
        low = std::min(low, offset);
        high = std::max(high, offset);
        if (weaver.mAngle != before)
            lastTurn = frame * dt;
    }
    EXPECT_NEAR(low, -10.0f, 0.7f);
    EXPECT_NEAR(high, 10.0f, 0.7f);
    // Ten turns at 150 degrees a second (190 degrees in all), about 1.27 s.
    EXPECT_NEAR(lastTurn, 1.27f, 0.06f);
    EXPECT_NEAR(std::fabs(std::remainder(weaver.mAngle - start, 360.0f)), 10.0f, 0.7f);
    EXPECT_FLOAT_EQ(plain.mAngle, plainStart);
}
