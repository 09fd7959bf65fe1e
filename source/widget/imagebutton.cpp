/*
 * Draws a button as one sprite chosen from its state, with the caption on top. The choice is made
 * anew at each draw, so a sprite pointer can be changed between draws; only setImage also changes
 * the button's size.
 */
#include "widget/imagebutton.h"

#include "widget/picturesize.h"
#include "widget/widgeterror.h"
#include "widget/widgetpaint.h"

ImageButton::ImageButton() : mHge(hgeCreate(HGE_VERSION))
{
    setFrameSize(0);
}

ImageButton::ImageButton(const std::string& actionEventId) : ImageButton()
{
    setActionEventId(actionEventId);
}

ImageButton::~ImageButton()
{
    mHge->Release();
}

void ImageButton::setImage(hgeSprite* sprite)
{
    // Null clears the default picture but leaves the old size in place.
    mSpriteDefault = sprite;
    if (sprite)
        setSize(PictureSize::width(mHge, sprite), PictureSize::height(mHge, sprite));
}

hgeSprite* ImageButton::currentSprite()
{
    // The order of the tests is the priority: disabled wins over pressed and pressed over hover,
    // so a button held down under the mouse shows its pressed sprite.
    if (!isEnabled())
        return mSpriteDisabled ? mSpriteDisabled : mSpriteHover;
    if (isPressed())
        return mSpritePressed;
    if (mHasMouse)
        return mSpriteHover;
    return mSpriteDefault;
}

void ImageButton::draw(gcn::Graphics* graphics)
{
    // A creator may leave a picture out: the button then shows only its
    // caption in that state instead of dereferencing nothing.
    WidgetPaint::renderAtOrigin(graphics, currentSprite());
    drawText(graphics);
}

void ImageButton::drawText(gcn::Graphics* graphics)
{
    if (!WidgetPaint::drawButtonCaption(graphics, *this, getForegroundColor(), isPressed()))
        throw WIDGET_EXCEPTION("Unknown alignment.", "ImageButton::drawText");
}
