/*
 * Drives the settings window through its layout, its start values, its saving and its switcher,
 * checking both the widgets and the engine state behind them. The fixture points the engine at
 * settings.ini in windowed mode, so values go from that file into the sliders and engine volumes,
 * and return to it on back or a direct save. Clicks go through the window's widgets, while some
 * actions are sent to it by hand. A second fixture without that set-up covers broken layouts.
 */
#include "menuwnd_support.h"

#include "widget/checkbox.h"
#include "widget/imagebutton.h"
#include "widget/simpleimagebutton.h"
#include "widget/slider.h"
#include "widget/switcher.h"
#include "window/settingwnd.h"

#include <guichan/widgets/label.hpp>

#include <algorithm>
#include <filesystem>

using menuwnd::RecordingActionListener;

namespace {

// Tells whether settings.ini existed when the action arrived.
class IniWatcher : public gcn::ActionListener
{
public:
    void action(const gcn::ActionEvent& actionEvent) override
    {
        // The file is looked up while the action is being handled, so the recorded text fixes the
        // order of notice and save, which a check after the click could not tell.
        seen.push_back(actionEvent.getId() + (std::filesystem::exists("settings.ini") ? " saved" : " unsaved"));
    }

    std::vector<std::string> seen;
};

}  // namespace

class SettingWndTest : public MenuWindowTest
{
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        // Needs the engine handle, so it follows the base set-up. Windowed mode is the starting
        // point the tests count on: a selected check box, and fullscreen saved as 0.
        mHge->System_SetState(HGE_INIFILE, "settings.ini");
        mHge->System_SetState(HGE_WINDOWED, true);
    }

    void TearDown() override
    {
        // The ini name is engine state, so it is cleared while the fixture still has the engine,
        // before the base tear-down.
        mHge->System_SetState(HGE_INIFILE, "");
        MenuWindowTest::TearDown();
    }

    SettingWnd* makeWindow(gcn::ActionListener* listener = nullptr)
    {
        return add(new SettingWnd(window("setting"), listener));
    }

    // The fallback of -1000 lies outside every value the tests expect, so a key that was never
    // written can't pass for a saved one.
    int ini(const char* key) { return mHge->Ini_GetInt("ZARVO", key, -1000); }

    // Frames until the switcher's fades are over.
    void settle()
    {
        // A fixed number of frames, not a query of the switcher: a fade lasting longer than 120
        // frames would need a higher count here.
        for (int i = 0; i < 120; ++i)
            frame();
    }
};

TEST_F(SettingWndTest, LayoutGivesLabelsSlidersCheckBoxSwitcherAndBack)
{
    SettingWnd* settings = makeWindow();
    EXPECT_EQ(settings->getId(), "window-setting");
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(menuwnd::dimension(settings), (std::array<int, 4>{50, 60, 100, 30}));
    EXPECT_EQ(settings->mIconRect.top, 60.0f);

    const std::pair<const char*, const char*> labels[] = {
        {"sound", "Sound"}, {"music", "Music"}, {"fullscreen", "Window"}, {"difficulty", "Level"}};
    for (const auto& [id, caption] : labels) {
        ASSERT_NE(settings->getLabel(id), nullptr) << id;
        EXPECT_EQ(settings->getLabel(id)->getCaption(), caption);
        EXPECT_EQ(settings->getLabel(id)->getParent(), settings);
    }
    EXPECT_EQ(settings->getLabel("volume"), nullptr);

    EXPECT_EQ(settings->getSoundSlider()->getActionEventId(), "slider-sound");
    EXPECT_EQ(settings->getMusicSlider()->getActionEventId(), "slider-music");
    EXPECT_EQ(settings->getMusicSlider()->getY(), 80);
    EXPECT_EQ(settings->getSoundSlider()->getScaleEnd(), 100.0);
    EXPECT_EQ(settings->getCheckBox()->getActionEventId(), "checkbox-fullscreen");
    EXPECT_EQ(settings->getBackButton()->getActionEventId(), "back-setting");

    // The switcher at the truncated layout position, its arrows fixed, the
    // five difficulties in order and "normal" showing.
    Switcher* switcher = settings->getSwitcher();
    EXPECT_EQ(switcher->getX(), 120);
    EXPECT_EQ(switcher->getY(), 160);
    // The right arrow is inside the last 16 pixels of these 169: the switcher test finds it at x
    // 154.
    EXPECT_EQ(switcher->getWidth(), 153 + 16);
    std::vector<std::pair<std::string, int>> entries;
    for (const Switcher::Entry& entry : switcher->getEntries())
        entries.emplace_back(entry.mLabel->getCaption(), entry.mValue);
    // Values fall as the index rises, so index 0 holds 5 and index 4 holds 1. A larger number
    // means an easier game.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{
                           {"Very easy", 5}, {"Easy", 4}, {"Normal", 3}, {"Hard", 2}, {"Hell", 1}}));
    EXPECT_EQ(settings->getDifficulty(), 3);
}

