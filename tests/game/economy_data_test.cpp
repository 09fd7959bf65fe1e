// The shipped economy: after every faction mission the shop gains stock that
// survives its prune and the faction gives a gift, each a known item with a
// price, an icon and a tooltip; every mission pays its reward.
#include "brief_support.h"

#include "helper/utilsxml.h"

#include <map>
#include <set>
#include <vector>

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
