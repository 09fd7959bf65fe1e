// A pilot's record may name only items the game can show: with the shipped
// item pictures loaded, a record that names an item of the item table with
// no picture (a hand-edited or foreign profile.dat) is kept aside as any
// implausible one, instead of ending the game when "New game" builds it.
#include "brief_support.h"

#include "helper/profile.h"
#include "helper/shipstate.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class ShownItemsTest : public BriefTest
{
protected:
    // As the game does once its item pictures are loaded.
    void SetUp() override
    {
        BriefTest::SetUp();
        Profile::setShownItems(&ItemData::canShow);
    }
    void TearDown() override
    {
        Profile::setShownItems(nullptr);
        BriefTest::TearDown();
    }

    static std::string fileBytes(const char* path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST_F(ShownItemsTest, APilotNamingAnItemWithoutAPictureIsKeptAside)
{
    struct Case
    {
        const char* item;
        const char* field;
    };
    const Case cases[] = {
        {"engine-02", "fitted"}, {"gauss-00", "mount"},  {"laser-00", "hold"},
        {"launcher-05", "stock"}, {"neutron-01", "mount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.field);
        const std::string item = c.item;
        EXPECT_TRUE(Enum::isItemName(item)) << "known to the item table";
        EXPECT_FALSE(ItemData::canShow(item)) << "no picture in the shipped items-resource.xml";

        Profile veteran("Veteran");
        ShipState ship;
        ship.missionCount = 14;
        ship.fittedItems = std::string("engine-01,radar-01,armor-01") + (c.field == std::string("fitted") ? "," + item : "");
        ship.secondItems = c.field == std::string("stock") ? item : "laser-01";
        ship.hold = {{"goods-01", 100.0f}};
        if (c.field == std::string("hold"))
            ship.hold.push_back({item, 50.0f});
        ship.mounts = {{"vulcan-01", "center"}};
        if (c.field == std::string("mount"))
            ship.mounts.push_back({item, "left"});
        veteran.setShipState(ship);
        Profile rookie("Rookie");
        rookie.setCurrent(false);

        std::filesystem::remove("profile.dat");
        std::filesystem::remove("profile.dat.bad-1");
        const std::string bytes = rookie.toStored() + veteran.toStored();
        std::ofstream("profile.dat", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const std::size_t logStart = logMessages().size();

        const std::vector<Profile> pilots = Profile::loadAll();
        ASSERT_EQ(pilots.size(), 1u);
        EXPECT_EQ(pilots[0].getName(), "Rookie");
        EXPECT_EQ(Profile::loadCurrent(), nullptr) << "no new game starts from the veteran";
        EXPECT_EQ(fileBytes("profile.dat.bad-1"), bytes);
        const auto messages = logMessages();
        ASSERT_EQ(messages.size(), logStart + 1) << "one warning";
        EXPECT_TRUE(messages.back().starts_with("WARNING: profile.dat is damaged (1 of 2 records fail their check)"))
            << messages.back();
    }
}

// Every item a pilot can come by (a new pilot's, the quick starts', the
// gifts and the shop's wares) has its pictures, so no record the game
// writes is taken for damage.
TEST_F(ShownItemsTest, EveryItemAPilotComesByCanBeShown)
{
    std::vector<Profile> records = {Profile("new")};
    for (int level = 1; level <= Profile::kLastMission; ++level) {
        records.emplace_back();
        records.back().applyLevelPreset(level, 4);
    }
    for (const Profile& record : records)
        EXPECT_TRUE(record.isPlausible()) << record.getName();
    pugi::xml_document gifts;
    ASSERT_TRUE(gifts.load_file("data/config/gifts.xml"));
    for (const pugi::xml_node gift : gifts.child("root").children())
        EXPECT_TRUE(ItemData::canShow(gift.attribute("name").as_string())) << gift.attribute("name").as_string();
    pugi::xml_document shop;
    ASSERT_TRUE(shop.load_file("data/config/item-shop.xml"));
    for (const pugi::xml_node wares : shop.child("root").children()) {
        std::string list = wares.attribute("weapon").as_string();
        for (std::size_t start = 0; start < list.size();) {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            EXPECT_TRUE(ItemData::canShow(list.substr(start, comma - start))) << list;
            start = comma + 1;
        }
    }
}
