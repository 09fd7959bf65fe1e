// The opening screens: the two logos move on once after their fade-in, by a
// key, a click or their timer; the comics fade their pages away one by one.
#include "opening_support.h"

#include "game.h"
#include "state/comicsstate.h"
#include "state/exitgamestate.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "state/logostate.h"
#include "state/logostatepellor.h"

#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>

namespace {

// Frames of 4 ms.
constexpr int kHalfSecond = 125;
// A page fades away in about 80 frames.
constexpr int kPageFade = 100;

// Tests here measure time in calls to runFrames: at 4 ms a frame, 250 frames make one second.
class OpeningScreensTest : public OpeningTest
{
protected:
    // Puts the first logo on screen under a half-second fade-in, with no fade-out before it. The
    // delay comes on top of the fade, so a delay of 3 s ends the fade-in after about 3.5 s.
    void startPellor(float fadeInDelay = 0.0f)
    {
        Game::instance()->changeState(new FadeInTransition(0.5f, fadeInDelay), nullptr,
                                      new LogoStatePellor());
    }
};

}  // namespace

TEST_F(OpeningScreensTest, LogoIgnoresInputDuringItsFadeInThenMovesOnOnce)
{
    startPellor();
    auto* pellor = top<LogoStatePellor>();
    ASSERT_NE(pellor, nullptr);
    // Both inputs and the ten frames after them, 40 ms in all, fall well inside the 500 ms
    // fade-in, so they must leave no change pending.
    press(HGEK_SPACE, ' ');
    click();
    runFrames(10);
    EXPECT_FALSE(pellor->isLeaving());
    EXPECT_EQ(Game::instance()->getPendingState(), nullptr);

    // With the ten frames above this makes 135 frames, or 540 ms, just past the end of the
    // fade-in.
    runFrames(kHalfSecond);
    EXPECT_TRUE(pellor->isFadeInDone());
    // The logo is drawn centred.
    EXPECT_EQ(opening::countQuadsOfColor(opening::kPellorColor), 1);

    // Two keys land in the same frame, and together they may start only one change.
    press(HGEK_ENTER, '\r');
    press(HGEK_A, 'a');
    runFrames(1);
    EXPECT_TRUE(pellor->isLeaving());
    BaseState* next = Game::instance()->getPendingState();
    ASSERT_NE(dynamic_cast<LogoState*>(next), nullptr);

    // The logo stays on top while its change is pending, so input can still reach it. Comparing
    // pointers shows that no second LogoState took the place of the first.
    click();
    press(HGEK_ESCAPE);
    runFrames(1);
    EXPECT_EQ(Game::instance()->getPendingState(), next) << "one change only";

    runFrames(kHalfSecond);
    EXPECT_EQ(top<LogoState>(), next);
    EXPECT_EQ(opening::countQuadsOfColor(opening::kLogoColor), 1);
}

TEST_F(OpeningScreensTest, LogosMoveOnByThemselvesAfterThreeSeconds)
{
    startPellor();
    // 740 frames are 2.96 s and the next 20 make 3.04 s, so the two checks enclose the
    // three-second limit.
    runFrames(3 * 250 - 10);
    EXPECT_FALSE(top<LogoStatePellor>()->isLeaving());
    runFrames(20);
    EXPECT_TRUE(top<LogoStatePellor>()->isLeaving());

    // The product logo's timer starts when it becomes the running screen.
    runFrames(kHalfSecond);
    ASSERT_NE(top<LogoState>(), nullptr);
    // If the timer ran from the creation of the state, the 125 frames waited above plus these 740
    // would already exceed 750, and the logo would be leaving too early.
    runFrames(3 * 250 - 10);
    EXPECT_FALSE(top<LogoState>()->isLeaving());
    runFrames(20);
    EXPECT_TRUE(top<LogoState>()->isLeaving());
    runFrames(kHalfSecond);
    EXPECT_NE(top<ComicsState>(), nullptr);
}

TEST_F(OpeningScreensTest, TimerSpentDuringALongFadeInLeavesTheLogoWaitingForInput)
{
    // The fade-in lasts 3.5 s, so the three-second timer runs out while the logo does not yet move
    // on. After 1000 frames, or 4 s, the fade-in is done and the timer has had no effect.
    startPellor(3.0f);
    runFrames(4 * 250);
    auto* pellor = top<LogoStatePellor>();
    ASSERT_NE(pellor, nullptr);
    EXPECT_TRUE(pellor->isFadeInDone());
    EXPECT_FALSE(pellor->isLeaving());
    // No timer modifier is left on the state, so from here on it takes input to leave the logo.
    EXPECT_EQ(pellor->findModifierById("next-state"), nullptr);

    click(100.0f, 700.0f);
    runFrames(1);
    EXPECT_TRUE(pellor->isLeaving());
}

