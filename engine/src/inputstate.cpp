/*
 * Folds each incoming event into state that can be polled, and also queues it unchanged so that
 * nextEvent can hand out the frame's events in order.
 */
#include "inputstate.h"

namespace hgeimpl {

void InputState::beginFrame() {
    mEvents.clear();
    mNextEvent = 0;
    mPressed.reset();
    mReleased.reset();
    mWheel = 0;
    mLastKey = 0;
    mLastChar = 0;
}

void InputState::add(const hgeInputEvent& event) {
    mEvents.push_back(event);
    int key = event.key;
    switch (event.type) {
        case INPUT_KEYDOWN:
        case INPUT_MBUTTONDOWN:
            if (valid(key)) {
                mHeld[key] = true;
                mPressed[key] = true;
            }
            // Outside the range check: a code without a bit still counts as the last key.
            mLastKey = key;
            if (event.chr) mLastChar = event.chr;
            break;
        case INPUT_KEYUP:
        case INPUT_MBUTTONUP:
            if (valid(key)) {
                // Pressed is left set, so a key tapped within one frame reads as pressed and
                // released but not held.
                mHeld[key] = false;
                mReleased[key] = true;
            }
            break;
        case INPUT_MOUSEWHEEL:
            mWheel += event.wheel;
            break;
        default:
            break;
    }
    if (event.type == INPUT_MOUSEMOVE || event.type == INPUT_MBUTTONDOWN ||
        event.type == INPUT_MBUTTONUP)
        setMousePos(event.x, event.y);
}

bool InputState::nextEvent(hgeInputEvent& event) {
    if (mNextEvent >= mEvents.size()) return false;
    event = mEvents[mNextEvent++];
    return true;
}

}  // namespace hgeimpl
