/*
 * Drives the Guichan backend classes for the HGE engine, gcn::HGEInput and gcn::HGEGraphics,
 * without a real screen. Input tests queue engine events with pushInput, let one engine frame
 * deliver them through runFrame, and then look at what Guichan received. Drawing tests open a
 * scene themselves and read back the recorded draw calls, with their corners, colour and clip
 * rectangle. The fixture supplies the global font and puts the shared frame settings back
 * afterwards, so a test has to queue its events before it runs the frame.
 */
#include "core_support.h"

#include "hgegraphics.hpp"
#include "hgeinput.hpp"

#include <guichan/actionlistener.hpp>
#include <guichan/exception.hpp>
#include <guichan/font.hpp>
#include <guichan/gui.hpp>
#include <guichan/key.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/container.hpp>

#include <memory>
#include <vector>

namespace {

// Buttons need a font to size and draw their caption; this one draws nothing.
class SilentFont : public gcn::Font {
public:
    // A fixed 8 pixels a character keeps sizes predictable: "Go" measures 16.
    int getWidth(const std::string& text) const override { return int(text.size()) * 8; }
    int getHeight() const override { return 10; }
    void drawString(gcn::Graphics*, const std::string&, int, int) override {}
};

class CountingListener : public gcn::ActionListener {
public:
    void action(const gcn::ActionEvent&) override { ++count; }
    int count = 0;
};

// A widget that fills far more than its own area, to show the clipping.
class Filler : public gcn::Widget {
public:
    // The 500x500 fill is given in the widget's own coordinates and is larger than both the widget
    // and its container, so whatever limits it on screen must come from the clip area.
    void draw(gcn::Graphics* graphics) override {
        graphics->setColor(gcn::Color(255, 0, 0, 200));
        graphics->fillRectangle(gcn::Rectangle(0, 0, 500, 500));
    }
};

// The braces zero the fields not set here, so wheel, chr and flags are 0 unless the caller fills
// them in afterwards, as the wheel test does.
hgeInputEvent mouseEvent(int type, int button, float x, float y) {
    hgeInputEvent event{};
    event.type = type;
    event.key = button;
    event.x = x;
    event.y = y;
    return event;
}

// key is the engine's key code and chr the character it typed. They are separate because one key
// gives different characters, and some keys give none (chr 0).
hgeInputEvent keyEvent(int type, int key, int chr, int flags) {
    hgeInputEvent event{};
    event.type = type;
    event.key = key;
    event.chr = chr;
    event.flags = flags;
    return event;
}

class GuiBackendTest : public coretest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        initiate(1024, 768);
        // Set before a test builds its widgets, since a Guichan button measures its caption with
        // the font as it is constructed.
        gcn::Widget::setGlobalFont(&mFont);
    }
    void TearDown() override {
        // Guichan keeps a plain pointer to the font, and mFont dies with the fixture, so the
        // pointer is cleared first.
        gcn::Widget::setGlobalFont(nullptr);
        // The frame limit and frame time live outside the fixture; without this a later test would
        // start with the values set here.
        hgetest::setFrameLimit(-1);
        hgetest::setFrameTime(0.0f);
        HeadlessTest::TearDown();
    }
    // Runs one engine frame (with the queued input) around the body.
    void runFrame(const std::function<void()>& body) {
        // The limit is what ends the engine loop after one frame, because the frame function below
        // never asks to stop.
        hgetest::setFrameLimit(1);
        // The lambda refers to body by reference, so it may run only while this call is active.
        // The next runFrame replaces it.
        coretest::frameBody() = [&] {
            hge->Gfx_BeginScene();
            body();
            hge->Gfx_EndScene();
            // In HGE a frame function that returns true ends the loop; false leaves that to the
            // frame limit.
            return false;
        };
        hge->System_Start();
    }

    SilentFont mFont;
};

