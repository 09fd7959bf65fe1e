/*
 * Checks how missiles of four classes start, fly, draw, take a hit and finish. A test builds a
 * missile from a position and heading, usually sets its speed by hand, steps it with frame() and
 * then reads its public fields or its trail's particle system. With the explode flag set, a hit
 * stops the missile without ending it: mDead follows once trail and burst have run out, so the
 * tests step on with runUntilDead(). That helper takes a frame limit, and a result below the limit
 * means the missile really finished.
 */
#include "weapon_support.h"

#include "hge/hgeanim.h"
#include "weapon/fragmentary01.h"
#include "weapon/rocket.h"
#include "weapon/rocketenemy.h"
#include "weapon/simple01.h"

#include <memory>

namespace {

class MissileTest : public ShotFixture
{
protected:
    // Overriding SetUp() replaces the base version, so it has to be called by hand. The art is
    // loaded afterwards, before a test builds its first missile.
    void SetUp() override
    {
        ShotFixture::SetUp();
        loadArt();
    }
};

TEST_F(MissileTest, EachMissileTakesItsCodesSizeAndExplodeFlag)
{
    struct Case
    {
        std::unique_ptr<Simple01> missile;
        int kind;
        bool explode;
    };
    // The missiles are built in place because a unique_ptr cannot be copied; the loop below takes
    // each case by reference for the same reason. The heading of -90 is expected back as 270, its
    // equal within 0..360.
    Case cases[] = {
        {std::make_unique<Simple01>(100.0f, 200.0f, -90.0f), 28, false},
        {std::make_unique<Fragmentary01>(100.0f, 200.0f, -90.0f), 33, false},
        {std::make_unique<RocketEnemy>("anim", "trail", 100.0f, 200.0f, -90.0f), 28, true},
        {std::make_unique<Rocket>("anim", "trail", 100.0f, 200.0f, -90.0f), 28, false},
    };
    for (const Case& c : cases) {
        const Simple01& m = *c.missile;
        SCOPED_TRACE(std::string(m.getClassName()));
        EXPECT_EQ(m.mKind, c.kind);
        EXPECT_EQ(m.mCategory, 9);
        EXPECT_EQ(m.mExplode, c.explode);
        EXPECT_FLOAT_EQ(m.mAngle, 270.0f);
        EXPECT_FLOAT_EQ(m.mSpeed, 0.0f) << "the creator sets the speed";
        EXPECT_FLOAT_EQ(m.mWidth, 10.0f) << "one frame of a four-frame strip 40 wide";
        EXPECT_FLOAT_EQ(m.mHeight, 6.0f);
        ASSERT_NE(m.getAnimation(), nullptr);
        EXPECT_TRUE(m.getAnimation()->IsPlaying());
    }
}

TEST_F(MissileTest, FliesAlongItsHeadingAndDrawsTurned)
{
    Simple01 missile(100.0f, 300.0f, 270.0f);
    missile.setSpeed(400.0f);
    // Heading 270 points up the screen, where y shrinks: 400 px a second for 0.1 s is 40 px, so y
    // goes from 300 to 260 while x stays.
    frame(missile, 0.1f);
    EXPECT_NEAR(missile.mX, 100.0f, 1e-3);
    EXPECT_NEAR(missile.mY, 260.0f, 1e-3);

    newScene();
    missile.render();
    ASSERT_FALSE(calls().empty());
    // The animation is drawn with its hot spot (0, h/2) at the position and
    // turned to point up: its far end lies 10 px above.
    const hgetest::DrawCall& body = calls().front();
    float minY = 1e9f;
    for (const hgeVertex& v : body.v)
        minY = std::min(minY, v.y);
    EXPECT_NEAR(minY, 250.0f, 0.01f);
}

TEST_F(MissileTest, SecondHitReplacesTheExplosionAndFreesTheFirst)
{
    Simple01 missile(300.0f, 300.0f, 270.0f);
    missile.setSpeed(400.0f);
    missile.mExplode = true;
    frame(missile, 0.01f);
    missile.hit(nullptr);
    EXPECT_FALSE(missile.mActive);
    EXPECT_FLOAT_EQ(missile.mSpeed, 0.0f);
    EXPECT_EQ(missile.getAnimation(), nullptr);
    EXPECT_FLOAT_EQ(missile.getTrail()->GetAge(), -2.0f) << "the trail stops emitting";
    const hgeParticleSystem* first = missile.mExplosionParticles.get();
    ASSERT_NE(first, nullptr);

    // The trail has stopped, so a second hit runs again; the first burst is
    // freed (the leak checker of the CI build watches this).
    missile.hit(nullptr);
    ASSERT_NE(missile.mExplosionParticles, nullptr);
    EXPECT_GT(runUntilDead(missile, 0.01f, 100), 0);
    EXPECT_TRUE(missile.mDead) << "finished once trail and burst are spent";
}

TEST_F(MissileTest, HitWithoutExplodeFlagVanishes)
{
    Simple01 missile(300.0f, 300.0f, 270.0f);
    missile.hit(nullptr);
    EXPECT_EQ(missile.mExplosionParticles, nullptr);
    EXPECT_LT(runUntilDead(missile, 0.01f, 100), 100);
}

TEST_F(MissileTest, MissileWhoseTrailIsAboveTheScreenIsFinished)
{
    // At 1000 px a second a 0.01 s frame climbs 10 px, so the two frames below bring the missile
    // from y 20 to the top edge at 0.
    Simple01 missile(300.0f, 20.0f, 270.0f);
    missile.setSpeed(1000.0f);
    // Still on screen: the trail reaches below the top edge.
    frame(missile, 0.01f);
    frame(missile, 0.01f);
    EXPECT_FALSE(missile.mDead);
    const int frames = runUntilDead(missile, 0.01f, 100);
    EXPECT_TRUE(missile.mDead);
    EXPECT_LT(frames, 30) << "gone once every trail particle is above the screen";
    EXPECT_LT(missile.mY, 0.0f);
}

TEST_F(MissileTest, JustLaunchedMissileIsNotFinishedBeforeItsTrailEmits)
{
    // In a first frame of 1 ms the test trail (200 a second) emits nothing
    // yet; the missile must not count as gone before its trail shows.
    Simple01 missile(300.0f, 700.0f, 270.0f);
    missile.setSpeed(400.0f);
    // 200 particles a second for 0.001 s makes 0.2 of a particle, less than one whole, so none is
    // alive yet.
    frame(missile, 0.001f);
    EXPECT_EQ(missile.getTrail()->GetParticlesAlive(), 0);
    EXPECT_FALSE(missile.mDead);
}

TEST_F(MissileTest, FragmentaryImpactRequestsOneBurst)
{
    Fragmentary01 missile(300.0f, 300.0f, 270.0f);
    missile.hit(nullptr);
    EXPECT_FALSE(missile.mBurstRequest) << "no explosion, no fragments";

    Fragmentary01 exploding(300.0f, 300.0f, 270.0f);
    exploding.mExplode = true;
    exploding.hit(nullptr);
    EXPECT_TRUE(exploding.mBurstRequest);
    // The flag is cleared by hand so that a second request would show: the next hit must leave it
    // false although the missile still explodes.
    exploding.mBurstRequest = false;  // the level takes the request
    exploding.hit(nullptr);
    EXPECT_NE(exploding.mExplosionParticles, nullptr);
    EXPECT_FALSE(exploding.mBurstRequest) << "a missile bursts once";
}

TEST_F(MissileTest, EnemyRocketLeavingThePlayfieldStopsItsTrailAndFinishes)
{
    RocketEnemy rocket("anim", "trail", 1000.0f, 400.0f, 0.0f);
    rocket.setSpeed(1000.0f);
    frame(rocket, 0.01f);
    EXPECT_FLOAT_EQ(rocket.getTrail()->GetAge(), -1.0f) << "inside -10..1050: still emitting";
    int frames = 0;
    // From about x 1010 the rocket gains 10 px a frame and passes 1050 after a few frames. The
    // limit of 50 keeps the loop from hanging, and the assertion after it tells a stopped trail
    // from a limit reached.
    while (rocket.getTrail()->GetAge() != -2.0f && frames < 50) {
        frame(rocket, 0.01f);
        ++frames;
    }
    ASSERT_FLOAT_EQ(rocket.getTrail()->GetAge(), -2.0f);
    EXPECT_GT(rocket.getTrail()->GetParticlesAlive(), 0) << "the box is the trail's while it has particles";
    EXPECT_FALSE(rocket.mDead);
    EXPECT_LT(runUntilDead(rocket, 0.01f, 100), 100);
}

}  // namespace
