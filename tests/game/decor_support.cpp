#include "decor_support.h"

#include "helper/stream.h"
#include "modifier/appearance.h"
#include "resourcemanager.h"
#include "state/hgeinput.h"

#include "hge/hgesprite.h"

#include <hgegraphics.hpp>

#include <algorithm>
#include <cstdint>

namespace decortest {

void RecordingFont::drawString(gcn::Graphics* graphics, const std::string& text, int x, int y)
{
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    drawn.push_back({text, x + area.xOffset, y + area.yOffset, graphics->getColor()});
}

Box boxOf(const hgetest::DrawCall& call)
{
    Box box{call.v[0].x, call.v[0].y, call.v[0].x, call.v[0].y};
    for (const hgeVertex& v : call.v) {
        box.left = std::min(box.left, v.x);
        box.top = std::min(box.top, v.y);
        box.right = std::max(box.right, v.x);
        box.bottom = std::max(box.bottom, v.y);
    }
    return box;
}

bool wholeInClip(const hgetest::DrawCall& call)
{
    if (!call.clipped) {
        return true;
    }
    const Box box = boxOf(call);
    return box.left >= static_cast<float>(call.clipX) && box.top >= static_cast<float>(call.clipY) &&
           box.right <= static_cast<float>(call.clipX + call.clipW) &&
           box.bottom <= static_cast<float>(call.clipY + call.clipH);
}

}  // namespace decortest

DecorTest* DecorTest::sCurrent = nullptr;

void DecorTest::SetUp()
{
    GameFolderTest::SetUp();
    folder().copyFixture("brief/brief-resource.xml", "data\\config\\brief-test-resource.xml");
    folder().copyFixture("brief/number-fire.psi", "data\\particles\\number-fire.psi");
    struct Picture
    {
        const char* name;
        int width;
        int height;
        std::uint32_t rgba;
    };
    const Picture pictures[] = {
        {"arrow-left", 20, 24, 0x2040A0FFu},  {"arrow-left-hover", 20, 24, 0x4080FFFFu},
        {"arrow-right", 20, 24, 0xA04020FFu}, {"arrow-right-hover", 20, 24, 0xFF8040FFu},
        {"ring", 40, 20, 0x20A040FFu},        {"trace", 100, 30, 0x30C030FFu},
        {"plan", 120, 60, 0x303060FFu},       {"plan-ship", 10, 6, 0xE0E0E0FFu},
        {"plan-marker", 120, 2, 0xE02020FFu}, {"sky", 50, 80, 0x101030FFu},
        {"glare", 64, 32, 0xFFFFC0FFu},       {"tooltip", 40, 30, 0xC0C0FFFFu},
        {"flash", 16, 16, 0xFFFFFFFFu},       {"photo", 32, 32, 0x806040FFu},
        {"spark", 32, 32, 0xFFE080FFu},       {"radar", 64, 16, 0x00FF00FFu},
    };
    for (const Picture& picture : pictures) {
        folder().writePng(std::string("data\\images\\") + picture.name + ".png", picture.width,
                          picture.height, picture.rgba);
    }
    ResourceManager::instance()->load("data\\config\\brief-test-resource.xml");

    gcn::Widget::setGlobalFont(&mFont);
    mTop = std::make_unique<gcn::Container>();
    mTop->setDimension(gcn::Rectangle(0, 0, 1024, 768));
    mTop->setOpaque(false);
    mGraphics = std::make_unique<gcn::HGEGraphics>();
    mInput = std::make_unique<HGEInput>();
    mGui = std::make_unique<gcn::Gui>();
    mGui->setGraphics(mGraphics.get());
    mGui->setInput(mInput.get());
    mGui->setTop(mTop.get());

    sCurrent = this;
    mHge->System_SetState(HGE_FRAMEFUNC, &DecorTest::frameFunc);
}

void DecorTest::TearDown()
{
    if (mTop) {
        mTop->clear();
    }
    mWidgets.clear();
    mGui.reset();
    mInput.reset();
    mGraphics.reset();
    mTop.reset();
    gcn::Widget::setGlobalFont(nullptr);
    sCurrent = nullptr;
    delete Stream::instance();
    hgetest::setFrameLimit(-1);
    hgetest::setFrameTime(-1.0f);
    GameFolderTest::TearDown();
}

hgeSprite* DecorTest::sprite(const char* name) const
{
    return ResourceManager::instance()->getSprite(name);
}

bool DecorTest::frameFunc()
{
    DecorTest& test = *sCurrent;
    test.mGui->logic();
    if (test.mOnFrame) {
        test.mOnFrame(test.mHge->Timer_GetDelta());
    }
    test.mFont.drawn.clear();
    test.mHge->Gfx_BeginScene();
    test.mGui->draw();
    if (test.mOnRender) {
        test.mOnRender();
    }
    test.mHge->Gfx_EndScene();
    return false;
}

void DecorTest::runFrames(int frames, float dt)
{
    mHge->Gfx_EndScene();
    hgetest::setFrameTime(dt);
    hgetest::setFrameLimit(frames);
    mHge->System_Start();
}

int DecorTest::runUntil(const std::function<bool()>& done, int maxFrames, float dt)
{
    for (int frame = 1; frame <= maxFrames; ++frame) {
        runFrames(1, dt);
        if (done()) {
            return frame;
        }
    }
    return -1;
}

namespace {

hgeInputEvent mouseEvent(int type, float x, float y)
{
    hgeInputEvent event{};
    event.type = type;
    event.key = type == INPUT_MOUSEMOVE ? 0 : HGEK_LBUTTON;
    event.x = x;
    event.y = y;
    return event;
}

}  // namespace

void DecorTest::click(float x, float y)
{
    hgetest::pushInput(mouseEvent(INPUT_MOUSEMOVE, x, y));
    hgetest::pushInput(mouseEvent(INPUT_MBUTTONDOWN, x, y));
    hgetest::pushInput(mouseEvent(INPUT_MBUTTONUP, x, y));
}

void DecorTest::moveMouse(float x, float y)
{
    hgetest::pushInput(mouseEvent(INPUT_MOUSEMOVE, x, y));
}

std::vector<hgetest::DrawCall> DecorTest::quadsOf(const hgeSprite* sprite) const
{
    std::vector<hgetest::DrawCall> quads;
    for (const hgetest::DrawCall& call : calls()) {
        if (call.kind == hgetest::DrawCall::Quad && sprite && call.tex == sprite->GetTexture()) {
            quads.push_back(call);
        }
    }
    return quads;
}

int DecorTest::countMessages(const std::string& message) const
{
    const auto messages = logMessages();
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

int runAppearance(Appearance& appearance, float dt, int maxPasses)
{
    for (int pass = 1; pass <= maxPasses; ++pass) {
        appearance.update(dt);
        appearance.apply();
        if (appearance.isFinished()) {
            return pass;
        }
    }
    return -1;
}
