// The appearances that move the boxes and windows, run as their owners run
// them: update with the frame time, apply, then the finish test.
#include "msgbox_support.h"

#include "appearance/aboutappearance.h"
#include "appearance/closemsgbox.h"
#include "appearance/expandappearance.h"
#include "appearance/minimizeappearance.h"
#include "appearance/nextmessage.h"
#include "appearance/showmsgbox.h"
#include "hge/hgedistort.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "widget/appearancewindow.h"
#include "widget/image.h"
#include "widget/textbox.h"

#include <guichan/widgets/button.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

#include <cmath>
#include <memory>

using msgboxtest::Box4;
using msgboxtest::dimensionOf;

namespace {

// Keeps the reports in the order they arrive, as lists and not flags, so a report that comes twice
// fails the comparison.
struct Reports : AppearanceListener
{
    void onMessageBoxShown(const std::string& widgetId) override { shown.push_back(widgetId); }
    void onWidgetAppearanceFinished(const std::string& widgetId, const std::string& appearanceName) override
    {
        finished.push_back(widgetId + " " + appearanceName);
    }
    std::vector<std::string> shown;
    std::vector<std::string> finished;
};

// Runs the appearance as its owner does until it finishes (or the frame
// limit); the frames it took.
int runToEnd(Appearance& appearance, float dt, int limit = 5000)
{
    // Counts from 1, so the result is the number of updates made. -1 means that the limit was
    // reached, which callers catch by expecting a value above 0 or an exact count.
    for (int frame = 1; frame <= limit; ++frame) {
        appearance.update(dt);
        appearance.apply();
        if (appearance.isFinished()) {
            // An owner that keeps it a little longer hears nothing more.
            appearance.apply();
            return frame;
        }
    }
    return -1;
}

// A message box's window: 300 high, centred at y 234, with a picture and a
// label that fade.
class SlideTest : public MsgBoxTest
{
protected:
    void SetUp() override
    {
        MsgBoxTest::SetUp();
        mWindow.setId("msgboxwindow");
        // 234 is (768 - 300) / 2, the resting place that the slides are measured from.
        mWindow.setDimension(gcn::Rectangle(100, 234, 260, 300));
        // The sprite comes from the resource manager, so this has to wait until the base SetUp has
        // run.
        mPicture = std::make_unique<Image>(ResourceManager::instance()->getSprite("msgbox"));
        mWindow.add(mPicture.get());
        mWindow.add(&mLabel);
    }
    void TearDown() override
    {
        // The picture and the label are declared after the window and so are destroyed before it.
        // Clearing the window first leaves it no pointers to them.
        mWindow.clear();
        MsgBoxTest::TearDown();
    }

    void setAlphas(int alpha)
    {
        // The colours stay the same and only alpha varies, so a test can tell a fade from a change
        // of colour.
        mLabel.setForegroundColor(gcn::Color(2, 230, 230, alpha));
        mPicture->setForegroundColor(gcn::Color(255, 255, 255, alpha));
    }
    // Plain pointers: the fixture keeps ownership, and the appearances only borrow the widgets.
    std::vector<gcn::Widget*> faded() { return {mPicture.get(), &mLabel}; }

    gcn::Container mWindow;
    std::unique_ptr<Image> mPicture;
    gcn::Label mLabel{"text"};
    Reports mReports;
};

}  // namespace

TEST_F(SlideTest, ShowMsgBoxDropsFromTwoHundredAboveAndReportsOnceArrived)
{
    setAlphas(0);
    ShowMsgBox show(faded(), &mWindow);
    show.setListener(&mReports);
    EXPECT_EQ(show.getName(), "falldownappearance");
    // The constructor already lifts the window, 234 - 200 = 34, before any update has run.
    EXPECT_EQ(mWindow.getY(), 34);
    EXPECT_FLOAT_EQ(show.getRemaining(), 200.0f);

    const int frames = runToEnd(show, 0.004f);
    // 200 / 1100 s, in frames of 4 ms.
    EXPECT_EQ(frames, 46);
    EXPECT_NEAR(mWindow.getY(), 234, 1);
    EXPECT_EQ(mWindow.getX(), 100);
    // One entry, although runToEnd applies the appearance once more after it has finished.
    EXPECT_EQ(mReports.shown, std::vector<std::string>{"msgboxwindow"});
    // 5 alpha steps a frame; the picture's sprite follows its widget.
    EXPECT_EQ(mLabel.getForegroundColor().a, 230);
    // Green must stay as it was; it merely has the same value as the alpha reached, 46 x 5 = 230.
    EXPECT_EQ(mLabel.getForegroundColor().g, 230);
    EXPECT_EQ(mPicture->getForegroundColor(), gcn::Color(255, 255, 255, 230));
    // 0xE6 is 230, so the sprite's corner has the widget's alpha in its top byte.
    EXPECT_EQ(mPicture->getSprite()->GetColor(3), 0xE6FFFFFFu);
}

