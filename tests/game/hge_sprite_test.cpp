/*
 * Draws sprites in the headless scene and reads the recorded quads back to check their corners,
 * texels, colours and blend mode. Corners are numbered clockwise from the top left, so 0 and 2 are
 * opposite and fix an upright rectangle between them. calls() lists the quads in drawing order,
 * which is why a test's first Render is read at index 0. Textures come from the fixture, which
 * frees them at tear-down.
 */
#include "hge_support.h"

#include "hge/hgesprite.h"

#include <numbers>

namespace {

using SpriteTest = HgeHelperTest;

// The tolerance is absolute because turned corners are worked out from a float pi and do not land
// exactly on whole pixels.
void expectCorner(const hgetest::DrawCall& call, int corner, float x, float y)
{
    SCOPED_TRACE(corner);
    EXPECT_NEAR(call.v[corner].x, x, 1e-4f);
    EXPECT_NEAR(call.v[corner].y, y, 1e-4f);
}

void expectTexel(const hgetest::DrawCall& call, int corner, float tx, float ty)
{
    SCOPED_TRACE(corner);
    EXPECT_FLOAT_EQ(call.v[corner].tx, tx);
    EXPECT_FLOAT_EQ(call.v[corner].ty, ty);
}

TEST_F(SpriteTest, NewSpriteCoversItsRegionInWhiteWithDefaultBlend)
{
    const HTEXTURE texture = makeTexture(256, 128);
    hgeSprite sprite(texture, 32, 16, 64, 32);
    sprite.Render(0, 0);

    ASSERT_EQ(calls().size(), 1u);
    const hgetest::DrawCall& call = calls()[0];
    EXPECT_EQ(call.tex, texture);
    EXPECT_EQ(call.blend, BLEND_DEFAULT);
    for (const hgeVertex& v : call.v) {
        EXPECT_EQ(v.col, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(v.z, 0.5f);
    }
    // Texels are fractions of the texture size: 32 / 256 = 0.125 and (32 + 64) / 256 = 0.375
    // across, 16 / 128 = 0.125 and (16 + 32) / 128 = 0.375 down.
    expectTexel(call, 0, 0.125f, 0.125f);
    expectTexel(call, 1, 0.375f, 0.125f);
    expectTexel(call, 2, 0.375f, 0.375f);
    expectTexel(call, 3, 0.125f, 0.375f);
}

TEST_F(SpriteTest, RenderPlacesHotSpotAndStretchIgnoresIt)
{
    hgeSprite sprite(makeTexture(64, 64), 0, 0, 20, 10);
    sprite.SetHotSpot(5, 4);
    sprite.Render(100, 50);
    sprite.RenderStretch(1, 2, 31, 42);

    ASSERT_EQ(calls().size(), 2u);
    // The hot spot lands on the given point, so the corner is 100 - 5, 50 - 4, and the 20 by 10
    // size leads to 115, 56.
    expectCorner(calls()[0], 0, 95, 46);
    expectCorner(calls()[0], 2, 115, 56);
    expectCorner(calls()[1], 0, 1, 2);
    expectCorner(calls()[1], 1, 31, 2);
    expectCorner(calls()[1], 2, 31, 42);
    expectCorner(calls()[1], 3, 1, 42);
}

TEST_F(SpriteTest, RenderExWithZeroVerticalScaleScalesBothAxesAndTurnsAboutHotSpot)
{
    hgeSprite sprite(makeTexture(64, 64), 0, 0, 64, 32);
    sprite.SetHotSpot(32, 16);
    sprite.RenderEx(100, 200, 0, 2, 0);
    sprite.RenderEx(100, 200, std::numbers::pi_v<float> / 2, 2, 0);

    ASSERT_EQ(calls().size(), 2u);
    // A vertical scale of 0 takes over the horizontal 2: the hot spot offsets 32 and 16 become 64
    // and 32, so the corner is 100 - 64, 200 - 32.
    expectCorner(calls()[0], 0, 36, 168);
    expectCorner(calls()[0], 2, 164, 232);
    // A quarter turn clockwise: the top-left corner goes to the top right.
    expectCorner(calls()[1], 0, 132, 136);
    // The top-right offset (64, -32) turns into (32, 64), with y growing downwards.
    expectCorner(calls()[1], 1, 132, 264);
    expectCorner(calls()[1], 2, 68, 264);
    expectCorner(calls()[1], 3, 68, 136);
}

TEST_F(SpriteTest, SetColorPaintsOneCornerOrAll)
{
    // Nothing is drawn here, so the sprite needs no texture.
    hgeSprite sprite(0, 0, 0, 1, 1);
    sprite.SetColor(0x80112233);
    sprite.SetColor(0xFF00FF00, 2);
    EXPECT_EQ(sprite.GetColor(0), 0x80112233u);
    EXPECT_EQ(sprite.GetColor(1), 0x80112233u);
    EXPECT_EQ(sprite.GetColor(2), 0xFF00FF00u);
    EXPECT_EQ(sprite.GetColor(3), 0x80112233u);
}

TEST_F(SpriteTest, FlipSwapsTextureCornersAndMirrorsHotSpotWithThePicture)
{
    hgeSprite sprite(makeTexture(100, 100), 10, 20, 40, 30);
    sprite.SetHotSpot(10, 5);
    sprite.SetFlip(true, false, true);

    float hx, hy;
    sprite.GetHotSpot(&hx, &hy);
    // The third argument mirrors the hot spot too: 40 - 10 = 30 in the 40 wide region.
    EXPECT_FLOAT_EQ(hx, 30);
    EXPECT_FLOAT_EQ(hy, 5);

    // Flipping y as well must not undo the x mirroring.
    sprite.SetFlip(true, true, true);
    sprite.GetHotSpot(&hx, &hy);
    EXPECT_FLOAT_EQ(hx, 30);
    EXPECT_FLOAT_EQ(hy, 25);

    sprite.Render(0, 0);
    // With both flips, corner 0 shows the region's bottom right: (10 + 40) / 100 and (20 + 30) /
    // 100.
    expectTexel(calls()[0], 0, 0.5f, 0.5f);
    expectTexel(calls()[0], 2, 0.1f, 0.2f);

    sprite.SetFlip(false, false, false);
    sprite.GetHotSpot(&hx, &hy);
    EXPECT_FLOAT_EQ(hx, 10);
    EXPECT_FLOAT_EQ(hy, 5);
}

TEST_F(SpriteTest, SetTextureRectKeepsTheFlips)
{
    hgeSprite sprite(makeTexture(100, 100), 0, 0, 10, 10);
    sprite.SetFlip(true, false);
    sprite.SetTextureRect(50, 60, 20, 40);
    sprite.Render(0, 0);

    bool fx, fy;
    sprite.GetFlip(&fx, &fy);
    EXPECT_TRUE(fx);
    EXPECT_FALSE(fy);
    EXPECT_FLOAT_EQ(sprite.GetWidth(), 20);
    EXPECT_FLOAT_EQ(sprite.GetHeight(), 40);
    // The new region spans 0.5 to 0.7 across, and the kept x flip puts 0.7 on the left.
    expectTexel(calls()[0], 0, 0.7f, 0.6f);
    expectTexel(calls()[0], 1, 0.5f, 0.6f);
    expectTexel(calls()[0], 2, 0.5f, 1.0f);
}

TEST_F(SpriteTest, CopyIsIndependentAndOutlivesTheOriginal)
{
    auto* original = new hgeSprite(makeTexture(32, 32), 0, 0, 8, 8);
    original->SetHotSpot(4, 4);
    hgeSprite copy(*original);
    // Changed after copying, so shared colour data would show up in the copy.
    original->SetColor(0xFF000000);
    delete original;

    EXPECT_EQ(copy.GetColor(), 0xFFFFFFFFu);
    copy.Render(10, 10);
    ASSERT_EQ(calls().size(), 1u);
    // 10 - 4 = 6 shows that the hot spot was copied as well.
    expectCorner(calls()[0], 0, 6, 6);
}

}  // namespace
