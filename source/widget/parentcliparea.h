#pragma once

// The decorative widgets that have no size of their own (a turning radar, a
// glare, an animation placed by its corner) draw beyond their zero-sized
// box. guichan clips every widget to its box, and the engine clips with it,
// so such a widget draws in its parent's clip area instead: for the scope of
// this object the widget's own clip area is taken off the stack and put back
// at the end. A widget without a parent keeps its own area.

namespace gcn {
class Graphics;
class Widget;
}  // namespace gcn

class ParentClipArea
{
public:
    ParentClipArea(gcn::Graphics* graphics, const gcn::Widget& widget);
    ~ParentClipArea();
    ParentClipArea(const ParentClipArea&) = delete;
    ParentClipArea& operator=(const ParentClipArea&) = delete;

    // The screen position of the widget.
    int absoluteX() const { return mX; }
    int absoluteY() const { return mY; }

private:
    gcn::Graphics* mGraphics;
    const gcn::Widget& mWidget;
    bool mLifted = false;
    int mX = 0;
    int mY = 0;
};