TEST_F(SlideTest, SlidesEndAtTheirPlaceWhateverTheFrameTime)
{
    // The longest step matters most: 0.3 s at 1100 pixels a second is 330 pixels, more than the
    // 200 to go, so the last step must be cut to what remains.
    for (float dt : {0.004f, 0.0167f, 0.05f, 0.3f}) {
        SCOPED_TRACE(dt);
        // The close at the end of the previous round left the window 300 pixels lower.
        mWindow.setY(234);
        ShowMsgBox show(faded(), &mWindow);
        ASSERT_GT(runToEnd(show, dt), 0);
        EXPECT_NEAR(mWindow.getY(), 234, 1);

        // Also shows that closing works without a listener.
        CloseMsgBox close(faded(), &mWindow, nullptr);
        // The close starts from where the show really ended, which may be a pixel off, so its
        // distance is measured from there.
        const int y = mWindow.getY();
        ASSERT_GT(runToEnd(close, dt), 0);
        EXPECT_NEAR(mWindow.getY(), y + 300, 1);
    }
}

TEST_F(SlideTest, CloseMsgBoxSlidesDownByItsHeightFadingOutThenReports)
{
    setAlphas(255);
    CloseMsgBox close(faded(), &mWindow, &mReports);
    EXPECT_EQ(close.getName(), "closemsgbox");
    EXPECT_FLOAT_EQ(close.getRemaining(), 300.0f);
    close.update(0.004f);
    close.apply();
    EXPECT_EQ(mLabel.getForegroundColor().a, 250);
    // Nothing may be reported while the slide is still under way.
    EXPECT_TRUE(mReports.finished.empty());

    runToEnd(close, 0.004f);
    EXPECT_NEAR(mWindow.getY(), 534, 1);
    EXPECT_EQ(mReports.finished, std::vector<std::string>{"msgboxwindow closemsgbox"});
    EXPECT_EQ(mLabel.getForegroundColor().a, 0);
    EXPECT_EQ(GETA(mPicture->getSprite()->GetColor(0)), 0u);
}

namespace {

// A main-menu window whose background is 600 x 400, closed to a 100 x 30
// icon near the bottom right.
class WindowFlightTest : public MsgBoxTest
{
protected:
    void SetUp() override
    {
        MsgBoxTest::SetUp();
        // Made once the test's engine exists: the window takes its own
        // reference to it.
        mWindow = std::make_unique<AppearanceWindow>();
        mWindow->setId("window-test");
        mWindow->mBackground = ResourceManager::instance()->getSprite("window-big");
        mWindow->setDimension(gcn::Rectangle(900, 700, 100, 30));
        // Records the dimension set on the line above, so the two cannot be swapped. Minimizing
        // returns to this rectangle even after the window has been moved and enlarged.
        mWindow->rememberIconRect();
        mWindow->setVisible(false);
        host()->getTop()->add(mWindow.get());
    }
    void TearDown() override
    {
        host()->getTop()->remove(mWindow.get());
        // Destroyed before the base TearDown, while the engine that the window refers to is still
        // there.
        mWindow.reset();
        MsgBoxTest::TearDown();
    }

    std::unique_ptr<AppearanceWindow> mWindow;
    Reports mReports;
};

}  // namespace

TEST_F(WindowFlightTest, ExpandOpensToTheBackgroundAboveTheCentreAtAnyFrameTime)
{
    for (float dt : {0.004f, 0.02f, 0.1f, 0.25f}) {
        SCOPED_TRACE(dt);
        mReports.finished.clear();
        // Back to the icon, since the previous round left the window open.
        mWindow->setDimension(gcn::Rectangle(900, 700, 100, 30));
        ExpandAppearance expand(mWindow.get(), &mReports);
        EXPECT_EQ(expand.getName(), "expandappearance");
        EXPECT_TRUE(mWindow->isVisible());
        // Centred across, (1024 - 600) / 2 = 212. Down, the centre would be (768 - 400) / 2 = 184,
        // and the target lies 100 above that.
        EXPECT_FLOAT_EQ(expand.getTargetX(), 212.0f);
        EXPECT_FLOAT_EQ(expand.getTargetY(), 84.0f);
        ASSERT_GT(runToEnd(expand, dt), 0);
        // The place may be off by up to 10 pixels, but the size must match the background exactly.
        EXPECT_NEAR(mWindow->getX(), 212, 10);
        EXPECT_NEAR(mWindow->getY(), 84, 10);
        EXPECT_EQ(mWindow->getWidth(), 600);
        EXPECT_EQ(mWindow->getHeight(), 400);
        // The listener gets the short name "expand", not the one that getName returns.
        EXPECT_EQ(mReports.finished, std::vector<std::string>{"window-test expand"});
    }
}

