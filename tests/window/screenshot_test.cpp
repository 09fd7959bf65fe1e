// A scene that moves with the random numbers and the frame time comes out
// the same to the byte when both are pinned (HGE_SEED, HGE_FIXED_DT), which
// is what lets a picture of the game be compared with a reference.
#include "window_support.h"

#include <cmath>
#include <cstdlib>

using namespace windowtest;

namespace {

std::vector<unsigned char> gradientPng(int size) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned char edge = (x == 0 || y == 0 || x == size - 1 || y == size - 1) ? 0 : 255;
            pixels.insert(pixels.end(), {static_cast<unsigned char>(x * 255 / (size - 1)),
                                         static_cast<unsigned char>(y * 255 / (size - 1)), 128,
                                         edge});
        }
    }
    std::vector<unsigned char> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int length) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            out->insert(out->end(), static_cast<unsigned char*>(data),
                        static_cast<unsigned char*>(data) + length);
        },
        &png, size, size, 4, pixels.data(), size * 4);
    return png;
}

struct Sprite {
    float x, y, speed, angle, spin;
    DWORD color;
    int blend;
};

// Runs the scene for a few frames and returns the PNG of the last one.
std::vector<unsigned char> sceneShot(const char* seed) {
    // The game seeds with 0, which takes HGE_SEED when it is set.
    setenv("HGE_SEED", seed, 1);
    setenv("HGE_FIXED_DT", "0.02", 1);
    std::vector<unsigned char> bytes;
    {
        WindowEngine engine;
        unsetenv("HGE_FIXED_DT");  // read as the engine is made
        EXPECT_TRUE(engine.open()) << engine.error();
        if (!engine.open()) {
            unsetenv("HGE_SEED");
            return bytes;
        }
        HGE* hge = engine.hge();
        std::vector<unsigned char> png = gradientPng(16);
        HTEXTURE tex = hge->Texture_Load(reinterpret_cast<const char*>(png.data()), DWORD(png.size()));
        EXPECT_NE(tex, 0u);

        hge->Random_Seed(0);
        unsetenv("HGE_SEED");
        const int blends[] = {BLEND_DEFAULT, BLEND_ALPHAADD, BLEND_COLORADD | BLEND_ALPHABLEND,
                              BLEND_DEFAULT_Z};
        std::vector<Sprite> sprites;
        for (int i = 0; i < 12; ++i) {
            sprites.push_back({hge->Random_Float(20, 300), hge->Random_Float(20, 220),
                               hge->Random_Float(-80, 80), hge->Random_Float(0, 6.28f),
                               hge->Random_Float(-3, 3),
                               ARGB(hge->Random_Int(128, 255), hge->Random_Int(0, 255),
                                    hge->Random_Int(0, 255), hge->Random_Int(0, 255)),
                               blends[i % 4]});
        }
        auto move = [&](HGE* hge) {
            float dt = hge->Timer_GetDelta();
            for (Sprite& s : sprites) {
                s.x += s.speed * dt;
                s.angle += s.spin * dt;
            }
        };
        auto draw = [&](HGE* hge) {
            hge->Gfx_Clear(ARGB(255, 10, 20, 30));
            for (const Sprite& s : sprites) {
                hgeQuad q = makeQuad(0, 0, 0, 0, s.color, tex, s.blend);
                const float cx[4] = {-24, 24, 24, -24}, cy[4] = {-16, -16, 16, 16};
                float c = std::cos(s.angle), sn = std::sin(s.angle);
                for (int k = 0; k < 4; ++k) {
                    q.v[k].x = s.x + cx[k] * c - cy[k] * sn;
                    q.v[k].y = s.y + cx[k] * sn + cy[k] * c;
                }
                hge->Gfx_RenderQuad(&q);
            }
            hge->Gfx_RenderLine(0, 5, 320, 235, ARGB(255, 255, 255, 255));
        };
        std::string path = tempPath(std::string("window_scene_") + seed + ".png");
        EXPECT_TRUE(engine.run(4, draw, path, move));
        bytes = readFile(path);
        std::remove(path.c_str());
    }
    return bytes;
}

}  // namespace

TEST(WindowScreenshot, PinnedSeedAndFrameTimeGiveTheSamePictureTwice) {
    std::vector<unsigned char> first = sceneShot("1234");
    std::vector<unsigned char> second = sceneShot("1234");
    std::vector<unsigned char> other = sceneShot("4321");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two runs of the same scene differ";
    // And the picture does show the scene: another seed moves it.
    EXPECT_FALSE(first == other);
}
