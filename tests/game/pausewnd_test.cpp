// The pause box over a mission: the level pauses the game and shows it on
// Escape, hears its two buttons, and closes it by sending it "continue"
// once it has resumed the game.
#include "msgbox_support.h"

#include "game.h"
#include "helper/stream.h"
#include "modifier/appearancelistener.h"
#include "widget/simpleimagebutton.h"
#include "window/pausewnd.h"

#include <guichan/graphics.hpp>
#include <guichan/key.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

namespace {

// Frame counts handed to runFrames. After kOpen the window is expected to rest at its final
// height, and kClose after the close request is long enough for the host to have deleted the box.
constexpr int kOpen = 60;
constexpr int kClose = 90;

// Counts the pause and resume calls that reach a listener registered with the game, so a doubled
// or lost call shows up as a wrong number.
struct Pausable : AppearanceListener
{
    void onPause() override { ++pauses; }
    void onResume() override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

// The level's side of the pause, as the level does it.
class PauseWndTest : public MsgBoxTest
{
protected:
    // The base SetUp runs first because the handler is installed on the host. The handler stands
    // in for the level and opens the box on Escape.
    void SetUp() override
    {
        MsgBoxTest::SetUp();
        Game::instance()->addPausable(&mPausable);
        host()->mOnKey = [this](gcn::KeyEvent& keyEvent) {
            // Escape is ignored while the host is paused, so a second press neither pauses the
            // game again nor stacks another box.
            if (keyEvent.getKey().getValue() != gcn::Key::ESCAPE || host()->isPaused()) {
                return;
            }
            Game::instance()->pauseAll();
            host()->setPaused();
            host()->show(new PauseWnd(host()));
            Stream::instance()->playEffect("show-msg");
        };
    }

    // The game was given a pointer to a member of this fixture, so it is taken out of the game
    // before the fixture is destroyed.
    void TearDown() override
    {
        Game::instance()->removePausable(&mPausable);
        MsgBoxTest::TearDown();
    }

    // Only tests that call this get a level that answers "continue". Without it a click is still
    // noted by the host, but nothing resumes the game or closes the box.
    void resumeOnContinue()
    {
        host()->mOnAction = [this](const gcn::ActionEvent& event) {
            if (event.getId() != "continue") {
                return;
            }
            host()->clearPaused();
            Game::instance()->resumeAll();
            gcn::Widget* box = host()->getTop()->findWidgetById("pausewnd");
            // A failed ASSERT inside this lambda returns from the lambda only. The test body
            // carries on, and the dereference below is skipped.
            ASSERT_NE(box, nullptr);
            dynamic_cast<PauseWnd*>(box)->action(gcn::ActionEvent(box, "continue"));
        };
    }

    // Searches the widget tree afresh on each call. It gives null once the box is gone, which is
    // how the tests notice its deletion.
    PauseWnd* pauseWnd() { return dynamic_cast<PauseWnd*>(host()->getTop()->findWidgetById("pausewnd")); }

    Pausable mPausable;
};

}  // namespace

TEST_F(PauseWndTest, EscapePausesTheGameAndContinueResumesItAndClosesTheBox)
{
    resumeOnContinue();
    key(HGEK_ESCAPE);
    runFrames(1);
    EXPECT_EQ(mPausable.pauses, 1);
    EXPECT_EQ(soundRequests("show-msg"), 1);
    PauseWnd* box = pauseWnd();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getWindow()->getId(), "msgboxwindow");
    EXPECT_EQ(box->getCaption()->getId(), "pause");
    EXPECT_EQ(box->getCaption()->getCaption(), "Pause");
    runFrames(kOpen);
    EXPECT_NEAR(box->getWindow()->getY(), 384 - 100, 1);

    clickOn(box->getContinue());
    runFrames(1);
    EXPECT_EQ(host()->mEvents, std::vector<std::string>{"continue"});
    EXPECT_EQ(mPausable.resumes, 1);
    // The action only starts the closing, so the pointer still holds here. After the kClose frames
    // the box is deleted and must not be touched.
    EXPECT_TRUE(box->isClosing());
    EXPECT_EQ(soundRequests("close-msg"), 1);
    runFrames(kClose);
    EXPECT_EQ(host()->mDeletedBoxes, 1);
    EXPECT_EQ(pauseWnd(), nullptr);
}

TEST_F(PauseWndTest, ItsButtonsReachOnlyTheLevel)
{
    key(HGEK_ESCAPE);
    runFrames(kOpen);
    PauseWnd* box = pauseWnd();
    ASSERT_NE(box, nullptr);

    for (SimpleImageButton* button : {box->getContinue(), box->getMainMenu()}) {
        // Wide and centred: the captions sit 186 pixels in.
        EXPECT_EQ(button->getX(), -4);
        // The centre of the text is x + width / 2, here -4 + 380 / 2 = 186, so position and width
        // have to change together.
        EXPECT_EQ(button->getWidth(), 380);
        EXPECT_EQ(button->getAlignment(), gcn::Graphics::CENTER);
        EXPECT_EQ(button->getX() + button->getWidth() / 2, 186);
        clickOn(button);
        runFrames(1);
    }
    EXPECT_EQ(box->getContinue()->getY(), 111);
    EXPECT_EQ(box->getMainMenu()->getY(), 141);
    EXPECT_EQ(host()->mEvents, (std::vector<std::string>{"continue", "main-menu"}));
    // The box closes only when the level tells it to.
    box->action(gcn::ActionEvent(box, "main-menu"));
    EXPECT_FALSE(box->isClosing());
    // resumeOnContinue was not called, so the click on the continue button resumed nothing
    // although the event was delivered.
    EXPECT_EQ(mPausable.resumes, 0);
    EXPECT_EQ(soundRequests("close-msg"), 0);
    EXPECT_EQ(soundRequests("btn-hover"), 2);
}