TEST_F(GuiBackendTest, ScriptedClickFiresAButton) {
    // Built the way the game's states build their GUI.
    auto graphics = std::make_unique<gcn::HGEGraphics>();
    auto input = std::make_unique<gcn::HGEInput>();
    auto top = std::make_unique<gcn::Container>();
    auto gui = std::make_unique<gcn::Gui>();
    top->setDimension(gcn::Rectangle(0, 0, 1024, 768));
    // A container that is not opaque paints no background, so any draw call recorded later comes
    // from the button.
    top->setOpaque(false);
    gui->setGraphics(graphics.get());
    gui->setInput(input.get());
    gui->setTop(top.get());
    gcn::Button button("Go");
    // With the size below, the button covers x 300 to 399 and y 200 to 239. The point (320, 215)
    // is on it and (600, 500) is off it.
    button.setPosition(300, 200);
    button.setSize(100, 40);
    CountingListener listener;
    button.addActionListener(&listener);
    top->add(&button);

    // logic() polls the input and hands the events to the widgets, so the drawing that follows
    // already shows their effect.
    auto frame = [&] {
        gui->logic();
        gui->draw();
    };
    // Press and release in one frame, with no move onto the button first.
    hgetest::pushInput(mouseEvent(INPUT_MBUTTONDOWN, HGEK_LBUTTON, 320, 215));
    hgetest::pushInput(mouseEvent(INPUT_MBUTTONUP, HGEK_LBUTTON, 320, 215));
    runFrame(frame);
    EXPECT_EQ(listener.count, 1);
    EXPECT_FLOAT_EQ(input->getMouseX(), 320.0f);
    EXPECT_FLOAT_EQ(input->getMouseY(), 215.0f);
    EXPECT_FALSE(hgetest::drawCalls().empty());  // the button drew itself

    // Released off the button: no action.
    hgetest::pushInput(mouseEvent(INPUT_MBUTTONDOWN, HGEK_LBUTTON, 320, 215));
    // The backend queues a move ahead of a release at a new position, so the button has lost the
    // mouse by the time the release arrives and does not fire.
    hgetest::pushInput(mouseEvent(INPUT_MBUTTONUP, HGEK_LBUTTON, 600, 500));
    runFrame(frame);
    // Still 1 from the first click: the second frame added nothing.
    EXPECT_EQ(listener.count, 1);

    // The container holds a plain pointer to this stack button, so it is detached before the
    // container goes.
    top->remove(&button);
    // The parts go first and the Gui last, so the Gui's destructor runs when the top widget,
    // graphics and input it was given no longer exist.
    top.reset();
    graphics.reset();
    input.reset();
    gui.reset();
}

