/*
 * Paints a window from back to front with a borrowed sprite as its background.
 */
#include "widget/imagewindow.h"

#include "widget/widgeterror.h"
#include "widget/widgetpaint.h"

#include <hge.h>

#include <guichan/graphics.hpp>

ImageWindow::ImageWindow() : mHge(hgeCreate(HGE_VERSION))
{
}

ImageWindow::~ImageWindow()
{
    mHge->Release();
}

void ImageWindow::draw(gcn::Graphics* graphics)
{
    WidgetPaint::renderAtOrigin(graphics, mBackground);
    drawChildren(graphics);

    int textX = 0;
    // captionX fills textX to suit the alignment; on false the draw ends here, with background and
    // children already painted.
    if (!WidgetPaint::captionX(getAlignment(), getWidth(), textX))
        throw WIDGET_EXCEPTION("Unknown alignment.", "ImageWindow::draw");
    // Children may have set another colour and font while drawing, so the window sets its own
    // first.
    graphics->setColor(getForegroundColor());
    graphics->setFont(getFont());
    graphics->drawText(getCaption(), textX, mCaptionTop, getAlignment());
}
