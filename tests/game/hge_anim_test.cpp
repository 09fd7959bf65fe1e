#include "hge_support.h"

#include "hge/hgeanim.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using AnimationTest = HgeHelperTest;

TEST_F(AnimationTest, FramesContinueOnTheNextRowFromTheTextureEdge)
{
    hgeAnimation anim(makeTexture(256, 256), 8, 10, 0, 0, 64, 64);
    anim.SetFrame(5);
    anim.Render(0, 0);

    ASSERT_EQ(calls().size(), 1u);
    const hgetest::DrawCall& call = calls()[0];
    EXPECT_FLOAT_EQ(call.v[0].tx * 256, 64);
    EXPECT_FLOAT_EQ(call.v[0].ty * 256, 64);
    EXPECT_FLOAT_EQ(call.v[2].tx * 256, 128);
    EXPECT_FLOAT_EQ(call.v[2].ty * 256, 128);
}

// A strip that starts in the middle of a row: two frames fit before the
// texture's right edge (x 128 and 192), then the strip goes on from the left
// edge one frame height lower, four frames a row.
TEST_F(AnimationTest, StripStartingMidTextureWrapsToTheLeftEdgeOfTheNextRows)
{
    hgeAnimation anim(makeTexture(256, 256), 8, 10, 128, 64, 64, 32);
    struct Case
    {
        int frame;
        float x, y;
    };
    const Case cases[] = {{0, 128, 64}, {1, 192, 64}, {2, 0, 96}, {5, 192, 96}, {6, 0, 128}, {7, 64, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        anim.SetFrame(c.frame);
        newScene();
        anim.Render(0, 0);
        ASSERT_EQ(calls().size(), 1u);
        const hgetest::DrawCall& call = calls()[0];
        EXPECT_FLOAT_EQ(call.v[0].tx * 256, c.x);
        EXPECT_FLOAT_EQ(call.v[0].ty * 256, c.y);
        EXPECT_FLOAT_EQ(call.v[2].tx * 256, c.x + 64);
        EXPECT_FLOAT_EQ(call.v[2].ty * 256, c.y + 32);
    }
}

TEST_F(AnimationTest, SetFrameWrapsAnyNumberIntoRange)
{
    hgeAnimation anim(makeTexture(256, 64), 4, 10, 0, 0, 64, 64);
    anim.SetFrame(-1);
    EXPECT_EQ(anim.GetFrame(), 3);
    anim.Render(0, 0);
    EXPECT_FLOAT_EQ(calls()[0].v[0].tx, 0.75f);
    anim.SetFrame(9);
    EXPECT_EQ(anim.GetFrame(), 1);
    anim.SetFrame(-6);
    EXPECT_EQ(anim.GetFrame(), 2);
}

// Frames shown by successive updates of one frame period each, '.' once the
// animation has stopped.
std::string playFrames(hgeAnimation& anim, int updates)
{
    std::string shown;
    anim.Play();
    anim.Update(0.1f);  // starts the clock only
    shown += char('0' + anim.GetFrame());
    for (int i = 0; i < updates; ++i) {
        anim.Update(0.1f);
        shown += anim.IsPlaying() ? char('0' + anim.GetFrame()) : '.';
    }
    return shown;
}

TEST_F(AnimationTest, ModesWalkTheFrames)
{
    struct Case {
        int mode;
        const char* frames;
    };
    const std::vector<Case> cases = {
        {HGEANIM_FWD | HGEANIM_LOOP, "0123012"},
        {HGEANIM_FWD | HGEANIM_NOLOOP, "0123..."},
        {HGEANIM_REV | HGEANIM_NOLOOP, "3210..."},
        {HGEANIM_REV | HGEANIM_LOOP, "3210321"},
        {HGEANIM_PINGPONG | HGEANIM_NOLOOP, "0123210.."},
        {HGEANIM_PINGPONG | HGEANIM_LOOP, "0123210123"},
        {HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_LOOP, "3210123210"},
    };
    const HTEXTURE texture = makeTexture(256, 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A period a little shorter than the step, so that rounding of the
        // clock cannot skip or repeat a frame.
        hgeAnimation anim(texture, 4, 10.01f, 0, 0, 64, 64);
        anim.SetMode(c.mode);
        EXPECT_EQ(playFrames(anim, int(std::string(c.frames).size()) - 1), c.frames);
    }
}

TEST_F(AnimationTest, FirstUpdateAfterPlayOnlyStartsTheClock)
{
    hgeAnimation anim(makeTexture(256, 64), 4, 10, 0, 0, 64, 64);
    anim.Play();
    anim.Update(10.0f);
    EXPECT_EQ(anim.GetFrame(), 0);
    anim.Update(0.25f);
    EXPECT_EQ(anim.GetFrame(), 2);
}

TEST_F(AnimationTest, SetModeRewindsWithoutStartingAndStopHolds)
{
    hgeAnimation anim(makeTexture(256, 64), 4, 10, 0, 0, 64, 64);
    anim.SetMode(HGEANIM_REV | HGEANIM_LOOP);
    EXPECT_EQ(anim.GetFrame(), 3);
    EXPECT_FALSE(anim.IsPlaying());
    anim.Update(1.0f);
    EXPECT_EQ(anim.GetFrame(), 3);
}

TEST_F(AnimationTest, FlippedAnimationStaysFlippedOnEveryFrame)
{
    hgeAnimation anim(makeTexture(256, 64), 4, 10, 0, 0, 64, 64);
    anim.SetFlip(true, false);
    anim.SetFrame(2);
    anim.Render(0, 0);
    EXPECT_FLOAT_EQ(calls()[0].v[0].tx, 0.75f);
    EXPECT_FLOAT_EQ(calls()[0].v[1].tx, 0.5f);
}

TEST_F(AnimationTest, CopyKeepsFrameModeAndSpeed)
{
    hgeAnimation anim(makeTexture(256, 64), 4, 20, 0, 0, 64, 64);
    anim.SetMode(HGEANIM_PINGPONG | HGEANIM_LOOP);
    anim.SetFrame(2);
    hgeAnimation copy(anim);
    EXPECT_EQ(copy.GetFrame(), 2);
    EXPECT_EQ(copy.GetMode(), HGEANIM_PINGPONG | HGEANIM_LOOP);
    EXPECT_FLOAT_EQ(copy.GetSpeed(), 20);
    EXPECT_EQ(copy.GetFrames(), 4);
}

}  // namespace