TEST_F(SettingWndTest, VolumesComeFromSettingsIniWithinTheSliderScale)
{
    struct Case
    {
        const char* ini;  // null: no file
        int sound;
        int music;
    };
    // Out-of-range values are pulled to the ends of the scale, 150 to 100 and -5 to 0. A key that
    // is absent gives 50, even when the other key is present.
    const Case cases[] = {
        {nullptr, 50, 50},
        {"[ZARVO]\nsound=150\nmusic=-5\n", 100, 0},
        {"[ZARVO]\nsound=30\nmusic=70\n", 30, 70},
        {"[ZARVO]\nmusic=20\n", 50, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "no file");
        std::filesystem::remove("settings.ini");
        if (c.ini)
            folder().writeText("settings.ini", c.ini);
        // A fresh window for each case, built only after the file is in place: the values are
        // checked with no frame run in between, so construction alone must read them and set the
        // engine volumes.
        SettingWnd settings(window("setting"), nullptr);
        EXPECT_EQ(settings.getSoundSlider()->getValue(), c.sound);
        EXPECT_EQ(settings.getMusicSlider()->getValue(), c.music);
        EXPECT_EQ(mHge->System_GetState(HGE_FXVOLUME), c.sound);
        EXPECT_EQ(mHge->System_GetState(HGE_STREAMVOLUME), c.music);
    }
}

TEST_F(SettingWndTest, BackWritesTheSettingsAfterTheOwnerHasHeardIt)
{
    IniWatcher owner;
    SettingWnd* settings = makeWindow(&owner);
    settings->setVisible(true);
    // The layout makes the window only 100 by 30, while the music slider already sits at y 80, so
    // the window is resized before anything in it is clicked.
    settings->setSize(kBackW, kBackH);
    frame();
    click(settings->getBackButton());

    EXPECT_EQ(owner.seen, std::vector<std::string>{"back-setting unsaved"});
    // The stored flag is the reverse of the engine's windowed state, which the fixture set to
    // true.
    EXPECT_EQ(ini("fullscreen"), 0);
    EXPECT_EQ(ini("sound"), 50);
    EXPECT_EQ(ini("music"), 50);

    // The sliders move the engine's volumes at once and are saved on back.
    settings->getSoundSlider()->setValue(30.7);
    send(*settings, settings->getSoundSlider(), "slider-sound");
    settings->getMusicSlider()->setValue(70.2);
    send(*settings, settings->getMusicSlider(), "slider-music");
    // Fractions are cut off, not rounded: 30.7 gives 30, where rounding would give 31.
    EXPECT_EQ(mHge->System_GetState(HGE_FXVOLUME), 30);
    EXPECT_EQ(mHge->System_GetState(HGE_STREAMVOLUME), 70);
    send(*settings, settings->getBackButton(), "back-setting");
    EXPECT_EQ(ini("sound"), 30);
    EXPECT_EQ(ini("music"), 70);
}

// A settings.ini that can not be written (here a folder of that name) is
// said once for the save, in the log and on the terminal alike.
TEST_F(SettingWndTest, ASettingsFileThatCanNotBeWrittenIsSaidOnceInTheLogAndOnTheTerminal)
{
    SettingWnd* settings = makeWindow();
    // Opening a folder for writing fails with the "Is a directory" reason that the expected
    // message quotes.
    std::filesystem::create_directory("settings.ini");
    testing::internal::CaptureStderr();
    settings->saveSettings();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string said = "WARNING: settings.ini can not be written (Is a directory): the window mode and the "
                             "volumes are not kept for the next start";
    const auto messages = logMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), said), 1);
    // The count above matches the whole line; this one matches any line naming the file, so a
    // second message in other words would also be caught.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& line) { return line.find("settings.ini") != std::string::npos; }),
              1);
    const auto told = err.find(said);
    EXPECT_NE(told, std::string::npos) << err;
    // The file name starts 9 characters into the message, after "WARNING: ", so its first mention
    // on the terminal must be at told + 9. An earlier mention would give a smaller position.
    EXPECT_EQ(err.find("settings.ini"), told + said.find("settings.ini")) << "nothing before it: " << err;
    EXPECT_EQ(err.find("settings.ini", told + said.size()), std::string::npos) << "once: " << err;

    // The folder is empty, so remove can delete it and free the name for a real file.
    std::filesystem::remove("settings.ini");
    settings->saveSettings();
    EXPECT_EQ(ini("sound"), 50) << "written again once it can be";
}

