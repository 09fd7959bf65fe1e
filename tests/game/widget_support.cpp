/*
 * Gives widget tests a running GUI: SetUp fills a game folder with fixture files and generated
 * pictures, loads them, and wires a guichan GUI to the engine's graphics and input. Tests queue
 * mouse and key events, then call frame(), which runs the engine loop so that frameFunc updates
 * and draws the GUI. The results are read back from the recorded draw calls and from the font's
 * list of texts. The engine calls a static function, so the running test is reached through one
 * shared pointer, set in SetUp and cleared in TearDown.
 */
#include "widget_support.h"

#include "gui_input.h"

#include "game.h"
#include "helper/utilsxml.h"
#include "resourcemanager.h"
#include "state/hgeinput.h"

#include "hge/hgesprite.h"

#include <hgegraphics.hpp>

#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>

namespace widgettest {

// Widgets draw in coordinates relative to their clip area, so its offset is added to get screen
// positions: text at (4, 3) in an area offset by (100, 50) is recorded at (104, 53).
void RecordingFont::drawString(gcn::Graphics* graphics, const std::string& text, int x, int y)
{
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    drawn.push_back({text, x + area.xOffset, y + area.yOffset, graphics->getColor()});
}

}  // namespace widgettest

WidgetTest* WidgetTest::sCurrent = nullptr;

void WidgetTest::SetUp()
{
    GameFolderTest::SetUp();
    folder().copyFixture("widget/widget-resource.xml", "data\\config\\widget-resource.xml");
    folder().copyFixture("widget/menu.xml", "data\\config\\menu.xml");
    struct Picture
    {
        const char* name;
        int width;
        int height;
        std::uint32_t rgba;
    };
    const Picture pictures[] = {
        {"test-window", kWindowW, kWindowH, 0x101830FFu}, {"test-plate", kPlateW, kPlateH, 0x305070FFu},
        {"test-default", kButtonW, kButtonH, 0x2040A0FFu}, {"test-hover", kButtonW, kButtonH, 0x4080FFFFu},
        {"test-pressed", kButtonW, kButtonH, 0x102050FFu}, {"test-disabled", kButtonW, kButtonH, 0x606060FFu},
        {"test-on", kOnW, kOnH, 0x20C020FFu},              {"test-off", 32, 32, 0x204020FFu},
        {"test-track", kTrackW, kTrackH, 0x808080FFu},     {"test-thumb", kThumbW, kThumbH, 0xF0F0F0FFu},
    };
    for (const Picture& picture : pictures)
        folder().writePng(std::string("data\\images\\") + picture.name + ".png", picture.width, picture.height,
                          picture.rgba);
    ResourceManager::instance()->load("data\\config\\widget-resource.xml");
    mMenu = Utils::loadXmlDocument("data\\config\\menu.xml");

    gcn::Widget::setGlobalFont(&mFont);
    mTop = std::make_unique<gcn::Container>();
    mTop->setDimension(gcn::Rectangle(0, 0, 1024, 768));
    // An opaque container would fill its whole area, adding a quad of its own to the recorded draw
    // calls.
    mTop->setOpaque(false);
    mGraphics = std::make_unique<gcn::HGEGraphics>();
    mInput = std::make_unique<HGEInput>();
    mGui = std::make_unique<gcn::Gui>();
    mGui->setGraphics(mGraphics.get());
    mGui->setInput(mInput.get());
    mGui->setTop(mTop.get());

    sCurrent = this;
    mHge->System_SetState(HGE_FRAMEFUNC, &WidgetTest::frameFunc);
    hgetest::setFrameTime(0.004f);
}

void WidgetTest::TearDown()
{
    // The container and the GUI hold plain pointers, so the order matters: widgets leave the
    // container before they are deleted, and the GUI goes before the input, graphics and top it
    // uses.
    if (mTop)
        mTop->clear();
    mWidgets.clear();
    mGui.reset();
    mInput.reset();
    mGraphics.reset();
    mTop.reset();
    gcn::Widget::setGlobalFont(nullptr);
    sCurrent = nullptr;
    Game::destroy();
    hgetest::setFrameLimit(-1);
    hgetest::setFrameTime(-1.0f);
    mMenu.reset();
    GameFolderTest::TearDown();
}

// The node points into mMenu, so it is valid only until TearDown; an unknown name gives an empty
// node.
pugi::xml_node WidgetTest::layout(const char* name) const
{
    return mMenu->child("menu").child(name);
}

hgeSprite* WidgetTest::sprite(const char* name) const
{
    return ResourceManager::instance()->getSprite(name);
}

void WidgetTest::addWidget(gcn::Widget* widget)
{
    mWidgets.emplace_back(widget);
    mTop->add(widget);
}

bool WidgetTest::frameFunc()
{
    sCurrent->mGui->logic();
    // Cleared after the logic and before drawing, so the list holds the texts of the latest frame
    // only.
    sCurrent->mFont.drawn.clear();
    HGE* hge = sCurrent->mHge;
    hge->Gfx_BeginScene();
    sCurrent->mGui->draw();
    hge->Gfx_EndScene();
    // False tells the engine to go on; the frame limit set in frame() ends the loop.
    return false;
}

void WidgetTest::frame()
{
    mHge->Gfx_EndScene();
    hgetest::setFrameLimit(1);
    mHge->System_Start();
    // The scene stays closed: drawCalls() keeps the frame's picture.
}

void WidgetTest::moveMouse(float x, float y)
{
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
}

void WidgetTest::pressMouse(float x, float y, int button)
{
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x, y, button));
}

void WidgetTest::releaseMouse(float x, float y, int button)
{
    hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONUP, x, y, button));
}

void WidgetTest::keyDown(int key, int chr)
{
    hgetest::pushInput(guiinput::keyEvent(INPUT_KEYDOWN, key, chr));
    hgetest::pushInput(guiinput::keyEvent(INPUT_KEYUP, key));
}

// Matches by texture, so sprites that share one are counted together; a null sprite gives an empty
// list.
std::vector<hgetest::DrawCall> WidgetTest::quadsOf(const hgeSprite* sprite) const
{
    std::vector<hgetest::DrawCall> quads;
    for (const hgetest::DrawCall& call : calls()) {
        if (call.kind == hgetest::DrawCall::Quad && sprite && call.tex == sprite->GetTexture())
            quads.push_back(call);
    }
    return quads;
}
