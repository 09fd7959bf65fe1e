// What a pilot sees at the bottom and the left of a mission, drawn with the
// shipped pictures and font: the music title stays inside its banner, and
// the backdrop's twinkles keep out of the HUD's column.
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

TEST_F(HudBannerTest, TheTwinklesNeverFallInTheHudColumn)
{
    Cosmos twinkles;
    UILevel hud;
    const HTEXTURE frame = ResourceManager::instance()->getSprite("ui-level")->GetTexture();
    const Texels picture = texelsOf(frame);
    // The frame is drawn over the bars: the column is see-through between
    // its outlines, so what lies under it shows.
    int clear = 0;
    for (int y = 0; y < picture.height; y += 4)
        clear += picture.alphaAt(40.0f, static_cast<float>(y)) < 255;
    ASSERT_GT(clear, 0);

    int twinkled = 0;
    // Long enough for most points to fall off the bottom and start again.
    runFrames(1200, 0.01f, [&](float dt) {
        twinkles.update(dt);
        hud.update(dt);
        // The level's order: the backdrop first, the HUD over everything.
        twinkles.render();
        hud.render();
        for (const hgetest::DrawCall& call : calls()) {
            if (call.kind != hgetest::DrawCall::Line)
                continue;
            ++twinkled;
            for (int end = 0; end < 2; ++end)
                ASSERT_GE(call.v[end].x, static_cast<float>(UILevel::kColumnWidth)) << "a twinkle in the HUD column";
        }
    });
    EXPECT_GE(twinkled, Cosmos::kPoints * 3 * 1200);
}