TEST_F(WindowFlightTest, MinimizeShrinksNoSmallerThanTheIconAndHidesThere)
{
    mWindow->setDimension(gcn::Rectangle(212, 84, 600, 400));
    mWindow->setVisible(true);
    mWindow->setFocusable(true);
    mWindow->requestFocus();
    // Without focus here, the check at the end that it was given up would prove nothing.
    ASSERT_TRUE(mWindow->isFocused());
    MinimizeAppearance minimize(mWindow.get(), &mReports);
    minimize.setSpeed(2400.0f);
    minimize.setWidthRate(1180.0f);
    minimize.setHeightRate(1490.0f);
    EXPECT_EQ(minimize.getName(), "minimizeappearance");

    int frames = 0;
    // Stepped by hand and not through runToEnd, so that the size can be checked after each frame.
    while (!minimize.isFinished() && frames < 1000) {
        minimize.update(0.004f);
        minimize.apply();
        // 100x30 is the remembered icon; the shrinking must stop there even if the window is still
        // on its way.
        EXPECT_GE(minimize.getCurrentWidth(), 100.0f);
        EXPECT_GE(minimize.getCurrentHeight(), 30.0f);
        ++frames;
    }
    ASSERT_LT(frames, 1000);
    // One more apply after the finish, and still just one report is expected.
    minimize.apply();
    EXPECT_EQ(mReports.finished, std::vector<std::string>{"window-test minimize"});
    EXPECT_EQ(dimensionOf(mWindow.get()), (Box4{900, 700, 100, 30}));
    EXPECT_FALSE(mWindow->isVisible());
    EXPECT_FALSE(mWindow->isFocused());
}

TEST_F(MsgBoxTest, NextMessageWaitsForAllFourWidgetsToHideBeforeTheSecondPage)
{
    gcn::Container window;
    window.setSize(640, 580);
    TextBox text;
    text.setForegroundColor(gcn::Color(2, 230, 230, 255));
    text.setText("first page");
    gcn::Button next("Next");
    gcn::Button accept("Accept");
    gcn::Button decline("Decline");
    next.setForegroundColor(gcn::Color(2, 230, 230, 255));
    accept.setForegroundColor(gcn::Color(2, 230, 230, 255));
    for (gcn::Widget* widget : {static_cast<gcn::Widget*>(&text), static_cast<gcn::Widget*>(&next),
                                static_cast<gcn::Widget*>(&accept), static_cast<gcn::Widget*>(&decline)}) {
        window.add(widget);
    }
    // Hidden from the start, so of the four widgets the decline button is the one that will hold
    // up the flip.
    accept.setVisible(false);

    NextMessage flip(&text, "second page", &next, &accept, &decline);
    EXPECT_EQ(flip.getName(), "nextmessage");
    // The constructor makes the accept button transparent, ready to fade in with the second page.
    EXPECT_EQ(accept.getForegroundColor(), gcn::Color(2, 230, 230, 0));
    // 3 alpha steps a frame: 86 frames to go below 0.
    for (int frame = 0; frame < 100; ++frame) {
        flip.update(0.004f);
        flip.apply();
    }
    EXPECT_FALSE(text.isVisible());
    EXPECT_FALSE(next.isVisible());
    // The fade has gone on past its end, and alpha must stay at 0 and not wrap round.
    EXPECT_EQ(text.getForegroundColor().a, 0);
    EXPECT_EQ(flip.getPhase(), 0) << "decline is still shown";
    EXPECT_EQ(text.getText(), "first page");

    // Hiding the last visible widget by hand is enough: the next apply swaps the text and shows
    // the buttons, without an update in between.
    decline.setVisible(false);
    flip.apply();
    EXPECT_EQ(flip.getPhase(), 1);
    EXPECT_EQ(text.getText(), "second page");
    EXPECT_TRUE(text.isVisible());
    EXPECT_FALSE(text.isEditable());
    EXPECT_TRUE(accept.isVisible());
    EXPECT_TRUE(decline.isVisible());
    EXPECT_FALSE(flip.isFinished());

    const int frames = runToEnd(flip, 0.004f);
    // 255 / 3 = 85 steps bring alpha from 0 to exactly 255.
    EXPECT_EQ(frames, 85);
    EXPECT_EQ(text.getForegroundColor().a, 255);
    EXPECT_EQ(decline.getForegroundColor().a, 255);
    // The widgets are destroyed before the window that points to them, so it has to let go of them
    // first.
    window.clear();
}

