/*
 * Drains the engine's events and queues them as guichan inputs, which guichan then takes out in
 * the order they came. Polling hands key events to one translator and the rest to another, each
 * filling its own queue. Two things outlive an event: the last pointer position, stamped on each
 * mouse input, and the value each held key gave at its press, used again at its release.
 */
#include "hgeinput.hpp"

#include <guichan/exception.hpp>
#include <guichan/key.hpp>

#include <algorithm>

namespace gcn {

namespace {

// Keys with a guichan value of their own, whatever character they carry.
int specialKey(int key)
{
    switch (key) {
    case HGEK_ESCAPE: return Key::ESCAPE;
    case HGEK_ENTER: return Key::ENTER;
    case HGEK_SPACE: return Key::SPACE;
    case HGEK_TAB: return Key::TAB;
    case HGEK_BACKSPACE: return Key::BACKSPACE;
    case HGEK_DELETE: return Key::DELETE;
    case HGEK_INSERT: return Key::INSERT;
    case HGEK_HOME: return Key::HOME;
    case HGEK_END: return Key::END;
    case HGEK_PGUP: return Key::PAGE_UP;
    case HGEK_PGDN: return Key::PAGE_DOWN;
    case HGEK_LEFT: return Key::LEFT;
    case HGEK_RIGHT: return Key::RIGHT;
    case HGEK_UP: return Key::UP;
    case HGEK_DOWN: return Key::DOWN;
    case HGEK_SHIFT: return Key::LEFT_SHIFT;
    case HGEK_CTRL: return Key::LEFT_CONTROL;
    case HGEK_ALT: return Key::LEFT_ALT;
    case HGEK_LWIN: return Key::LEFT_SUPER;
    case HGEK_RWIN: return Key::RIGHT_SUPER;
    case HGEK_CAPSLOCK: return Key::CAPS_LOCK;
    case HGEK_NUMLOCK: return Key::NUM_LOCK;
    case HGEK_SCROLLLOCK: return Key::SCROLL_LOCK;
    case HGEK_PAUSE: return Key::PAUSE;
    default: break;
    }
    // Relies on both sets of F keys being consecutive: HGEK_F3 gives Key::F1 + 2.
    if (key >= HGEK_F1 && key <= HGEK_F12) return Key::F1 + (key - HGEK_F1);
    return 0;
}

// The character of a key when the event brought none (releases, or a
// Ctrl+digit that types nothing).
int characterOfKey(int key, int flags)
{
    if (key >= HGEK_A && key <= HGEK_Z) {
        int letter = key - HGEK_A;
        // Ctrl wins over Shift and yields the control code: Ctrl+C gives 2 + 1 = 3, Shift+C gives
        // 'C', and C alone gives 'c'.
        if (flags & HGEINP_CTRL) return letter + 1;
        return ((flags & HGEINP_SHIFT) ? 'A' : 'a') + letter;
    }
    // The flags play no part for digits: Shift+1 gives '1' here.
    if (key >= HGEK_0 && key <= HGEK_9) return '0' + (key - HGEK_0);
    if (key >= HGEK_NUMPAD0 && key <= HGEK_NUMPAD9) return '0' + (key - HGEK_NUMPAD0);
    switch (key) {
    case HGEK_MULTIPLY: return '*';
    case HGEK_DIVIDE: return '/';
    case HGEK_ADD: return '+';
    case HGEK_SUBTRACT: return '-';
    case HGEK_DECIMAL: return '.';
    case HGEK_GRAVE: return '`';
    case HGEK_MINUS: return '-';
    case HGEK_EQUALS: return '=';
    case HGEK_BACKSLASH: return '\\';
    case HGEK_LBRACKET: return '[';
    case HGEK_RBRACKET: return ']';
    case HGEK_SEMICOLON: return ';';
    case HGEK_APOSTROPHE: return '\'';
    case HGEK_COMMA: return ',';
    case HGEK_PERIOD: return '.';
    case HGEK_SLASH: return '/';
    default: return 0;
    }
}

bool isNumericPad(int key)
{
    // Decided from the engine key, because the value cannot tell: 5 on the pad and 5 in the top
    // row can both come out as '5'.
    return (key >= HGEK_NUMPAD0 && key <= HGEK_NUMPAD9) || key == HGEK_MULTIPLY || key == HGEK_DIVIDE ||
           key == HGEK_ADD || key == HGEK_SUBTRACT || key == HGEK_DECIMAL;
}

unsigned int mouseButton(int key)
{
    switch (key) {
    case HGEK_LBUTTON: return MouseInput::LEFT;
    case HGEK_RBUTTON: return MouseInput::RIGHT;
    case HGEK_MBUTTON: return MouseInput::MIDDLE;
    default: return MouseInput::EMPTY;
    }
}

// More wheel steps than this in one event are a driver's glitch.
constexpr int kMaxWheelSteps = 64;

}  // namespace

// Taking an item only moves head, so nothing is shifted. When the last one is out, the vector and
// head are reset together, since empty() compares the two; clear() keeps the capacity. With three
// items head goes 1, 2, 3 and back to 0. Popping an empty queue throws.
template <typename T>
T HGEInput::Queue<T>::pop()
{
    if (empty()) throw GCN_EXCEPTION("The queue is empty.");
    T item = items[head++];
    if (head == items.size()) {
        items.clear();
        head = 0;
    }
    return item;
}

HGEInput::HGEInput() : mHGE(hgeCreate(HGE_VERSION))
{
    mKeyQueue.items.reserve(32);
    mMouseQueue.items.reserve(32);
    // Gives the first button event a real position to compare with, in case no move came before
    // it.
    mHGE->Input_GetMousePos(&mMouseX, &mMouseY);
}

// Gives back the engine reference taken by hgeCreate in the constructor.
HGEInput::~HGEInput() { mHGE->Release(); }

bool HGEInput::isKeyQueueEmpty() { return mKeyQueue.empty(); }

KeyInput HGEInput::dequeueKeyInput() { return mKeyQueue.pop(); }

bool HGEInput::isMouseQueueEmpty() { return mMouseQueue.empty(); }

MouseInput HGEInput::dequeueMouseInput() { return mMouseQueue.pop(); }

int HGEInput::keyValue(const hgeInputEvent& event)
{
    if (int special = specialKey(event.key)) return special;
    // The mask brings a character that arrives negative into 0..255: -23 becomes 233. Zero means
    // the event carried none, and the key code decides instead.
    int chr = event.chr & 0xFF;
    return chr ? chr : characterOfKey(event.key, event.flags);
}

void HGEInput::_pollInput()
{
    hgeInputEvent event;
    while (mHGE->Input_GetEvent(&event)) {
        if (event.type == INPUT_KEYDOWN || event.type == INPUT_KEYUP) {
            pollKey(event);
        } else {
            pollMouse(event);
        }
    }
}

void HGEInput::pollKey(const hgeInputEvent& event)
{
    const bool down = event.type == INPUT_KEYDOWN;
    // Keeps the index inside mPressedValue. Other keys are still translated, but their release is
    // worked out afresh.
    const bool tracked = event.key > 0 && event.key < 256;
    int value;
    if (down) {
        value = keyValue(event);
        // Shift+A stores 'A', so letting go of Shift first still releases 'A' and not 'a'. A
        // repeated press overwrites the value.
        if (tracked) mPressedValue[event.key] = value;
    } else {
        // A release names the key its press named, even when Shift or Ctrl
        // changed in between.
        value = tracked && mPressedValue[event.key] ? mPressedValue[event.key] : keyValue(event);
        // Cleared so that a later release without a press does not reuse an old value.
        if (tracked) mPressedValue[event.key] = 0;
    }
    // A key without a value queues nothing, but the table above is already up to date.
    if (value == 0) return;

    KeyInput input(Key(value), down ? KeyInput::PRESSED : KeyInput::RELEASED);
    input.setShiftPressed(event.flags & HGEINP_SHIFT);
    input.setControlPressed(event.flags & HGEINP_CTRL);
    input.setAltPressed(event.flags & HGEINP_ALT);
    input.setMetaPressed(false);
    input.setNumericPad(isNumericPad(event.key));
    mKeyQueue.push(input);
}

void HGEInput::queueMouse(unsigned int button, unsigned int type, int timeStamp)
{
    // Stamps the stored position, cut to whole pixels, so callers must update mMouseX and mMouseY
    // first.
    mMouseQueue.push(MouseInput(button, type, int(mMouseX), int(mMouseY), timeStamp));
}

void HGEInput::pollMouse(const hgeInputEvent& event)
{
    // Seconds to whole milliseconds: 1.5 becomes 1500.
    const int time = int(mHGE->Timer_GetTime() * 1000.0f);
    switch (event.type) {
    case INPUT_MOUSEMOVE:
        mMouseX = event.x;
        mMouseY = event.y;
        queueMouse(MouseInput::EMPTY, MouseInput::MOVED, time);
        break;
    case INPUT_MBUTTONDOWN:
    case INPUT_MBUTTONUP: {
        unsigned int button = mouseButton(event.key);
        // Other buttons are dropped before they can touch the stored position.
        if (button == MouseInput::EMPTY) break;
        // guichan only presses a widget the pointer has entered.
        if (int(event.x) != int(mMouseX) || int(event.y) != int(mMouseY)) {
            mMouseX = event.x;
            mMouseY = event.y;
            queueMouse(MouseInput::EMPTY, MouseInput::MOVED, time);
        }
        // Also stored when the whole pixel is unchanged: going from 10.2 to 10.7 queues no move,
        // yet getMouseX() reports 10.7.
        mMouseX = event.x;
        mMouseY = event.y;
        queueMouse(button, event.type == INPUT_MBUTTONDOWN ? MouseInput::PRESSED : MouseInput::RELEASED, time);
        break;
    }
    case INPUT_MOUSEWHEEL: {
        unsigned int type = event.wheel > 0 ? MouseInput::WHEEL_MOVED_UP : MouseInput::WHEEL_MOVED_DOWN;
        // One input is queued for each step: -3 gives three WHEEL_MOVED_DOWN, and -100 is held to
        // 64. The lower limit is tested before negating, because the smallest int has no positive
        // counterpart. A wheel value of 0 gives no steps.
        int steps = event.wheel > 0 ? std::min(event.wheel, kMaxWheelSteps)
                                    : (event.wheel < -kMaxWheelSteps ? kMaxWheelSteps : -event.wheel);
        for (int i = 0; i < steps; ++i) queueMouse(MouseInput::EMPTY, type, time);
        break;
    }
    default:
        break;
    }
}

}  // namespace gcn
