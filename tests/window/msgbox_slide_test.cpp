// An incoming message sliding in over a state, in a real window with the
// demo game folder's pictures, texts and fonts: the screenshots are kept in
// the test folder (msgbox_slide_*.png) for a person to look at.
#include "screen_state.h"
#include "screen_support.h"

#include "game.h"
#include "helper/stream.h"
#include "resourcemanager.h"
#include "widget/simpleimagebutton.h"
#include "widget/textbox.h"
#include "window/msgbox.h"
#include "window/msgboxex.h"

#include "../game/gui_input.h"

#include <guichan/font.hpp>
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

namespace {

// A notice of 150 characters, as the briefing shows them.
const char* const kNotice =
    "Your hold is full. Sell some of the goods you carry or leave them on the station before you "
    "take this cargo on board; it waits here for you.";

// Whether every line of the text box is inside it, and the box ends above
// the button (window coordinates).
void expectTextFits(const TextBox* text, const gcn::Widget* button, const gcn::Widget* window)
{
    const int rows = static_cast<int>(text->getNumberOfRows());
    EXPECT_GE(text->getHeight(), rows * text->getFont()->getHeight()) << "lines cut off";
    EXPECT_LE(text->getY() + text->getHeight(), button->getY());
    EXPECT_LE(text->getX() + text->getWidth(), window->getWidth());
}

}  // namespace

// With the demo pictures and fonts, the texts the game shows fit their boxes
// in a few lines that use the panel's width.
TEST_F(MsgBoxScreenTest, DemoBoxesHoldTheirTextsAboveTheButtons)
{
    WindowEngine engine(1024, 768);
    ASSERT_TRUE(engine.open()) << engine.error();
    ResourceManager* resources = ResourceManager::instance();
    resources->load("data\\config\\strings.xml");
    resources->load("data\\config\\items-resource.xml");
    ASSERT_GE(std::string(kNotice).size(), 140u);
    {
        MsgBox notice("Notice", kNotice, "Close", "close-notice", nullptr);
        expectTextFits(notice.getTextBox(), notice.getButton(), notice.getWindow());
        MsgBoxEx incoming(nullptr, kNotice, kNotice);
        expectTextFits(incoming.getTextBox(), incoming.getOk(), incoming.getWindow());
        EXPECT_LE(incoming.getTextBox()->getNumberOfRows(), 6u) << "wrapped at the panel's width";
    }
    Game::destroy();
    delete Stream::instance();
    ResourceManager::release();
}

// Clicking next twice 0.1 s apart still turns to page 2: its text shows,
// with accept and decline.
TEST_F(MsgBoxScreenTest, DoubleClickOnNextShowsPageTwo)
{
    setenv("HGE_FIXED_DT", "0.004", 1);
    Picture page2;
    int textLeft = 0, textTop = 0, textRight = 0, textBottom = 0;
    {
        WindowEngine engine(1024, 768);
        unsetenv("HGE_FIXED_DT");
        ASSERT_TRUE(engine.open()) << engine.error();
        ResourceManager* resources = ResourceManager::instance();
        resources->load("data\\config\\strings.xml");
        resources->load("data\\config\\items-resource.xml");
        {
            ColourState state(kStateColour);
            MsgBoxEx box(nullptr, "A convoy asks for an escort to the gate. Will you fly with it?",
                         "Incoming call from the station.");
            state.getTop()->add(&box);
            auto draw = [&](HGE*) { state.render(); };
            auto frame = [&](HGE*) { state.logic(); };
            auto clickNext = [&] {
                float x = 0.0f, y = 0.0f;
                guiinput::centreOf(box.getNext(), x, y);
                hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
                hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x, y));
                hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONUP, x, y));
            };
            engine.run(60, draw, "", frame);
            clickNext();
            engine.run(25, draw, "", frame);
            clickNext();
            const std::string path = shotPath("msgbox_page2_after_double_next.png").string();
            ASSERT_TRUE(engine.run(250, draw, path, frame));
            ASSERT_TRUE(loadPicture(path, page2));
            EXPECT_EQ(box.getTextBox()->getText().rfind("A convoy", 0), 0u);
            EXPECT_TRUE(box.getAccept()->isVisible());
            int x = 0, y = 0;
            box.getTextBox()->getAbsolutePosition(x, y);
            textLeft = x;
            textTop = y;
            textRight = x + box.getTextBox()->getWidth();
            textBottom = y + box.getTextBox()->getHeight();
            state.getTop()->remove(&box);
        }
        Game::destroy();
        delete Stream::instance();
        ResourceManager::release();
    }
    ASSERT_EQ(page2.width, 1024);
    // The text colour (2, 230, 230) lights a good share of page 2's text box.
    const int lit = count(page2, textLeft, textTop, textRight, textBottom,
                          [](const std::array<int, 3>& c) { return c[1] > 150 && c[2] > 150 && c[0] < 120; });
    EXPECT_GT(lit, 300) << "page 2's text is shown";
}
