// What a pilot sees at the bottom and the left of a mission, drawn with the
// shipped pictures and font: the music title stays inside its banner, and
// the backdrop's twinkles, which fill the screen's width, are hidden under
// the HUD by its backing.
#include "level_support.h"

#include "entity/entity.h"
#include "helper/myfont.h"
#include "hge/hgesprite.h"
#include "level/cosmos.h"
#include "level/titlemusic.h"
#include "level/uilevel.h"
#include "resourcemanager.h"

#include <hgetest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

namespace fs = std::filesystem;

struct Texels
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    int alphaAt(float x, float y) const
    {
        const int px = std::clamp(static_cast<int>(x), 0, width - 1);
        const int py = std::clamp(static_cast<int>(y), 0, height - 1);
        return rgba[(static_cast<std::size_t>(py) * width + px) * 4 + 3];
    }
};

Texels texelsOf(HTEXTURE texture)
{
    Texels texels;
    EXPECT_TRUE(hgetest::textureImage(texture, texels.width, texels.height, texels.rgba));
    return texels;
}

class HudBannerTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        const fs::path game = fs::path(ZARVO_GAME_DIR) / "data";
        ASSERT_TRUE(fs::exists(game / "images" / "ui-level.png")) << "build the gamedata target first";
        writeShipAndHudArt("data\\config\\level-art.xml");
        // The shipped pictures and title font in place of the stand-ins.
        const auto over = [&](const fs::path& from, const char* to) {
            fs::copy_file(from, folder().path() / to, fs::copy_options::overwrite_existing);
        };
        over(game / "images" / "ui-level.png", "data/images/ui.png");
        over(game / "images" / "ui-level-back.png", "data/images/ui-back.png");
        over(game / "images" / "back-music-text.png", "data/images/back-music.png");
        over(game / "fonts" / "neuropol-24.fnt", "data/fonts/neuropol-24.fnt");
        over(game / "fonts" / "neuropol-24.png", "data/fonts/neuropol-24.png");
        ResourceManager::instance()->load("data\\config\\level-art.xml");
    }

    // The widest title the missions' radios announce.
    static std::string widestTitle(const MyFont& font)
    {
        std::string widest;
        for (const auto& entry : fs::directory_iterator(fs::path(ZARVO_GAME_DIR) / "data" / "config" / "levels")) {
            pugi::xml_document document;
            if (!document.load_file(entry.path().c_str()))
                continue;
            for (pugi::xml_node music : document.child("root").child("musics").children("music")) {
                const std::string title = music.attribute("title").as_string();
                if (font.getStringWidth(title) > font.getStringWidth(widest))
                    widest = title;
            }
        }
        return widest;
    }
};

}  // namespace

TEST_F(HudBannerTest, TheWidestTitleStaysInsideItsBannerWhileItRests)
{
    TitleMusic banner;
    MyFont* font = ResourceManager::instance()->getFont("neuropol-24");
    const std::string title = widestTitle(*font);
    ASSERT_FALSE(title.empty()) << "no radio titles in the shipped levels";
    banner.show(title);
    const HTEXTURE backdrop = banner.getBackdrop()->getSprite()->GetTexture();
    const Texels box = texelsOf(backdrop);

    float shown = 0.0f;
    int checked = 0;
    runFrames(350, 0.01f, [&](float dt) {
        banner.process();
        banner.update(dt);
        banner.render();
        shown += dt;
        if (shown < 2.5f || shown > 3.5f)
            return;
        // At rest: the backdrop at x 0, the title centred near 515.
        const auto& drawn = calls();
        const auto boxCall = std::find_if(drawn.begin(), drawn.end(),
                                          [&](const hgetest::DrawCall& call) { return call.tex == backdrop; });
        ASSERT_NE(boxCall, drawn.end());
        const float left = boxCall->v[0].x;
        const float top = boxCall->v[0].y;
        int glyphs = 0;
        for (auto call = boxCall + 1; call != drawn.end(); ++call) {
            if (call->tex != font->getTexture())
                continue;
            ++glyphs;
            for (const hgeVertex& corner : call->v) {
                SCOPED_TRACE("glyph corner at " + std::to_string(corner.x) + "," + std::to_string(corner.y));
                ASSERT_GE(corner.x, left);
                ASSERT_LE(corner.x, left + box.width);
                ASSERT_GE(corner.y, top);
                ASSERT_LE(corner.y, top + box.height);
                // Over the banner's panel, not over its faded end or the sky.
                ASSERT_GE(box.alphaAt(corner.x - left, corner.y - top), 0x80);
            }
        }
        EXPECT_GE(glyphs, static_cast<int>(title.size()) / 2) << "the title was not drawn";
        ++checked;
    });
    EXPECT_GT(checked, 50);
}

