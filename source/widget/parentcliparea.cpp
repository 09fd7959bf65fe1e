/*
 * Swaps a widget's clip area for its parent's during one scope.
 */
#include "widget/parentcliparea.h"

#include <guichan/graphics.hpp>
#include <guichan/widget.hpp>

ParentClipArea::ParentClipArea(gcn::Graphics* graphics, const gcn::Widget& widget)
    : mGraphics(graphics)
    , mWidget(widget)
{
    // Read before the pop, after which the current area is the parent's.
    const gcn::ClipRectangle& own = graphics->getCurrentClipArea();
    mX = own.xOffset;
    mY = own.yOffset;
    if (widget.getParent()) {
        graphics->popClipArea();
        mLifted = true;
    }
}

ParentClipArea::~ParentClipArea()
{
    if (mLifted) {
        // guichan pops an area after the widget's draw, so the stack must regain its depth.
        mGraphics->pushClipArea(mWidget.getDimension());
    }
}
