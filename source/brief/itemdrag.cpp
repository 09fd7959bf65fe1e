/*
 * Each frame logic grows the picture towards full size and, unless the widget is empty or flying,
 * moves it with the mouse; draw then renders it at that scale. take also resets the scale, so a
 * caller that empties and refills the widget must set the scale again.
 */
#include "brief/itemdrag.h"

#include "brief/itemdata.h"
#include "hge/hgesprite.h"

#include <guichan/graphics.hpp>
#include <hge.h>

#include <algorithm>

namespace {

// Scale units per second the picture grows by.
constexpr float kGrowRate = 1.2f;

}  // namespace

ItemDrag::ItemDrag() : Item("itemdrag"), mHge(hgeCreate(HGE_VERSION))
{
    setSize(kSize, kSize);
    setVisible(false);
}

ItemDrag::~ItemDrag()
{
    mHge->Release();
}

void ItemDrag::put(ItemData* item)
{
    Item::put(item);
    setVisible(item != nullptr);
}

ItemData* ItemDrag::take()
{
    ItemData* item = Item::take();
    setVisible(false);
    mScale = kSmallScale;
    return item;
}

void ItemDrag::logic()
{
    // Runs before the early return, so the picture keeps growing in flight. From 0.54 to 1 takes
    // 0.46 / 1.2, about 0.38 s.
    if (mScale < 1.0f)
        mScale = std::min(1.0f, mScale + kGrowRate * mHge->Timer_GetDelta());
    if (!mItem || mFlying)
        return;
    float x = 0.0f;
    float y = 0.0f;
    mHge->Input_GetMousePos(&x, &y);
    // The strip may have slid the tab: the mouse is on the screen, the
    // widget in its parent.
    int parentX = 0;
    int parentY = 0;
    if (getParent())
        getParent()->getAbsolutePosition(parentX, parentY);
    // Mouse 500, parent 100, grab 20: 500 - 100 - 113 - 20 = 267.
    setPosition(static_cast<int>(x) - parentX - getWidth() / 2 - mDx, static_cast<int>(y) - parentY - getHeight() / 2 - mDy);
}

void ItemDrag::draw(gcn::Graphics* graphics)
{
    if (!mItem || !mItem->icon)
        return;
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    mItem->icon->RenderEx(static_cast<float>(area.xOffset + getWidth() / 2),
                          static_cast<float>(area.yOffset + getHeight() / 2), 0.0f, mScale);
}