TEST_F(GuiBackendTest, KeysMapToGuichanValues) {
    // The first three numbers describe the engine event, value is the Guichan key value expected
    // from it, and numpad is the expected isNumericPad().
    struct Case {
        const char* name;
        int key, chr, flags;
        int value;
        bool numpad;
    };
    // Where a character is given it decides the value, so the same HGEK_A yields 'a' or 'A'.
    // Ctrl+O arrives without one, and its value 15 is the letter's place in the alphabet. The byte
    // 0xE0 is -32 in a signed char but must come out as 224, not as a negative key.
    const Case cases[] = {
        {"escape", HGEK_ESCAPE, 27, 0, gcn::Key::ESCAPE, false},
        {"enter", HGEK_ENTER, 13, 0, gcn::Key::ENTER, false},
        {"space", HGEK_SPACE, ' ', 0, gcn::Key::SPACE, false},
        {"tab", HGEK_TAB, 9, 0, gcn::Key::TAB, false},
        {"backspace", HGEK_BACKSPACE, 8, 0, gcn::Key::BACKSPACE, false},
        {"delete", HGEK_DELETE, 0, 0, gcn::Key::DELETE, false},
        {"left", HGEK_LEFT, 0, 0, gcn::Key::LEFT, false},
        {"right", HGEK_RIGHT, 0, 0, gcn::Key::RIGHT, false},
        {"home", HGEK_HOME, 0, 0, gcn::Key::HOME, false},
        {"end", HGEK_END, 0, 0, gcn::Key::END, false},
        {"page down", HGEK_PGDN, 0, 0, gcn::Key::PAGE_DOWN, false},
        {"F12", HGEK_F12, 0, 0, gcn::Key::F12, false},
        {"ctrl key", HGEK_CTRL, 0, HGEINP_CTRL, gcn::Key::LEFT_CONTROL, false},
        {"letter", HGEK_A, 'a', 0, 'a', false},
        {"shifted letter", HGEK_A, 'A', HGEINP_SHIFT, 'A', false},
        {"ctrl+s", HGEK_S, 19, HGEINP_CTRL, 19, false},
        {"ctrl+o without a character", HGEK_O, 0, HGEINP_CTRL, 15, false},
        {"cyrillic byte", HGEK_F, int(char(0xE0)), 0, 0xE0, false},
        {"numpad digit", HGEK_NUMPAD5, '5', HGEINP_NUMLOCK, '5', true},
        {"repeat is a press", HGEK_B, 'b', HGEINP_REPEAT, 'b', false},
    };
    gcn::HGEInput input;
    for (const Case& c : cases) hgetest::pushInput(keyEvent(INPUT_KEYDOWN, c.key, c.chr, c.flags));
    // Releases carry no character; they name the key the press named.
    hgetest::pushInput(keyEvent(INPUT_KEYUP, HGEK_S, 0, 0));
    // No Gui is involved here: the input object is polled directly, inside the frame that delivers
    // the queued events.
    runFrame([&] { input._pollInput(); });

    EXPECT_TRUE(input.isMouseQueueEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the test here, because dequeuing from an empty queue throws, as the last check
        // shows.
        ASSERT_FALSE(input.isKeyQueueEmpty());
        gcn::KeyInput key = input.dequeueKeyInput();
        EXPECT_EQ(key.getType(), gcn::KeyInput::PRESSED);
        EXPECT_EQ(key.getKey().getValue(), c.value);
        // The flag is a bit in a mask, so it is reduced to true or false before it is compared
        // with a bool.
        EXPECT_EQ(key.isShiftPressed(), bool(c.flags & HGEINP_SHIFT));
        EXPECT_EQ(key.isControlPressed(), bool(c.flags & HGEINP_CTRL));
        EXPECT_EQ(key.isNumericPad(), c.numpad);
    }
    gcn::KeyInput release = input.dequeueKeyInput();
    EXPECT_EQ(release.getType(), gcn::KeyInput::RELEASED);
    // The release was sent with chr 0 and no flags, so 19 can only come from remembering what the
    // earlier Ctrl+S press of the same key reported.
    EXPECT_EQ(release.getKey().getValue(), 19);
    EXPECT_TRUE(input.isKeyQueueEmpty());
    EXPECT_THROW(input.dequeueKeyInput(), gcn::Exception);
}

TEST_F(GuiBackendTest, MouseEventsKeepPositionAndTime) {
    // A frame time above zero gets the engine clock moving, so that the time stamps compared below
    // are not all 0.
    hgetest::setFrameTime(0.25f);
    gcn::HGEInput input;
    hgetest::pushInput(mouseEvent(INPUT_MOUSEMOVE, 0, 10, 20));
    hgeInputEvent wheel = mouseEvent(INPUT_MOUSEWHEEL, 0, 10, 20);
    wheel.wheel = 2;
    hgetest::pushInput(wheel);
    wheel.wheel = -1;
    hgetest::pushInput(wheel);
    hgetest::pushInput(mouseEvent(INPUT_MBUTTONDOWN, HGEK_RBUTTON, 10, 20));
    // A release at a new, fractional position and with no press before it.
    hgetest::pushInput(mouseEvent(INPUT_MBUTTONUP, HGEK_MBUTTON, 30.7f, 40.2f));
    // Starts at -1, so the final check that it is above 0 also proves the frame body ran.
    int now = -1;
    runFrame([&] {
        // Seconds turned into whole milliseconds, read in the same frame as the poll so that the
        // time stamps must match exactly.
        now = int(hge->Timer_GetTime() * 1000.0f);
        input._pollInput();
    });

    struct Expect {
        unsigned type, button;
        int x, y;
    };
    using M = gcn::MouseInput;
    // Five engine events become seven: a wheel step of 2 is split into two upward moves, and the
    // release at (30.7, 40.2) is preceded by a move to its position. Coordinates are cut to whole
    // pixels, here (30, 40). The press happens where the pointer already is and adds no move.
    const Expect expected[] = {
        {M::MOVED, M::EMPTY, 10, 20},          {M::WHEEL_MOVED_UP, M::EMPTY, 10, 20},
        {M::WHEEL_MOVED_UP, M::EMPTY, 10, 20}, {M::WHEEL_MOVED_DOWN, M::EMPTY, 10, 20},
        {M::PRESSED, M::RIGHT, 10, 20},        {M::MOVED, M::EMPTY, 30, 40},
        {M::RELEASED, M::MIDDLE, 30, 40},
    };
    for (const Expect& e : expected) {
        ASSERT_FALSE(input.isMouseQueueEmpty());
        M m = input.dequeueMouseInput();
        EXPECT_EQ(m.getType(), e.type);
        EXPECT_EQ(m.getButton(), e.button);
        EXPECT_EQ(m.getX(), e.x);
        EXPECT_EQ(m.getY(), e.y);
        EXPECT_EQ(m.getTimeStamp(), now);
    }
    EXPECT_TRUE(input.isMouseQueueEmpty());
    EXPECT_TRUE(input.isKeyQueueEmpty());
    // The queued events carry whole pixels, but the input object keeps the exact position.
    EXPECT_FLOAT_EQ(input.getMouseX(), 30.7f);
    EXPECT_FLOAT_EQ(input.getMouseY(), 40.2f);
    EXPECT_GT(now, 0);
}

