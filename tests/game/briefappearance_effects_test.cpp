// The reward counter of the level, the armour bar's repair flash and the
// fades of the galaxy map's planet pictures.

#include "decor_support.h"

#include "appearance/fadeineffect.h"
#include "appearance/fadeouteffect.h"
#include "appearance/numberuping.h"
#include "appearance/scaleinappearance.h"
#include "brief/listener.h"
#include "entity/abstractentity.h"
#include "hge/hgesprite.h"
#include "helper/myfont.h"
#include "resourcemanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using decortest::boxOf;

namespace {

struct Names : Listener
{
    // Every call is appended, repeats included, so the length of `heard` shows a second report as
    // well as a missing one.
    void notify(const std::string& name) override { heard.push_back(name); }
    std::vector<std::string> heard;
};

class EffectTest : public DecorTest
{
protected:
    // Passes in the owners' order (update, apply, finish test), each drawn.
    template <class A>
    bool pass(A& appearance)
    {
        // The finish state is read before the frame is drawn, so the pass that returns true has
        // still been rendered and its draw calls can be examined.
        appearance.update(kFrame);
        appearance.apply();
        const bool finished = appearance.isFinished();
        mOnRender = [&appearance] { appearance.render(); };
        runFrames(1);
        // The lambda holds a reference to `appearance`, so it must not stay installed after this
        // call returns.
        mOnRender = nullptr;
        return finished;
    }

