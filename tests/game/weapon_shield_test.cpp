/*
 * Checks three short-lived effects: the ring that flashes around a shielded target, the larger
 * ring that shrinks when a shield breaks, and a small casing moved by a modifier. Each test steps
 * an object with process() and update(), then renders it into a fresh scene and reads the recorded
 * quad. Size, turn and opacity are thus checked both in the fields and in what is drawn.
 */
#include "explosion_support.h"

#include "hge/hgeanim.h"
#include "hge/hgesprite.h"
#include "modifier/movemodifier.h"
#include "weapon/shell.h"
#include "weapon/shield.h"
#include "weapon/shieldoff.h"

#include <cmath>

namespace {

using ShieldTest = ExplosionTest;

TEST_F(ShieldTest, RingIsDrawnAsWideAsItsTarget)
{
    // "shield-weapon" is 128 px wide.
    Shield shield(400.0f, 300.0f, -90.0f, 1, 64.0f);
    // A target 64 wide over a picture 128 wide gives scale 0.5. mWidth stays the width of the
    // picture, not the drawn one.
    EXPECT_FLOAT_EQ(shield.mScale, 0.5f);
    EXPECT_FLOAT_EQ(shield.mWidth, 128.0f);
    EXPECT_FLOAT_EQ(shield.mAlpha, 255.0f);
    EXPECT_FLOAT_EQ(shield.mSpeed, 700.0f);

    shield.process();
    newScene();
    shield.render();
    ASSERT_EQ(calls().size(), 1u);
    const hgetest::DrawCall& ring = calls()[0];
    EXPECT_EQ(ring.v[0].col, 0xFFFFFFFFu);
    // Turned to 270 degrees: the 64-px ring stands on its side around the
    // point; its corners lie 32 px from the centre on both axes.
    for (const hgeVertex& v : ring.v) {
        EXPECT_NEAR(std::fabs(v.x - 400.0f), 32.0f, 1e-3);
        EXPECT_NEAR(std::fabs(v.y - 300.0f), 32.0f, 1e-3);
    }
    // The corner starts at (-32, -32) from the centre; with y pointing down, a turn of 270 degrees
    // takes it to (-32, +32), which is (368, 332).
    EXPECT_NEAR(ring.v[0].x, 400.0f - 32.0f, 1e-3) << "top-left corner turned to the bottom-left";
    EXPECT_NEAR(ring.v[0].y, 300.0f + 32.0f, 1e-3);
}

TEST_F(ShieldTest, WeakerFlashesFadeMoreSlowly)
{
    struct Case
    {
        float given, alpha, fade;
    };
    // The fade speed lies on a line from 175 at alpha 0 to 700 at alpha 255. For 85, a third of
    // 255, that is 175 + 525 / 3 = 350. A negative alpha is first raised to 0.
    for (const Case c : {Case{-20.0f, 0.0f, 175.0f}, Case{0.0f, 0.0f, 175.0f}, Case{255.0f, 255.0f, 700.0f},
                         Case{85.0f, 85.0f, 350.0f}}) {
        Shield shield(0.0f, 0.0f, 0.0f, 0, 128.0f);
        shield.setAlpha(c.given);
        EXPECT_FLOAT_EQ(shield.mAlpha, c.alpha) << c.given;
        EXPECT_FLOAT_EQ(shield.mSpeed, c.fade) << c.given;
    }
    Shield shield(0.0f, 0.0f, 0.0f, 0, 128.0f);
    shield.setAlpha(0.0f);
    EXPECT_TRUE(shield.isFaded()) << "invisible from the start";
    shield.process();
    newScene();
    shield.render();
    // A ring that has faded out is still drawn, only with alpha 0; leaving it out of the scene is
    // not render()'s job.
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].v[0].col >> 24, 0u);
}

TEST_F(ShieldTest, FlashFadesToZeroAndStays)
{
    Shield shield(0.0f, 0.0f, 0.0f, 0, 128.0f);
    // 255 - 700 * 0.2 = 115. The second step would reach -25, so the value has to stop at 0.
    shield.update(0.2f);
    EXPECT_FLOAT_EQ(shield.mAlpha, 115.0f);
    EXPECT_FALSE(shield.isFaded());
    shield.update(0.2f);
    EXPECT_FLOAT_EQ(shield.mAlpha, 0.0f);
    EXPECT_TRUE(shield.isFaded());
}

TEST_F(ShieldTest, BrokenShellShrinksAndFadesWithItsSound)
{
    ShieldOff off(200.0f, 150.0f, 256.0f);
    EXPECT_FLOAT_EQ(off.mScale, 2.0f);
    EXPECT_FLOAT_EQ(off.mAngle, 90.0f);
    EXPECT_EQ(logMessages().back(), "WARNING: Can not find effect \"shield-off\"") << "the sound is asked for";
    // A hundred steps of 0.01 s make one second, in which the scale drops by 0.6, from 2.0 to 1.4.
    for (int i = 0; i < 100; ++i) {
        off.process();
        off.update(0.01f);
    }
    EXPECT_NEAR(off.mScale, 1.4f, 1e-4);
    EXPECT_NEAR(off.mAlpha, 55.0f, 1e-3);

    off.process();
    newScene();
    off.render();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].v[0].col >> 24, 55u);
    // 128 px at 1.4, turned a quarter: 179.2 px across around the point.
    float minX = 1e9f, maxX = -1e9f;
    // The quarter turn changes which vertex is leftmost, so the width is taken from the extremes
    // over the four corners.
    for (const hgeVertex& v : calls()[0].v) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    EXPECT_NEAR(maxX - minX, 179.2f, 1e-2);
    EXPECT_NEAR((maxX + minX) / 2.0f, 200.0f, 1e-2);
}

TEST_F(ShieldTest, CasingDiesWithItsLastModifier)
{
    Shell shell(30.0f, 40.0f);
    EXPECT_FLOAT_EQ(shell.mWidth, 8.0f);
    EXPECT_FLOAT_EQ(shell.mHeight, 4.0f);
    // Moving at 100 for 0.05 s covers 5, the modifier's last argument, so x goes from 30 to 35 in
    // the single update.
    shell.addModifier(new MoveModifier(&shell, 100.0f, 0.0f, 5.0f));
    shell.process();
    shell.update(0.05f);
    EXPECT_FALSE(shell.mDead);
    // The update that finishes the move leaves the casing alive; the next process() marks it dead.
    // It can still be rendered after that.
    shell.process();
    EXPECT_TRUE(shell.mDead);

    newScene();
    shell.render();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_FLOAT_EQ(calls()[0].v[0].x, 35.0f - 4.0f) << "centred on its point";
}

}  // namespace
