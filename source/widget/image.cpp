/*
 * Shows one borrowed sprite as a widget that takes its size from the picture file.
 */
#include "widget/image.h"

#include "widget/picturesize.h"
#include "widget/widgetpaint.h"

Image::Image(hgeSprite* sprite) : Image(sprite, 0, 0)
{
}

Image::Image(hgeSprite* sprite, int x, int y) : mHge(hgeCreate(HGE_VERSION)), mSprite(sprite)
{
    setId("image");
    // PictureSize dereferences the sprite, so a null one is skipped and the size stays as it was.
    if (mSprite)
        setSize(PictureSize::width(mHge, mSprite), PictureSize::height(mHge, mSprite));
    setPosition(x, y);
}

Image::~Image()
{
    mHge->Release();
}

void Image::draw(gcn::Graphics* graphics)
{
    WidgetPaint::renderAtOrigin(graphics, mSprite);
}
