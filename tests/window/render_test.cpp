// What the OpenGL renderer puts on the screen, read back through snapshots:
// the blend modes against colours worked out by hand, untextured quads,
// lines, clipping, and the letter-boxed full screen.
#include "window_support.h"

#include <cstdlib>

using namespace windowtest;

namespace {

const DWORD kBackground = ARGB(255, 40, 80, 160);

struct BlendCase {
    int blend;
    std::array<int, 3> expected;
};

// Texel (200, 100, 50) at alpha 128 under vertex colour (128, 255, 64) at
// alpha 204, over the background (40, 80, 160). The drawn alpha is
// 128/255 * 204/255 = 0.4016 in every mode.
//   colour multiply: texel * vertex = (100.4, 100, 12.5)
//   colour add:      texel + vertex, saturated = (255, 255, 114)
//   additive alpha:  background + colour * 0.4016
//   alpha blend:     colour * 0.4016 + background * 0.5984
const BlendCase kBlendCases[] = {
    {BLEND_COLORMUL | BLEND_ALPHAADD, {80, 120, 165}},
    {BLEND_COLORADD | BLEND_ALPHAADD, {142, 182, 206}},
    {BLEND_COLORMUL | BLEND_ALPHABLEND, {64, 88, 101}},
    {BLEND_COLORADD | BLEND_ALPHABLEND, {126, 150, 142}},
    {BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE, {64, 88, 101}},
    {BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE, {126, 150, 142}},
};

}  // namespace

TEST(WindowRender, BlendModesUntexturedQuadsAndLinesGiveTheWorkedOutColours) {
    WindowEngine engine;
    ASSERT_TRUE(engine.open()) << engine.error();
    std::vector<unsigned char> png = solidPng(8, 8, {200, 100, 50, 128});
    HTEXTURE tex = engine.hge()->Texture_Load(reinterpret_cast<const char*>(png.data()),
                                              DWORD(png.size()));
    ASSERT_NE(tex, 0u);

    Picture picture;
    ASSERT_TRUE(engine.render(
        [&](HGE* hge) {
            hge->Gfx_Clear(kBackground);
            float x = 10;
            for (const BlendCase& c : kBlendCases) {
                hgeQuad q = makeQuad(x, 10, 40, 40, ARGB(204, 128, 255, 64), tex, c.blend);
                hge->Gfx_RenderQuad(&q);
                x += 50;
            }
            // Untextured: the vertex colour alone, blended the same ways.
            hgeQuad half = makeQuad(10, 60, 40, 40, ARGB(128, 255, 0, 0), 0, BLEND_DEFAULT);
            hge->Gfx_RenderQuad(&half);
            hgeQuad add = makeQuad(60, 60, 40, 40, ARGB(255, 0, 100, 0), 0, BLEND_ALPHAADD);
            hge->Gfx_RenderQuad(&add);
            hge->Gfx_RenderLine(10, 120, 110, 120, ARGB(255, 255, 255, 0));
            // A batch of lines, each in its own colour, then a quad again.
            const hgeVertex batch[4] = {{10, 130, 0.5f, ARGB(255, 0, 255, 255), 0, 0},
                                        {110, 130, 0.5f, ARGB(255, 0, 255, 255), 0, 0},
                                        {10, 140, 0.5f, ARGB(255, 255, 0, 255), 0, 0},
                                        {110, 140, 0.5f, ARGB(255, 255, 0, 255), 0, 0}};
            hge->Gfx_RenderLines(batch, 2);
            hgeQuad after = makeQuad(10, 150, 20, 20, ARGB(255, 255, 0, 0), 0, BLEND_DEFAULT);
            hge->Gfx_RenderQuad(&after);
        },
        picture, "window_blend.png"));

    ASSERT_EQ(picture.width, 320);
    ASSERT_EQ(picture.height, 240);
    int x = 30;
    for (const BlendCase& c : kBlendCases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend);
        EXPECT_TRUE(colourNear(picture, x, 30, c.expected));
        // The quad covers exactly its rectangle.
        EXPECT_TRUE(colourNear(picture, x - 20, 10, c.expected));
        EXPECT_TRUE(colourNear(picture, x + 19, 49, c.expected));
        EXPECT_TRUE(colourNear(picture, x - 21, 30, {40, 80, 160}));
        EXPECT_TRUE(colourNear(picture, x, 50, {40, 80, 160}));
        x += 50;
    }
    // 255 * 0.502 + 40 * 0.498, 80 * 0.498, 160 * 0.498
    EXPECT_TRUE(colourNear(picture, 30, 80, {148, 40, 80}));
    EXPECT_TRUE(colourNear(picture, 80, 80, {40, 180, 160}));
    // A line on whole coordinates lights that very row.
    EXPECT_TRUE(colourNear(picture, 60, 120, {255, 255, 0}));
    EXPECT_TRUE(colourNear(picture, 60, 119, {40, 80, 160}));
    EXPECT_TRUE(colourNear(picture, 60, 121, {40, 80, 160}));
    EXPECT_TRUE(colourNear(picture, 60, 130, {0, 255, 255}));
    EXPECT_TRUE(colourNear(picture, 60, 131, {40, 80, 160}));
    EXPECT_TRUE(colourNear(picture, 60, 140, {255, 0, 255}));
    EXPECT_TRUE(colourNear(picture, 60, 139, {40, 80, 160}));
    EXPECT_TRUE(colourNear(picture, 20, 160, {255, 0, 0})) << "a quad after the line batch";
}

