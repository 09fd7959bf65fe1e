// The briefing's slides and fades: the tab strip, the task cards and the
// staggered cross-fade of the planet description.

#include "decor_support.h"

#include "appearance/fadeinaboutplanetappearance.h"
#include "appearance/fadeoutaboutplanetappearance.h"
#include "appearance/nexttaskappearance.h"
#include "appearance/rightscrollingappearance.h"
#include "brief/faderecord.h"
#include "brief/task.h"
#include "brief/taskcontainer.h"
#include "modifier/appearancelistener.h"

#include <guichan/widgets/label.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both callbacks write into one list with a prefix, so comparing the whole vector also catches an
// extra, missing or misordered report. The widget id is dropped and stays unchecked.
struct SlideReports : AppearanceListener
{
    void onTabScrolled(const std::string& tabName) override { heard.push_back("tab:" + tabName); }
    void onWidgetAppearanceFinished(const std::string& widgetId, const std::string& name) override
    {
        heard.push_back("widget:" + name);
    }
    std::vector<std::string> heard;
};

// One pass is 4 ms. The tests turn pass counts into seconds with it.
constexpr float kFrame = 0.004f;

TEST(RightScrollingAppearanceTest, SlidesTheStripExactlyToTheChosenTab)
{
    const struct
    {
        int from;
        int target;
        const char* tab;
    } cases[] = {
        {0, 1024, "tab-shop"}, {-1024, 0, "tab-map"}, {0, 2048, "tab-ship"}, {-2048, 1024, "tab-shop"},
    };
    for (const auto& c : cases) {
        gcn::Container strip;
        strip.setDimension(gcn::Rectangle(c.from, 0, 3072, 768));
        SlideReports reports;
        RightScrollingAppearance slide(c.target, &strip, &reports);
        EXPECT_EQ(slide.getName(), "");
        // The strip moves opposite to the tab offset: tab 1024 is in view when the strip lies at
        // -1024. From 0 that means moving left (-1), from -1024 to tab 0 moving right (1).
        const int direction = -c.target < c.from ? -1 : 1;
        int previous = c.from;
        int passes = 0;
        // The cap of 1000 passes, 4 s, turns a slide that never ends into a failed check instead
        // of a hang.
        while (passes < 1000) {
            ++passes;
            slide.update(kFrame);
            slide.apply();
            // Leave before the checks below: the last pass has already delivered the report, so
            // the expectation of an empty list would fail on it.
            if (slide.isFinished()) {
                break;
            }
            // Always towards the tab, never past it.
            EXPECT_GE((strip.getX() - previous) * direction, 0) << c.target;
            // Multiplying by the direction lets one check serve both ways. Sliding from 0 to -1024
            // with the strip at -300 gives (-1024 + 300) x -1 = 724 still to go.
            EXPECT_GE((-c.target - strip.getX()) * direction, 0) << c.target;
            EXPECT_EQ(reports.heard.size(), 0u);
            previous = strip.getX();
        }
        EXPECT_EQ(strip.getX(), -c.target) << c.target;
        EXPECT_EQ(strip.getWidth(), 3072);
        EXPECT_EQ(reports.heard, std::vector<std::string>{std::string("tab:") + c.tab});
        // Six times the distance per second, measured from the strip: about
        // a second for one tab width.
        if (std::abs(-c.target - c.from) == 1024) {
            // The step shrinks with the distance, so it alone would never arrive: 1024 x 0.976^250
            // still leaves about 2.4 pixels after a second. The slide has to close that rest
            // itself.
            EXPECT_NEAR(passes * kFrame, 1.0f, 0.05f) << c.target;
        }
        slide.apply();
        EXPECT_EQ(reports.heard.size(), 1u);
    }
}

TEST(RightScrollingAppearanceTest, ALongFrameEndsTheSlideAtTheTab)
{
    gcn::Container strip;
    strip.setDimension(gcn::Rectangle(0, 0, 3072, 768));
    SlideReports reports;
    RightScrollingAppearance slide(1024, &strip, &reports);
    // Six times the distance per second over 0.5 s would be a step of 3072 pixels with 1024 left,
    // so the step must be cut off at the tab.
    const int passes = runAppearance(slide, 0.5f, 10);
    EXPECT_GT(passes, 0);
    EXPECT_LE(passes, 2);
    EXPECT_EQ(strip.getX(), -1024);
    EXPECT_EQ(reports.heard, std::vector<std::string>{"tab:tab-shop"});
}

