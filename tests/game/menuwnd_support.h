#pragma once

// The main menu's windows under test: the widget test folder and GUI
// (widget_support.h) plus the windows' own pictures, texts and layouts
// (tests/fixtures/windows), the prices a new profile needs, and a profile
// listener that writes down what it is told.

#include "gui_input.h"
#include "widget_support.h"

#include "game.h"
#include "helper/profile.h"
#include "helper/profilelistener.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "helper/utilsxml.h"
#include "resourcemanager.h"

#include <guichan/actionevent.hpp>
#include <guichan/actionlistener.hpp>
#include <guichan/widget.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace menuwnd {

// "selected <name> window|null" and "cleared", in order.
class RecordingProfileListener : public ProfileListener
{
public:
    void onProfileSelected(Profile* profile, gcn::Widget* window) override
    {
        calls.push_back("selected " + profile->getName() + (window ? " window" : " null"));
        last = profile;
    }
    void onProfileCleared() override { calls.push_back("cleared"); }

    std::vector<std::string> calls;
    Profile* last = nullptr;
};

// The ids of the action events it was sent, in order.
class RecordingActionListener : public gcn::ActionListener
{
public:
    void action(const gcn::ActionEvent& actionEvent) override { ids.push_back(actionEvent.getId()); }

    std::vector<std::string> ids;
};

// x, y, width and height, comparable in one expectation.
inline std::array<int, 4> dimension(const gcn::Widget* widget)
{
    return {widget->getX(), widget->getY(), widget->getWidth(), widget->getHeight()};
}

}  // namespace menuwnd

class MenuWindowTest : public WidgetTest
{
protected:
    // Picture sizes of the fixture sprites.
    static constexpr int kBackW = 400, kBackH = 300;
    static constexpr int kPlateW = 100, kPlateH = 30;
    static constexpr int kInputW = 500, kInputH = 40;

    void SetUp() override
    {
        WidgetTest::SetUp();
        folder().copyFixture("windows/windows-resource.xml", "data\\config\\windows-resource.xml");
        folder().copyFixture("windows/menu.xml", "data\\config\\menu-windows.xml");
        folder().writePng("data\\images\\window-back.png", kBackW, kBackH, 0x182838FFu);
        folder().writePng("data\\images\\button-plate.png", kPlateW, kPlateH, 0x305070FFu);
        folder().writePng("data\\images\\slider-track.png", 200, 10, 0x808080FFu);
        folder().writePng("data\\images\\slider-thumb.png", 20, 20, 0xF0F0F0FFu);
        folder().writePng("data\\images\\checkbox-on.png", 24, 16, 0x20C020FFu);
        folder().writePng("data\\images\\checkbox-off.png", 24, 16, 0x204020FFu);
        folder().writePng("data\\images\\arrow.png", 16, 16, 0x33C3FFFFu);
        folder().writePng("data\\images\\input-file.png", kInputW, kInputH, 0x102030FFu);
        ResourceManager::instance()->load("data\\config\\windows-resource.xml");
        mWindows = Utils::loadXmlDocument("data\\config\\menu-windows.xml");
        Property::load(ZARVO_TEST_DATA "profile/property.xml");
    }

    void TearDown() override
    {
        delete Stream::instance();
        WidgetTest::TearDown();
        mWindows.reset();
    }

    // An element of the windows' fixture menu.xml.
    pugi::xml_node window(const char* name) const { return mWindows->child("menu").child(name); }

    static void send(gcn::ActionListener& listener, gcn::Widget* source, const std::string& id)
    {
        listener.action(gcn::ActionEvent(source, id));
    }

    // Clicks the middle of a widget of the GUI (press and release in one
    // frame).
    void click(const gcn::Widget* widget)
    {
        float cx = 0.0f;
        float cy = 0.0f;
        guiinput::centreOf(widget, cx, cy);
        moveMouse(cx, cy);
        pressMouse(cx, cy);
        releaseMouse(cx, cy);
        frame();
    }

private:
    std::unique_ptr<pugi::xml_document> mWindows;
};
