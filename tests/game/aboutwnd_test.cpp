/*
 * Builds an AboutWnd from the test's window definitions and checks what came out: a hidden window
 * at its icon size, eight labels with their captions and places, and a back button wired to the
 * listener. The click at the end goes through a running frame, so the window must be shown and
 * opened to full size first. A second test covers a definition that contains a widget name the
 * window does not know.
 */
#include "menuwnd_support.h"

#include "widget/simpleimagebutton.h"
#include "window/aboutwnd.h"

#include <guichan/widgets/label.hpp>

using menuwnd::RecordingActionListener;

TEST_F(MenuWindowTest, AboutWindowLaysOutItsEightLabelsAndTheBackButton)
{
    RecordingActionListener listener;
    auto* about = add(new AboutWnd(window("about"), &listener));

    EXPECT_EQ(about->getId(), "window-about");
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(menuwnd::dimension(about), (std::array<int, 4>{10, 20, 100, 30}));
    // The icon rectangle repeats the layout's own place and size, the small form in which the
    // window starts.
    EXPECT_EQ(about->mIconRect.left, 10.0f);
    EXPECT_EQ(about->mIconRect.top, 20.0f);
    EXPECT_EQ(about->mIconRect.width, 100.0f);
    EXPECT_EQ(about->mIconRect.height, 30.0f);

    struct Expected
    {
        const char* id;
        const char* caption;
        int y;
    };
    const Expected labels[] = {
        {"programming", "Code", 40}, {"progname", "Ann", 60},     {"graphics", "Art", 80},
        {"graphicsname", "Bob", 100}, {"composer", "Music", 120}, {"composername", "Cid", 140},
        {"concept", "Idea", 160},     {"conceptname", "Dan", 180},
    };
    for (const Expected& expected : labels) {
        SCOPED_TRACE(expected.id);
        const gcn::Label* label = about->getLabel(expected.id);
        // Ends the test for this label before the null pointer would be used.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getParent(), about);
        EXPECT_EQ(label->getCaption(), expected.caption);
        EXPECT_EQ(label->getY(), expected.y);
        // The layout's width holds, except for the concept line, which is
        // as wide as its text (4 characters of the 8-pixel test font).
        EXPECT_EQ(label->getWidth(), std::string(expected.id) == "concept" ? 32 : 400);
    }
    // A label of another id is not made: the window holds 8 labels and 1 button.
    EXPECT_EQ(about->getLabel("thanks"), nullptr);
    int children = 0;
    for (const Expected& expected : labels)
        children += about->getLabel(expected.id) != nullptr;
    EXPECT_EQ(children, 8);

    SimpleImageButton* back = about->getBackButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getCaption(), "Back");
    EXPECT_EQ(back->getActionEventId(), "back-about");

    // The back button's click reaches the listener through the GUI.
    about->setVisible(true);
    // The window is still 100x30, which would leave the button outside its visible area.
    about->setSize(kBackW, kBackH);
    frame();
    click(back);
    // Comparing the whole list also catches a click that is reported twice.
    EXPECT_EQ(listener.ids, std::vector<std::string>{"back-about"});
}

TEST_F(MenuWindowTest, AboutWindowWithAnUnknownWidgetNameIsFatal)
{
    // The constructor itself has to fail, so the null listener is not reached by any click.
    EXPECT_EQ(fatalMessage([&] { AboutWnd about(window("about-unknown"), nullptr); }), "unknown type for \"name\" \"picture\"");
    const auto lines = logLines();
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 tests whether the line starts with this text; what follows the bracket
    // is left open. The line is printed if the check fails.
    EXPECT_EQ(lines.back().rfind("window\\aboutwnd [", 0), 0u) << lines.back();
}
