// The two fades: how their cover's opacity follows the frame time, and how
// they share the one black "pixel" sprite.
#include "gamefolder_fixture.h"

#include "game.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"

#include <vector>

namespace {

class TransitionsTest : public GameFolderTest
{
protected:
    void TearDown() override
    {
        Game::destroy();
        GameFolderTest::TearDown();
    }

    static DWORD coverColor() { return ResourceManager::instance()->getSprite("pixel")->GetColor(); }
};

}  // namespace

TEST_F(TransitionsTest, FadeInClearsAfterItsDelayOverItsDuration)
{
    struct Case
    {
        float duration;
        float delay;
        std::vector<float> steps;
        // Alpha and finished flag after each step.
        std::vector<float> alphas;
    };
    const Case cases[] = {
        {0.5f, 0.0f, {0.25f, 0.25f}, {127.5f, 0.0f}},
        // The frame that uses up the delay does not fade; what is left of
        // the delay below 0 is not carried over.
        {0.5f, 0.3f, {0.25f, 0.25f, 0.25f, 0.25f}, {255.0f, 255.0f, 127.5f, 0.0f}},
        {0.5f, 1.0f, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {255.0f, 255.0f, 255.0f, 255.0f, 127.5f}},
        // A frame longer than the fade completes it.
        {0.5f, 0.0f, {2.0f}, {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << ", delay " << c.delay);
        FadeInTransition fade(c.duration, c.delay);
        EXPECT_EQ(coverColor(), 0xFFFFFFFFu);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            fade.update(c.steps[i]);
            EXPECT_EQ(fade.getAlpha(), c.alphas[i]) << "step " << i;
            EXPECT_EQ(fade.isFinished(), c.alphas[i] <= 0.0f) << "step " << i;
        }
        if (c.alphas.back() < 255.0f) {
            EXPECT_EQ(coverColor() >> 24, static_cast<DWORD>(c.alphas.back()));
        }
    }
}

TEST_F(TransitionsTest, FadeOutCoversOverItsDurationAndTheLastUpdateColoursTheSharedSprite)
{
    FadeInTransition fadeIn(0.5f, 0.0f);
    FadeOutTransition fadeOut(0.5f);
    EXPECT_EQ(coverColor(), 0x00FFFFFFu);
    fadeOut.update(0.25f);
    EXPECT_EQ(fadeOut.getAlpha(), 127.5f);
    EXPECT_FALSE(fadeOut.isFinished());
    EXPECT_EQ(coverColor(), 0x7FFFFFFFu);
    fadeIn.update(0.125f);
    EXPECT_EQ(coverColor(), 0xBFFFFFFFu) << "both fades tint the one sprite";
    fadeOut.update(2.0f);
    EXPECT_EQ(fadeOut.getAlpha(), 255.0f);
    EXPECT_TRUE(fadeOut.isFinished());
    EXPECT_EQ(coverColor(), 0xFFFFFFFFu);
}

TEST_F(TransitionsTest, CoverSpansTheGameScreen)
{
    Game::instance()->mWidth = 800.0f;
    Game::instance()->mHeight = 600.0f;
    FadeOutTransition fade(0.5f);
    fade.update(0.25f);
    newScene();
    fade.render();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].tex, ResourceManager::instance()->getSprite("pixel")->GetTexture());
    EXPECT_EQ(calls()[0].v[0].x, 0.0f);
    EXPECT_EQ(calls()[0].v[0].y, 0.0f);
    EXPECT_EQ(calls()[0].v[2].x, 800.0f);
    EXPECT_EQ(calls()[0].v[2].y, 600.0f);
}
