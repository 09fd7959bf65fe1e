// What a pilot sees at the bottom and the left of a mission, drawn with the
// shipped pictures and font: the music title stays inside its banner, and
// every mission's backdrop hides the sky under the HUD's panels with a still
// picture of its own, which the HUD needs not draw.
#include "level_support.h"

#include "entity/entity.h"
#include "helper/myfont.h"
#include "hge/hgesprite.h"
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

// A texture's picture read back into memory: rows of width pixels without padding, four bytes to a
// pixel, alpha last.
struct Texels
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // The clamp lets a point on the far edge read the last pixel: in a picture 10 wide, x = 10
    // reads column 9. The picture must have at least one pixel, or the clamp has no valid range.
    // In that same picture, pixel (2, 1) has its alpha at byte (1 * 10 + 2) * 4 + 3 = 51.
    int alphaAt(float x, float y) const
    {
        const int px = std::clamp(static_cast<int>(x), 0, width - 1);
        const int py = std::clamp(static_cast<int>(y), 0, height - 1);
        return rgba[(static_cast<std::size_t>(py) * width + px) * 4 + 3];
    }
};

// Uses EXPECT because the ASSERT macros need a function that returns void; a failed read is
// reported, but the caller still goes on.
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
        // A fatal failure in SetUp keeps the test body from running, so a missing build is
        // reported once and plainly.
        ASSERT_TRUE(fs::exists(game / "images" / "ui-level.png")) << "build the gamedata target first";
        writeShipAndHudArt("data\\config\\level-art.xml");
        // The shipped pictures and title font in place of the stand-ins.
        const auto over = [&](const fs::path& from, const char* to) {
            // Without overwrite_existing, copy_file would throw when the target is already there.
            fs::copy_file(from, folder().path() / to, fs::copy_options::overwrite_existing);
        };
        over(game / "images" / "ui-level.png", "data/images/ui.png");
        over(game / "images" / "back-music-text.png", "data/images/back-music.png");
        over(game / "fonts" / "neuropol-24.fnt", "data/fonts/neuropol-24.fnt");
        over(game / "fonts" / "neuropol-24.png", "data/fonts/neuropol-24.png");
        // Loading comes last, so that the resource manager reads the pictures and font just
        // copied.
        ResourceManager::instance()->load("data\\config\\level-art.xml");
    }

    // The widest title the missions' radios announce.
    static std::string widestTitle(const MyFont& font)
    {
        // Width is measured in the given font, not in letters, since a short title with wide
        // letters can be the longer one on screen. The result stays empty if no title is found,
        // which the caller must check.
        std::string widest;
        for (const auto& entry : fs::directory_iterator(fs::path(ZARVO_GAME_DIR) / "data" / "config" / "levels")) {
            pugi::xml_document document;
            if (!document.load_file(entry.path().c_str()))
                continue;
            // A missing node is an empty one in pugixml, so a file without musics simply gives no
            // titles.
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
    // This texture is also how the banner's quad is told from the others in each frame.
    const HTEXTURE backdrop = banner.getBackdrop()->getSprite()->GetTexture();
    const Texels box = texelsOf(backdrop);

    float shown = 0.0f;
    int checked = 0;
    // 350 steps of 0.01 s run for about 3.5 s, and roughly the last 100 frames fall into the
    // window checked below.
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
        // A failed ASSERT leaves only this lambda, not the test: the later frames still run, and
        // the failed one is not counted in checked.
        ASSERT_NE(boxCall, drawn.end());
        // Taking the quad's top-left corner from a glyph's corner gives the pixel of the banner
        // picture beneath it; this relies on the banner being drawn at its own size.
        const float left = boxCall->v[0].x;
        const float top = boxCall->v[0].y;
        int glyphs = 0;
        // The search starts after the banner's quad, because only text drawn later lies on top of
        // it.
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
        // size() counts bytes, spaces included, so only half as many glyphs are asked for: a title
        // of 21 bytes needs 10.
        EXPECT_GE(glyphs, static_cast<int>(title.size()) / 2) << "the title was not drawn";
        ++checked;
    });
    // Guards against a pass in which the window was never reached and no glyph was compared.
    EXPECT_GT(checked, 50);
}

