// A mission in a real window: level 1 of the demo game folder with the ship
// a new pilot flies (the default profile's items), read back from a
// screenshot taken while the music title slides in.
#include "screen_support.h"

#include "brief/itemdata.h"
#include "cursor.h"
#include "game.h"
#include "helper/enum.h"
#include "helper/profile.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "state/levelstate.h"

#include <memory>
#include <string>
#include <vector>

using namespace windowtest;

namespace {

class LevelWindowTest : public GameFolderScreenTest
{
protected:
    LevelWindowTest() : GameFolderScreenTest("level") {}

    void TearDown() override
    {
        Game::destroy();
        delete Stream::instance();
        Cursor::destroy();
        LevelWorld::destroy();
        ObjectFactory::destroy();
        ResourceManager::release();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        GameFolderScreenTest::TearDown();
    }
};

}  // namespace

TEST_F(LevelWindowTest, ShipHudAndTitleOfTheFirstMission)
{
    hgetest::setFrameTime(0.01f);
    WindowEngine engine(1024, 768, true, true);
    ASSERT_TRUE(engine.open()) << engine.error();
    HGE* hge = engine.hge();

    Property::load("data\\config\\property.xml");
    ResourceManager* resources = ResourceManager::instance();
    for (const char* file : {"data\\config\\strings.xml", "data\\config\\items-resource.xml",
                             "data\\config\\weapons-user.xml"}) {
        resources->load(file);
    }

    // The new pilot's fitting and hold; the pictures of the items belong to
    // the briefing, so the cursor stands in for them.
    const Profile profile;
    std::vector<std::string> names;
    profile.getFittedItems(names);
    std::vector<std::unique_ptr<ItemData>> records;
    std::vector<ItemData*> fitted;
    std::vector<ItemData*> hold;
    std::vector<ItemData*> shop;
    for (const std::string& name : names) {
        const ItemIdentifier item = Enum::itemFromName(name);
        records.push_back(std::make_unique<ItemData>(item.id, "cursor-default", "cursor-default",
                                                     static_cast<ItemCategory>(item.category), MOUNT_CENTER));
        fitted.push_back(records.back().get());
    }
    // The goods item goes over to the level, which deletes it.
    hold.push_back(new ItemData(ITEM_GOODS_01, "cursor-default", "cursor-default", 0, CATEGORY_GOODS));

    hge->Input_SetMousePos(400.0f, 400.0f);
    auto* level = new LevelState(1, 5000, "independent");
    // No hint box over the ship: the level counts as restarted, with no
    // saved damage.
    level->mRestarted = true;
    for (const char* damage : {"damaged-armor", "damaged-shield", "damaged-energy"})
        Property::setInt(damage, 0);
    level->setItems(&fitted, &hold, &shop);
    Game::instance()->changeState(nullptr, nullptr, level);
    ASSERT_EQ(Game::instance()->getTopState(), level);

    // 1.9 s: the banner started sliding in at 1.5 s.
    const std::string path = (mPrevious / "level-01.png").string();
    ASSERT_TRUE(engine.run(
        190,
        [](HGE* h) {
            h->Gfx_Clear(0);
            Game::instance()->render();
        },
        path,
        [](HGE* h) {
            h->Input_SetMousePos(400.0f, 400.0f);
            Game::instance()->logic();
            Game::instance()->update(h->Timer_GetDelta());
        }));
    Picture picture;
    ASSERT_TRUE(loadPicture(path, picture));

    // The ship at the pointer: its pale middle strip and blue cockpit.
    EXPECT_GT(near(picture, 465, 440, 485, 480, {164, 176, 190}, 12), 100);
    EXPECT_GT(near(picture, 470, 440, 480, 452, {72, 219, 251}, 20), 20);
    // The three bars: shield blue, energy yellow, armour green.
    EXPECT_GT(near(picture, 13, 61, 22, 240, {72, 219, 251}, 60), 200);
    EXPECT_GT(near(picture, 29, 67, 44, 230, {255, 211, 42}, 60), 300);
    EXPECT_GT(near(picture, 50, 61, 59, 240, {125, 255, 125}, 90), 200);
    // The status picture and the selected slot's frame.
    EXPECT_GT(near(picture, 18, 18, 58, 46, {125, 255, 176}, 20), 30);
    EXPECT_GT(near(picture, 13, 262, 73, 332, {125, 255, 176}, 30), 60);
    // A rocket icon in slot 1 and the counts in their colour.
    EXPECT_GT(near(picture, 15, 300, 60, 325, {2, 255, 252}, 60), 10);
    // The banner's backdrop slides in at the bottom.
    EXPECT_GT(near(picture, 0, 701, 400, 739, {14, 42, 64}, 40), 1000);
}