TEST_F(GuiBackendTest, WidgetDrawingIsClippedToItsContainer) {
    gcn::HGEGraphics graphics;
    gcn::Container top;
    top.setDimension(gcn::Rectangle(0, 0, 1024, 768));
    top.setOpaque(false);
    gcn::Container box;
    // The box ends at (150, 140) on screen. The filler starts 10 and 5 inside it, at (110, 105),
    // which leaves 40x35 pixels visible.
    box.setDimension(gcn::Rectangle(100, 100, 50, 40));
    box.setOpaque(false);
    Filler filler;
    filler.setDimension(gcn::Rectangle(10, 5, 200, 200));
    box.add(&filler);
    top.add(&box);
    gcn::Gui gui;
    gui.setGraphics(&graphics);
    gui.setTop(&top);

    hge->Gfx_BeginScene();
    gui.draw();
    hge->Gfx_EndScene();

    const hgetest::DrawCall* fill = nullptr;
    for (const auto& call : hgetest::drawCalls()) {
        // The fill is found by its colour. Guichan puts alpha last and ARGB puts it first, so
        // Color(255, 0, 0, 200) becomes ARGB(200, 255, 0, 0).
        if (call.kind == hgetest::DrawCall::Quad && call.v[0].col == ARGB(200, 255, 0, 0)) fill = &call;
    }
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->tex, 0u);
    EXPECT_EQ(fill->blend, BLEND_DEFAULT);
    EXPECT_FLOAT_EQ(fill->v[0].x, 110.0f);  // widget origin on the screen
    EXPECT_FLOAT_EQ(fill->v[0].y, 105.0f);
    // 110 + 500: the quad is passed on at full size, and the cutting is left to the engine's clip
    // rectangle.
    EXPECT_FLOAT_EQ(fill->v[2].x, 610.0f);
    EXPECT_FLOAT_EQ(fill->v[2].y, 605.0f);
    EXPECT_TRUE(fill->clipped);
    EXPECT_EQ(fill->clipX, 110);
    EXPECT_EQ(fill->clipY, 105);
    EXPECT_EQ(fill->clipW, 40);
    EXPECT_EQ(fill->clipH, 35);
    // These widgets live on the stack and their containers hold plain pointers, so they are
    // detached before any of them is destroyed.
    box.remove(&filler);
    top.remove(&box);
}