TEST_F(OpeningScreensTest, ComicsFadeEachPageAwayThenLeadToTheMainMenu)
{
    // Without transitions the new state is on top at once, before a frame has run.
    Game::instance()->changeState(nullptr, nullptr, new ComicsState());
    auto* comics = top<ComicsState>();
    ASSERT_NE(comics, nullptr);
    runFrames(1);
    EXPECT_EQ(comics->getPictureCount(), 3u);
    // The first page is drawn last, over the others.
    const auto& drawn = hgetest::drawCalls();
    // The size check also keeps size() - 2, an unsigned subtraction, from wrapping round. The page
    // examined is the last draw call but one.
    ASSERT_GE(drawn.size(), 2u);
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    ASSERT_TRUE(hgetest::textureImage(drawn[drawn.size() - 2].tex, width, height, pixels));
    // The shift binds tighter than the mask, so this compares bits 8 to 15 of the page's colour.
    EXPECT_EQ(pixels[2], opening::kComicsColor[0] >> 8 & 0xFF);

    // A second press while the page fades does nothing more.
    press(HGEK_SPACE, ' ');
    // Five frames are 20 ms, so the second press comes early in a fade of about 80 frames.
    runFrames(5);
    press(HGEK_SPACE, ' ');
    runFrames(kPageFade);
    EXPECT_EQ(comics->getPictureCount(), 2u);
    EXPECT_EQ(opening::countQuadsOfColor(opening::kComicsColor[0]), 0);

    click();
    runFrames(kPageFade);
    EXPECT_EQ(comics->getPictureCount(), 1u);

    press(HGEK_ENTER, '\r');
    // The page is gone after about 80 of these 100 frames, which leaves the main menu still
    // pending under its fade-out when it is checked.
    runFrames(kPageFade);
    EXPECT_TRUE(comics->isLeaving());
    BaseState* next = Game::instance()->getPendingState();
    ASSERT_NE(next, nullptr);
    // Escape during the last fade-out asks for nothing more.
    press(HGEK_ESCAPE);
    runFrames(1);
    EXPECT_EQ(Game::instance()->getPendingState(), next);
    EXPECT_EQ(next->mStateName, "MainMenuState");
}

TEST_F(OpeningScreensTest, EscapeSkipsTheComicsOnce)
{
    Game::instance()->changeState(nullptr, nullptr, new ComicsState());
    runFrames(1);
    press(HGEK_ESCAPE);
    runFrames(1);
    auto* comics = top<ComicsState>();
    ASSERT_NE(comics, nullptr);
    EXPECT_TRUE(comics->isLeaving());
    BaseState* next = Game::instance()->getPendingState();
    ASSERT_NE(next, nullptr);
    // Both keys arrive after the change was requested. Neither may replace the pending state or
    // take a page away.
    press(HGEK_ESCAPE);
    press(HGEK_SPACE, ' ');
    runFrames(1);
    EXPECT_EQ(Game::instance()->getPendingState(), next);
    EXPECT_EQ(comics->getPictureCount(), 3u) << "no page fades while leaving";
}

// The last page's end and Escape in one frame, either way round: the first
// asks for the main menu under its own fade-out, the second asks nothing.
TEST_F(OpeningScreensTest, TheLastPagesEndAndEscapeInOneFrameLeaveOnce)
{
    // One order of the two requests, with the fade-out length that tells which of them was
    // granted.
    struct Case
    {
        const char* name;
        bool escapeFirst;
        // In seconds: 0.4 belongs to Escape, 0.5 to the end of the last page.
        float fadeOut;
    };
    for (const Case& c : {Case{"escape first", true, 0.4f}, Case{"last page first", false, 0.5f}}) {
        SCOPED_TRACE(c.name);
        Game::instance()->changeState(nullptr, nullptr, new ComicsState());
        auto* comics = top<ComicsState>();
        ASSERT_NE(comics, nullptr);
        runFrames(1);
        for (int page = 0; page < 2; ++page) {
            press(HGEK_SPACE, ' ');
            runFrames(kPageFade);
        }
        ASSERT_EQ(comics->getPictureCount(), 1u);
        // The event is built by hand so that keyPressed can be called directly. No frame then runs
        // between the two requests.
        gcn::KeyEvent escape(nullptr, false, false, false, false, gcn::KeyEvent::PRESSED, false,
                             gcn::Key(gcn::Key::ESCAPE));
        const auto leave = [&](bool byEscape) {
            if (byEscape)
                comics->keyPressed(escape);
            else
                comics->onAction("next-picture");
        };

        leave(c.escapeFirst);
        BaseState* next = Game::instance()->getPendingState();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(comics->isLeaving());
        leave(!c.escapeFirst);
        EXPECT_EQ(Game::instance()->getPendingState(), next);
        // Both requests lead to the same menu, so only the fade-out's duration shows which one
        // took effect.
        const auto* fade = dynamic_cast<const FadeOutTransition*>(Game::instance()->getFadeOut());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), c.fadeOut) << "the second request replaced the first";
        // Ends the game while its change is still pending, so that the next case does not start
        // with it.
        Game::destroy();
    }
}
