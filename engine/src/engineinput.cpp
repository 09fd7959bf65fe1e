// The game's view of input: the pointer and the events of this frame.
#include "engine.h"

#include "keynames.h"

namespace hgeimpl {

void Engine::Input_GetMousePos(float* x, float* y) {
    if (x) *x = mInput.mouseX();
    if (y) *y = mInput.mouseY();
}

void Engine::Input_SetMousePos(float x, float y) {
    mInput.setMousePos(x, y);
    if (mInitiated) mDriver->warpMouse(x, y);
}

const char* Engine::Input_GetKeyName(int key) const { return keyDisplayName(key); }

bool Engine::Input_GetEvent(hgeInputEvent* event) { return event && mInput.nextEvent(*event); }

}  // namespace hgeimpl
