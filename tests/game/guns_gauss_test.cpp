// Gauss shots and their rings, Vulcan03 and its child, the nuclear ring's
// life, and the fulgurator's discharge.

#include "guns_support.h"

#include "entity/abstractentity.h"
#include "hge/hgeanim.h"
#include "weapon/fulgurator01.h"
#include "weapon/gauss02.h"
#include "weapon/gauss03.h"
#include "weapon/nuclearweapon.h"
#include "weapon/vulcan03.h"
#include "weapon/vulcanchild.h"
#include "weapon/waveweaponslow.h"

#include <functional>

namespace {

class GaussTest : public GunsTest
{
protected:
    void SetUp() override
    {
        GunsTest::SetUp();
        writeResources("");
    }
};

}  // namespace

TEST_F(GaussTest, AGaussHitLeavesItsRingInThePendingPlayerShots)
{
    struct Case
    {
        std::function<AbstractWeapon*()> make;
        float spriteSide;
        float alpha;
        float fade;
        float growth;
        float damage;
    };
    const Case cases[] = {
        {[] { return new Gauss02(300, 200, 270); }, 128.0f, 255.0f, 1800.0f, 5.5f, 0.6f},
        {[] { return new Gauss03(300, 200, 270); }, 92.0f, 255.0f, 1700.0f, 8.0f, 1.3f},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AbstractWeapon> shot(c.make());
        SCOPED_TRACE(std::string(shot->getClassName()));
        shot->hit(nullptr);
        EXPECT_FALSE(shot->mActive);
        EXPECT_FALSE(shot->mDead);
        EXPECT_EQ(shot->mState, 1);
        auto pending = takePending();
        ASSERT_EQ(pending.size(), 1u);
        auto* wave = dynamic_cast<WaveWeaponSlow*>(pending[0].get());
        ASSERT_NE(wave, nullptr);
        EXPECT_FLOAT_EQ(wave->mX, 300.0f);
        EXPECT_FLOAT_EQ(wave->mY, 200.0f);
        EXPECT_FLOAT_EQ(wave->mAlpha, c.alpha);
        EXPECT_FLOAT_EQ(wave->mFade, c.fade);
        EXPECT_FLOAT_EQ(wave->mGrowth, c.growth);
        EXPECT_FLOAT_EQ(wave->mDamage, c.damage);
        EXPECT_FLOAT_EQ(wave->mScale, 0.2f);
        // The larger side of the ring's picture over 2.3.
        EXPECT_FLOAT_EQ(wave->mBaseRadius, c.spriteSide / 2.3f);
        EXPECT_FALSE(wave->mPointTest);
        // A second hit does nothing.
        shot->hit(nullptr);
        EXPECT_TRUE(takePending().empty());
    }
}

TEST_F(GaussTest, TheBurstPlaysTwiceAsFastWhenTheTargetAskedForIt)
{
    Gauss02 plain(300, 200, 270);
    Gauss02 asked(300, 200, 270);
    asked.mExplode = true;
    plain.hit(nullptr);
    asked.hit(nullptr);
    takePending();
    plain.update(0.01f);
    asked.update(0.01f);
    EXPECT_NEAR(plain.getExplosion().getAge(), 0.01f, 1e-5f);
    EXPECT_NEAR(asked.getExplosion().getAge(), 0.02f, 1e-5f);
}

TEST_F(GaussTest, AHitGaussShotFinishesOnceItsBurstIsGone)
{
    for (bool third : {false, true}) {
        std::unique_ptr<Gauss02> shot(third ? new Gauss03(300, 200, 270) : new Gauss02(300, 200, 270));
        shot->hit(nullptr);
        takePending();
        int frames = 0;
        for (; frames < 300 && !shot->mDead; ++frames)
            run(*shot, 0.01f);
        EXPECT_TRUE(shot->mDead) << third;
        // The burst lasts 0.05 s with particles of up to 0.2 s; the body's
        // trail particles up to 0.2 s as well.
        EXPECT_GE(frames, 5);
        EXPECT_LE(frames, 40);
    }
}