TEST_F(GuiBackendTest, ClipStackRestoresEngineClipping) {
    gcn::HGEGraphics graphics;
    // 300 becomes 255, -5 becomes 0 and 400 becomes 255, which gives the ARGB(255, 255, 0, 10)
    // checked on the fills.
    graphics.setColor(gcn::Color(300, -5, 10, 400));  // clamped on the way
    hge->Gfx_BeginScene();
    auto fill = [&] { graphics.fillRectangle(gcn::Rectangle(1, 2, 3, 4)); };
    // Puts a clip area over the whole 1024x768 screen at the bottom of the stack, which is what
    // the first fill shows.
    graphics._beginDraw();
    fill();
    graphics.pushClipArea(gcn::Rectangle(10, 20, 100, 100));
    fill();
    // Nested areas are relative to their parent: (5, 5) inside (10, 20) gives (15, 25). The 20x30
    // size fits in the parent and is not cut.
    graphics.pushClipArea(gcn::Rectangle(5, 5, 20, 30));
    fill();
    graphics.drawLine(0, 0, 4, 0);
    graphics.drawRectangle(gcn::Rectangle(0, 0, 4, 3));
    graphics.popClipArea();
    fill();
    // Nothing of an empty area may show: the engine must not take it as "no clipping".
    graphics.pushClipArea(gcn::Rectangle(0, 0, 0, 10));
    fill();
    graphics.popClipArea();
    graphics.popClipArea();
    graphics._endDraw();
    // Drawn after _endDraw, so neither an offset nor a clip area may be left over.
    fill();
    hge->Gfx_EndScene();

    const auto& calls = hgetest::drawCalls();
    // Six fills, one line and four bands for the rectangle's outline.
    ASSERT_EQ(calls.size(), 11u);
    struct Expect {
        bool clipped;
        int x, y, w, h;
        float left, top;
    };
    // Clip rectangle first, then the expected top left corner, which is the clip origin plus the
    // fill's own (1, 2): 15 + 1 = 16 and 25 + 2 = 27.
    const Expect fills[] = {
        {true, 0, 0, 1024, 768, 1, 2},  {true, 10, 20, 100, 100, 11, 22},
        {true, 15, 25, 20, 30, 16, 27}, {true, 10, 20, 100, 100, 11, 22},
        {false, 0, 0, 0, 0, 1, 2},
    };
    // Calls 3 to 7 are the line and the outline, and call 9 is the fill in the empty area; they
    // are checked separately below.
    const size_t fillAt[] = {0, 1, 2, 8, 10};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& call = calls[fillAt[i]];
        EXPECT_EQ(call.kind, hgetest::DrawCall::Quad);
        EXPECT_EQ(call.v[0].col, ARGB(255, 255, 0, 10));
        EXPECT_EQ(call.clipped, fills[i].clipped);
        // An unclipped call has no meaningful clip rectangle; the zeros in that row are fillers.
        if (fills[i].clipped) {
            EXPECT_EQ(call.clipX, fills[i].x);
            EXPECT_EQ(call.clipY, fills[i].y);
            EXPECT_EQ(call.clipW, fills[i].w);
            EXPECT_EQ(call.clipH, fills[i].h);
        }
        EXPECT_FLOAT_EQ(call.v[0].x, fills[i].left);
        EXPECT_FLOAT_EQ(call.v[0].y, fills[i].top);
        EXPECT_FLOAT_EQ(call.v[2].x, fills[i].left + 3);
        EXPECT_FLOAT_EQ(call.v[2].y, fills[i].top + 4);
    }
    const auto& empty = calls[9];
    EXPECT_TRUE(empty.clipped);
    EXPECT_TRUE(empty.clipW == 0 || empty.clipH == 0);

    // A row is a band over every pixel it names, both ends included; the
    // outline is four bands.
    EXPECT_EQ(calls[3].kind, hgetest::DrawCall::Quad);
    // The line from x 0 to x 4 names five pixels, so with the origin at 15 it spans 15 to 20, one
    // pixel high.
    EXPECT_FLOAT_EQ(calls[3].v[0].x, 15.0f);
    EXPECT_FLOAT_EQ(calls[3].v[2].x, 20.0f);
    EXPECT_FLOAT_EQ(calls[3].v[0].y, 25.0f);
    EXPECT_FLOAT_EQ(calls[3].v[2].y, 26.0f);
    // Adding up the areas catches overlapping corners: bands of 4, 4, 3 and 3 pixels would give 14
    // instead of 10.
    float covered = 0;
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(calls[i].kind, hgetest::DrawCall::Quad);
        covered += (calls[i].v[2].x - calls[i].v[0].x) * (calls[i].v[2].y - calls[i].v[0].y);
    }
    EXPECT_FLOAT_EQ(covered, 4 * 3 - 2 * 1);  // the border of a 4x3 box
}

}  // namespace
