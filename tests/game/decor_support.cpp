/*
 * Runs widget tests through the engine's own loop with a fixed frame time. SetUp fills the game
 * folder with one-colour pictures, loads the resources and installs a frame function, which
 * reaches the running test through a static pointer. Each frame runs the GUI's logic and the
 * update hook, then draws the GUI and calls the render hook inside one scene. runFrames sets the
 * length and number of frames, and runUntil repeats it one frame at a time. The remaining helpers
 * measure drawn quads, queue clicks, count log messages and step an appearance without the engine.
 */
#include "decor_support.h"

#include "helper/stream.h"
#include "modifier/appearance.h"
#include "resourcemanager.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace decortest {

Box boxOf(const hgetest::DrawCall& call)
{
    // Starts from a real corner; starting from zeros would stretch the box to the screen's origin.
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
    // A quad drawn without a clip rectangle cannot be cut off, so it counts as whole.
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
    WidgetTest::SetUp();
    folder().copyFixture("brief/brief-resource.xml", "data\\config\\brief-test-resource.xml");
    folder().copyFixture("brief/number-fire.psi", "data\\particles\\number-fire.psi");
    // Name, width, height and colour (RGBA) of each picture.
    const std::tuple<const char*, int, int, std::uint32_t> pictures[] = {
        {"arrow-left", 20, 24, 0x2040A0FFu},  {"arrow-left-hover", 20, 24, 0x4080FFFFu},
        {"arrow-right", 20, 24, 0xA04020FFu}, {"arrow-right-hover", 20, 24, 0xFF8040FFu},
        {"ring", 40, 20, 0x20A040FFu},        {"trace", 100, 30, 0x30C030FFu},
        {"plan", 120, 60, 0x303060FFu},       {"plan-ship", 10, 6, 0xE0E0E0FFu},
        {"plan-marker", 120, 2, 0xE02020FFu}, {"sky", 50, 80, 0x101030FFu},
        {"glare", 64, 32, 0xFFFFC0FFu},       {"tooltip", 40, 30, 0xC0C0FFFFu},
        {"flash", 16, 16, 0xFFFFFFFFu},       {"photo", 32, 32, 0x806040FFu},
        {"spark", 32, 32, 0xFFE080FFu},       {"radar", 64, 16, 0x00FF00FFu},
    };
    for (const auto& [name, width, height, rgba] : pictures) {
        folder().writePng(std::string("data\\images\\") + name + ".png", width, height, rgba);
    }
    ResourceManager::instance()->load("data\\config\\brief-test-resource.xml");

    // The GUI stays the widget tests'; only the frame gains the hooks.
    sCurrent = this;
    // The engine takes a plain function without an object, so sCurrent must be set before any
    // frame runs.
    mHge->System_SetState(HGE_FRAMEFUNC, &DecorTest::frameFunc);
}

void DecorTest::TearDown()
{
    // Clicks and hovers make the sound stream; it holds the engine open.
    delete Stream::instance();
    sCurrent = nullptr;
    WidgetTest::TearDown();
}

bool DecorTest::frameFunc()
{
    DecorTest& test = *sCurrent;
    test.gui().logic();
    // Calling an empty std::function throws, and most tests set no hook.
    if (test.mOnFrame) {
        test.mOnFrame(test.mHge->Timer_GetDelta());
    }
    // Keeps only the text drawn in this frame.
    test.mFont.drawn.clear();
    test.mHge->Gfx_BeginScene();
    test.gui().draw();
    if (test.mOnRender) {
        test.mOnRender();
    }
    test.mHge->Gfx_EndScene();
    // False keeps the engine's loop going; the frame limit ends it.
    return false;
}

void DecorTest::runFrames(int frames, float dt)
{
    // Closes a scene the test may have left open, because frameFunc begins its own.
    mHge->Gfx_EndScene();
    hgetest::setFrameTime(dt);
    hgetest::setFrameLimit(frames);
    mHge->System_Start();
}

int DecorTest::runUntil(const std::function<bool()>& done, int maxFrames, float dt)
{
    // The condition is first checked after one frame, so the result is at least 1, or -1 when it
    // never held.
    for (int frame = 1; frame <= maxFrames; ++frame) {
        runFrames(1, dt);
        if (done()) {
            return frame;
        }
    }
    return -1;
}

void DecorTest::click(float x, float y)
{
    moveMouse(x, y);
    pressMouse(x, y);
    releaseMouse(x, y);
}

int DecorTest::countMessages(const std::string& message) const
{
    const auto messages = logMessages();
    // Counts whole messages only; a message merely containing the text does not match.
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

int runAppearance(Appearance& appearance, float dt, int maxPasses)
{
    for (int pass = 1; pass <= maxPasses; ++pass) {
        // The finish test comes last, so the final state has been applied when the pass number is
        // returned.
        appearance.update(dt);
        appearance.apply();
        if (appearance.isFinished()) {
            return pass;
        }
    }
    return -1;
}
