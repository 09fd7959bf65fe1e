// Every installation file as shipped: a part that can be damaged is one a
// player's shot can meet (a gun by its hit circle, any other part by a
// polygon with room inside), and a part that cannot be damaged carries
// no health of its own.
#include "helper/utilsxml.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

bool isTrue(const pugi::xml_node& poly, const char* attribute, bool otherwise)
{
    const pugi::xml_attribute value = poly.attribute(attribute);
    return value ? value.as_bool() : otherwise;
}

TEST(PlatformFiles, EveryPartThatCanBeDamagedCanBeHit)
{
    const std::filesystem::path folder = std::filesystem::path(ZARVO_GAME_DIR) / "data" / "config" / "platforms";
    ASSERT_TRUE(std::filesystem::exists(folder)) << "build the gamedata target first";
    int files = 0;
    int damageable = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml")
            continue;
        ++files;
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
        const std::string file = entry.path().filename().string();
        for (const pugi::xml_node poly :
             document.child("root").child("platform").child("touchable").children("poly")) {
            const std::string where = file + ", part \"" + poly.attribute("id").as_string() + "\"";
            if (!isTrue(poly, "canDamage", true)) {
                EXPECT_FALSE(poly.attribute("health")) << where << ": health on a part no shot can damage";
                continue;
            }
            ++damageable;
            const bool gun = !std::string(poly.attribute("weapon").as_string()).empty() ||
                             !std::string(poly.attribute("weaponex").as_string()).empty() || poly.attribute("type");
            // A gun is met by its hit circle about its place.
            if (gun)
                continue;
            const std::vector<PathPoint> outline = Utils::readPointList(poly, where);
            ASSERT_GE(outline.size(), 3u) << where << ": a part with health and no polygon a shot can meet";
            // A polygon with room inside: some shot position meets it.
            const auto [left, right] = std::minmax_element(outline.begin(), outline.end(),
                                                           [](const PathPoint& a, const PathPoint& b) { return a.x < b.x; });
            const auto [top, bottom] = std::minmax_element(outline.begin(), outline.end(),
                                                           [](const PathPoint& a, const PathPoint& b) { return a.y < b.y; });
            EXPECT_GT(right->x - left->x, 0.0f) << where << ": a polygon without width";
            EXPECT_GT(bottom->y - top->y, 0.0f) << where << ": a polygon without height";
        }
    }
    EXPECT_GT(files, 40);
    EXPECT_GT(damageable, 100);
}

}  // namespace
