// The demo game folder that the build assembles: every picture, animation,
// particle system, sound and music that its description files name is
// there, so no screen meets a missing file at run time.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path gameDir()
{
#ifdef ZARVO_GAME_DIR
    return ZARVO_GAME_DIR;
#else
    return {};
#endif
}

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
    const fs::path game = gameDir();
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
