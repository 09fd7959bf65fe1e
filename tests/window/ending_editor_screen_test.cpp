// The ending and the curve editor in a real window, read back from
// screenshots of the demo game folder: the ending 6 s in (earth, credits
// fading in, meteorite trails over deep space) and the editor holding two
// segments (control polygons, squares, curves).
#include "screen_support.h"

#include "appearance/aboutappearance.h"
#include "cursor.h"
#include "game.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "resourcemanager.h"
#include "state/bezierstate.h"
#include "state/endingstate.h"

#include <cstdlib>
#include <string>

using namespace windowtest;

namespace {

class EndingEditorWindowTest : public GameFolderScreenTest
{
protected:
    EndingEditorWindowTest() : GameFolderScreenTest("ending-editor") {}

    void TearDown() override
    {
        Game::destroy();
        delete Stream::instance();
        Cursor::destroy();
        ResourceManager::release();
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(-1.0f);
        GameFolderScreenTest::TearDown();
    }

    static void drawGame(HGE* hge)
    {
        hge->Gfx_Clear(0);
        Game::instance()->render();
    }

    static void stepGame(HGE* hge)
    {
        Game::instance()->logic();
        Game::instance()->update(hge->Timer_GetDelta());
    }
};

int brightness(const std::array<int, 3>& pixel)
{
    return pixel[0] + pixel[1] + pixel[2];
}

}  // namespace

TEST_F(EndingEditorWindowTest, EndingSixSecondsIn)
{
    hgetest::setFrameTime(0.01f);
    WindowEngine engine(1024, 768, true, false);
    ASSERT_TRUE(engine.open()) << engine.error();
    engine.hge()->Random_Seed(11);
    AboutAppearance::resetWobble();
    Property::load("data\\config\\property.xml");
    ResourceManager::instance()->load("data\\config\\strings.xml");
    Game::instance()->changeState(nullptr, nullptr, new EndingState());

    const std::string path = (mPrevious / "ending.png").string();
    ASSERT_TRUE(engine.run(600, &drawGame, path, &stepGame));
    Picture picture;
    ASSERT_TRUE(loadPicture(path, picture));

    // The earth's ocean right of its middle.
    EXPECT_TRUE(colourNear(picture, 850, 200, {29, 79, 156}, 30));
    // Deep space in the lower left, dark but for a few stars.
    EXPECT_GT(count(picture, 0, 600, 200, 768, [](const auto& p) { return brightness(p) < 120; }), 30000);
    // The credits' top line fades in (a third of the way at 6 s) over the
    // dark sky left of the earth.
    EXPECT_GT(brightness(picture.at(430, 296)), brightness(picture.at(430, 330)) + 45);
    // Meteorite trails: warm glows somewhere on the screen.
    EXPECT_GT(count(picture, 0, 0, 1024, 768,
                    [](const auto& p) { return p[0] > 150 && p[0] > p[2] + 60 && p[1] < p[0]; }),
              40);
}

TEST_F(EndingEditorWindowTest, EditorWithTwoSegments)
{
    hgetest::setFrameTime(0.01f);
    WindowEngine engine(1024, 768, true, false);
    ASSERT_TRUE(engine.open()) << engine.error();
    Property::load("data\\config\\property.xml");
    auto* editor = new BezierState("");
    Game::instance()->changeState(nullptr, nullptr, editor);
    std::string error;
    ASSERT_TRUE(hgetest::loadInputScript("1 move 100 600\n2 press l\n3 release l\n"
                                         "5 move 300 150\n6 press l\n7 release l\n"
                                         "9 move 500 600\n10 press l\n11 release l\n"
                                         "21 move 600 150\n22 press l\n23 release l\n"
                                         "25 move 700 550\n26 press l\n27 release l\n"
                                         "29 move 820 150\n30 press l\n31 release l\n"
                                         "33 move 950 450\n34 press l\n35 release l\n"
                                         "37 move 512 700\n",
                                         error))
        << error;

    static BezierState* running = nullptr;
    static int frame = 0;
    running = editor;
    frame = 0;
    const std::string path = (mPrevious / "editor.png").string();
    ASSERT_TRUE(engine.run(
        50, &drawGame, path, [](HGE* hge) {
            // Between the segments, as typed into the console.
            if (++frame == 15)
                running->runCommand("break");
            stepGame(hge);
        }));
    ASSERT_EQ(editor->getSegments().size(), 2u);
    EXPECT_EQ(editor->getSegments()[1].points.size(), 4u);
    Picture picture;
    ASSERT_TRUE(loadPicture(path, picture));

    // The selected last point in orange, a plain square's blue outline.
    EXPECT_TRUE(colourNear(picture, 950, 450, {255, 179, 71}, 40));
    EXPECT_GT(count(picture, 92, 592, 108, 608, [](const auto& p) { return p[2] > 200 && p[0] < 160; }), 10);
    // The first control polygon's side in cyan, half-way from (100, 600)
    // to (300, 150).
    EXPECT_GT(count(picture, 195, 370, 206, 381, [](const auto& p) { return p[0] < 60 && p[1] > 200 && p[2] > 200; }),
              0);
    // White curve pixels under the first segment's middle (the quadratic
    // peaks at y 375 at x 300) and through the second segment.
    EXPECT_GT(count(picture, 295, 365, 306, 386, [](const auto& p) { return brightness(p) > 700; }), 0);
    EXPECT_GT(count(picture, 600, 150, 960, 560, [](const auto& p) { return brightness(p) > 700; }), 100);
    // The mouse position in the top-left corner.
    EXPECT_GT(count(picture, 0, 0, 160, 30, [](const auto& p) { return brightness(p) > 500; }), 20);
}
