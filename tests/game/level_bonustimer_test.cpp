/*
 * Runs the bonus countdown bar and the music title banner in small fixed frames and checks bar
 * width, running time and slide positions against simulated time. Each frame goes process, update,
 * render, as the level tests drive them by hand. After newScene() a further render() must record
 * no draw calls, which proves that a finished timer or banner draws nothing.
 */
#include "level_support.h"

#include "entity/entity.h"
#include "entity/textentity.h"
#include "helper/myfont.h"
#include "hge/hgesprite.h"
#include "level/bonustimer.h"
#include "level/titlemusic.h"
#include "resourcemanager.h"

#include <memory>

namespace {

class BonusTimerTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        loadShipAndHudArt();
    }

    // One frame of the timer; process() comes first, and the tests below also call it alone to
    // bring the bar to its new width.
    void pass(BonusTimer& timer, float dt)
    {
        timer.process();
        timer.update(dt);
        timer.render();
    }

    static float barWidth(const BonusTimer& timer) { return timer.getBar()->getSprite()->GetWidth(); }
};

TEST_F(BonusTimerTest, AnExtensionFillsTheBarForTheLongerTime)
{
    BonusTimer timer;
    timer.start(10.0f);
    // 400 frames of 0.01 s take 4 s off 10, leaving 6 s and 0.6 of the 998 px bar.
    runFrames(400, 0.01f, [&](float dt) { pass(timer, dt); });
    EXPECT_NEAR(timer.getRemaining(), 6.0f, 0.01f);
    EXPECT_NEAR(barWidth(timer), 998.0f * 0.6f, 1.0f);

    // The 6 s left plus 10 make a new total of 16 s, so the bar is full again; 8 s later half of
    // it remains, 499 px.
    timer.extend(10.0f);
    timer.process();
    EXPECT_NEAR(timer.getTotal(), 16.0f, 0.01f);
    EXPECT_FLOAT_EQ(barWidth(timer), 998.0f);
    runFrames(800, 0.01f, [&](float dt) { pass(timer, dt); });
    EXPECT_NEAR(barWidth(timer), 499.0f, 1.0f);
}

TEST_F(BonusTimerTest, TheFrameFadesOutAfterTheEndAndTheBarIsResetToFull)
{
    BonusTimer timer;
    timer.start(1.0f);
    float ended = 0.0f;
    // isRunning() stays true through the fade, so the sum covers countdown and fade; 3 s of frames
    // leave room for both.
    runFrames(300, 0.01f, [&](float dt) {
        pass(timer, dt);
        if (timer.isRunning())
            ended += dt;
    });
    // One second of countdown, then 255 / 450 s of fading out.
    EXPECT_NEAR(ended, 1.0f + 0.57f, 0.03f);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_FLOAT_EQ(barWidth(timer), 998.0f);
    newScene();
    timer.render();
    EXPECT_TRUE(calls().empty());
}

// With a total of zero or less there is no share of time left to scale by, so the width must come
// out as 0.
TEST_F(BonusTimerTest, ACountdownOfNoLengthShowsNoBar)
{
    BonusTimer timer;
    timer.start(0.0f);
    timer.process();
    EXPECT_FLOAT_EQ(barWidth(timer), 0.0f);
    timer.start(-2.0f);
    timer.process();
    EXPECT_FLOAT_EQ(barWidth(timer), 0.0f);
}

TEST_F(BonusTimerTest, TheBannerSlidesInAndStopsDrawingAfterAboutSixSeconds)
{
    TitleMusic banner;
    MyFont* font = ResourceManager::instance()->getFont("neuropol-24");
    EXPECT_EQ(font->getColor(), 0xFF04CFCFu);

    banner.show("Track one");
    // The backdrop starts 1024 px to the left of its resting place at 0.
    EXPECT_FLOAT_EQ(banner.getBackdrop()->mX, -1024.0f);
    float shown = 0.0f;
    bool settled = false;
    runFrames(800, 0.01f, [&](float dt) {
        banner.process();
        banner.update(dt);
        banner.render();
        if (banner.mVisible)
            shown += dt;
        // Between the slides the backdrop rests at 0 and the title near 515
        // (its slide may overshoot by one 15 px step; only the backdrop is
        // put back).
        if (shown > 2.5f && shown < 3.5f) {
            settled = true;
            EXPECT_FLOAT_EQ(banner.getBackdrop()->mX, 0.0f);
            EXPECT_NEAR(banner.getText()->mX, 515.0f, 15.0f);
        }
    });
    // Guards against the checks in the loop being skipped: they run only if the banner stays
    // visible beyond 2.5 s.
    EXPECT_TRUE(settled);
    EXPECT_NEAR(shown, 5.8f, 0.15f);
    newScene();
    banner.render();
    EXPECT_TRUE(calls().empty());
}

}  // namespace
