/*
 * Draws the count and icon as a hold slot does, then writes the front record's price in the bottom
 * corner opposite the count, once the icon has shrunk into place.
 */
#include "brief/itemshop.h"

#include "brief/itemdata.h"
#include "helper/myfont.h"

#include <guichan/graphics.hpp>

#include <cstdio>

ItemShop::ItemShop(int x, int y, int tooltipOffsetY, int owner, bool rightColumn, gcn::MouseListener* listener)
    : ItemHold("itemshop", x, y, tooltipOffsetY, owner, rightColumn, listener)
{
    mTooltipOffsetX = owner == ItemData::kOwnerShop ? -300 : 170;
}

void ItemShop::draw(gcn::Graphics* graphics)
{
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    drawCount(mFont, area.xOffset, area.yOffset);
    drawIcon(area.xOffset, area.yOffset);
    if (!mSettled || mStack.empty() || !mFont)
        return;
    char text[32];
    // %g drops trailing zeros: 1250 prints as "1250" and 12.5 as "12.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(mStack.front()->price));
    // Text 30 wide starts at 126 - 30 - 4 = 92.
    const float x = mRightColumn ? 2.0f : static_cast<float>(kWidth) - mFont->getStringWidth(text) - 4.0f;
    const float y = static_cast<float>(kHeight) - mFont->getHeight() - 2.0f;
    mFont->render(static_cast<float>(area.xOffset) + x, static_cast<float>(area.yOffset) + y, 0, text);
}