TEST_F(MsgBoxTest, AboutAppearanceFadesInCentredAndWobblesEverySixthFrame)
{
    // The wobble clock is static and outlives any one appearance, so it is set back before the
    // test counts frames.
    AboutAppearance::resetWobble();
    AboutAppearance about;
    EXPECT_FALSE(about.isFinished());
    EXPECT_FLOAT_EQ(about.getX(), (1024.0f - 256.0f) / 2.0f);
    EXPECT_FLOAT_EQ(about.getY(), (768.0f - 128.0f) / 2.0f);
    // A reference, so the checks further down see the mesh as later updates leave it.
    const hgeDistortionMesh& mesh = about.getMesh();
    EXPECT_EQ(mesh.GetBlendMode(), BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE);
    // Nodes on the border start as opaque black, while the inner ones start with their colour set
    // and alpha 0.
    EXPECT_EQ(mesh.GetColor(0, 0), 0xFF000000u);
    EXPECT_EQ(mesh.GetColor(15, 7), 0xFF000000u);
    EXPECT_EQ(mesh.GetColor(1, 1), 0x0000FEFBu);

    // The wobble moves on the 6th frame of 4 ms, then every 6 frames, by a
    // phase step of 10 x 0.004.
    std::vector<int> moves;
    float lastTime = AboutAppearance::getWobbleTime();
    for (int frame = 1; frame <= 18; ++frame) {
        about.update(0.004f);
        if (AboutAppearance::getWobbleTime() != lastTime) {
            moves.push_back(frame);
            // The clock moves by the time of one frame, not by the six that passed: 0.004 x 10 =
            // 0.04.
            EXPECT_NEAR((AboutAppearance::getWobbleTime() - lastTime) * 10.0f, 0.04f, 1e-5f);
            lastTime = AboutAppearance::getWobbleTime();
        }
    }
    EXPECT_EQ(moves, (std::vector<int>{6, 12, 18}));
    float dx = 0.0f;
    float dy = 0.0f;
    mesh.GetDisplacement(3, 5, &dx, &dy, HGEDISP_NODE);
    const float phase = AboutAppearance::getWobbleTime() * 10.0f + 4.0f;
    // A node moves on a circle of radius 1.5 around its place, with cosine across and sine down.
    EXPECT_NEAR(dx, 1.5f * std::cos(phase), 1e-4f);
    EXPECT_NEAR(dy, 1.5f * std::sin(phase), 1e-4f);
    mesh.GetDisplacement(0, 5, &dx, &dy, HGEDISP_NODE);
    EXPECT_FLOAT_EQ(dx, 0.0f) << "the border stays";

    // 30 alpha a second, then opaque.
    for (int frame = 0; frame < 250; ++frame) {
        about.update(0.004f);
    }
    // 268 is the 18 frames counted above plus these 250, which gives an alpha of 32.16.
    EXPECT_NEAR(about.getAlpha(), 30.0f * 268 * 0.004f, 0.1f);
    // The mesh holds whole numbers, so the fraction is cut off: 32.
    EXPECT_EQ(mesh.GetColor(1, 1) >> 24, static_cast<DWORD>(about.getAlpha()));
    for (int frame = 0; frame < 2500; ++frame) {
        about.update(0.004f);
    }
    // Another 10 seconds at 30 a second would reach 332, so alpha has to stop at 255.
    EXPECT_FLOAT_EQ(about.getAlpha(), 255.0f);
    EXPECT_EQ(mesh.GetColor(14, 14), 0xFF00FEFBu);

    newScene();
    about.render();
    // The mesh has 16 nodes each way, 0 to 15, and therefore 15 x 15 cells, drawn as one quad
    // each.
    EXPECT_EQ(calls().size(), 15u * 15u);
}
