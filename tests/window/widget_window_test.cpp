// The widget toolkit in a real window: the settings layout of the demo game
// folder's menu.xml built with the widget builders, opened at full size, with
// the main menu's eject button beside it. The screenshot is kept as
// widget_window.png in the test folder for a person to look at.
#include "screen_support.h"

#include "helper/hgeimagefont.h"
#include "helper/utilsxml.h"
#include "resourcemanager.h"
#include "state/hgeinput.h"
#include "widget/appearancewindow.h"
#include "widget/checkbox.h"
#include "widget/ejectbutton.h"
#include "widget/imagebutton.h"
#include "widget/picturesize.h"
#include "widget/simpleimagebutton.h"
#include "widget/slider.h"
#include "widget/widgetfactory.h"

#include "hge/hgeanim.h"

#include <hgegraphics.hpp>

#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

#include <filesystem>
#include <memory>
#include <vector>

using namespace windowtest;

namespace {

// Top left corner of a 600 by 400 window centred on the 1024 by 768 screen: (212, 184). The
// window's pixel checks below are offsets from it.
constexpr int kOpenX = (1024 - 600) / 2;
constexpr int kOpenY = (768 - 400) / 2;

class WidgetWindowTest : public GameFolderScreenTest
{
protected:
    WidgetWindowTest() : GameFolderScreenTest("widget") {}
};

// Builds the widgets by the name attribute of each layout entry, runs two frames and then probes
// the saved picture. The engine is declared outside the inner block, so it outlives the gui and
// the widgets.
TEST_F(WidgetWindowTest, SettingsLayoutShowsEveryWidget)
{
    const std::string shot = (mPrevious / "widget_window.png").string();
    WindowEngine engine(1024, 768);
    ASSERT_TRUE(engine.open()) << engine.error();
    {
        ResourceManager* resources = ResourceManager::instance();
        resources->load("data\\config\\menu-resource.xml");
        const auto menu = Utils::loadXmlDocument("data\\config\\menu.xml");
        // pugixml returns an empty node for a missing child, so the chained lookup cannot fail by
        // itself; the assertion catches it. The node is only a handle into the document, which
        // menu keeps alive.
        const pugi::xml_node layout = menu->child("menu").child("setting");
        ASSERT_TRUE(layout);

        // A gcn::Label measures its caption with the global font when constructed, so the font has
        // to be set before any label is built.
        gcn::Widget::setGlobalFont(resources->getGuiFont("neuropol-20"));
        gcn::HGEGraphics graphics;
        HGEInput input;
        gcn::Container top;
        top.setDimension(gcn::Rectangle(0, 0, 1024, 768));
        // An opaque container would fill the screen with its base colour, and the check for black
        // at (100, 100) would fail.
        top.setOpaque(false);
        gcn::Gui gui;
        gui.setGraphics(&graphics);
        gui.setInput(&input);
        gui.setTop(&top);

        // Owns the window's children. Guichan containers keep raw pointers and do not delete what
        // was added to them.
        std::vector<std::unique_ptr<gcn::Widget>> widgets;
        auto window = std::make_unique<AppearanceWindow>();
        WidgetFactory::setupWindow(layout, window.get());
        // Called before the resize and move below, while the window still has the geometry
        // setupWindow left it with.
        window->rememberIconRect();
        // Opened: as large as its picture, in the middle of the screen.
        window->setSize(PictureSize::width(engine.hge(), window->mBackground),
                        PictureSize::height(engine.hge(), window->mBackground));
        window->setPosition(kOpenX, kOpenY);
        Slider* sound = nullptr;
        for (const pugi::xml_node child : layout.children("widget")) {
            // One entry can make several widgets: with three already built, a switcher brings the
            // count to six, and the loop at the end adds just indices 3, 4 and 5 to the window.
            const std::size_t before = widgets.size();
            const std::string name = child.attribute("name").value();
            if (name == "label") {
                widgets.emplace_back(WidgetFactory::createLabel(child));
            } else if (name == "slider-sound" || name == "slider-music") {
                auto* slider = WidgetFactory::createSlider(child);
                // The sound value must agree with the 70 in the thumb calculation further down.
                slider->setValue(name == "slider-sound" ? 70 : 30);
                if (name == "slider-sound")
                    sound = slider;
                widgets.emplace_back(slider);
            } else if (name == "checkbox") {
                auto* box = WidgetFactory::createCheckBox(child);
                box->setSelected(true);
                widgets.emplace_back(box);
            } else if (name == "switcher") {
                // The switcher is put together by hand from three widgets: the left arrow at x,
                // the text at x + 40 and the right arrow at x + 153, an offset the arrow check
                // repeats.
                const int x = child.attribute("x").as_int();
                const int y = child.attribute("y").as_int();
                for (const char* side : {"left", "right"}) {
                    auto* arrow = new ImageButton();
                    const std::string prefix = std::string("btn-difficulty-") + side;
                    arrow->setImage(resources->getSprite(prefix + "-default"));
                    arrow->mSpriteHover = resources->getSprite(prefix + "-hover");
                    arrow->mSpritePressed = resources->getSprite(prefix + "-pressed");
                    arrow->setPosition(std::string(side) == "left" ? x : x + 153, y);
                    widgets.emplace_back(arrow);
                }
                // The switcher's own text between its arrows.
                auto* level = new gcn::Label(resources->getString("label-setting-normal"));
                level->setForegroundColor(gcn::Color(232, 248, 255, 255));
                level->setPosition(x + 40, y);
                widgets.emplace_back(level);
            } else if (name == "button") {
                widgets.emplace_back(WidgetFactory::createButton(child));
            }
            for (std::size_t i = before; i < widgets.size(); ++i)
                window->add(widgets[i].get());
        }
        // The thumb check dereferences this pointer, so a layout without a sound slider has to
        // stop the test here.
        ASSERT_NE(sound, nullptr);
        top.add(window.get());

        hgeAnimation* ejectAnimation = resources->getAnimation("btn-eject");
        auto eject = std::make_unique<EjectButton>("eject");
        eject->setAnimation(ejectAnimation);
        eject->setPosition(940, 684);
        top.add(eject.get());

        // In each frame gui.logic runs before the drawing. The result is true only if the snapshot
        // of the last frame was written.
        const bool written = engine.run(
            2,
            [&](HGE* hge) {
                hge->Gfx_Clear(0xFF000000);
                gui.draw();
            },
            shot, [&](HGE*) { gui.logic(); });
        ASSERT_TRUE(written);
        Picture picture;
        ASSERT_TRUE(loadPicture(shot, picture));

        // The window's lit frame and dark panel, and nothing around it.
        EXPECT_TRUE(colourNear(picture, kOpenX + 1, kOpenY + 200, {51, 195, 255}, 8));
        EXPECT_TRUE(colourNear(picture, kOpenX + 300, kOpenY + 390, {5, 12, 22}, 12));
        EXPECT_TRUE(colourNear(picture, 100, 100, {0, 0, 0}, 2));
        // The caption in its band, the labels on the left.
        auto bright = [](std::array<int, 3> p) { return p[0] > 120 && p[1] > 180; };
        EXPECT_GT(count(picture, kOpenX + 200, kOpenY + 4, kOpenX + 400, kOpenY + 42, bright), 80);
        EXPECT_GT(count(picture, kOpenX + 40, kOpenY + 78, kOpenX + 220, kOpenY + 260, bright), 200);
        // The sound slider's thumb at 70 of its travel.
        int absX = 0, absY = 0;
        sound->getAbsolutePosition(absX, absY);
        // The thumb's left edge moves over the width less its own length: a width of 220 and a
        // thumb of 20 would give 70 % of 200, or 140.
        const int marker = static_cast<int>(70.0 * (sound->getWidth() - sound->getMarkerLength()) / 100.0);
        EXPECT_TRUE(colourNear(picture, absX + marker + 5, absY + 12, {51, 195, 255}, 8));
        // Left of the thumb the dark track must show. Together with the probe 5 pixels inside the
        // thumb, this pins its place from both sides.
        EXPECT_TRUE(colourNear(picture, absX + marker - 20, absY + 12, {14, 42, 64}, 12));
        // The check box's green tick.
        auto green = [](std::array<int, 3> p) { return p[1] > 200 && p[0] < 160 && p[2] < 160; };
        // Children are placed relative to the window's padded content, so the padding is added to
        // the layout's x to get a screen position.
        const int boxX = kOpenX + static_cast<int>(window->getPadding()) + 240;
        EXPECT_GT(count(picture, boxX, kOpenY + 174, boxX + 32, kOpenY + 206, green), 40);
        // The difficulty arrows.
        const int arrowX = kOpenX + static_cast<int>(window->getPadding()) + 240;
        EXPECT_TRUE(colourNear(picture, arrowX + 14, kOpenY + 230 + 12, {51, 195, 255}, 8));
        EXPECT_TRUE(colourNear(picture, arrowX + 153 + 10, kOpenY + 230 + 12, {51, 195, 255}, 8));
        // The eject button: its first frame, a red disc.
        auto red = [](std::array<int, 3> p) { return p[0] > 200 && p[1] < 140; };
        EXPECT_GT(count(picture, 940, 684, 1004, 748, red), 200);

        // Detaches the children while they still exist, so neither container is left holding
        // pointers to destroyed widgets.
        top.clear();
        window->clear();
        // The global font is static and outlasts this test, so it is reset before the manager that
        // supplied it is released.
        gcn::Widget::setGlobalFont(nullptr);
        ResourceManager::release();
    }
}

}  // namespace
