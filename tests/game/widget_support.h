#pragma once

// The widgets under test: a game folder holding the widget test resources
// (tests/fixtures/widget: one-colour pictures of chosen sizes, a few strings
// and the layouts of menu.xml) and a guichan GUI on the engine's graphics and
// input, as every state has. Frames run through the engine's loop, so input
// pushed with hgetest::pushInput reaches the widgets through guichan.

#include "gamefolder_fixture.h"

#include <guichan/actionevent.hpp>
#include <guichan/actionlistener.hpp>
#include <guichan/color.hpp>
#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/gui.hpp>
#include <guichan/input.hpp>
#include <guichan/widgets/container.hpp>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

class hgeSprite;

namespace widgettest {

// A font of 8-pixel characters, 10 high, that remembers what it was asked
// to draw, where on the screen and in which colour.
class RecordingFont : public gcn::Font
{
public:
    struct Text
    {
        std::string text;
        int x;
        int y;
        gcn::Color color;
    };

    int getWidth(const std::string& text) const override { return 8 * static_cast<int>(text.size()); }
    int getHeight() const override { return 10; }
    void drawString(gcn::Graphics* graphics, const std::string& text, int x, int y) override;

    std::vector<Text> drawn;
};

// Keeps the ids of the action events a widget sends, in order.
class ActionRecorder : public gcn::ActionListener
{
public:
    void action(const gcn::ActionEvent& event) override { ids.push_back(event.getId()); }
    std::vector<std::string> ids;
};

}  // namespace widgettest

class WidgetTest : public GameFolderTest
{
protected:
    // Picture sizes of the fixture sprites.
    static constexpr int kWindowW = 400, kWindowH = 300;
    static constexpr int kPlateW = 100, kPlateH = 30;
    static constexpr int kButtonW = 64, kButtonH = 32;
    static constexpr int kOnW = 32, kOnH = 20;
    static constexpr int kTrackW = 200, kTrackH = 10;
    static constexpr int kThumbW = 20, kThumbH = 16;

    void SetUp() override;
    void TearDown() override;

    // An element of the fixture menu.xml's root.
    pugi::xml_node layout(const char* name) const;
    hgeSprite* sprite(const char* name) const;

    // Adds the widget to the top container; the test keeps it until the end.
    template <class W>
    W* add(W* widget)
    {
        addWidget(widget);
        return widget;
    }

    // Keeps the widget (a child of another widget) until the end of the test.
    template <class W>
    W* keep(W* widget)
    {
        mWidgets.emplace_back(widget);
        return widget;
    }

    // One frame: the queued input, guichan's logic, then a fresh scene with
    // the GUI drawn (readable through calls() afterwards).
    void frame();
    void moveMouse(float x, float y);
    // The left button unless another (HGEK_RBUTTON, HGEK_MBUTTON) is named.
    void pressMouse(float x, float y, int button = HGEK_LBUTTON);
    void releaseMouse(float x, float y, int button = HGEK_LBUTTON);
    void keyDown(int key, int chr = 0);

    // The quads of the last frame drawn with the sprite's texture.
    std::vector<hgetest::DrawCall> quadsOf(const hgeSprite* sprite) const;

    gcn::Gui& gui() { return *mGui; }
    gcn::Container& top() { return *mTop; }

    widgettest::RecordingFont mFont;

private:
    void addWidget(gcn::Widget* widget);
    static bool frameFunc();

    std::unique_ptr<pugi::xml_document> mMenu;
    std::unique_ptr<gcn::Container> mTop;
    std::unique_ptr<gcn::Graphics> mGraphics;
    std::unique_ptr<gcn::Input> mInput;
    std::unique_ptr<gcn::Gui> mGui;
    std::vector<std::unique_ptr<gcn::Widget>> mWidgets;
    static WidgetTest* sCurrent;
};
