// An incoming message sliding in over a state, in a real window with the
// demo game folder's pictures, texts and fonts: the screenshots are kept in
// the test folder (msgbox_slide_*.png) for a person to look at.
#include "screen_state.h"
#include "screen_support.h"

#include "game.h"
#include "helper/stream.h"
#include "resourcemanager.h"
#include "window/msgboxex.h"

#include <guichan/widgets/container.hpp>

#include <filesystem>

using namespace windowtest;

namespace {

constexpr std::array<int, 3> kStateColour{200, 120, 40};
// incoming-message.png is 640 x 580: centred at (192, 94).
constexpr int kLeft = (1024 - 640) / 2;
constexpr int kTop = (768 - 580) / 2;

class MsgBoxScreenTest : public GameFolderScreenTest
{
protected:
    MsgBoxScreenTest() : GameFolderScreenTest("msgbox") {}

    std::filesystem::path shotPath(const char* name) const { return mPrevious / name; }
};

}  // namespace

TEST_F(MsgBoxScreenTest, IncomingMessageSlidesInOverTheState)
{
    setenv("HGE_FIXED_DT", "0.004", 1);
    Picture sliding;
    Picture arrived;
    {
        WindowEngine engine(1024, 768);
        unsetenv("HGE_FIXED_DT");
        ASSERT_TRUE(engine.open()) << engine.error();
        ResourceManager* resources = ResourceManager::instance();
        resources->load("data\\config\\strings.xml");
        resources->load("data\\config\\items-resource.xml");
        {
            ColourState state(kStateColour);
            MsgBoxEx box(nullptr, "", "Mission complete. Return to base.");
            state.getTop()->add(&box);
            auto draw = [&](HGE*) { state.render(); };
            auto frame = [&](HGE*) { state.logic(); };

            // 20 frames of the 46 the slide takes.
            const std::string slidingPath = shotPath("msgbox_slide_sliding.png").string();
            ASSERT_TRUE(engine.run(20, draw, slidingPath, frame));
            ASSERT_TRUE(loadPicture(slidingPath, sliding));
            EXPECT_NEAR(box.getWindow()->getY(), kTop - 200 + 88, 1);

            const std::string arrivedPath = shotPath("msgbox_slide_arrived.png").string();
            ASSERT_TRUE(engine.run(40, draw, arrivedPath, frame));
            ASSERT_TRUE(loadPicture(arrivedPath, arrived));
            EXPECT_NEAR(box.getWindow()->getY(), kTop, 1);
            state.getTop()->remove(&box);
        }
        Game::destroy();
        delete Stream::instance();
        ResourceManager::release();
    }

    ASSERT_EQ(sliding.width, 1024);
    ASSERT_EQ(arrived.width, 1024);
    // Sliding: the backdrop has begun to darken the state, and the panel,
    // half faded in, already covers the middle of the screen but not yet
    // its lower part.
    const std::array<int, 3> dimmed = sliding.at(20, 700);
    EXPECT_LT(dimmed[0], kStateColour[0] - 10);
    EXPECT_GT(dimmed[0], kStateColour[0] - 90);
    const std::array<int, 3> panel = sliding.at(kLeft + 300, 300);
    EXPECT_LT(panel[0], dimmed[0] - 20) << "the dark panel shows through the fade";
    EXPECT_TRUE(colourNear(sliding, kLeft + 300, 640, dimmed, 2)) << "below the panel: backdrop only";

    // Arrived: the backdrop at 90 of 255 over the state, the panel nearly
    // opaque with its bluish caption band at the top.
    EXPECT_TRUE(colourNear(arrived, 20, 700,
                           {kStateColour[0] * 165 / 255, kStateColour[1] * 165 / 255, kStateColour[2] * 165 / 255},
                           4));
    const std::array<int, 3> band = arrived.at(kLeft + 320, kTop + 80);
    EXPECT_GT(band[2], band[0]) << "caption band";
    EXPECT_LT(band[0], 60);
}