TEST_F(HudBannerTest, TheTwinklesFillTheWidthAndTheHudBackingCoversThoseUnderItsPanels)
{
    Cosmos twinkles;
    UILevel hud;
    ResourceManager* resources = ResourceManager::instance();
    const HTEXTURE frame = resources->getSprite("ui-level")->GetTexture();
    const HTEXTURE backing = resources->getSprite("ui-level-back")->GetTexture();
    const HTEXTURE status = resources->getSprite("state-usual")->GetTexture();
    const Texels framePicture = texelsOf(frame);
    const Texels back = texelsOf(backing);
    // The frame is drawn over the bars and is see-through between its
    // outlines: by itself it would let the sky twinkle through.
    int clear = 0;
    for (int y = 0; y < framePicture.height; y += 4)
        clear += framePicture.alphaAt(40.0f, static_cast<float>(y)) < 255;
    ASSERT_GT(clear, 0);
    // The HUD's panels: what the frame picture draws in the column.
    int panelLeft = framePicture.width;
    int panelRight = -1;
    int panelTop = framePicture.height;
    int panelBottom = -1;
    for (int y = 0; y < framePicture.height; ++y) {
        for (int x = 0; x < UILevel::kColumnWidth; ++x) {
            if (framePicture.alphaAt(static_cast<float>(x), static_cast<float>(y)) == 0)
                continue;
            panelLeft = std::min(panelLeft, x);
            panelRight = std::max(panelRight, x);
            panelTop = std::min(panelTop, y);
            panelBottom = std::max(panelBottom, y);
        }
    }
    ASSERT_GE(panelRight, panelLeft) << "the frame draws nothing in the column";

    float leftmost = 1024.0f;
    float rightmost = 0.0f;
    int covered = 0;
    int twinkled = 0;
    // Long enough for most points to fall off the bottom and start again.
    runFrames(1200, 0.01f, [&](float dt) {
        twinkles.update(dt);
        hud.update(dt);
        for (const Cosmos::Point& point : twinkles.getPoints()) {
            ASSERT_GE(point.x, 0.0f);
            ASSERT_LE(point.x, 1024.0f);
            leftmost = std::min(leftmost, point.x);
            rightmost = std::max(rightmost, point.x);
        }
        // The level's order: the backdrop first, the HUD over everything.
        twinkles.render();
        hud.render();
        const auto& drawn = calls();
        const auto firstOf = [&](HTEXTURE texture) {
            return std::find_if(drawn.begin(), drawn.end(),
                                [texture](const hgetest::DrawCall& call) { return call.tex == texture; });
        };
        const auto backCall = firstOf(backing);
        const auto frameCall = firstOf(frame);
        const auto statusCall = firstOf(status);
        ASSERT_NE(backCall, drawn.end()) << "no backing drawn";
        ASSERT_NE(frameCall, drawn.end());
        ASSERT_NE(statusCall, drawn.end());
        // Over every twinkle, under the bars, the status and the frame.
        ASSERT_TRUE(std::none_of(backCall, drawn.end(),
                                 [](const hgetest::DrawCall& call) { return call.kind == hgetest::DrawCall::Line; }));
        ASSERT_TRUE(std::all_of(drawn.begin(), backCall,
                                [](const hgetest::DrawCall& call) { return call.kind == hgetest::DrawCall::Line; }))
            << "a bar or the frame is drawn before the backing";
        ASSERT_LT(backCall, statusCall);
        ASSERT_LT(backCall, frameCall);
        // The panels on the screen, the status picture with them.
        const float frameX = frameCall->v[0].x;
        const float frameY = frameCall->v[0].y;
        const float left = std::min(frameX + static_cast<float>(panelLeft), statusCall->v[0].x);
        const float right = std::max(frameX + static_cast<float>(panelRight + 1), statusCall->v[2].x);
        const float top = std::min(frameY + static_cast<float>(panelTop), statusCall->v[0].y);
        const float bottom = std::max(frameY + static_cast<float>(panelBottom + 1), statusCall->v[2].y);
        const float backX = backCall->v[0].x;
        const float backY = backCall->v[0].y;
        for (auto call = drawn.begin(); call != backCall; ++call) {
            ++twinkled;
            for (int end = 0; end < 2; ++end) {
                const float x = call->v[end].x;
                const float y = call->v[end].y;
                if (x < left || x >= right || y < top || y >= bottom)
                    continue;
                ++covered;
                // Inside the backing's picture, on an opaque texel.
                ASSERT_GE(x, backX);
                ASSERT_LT(x, backX + static_cast<float>(back.width));
                ASSERT_GE(y, backY);
                ASSERT_LT(y, backY + static_cast<float>(back.height));
                ASSERT_EQ(back.alphaAt(x - backX, y - backY), 255) << "a twinkle shows through the HUD at " << x << "," << y;
            }
        }
    });
    EXPECT_GE(twinkled, Cosmos::kPoints * 3 * 1200);
    // From the screen's left edge to its right one, the HUD's column too.
    EXPECT_LT(leftmost, 8.0f);
    EXPECT_GT(rightmost, 1016.0f);
    EXPECT_GT(covered, 1000);
}
