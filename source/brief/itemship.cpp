/*
 * Holds at most one fitted record and draws its icon at full size in the middle of the slot.
 * accepts looks only at the category and put only at whether the slot is free, so a caller has to
 * check both.
 */
#include "brief/itemship.h"

#include "brief/itemdata.h"
#include "hge/hgesprite.h"

#include <guichan/graphics.hpp>
#include <guichan/mouselistener.hpp>
#include <hge.h>

// By default the tooltip sits 170 to the side, at the slot's own height.
ItemShip::ItemShip(int x, int y, int category, gcn::MouseListener* listener)
    : ItemShip(x, y, 170, 0, category, listener)
{
}

ItemShip::ItemShip(int x, int y, int tooltipOffsetX, int tooltipOffsetY, int category, gcn::MouseListener* listener)
    : Item("itemship"), mHge(hgeCreate(HGE_VERSION)), mCategory(category)
{
    setDimension(gcn::Rectangle(x, y, kSize, kSize));
    setTooltipOffsets(tooltipOffsetX, tooltipOffsetY);
    if (listener)
        addMouseListener(listener);
}

ItemShip::~ItemShip()
{
    mHge->Release();
}

void ItemShip::put(ItemData* item)
{
    if (!mItem)
        mItem = item;
}

bool ItemShip::accepts(const ItemData* item) const
{
    // True for a filled slot as well; put would then ignore the record.
    return item && item->category == mCategory;
}

void ItemShip::draw(gcn::Graphics* graphics)
{
    if (!mItem || !mItem->icon)
        return;
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    mItem->icon->RenderEx(static_cast<float>(area.xOffset + getWidth() / 2),
                          static_cast<float>(area.yOffset + getHeight() / 2), 0.0f, 1.0f);
}
