// How the window's events reach the game: SDL events are put in SDL's own
// queue, as the system would, and read back through Input_GetEvent.
#include "window_support.h"

#include <SDL2/SDL.h>

#include <cstring>

using namespace windowtest;

namespace {

// Each row pairs what SDL is told (scancode, sym, mod, text, repeat) with what the game must then
// read back (key, chr, flags).
struct KeyCase {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode sym;  // what the keyboard layout makes of the key
    Uint16 mod;
    // Null means that no text event is queued at all, as for Enter or a Ctrl combination.
    const char* text;  // what the layout types, if anything
    bool repeat;
    int key;
    int chr;
    // The flags expected on the key-down; the key-up must carry the same ones without
    // HGEINP_REPEAT.
    int flags;
};

// The key follows the layout when it gives a Latin letter: scancode Q with sym a reads as HGEK_A.
// For a Cyrillic sym it falls back to the physical key, so scancode F with sym 0x430 stays HGEK_F.
// The character is the typed UTF-8 turned into code page 1251: D0 B0 becomes 0xE0. Text that
// cannot be converted gives 0 but must not lose the key. Ctrl+S types nothing and still gives 19,
// S being the 19th letter.
const KeyCase kKeyCases[] = {
    {"letter", SDL_SCANCODE_A, SDLK_a, 0, "a", false, HGEK_A, 'a', 0},
    {"shifted letter", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, "A", false, HGEK_A, 'A', HGEINP_SHIFT},
    {"held letter", SDL_SCANCODE_W, SDLK_w, 0, "w", true, HGEK_W, 'w', HGEINP_REPEAT},
    {"ctrl letter", SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL, nullptr, false, HGEK_S, 19, HGEINP_CTRL},
    {"shifted digit", SDL_SCANCODE_1, SDLK_1, KMOD_RSHIFT, "!", false, HGEK_1, '!', HGEINP_SHIFT},
    {"letter of another Latin layout", SDL_SCANCODE_Q, SDLK_a, 0, "a", false, HGEK_A, 'a', 0},
    {"Cyrillic letter", SDL_SCANCODE_F, 0x430, 0, "\xD0\xB0", false, HGEK_F, 0xE0, 0},
    {"Cyrillic capital Io", SDL_SCANCODE_GRAVE, 0x451, KMOD_LSHIFT | KMOD_CAPS, "\xD0\x81", false,
     HGEK_GRAVE, 0xA8, HGEINP_SHIFT | HGEINP_CAPSLOCK},
    {"euro sign", SDL_SCANCODE_E, SDLK_e, KMOD_RALT, "\xE2\x82\xAC", false, HGEK_E, 0x88, HGEINP_ALT},
    {"numero sign", SDL_SCANCODE_3, SDLK_3, KMOD_LSHIFT, "\xE2\x84\x96", false, HGEK_3, 0xB9,
     HGEINP_SHIFT},
    {"character the code page lacks", SDL_SCANCODE_A, 0x3B1, 0, "\xCE\xB1", false, HGEK_A, 0, 0},
    {"malformed text", SDL_SCANCODE_B, SDLK_b, 0, "\xD0", false, HGEK_B, 0, 0},
    {"enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, nullptr, false, HGEK_ENTER, 13, 0},
    {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, nullptr, false, HGEK_ESCAPE, 27, 0},
    {"backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, nullptr, false, HGEK_BACKSPACE, 8, 0},
    {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, " ", false, HGEK_SPACE, ' ', 0},
    {"function key", SDL_SCANCODE_F10, SDLK_F10, 0, nullptr, false, HGEK_F10, 0, 0},
    {"arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, nullptr, false, HGEK_LEFT, 0, 0},
    {"keypad with num lock", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, "7", false, HGEK_NUMPAD7,
     '7', HGEINP_NUMLOCK},
    {"keypad without num lock", SDL_SCANCODE_KP_7, SDLK_KP_7, 0, nullptr, false, HGEK_HOME, 0, 0},
    {"right control", SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL, nullptr, false, HGEK_CTRL, 0,
     HGEINP_CTRL},
};

// In this back-end the HGE_HWND state holds an SDL_Window pointer, hence the cast; the queued
// events need its SDL id.
Uint32 windowId(HGE* hge) {
    return SDL_GetWindowID(static_cast<SDL_Window*>(hge->System_GetState(HGE_HWND)));
}

// Queues one full key press in the order SDL reports it: key-down, the typed text if there is any,
// key-up. The text has to come right after its key-down, because the test expects its character in
// that event and not in one of its own.
void pushKey(Uint32 window, const KeyCase& c) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window;
    e.key.state = SDL_PRESSED;
    e.key.repeat = c.repeat;
    e.key.keysym.scancode = c.scancode;
    e.key.keysym.sym = c.sym;
    e.key.keysym.mod = c.mod;
    SDL_PushEvent(&e);
    if (c.text) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.windowID = window;
        // strncpy fills the rest of the count with zeros, so the short texts in the table end up
        // terminated.
        std::strncpy(text.text.text, c.text, sizeof text.text.text - 1);
        SDL_PushEvent(&text);
    }
    // The same struct is sent again as the release, so scancode, sym and modifiers carry over;
    // only the repeat mark is cleared.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.repeat = 0;
    SDL_PushEvent(&e);
}

// The type must be one of the two mouse button events: the state is derived from it, and anything
// but a button-down is marked as released.
void pushMouse(Uint32 type, Uint32 window, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// The events of the frames after the first, in which the test's events are
// queued; keyboard and mouse only.
std::vector<hgeInputEvent> runWith(WindowEngine& engine, int frames,
                                   std::function<void(Uint32 window)> queue) {
    std::vector<hgeInputEvent> events;
    bool first = true;
    engine.run(frames, {}, "", [&](HGE* hge) {
        hgeInputEvent event;
        // The queue is drained before the test's events go in. Whatever the first frame finds
        // there is dropped, and the test's own events are read from the next frame on, so at least
        // two frames are needed.
        while (hge->Input_GetEvent(&event)) {
            // Mouse moves are left out because they would shift the indexes the test relies on.
            if (!first && event.type != INPUT_MOUSEMOVE) events.push_back(event);
        }
        if (first) queue(windowId(hge));
        first = false;
    });
    return events;
}

// Kept at file scope because the focus callback is a lambda without captures and can't reach the
// test's locals.
int sFocusLost = 0;

}  // namespace

TEST(WindowInput, KeysGiveTheirCodesFlagsAndCodePage1251Characters) {
    WindowEngine engine;
    ASSERT_TRUE(engine.open()) << engine.error();
    std::vector<hgeInputEvent> events = runWith(engine, 2, [](Uint32 window) {
        for (const KeyCase& c : kKeyCases) pushKey(window, c);
    });

    // Two events per row, as the text adds none of its own. This has to stop the test on failure,
    // since the loop below indexes by row: row 2, the held letter, is at events 4 and 5.
    ASSERT_EQ(events.size(), 2 * std::size(kKeyCases));
    for (size_t i = 0; i < std::size(kKeyCases); ++i) {
        const KeyCase& c = kKeyCases[i];
        SCOPED_TRACE(c.name);
        const hgeInputEvent& down = events[2 * i];
        const hgeInputEvent& up = events[2 * i + 1];
        EXPECT_EQ(down.type, INPUT_KEYDOWN);
        EXPECT_EQ(down.key, c.key);
        EXPECT_EQ(down.chr, c.chr);
        EXPECT_EQ(down.flags, c.flags);
        EXPECT_EQ(up.type, INPUT_KEYUP);
        EXPECT_EQ(up.key, c.key);
        EXPECT_EQ(up.flags, c.flags & ~HGEINP_REPEAT);
    }
}

TEST(WindowInput, MouseFocusAndCloseReachTheGame) {
    WindowEngine engine;
    ASSERT_TRUE(engine.open()) << engine.error();
    sFocusLost = 0;
    engine.hge()->System_SetState(HGE_FOCUSLOSTFUNC, [] {
        ++sFocusLost;
        return false;
    });
    std::vector<hgeInputEvent> events;
    int frame = 0;
    // Five frames are asked for, but only two run: frame 0 queues the input, frame 1 reads it and
    // queues the quit.
    engine.run(5, {}, "", [&](HGE* hge) {
        Uint32 window = windowId(hge);
        hgeInputEvent event;
        while (hge->Input_GetEvent(&event)) {
            if (frame > 0 && event.type != INPUT_MOUSEMOVE) events.push_back(event);
        }
        if (frame == 0) {
            pushMouse(SDL_MOUSEBUTTONDOWN, window, SDL_BUTTON_LEFT, 12, 34);
            pushMouse(SDL_MOUSEBUTTONUP, window, SDL_BUTTON_RIGHT, 300, 200);
            pushMouse(SDL_MOUSEBUTTONDOWN, window, SDL_BUTTON_MIDDLE, 5, 6);
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.windowID = window;
            wheel.wheel.y = -2;
            SDL_PushEvent(&wheel);
            // SDL_PushEvent copies the event, so the struct can be sent a second time with only
            // the direction changed; y is still -2.
            wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
            SDL_PushEvent(&wheel);
            SDL_Event focus{};
            focus.type = SDL_WINDOWEVENT;
            focus.window.windowID = window;
            focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&focus);
        } else if (frame == 1) {
            // Closing the window asks the loop to end at the next frame.
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        ++frame;
    });

    // The quit queued in frame 1 ended the loop before a third frame.
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(sFocusLost, 1);
    // Three buttons and two wheel turns; the focus loss shows up in the callback's counter and not
    // as an input event.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, INPUT_MBUTTONDOWN);
    EXPECT_EQ(events[0].key, HGEK_LBUTTON);
    EXPECT_FLOAT_EQ(events[0].x, 12);
    EXPECT_FLOAT_EQ(events[0].y, 34);
    EXPECT_EQ(events[1].type, INPUT_MBUTTONUP);
    EXPECT_EQ(events[1].key, HGEK_RBUTTON);
    EXPECT_FLOAT_EQ(events[1].x, 300);
    EXPECT_FLOAT_EQ(events[1].y, 200);
    EXPECT_EQ(events[2].key, HGEK_MBUTTON);
    EXPECT_EQ(events[3].type, INPUT_MOUSEWHEEL);
    EXPECT_EQ(events[3].wheel, -2);
    // A flipped wheel (natural scrolling) still counts away from the user.
    EXPECT_EQ(events[4].wheel, 2);
}
