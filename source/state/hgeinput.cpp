/*
 * While muted, empties the HGE event queue itself and keeps only the pointer position from events
 * that are not keys.
 */
#include "state/hgeinput.h"

void HGEInput::_pollInput()
{
    if (!mMuted) {
        gcn::HGEInput::_pollInput();
        return;
    }
    hgeInputEvent event;
    while (mHGE->Input_GetEvent(&event)) {
        if (event.type != INPUT_KEYDOWN && event.type != INPUT_KEYUP) {
            mMouseX = event.x;
            mMouseY = event.y;
        }
    }
}
