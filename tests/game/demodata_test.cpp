// The demo game folder that the build assembles: every picture, animation,
// particle system, sound and music that its description files name is
// there, so no screen meets a missing file at run time.
#include "shipped_game_dir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <stb_image.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files named by the resource sections ("sprites", "animations",
// "particles") and the sound sections ("sounds", "musics") of one document.
std::vector<std::string> namedFiles(const pugi::xml_document& document)
{
    std::vector<std::string> files;
    const pugi::xml_node root = document.child("root");
    auto collect = [&](const char* section, const char* element) {
        for (pugi::xml_node child : root.child(section).children()) {
            if (element && std::string(child.name()) != element) {
                continue;
            }
            const std::string file = child.attribute("file").value();
            if (!file.empty()) {
                files.push_back(file);
            }
        }
    };
    collect("sprites", "sprite");
    collect("animations", "animation");
    collect("particles", "particle");
    collect("sounds", nullptr);
    collect("musics", nullptr);
    return files;
}

}  // namespace

TEST(DemoData, EveryFileTheDescriptionsNameIsInTheGameFolder)
{
    const fs::path game = shippedGameDir();
    if (game.empty() || !fs::exists(game / "data" / "config")) {
        GTEST_SKIP() << "no assembled game folder (build the gamedata target)";
    }
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game / "data" / "config")) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(entry.path().c_str());
        ASSERT_TRUE(parsed) << entry.path() << ": " << parsed.description();
        for (std::string file : namedFiles(document)) {
            for (char& c : file) {
                if (c == '\\') {
                    c = '/';
                }
            }
            EXPECT_TRUE(fs::exists(game / file)) << entry.path().filename() << " names " << file;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(DemoData, PublisherLogoGlowFadesOutInsideItsPicture)
{
    // A glow cut off at the picture's edge shows as faint lines where the
    // picture ends: the top and bottom rows must be clear.
    const fs::path logo = shippedGameDir() / "data" / "images" / "logo-pellor.png";
    if (shippedGameDir().empty() || !fs::exists(logo)) {
        GTEST_SKIP() << "no assembled game folder (build the gamedata target)";
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(logo.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(width, 512);
    ASSERT_EQ(height, 256);
    int opaqueAtEdges = 0;
    for (int y : {0, height - 1}) {
        for (int x = 0; x < width; ++x) {
            opaqueAtEdges += pixels[(size_t(y) * width + x) * 4 + 3] != 0;
        }
    }
    // The glow still lights the picture's middle.
    const unsigned char centreRowAlpha = pixels[(size_t(128) * width + 156) * 4 + 3];
    stbi_image_free(pixels);
    EXPECT_EQ(opaqueAtEdges, 0);
    EXPECT_GT(centreRowAlpha, 0);
}
