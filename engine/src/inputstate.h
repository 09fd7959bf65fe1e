// What the game can ask about input: held keys, keys pressed and released in
// this frame, the pointer, the wheel and this frame's events in order.
#pragma once

#include "hge.h"

#include <bitset>
#include <vector>

namespace hgeimpl {

class InputState {
public:
    InputState() { mEvents.reserve(64); }

    // Forgets the last frame's events, presses, releases, wheel and
    // characters; held keys and the pointer stay.
    void beginFrame();
    void add(const hgeInputEvent& event);
    bool nextEvent(hgeInputEvent& event);

    void setMousePos(float x, float y) {
        mMouseX = x;
        mMouseY = y;
    }
    float mouseX() const { return mMouseX; }
    float mouseY() const { return mMouseY; }
    int wheel() const { return mWheel; }
    bool held(int key) const { return valid(key) && mHeld[key]; }
    bool pressed(int key) const { return valid(key) && mPressed[key]; }
    bool released(int key) const { return valid(key) && mReleased[key]; }
    int lastKey() const { return mLastKey; }
    int lastChar() const { return mLastChar; }

private:
    static bool valid(int key) { return key > 0 && key < 256; }

    std::vector<hgeInputEvent> mEvents;
    size_t mNextEvent = 0;
    std::bitset<256> mHeld, mPressed, mReleased;
    float mMouseX = 0, mMouseY = 0;
    int mWheel = 0;
    int mLastKey = 0;
    int mLastChar = 0;
};

}  // namespace hgeimpl
