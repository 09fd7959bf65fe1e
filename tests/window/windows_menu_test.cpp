// The main menu's settings and profile windows in a real window, laid out
// from the demo game folder's menu.xml and opened at full size over a plain
// test state, read back from screenshots.
#include "screen_state.h"
#include "screen_support.h"

#include "helper/hgeimagefont.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "helper/utilsxml.h"
#include "resourcemanager.h"
#include "window/aboutwnd.h"
#include "window/profilewnd.h"
#include "window/settingwnd.h"

#include <guichan/widgets/container.hpp>
#include <guichan/widgets/listbox.hpp>
#include <guichan/widgets/scrollarea.hpp>

#include "widget/textfield.h"

#include <filesystem>
#include <memory>
#include <string_view>

using namespace windowtest;

namespace {

// Where the expand appearance leaves a 600 x 400 window: centred, 100
// pixels above the middle.
constexpr int kMenuOpenX = (1024 - 600) / 2;
constexpr int kMenuOpenY = (768 - 400) / 2 - 100;
constexpr std::array<int, 3> kBackdrop{40, 0, 40};

class MenuWindowsScreenTest : public GameFolderScreenTest
{
protected:
    MenuWindowsScreenTest() : GameFolderScreenTest("menu") {}
};

}  // namespace

TEST_F(MenuWindowsScreenTest, SettingsAndProfileWindowsShowOverAState)
{
    WindowEngine engine(1024, 768);
    ASSERT_TRUE(engine.open()) << engine.error();
    HGE* hge = engine.hge();
    hge->System_SetState(HGE_INIFILE, "settings.ini");
    Property::load("data\\config\\property.xml");
    ResourceManager* resources = ResourceManager::instance();
    resources->load("data\\config\\strings.xml");
    resources->load("data\\config\\menu-resource.xml");
    gcn::Widget::setGlobalFont(resources->getGuiFont("neuropol-20"));
    Picture settingsShot;
    Picture profileShot;
    // The outer rings of the profile list's and the name field's frames:
    // left, top, right, bottom.
    std::vector<std::array<int, 4>> frames;
    {
        const auto menu = Utils::loadXmlDocument("data\\config\\menu.xml");
        ColourState state(kBackdrop);
        SettingWnd settings(menu->child("menu").child("setting"), nullptr);
        ProfileWnd profile(menu->child("menu").child("profile"), nullptr);
        state.getTop()->add(&settings);
        state.getTop()->add(&profile);
        profile.loadProfiles();
        profile.selectProfile(profile.getCurrent());
        settings.setDifficulty(2);

        auto open = [](AppearanceWindow& window) {
            window.setVisible(true);
            window.setDimension(gcn::Rectangle(kMenuOpenX, kMenuOpenY, 600, 400));
        };
        auto draw = [&](HGE*) { state.render(); };
        auto frame = [&](HGE*) {
            state.logic();
            profile.updateButtons();
        };
        open(settings);
        std::string path = (mFolder / "settings.png").string();
        ASSERT_TRUE(engine.run(3, draw, path, frame));
        ASSERT_TRUE(loadPicture(path, settingsShot));

        settings.setVisible(false);
        open(profile);
        // Kept in the test folder for a person to look at the frames.
        path = (mPrevious / "profile_frames.png").string();
        ASSERT_TRUE(engine.run(3, draw, path, frame));
        ASSERT_TRUE(loadPicture(path, profileShot));
        // The list's scroll area is framed by its container; the name field
        // draws its border inside its own rectangle.
        auto ring = [](const gcn::Widget* widget, int frame) {
            int x = 0, y = 0;
            widget->getAbsolutePosition(x, y);
            return std::array<int, 4>{x - frame, y - frame, x + widget->getWidth() + frame - 1,
                                      y + widget->getHeight() + frame - 1};
        };
        ASSERT_EQ(profile.getScrollArea()->getFrameSize(), 1u);
        frames.push_back(ring(profile.getScrollArea(), 1));
        frames.push_back(ring(profile.getNameField(), 0));

        // The credits of the same file lay out all their labels.
        AboutWnd about(menu->child("menu").child("about"), nullptr);
        for (std::string_view id : AboutWnd::kLabelIds)
            EXPECT_NE(about.getLabel(id), nullptr) << id;
        EXPECT_NE(about.getBackButton(), nullptr);

        state.getTop()->clear();
    }
    gcn::Widget::setGlobalFont(nullptr);
    delete Stream::instance();
    ResourceManager::release();
    hge->System_SetState(HGE_INIFILE, "");

    // Both: the backdrop around the window and the window's caption band.
    for (const Picture* shot : {&settingsShot, &profileShot}) {
        ASSERT_EQ(shot->width, 1024);
        EXPECT_TRUE(colourNear(*shot, 60, 700, kBackdrop));
        EXPECT_TRUE(colourNear(*shot, kMenuOpenX + 20, kMenuOpenY + 20, {18, 56, 90}, 6));
        EXPECT_FALSE(colourNear(*shot, kMenuOpenX + 300, kMenuOpenY + 380, kBackdrop, 6)) << "the panel covers the state";
    }

    // Settings: the sound slider's thumb in the middle of its track (50 with
    // no settings.ini) and the ticked box (the test runs windowed).
    EXPECT_TRUE(colourNear(settingsShot, kMenuOpenX + 240 + 138 + 5, kMenuOpenY + 78 + 5, {51, 195, 255}, 6));
    EXPECT_FALSE(colourNear(settingsShot, kMenuOpenX + 240 + 20, kMenuOpenY + 78 + 5, {51, 195, 255}, 6));
    EXPECT_TRUE(colourNear(settingsShot, kMenuOpenX + 240 + 19, kMenuOpenY + 174 + 15, {125, 255, 125}, 20));

    // Profile: the selected "label-noname" pilot's row in the selection
    // grey, and the create button's plate.
    EXPECT_TRUE(colourNear(profileShot, kMenuOpenX + 40 + 300, kMenuOpenY + 70 + 4, {163, 163, 163}, 6));
    EXPECT_TRUE(colourNear(profileShot, kMenuOpenX + 418 + 4, kMenuOpenY + 70 + 18, {18, 56, 90}, 6));
    // Each frame shows all four edges: every edge is drawn in guichan's
    // shadow or highlight colour along its whole length, on the row or
    // column guichan names.
    // The widgets' base colour is (128, 128, 144): shadow 0x30 darker,
    // highlight 0x30 lighter.
    auto framePixel = [&](int x, int y) {
        return colourNear(profileShot, x, y, {80, 80, 96}, 6) || colourNear(profileShot, x, y, {176, 176, 192}, 6);
    };
    for (const auto& [left, top, right, bottom] : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << left << "," << top << " - " << right << "," << bottom);
        int topLit = 0, bottomLit = 0, leftLit = 0, rightLit = 0;
        for (int x = left; x <= right; ++x) {
            topLit += framePixel(x, top);
            bottomLit += framePixel(x, bottom);
        }
        for (int y = top; y <= bottom; ++y) {
            leftLit += framePixel(left, y);
            rightLit += framePixel(right, y);
        }
        EXPECT_EQ(topLit, right - left + 1) << "top edge";
        EXPECT_EQ(bottomLit, right - left + 1) << "bottom edge";
        EXPECT_EQ(leftLit, bottom - top + 1) << "left edge";
        EXPECT_EQ(rightLit, bottom - top + 1) << "right edge";
    }
    // The settings window is closed now.
    EXPECT_FALSE(colourNear(profileShot, kMenuOpenX + 240 + 19, kMenuOpenY + 174 + 15, {125, 255, 125}, 20));
}
