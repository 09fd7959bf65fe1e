/*
 * Draws a sprite at the widget's screen position and keeps a transparent child centred on it as
 * the hover area. The sprite is only pointed at and must outlive the widget.
 */
#include "brief/compleximage.h"

#include "hge/hgesprite.h"
#include "widget/picturesize.h"

#include <hge.h>

ComplexImage::ComplexImage(hgeSprite* sprite, int x, int y, int hitWidth, int hitHeight)
    : mHge(hgeCreate(HGE_VERSION))
    , mHoverArea(std::make_unique<gcn::Container>())
    , mSprite(sprite)
{
    setOpaque(false);
    setPosition(x, y);
    setSize(PictureSize::width(mHge, sprite), PictureSize::height(mHge, sprite));
    mHoverArea->setOpaque(false);
    add(mHoverArea.get());
    // Needs the size set above, as the area is centred in it: 20 pixels in a 64 pixel picture
    // start at 32 - 10 = 22.
    setHitArea(hitWidth, hitHeight);
}

ComplexImage::~ComplexImage()
{
    clear();
    mHge->Release();
}

void ComplexImage::setHitArea(int width, int height)
{
    mHoverArea->setSize(width, height);
    mHoverArea->setPosition(getWidth() / 2 - width / 2, getHeight() / 2 - height / 2);
}

void ComplexImage::draw(gcn::Graphics* graphics)
{
    int x = 0;
    int y = 0;
    getAbsolutePosition(x, y);
    mSprite->Render(static_cast<float>(x), static_cast<float>(y));
    drawChildren(graphics);
}
