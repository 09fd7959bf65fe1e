/*
 * Draws a few frames on the headless back-end and checks them in two ways: as the recorded list of
 * draw calls, and as PNG snapshots read back into pixels. Each test sets a frame limit, initiates
 * a small screen, puts its drawing into the shared frame body and calls System_Start. The bodies
 * return false, so it is the frame limit that ends the loop. Scripts that ask for snapshots have
 * to be in place before the loop starts.
 */
#include "core_support.h"

#include <stb_image.h>

#include <cstdlib>
#include <vector>

namespace {

using CoreRender = coretest::HeadlessTest;

// The corners run clockwise on the screen from the top left, with texture coordinates from 0 to 1,
// so a texture covers the quad exactly once whatever its size. v[2] is therefore the bottom right
// corner.
hgeQuad makeQuad(float x0, float y0, float x1, float y1, DWORD color, HTEXTURE tex = 0,
                 int blend = BLEND_DEFAULT) {
    hgeQuad quad{};
    const float corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x1, y1, 1, 1}, {x0, y1, 0, 1}};
    for (int i = 0; i < 4; ++i) quad.v[i] = {corners[i][0], corners[i][1], 0.5f, color, corners[i][2], corners[i][3]};
    quad.tex = tex;
    quad.blend = blend;
    return quad;
}

TEST_F(CoreRender, DrawCallsOfTheLastFrameWithTheirClipRectangles) {
    // Frame 0 makes eight calls and frame 1 seven, so the size check after the loop fails if calls
    // of the earlier frame are kept.
    hgetest::setFrameLimit(2);
    initiate(64, 48);
    hgeQuad quad = makeQuad(0, 0, 10, 10, 0xFFFFFFFF, 0, BLEND_COLORADD);
    int frame = 0;
    coretest::frameBody() = [&] {
        hge->Gfx_BeginScene();
        hge->Gfx_Clear(0);
        if (frame++ == 0) hge->Gfx_RenderQuad(&quad);  // not seen: an earlier frame
        // From y 5 the rectangle would reach 105 on a screen 48 high, so 48 - 5 = 43 rows remain.
        // Across it ends at 30, inside the screen, and keeps its width of 20.
        hge->Gfx_SetClipping(10, 5, 20, 100);          // reaches below the screen
        hge->Gfx_RenderQuad(&quad);
        hge->Gfx_SetClipping();
        hgeTriple triple{};
        hge->Gfx_RenderTriple(&triple);
        hge->Gfx_RenderLine(1, 2, 3, 4, 0xFF00FF00);
        hgeVertex strip[8] = {};
        hge->Gfx_RenderQuads(strip, 2, 0, BLEND_DEFAULT);
        const hgeVertex lines[4] = {{5, 6, 0.5f, 0xFF0000FF, 0, 0}, {7, 8, 0.5f, 0xFF0000FF, 0, 0},
                                    {9, 10, 0.5f, 0x80FF0000, 0, 0}, {11, 12, 0.5f, 0x80FF0000, 0, 0}};
        hge->Gfx_RenderLines(lines, 2);
        hge->Gfx_RenderLines(lines, 0);
        hge->Gfx_EndScene();
        return false;
    };
    hge->System_Start();

    const std::vector<hgetest::DrawCall>& calls = hgetest::drawCalls();
    // One quad, one triple, one line, two quads from the batch of eight vertices and two lines
    // from the batch of four; the batch of zero lines adds nothing.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].kind, hgetest::DrawCall::Quad);
    EXPECT_EQ(calls[0].blend, BLEND_COLORADD);
    EXPECT_EQ(calls[0].v[2].x, 10);
    EXPECT_TRUE(calls[0].clipped);
    EXPECT_EQ(calls[0].clipX, 10);
    EXPECT_EQ(calls[0].clipY, 5);
    EXPECT_EQ(calls[0].clipW, 20);
    EXPECT_EQ(calls[0].clipH, 43) << "clipped to the screen";
    EXPECT_EQ(calls[1].kind, hgetest::DrawCall::Triple);
    EXPECT_FALSE(calls[1].clipped);
    EXPECT_EQ(calls[2].kind, hgetest::DrawCall::Line);
    EXPECT_EQ(calls[2].v[1].y, 4);
    EXPECT_EQ(calls[2].v[0].col, 0xFF00FF00u);
    EXPECT_EQ(calls[3].kind, hgetest::DrawCall::Quad);
    EXPECT_EQ(calls[4].kind, hgetest::DrawCall::Quad);
    // A line batch is recorded line by line.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[5 + i].kind, hgetest::DrawCall::Line);
        // The batch's coordinates count up from 5, four to a line: the first line starts at x 5
        // and ends at y 8, the second starts at 9 and ends at 12.
        EXPECT_EQ(calls[5 + i].v[0].x, 5 + 4 * i);
        EXPECT_EQ(calls[5 + i].v[1].y, 8 + 4 * i);
        EXPECT_EQ(calls[5 + i].v[1].col, i == 0 ? 0xFF0000FFu : 0x80FF0000u);
    }
}

