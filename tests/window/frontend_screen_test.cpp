// The main menu and the galaxy map in a real window from the demo game
// folder, read back from screenshots kept in the test folder: the menu with
// the pilot window open, and the map with a hovered planet, its readout and
// the task cards.
#include "game_scene_screen.h"

#include "../game/tabmap_support.h"
#include "brief/aboutplanetcontainer.h"
#include "brief/infoplanet.h"
#include "brief/itemdata.h"
#include "brief/planetbutton.h"
#include "brief/planetcontainer.h"
#include "brief/taskcontainer.h"
#include "brief/taskplanet.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "state/mainmenustate.h"
#include "window/profilewnd.h"

#include <guichan/actionevent.hpp>
#include <guichan/widgets/label.hpp>

using namespace windowtest;

namespace {

class FrontEndScreenTest : public GameSceneScreenTest
{
protected:
    FrontEndScreenTest() : GameSceneScreenTest("frontend") {}

    void loadGlobal()
    {
        for (const char* file : {"data\\config\\strings.xml", "data\\config\\items-resource.xml",
                                 "data\\config\\weapons-user.xml"})
            ResourceManager::instance()->load(file);
        Property::load("data\\config\\property.xml");
        LevelWorld::instance()->mStartLevel = 0;
    }

    void TearDown() override
    {
        Game::destroy();
        delete Stream::instance();
        GameSceneScreenTest::TearDown();
    }
};

}  // namespace

TEST_F(FrontEndScreenTest, MainMenuWithThePilotWindowOpen)
{
    WindowEngine engine(1024, 768);
    ASSERT_TRUE(engine.open()) << engine.error();
    engine.hge()->Random_Seed(1);
    hgetest::setFrameTime(0.004f);
    loadGlobal();
    Game::instance()->changeState(nullptr, nullptr, new MainMenuState());
    ASSERT_FALSE(runGame(engine, 2, ""));
    auto* menu = dynamic_cast<MainMenuState*>(Game::instance()->getTopState());
    ASSERT_NE(menu, nullptr);
    menu->action(gcn::ActionEvent(nullptr, "profile"));

    const std::string path = (mPrevious / "main-menu-profile.png").string();
    ASSERT_TRUE(runGame(engine, 200, path));
    ASSERT_TRUE(menu->getProfileWindow()->isVisible());
    Picture picture;
    ASSERT_TRUE(loadPicture(path, picture));
    // The window, 600 x 400 just above the centre: its lit frame and dark
    // body; the menu's buttons still show on the right beside it.
    auto frameBlue = [](std::array<int, 3> c) { return c[2] > 200 && c[1] > 150 && c[0] < 120; };
    EXPECT_GE(count(picture, 220, 86, 800, 94, frameBlue), 300) << "the window's top edge";
    auto dark = [](std::array<int, 3> c) { return c[0] < 40 && c[1] < 60 && c[2] < 80; };
    EXPECT_GE(count(picture, 260, 300, 560, 380, dark), 15000) << "the window's body over the backdrop";
    EXPECT_GE(count(picture, 820, 180, 900, 216, frameBlue), 40) << "a menu button beside it";
    // The product's name in orange top left.
    auto orange = [](std::array<int, 3> c) { return c[0] > 220 && c[1] > 120 && c[1] < 190 && c[2] < 80; };
    EXPECT_GE(count(picture, 130, 50, 380, 75, orange), 100);
    Game::instance()->clearStates();
}

TEST_F(FrontEndScreenTest, GalaxyMapWithAHoveredPlanetAndItsTasks)
{
    WindowEngine engine(1024, 768);
    ASSERT_TRUE(engine.open()) << engine.error();
    hgetest::setFrameTime(0.004f);
    loadGlobal();
    ResourceManager::instance()->load("data\\config\\brief-resource.xml");
    Stream::instance()->load("data\\config\\stream-brief.xml");
    tabmaptest::FakeBriefing link;
    Game::instance()->changeState(nullptr, nullptr, new tabmaptest::MapScreen(&link, 1, "zet"));
    TabMap* map = dynamic_cast<tabmaptest::MapScreen*>(Game::instance()->getTopState())->mMap.get();
    ItemData radar(ITEM_RADAR_01, "radar-circle-01", "radar-circle-01", 0, CATEGORY_RADAR);
    map->setRadarItem(&radar);

    // The mouse rests on planet 2.
    int x = 0, y = 0;
    map->findPlanet(2)->getPlanet()->getButton()->getCentre(x, y);
    std::string error;
    ASSERT_TRUE(hgetest::loadInputScript("0 move " + std::to_string(x) + " " + std::to_string(y) + "\n", error))
        << error;
    const std::string path = (mPrevious / "galaxy-map-hover.png").string();
    ASSERT_TRUE(runGame(engine, 400, path));
    const InfoPlanet* info = map->findPlanet(2)->getPlanet()->getInfo();
    EXPECT_TRUE(info->isVisible());
    EXPECT_GT(info->getTypedCount(), 0);
    EXPECT_EQ(map->getTaskContainer()->getTasks().size(), 2u);
    EXPECT_EQ(map->getAboutPlanet()->getShownRecord(0).mAlpha, 0.0f);
    EXPECT_EQ(map->getAboutPlanet()->getShown(0)->getForegroundColor().a, 0);

    Picture picture;
    ASSERT_TRUE(loadPicture(path, picture));
    // The hovered planet's photo in the panel (577 + 13, 71 + 13, 300 px),
    // over the chosen planet's: planet 2's rust-red disc, not planet 1's
    // blue.
    EXPECT_TRUE(colourNear(picture, 740, 144, {138, 58, 31}, 12));
    // The readout's panel beside the planet.
    auto panelBlue = [](std::array<int, 3> c) { return c[2] > 200 && c[1] > 150 && c[0] < 120; };
    EXPECT_GE(count(picture, x + 13, y - 24, x + 141, y + 40, panelBlue), 40);
    // The shown card: the Zet emblem's blue on the card picture.
    auto zet = [](std::array<int, 3> c) { return c[0] < 80 && c[1] > 170 && c[2] > 230; };
    EXPECT_GE(count(picture, 49, 587, 189, 715, zet), 1000);
    // The radar ring around planet 1.
    Game::instance()->clearStates();
    ResourceManager::instance()->unload("data\\config\\brief-resource.xml");
}
