/*
 * Replaces guichan's painting of the vertical scroll bar with flat fills. Each drawing method
 * pushes its part's rectangle as a clip area, paints in coordinates that start at that rectangle's
 * corner, pops it and sets the foreground colour again for whatever is drawn next. Scrolling and
 * mouse handling stay with the base class.
 */
#include "widget/scrollarea.h"

#include <guichan/graphics.hpp>

ScrollArea::ScrollArea(gcn::Widget* content) : gcn::ScrollArea(content)
{
}

gcn::Color ScrollArea::buttonColor(bool pressed) const
{
    gcn::Color color = mBarColor;
    // A bar alpha of 60 gives 160 at rest and 180 while pressed.
    color.a = pressed ? 180 : mBarColor.a + 100;
    return color;
}

void ScrollArea::drawUpButton(gcn::Graphics* graphics)
{
    const int s = mScrollbarWidth;
    // The button is a square as wide as the scroll bar, in the top right corner.
    const gcn::Rectangle dim = mVBarVisible ? gcn::Rectangle(getWidth() - s, 0, s, s) : gcn::Rectangle(0, 0, 0, 0);
    graphics->pushClipArea(dim);
    graphics->setColor(buttonColor(mUpButtonPressed));
    graphics->fillRectangle(gcn::Rectangle(0, 0, dim.width, dim.height));
    const int h = s / 2;
    const int n = h / 2;
    graphics->setColor(mArrowColor);
    // Each row is two pixels wider than the one above. For s = 16, h is 8 and n is 4: the tip is
    // at x 8, y 6 and the last row runs from x 5 to 11 at y 9.
    for (int i = 0; i < n; ++i)
        graphics->drawLine(h - i, n + 2 + i, h + i, n + 2 + i);
    graphics->popClipArea();
    graphics->setColor(getForegroundColor());
}

void ScrollArea::drawDownButton(gcn::Graphics* graphics)
{
    const gcn::Rectangle dim = getDownButtonDimension();
    graphics->pushClipArea(dim);
    graphics->setColor(buttonColor(mDownButtonPressed));
    graphics->fillRectangle(gcn::Rectangle(0, 0, dim.width, dim.height));
    const int h = dim.height / 2;
    const int n = h / 2;
    graphics->setColor(mArrowColor);
    // Built from the tip upwards: for a height of 16 it starts at x 8, y 9 and ends with the
    // widest row at y 6.
    for (int i = 0; i < n; ++i)
        graphics->drawLine(h - i, h + 1 - i, h + i, h + 1 - i);
    graphics->popClipArea();
    graphics->setColor(getForegroundColor());
}

void ScrollArea::drawVBar(gcn::Graphics* graphics)
{
    const gcn::Rectangle dim = getVerticalBarDimension();
    graphics->pushClipArea(dim);
    graphics->setColor(mBarColor);
    graphics->fillRectangle(gcn::Rectangle(0, 0, dim.width, dim.height));
    graphics->popClipArea();
    graphics->setColor(getForegroundColor());
}

void ScrollArea::drawVMarker(gcn::Graphics* graphics)
{
    const gcn::Rectangle dim = getVerticalMarkerDimension();
    graphics->pushClipArea(dim);
    gcn::Color color = mBarColor;
    color.a += 100;
    graphics->setColor(color);
    // Leaves one pixel free above and below, so a marker 30 high is painted 28 high.
    graphics->fillRectangle(gcn::Rectangle(0, 1, dim.width, dim.height - 2));
    graphics->popClipArea();
    graphics->setColor(getForegroundColor());
}
