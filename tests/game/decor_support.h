#pragma once

// Shared by the switcher, decorative widget and briefing appearance tests: the
// widget tests' game folder and guichan GUI, with one-colour pictures of
// known sizes added (each its own texture, so that draw calls tell them
// apart) and frames run through the engine's loop with a fixed frame time, as
// the states run them.

#include "widget_support.h"

#include <hgetest.h>

#include <functional>
#include <string>

class Appearance;

namespace decortest {

// Characters 8 pixels wide and 10 high; remembers what it drew, where on the
// screen and in which colour.
using RecordingFont = widgettest::RecordingFont;

// The screen corners of a drawn quad.
struct Box
{
    float left;
    float top;
    float right;
    float bottom;
};
Box boxOf(const hgetest::DrawCall& call);
// The whole quad lies inside the clip rectangle it was drawn with.
bool wholeInClip(const hgetest::DrawCall& call);

}  // namespace decortest

class DecorTest : public WidgetTest
{
protected:
    static constexpr float kFrame = 0.004f;

    void SetUp() override;
    void TearDown() override;

    // Engine frames of the given length: queued input, the GUI's logic, the
    // per-frame hook, then the GUI drawn on a fresh scene (the last frame's
    // draw calls stay readable).
    void runFrames(int frames, float dt = kFrame);
    // Runs until the condition holds (checked after every frame), at most
    // the given number of frames; the number of frames run.
    int runUntil(const std::function<bool()>& done, int maxFrames, float dt = kFrame);

    // A left click at a screen point, carried out in the next frame.
    void click(float x, float y);
    // Log messages equal to the text.
    int countMessages(const std::string& message) const;

    // Called in every frame after the GUI's logic, with the frame time.
    std::function<void(float)> mOnFrame;
    // Called in every frame after the GUI is drawn.
    std::function<void()> mOnRender;

private:
    static bool frameFunc();

    static DecorTest* sCurrent;
};

// Runs an appearance as its owners do, once per logic pass: update with the
// frame time, apply, finish test. The number of passes until it finished, or
// -1 when it had not after maxPasses.
int runAppearance(Appearance& appearance, float dt, int maxPasses);