TEST_F(CoreRender, BeginSceneSwitchesClippingOff) {
    // It takes two frames: the rectangle set at the end of frame 0 would clip the quad of frame 1,
    // which is the one looked at.
    hgetest::setFrameLimit(2);
    initiate(64, 48);
    hgeQuad quad = makeQuad(0, 0, 4, 4, 0xFFFFFFFF);
    coretest::frameBody() = [&] {
        hge->Gfx_BeginScene();
        hge->Gfx_RenderQuad(&quad);
        hge->Gfx_SetClipping(1, 1, 2, 2);  // left on at the end of the frame
        hge->Gfx_EndScene();
        return false;
    };
    hge->System_Start();
    ASSERT_EQ(hgetest::drawCalls().size(), 1u);
    EXPECT_FALSE(hgetest::drawCalls()[0].clipped);
}

// The RGB of a pixel of a PNG.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Rows follow each other without gaps, three bytes to a pixel: at width 64, pixel (4, 1)
    // starts at byte (64 + 4) * 3 = 204. The position must lie inside a picture that was read.
    // Alpha is set to 255 because rgb holds none.
    DWORD at(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return ARGB(255, p[0], p[1], p[2]);
    }
};

Picture readPng(const std::string& path) {
    Picture picture;
    int channels = 0;
    // The last argument asks for three channels whatever the file has, which the copy below relies
    // on; channels just receives the file's own number. If reading fails, rgb stays empty.
    unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (pixels) {
        picture.rgb.assign(pixels, pixels + picture.width * picture.height * 3);
        stbi_image_free(pixels);
    }
    return picture;
}

// A 2x2 texture: red, green / blue, half-transparent white.
HTEXTURE checkerTexture(HGE* hge) {
    const unsigned char rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    std::vector<unsigned char> png = coretest::encodePng(rgba, 2, 2);
    return hge->Texture_Load(reinterpret_cast<const char*>(png.data()), static_cast<DWORD>(png.size()));
}

