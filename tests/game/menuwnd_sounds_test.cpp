// What the main menu's windows sound like: hovering and clicking their
// buttons, the profile window's create, remove and select, and the sound
// slider heard at once on the menu's ambient loop. No sound is loaded except
// the loop, so every other request leaves its warning in the log.
#include "menuwnd_support.h"
#include "stream_support.h"

#include "widget/simpleimagebutton.h"
#include "widget/slider.h"
#include "widget/switcher.h"
#include "window/aboutwnd.h"
#include "window/profilewnd.h"
#include "window/settingwnd.h"

#include <guichan/widgets/listbox.hpp>

#include <algorithm>

namespace {

class MenuWindowSoundTest : public MenuWindowTest
{
protected:
    int requests(const std::string& name) const
    {
        const auto messages = logMessages();
        return static_cast<int>(
            std::count(messages.begin(), messages.end(), "WARNING: Can not find effect \"" + name + "\""));
    }

    // The mouse moves onto the middle of the widget, or off everything.
    void hover(const gcn::Widget* widget)
    {
        float x = 1000.0f, y = 700.0f;
        if (widget)
            guiinput::centreOf(widget, x, y);
        moveMouse(x, y);
        frame();
    }

    template <class Window>
    Window* open(Window* window)
    {
        window->setVisible(true);
        window->setSize(kBackW, kBackH);
        frame();
        return window;
    }
};

}  // namespace

TEST_F(MenuWindowSoundTest, BackButtonsSoundWhenHoveredAndSwitcherArrowsWhenHoveredAndClicked)
{
    AboutWnd* about = open(add(new AboutWnd(window("about"), nullptr)));
    hover(about->getBackButton());
    EXPECT_EQ(requests("btn-hover"), 1);
    hover(nullptr);
    about->setVisible(false);

    SettingWnd* settings = open(add(new SettingWnd(window("setting"), nullptr)));
    hover(settings->getSoundSlider());
    EXPECT_EQ(requests("btn-hover"), 1) << "only the back button of the window sounds";
    hover(settings->getBackButton());
    EXPECT_EQ(requests("btn-hover"), 2);
    // The switcher's left arrow sits at its top left corner.
    int x = 0, y = 0;
    settings->getSwitcher()->getAbsolutePosition(x, y);
    moveMouse(static_cast<float>(x + 4), static_cast<float>(y + 4));
    frame();
    EXPECT_EQ(requests("btn-hover"), 3);
    EXPECT_EQ(requests("btn-click"), 0);
    send(*settings->getSwitcher(), nullptr, "right");
    EXPECT_EQ(requests("btn-click"), 1);
    EXPECT_EQ(requests("close-window"), 0);
}

TEST_F(MenuWindowSoundTest, ProfileButtonsSoundAsTheyAct)
{
    ProfileWnd* profiles = open(add(new ProfileWnd(window("profile"), nullptr)));
    profiles->loadProfiles();
    struct Case
    {
        const char* id;
        const char* sound;
    };
    const Case cases[] = {{"create-profile", "close-window"}, {"select-profile", "close-window"},
                          {"remove-profile", "btn-click"}};
    int closes = 0, clicks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        send(*profiles, nullptr, c.id);
        (std::string(c.sound) == "close-window" ? closes : clicks) += 1;
        EXPECT_EQ(requests("close-window"), closes);
        EXPECT_EQ(requests("btn-click"), clicks);
    }
    hover(profiles->getBackButton());
    EXPECT_EQ(requests("btn-hover"), 1);
    hover(profiles->getListBox());
    EXPECT_EQ(requests("btn-hover"), 1) << "the list is no button";
}

// The menu's ambient loop plays while the sound slider moves: its channel
// takes the new volume at once.
TEST_F(MenuWindowSoundTest, SoundSliderIsHeardAtOnceOnTheMenuLoop)
{
    folder().writeText("loop.wav", streamtest::silentWav(3.0));
    folder().writeText("menu-sounds.xml",
                       "<root><sounds><sound name=\"mainmenu-background\" file=\"loop.wav\"/></sounds></root>");
    Stream* stream = Stream::instance();
    stream->load("menu-sounds.xml");
    const HCHANNEL loop = stream->playEffect("mainmenu-background", true, true);
    ASSERT_NE(loop, 0u);
    SettingWnd* settings = add(new SettingWnd(window("setting"), nullptr));
    ASSERT_NE(hgetest::channelVolume(loop), 30);
    settings->getSoundSlider()->setValue(30.4);
    send(*settings, settings->getSoundSlider(), "slider-sound");
    EXPECT_EQ(hgetest::channelVolume(loop), 30);
}