namespace {

// A frame period too small to change the clock, or none at all, neither
// hangs the update nor moves a frame that should stand.
TEST_F(AnimationTest, HugeZeroOrNanFpsNeverHangs)
{
    for (const float fps : {1e30f, 0.0f, -5.0f, std::nanf("")}) {
        hgeAnimation animation(0, 4, fps, 0, 0, 8, 8);
        animation.Play();
        animation.Update(0.004f);
        animation.Update(0.004f);
        animation.Update(1.0f);
        if (fps > 0.0f)
            EXPECT_TRUE(animation.IsPlaying());
        else
            EXPECT_EQ(animation.GetFrame(), 0) << fps;
        EXPECT_TRUE(std::isfinite(animation.GetSpeed())) << fps;
    }
}

}  // namespace

namespace {

// Every period that passed is a frame, stepped at once, and what is left of
// the time counts toward the next: over frame rates from one frame in
// 1,000 s to more than a float holds, each update ends at once, on the
// frame the elapsed time gives.
TEST_F(AnimationTest, EachUpdateStepsTheElapsedPeriodsAtOnceForAnyFps)
{
    struct Mode
    {
        int mode;
        bool loops;
    };
    const Mode modes[] = {{HGEANIM_FWD | HGEANIM_LOOP, true},
                          {HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP, true},
                          {HGEANIM_FWD, false},
                          {HGEANIM_REV | HGEANIM_PINGPONG, false}};
    const double rates[] = {1e-3, 1.0, 10.0, 250.0, 1e3, 1e6, 1e9, 1e20, 1e30, 1e38, 1e40};
    const int frames = 7;
    for (const Mode& m : modes) {
        for (const double fps : rates) {
            SCOPED_TRACE(testing::Message() << "mode " << m.mode << ", fps " << fps);
            hgeAnimation anim(0, frames, float(fps), 0, 0, 8, 8);
            anim.SetMode(m.mode);
            anim.Play();
            anim.Update(0.004f);  // starts the clock
            const auto started = std::chrono::steady_clock::now();
            for (int i = 0; i < 250; ++i)
                anim.Update(0.004f);
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
            EXPECT_GE(anim.GetFrame(), 0);
            EXPECT_LT(anim.GetFrame(), frames);
            if (m.mode == (HGEANIM_FWD | HGEANIM_LOOP) && fps <= 1e38) {
                // One period a frame for slow rates; for fast ones each
                // update's periods, whole rounds left out.
                const double period = 1.0f / float(fps);
                double expected = 0.0;
                float clock = 0.0f;
                for (int i = 0; i < 250; ++i) {
                    clock += 0.004f;
                    if (clock < float(period))
                        continue;
                    const double steps = std::floor(double(clock) / period);
                    clock = float(std::clamp(double(clock) - steps * period, 0.0, period));
                    expected = std::fmod(expected + std::fmod(steps, double(frames)), double(frames));
                }
                EXPECT_EQ(anim.GetFrame(), int(expected));
            }
            if (!m.loops && fps >= 1e3 && fps <= 1e38)
                EXPECT_FALSE(anim.IsPlaying()) << "a second is many rounds: it has ended";
        }
    }
}

// The time left after the whole periods is kept for the next frame.
TEST_F(AnimationTest, TheRestOfAnUpdateCountsTowardTheNextFrame)
{
    hgeAnimation anim(0, 8, 10.0f, 0, 0, 8, 8);
    anim.Play();
    anim.Update(0.0f);
    anim.Update(0.25f);
    EXPECT_EQ(anim.GetFrame(), 2);
    anim.Update(0.06f);
    EXPECT_EQ(anim.GetFrame(), 3);
    anim.Update(0.03f);
    EXPECT_EQ(anim.GetFrame(), 3);
}

}  // namespace