TEST_F(CoreRender, SnapshotRasterisesTheRecordedFrame) {
    coretest::ScratchDir dir;
    hgetest::setFrameLimit(1);
    initiate(64, 48);
    HTEXTURE checker = checkerTexture(hge);
    ASSERT_NE(checker, 0u);
    std::string error;
    // Frame 0 is the one frame of this run, and the script line has it written to the file.
    ASSERT_TRUE(hgetest::loadInputScript("0 snapshot " + dir.file("frame.png"), error)) << error;

    const DWORD blue = ARGB(255, 0, 0, 255);
    hgeQuad red = makeQuad(0, 0, 8, 8, ARGB(255, 255, 0, 0));
    // Alpha 128 of 255 gives green 128 and leaves 127 of the blue below.
    hgeQuad halfGreen = makeQuad(8, 0, 16, 8, ARGB(128, 0, 255, 0));
    hgeQuad addRed = makeQuad(16, 0, 24, 8, ARGB(255, 255, 0, 0), 0, BLEND_ALPHAADD | BLEND_COLORMUL);
    hgeQuad clipped = makeQuad(24, 0, 40, 8, ARGB(255, 255, 255, 0));
    // Two texels over 16 pixels are 8 pixels each, so the points checked at 4 and 12 lie near the
    // middle of a texel, away from its neighbours. The tinted quad repeats this 16 pixels to the
    // right.
    hgeQuad textured = makeQuad(0, 16, 16, 32, ARGB(255, 255, 255, 255), checker);
    hgeQuad tinted = makeQuad(16, 16, 32, 32, ARGB(255, 0, 255, 255), checker);
    coretest::frameBody() = [&] {
        hge->Gfx_BeginScene();
        hge->Gfx_Clear(blue);
        hge->Gfx_RenderQuad(&red);
        hge->Gfx_RenderQuad(&halfGreen);
        hge->Gfx_RenderQuad(&addRed);
        hge->Gfx_SetClipping(24, 0, 8, 48);
        hge->Gfx_RenderQuad(&clipped);
        hge->Gfx_SetClipping();
        hge->Gfx_RenderQuad(&textured);
        hge->Gfx_RenderQuad(&tinted);
        // A y of 40.5 is the middle of pixel row 40, so there is no doubt which row the line
        // fills.
        hge->Gfx_RenderLine(0, 40.5f, 64, 40.5f, ARGB(255, 255, 255, 255));
        hge->Gfx_EndScene();
        return false;
    };
    hge->System_Start();

    Picture picture = readPng(dir.file("frame.png"));
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 48);
    struct Expected {
        int x, y;
        DWORD color;
        const char* what;
    };
    // Pixel (15, 7) lies where two triangles making up the quad would meet; blended twice, it
    // would come out near green 192 and blue 63 instead of 128 and 127.
    const Expected expected[] = {
        {4, 4, ARGB(255, 255, 0, 0), "opaque red quad"},
        {0, 0, ARGB(255, 255, 0, 0), "its top-left corner pixel"},
        {8, 4, ARGB(255, 0, 128, 127), "half-transparent green over blue"},
        {15, 7, ARGB(255, 0, 128, 127), "blended once along the diagonal"},
        {20, 4, ARGB(255, 255, 0, 255), "additive red onto blue"},
        {28, 4, ARGB(255, 255, 255, 0), "inside the clip rectangle"},
        {36, 4, blue, "outside the clip rectangle"},
        {4, 20, ARGB(255, 255, 0, 0), "texel 0,0"},
        {12, 20, ARGB(255, 0, 255, 0), "texel 1,0"},
        {4, 28, ARGB(255, 0, 0, 255), "texel 0,1"},
        {12, 28, ARGB(255, 128, 128, 255), "half-transparent white texel"},
        {20, 20, ARGB(255, 0, 0, 0), "red texel times cyan"},
        {28, 20, ARGB(255, 0, 255, 0), "green texel times cyan"},
        {50, 40, ARGB(255, 255, 255, 255), "the line"},
        {50, 44, blue, "the clear colour"},
    };
    for (const Expected& e : expected) {
        DWORD got = picture.at(e.x, e.y);
        // A difference of one step leaves room for rounding in the blending.
        EXPECT_NEAR(GETR(got), GETR(e.color), 1) << e.what;
        EXPECT_NEAR(GETG(got), GETG(e.color), 1) << e.what;
        EXPECT_NEAR(GETB(got), GETB(e.color), 1) << e.what;
    }

    // The same frame through the hook after the loop.
    ASSERT_TRUE(hgetest::snapshot(dir.file("again.png")));
    EXPECT_EQ(readPng(dir.file("again.png")).rgb, picture.rgb);
}

TEST_F(CoreRender, AScriptFileRunKeepsJustTheFramesItsSnapshotsShow) {
    // A run from a script file is read only through its snapshots: frames
    // around them are kept, the others are not recorded. Frame 4 draws no
    // scene, so its snapshot shows frame 3.
    coretest::ScratchDir dir;
    dir.write("run.txt", "1 snapshot " + dir.file("one.png") + "\n4 snapshot " + dir.file("four.png") + "\n");
    ::setenv("HGE_INPUT_SCRIPT", dir.file("run.txt").c_str(), 1);
    hgetest::setFrameLimit(7);
    // The script variable must be set while the engine initiates; it is cleared right after so
    // that later tests run without it.
    initiate(64, 48);
    ::unsetenv("HGE_INPUT_SCRIPT");
    int frame = 0;
    std::vector<size_t> recorded;
    coretest::frameBody() = [&] {
        const int now = frame++;
        if (now != 4) {
            hge->Gfx_BeginScene();
            hge->Gfx_Clear(0);
            // The red value tells which frame a snapshot shows: 40 for frame 1, 120 for frame 3.
            hgeQuad quad = makeQuad(0, 0, 8, 8, ARGB(255, now * 40, 0, 0));
            hge->Gfx_RenderQuad(&quad);
            hge->Gfx_EndScene();
        }
        // Counted inside each frame, since after the loop just the state left by the last one
        // could be seen.
        recorded.push_back(hgetest::drawCalls().size());
        return false;
    };
    hge->System_Start();

    EXPECT_EQ(recorded, (std::vector<size_t>{1, 1, 0, 1, 1, 0, 0}))
        << "frames 0-1 and 3-4 are next to a snapshot; 4 keeps frame 3's calls";
    EXPECT_EQ(GETR(readPng(dir.file("one.png")).at(4, 4)), 40u);
    EXPECT_EQ(GETR(readPng(dir.file("four.png")).at(4, 4)), 120u);
}

}  // namespace