TEST(WindowRender, InterleavedTexturesEachDrawTheirOwn) {
    // Several textures stay bound at once; with fewer units than textures in
    // play, the batch has to be drawn before a unit is taken over. Both the
    // one-unit and the several-unit ways are checked.
    for (const char* units : {"1", "2", "4"}) {
        SCOPED_TRACE(testing::Message() << units << " texture units");
        setenv("HGE_GL_TEXTURE_UNITS", units, 1);
        WindowEngine engine;
        unsetenv("HGE_GL_TEXTURE_UNITS");
        ASSERT_TRUE(engine.open()) << engine.error();
        const std::array<unsigned char, 4> colours[] = {
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
        std::vector<HTEXTURE> textures;
        for (const auto& colour : colours) {
            std::vector<unsigned char> png = solidPng(4, 4, colour);
            textures.push_back(engine.hge()->Texture_Load(reinterpret_cast<const char*>(png.data()),
                                                          DWORD(png.size())));
        }
        Picture picture;
        ASSERT_TRUE(engine.render(
            [&](HGE* hge) {
                hge->Gfx_Clear(ARGB(255, 0, 0, 0));
                // The order 0 1 2 0 3 1 2 3 ... keeps every unit busy.
                for (int i = 0; i < 24; ++i) {
                    int t = (i * 5 + i / 4) % 4;
                    int blend = i % 3 == 0 ? BLEND_ALPHAADD : BLEND_DEFAULT;
                    hgeQuad q = makeQuad(float(i % 8) * 40, float(i / 8) * 40, 30, 30,
                                         ARGB(255, 255, 255, 255), textures[t], blend);
                    hge->Gfx_RenderQuad(&q);
                }
            },
            picture, "window_units.png"));
        for (int i = 0; i < 24; ++i) {
            const auto& c = colours[(i * 5 + i / 4) % 4];
            EXPECT_TRUE(colourNear(picture, (i % 8) * 40 + 15, (i / 8) * 40 + 15, {c[0], c[1], c[2]}))
                << "quad " << i;
        }
    }
}

TEST(WindowRender, ClippingCutsQuadsAndClearsAtTheRectangle) {
    WindowEngine engine;
    ASSERT_TRUE(engine.open()) << engine.error();
    Picture picture;
    ASSERT_TRUE(engine.render(
        [](HGE* hge) {
            hge->Gfx_Clear(kBackground);
            hge->Gfx_SetClipping(100, 100, 20, 30);
            hgeQuad green = makeQuad(90, 90, 50, 60, ARGB(255, 0, 255, 0), 0, BLEND_DEFAULT);
            hge->Gfx_RenderQuad(&green);
            // A clear keeps inside the clip rectangle too.
            hge->Gfx_SetClipping(200, 20, 10, 10);
            hge->Gfx_Clear(ARGB(255, 255, 0, 0));
            // Width 0: clipping off again.
            hge->Gfx_SetClipping(0, 0, 0, 0);
            hgeQuad white = makeQuad(290, 200, 20, 20, ARGB(255, 255, 255, 255), 0, BLEND_DEFAULT);
            hge->Gfx_RenderQuad(&white);
        },
        picture, "window_clip.png"));

    const std::array<int, 3> background{40, 80, 160};
    EXPECT_TRUE(colourNear(picture, 100, 100, {0, 255, 0}));
    EXPECT_TRUE(colourNear(picture, 119, 129, {0, 255, 0}));
    EXPECT_TRUE(colourNear(picture, 99, 110, background));
    EXPECT_TRUE(colourNear(picture, 110, 99, background));
    EXPECT_TRUE(colourNear(picture, 120, 110, background));
    EXPECT_TRUE(colourNear(picture, 110, 130, background));
    EXPECT_TRUE(colourNear(picture, 205, 25, {255, 0, 0}));
    EXPECT_TRUE(colourNear(picture, 211, 25, background));
    EXPECT_TRUE(colourNear(picture, 300, 210, {255, 255, 255}));
}

TEST(WindowRender, FullScreenSnapshotsAndMouseStayInLogicalPixels) {
    // The screen (Xvfb's, say 1280x1024) is not 4:3 like the logical one:
    // the picture is scaled into bars, and both the snapshot and the mouse
    // still speak logical pixels, before and after going back to a window.
    WindowEngine engine(320, 240, false);
    ASSERT_TRUE(engine.open()) << engine.error();
    HGE* hge = engine.hge();
    auto draw = [](HGE* hge) {
        hge->Gfx_Clear(kBackground);
        hgeQuad q = makeQuad(100, 50, 60, 40, ARGB(255, 255, 255, 0), 0, BLEND_DEFAULT);
        hge->Gfx_RenderQuad(&q);
    };
    for (bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "windowed" : "full screen");
        hge->System_SetState(HGE_WINDOWED, windowed);
        Picture picture;
        ASSERT_TRUE(engine.render(draw, picture, "window_fullscreen.png"));
        ASSERT_EQ(picture.width, 320);
        ASSERT_EQ(picture.height, 240);
        EXPECT_TRUE(colourNear(picture, 101, 51, {255, 255, 0}));
        EXPECT_TRUE(colourNear(picture, 158, 88, {255, 255, 0}));
        EXPECT_TRUE(colourNear(picture, 97, 70, {40, 80, 160}));
        EXPECT_TRUE(colourNear(picture, 130, 93, {40, 80, 160}));
        EXPECT_TRUE(colourNear(picture, 1, 1, {40, 80, 160}));
        EXPECT_TRUE(colourNear(picture, 318, 238, {40, 80, 160}));

        // The pointer put somewhere comes back as a move to that place.
        // The X server may answer the warp a few frames late on a busy
        // machine: wait for it a while rather than a fixed three frames.
        std::vector<hgeInputEvent> moves;
        int frame = 0;
        for (int attempt = 0; attempt < 40 && moves.empty(); ++attempt) {
            engine.run(3, {}, "", [&](HGE* hge) {
                hgeInputEvent event;
                while (hge->Input_GetEvent(&event))
                    if (event.type == INPUT_MOUSEMOVE && frame > 0) moves.push_back(event);
                if (frame++ == 0) hge->Input_SetMousePos(200, 60);
            });
        }
        ASSERT_FALSE(moves.empty());
        EXPECT_NEAR(moves.back().x, 200, 1.0);
        EXPECT_NEAR(moves.back().y, 60, 1.0);
    }
}
