#pragma once

// Shared by the switcher, decorative widget and briefing appearance tests: a
// game folder with one-colour pictures of known sizes (each its own texture,
// so that draw calls tell them apart), a guichan GUI on the engine's graphics
// and input, and frames run through the engine's loop with a fixed frame
// time, as the states run them.

#include "gamefolder_fixture.h"

#include <guichan/color.hpp>
#include <guichan/font.hpp>
#include <guichan/graphics.hpp>
#include <guichan/gui.hpp>
#include <guichan/input.hpp>
#include <guichan/widgets/container.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Appearance;
class hgeSprite;

namespace decortest {

// Characters 8 pixels wide and 10 high; remembers what it drew, where on the
// screen and in which colour.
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

class DecorTest : public GameFolderTest
{
protected:
    static constexpr float kFrame = 0.004f;

    void SetUp() override;
    void TearDown() override;

    hgeSprite* sprite(const char* name) const;

    // Adds the widget to the screen-sized top container; the test owns it
    // until the end.
    template <class W>
    W* add(W* widget)
    {
        mWidgets.emplace_back(widget);
        mTop->add(widget);
        return widget;
    }

    // Engine frames of the given length: queued input, the GUI's logic, the
    // per-frame hook, then the GUI drawn on a fresh scene (the last frame's
    // draw calls stay readable).
    void runFrames(int frames, float dt = kFrame);
    // Runs until the condition holds (checked after every frame), at most
    // the given number of frames; the number of frames run.
    int runUntil(const std::function<bool()>& done, int maxFrames, float dt = kFrame);

    // A left click at a screen point, carried out in the next frame.
    void click(float x, float y);
    void moveMouse(float x, float y);

    // The quads of the last frame drawn with the sprite's texture.
    std::vector<hgetest::DrawCall> quadsOf(const hgeSprite* sprite) const;
    // Log messages equal to the text.
    int countMessages(const std::string& message) const;

    gcn::Container& top() { return *mTop; }

    // Called in every frame after the GUI's logic, with the frame time.
    std::function<void(float)> mOnFrame;
    // Called in every frame after the GUI is drawn.
    std::function<void()> mOnRender;
    decortest::RecordingFont mFont;

private:
    static bool frameFunc();

    std::unique_ptr<gcn::Container> mTop;
    std::unique_ptr<gcn::Graphics> mGraphics;
    std::unique_ptr<gcn::Input> mInput;
    std::unique_ptr<gcn::Gui> mGui;
    std::vector<std::unique_ptr<gcn::Widget>> mWidgets;
    static DecorTest* sCurrent;
};

// Runs an appearance as its owners do, once per logic pass: update with the
// frame time, apply, finish test. The number of passes until it finished, or
// -1 when it had not after maxPasses.
int runAppearance(Appearance& appearance, float dt, int maxPasses);
