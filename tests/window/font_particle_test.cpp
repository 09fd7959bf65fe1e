// A line of bitmap text and a particle burst drawn by the real window
// back-end, from the font, picture and particle file that the content tools
// made for the game folder: the screenshot must show both over the black
// background, and nothing elsewhere.
#include "screen_support.h"

#include "helper/myfont.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"

namespace {

// The tests run in <build>/tests; the game folder is <build>/game.
const std::string kGame = "../game/";

bool notBlack(std::array<int, 3> p) { return p[0] > 8 || p[1] > 8 || p[2] > 8; }
bool green(std::array<int, 3> p) { return p[1] > 160 && p[0] < 40 && p[2] < 40; }
bool lit(std::array<int, 3> p) { return p[0] > 60 && p[1] > 60; }

TEST(FontParticleWindow, TextAndParticleBurstReachTheScreen)
{
    for (const char* file : {"data/fonts/neuropol-24.fnt", "data/images/particle-glow.png",
                             "data/particles/explosion-fire.psi"}) {
        ASSERT_TRUE(std::filesystem::exists(kGame + file)) << kGame + file << ": build the gamedata target first";
    }
    windowtest::WindowEngine engine(1024, 768);
    ASSERT_TRUE(engine.open()) << engine.error();
    HGE* hge = engine.hge();
    hge->Random_Seed(42);

    MyFont font(kGame + "data/fonts/neuropol-24.fnt");
    ASSERT_NE(font.getTexture(), 0u);
    font.setColor(0xFF00FF00);

    // As the resource manager sets up a particle sprite: additive, centred.
    const HTEXTURE glow = hge->Texture_Load((kGame + "data/images/particle-glow.png").c_str());
    ASSERT_NE(glow, 0u);
    hgeSprite sprite(glow, 0, 0, 32, 32);
    sprite.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
    sprite.SetHotSpot(16, 16);
    hgeParticleSystem burst((kGame + "data/particles/explosion-fire.psi").c_str(), &sprite);
    ASSERT_TRUE(burst.IsValid());
    burst.FireAt(700, 400);
    for (int i = 0; i < 4; ++i) burst.Update(0.05f);
    ASSERT_GT(burst.GetParticlesAlive(), 10);

    windowtest::Picture picture;
    const bool drawn = engine.render(
        [&](HGE* h) {
            h->Gfx_Clear(0xFF000000);
            font.render(100, 100, 0, "Zarvo \xCF\xF0\xE8\xE2\xE5\xF2 0123");  // "Privet" in code page 1251
            burst.Render();
        },
        picture, "font_particle_test.png");
    hge->Texture_Free(glow);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);

    // The text: green glyph pixels along its line, nothing below it.
    EXPECT_GT(windowtest::count(picture, 100, 100, 420, 130, green), 300);
    EXPECT_EQ(windowtest::count(picture, 100, 140, 420, 180, notBlack), 0);
    // The burst: lit pixels around its centre, none in an empty corner.
    EXPECT_GT(windowtest::count(picture, 600, 300, 800, 500, lit), 100);
    EXPECT_EQ(windowtest::count(picture, 0, 600, 200, 768, notBlack), 0);
}

}  // namespace
