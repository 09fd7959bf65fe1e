// The scenery of the demo missions in a real window, read back from
// screenshots: mission 1's backdrop with its planet and ground pieces, and
// mission 2's endless station shaft.
#include "screen_support.h"

#include "cursor.h"
#include "game.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "resourcemanager.h"
#include "state/levelstate.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace windowtest;

namespace {

class BackdropWindowTest : public GameFolderScreenTest
{
protected:
    BackdropWindowTest() : GameFolderScreenTest("backdrop") {}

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

    // Mission `level` with nothing fitted, started `seconds` in, shot after
    // `frames` frames of 10 ms into `name` beside the tests; with `hint` the
    // mission starts afresh and shows its hint.
    bool shoot(int level, int frames, const std::string& name, Picture& picture, float seconds = 0.0f,
               bool hint = false)
    {
        hgetest::setFrameTime(0.01f);
        WindowEngine engine(1024, 768, true, true);
        if (!engine.open()) {
            ADD_FAILURE() << engine.error();
            return false;
        }
        HGE* hge = engine.hge();
        hge->Random_Seed(11);
        Property::load("data\\config\\property.xml");
        for (const char* file : {"data\\config\\strings.xml", "data\\config\\items-resource.xml",
                                 "data\\config\\weapons-user.xml"}) {
            ResourceManager::instance()->load(file);
        }
        // The ship at the left edge, out of the way of what is looked at.
        hge->Input_SetMousePos(80.0f, 600.0f);
        auto* state = new LevelState(level, 0, "independent");
        // No hint box dims the scenery: the level counts as restarted, with
        // no saved damage.
        state->mRestarted = !hint;
        state->mMissionTime = seconds;
        for (const char* damage : {"damaged-armor", "damaged-shield", "damaged-energy"})
            Property::setInt(damage, 0);
        state->setItems(&mFitted, &mHold, &mShop);
        Game::instance()->changeState(nullptr, nullptr, state);
        const std::string path = (mPrevious / name).string();
        const bool ran = engine.run(
            frames,
            [](HGE* h) {
                h->Gfx_Clear(0);
                Game::instance()->render();
            },
            path,
            [](HGE* h) {
                h->Input_SetMousePos(80.0f, 600.0f);
                Game::instance()->logic();
                Game::instance()->update(h->Timer_GetDelta());
            });
        return ran && loadPicture(path, picture);
    }

    std::vector<ItemData*> mFitted;
    std::vector<ItemData*> mHold;
    std::vector<ItemData*> mShop;
};

}  // namespace

TEST_F(BackdropWindowTest, TheFirstMissionFliesOverStarsAPlanetAndItsGround)
{
    Picture picture;
    ASSERT_TRUE(shoot(1, 100, "backdrop-01.png", picture));
    // Deep space between the pieces: dark blue, a few stars and haze.
    const int dark = count(picture, 420, 120, 620, 320, [](const auto& pixel) {
        return pixel[0] < 60 && pixel[1] < 60 && pixel[2] < 90;
    });
    EXPECT_GT(dark, 200 * 200 * 8 / 10);
    // The planet at (850, 585): its sea and land.
    EXPECT_GT(near(picture, 770, 510, 930, 660, {31, 79, 122}, 30) + near(picture, 770, 510, 930, 660, {63, 143, 90}, 30),
              8000);
    // The first ground plate of the map, 120 px above its bottom edge
    // (x 22..278, y 584..712), the HUD aside.
    EXPECT_GT(near(picture, 90, 600, 270, 700, {58, 67, 80}, 12), 6000);
}

TEST_F(BackdropWindowTest, TheFirstMissionsGroundCarriesInstallationsThatFireAtTheShip)
{
    // Only the ground: the waves wait far in the future.
    std::ofstream(mFolder / "data" / "config" / "levels" / "level-01.xml")
        << R"(<root><enemy name="stone" delay="9999" duration="1" interval="1"/></root>)";
    // 68 s in, the map's first installation, a platform placed at x 480,
    // has its top edge 160 px down the screen; 2.5 s later 100 px further.
    Picture picture;
    ASSERT_TRUE(shoot(1, 250, "installations-01.png", picture, 68.0f));
    // Its deck (192 x 128 from (480, 260)) and its turret on the bunker.
    EXPECT_GT(near(picture, 480, 260, 672, 388, {61, 68, 54}, 12), 4000);
    EXPECT_GT(near(picture, 528, 292, 624, 356, {57, 66, 76}, 12), 100);
    // Its red shots on the way to the ship at the lower left.
    EXPECT_GT(near(picture, 60, 330, 420, 700, {255, 77, 77}, 40), 30);
}

TEST_F(BackdropWindowTest, TheFirstMissionsHintNamesEveryControlInWords)
{
    Picture picture;
    ASSERT_TRUE(shoot(1, 150, "hint-01.png", picture, 0.0f, true));
    // The hint picture (512 x 320) in the middle of the screen: its title
    // and its five lines of white letters right of the mouse.
    const int left = (1024 - 512) / 2;
    const int top = (768 - 320) / 2;
    EXPECT_GT(near(picture, left + 20, top + 14, left + 140, top + 50, {125, 211, 255}, 40), 150);
    const auto letters = [&](int y0, int y1) {
        return near(picture, left + 180, top + y0, left + 500, top + y1, {255, 255, 255}, 60);
    };
    for (const auto& [y0, y1] : {std::pair{74, 100}, {114, 140}, {154, 180}, {194, 244}, {250, 276}})
        EXPECT_GT(letters(y0, y1), 120) << "the line at " << y0;
    // Between the lines, no letters.
    EXPECT_LT(letters(100, 112), 20);
}

TEST_F(BackdropWindowTest, TheSecondMissionRacesDownAStationShaft)
{
    // The mission's waves are not the point here: one wave far in the future
    // keeps the mission open.
    std::ofstream(mFolder / "data" / "config" / "levels" / "level-02.xml")
        << R"(<root><enemy name="stone" delay="9999" duration="1" interval="1"/></root>)";
    Picture picture;
    ASSERT_TRUE(shoot(2, 150, "backdrop-02.png", picture));
    // Both walls of the shaft from top to bottom, open space between them.
    EXPECT_GT(near(picture, 90, 0, 165, 768, {44, 51, 61}, 14) + near(picture, 90, 0, 165, 768, {58, 67, 80}, 14),
              75 * 768 * 6 / 10);
    EXPECT_GT(near(picture, 860, 0, 1024, 768, {44, 51, 61}, 14) + near(picture, 860, 0, 1024, 768, {58, 67, 80}, 14),
              164 * 768 * 6 / 10);
    const int open = count(picture, 400, 0, 620, 768, [](const auto& pixel) {
        return pixel[0] < 90 && pixel[1] < 90 && pixel[2] < 120;
    });
    EXPECT_GT(open, 220 * 768 * 7 / 10);
}