class TaskSlideTest : public DecorTest
{
protected:
    // The fixture owns the cards through mCards. The returned plain pointers stay valid until
    // TearDown clears it.
    std::vector<Task*> cards(int count)
    {
        std::vector<Task*> made;
        for (int i = 0; i < count; ++i) {
            auto* card = new Task();
            card->setSize(535, 134);
            mCards.emplace_back(card);
            made.push_back(card);
        }
        return made;
    }

    std::vector<std::unique_ptr<Task>> mCards;

    void TearDown() override
    {
        // The row lets go of the cards while both still exist, and the cards are deleted last. The
        // pointer is null in a test that made no row.
        if (mContainer) {
            mContainer->clear();
        }
        DecorTest::TearDown();
        mCards.clear();
    }

    TaskContainer* container()
    {
        mContainer = add(new TaskContainer());
        mContainer->setDimension(gcn::Rectangle(37, 587, 539, 134));
        return mContainer;
    }

    TaskContainer* mContainer = nullptr;
};

TEST_F(TaskSlideTest, TheCardsSlideOneCardLeftAndTheContainerHearsTheEnd)
{
    TaskContainer* strip = container();
    const std::vector<Task*> shown = cards(3);
    strip->setTasks(shown);
    for (int i = 0; i < 3; ++i) {
        // Cards are laid out by the row's width of 539, not by their own 535, so just one is in
        // view at a time.
        EXPECT_EQ(shown[i]->getScrollX(), 539.0f * i);
        EXPECT_EQ(shown[i]->getX(), 539 * i);
        EXPECT_EQ(shown[i]->getParent(), strip);
    }

    strip->nextTask();
    ASSERT_TRUE(strip->isSliding());
    // A second request while it slides changes nothing.
    strip->nextTask();
    // The formula below gives about 151 frames, or 0.606 s. The distance falls by 569 - 32 = 537
    // pixels, which is how far the third card has moved.
    const int frames = runUntil([&] { return !strip->isSliding(); }, 1000);
    // 800 / 170 of the distance left per second, from 569 down to 32.
    EXPECT_NEAR(frames * kFrame, std::log(32.0f / 569.0f) / std::log(1.0f - 800.0f / 170.0f * kFrame) * kFrame,
                0.02f);
    // The card that came in lies at 0, the one that left waits at the end
    // of the row, the third moved with the slide.
    EXPECT_EQ(shown[1]->getScrollX(), 0.0f);
    EXPECT_EQ(shown[0]->getScrollX(), 2.0f * 539.0f);
    EXPECT_FALSE(shown[0]->isVisible());
    // Only the first two cards are put in their exact places. The third stops at 1078 - 537 = 541,
    // two pixels right of 539.
    EXPECT_NEAR(shown[2]->getScrollX(), 2.0f * 539.0f - 537.0f, 0.01f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown[i]->getX(), static_cast<int>(shown[i]->getScrollX()));
}

TEST_F(TaskSlideTest, OneCardDoesNotSlide)
{
    TaskContainer* strip = container();
    strip->setTasks(cards(1));
    strip->nextTask();
    EXPECT_FALSE(strip->isSliding());
}

TEST_F(TaskSlideTest, TheSlideReportsOnceAndALongFrameStopsItInPlace)
{
    std::vector<Task*> shown = cards(2);
    // No container lays these cards out, so the second one is placed by hand.
    shown[1]->setScrollX(539.0f);
    SlideReports reports;
    NextTaskAppearance slide(&shown, &reports);
    EXPECT_EQ(slide.getName(), "");
    // At 800 / 170 of 569 pixels per second, half a second would carry the cards about 1339
    // pixels. The step is limited to 537.
    EXPECT_EQ(runAppearance(slide, 0.5f, 10), 1);
    EXPECT_FLOAT_EQ(shown[0]->getScrollX(), -537.0f);
    // The slide itself leaves the new card at 2. Moving it to 0 is the container's part once it
    // hears the end.
    EXPECT_FLOAT_EQ(shown[1]->getScrollX(), 2.0f);
    EXPECT_EQ(shown[1]->getX(), 2);
    slide.update(0.5f);
    slide.apply();
    EXPECT_FLOAT_EQ(shown[0]->getScrollX(), -537.0f);
    EXPECT_EQ(reports.heard, std::vector<std::string>{"widget:nexttask"});
}

class PlanetFadeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            // Red and blue differ from each other and from the alpha, so run() notices a fade that
            // touches more than the alpha.
            mLabels[i].setForegroundColor(gcn::Color(10, 20, 30, 255));
            mRecords[i].mWidget = &mLabels[i];
        }
    }

    std::vector<FadeRecord*> all() { return {&mRecords[0], &mRecords[1], &mRecords[2]}; }

    // The pass in which each record left the fade.
    std::vector<int> run(AboutPlanetFade& fade)
    {
        // -1 means the record is still in the fade. One that never leaves keeps it and fails the
        // time checks.
        std::vector<int> left(3, -1);
        for (int pass = 1; pass < 1000 && !fade.isFinished(); ++pass) {
            fade.update(kFrame);
            fade.apply();
            for (int i = 0; i < 3; ++i) {
                const auto& in = fade.getRecords();
                // Records are looked up by address in the fade's own list, and only the first pass
                // without them is noted.
                if (left[i] < 0 && std::find(in.begin(), in.end(), &mRecords[i]) == in.end()) {
                    left[i] = pass;
                    EXPECT_EQ(mRecords[i].mTimer, 0.0f);
                }
                const gcn::Color colour = mLabels[i].getForegroundColor();
                // The label gets the record's float alpha cut to a whole number.
                EXPECT_EQ(colour.a, static_cast<int>(mRecords[i].mAlpha));
                EXPECT_EQ(colour.r, 10);
                EXPECT_EQ(colour.b, 30);
            }
        }
        return left;
    }

    gcn::Label mLabels[3];
    FadeRecord mRecords[3];
};

TEST_F(PlanetFadeTest, FadesOutEachTextAfterItsDelayInTurn)
{
    mRecords[1].mFadeOutDelay = 0.1f;
    mRecords[2].mFadeOutDelay = 0.2f;
    FadeOutAboutPlanetAppearance fade(all());
    EXPECT_EQ(fade.getName(), "fadeoutaboutplanetappearance");
    const std::vector<int> left = run(fade);
    EXPECT_TRUE(fade.isFinished());
    // 255 / 900 s after each delay.
    EXPECT_NEAR(left[0] * kFrame, 0.283f, 0.01f);
    EXPECT_NEAR(left[1] * kFrame, 0.383f, 0.01f);
    EXPECT_NEAR(left[2] * kFrame, 0.483f, 0.01f);
    for (const gcn::Label& label : mLabels) {
        EXPECT_EQ(label.getForegroundColor().a, 0);
    }
}

TEST_F(PlanetFadeTest, TextsThatEndTogetherLeaveOnePerPass)
{
    for (FadeRecord& record : mRecords) {
        // A fade-in climbs from the alpha in the record, so it has to start at 0.
        record.mAlpha = 0.0f;
    }
    FadeInAboutPlanetAppearance fade(all());
    EXPECT_EQ(fade.getName(), "fadeinaboutplanetappearance");
    const std::vector<int> left = run(fade);
    // All three are full on the same pass, but the fade drops one record a pass, so it ends two
    // passes after the first text leaves.
    EXPECT_EQ(left[1], left[0] + 1);
    EXPECT_EQ(left[2], left[0] + 2);
    // 255 / 1100 s.
    EXPECT_NEAR(left[0] * kFrame, 0.232f, 0.01f);
    for (const gcn::Label& label : mLabels) {
        EXPECT_EQ(label.getForegroundColor().a, 255);
    }
}

TEST_F(PlanetFadeTest, FadesInAfterTheFadeInDelaysAndLeavesTheCallersRecords)
{
    // The delays are out of record order, so the leaving order 1, 2, 0 can only come from them.
    const float delays[] = {0.2f, 0.0f, 0.1f};
    for (int i = 0; i < 3; ++i) {
        mRecords[i].mAlpha = 0.0f;
        mRecords[i].mFadeInDelay = delays[i];
        // Only the fade-in delay counts here.
        mRecords[i].mFadeOutDelay = 5.0f;
    }
    std::vector<FadeRecord*> records = all();
    FadeInAboutPlanetAppearance fade(records);
    // Had the 5 s fade-out delay counted, no record would leave within run()'s 999 passes, about 4
    // s.
    const std::vector<int> left = run(fade);
    EXPECT_LT(left[1], left[2]);
    EXPECT_LT(left[2], left[0]);
    EXPECT_NEAR(left[0] * kFrame, 0.432f, 0.01f);
    // The fade empties a list of its own. The records are shared, but the caller's vector keeps
    // its three pointers.
    EXPECT_EQ(records.size(), 3u);
}

}  // namespace