TEST_F(SettingWndTest, CheckBoxTogglesTheWindowModeThroughTheGame)
{
    SettingWnd* settings = makeWindow();
    settings->setVisible(true);
    settings->setSize(kBackW, kBackH);
    frame();
    EXPECT_TRUE(settings->getCheckBox()->isSelected());  // windowed

    click(settings->getCheckBox());
    // The click only raises a request flag. The test then plays the frame function's part,
    // switching the mode and clearing the flag, before the next frame updates the box.
    EXPECT_TRUE(Game::instance()->mToggleWindowed);
    // As the frame function does after the frame: the box follows the mode.
    mHge->System_SetState(HGE_WINDOWED, false);
    Game::instance()->mToggleWindowed = false;
    frame();
    EXPECT_FALSE(settings->getCheckBox()->isSelected());

    send(*settings, settings->getBackButton(), "back-setting");
    EXPECT_EQ(ini("fullscreen"), 1);

    // Hidden, the box still shows the mode in force.
    settings->setVisible(false);
    mHge->System_SetState(HGE_WINDOWED, true);
    frame();
    EXPECT_TRUE(settings->getCheckBox()->isSelected());
}

TEST_F(SettingWndTest, DifficultySwitcherRunsThroughItsFiveLabels)
{
    SettingWnd* settings = makeWindow();
    settings->setVisible(true);
    settings->setSize(kBackW, kBackH);

    // Just below, just above and far outside the valid range of 1 to 5: each is ignored and the
    // starting 3 stays.
    for (int ignored : {0, 6, -1}) {
        settings->setDifficulty(ignored);
        EXPECT_EQ(settings->getDifficulty(), 3) << ignored;
    }
    settings->setDifficulty(5);
    EXPECT_EQ(settings->getSwitcher()->getCurrentIndex(), 0);
    EXPECT_EQ(settings->getDifficulty(), 5);

    // The right arrow steps towards hell and stops there; the left one back.
    gcn::Widget* left = settings->getSwitcher()->getWidgetAt(1, 1);
    // Both points are relative to the switcher, one pixel in from the top, and are looked up once
    // because the arrows stay put while the labels change.
    gcn::Widget* right = settings->getSwitcher()->getWidgetAt(154, 1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        click(right);
        // Each step is left to finish before the value is read and the next click comes.
        settle();
        seen.push_back(settings->getDifficulty());
    }
    // Starting from 5, four clicks reach 1 and the fifth changes nothing, so the list does not
    // wrap round to "Very easy".
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 1}));
    click(left);
    settle();
    EXPECT_EQ(settings->getDifficulty(), 2);
}

// Derives straight from the menu fixture, so neither the ini name nor the windowed mode of the
// tests above is set here.
class SettingLayoutTest : public MenuWindowTest
{
};

TEST_F(SettingLayoutTest, AnUnknownOrMissingWidgetIsFatal)
{
    EXPECT_EQ(fatalMessage([&] { SettingWnd settings(window("setting-unknown"), nullptr); }),
              "unknown type for \"name\" \"textfield\"");
    for (const char* missing : {"slider-sound", "slider-music", "checkbox", "switcher"}) {
        SCOPED_TRACE(missing);
        pugi::xml_document document;
        // The layout is copied into a document of its own, so removing a widget leaves the source
        // intact and each round lacks exactly one widget, the one the message must name.
        pugi::xml_node layout = document.append_copy(window("setting"));
        layout.remove_child(layout.find_child_by_attribute("widget", "name", missing));
        EXPECT_EQ(fatalMessage([&] { SettingWnd settings(layout, nullptr); }),
                  std::string("The layout of window-setting has no widget \"") + missing + "\"");
    }
}