TEST_F(GaussTest, Vulcan03SendsAChildOnThroughTheTarget)
{
    AbstractEntity target;
    Vulcan03 shot(300, 200, 250);
    shot.setSpeed(700);
    shot.mExplode = true;
    EXPECT_FLOAT_EQ(shot.mSpin, 250.0f);
    shot.hit(&target);
    EXPECT_EQ(shot.getSprite(), nullptr);
    EXPECT_EQ(shot.mState, 1);
    EXPECT_FALSE(shot.mDead);
    EXPECT_TRUE(shot.getExplosion().isFired());
    auto pending = takePending();
    ASSERT_EQ(pending.size(), 1u);
    auto* child = dynamic_cast<VulcanChild*>(pending[0].get());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->mKind, 13);
    EXPECT_FLOAT_EQ(child->mDamage, 2.0f);
    EXPECT_FLOAT_EQ(child->mSpeed, 700.0f);
    EXPECT_FLOAT_EQ(child->mAngle, 250.0f);
    EXPECT_FLOAT_EQ(child->mX, 300.0f);
    EXPECT_TRUE(child->isIgnored(&target));
    EXPECT_TRUE(child->mTrail.isFired());
    // The target it passes through changes nothing; another one ends it,
    // and its trail fades out before it is finished.
    run(*child, 0.01f, 5);
    ASSERT_GT(child->mTrail.getParticlesAlive(), 0);
    child->hit(&target);
    EXPECT_TRUE(child->mActive);
    AbstractEntity other;
    child->hit(&other);
    EXPECT_FALSE(child->mActive);
    EXPECT_EQ(child->getVisual(), nullptr);
    int frames = 0;
    for (; frames < 300 && !child->mDead; ++frames)
        run(*child, 0.01f);
    EXPECT_TRUE(child->mDead);
    // Its trail's particles live up to 0.2 s.
    EXPECT_GE(frames, 8);
}

TEST_F(GaussTest, RingsFadeAndGrowUntilTheirAlphaIsGone)
{
    // The nuclear ring as the launcher makes it: fade 300, growth 10.
    NuclearWeapon nuclear("blast-wave-04", 500, 400);
    nuclear.mFade = 300.0f;
    nuclear.mGrowth = 10.0f;
    EXPECT_EQ(nuclear.mKind, 49);
    EXPECT_FLOAT_EQ(nuclear.mDamage, 500.0f);
    // Alpha 256: transparent until it falls.
    nuclear.process();
    newScene();
    nuclear.render();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].v[0].col >> 24, 0u);
    float time = 0.0f;
    while (!nuclear.mDead && time < 5.0f) {
        nuclear.process();
        nuclear.update(0.001f);
        time += 0.001f;
    }
    EXPECT_NEAR(time, 256.0f / 300.0f, 0.002f);
    EXPECT_NEAR(nuclear.mScale, 0.2f + 10.0f * 256.0f / 300.0f, 0.02f);
    EXPECT_FLOAT_EQ(nuclear.mAlpha, 0.0f);

    WaveWeaponSlow slow("blast-wave-04", 500, 400);
    EXPECT_FLOAT_EQ(slow.mDamage, 1.0f);
    EXPECT_FLOAT_EQ(slow.mAlpha, 220.0f);
    slow.update(0.1f);
    slow.process();
    EXPECT_FLOAT_EQ(slow.mScale, 1.0f);
    newScene();
    slow.render();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].v[0].col >> 24, 160u);
    // Drawn around its centre at its scale: 128 px x 1.0.
    EXPECT_NEAR(calls()[0].v[0].x, 500.0f - 64.0f, 0.01f);
}

TEST_F(GaussTest, FulguratorPlaysItsFramesOnceAtTheDescriptionsRate)
{
    setMouse(200, 300);
    Fulgurator01 discharge(32, -4, 270);
    discharge.setSpeed(20);
    EXPECT_EQ(discharge.mKind, 39);
    EXPECT_FLOAT_EQ(discharge.mWidth, 64.0f);
    EXPECT_FLOAT_EQ(discharge.mHeight, 16.0f);
    float time = 0.0f;
    while (!discharge.mDead && time < 3.0f) {
        discharge.process();
        discharge.update(0.01f);
        time += 0.01f;
    }
    // Ten frames at 20 a second: half a second, then gone (the first update
    // only starts the animation's clock).
    EXPECT_NEAR(time, 0.5f, 0.025f);
    EXPECT_FALSE(discharge.getAnimation()->IsPlaying());
}

TEST_F(GaussTest, TheDischargeFollowsTheMouseWhereItIsDrawnAndHit)
{
    setMouse(200, 300);
    Fulgurator01 discharge(32, -4, 0);
    EXPECT_FLOAT_EQ(discharge.mX, 232.0f);
    EXPECT_FLOAT_EQ(discharge.mY, 296.0f);
    newScene();
    discharge.render();
    ASSERT_EQ(calls().size(), 1u);
    // The bolt leaves the barrel from the middle of its left edge.
    EXPECT_NEAR(calls()[0].v[0].x, 232.0f, 0.01f);
    EXPECT_NEAR(calls()[0].v[0].y, 288.0f, 0.01f);

    setMouse(500, 100);
    discharge.process();
    EXPECT_FLOAT_EQ(discharge.mX, 532.0f);
    EXPECT_FLOAT_EQ(discharge.mY, 96.0f);
    newScene();
    discharge.render();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_NEAR(calls()[0].v[0].x, 532.0f, 0.01f);
    EXPECT_NEAR(calls()[0].v[0].y, 88.0f, 0.01f);
}
