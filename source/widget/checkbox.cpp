/*
 * Draws guichan's check box as one of two borrowed sprites, picked by the selection state at each
 * draw and stretched to the widget's size. Only the marked sprite sets that size, so the unmarked
 * one is scaled to the same box.
 */
#include "widget/checkbox.h"

#include "widget/picturesize.h"
#include "widget/widgeterror.h"

#include <guichan/graphics.hpp>

CheckBox::CheckBox(const std::string& actionEventId) : gcn::CheckBox(""), mHge(hgeCreate(HGE_VERSION))
{
    setActionEventId(actionEventId);
}

CheckBox::~CheckBox()
{
    mHge->Release();
}

void CheckBox::setSpriteMarked(hgeSprite* sprite)
{
    if (!sprite)
        throw WIDGET_EXCEPTION("Couldn't load sprite marked CheckBox.", "CheckBox::setSpriteMarked");
    mSpriteMarked = sprite;
    // Only the width is read: a picture 20 wide and 16 high gives a 20 by 20 box.
    const int side = PictureSize::width(mHge, sprite);
    setSize(side, side);
}

void CheckBox::setSpriteUnMarked(hgeSprite* sprite)
{
    if (!sprite)
        throw WIDGET_EXCEPTION("Couldn't load sprite unmarked CheckBox.", "CheckBox::setSpriteUnMarked");
    mSpriteUnMarked = sprite;
}

void CheckBox::draw(gcn::Graphics* graphics)
{
    hgeSprite* sprite = isSelected() ? mSpriteMarked : mSpriteUnMarked;
    // Until the sprite for the current state is set, nothing is drawn.
    if (!sprite)
        return;
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    const float x = static_cast<float>(area.xOffset);
    const float y = static_cast<float>(area.yOffset);
    sprite->RenderStretch(x, y, x + static_cast<float>(getWidth()), y + static_cast<float>(getHeight()));
}
