/*
 * Steps a Fire through small fixed time steps and checks when its two phases, flame and smoke,
 * burn, die out and end. The fixture supplies what they draw: a looping animation, or a particle
 * system that borrows the fixture's sprite. A test fills in the phases it needs, then calls
 * frame() until it reports the end. Elapsed time is summed frame by frame, so the bounds leave
 * room for at least one step.
 */
#include "hge_support.h"

#include "enemy/fire.h"
#include "hge/hgeanim.h"
#include "hge/hgecolor.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"

#include <memory>

namespace {

class FireTest : public HgeHelperTest
{
protected:
    void SetUp() override
    {
        HgeHelperTest::SetUp();
        mTexture = makeTexture(64, 64);
        mParticleSprite = std::make_unique<hgeSprite>(mTexture, 0, 0, 4, 4);
    }

    void TearDown() override
    {
        // The sprite is released before the base class takes down what SetUp built it on.
        mParticleSprite.reset();
        HgeHelperTest::TearDown();
    }

    // Emits endlessly; each particle lives the given seconds.
    std::unique_ptr<hgeParticleSystem> particles(float life)
    {
        hgeParticleSystemInfo info;
        // Only a pointer is stored: mParticleSprite must outlive the particle system, which holds
        // because the tests keep their Fire in a local.
        info.sprite = mParticleSprite.get();
        info.nEmission = 100;
        info.fLifetime = -1.0f;
        // Equal minimum and maximum take the randomness out of particle life, so a test can
        // predict when the last one dies.
        info.fParticleLifeMin = info.fParticleLifeMax = life;
        info.fSizeStart = info.fSizeEnd = 1.0f;
        info.colColorStart = info.colColorEnd = hgeColorRGB(1, 1, 1, 1);
        return std::make_unique<hgeParticleSystem>(&info);
    }

    std::unique_ptr<hgeAnimation> animation()
    {
        // Four 16-px frames fill the 64-px texture's width. At 10 fps they last 0.4 s, less than
        // the 0.5 s burn below, hence the loop mode.
        auto flame = std::make_unique<hgeAnimation>(mTexture, 4, 10, 0, 0, 16, 16);
        flame->SetMode(HGEANIM_LOOP);
        return flame;
    }

    // One holder frame; true once the fire has finished.
    static bool frame(Fire& fire, float dt)
    {
        fire.update(dt);
        fire.apply();
        return fire.isFinished();
    }

    HTEXTURE mTexture = 0;
    std::unique_ptr<hgeSprite> mParticleSprite;
};

TEST_F(FireTest, FlameAnimationBurnsThenFadesOutOverAboutOnePointFourSeconds)
{
    Fire fire;
    fire.mFlame.mAnimation = animation();
    fire.mFlame.mX = 5.0f;
    fire.mFlame.mY = 7.0f;
    fire.mFlame.mDuration = 0.5f;
    fire.mX = 100.0f;
    fire.mY = 200.0f;

    newScene();
    fire.render();
    EXPECT_TRUE(calls().empty()) << "not drawn before it burns";
    EXPECT_FALSE(frame(fire, 0.01f));
    EXPECT_EQ(fire.mFlame.mState, Fire::Burning) << "delay 0 starts in the first update";
    EXPECT_EQ(fire.mSmoke.mState, Fire::Ended) << "no smoke: ended at the first apply";
    newScene();
    fire.render();
    ASSERT_EQ(calls().size(), 1u);
    // The phase's offset is added to the fire's position: 100 + 5 = 105 and 200 + 7 = 207.
    EXPECT_FLOAT_EQ(calls()[0].v[0].x, 105.0f);
    EXPECT_FLOAT_EQ(calls()[0].v[0].y, 207.0f);

    float t = 0.01f;
    float fadeStart = -1.0f;
    while (!frame(fire, 0.01f) && t < 5.0f) {
        t += 0.01f;
        if (fadeStart < 0.0f && fire.mFlame.mState == Fire::Dying) {
            fadeStart = t;
        }
    }
    // The loop body skips the frame that finishes the fire, so its 0.01 s is added here. The 5 s
    // cap keeps a fire that never ends from hanging the test.
    t += 0.01f;
    EXPECT_NEAR(fadeStart, 0.52f, 0.025f);
    EXPECT_NEAR(t - fadeStart, 255.0f / 180.0f, 0.015f);
    EXPECT_TRUE(fire.isFinished());
}

TEST_F(FireTest, ParticlePhaseEndsWithItsLastLiveParticle)
{
    Fire fire;
    fire.mFlame.mParticles = particles(0.3f);
    fire.mFlame.mDuration = 0.0f;
    fire.mSmoke.mParticles = particles(1.0f);
    fire.mSmoke.mDelay = 0.2f;
    fire.mSmoke.mDuration = 0.1f;

    EXPECT_FALSE(frame(fire, 0.05f));
    EXPECT_EQ(fire.mFlame.mState, Fire::Burning);
    EXPECT_FALSE(frame(fire, 0.05f));
    EXPECT_EQ(fire.mFlame.mState, Fire::Dying) << "duration 0 burns for a single update";

    float t = 0.1f;
    while (!frame(fire, 0.05f) && t < 5.0f) {
        t += 0.05f;
    }
    // Smoke: waits 0.2 s, emits for 0.1 s, its last particle lives 1 s more.
    EXPECT_GT(t, 1.3f);
    // 0.2 + 0.1 + 1.0 = 1.3 s is the least possible; the upper bound allows six more 0.05 s
    // frames.
    EXPECT_LT(t, 1.6f);
    EXPECT_EQ(fire.mFlame.mState, Fire::Ended);
}

TEST_F(FireTest, SmokeAnimationIsNeitherShownNorKeptAlive)
{
    Fire fire;
    fire.mFlame.mAnimation = animation();
    fire.mFlame.mDuration = 0.0f;
    // The loader accepts an animation for smoke; the fire frees it.
    fire.mSmoke.mAnimation = animation();
    // Far longer than the 1.6 s bound below: if this phase counted, the fire would outlast it. The
    // flame alone needs about 255 / 180 = 1.42 s.
    fire.mSmoke.mDuration = 10.0f;

    frame(fire, 0.01f);
    EXPECT_EQ(fire.mSmoke.mState, Fire::Ended);
    newScene();
    fire.render();
    EXPECT_EQ(calls().size(), 1u) << "only the flame is drawn";
    float t = 0.0f;
    while (!frame(fire, 0.05f) && t < 5.0f) {
        t += 0.05f;
    }
    EXPECT_LT(t, 1.6f);
}

TEST_F(FireTest, EmptyFireEndsAtOnce)
{
    Fire fire;
    EXPECT_EQ(fire.getName(), "fire");
    EXPECT_TRUE(frame(fire, 0.01f));
}

}  // namespace
