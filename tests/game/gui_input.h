// Engine input events as a player's keys and mouse make them, and the spot
// where a test clicks a widget: for the tests that drive a GUI through the
// engine's input queue (hgetest::pushInput).
#pragma once

#include <hge.h>

#include <guichan/widget.hpp>

namespace guiinput {

// A key event: INPUT_KEYDOWN or INPUT_KEYUP.
inline hgeInputEvent keyEvent(int type, int key, int chr = 0)
{
    hgeInputEvent event{};
    event.type = type;
    event.key = key;
    event.chr = chr;
    return event;
}

// A mouse event at the point: a move, or a press or release of a button
// (the left one unless another is named).
inline hgeInputEvent mouseEvent(int type, float x, float y, int button = HGEK_LBUTTON)
{
    hgeInputEvent event{};
    event.type = type;
    event.key = type == INPUT_MOUSEMOVE ? 0 : button;
    event.x = x;
    event.y = y;
    return event;
}

// The middle of a widget on the screen.
inline void centreOf(const gcn::Widget* widget, float& x, float& y)
{
    int absoluteX = 0;
    int absoluteY = 0;
    widget->getAbsolutePosition(absoluteX, absoluteY);
    x = static_cast<float>(absoluteX + widget->getWidth() / 2);
    y = static_cast<float>(absoluteY + widget->getHeight() / 2);
}

}  // namespace guiinput
