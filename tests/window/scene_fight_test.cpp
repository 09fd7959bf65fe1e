// The scripted fight of the test scene in a real window, from the demo game
// folder, photographed at a pinned frame: with the random numbers and the
// frame time pinned (HGE_SEED, HGE_FIXED_DT) the picture is the same every
// run.
#include "screen_support.h"

#include "application.h"
#include "game.h"
#include "scene/testfight.h"
#include "scene/testscene.h"

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace windowtest;

namespace {

// Frame 441 of the engine is the fight's 440th: the shell has broken and
// faded, guns, wings and the dart are gone, their smoke drifts, the hull
// flashes red under fire and the wreck burns.
const char* const kScript =
    "0 move 480 650\n"
    "441 snapshot fight.png\n";

class FightWindowTest : public GameFolderScreenTest
{
protected:
    FightWindowTest() : GameFolderScreenTest("fight") {}

    void TearDown() override
    {
        hgetest::setFrameLimit(-1);
        hgetest::selectBackend(hgetest::Backend::Default);
        GameFolderScreenTest::TearDown();
    }

    // Runs the fight for the script's frames and returns its picture.
    Picture shoot()
    {
        setenv("HGE_SEED", "12", 1);
        setenv("HGE_FIXED_DT", "0.004", 1);
        hgetest::selectBackend(hgetest::Backend::Window);
        hgetest::setFrameLimit(445);
        std::string error;
        EXPECT_TRUE(hgetest::loadInputScript(kScript, error)) << error;
        {
            Application application("");
            unsetenv("HGE_FIXED_DT");
            const bool started = application.startUp();
            unsetenv("HGE_SEED");
            EXPECT_TRUE(started);
            if (started) {
                auto* scene = new TestScene();
                TestFight::stage(*scene);
                // Replaces the opening, which was only requested.
                Game::instance()->changeState(nullptr, nullptr, scene);
                application.loop();
            }
            application.shutDown();
        }
        Picture picture;
        EXPECT_TRUE(loadPicture((mFolder / "fight.png").string(), picture));
        return picture;
    }
};

}  // namespace

TEST_F(FightWindowTest, PinnedFrameShowsTheWreckedCruiserAndTheFire)
{
    const Picture first = shoot();
    ASSERT_EQ(first.width, 1024);
    ASSERT_EQ(first.height, 768);
    // Kept beside the tests for a person to look at.
    std::filesystem::copy_file(mFolder / "fight.png", mPrevious / "scene-fight.png",
                               std::filesystem::copy_options::overwrite_existing);

    // The scene's dark background away from everything.
    EXPECT_TRUE(colourNear(first, 60, 720, {6, 10, 22}, 4));
    // The hull flashes red under fire (its outer plating and the band).
    const int red = count(first, 430, 140, 660, 290, [](const std::array<int, 3>& c) {
        return c[0] > 100 && c[1] < 50 && c[2] < 50;
    });
    EXPECT_GT(red, 1500);
    // The flame of the wreck: orange above its base.
    const int flame = count(first, 800, 550, 840, 605, [](const std::array<int, 3>& c) {
        return c[0] > 200 && c[1] > 80 && c[2] < 120;
    });
    EXPECT_GT(flame, 100);
    // The smoke where the dart died: lighter than the background.
    const int smoke = count(first, 110, 220, 270, 380, [](const std::array<int, 3>& c) {
        return c[0] + c[1] + c[2] > 70 && c[0] < 200;
    });
    EXPECT_GT(smoke, 2000);
    // The same picture again.
    const Picture second = shoot();
    EXPECT_EQ(first.rgb, second.rgb);
}
