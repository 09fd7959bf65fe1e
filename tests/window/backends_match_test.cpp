// The same scene through the OpenGL renderer (a real window) and through the
// headless back-end's software rasteriser: guichan frames land on the very
// pixels guichan names, and untextured colour-add quads show their vertex
// colour, in both.
#include "window_support.h"

#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>

#include "hgegraphics.hpp"

using namespace windowtest;

namespace {

const std::array<int, 3> kBackground{40, 80, 160};
// The framed widget: 20 x 8 at (10, 10), so its one-pixel frame is the ring
// from (9, 9) to (30, 18).
constexpr int kLeft = 9, kTop = 9, kRight = 30, kBottom = 18;

// Draws the scene on the current engine.
class Scene
{
public:
    Scene()
    {
        mTop.setOpaque(false);
        mTop.setDimension(gcn::Rectangle(0, 0, 320, 240));
        mFramed.setOpaque(false);
        mFramed.setFrameSize(1);
        mFramed.setBaseColor(gcn::Color(128, 128, 128, 255));
        mFramed.setDimension(gcn::Rectangle(10, 10, 20, 8));
        mTop.add(&mFramed);
        mGui.setGraphics(&mGraphics);
        mGui.setTop(&mTop);
    }

    void draw(HGE* hge)
    {
        hge->Gfx_Clear(ARGB(255, kBackground[0], kBackground[1], kBackground[2]));
        mGui.draw();
        hgeQuad add = makeQuad(60, 10, 20, 20, ARGB(255, 0, 100, 0), 0, BLEND_COLORADD | BLEND_ALPHABLEND);
        hge->Gfx_RenderQuad(&add);
        hgeQuad addAdd = makeQuad(90, 10, 20, 20, ARGB(255, 0, 100, 0), 0, BLEND_COLORADD | BLEND_ALPHAADD);
        hge->Gfx_RenderQuad(&addAdd);
    }

private:
    gcn::HGEGraphics mGraphics;
    gcn::Gui mGui;
    gcn::Container mTop;
    gcn::Container mFramed;
};

void expectScene(const Picture& picture)
{
    auto lit = [&](int x, int y) { return picture.at(x, y) != kBackground; };
    int ring = 0, ringLit = 0, offLit = 0;
    for (int y = kTop - 1; y <= kBottom + 1; ++y) {
        for (int x = kLeft - 1; x <= kRight + 1; ++x) {
            const bool onRing = (x >= kLeft && x <= kRight && (y == kTop || y == kBottom)) ||
                                (y >= kTop && y <= kBottom && (x == kLeft || x == kRight));
            if (onRing) {
                ++ring;
                ringLit += lit(x, y);
            } else {
                offLit += lit(x, y);
            }
        }
    }
    EXPECT_EQ(ringLit, ring) << "every pixel of the four edges";
    EXPECT_EQ(offLit, 0) << "pixels lit next to the frame, inside or out";
    // guichan's frame: shadow (base - 0x30) at the top and left, highlight
    // (base + 0x30) at the bottom and right.
    EXPECT_TRUE(colourNear(picture, 20, kTop, {80, 80, 80}));
    EXPECT_TRUE(colourNear(picture, 20, kBottom, {176, 176, 176}));
    EXPECT_TRUE(colourNear(picture, kLeft, 14, {80, 80, 80}));
    EXPECT_TRUE(colourNear(picture, kRight, 14, {176, 176, 176}));
    // Colour add without a texture: the vertex colour, alpha-blended at 255,
    // added onto the background with additive alpha.
    EXPECT_TRUE(colourNear(picture, 70, 20, {0, 100, 0}));
    EXPECT_TRUE(colourNear(picture, 100, 20, {40, 180, 160}));
}

}  // namespace

TEST(BackEndsMatch, FramesAndUntexturedColourAddInBothBackEnds)
{
    Picture window;
    {
        WindowEngine engine;
        ASSERT_TRUE(engine.open()) << engine.error();
        Scene scene;
        ASSERT_TRUE(engine.render([&](HGE* hge) { scene.draw(hge); }, window, "backends_window.png"));
    }
    {
        SCOPED_TRACE("OpenGL");
        expectScene(window);
    }

    Picture software;
    {
        hgetest::selectBackend(hgetest::Backend::Headless);
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_SetState(HGE_SCREENWIDTH, 320);
        hge->System_SetState(HGE_SCREENHEIGHT, 240);
        hge->System_SetState(HGE_USESOUND, false);
        ASSERT_TRUE(hge->System_Initiate());
        {
            Scene scene;
            hge->Gfx_BeginScene();
            scene.draw(hge);
            hge->Gfx_EndScene();
        }
        const std::string path = tempPath("backends_software.png");
        ASSERT_TRUE(hgetest::snapshot(path));
        ASSERT_TRUE(loadPicture(path, software));
        std::remove(path.c_str());
        hge->System_Shutdown();
        hge->Release();
    }
    {
        SCOPED_TRACE("software");
        expectScene(software);
    }
}
