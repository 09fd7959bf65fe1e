#pragma once

// A task card of the galaxy map. The briefing gives it its picture and text;
// here is what the sliding of the cards needs: each card keeps its own
// horizontal offset as a float, so that slow slides do not lose the fractions
// that the widget's whole-pixel x would drop.

#include <guichan/widgets/container.hpp>

class Task : public gcn::Container
{
public:
    Task();

    // Stores the offset and moves the card to it (truncated).
    void setScrollX(float offset);
    float getScrollX() const { return mScrollX; }

private:
    float mScrollX = 0.0f;
};
