// The shipped item tooltips are pictures whose text is written in the image
// list (data/content/images.txt): the figures a gun's tooltip states are
// those of its weapon in data/config/weapons-user.xml.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef ZARVO_SOURCE_DIR
#error "game_tests needs ZARVO_SOURCE_DIR (tests/CMakeLists.txt)"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kShippedData = fs::path(ZARVO_SOURCE_DIR) / ".." / "data";

// The text lines of each "tooltip-<item>.png" picture, by item name.
std::map<std::string, std::vector<std::string>> tooltipTexts()
{
    std::map<std::string, std::vector<std::string>> texts;
    std::ifstream list(kShippedData / "content" / "images.txt");
    EXPECT_TRUE(list) << "no data/content/images.txt";
    const std::string prefix = "image data/images/tooltip-";
    std::string line;
    std::vector<std::string>* current = nullptr;
    while (std::getline(list, line)) {
        if (line.rfind("image ", 0) == 0) {
            current = nullptr;
            const std::size_t end = line.find(".png");
            if (line.rfind(prefix, 0) == 0 && end != std::string::npos)
                current = &texts[line.substr(prefix.size(), end - prefix.size())];
            continue;
        }
        // "  text <x> <y> <font> <colour> <words>"
        std::istringstream words(line);
        std::string command, x, y, font, colour;
        if (!current || !(words >> command >> x >> y >> font >> colour) || command != "text")
            continue;
        std::string rest;
        std::getline(words >> std::ws, rest);
        current->push_back(rest);
    }
    return texts;
}

// The number in "<before><number><after>", or NaN when the line is not one.
double tooltipFigure(const std::string& line, const std::string& before, const std::string& after)
{
    if (line.rfind(before, 0) != 0 || line.size() < before.size() + after.size() ||
        line.compare(line.size() - after.size(), after.size(), after) != 0)
        return std::nan("");
    const std::string number = line.substr(before.size(), line.size() - before.size() - after.size());
    std::size_t used = 0;
    const double value = std::stod(number, &used);
    return used == number.size() ? value : std::nan("");
}

TEST(ItemTooltipFigures, EachGunTooltipStatesItsWeaponsDamageAndRate)
{
    pugi::xml_document weapons;
    const fs::path weaponsFile = kShippedData / "config" / "weapons-user.xml";
    ASSERT_TRUE(weapons.load_file(weaponsFile.c_str())) << weaponsFile;
    const auto texts = tooltipTexts();
    ASSERT_FALSE(texts.empty());
    int guns = 0;
    for (const auto& [item, lines] : texts) {
        for (const std::string& line : lines) {
            const double damage = tooltipFigure(line, "Damage ", " a shot");
            const double rate = tooltipFigure(line, "", " shots a second");
            if (std::isnan(damage) && std::isnan(rate))
                continue;
            SCOPED_TRACE("tooltip-" + item + ": \"" + line + "\"");
            const pugi::xml_node weapon =
                weapons.child("root").child("weapons").find_child_by_attribute("weapon", "name", item.c_str());
            ASSERT_TRUE(weapon) << "weapons-user.xml has no weapon " << item;
            if (!std::isnan(damage)) {
                ++guns;
                EXPECT_DOUBLE_EQ(damage, weapon.attribute("damage").as_double());
            } else {
                // Written with at most one decimal.
                EXPECT_NEAR(rate, 1.0 / weapon.attribute("shotDelay").as_double(), 0.05);
            }
        }
    }
    // Vulcans, lasers, gatlings, gauss guns and the fulgurator.
    EXPECT_GE(guns, 13);
}

}  // namespace