// The HUD's panels are the frame picture's drawing in the column at the
// screen's left, with the status picture: the frame is drawn over the bars
// and is see-through between its outlines. Each shipped backdrop file has
// still pictures that cover them with opaque texels, one pixel round (a
// twinkle's triangle reaches a pixel to the left, right and below its point).
TEST_F(HudBannerTest, EveryShippedBackdropCoversTheHudsPanelsWithAStillPicture)
{
    constexpr int kColumn = 80;
    ResourceManager* resources = ResourceManager::instance();
    const HTEXTURE frame = resources->getSprite("ui-level")->GetTexture();
    const HTEXTURE status = resources->getSprite("state-usual")->GetTexture();
    const Texels framePicture = texelsOf(frame);
    // Counts the rows, one in four, that are not fully opaque at x 40, the middle of the column.
    // With none, the frame itself would hide the sky and the test would prove nothing about the
    // backdrops.
    int clear = 0;
    for (int y = 0; y < framePicture.height; y += 4)
        clear += framePicture.alphaAt(40.0f, static_cast<float>(y)) < 255;
    ASSERT_GT(clear, 0) << "the frame alone hides the column";

    UILevel hud;
    // Empties the list, so the quads found below are the HUD's own.
    newScene();
    hud.render();
    // The result points into the recorded list, so its corners are read before the next newScene()
    // starts the list afresh.
    const auto firstOf = [&](HTEXTURE texture) {
        return std::find_if(calls().begin(), calls().end(),
                            [texture](const hgetest::DrawCall& call) { return call.tex == texture; });
    };
    const auto frameCall = firstOf(frame);
    const auto statusCall = firstOf(status);
    ASSERT_NE(frameCall, calls().end());
    ASSERT_NE(statusCall, calls().end());
    // The area starts as the status picture's quad, from corner 0 to corner 2, and is then widened
    // by the frame's drawing.
    float left = statusCall->v[0].x;
    float right = statusCall->v[2].x;
    float top = statusCall->v[0].y;
    float bottom = statusCall->v[2].y;
    for (int y = 0; y < framePicture.height; ++y) {
        for (int x = 0; x < kColumn; ++x) {
            if (framePicture.alphaAt(static_cast<float>(x), static_cast<float>(y)) == 0)
                continue;
            left = std::min(left, frameCall->v[0].x + static_cast<float>(x));
            // A pixel reaches from x to x + 1, so its far side counts: with the frame at 0, pixel
            // 70 moves the right edge to 71.
            right = std::max(right, frameCall->v[0].x + static_cast<float>(x + 1));
            top = std::min(top, frameCall->v[0].y + static_cast<float>(y));
            bottom = std::max(bottom, frameCall->v[0].y + static_cast<float>(y + 1));
        }
    }
    // Drawing that reached x 80 would have been cut off by the column's limit, and a small bottom
    // would mean that only a piece of the panels was found.
    ASSERT_LT(right, static_cast<float>(kColumn));
    ASSERT_GT(bottom, 500.0f);

    const fs::path levels = fs::path(ZARVO_GAME_DIR) / "data" / "config" / "levels";
    DrawnTexels texels;
    for (int level = 1; level <= 14; ++level) {
        // File names carry two digits: level 3 gives 03, level 14 stays 14.
        const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
        SCOPED_TRACE("pure-space-level-" + number + ".xml");
        pugi::xml_document backdrop;
        pugi::xml_document registry;
        ASSERT_TRUE(backdrop.load_file((levels / ("pure-space-level-" + number + ".xml")).c_str()));
        ASSERT_TRUE(registry.load_file((levels / ("level-" + number + "-resource.xml")).c_str()));
        // Each picture drawn where the file places it, as one recorded quad.
        newScene();
        for (pugi::xml_node picture : backdrop.child("root").children("picture")) {
            const std::string name = picture.attribute("name").as_string();
            const pugi::xml_node sprite =
                registry.child("root").child("sprites").find_child_by_attribute("sprite", "name", name.c_str());
            ASSERT_TRUE(sprite) << name << " is not in the level's resource file";
            std::string file = sprite.attribute("file").as_string();
            // Only the path used for copying gets forward slashes, which std::filesystem needs
            // outside Windows; the XML written below keeps the attribute as it stands.
            std::replace(file.begin(), file.end(), '\\', '/');
            // The prefix keeps the name apart from sprites that the set-up loaded. The key does
            // not hold the level, so a picture that several levels name alike is copied and loaded
            // once.
            const std::string key = "shipped-" + name;
            if (!resources->getSprite(key, false, false)) {
                fs::copy_file(fs::path(ZARVO_GAME_DIR) / file, folder().path() / file,
                              fs::copy_options::overwrite_existing);
                // A resource file with this one sprite registers the copied picture under the new
                // key.
                folder().writeText("data\\config\\" + key + ".xml", "<root><sprites><sprite name=\"" + key +
                                                                        "\" file=\"" + sprite.attribute("file").as_string() +
                                                                        "\"/></sprites></root>");
                resources->load("data\\config\\" + key + ".xml");
            }
            resources->getSprite(key)->Render(picture.attribute("x").as_float(), picture.attribute("y").as_float());
        }
        ASSERT_FALSE(calls().empty()) << "no still picture";
        // Stops after five bare points, as a missing picture would otherwise report every pixel of
        // the area.
        int uncovered = 0;
        for (float y = top - 1.0f; y < bottom + 1.0f && uncovered < 5; y += 1.0f) {
            // Goes one pixel past the area on each side, but not left of the screen: with left at
            // 0 it starts at 0, and with right at 71 the last x is 71.
            for (float x = std::max(0.0f, left - 1.0f); x < right + 1.0f && uncovered < 5; x += 1.0f) {
                const bool covered = std::any_of(calls().begin(), calls().end(), [&](const hgetest::DrawCall& call) {
                    // The half pixel samples the middle of each pixel, away from texel borders.
                    // One quad must be opaque there by itself; two half-clear ones do not add up.
                    return texels.opaqueAt(call, x + 0.5f, y + 0.5f);
                });
                if (!covered) {
                    ++uncovered;
                    ADD_FAILURE() << "the sky shows at " << x << "," << y;
                }
            }
        }
    }
}
