#include "widget/imagewindow.h"

#include "widget/widgeterror.h"

#include <hge.h>

#include "hge/hgesprite.h"

#include <guichan/font.hpp>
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
    if (mBackground) {
        const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
        mBackground->Render(static_cast<float>(area.xOffset), static_cast<float>(area.yOffset));
    }
    drawChildren(graphics);

    int textX = 0;
    switch (getAlignment()) {
    case gcn::Graphics::LEFT:
        textX = 4;
        break;
    case gcn::Graphics::CENTER:
        textX = getWidth() / 2;
        break;
    case gcn::Graphics::RIGHT:
        textX = getWidth() - 4;
        break;
    default:
        throw WIDGET_EXCEPTION("Unknown alignment.", "ImageWindow::draw");
    }
    graphics->setColor(getForegroundColor());
    graphics->setFont(getFont());
    graphics->drawText(getCaption(), textX, mCaptionTop, getAlignment());
}
