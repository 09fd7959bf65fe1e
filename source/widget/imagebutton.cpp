#include "widget/imagebutton.h"

#include "widget/picturesize.h"
#include "widget/widgeterror.h"

#include <guichan/font.hpp>
#include <guichan/graphics.hpp>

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
    mSpriteDefault = sprite;
    if (sprite)
        setSize(PictureSize::width(mHge, sprite), PictureSize::height(mHge, sprite));
}

hgeSprite* ImageButton::currentSprite()
{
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
    if (hgeSprite* sprite = currentSprite()) {
        const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
        sprite->Render(static_cast<float>(area.xOffset), static_cast<float>(area.yOffset));
    }
    drawText(graphics);
}

void ImageButton::drawText(gcn::Graphics* graphics)
{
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
        throw WIDGET_EXCEPTION("Unknown alignment.", "ImageButton::drawText");
    }
    int textY = getHeight() / 2 - getFont()->getHeight() / 2;

    graphics->setFont(getFont());
    graphics->setColor(getForegroundColor());
    if (isPressed()) {
        ++textX;
        ++textY;
    }
    graphics->drawText(getCaption(), textX, textY, getAlignment());
}
