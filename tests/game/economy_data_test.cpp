// The shipped economy: after every faction mission the shop gains stock that
// survives its prune and the faction gives a gift, each a known item with a
// price, an icon and a tooltip; every mission pays its reward. The item
// tooltips are pictures whose text is written in the image list
// (data/content/images.txt): a gun's figures there are its weapon's in
// data/config/weapons-user.xml.
#include "brief_support.h"

#include "helper/utilsxml.h"

#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#ifndef ZARVO_SOURCE_DIR
#error "game_tests needs ZARVO_SOURCE_DIR (tests/CMakeLists.txt)"
#endif

namespace {

constexpr int kLastLevel = 14;

// What the shop's prune takes out after every restock, whatever the stock.
const std::set<std::string> kAlwaysPruned = {"launcher-01", "armor-01", "shield-01", "goods-01",
                                             "radar-01",    "engine-01", "vulcan-01"};

std::vector<std::string> economyNamesOf(const pugi::xml_document& document, int id, const char* attribute)
{
    std::vector<std::string> names;
    for (pugi::xml_node child : document.child("root").children()) {
        if (child.attribute("id").as_int(-1) != id)
            continue;
        std::string list = child.attribute(attribute).as_string();
        for (std::size_t start = 0; start <= list.size();) {
            std::size_t comma = list.find(',', start);
            if (comma == std::string::npos)
                comma = list.size();
            if (comma > start)
                names.push_back(list.substr(start, comma - start));
            start = comma + 1;
        }
    }
    return names;
}

std::string family(const std::string& name)
{
    return name.substr(0, name.rfind('-'));
}

class EconomyDataTest : public BriefTest
{
protected:
    // A name the game can make a record of, sell and show.
    void expectKnownItem(const std::string& name, const std::string& where)
    {
        SCOPED_TRACE(where + ": " + name);
        EXPECT_NO_THROW(Enum::itemFromName(name));
        EXPECT_NO_THROW(EXPECT_GT(Property::getFloat(name), 0.0f) << "no price");
        ResourceManager* resources = ResourceManager::instance();
        EXPECT_NE(resources->getSprite(name, false, false), nullptr) << "no icon";
        EXPECT_NE(resources->getSprite(name + "-tooltip", false, false), nullptr) << "no tooltip";
    }
};

}  // namespace

TEST_F(EconomyDataTest, EveryLevelAfterAFactionMissionBringsNewStockAndAGift)
{
    const auto shop = Utils::loadXmlDocument("data\\config\\item-shop.xml");
    const auto gifts = Utils::loadXmlDocument("data\\config\\gifts.xml");
    std::set<std::string> stocked;
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Winning mission N pays its reward, gives gift N and restocks with
        // id N + 1; the last mission leads to the ending instead.
        if (level < kLastLevel) {
            EXPECT_NO_THROW(Property::getFloat("zet-level-" + std::to_string(level)));
            EXPECT_NO_THROW(Property::getFloat("krig-level-" + std::to_string(level)));
        }
        const std::vector<std::string> gift = economyNamesOf(*gifts, level, "name");
        ASSERT_EQ(gift.size(), 1u) << "one gift per level";
        expectKnownItem(gift.front(), "gift");

        if (level == 1)
            continue;  // a new pilot's shop is the profile's
        const std::vector<std::string> stock = economyNamesOf(*shop, level, "weapon");
        for (const std::string& name : stock) {
            expectKnownItem(name, "shop");
            stocked.insert(name);
        }
        int kept = 0;
        for (const std::string& name : stock) {
            const bool outranked = name.ends_with("-01") &&
                                   (stocked.count(family(name) + "-02") || stocked.count(family(name) + "-03"));
            kept += !kAlwaysPruned.count(name) && !outranked;
        }
        EXPECT_GT(kept, 0) << "nothing of this level's stock stays in the shop";
    }
}

// A new pilot learns from the closing message where a faction's gift went
// and what to do with it: each faction mission's message names the gift by
// the word its tooltip shows and sends the pilot to the hold and the Ship
// tab; the passage's tells that no side offers tasks any more.
TEST_F(EconomyDataTest, ClosingMessagesNameTheGiftAndWhereToFitIt)
{
    ResourceManager* resources = ResourceManager::instance();
    resources->load("data\\config\\strings.xml");
    const std::map<std::string, std::string> shownAs = {
        {"armor", "Armour"}, {"shield", "Shield"}, {"launcher", "Rocket launcher"}, {"gatling", "Gatling"},
        {"laser", "Laser"},  {"gauss", "Gauss gun"}, {"radar", "Radar"}};
    const auto gifts = Utils::loadXmlDocument("data\\config\\gifts.xml");
    // Mission 14 is flown to the portal, for no faction.
    for (int level = 1; level < kLastLevel; ++level) {
        const std::string gift = economyNamesOf(*gifts, level, "name").at(0);
        ASSERT_TRUE(shownAs.count(family(gift))) << gift;
        const std::string tier = gift.ends_with("-01") ? " I" : gift.ends_with("-02") ? " II" : " III";
        for (const char* faction : {"zet", "krig"}) {
            const std::string key = std::string(faction) + "-" + std::to_string(level) + "-answer";
            SCOPED_TRACE(key);
            const std::string text = resources->getString(key, false);
            EXPECT_NE(text.find(shownAs.at(family(gift)) + tier), std::string::npos) << text;
            EXPECT_NE(text.find("hold"), std::string::npos) << text;
            EXPECT_NE(text.find("Ship tab"), std::string::npos) << text;
            EXPECT_NE(text.find("repaired"), std::string::npos) << text;
        }
    }
    const std::string passage = resources->getString("message-for-completed-mission", true);
    EXPECT_NE(passage.find("from now on"), std::string::npos) << passage;
    EXPECT_NE(passage.find("offer you tasks"), std::string::npos) << passage;
}

namespace {

const std::filesystem::path kShippedData = std::filesystem::path(ZARVO_SOURCE_DIR) / ".." / "data";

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
    const std::filesystem::path weaponsFile = kShippedData / "config" / "weapons-user.xml";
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