    // Matches by texture instead of by sprite, so glyphs and sparks can be told apart without
    // access to the sprites that draw them.
    std::vector<hgetest::DrawCall> quadsOfTexture(HTEXTURE texture) const
    {
        std::vector<hgetest::DrawCall> quads;
        for (const hgetest::DrawCall& call : calls()) {
            if (call.kind == hgetest::DrawCall::Quad && call.tex == texture) {
                quads.push_back(call);
            }
        }
        return quads;
    }
};

TEST_F(EffectTest, NumberUpingRisesSlowerAndSlowerThenBurstsUntilTheLastSparkDies)
{
    AbstractEntity bonus;
    bonus.mX = 300.0f;
    bonus.mY = 400.0f;
    NumberUping counter(bonus, 5);
    EXPECT_EQ(counter.getText(), "+5");
    EXPECT_EQ(counter.getName(), "");
    const HTEXTURE glyphs = ResourceManager::instance()->getFont("neuropol-13-bold")->getTexture();
    const HTEXTURE sparks = sprite("spark")->GetTexture();

    int passes = 0;
    // Larger than any real rise, so the first comparison holds and later ones measure against the
    // pass before.
    float lastRise = 1e9f;
    float y = counter.getY();
    while (!counter.isBursting() && passes < 1000) {
        ASSERT_FALSE(pass(counter));
        ++passes;
        // The pass that starts the burst is counted but not checked here, because the number is no
        // longer drawn from then on.
        if (!counter.isBursting()) {
            // The number shows, centred on the reward's x, and rises ever
            // slower.
            EXPECT_FALSE(quadsOfTexture(glyphs).empty());
            EXPECT_TRUE(quadsOfTexture(sparks).empty());
            // Screen y grows downwards, so a rise is the old y minus the new one. The comparison
            // is strict: two equal rises in a row fail.
            EXPECT_LT(y - counter.getY(), lastRise);
            lastRise = y - counter.getY();
            y = counter.getY();
        }
    }
    // The level falls below 10 after about 0.58 s; the number has risen by
    // about 90 pixels.
    EXPECT_NEAR(passes * kFrame, 0.572f, 0.008f);
    EXPECT_NEAR(counter.getY(), 400.0f - 90.0f, 0.5f);

    // The burst is under way before it can be over.
    int burning = 0;
    // One pass with sparks is enough; a single pass without any does not fail the test.
    bool sparked = false;
    while (!pass(counter) && burning < 1000) {
        ++burning;
        sparked = sparked || !quadsOfTexture(sparks).empty();
        EXPECT_TRUE(quadsOfTexture(glyphs).empty());
    }
    EXPECT_TRUE(sparked);
    // The emitter runs 0.1 s, each spark lives up to 0.3 s.
    EXPECT_GT(burning * kFrame, 0.2f);
    // 0.1 s of emission plus 0.3 s for a spark born at its end gives 0.4 s, with 0.01 s of slack.
    EXPECT_LT(burning * kFrame, 0.41f);
}

TEST_F(EffectTest, NumberUpingBurstsAtOnceWhenALongFrameTurnsTheLevelBack)
{
    AbstractEntity bonus;
    NumberUping counter(bonus, 12);
    // 0.3 s at 400 per second takes the level below 0, after which it would
    // climb back: the burst starts there.
    counter.update(0.3f);
    counter.apply();
    EXPECT_TRUE(counter.isBursting());
    EXPECT_FALSE(counter.isFinished());
}

TEST_F(EffectTest, ScaleInGrowsAndFadesOutInAboutHalfASecond)
{
    hgeSprite* flash = sprite("flash");
    // The hot spot is the middle of the 16 pixel wide quad, so scaling leaves the centre at x =
    // 196. At scale 2 the quad would span 180 to 212.
    flash->SetHotSpot(8.0f, 8.0f);
    ScaleInAppearance repair(flash, 196.0f, 20.0f);
    EXPECT_EQ(repair.getName(), "");
    int passes = 0;
    while (!pass(repair) && passes < 1000) {
        ++passes;
        EXPECT_EQ(GETA(flash->GetColor()), static_cast<DWORD>(repair.getAlpha()));
        const auto quads = quadsOf(flash);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR(boxOf(quads[0]).right - boxOf(quads[0]).left, 16.0f * repair.getScale(), 0.01f);
        EXPECT_NEAR((boxOf(quads[0]).right + boxOf(quads[0]).left) / 2.0f, 196.0f, 0.01f);
    }
    // 255 / 500 s, growing by 3 a second meanwhile.
    EXPECT_NEAR((passes + 1) * kFrame, 0.51f, 0.005f);
    EXPECT_NEAR(repair.getScale(), 1.0f + 3.0f * 0.51f, 0.02f);
    EXPECT_EQ(repair.getAlpha(), 0.0f);
    EXPECT_EQ(GETA(flash->GetColor()), 0u);
    // Finished, it stays as it is.
    repair.update(kFrame);
    EXPECT_NEAR(repair.getScale(), 1.0f + 3.0f * 0.51f, 0.02f);
}

// The exact pass counts in both fade tests, 68 and 25, depend on this step.
constexpr float kPass = 0.004f;

// The fade is observed through the sprite's colour alone, so no frame is drawn and the headless
// backend is enough.
TEST(PlanetEffectTest, FadeOutTellsItsListenerOnceInThePassItEnds)
{
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    {
        hgeSprite photo(0, 0, 0, 32, 32);
        // Starts half transparent, to show that the constructor replaces the colour with opaque
        // white instead of fading from what it finds.
        photo.SetColor(0x80FFFFFFu);
        Names names;
        FadeOutEffect fade(&photo, &names);
        EXPECT_EQ(photo.GetColor(), 0xFFFFFFFFu);
        int passes = 0;
        while (passes < 1000) {
            ++passes;
            fade.update(kPass);
            EXPECT_EQ(GETA(photo.GetColor()), static_cast<DWORD>(fade.getAlpha()));
            if (fade.getAlpha() > 0.0f) {
                EXPECT_TRUE(names.heard.empty());
                EXPECT_FALSE(fade.isFinished());
                continue;
            }
            // The alpha reaches 0 and the listener hears of it within the same update, before
            // `apply` is called.
            EXPECT_EQ(names.heard, std::vector<std::string>{"fadeouteffect"});
            break;
        }
        // 255 / 950 s.
        EXPECT_EQ(passes, 68);
        EXPECT_TRUE(fade.isFinished());
        // Further calls on a finished fade must not notify again.
        fade.apply();
        fade.update(kPass);
        EXPECT_EQ(names.heard.size(), 1u);

        // Reset on another picture, faster: it reports again at its end.
        hgeSprite other(0, 0, 0, 16, 16);
        fade.reset(&other);
        fade.setSpeed(2550.0f);
        EXPECT_EQ(other.GetColor(), 0xFFFFFFFFu);
        EXPECT_EQ(fade.getAlpha(), 255.0f);
        // Each pass now takes off 2550 * 0.004 = 10.2, and 25 of them make 255 on paper. The test
        // expects the report only on the 26th, so this boundary is sensitive to float rounding and
        // to how the end is compared.
        for (int i = 0; i < 25; ++i) {
            fade.update(kPass);
        }
        EXPECT_EQ(names.heard.size(), 1u);
        fade.update(kPass);
        EXPECT_EQ(names.heard.size(), 2u);
        EXPECT_EQ(GETA(other.GetColor()), 0u);
    }
    hge->Release();
}

TEST(PlanetEffectTest, FadeInRaisesTheAlphaFromTransparent)
{
    hgetest::selectBackend(hgetest::Backend::Headless);
    HGE* hge = hgeCreate(HGE_VERSION);
    {
        hgeSprite planet(0, 0, 0, 32, 32);
        FadeInEffect fade(&planet);
        EXPECT_EQ(planet.GetColor(), 0x00FFFFFFu);
        int passes = 0;
        while (!fade.isFinished() && passes < 1000) {
            fade.update(kPass);
            ++passes;
            // Only the alpha may move; the colour channels stay white throughout.
            EXPECT_EQ(planet.GetColor() & 0xFFFFFFu, 0xFFFFFFu);
        }
        // The same 3.8 a pass as the fade out: 254.6 after 67 passes, and the 68th must stop at
        // exactly 255 without wrapping round.
        EXPECT_EQ(passes, 68);
        EXPECT_EQ(planet.GetColor(), 0xFFFFFFFFu);
        // Resetting on the same sprite takes it from opaque back to transparent and clears the
        // finished state.
        fade.reset(&planet);
        EXPECT_EQ(planet.GetColor(), 0x00FFFFFFu);
        EXPECT_FALSE(fade.isFinished());
    }
    // The inner block has already destroyed the sprite, so it does not outlive this reference to
    // the engine.
    hge->Release();
}

}  // namespace
